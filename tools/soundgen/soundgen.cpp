// Writes the two sound effects of the game as 16-bit PCM WAV files, 44.1 kHz, stereo:
//   goed.wav  a bright rising chime (four bell notes, C-E-G-C), about half a second
//   fout.wav  a soft falling "oh-oh" (two hummed notes, a minor third down), about half a second
// Everything is computed, so the same program always writes the same bytes.
//
//   soundgen <output-folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double pi = 3.14159265358979323846;

struct Partial
{
    double factor; // of the note's frequency
    double level;
    double decay;  // seconds to fall to 1/e
};

// Adds one note: a soft attack, partials that each die away at their own pace, and an optional
// glide of the pitch (in semitones over the note).
void addNote(std::vector<double>& out, double start, double length, double freq, double level, double attack,
             const std::vector<Partial>& partials, double glide = 0.0)
{
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(length * rate);
    if (out.size() < first + count)
        out.resize(first + count, 0.0);
    std::vector<double> phase(partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double env = std::min(1.0, t / attack) * std::min(1.0, (length - t) / 0.03);
        const double f = freq * std::pow(2.0, glide * (t / length) / 12.0);
        double v = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            phase[p] += 2.0 * pi * f * partials[p].factor / rate;
            v += partials[p].level * std::exp(-t / partials[p].decay) * std::sin(phase[p]);
        }
        out[first + i] += level * env * v;
    }
}

void writeWav(const std::string& path, std::vector<double> samples, double peak)
{
    double top = 0.0;
    for (double s : samples)
        top = std::max(top, std::abs(s));
    // Gentle fade-in and fade-out over the whole sound's edges, then scale to the wanted peak.
    const std::size_t edge = rate / 200; // 5 ms
    for (std::size_t i = 0; i < edge && i < samples.size(); ++i) {
        const double g = static_cast<double>(i) / edge;
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
    std::vector<std::int16_t> pcm;
    for (double s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(s / top * peak * 32767.0));
        pcm.push_back(v); // left
        pcm.push_back(v); // right
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);            // PCM
    u16(2);            // stereo
    u32(rate);
    u32(rate * 4);     // bytes per second
    u16(4);            // bytes per frame
    u16(16);           // bits per sample
    f.write("data", 4);
    u32(dataBytes);
    for (std::int16_t v : pcm)
        u16(static_cast<std::uint16_t>(v));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string dir = argc > 1 ? argv[1] : ".";

    // goed: C6 E6 G6 C7, one after the other, ringing like small bells.
    std::vector<double> goed;
    const std::vector<Partial> bell = {{1.0, 1.0, 0.16}, {2.0, 0.35, 0.08}, {3.01, 0.12, 0.05}, {4.2, 0.05, 0.03}};
    const double notes[] = {1046.50, 1318.51, 1567.98, 2093.00};
    for (int i = 0; i < 4; ++i)
        addNote(goed, 0.075 * i, i == 3 ? 0.30 : 0.22, notes[i], i == 3 ? 1.0 : 0.8, 0.004, bell);
    writeWav(dir + "/goed.wav", goed, 0.55);

    // fout: "oh-oh", G4 then E4 sliding a little further down, soft and round.
    std::vector<double> fout;
    const std::vector<Partial> hum = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.4}, {3.0, 0.08, 0.3}};
    addNote(fout, 0.0, 0.20, 392.00, 1.0, 0.03, hum);
    addNote(fout, 0.24, 0.30, 329.63, 0.9, 0.03, hum, -1.0);
    writeWav(dir + "/fout.wav", fout, 0.40);
    return 0;
}
