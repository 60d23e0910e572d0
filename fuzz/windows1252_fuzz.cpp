// Fuzzes the Windows-1252 decoder: any bytes decode to exactly one character each, and a text
// decodes to the same characters as its bytes decoded one by one.
#include "platform/Tekst.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QChar losteTekens[256];

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (int b = 0; b < 256; ++b) {
        const QString een = platform::vanWindows1252(QByteArray(1, static_cast<char>(b)));
        if (een.size() != 1)
            std::abort();
        losteTekens[b] = een[0];
        // Two bytes never give the same character, so the text can be told apart again.
        for (int a = 0; a < b; ++a) {
            if (losteTekens[a] == losteTekens[b])
                std::abort();
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Raw data: any read past the fuzzer's buffer is caught by AddressSanitizer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString tekst = platform::vanWindows1252(bytes);
    if (tekst.size() != bytes.size())
        std::abort();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != losteTekens[data[i]])
            std::abort();
    }
    return 0;
}
