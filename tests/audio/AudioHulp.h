#pragma once

// Helpers for the audio tests: tiny MIDI and WAV images made from bytes, the engine's clock, and
// the rendered output of SDL's disk driver.

#include "platform/AudioApparaat.h"
#include "support/Wav.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace audiohulp {

struct Noot
{
    std::uint32_t begin;  // tick
    std::uint32_t lengte; // ticks
    int toon = 72;
};

inline void varLengte(QByteArray& uit, std::uint32_t waarde)
{
    std::vector<char> bytes{static_cast<char>(waarde & 0x7F)};
    while (waarde >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>((waarde & 0x7F) | 0x80));
    uit.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline void groot(QByteArray& uit, std::uint32_t waarde, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        uit.append(static_cast<char>((waarde >> (8 * i)) & 0xFF));
}

// A format 0 Standard MIDI File: 480 ticks per quarter at 120 beats per minute (960 ticks a
// second), a flute playing the given notes, the track ending at tick einde.
inline QByteArray maakMidi(const std::vector<Noot>& noten, std::uint32_t einde)
{
    struct Gebeurtenis { std::uint32_t tik; QByteArray data; };
    std::vector<Gebeurtenis> lijst;
    lijst.push_back({0, QByteArray::fromHex("ff510307a120")}); // tempo 500000 us per quarter
    lijst.push_back({0, QByteArray::fromHex("c049")});         // program 73, flute
    for (const Noot& n : noten) {
        QByteArray aan = QByteArray::fromHex("90");
        aan.append(static_cast<char>(n.toon)).append(static_cast<char>(110));
        QByteArray uit = QByteArray::fromHex("80");
        uit.append(static_cast<char>(n.toon)).append(static_cast<char>(0));
        lijst.push_back({n.begin, aan});
        lijst.push_back({n.begin + n.lengte, uit});
    }
    std::stable_sort(lijst.begin(), lijst.end(), [](const auto& a, const auto& b) { return a.tik < b.tik; });
    QByteArray spoor;
    std::uint32_t nu = 0;
    for (const auto& g : lijst) {
        varLengte(spoor, g.tik - nu);
        spoor.append(g.data);
        nu = g.tik;
    }
    varLengte(spoor, einde - nu);
    spoor.append(QByteArray::fromHex("ff2f00"));

    QByteArray smf("MThd");
    groot(smf, 6, 4);
    groot(smf, 0, 2);
    groot(smf, 1, 2);
    groot(smf, 480, 2);
    smf.append("MTrk");
    groot(smf, static_cast<std::uint32_t>(spoor.size()), 4);
    smf.append(spoor);
    return smf;
}

// A 16-bit PCM WAV image holding a sine tone.
inline QByteArray maakWav(double seconden, int frequentie = 44100, int kanalen = 2, double toon = 660.0,
                          double sterkte = 0.5)
{
    const auto frames = static_cast<std::uint32_t>(seconden * frequentie);
    return nep::maakWav(frames, static_cast<std::uint32_t>(frequentie), kanalen, [&](std::uint32_t i) {
        return sterkte * 32767.0 * std::sin(2.0 * M_PI * toon * i / frequentie);
    });
}

inline platform::AudioApparaat& apparaat()
{
    return platform::AudioApparaat::instantie();
}

// Waits (on the engine's clock, not the wall clock) until frame `frame` has been mixed.
// Gives up after 30 s of wall time, which only a stalled device can cause.
inline bool wachtTotFrame(std::int64_t frame)
{
    QElapsedTimer klok;
    klok.start();
    while (apparaat().gemengdeFrames() < frame) {
        if (klok.elapsed() > 30000)
            return false;
        QThread::usleep(500);
    }
    return true;
}

// Reads the state of eigenaar's tune, with the frame it was read at, until frame `tot` has been
// mixed. Returns how many readings disagreed with "sounds until frame `einde`, silent from
// there on"; the readings on both sides of `einde` are counted in voor and na.
struct Lezingen
{
    int fout = 0, voor = 0, na = 0;
};
inline Lezingen leesTot(const void* eigenaar, std::int64_t einde, std::int64_t tot)
{
    Lezingen l;
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        const auto stand = platform::AudioApparaat::instantie().muziekStand(eigenaar);
        const bool moet = stand.frame < einde;
        (moet ? l.voor : l.na) += 1;
        if (stand.klinkt != moet)
            ++l.fout;
        if (stand.frame >= tot || klok.elapsed() > 30000)
            return l;
        QThread::usleep(500);
    }
}

inline std::int64_t frames(double seconden)
{
    return std::llround(seconden * apparaat().frequentie());
}

inline bool wachtTotApparaat()
{
    QElapsedTimer klok;
    klok.start();
    while (!apparaat().klaar() && klok.elapsed() < 5000)
        QThread::msleep(2);
    return apparaat().klaar();
}

// The loudest sample (0..32767) that SDL's disk driver wrote between two frames of the engine's
// clock. The driver writes raw S16LE stereo from the moment the device opened; we wait until a few
// more buffers have been written so that what we read has reached the file.
inline int piekInUitvoer(std::int64_t vanFrame, std::int64_t totFrame)
{
    wachtTotFrame(totFrame + 8 * apparaat().bufferFrames());
    QFile uitvoer(QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE")));
    if (!uitvoer.open(QIODevice::ReadOnly) || !uitvoer.seek(vanFrame * 4))
        return -1;
    const QByteArray stuk = uitvoer.read((totFrame - vanFrame) * 4);
    int piek = 0;
    for (qsizetype i = 0; i + 1 < stuk.size(); i += 2) {
        const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(stuk[i])
                                                 | (static_cast<std::uint8_t>(stuk[i + 1]) << 8));
        piek = std::max(piek, std::abs(static_cast<int>(v)));
    }
    return piek;
}

} // namespace audiohulp
