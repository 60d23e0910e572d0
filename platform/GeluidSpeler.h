#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace platform {

// Plays a WAV image held in memory and returns only when it has sounded to its end: the calling
// (user-interface) thread waits meanwhile and handles no events. The music of the run goes on
// sounding, the audio engine mixes on its own thread. There is no queue and no retry.
//  - A null or empty image plays nothing and returns at once.
//  - An image that is no playable WAV (damaged, cut short in its header, not RIFF/WAVE, a chunk
//    that claims more bytes than the image holds) plays nothing and returns at once.
//  - A sound is an effect: it sounds for at most kMaxEffectSeconden and is cut off there. An
//    image that would become more than kMaxBronSeconden of sound plays nothing at all, so that
//    a tiny file with an absurd sample rate cannot fill the memory.
//  - Without an audio device nothing plays and the call returns at once.
//  - Once the program has been asked to end (afsluitenGevraagd()) a sound stops at once.
// Returns whether anything was played.
bool speelGeluidUitGeheugen(const QByteArray& wav);

inline constexpr double kMaxEffectSeconden = 5.0;
inline constexpr double kMaxBronSeconden = 60.0;

// What the header of a RIFF/WAVE image says about its sound.
struct WavKop
{
    int formaat = 0;           // 1 PCM, 3 floating point, 0xFFFE extensible, others compressed
    int kanalen = 0;
    std::uint32_t frequentie = 0;   // sample frames per second
    int blokGrootte = 0;       // bytes per block (one frame for uncompressed sound)
    std::int64_t dataBytes = 0;

    // The sound's length in seconds; for compressed formats an upper bound (four bits a sample).
    double seconden() const;
};

// Reads the chunks of a RIFF/WAVE image up to its sound data. Nothing when the image is no WAV,
// has no format chunk before its data, or any chunk up to the data claims more bytes than the
// image holds.
std::optional<WavKop> leesWavKop(const QByteArray& wav);

} // namespace platform
