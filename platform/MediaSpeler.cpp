/*
 * Measures how long a MIDI tune runs and hands the tune, its play count and that length to the
 * shared audio engine. midiDuur reads the header and each chunk through MidiLezer, a
 * bounds-checked cursor over the bytes. leesSpoor gathers each track's last tick and its tempo
 * changes into one map, and midiDuur then adds up the time between tempo changes. Play reads the
 * file, measures it and passes an empty image when the length is not above zero. PlayState and
 * Stop ask the engine about this player only, passing its address.
 */
#include "MediaSpeler.h"

#include "AudioApparaat.h"
#include "Bestand.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace platform {

namespace {

// Which tune is read; off unless asked for, e.g. QT_LOGGING_RULES="tuvrik.audio.debug=true".
Q_LOGGING_CATEGORY(lcAudio, "tuvrik.audio", QtInfoMsg)

// Reads a Standard MIDI File just far enough to know where its tracks end and how its tempo runs.
class MidiLezer
{
public:
    // Keeps a reference to the bytes, not a copy, so the array must outlive the reader.
    explicit MidiLezer(const QByteArray& d) : d_(d) {}

    bool klaar() const { return pos_ >= d_.size(); }
    qsizetype pos() const { return pos_; }
    void zet(qsizetype p) { pos_ = p; }

    // Every read goes through here, so running off the end gives nullopt instead of reading past
    // the data.
    std::optional<std::uint32_t> byte()
    {
        if (pos_ >= d_.size())
            return std::nullopt;
        return static_cast<std::uint8_t>(d_[pos_++]);
    }
    // Big-endian, as in MIDI headers: the bytes 00 00 01 E0 give 480.
    std::optional<std::uint32_t> groot(int bytes)
    {
        std::uint32_t waarde = 0;
        for (int i = 0; i < bytes; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            waarde = (waarde << 8) | *b;
        }
        return waarde;
    }
    // A MIDI variable-length number: seven bits per byte, and a set high bit means another byte
    // follows, so 81 00 gives 128. Four bytes that all have the high bit set count as malformed.
    std::optional<std::uint32_t> variabel()
    {
        std::uint32_t waarde = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            waarde = (waarde << 7) | (*b & 0x7F);
            if (!(*b & 0x80))
                return waarde;
        }
        return std::nullopt;
    }
    bool sla(std::uint32_t n)
    {
        // Compares in 64 bits so a huge n cannot wrap. A skip past the end fails and leaves the
        // position where it was.
        if (n > static_cast<std::uint64_t>(d_.size() - pos_))
            return false;
        pos_ += n;
        return true;
    }

private:
    const QByteArray& d_;
    qsizetype pos_ = 0;
};

// One track: its last tick, and the tempo changes in it (tick to microseconds per quarter).
bool leesSpoor(MidiLezer& l, qsizetype einde, std::uint64_t& laatsteTik, std::map<std::uint64_t, std::uint32_t>& tempi)
{
    // Ticks count from 0 again in each track; delta times add up to absolute ticks within the
    // track.
    std::uint64_t tik = 0;
    std::uint32_t lopend = 0;
    // Stops at the chunk's end or at an end-of-track event. A truncated event makes this track,
    // and so the whole file, fail.
    while (l.pos() < einde) {
        const auto delta = l.variabel();
        if (!delta)
            return false;
        tik += *delta;
        auto status = l.byte();
        if (!status)
            return false;
        if (*status < 0x80) {
            // Running status: this byte is already the first data byte.
            if (lopend == 0)
                return false;
            // Steps back one byte so that byte is skipped as part of the event's data below.
            l.zet(l.pos() - 1);
            status = lopend;
        }
        if (*status == 0xFF) {
            const auto soort = l.byte();
            const auto lengte = l.variabel();
            if (!soort || !lengte)
                return false;
            // Set tempo carries three bytes of microseconds per quarter note. A later change at
            // the same tick overwrites an earlier one, across tracks as well.
            if (*soort == 0x51 && *lengte == 3) {
                const auto tempo = l.groot(3);
                if (!tempo)
                    return false;
                tempi[tik] = *tempo;
            } else if (!l.sla(*lengte)) {
                return false;
            }
            // End of track ends the loop even when the chunk has bytes left; the caller jumps to
            // the chunk's end anyway.
            if (*soort == 0x2F)
                break;
        } else if (*status == 0xF0 || *status == 0xF7) {
            const auto lengte = l.variabel();
            if (!lengte || !l.sla(*lengte))
                return false;
        } else {
            // Only channel messages set running status. Program change (C0) and channel pressure
            // (D0) carry one data byte, the others two.
            lopend = *status;
            const std::uint32_t soort = *status & 0xF0;
            if (!l.sla(soort == 0xC0 || soort == 0xD0 ? 1 : 2))
                return false;
        }
    }
    // Keeps the largest end tick over all tracks, so the length runs to the track that ends last.
    laatsteTik = std::max(laatsteTik, tik);
    return true;
}

} // namespace

