#pragma once

// WAV images made from bytes for the tests: 16-bit PCM, every channel of a frame holding the
// same sample.

#include <QByteArray>

#include <cstdint>

namespace nep {

// Appends `waarde` as `bytes` bytes, least significant first.
inline void klein(QByteArray& uit, std::uint32_t waarde, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        uit.append(static_cast<char>((waarde >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV image of `frames` frames at `frequentie` frames a second; frame i holds
// monster(i) on each of its `kanalen` channels. dataLengte, when not negative, is what the data
// chunk claims instead of its real length.
template <class Monster>
QByteArray maakWav(std::uint32_t frames, std::uint32_t frequentie, int kanalen, Monster monster,
                   qint64 dataLengte = -1)
{
    QByteArray data;
    data.reserve(static_cast<qsizetype>(frames) * kanalen * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(monster(i)));
        for (int k = 0; k < kanalen; ++k)
            klein(data, v, 2);
    }
    QByteArray wav("RIFF");
    klein(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
    wav.append("WAVEfmt ");
    klein(wav, 16, 4);
    klein(wav, 1, 2);
    klein(wav, static_cast<std::uint32_t>(kanalen), 2);
    klein(wav, frequentie, 4);
    klein(wav, frequentie * static_cast<std::uint32_t>(kanalen) * 2, 4);
    klein(wav, static_cast<std::uint32_t>(kanalen * 2), 2);
    klein(wav, 16, 2);
    wav.append("data");
    klein(wav, static_cast<std::uint32_t>(dataLengte >= 0 ? dataLengte : data.size()), 4);
    wav.append(data);
    return wav;
}

} // namespace nep
