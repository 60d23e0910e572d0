// Fuzzes the tune-length reader with arbitrary MIDI file images: it must come back with a finite,
// non-negative number of seconds, and never read outside the image.
#include "platform/MediaSpeler.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray midi = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double seconden = platform::MediaSpeler::midiDuur(midi);
    if (!std::isfinite(seconden) || seconden < 0)
        std::abort();
    return 0;
}
