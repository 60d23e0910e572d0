/*
 * Walks the chunks of an in-memory RIFF/WAVE image to read its format, channel count, rate, block
 * size and data length, and WavKop::seconden turns these into a length in seconds.
 * speelGeluidUitGeheugen passes a non-empty image to the single AudioApparaat engine and blocks
 * until it has sounded.
 */
#include "GeluidSpeler.h"

#include "AudioApparaat.h"

#include <algorithm>

namespace platform {

namespace {

// Reads `bytes` bytes at pos as a little-endian number, so bytes 0x44 0xAC 0x00 0x00 give 0xAC44.
// The caller keeps pos + bytes inside d.
std::uint32_t klein(const QByteArray& d, qsizetype pos, int bytes)
{
    std::uint32_t waarde = 0;
    for (int i = bytes - 1; i >= 0; --i)
        waarde = (waarde << 8) | static_cast<std::uint8_t>(d[pos + i]);
    return waarde;
}

bool ongecomprimeerd(int formaat)
{
    return formaat == 1 || formaat == 3 || formaat == 6 || formaat == 7 || formaat == 0xFFFE;
}

} // namespace

double WavKop::seconden() const
{
    if (frequentie == 0 || kanalen <= 0)
        return 0;
    double frames = 0;
    if (ongecomprimeerd(formaat)) {
        // Whole frames only: a part of a block holds no sample of every channel.
        const auto heleFrames = blokGrootte > 0 ? dataBytes / blokGrootte : 0;
        frames = static_cast<double>(heleFrames);
    } else
        frames = static_cast<double>(dataBytes) * 2.0 / kanalen;
    return frames / frequentie;
}

std::optional<WavKop> leesWavKop(const QByteArray& wav)
{
    // These 12 bytes are the RIFF tag, its length and the WAVE tag. The RIFF length itself is
    // never read.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavKop kop;
    bool fmtGezien = false;
    qsizetype pos = 12;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        // The length is held in 64 bits so the comparison with the remaining bytes cannot wrap.
        // The same check also keeps the fmt field reads inside the image.
        const std::int64_t lengte = klein(wav, pos + 4, 4);
        pos += 8;
        if (lengte > wav.size() - pos)
            return std::nullopt;   // a chunk that claims more than there is
        if (id == "fmt ") {
            if (lengte < 16)
                return std::nullopt;
            kop.formaat = static_cast<int>(klein(wav, pos, 2));
            kop.kanalen = static_cast<int>(klein(wav, pos + 2, 2));
            kop.frequentie = klein(wav, pos + 4, 4);
            kop.blokGrootte = static_cast<int>(klein(wav, pos + 12, 2));
            fmtGezien = true;
        } else if (id == "data") {
            if (!fmtGezien || kop.kanalen <= 0 || kop.frequentie == 0)
                return std::nullopt;
            kop.dataBytes = lengte;
            return kop;
        }
        // Chunks are padded to an even length, so a 7-byte chunk takes 8 bytes. If a missing pad
        // byte pushes pos past the end, the loop simply stops.
        pos += static_cast<qsizetype>(lengte + (lengte & 1));
    }
    return std::nullopt;
}

bool speelGeluidUitGeheugen(const QByteArray& wav)
{
    // Empty input returns before instantie(), so it never opens the audio device or waits for it.
    if (wav.isEmpty())
        return false;
    return AudioApparaat::instantie().speelEffectEnWacht(wav);
}

} // namespace platform
