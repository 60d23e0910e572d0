// Fuzzes playing a sound image from memory: arbitrary bytes handed to the sound player, which
// loads them as a WAV, converts them to the device's format and plays them to their end through
// SDL's disk driver (written to /dev/null with a 1 ms pause per buffer, so a sound plays about
// twenty times faster than it would sound).
#include "platform/AudioApparaat.h"
#include "platform/GeluidSpeler.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    // No soundfont: only effects are played here.
    setenv("TUVRIK_SOUNDFONT", "/nonexistent/none.sf2", 1);
    platform::AudioApparaat& apparaat = platform::AudioApparaat::instantie();
    for (int i = 0; i < 100 && apparaat.bezigMetOpenen(); ++i)
        usleep(50000);
    if (!apparaat.klaar()) {
        std::fprintf(stderr, "fuzz_geluid: the audio device did not open\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data: any read past the fuzzer's buffer is caught by AddressSanitizer.
    const QByteArray wav = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::speelGeluidUitGeheugen(wav);
    if (!platform::AudioApparaat::instantie().klaar())
        std::abort();
    return 0;
}