double MediaSpeler::midiDuur(const QByteArray& midi)
{
    MidiLezer l(midi);
    if (!midi.startsWith("MThd"))
        return 0;
    l.zet(4);
    const auto kopLengte = l.groot(4);
    // The header must hold format, track count and division (6 bytes). A longer header is skipped
    // from kopBegin.
    if (!kopLengte || *kopLengte < 6)
        return 0;
    const qsizetype kopBegin = l.pos();
    const auto formaat = l.groot(2);
    const auto sporen = l.groot(2);
    const auto deling = l.groot(2);
    // A division of 0 would divide by zero below.
    if (!formaat || !sporen || !deling || *deling == 0)
        return 0;
    l.zet(kopBegin + *kopLengte);

    std::uint64_t laatsteTik = 0;
    std::map<std::uint64_t, std::uint32_t> tempi;
    // Reads at most the announced number of chunks and stops early when the data runs out.
    for (std::uint32_t s = 0; s < *sporen && !l.klaar(); ++s) {
        const auto id = l.groot(4);
        const auto lengte = l.groot(4);
        if (!id || !lengte)
            return 0;
        const qsizetype begin = l.pos();
        const qsizetype einde = begin + static_cast<qsizetype>(*lengte);
        // A chunk that claims more bytes than the file holds makes the whole image unreadable (0).
        if (einde > midi.size())
            return 0;
        // Other chunks are skipped unread, but they still count toward the track count.
        if (*id == 0x4D54726B) { // "MTrk"
            if (!leesSpoor(l, einde, laatsteTik, tempi))
                return 0;
        }
        l.zet(einde);
    }

    if (*deling & 0x8000) {
        // SMPTE time: frames per second times ticks per frame.
        const int fps = -static_cast<std::int8_t>(*deling >> 8);
        const int perFrame = static_cast<int>(*deling & 0xFF);
        if (fps <= 0 || perFrame <= 0)
            return 0;
        // For example, 25 frames of 40 ticks give 1000 ticks a second.
        return static_cast<double>(laatsteTik) / (fps * perFrame);
    }

    const double perKwart = *deling;
    double seconden = 0;
    std::uint64_t vorigeTik = 0;
    std::uint32_t tempo = 500000; // 120 beats per minute until told otherwise
    // Tempo changes come in tick order. Each stretch up to a change runs at the tempo in force
    // before it.
    for (const auto& [tik, nieuw] : tempi) {
        // Changes at or after the last tick add no time.
        if (tik >= laatsteTik)
            break;
        // For example, 960 ticks at 480 per quarter and 500000 microseconds give 960 / 480 * 0.5 =
        // 1 second.
        seconden += static_cast<double>(tik - vorigeTik) / perKwart * tempo / 1e6;
        vorigeTik = tik;
        tempo = nieuw;
    }
    seconden += static_cast<double>(laatsteTik - vorigeTik) / perKwart * tempo / 1e6;
    return seconden;
}

MediaSpeler::MediaSpeler(QObject* parent)
    : QObject(parent)
{
}

MediaSpeler::~MediaSpeler()
{
    AudioApparaat::instantie().stopMuziek(this);
}

void MediaSpeler::setFileName(const QString& pad)
{
    bestand_ = pad;
}

void MediaSpeler::setPlayCount(int keer)
{
    // Zero and negative counts become 1.
    keer_ = std::max(1, keer);
}

int MediaSpeler::PlayState() const
{
    return AudioApparaat::instantie().muziekKlinkt(this) ? speelt : gestopt;
}

void MediaSpeler::Play()
{
    // Only a regular file of a tune's size is read; anything else plays nothing.
    const std::optional<QByteArray> gelezen = leesBestand(bestand_, kMaxDeuntje);
    QByteArray midi = gelezen.value_or(QByteArray());
    if (gelezen)
        qCDebug(lcAudio).noquote() << "tune" << bestand_ << "read," << midi.size() << "bytes";
    else
        qCDebug(lcAudio).noquote() << "tune" << bestand_ << "not read: missing, no regular file or too large";
    // A file that is no MIDI file we can read through plays nothing; it still stops what sounded,
    // as Play always means "this tune now".
    const double duur = midiDuur(midi);
    // An empty image, as when the file could not be read, also measures 0 and ends up here.
    if (duur <= 0)
        midi.clear();
    AudioApparaat::instantie().speelMuziek(this, midi, keer_, duur);
}

void MediaSpeler::Stop()
{
    AudioApparaat::instantie().stopMuziek(this);
}

} // namespace platform
