// Fuzzes reading the help text: arbitrary bytes in the help file. The reader must succeed on any
// readable file, keep to its line limit, and give lines without line ends.
#include "help/HelpTekst.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

std::string bestandsPad;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The file is rewritten for every input: in memory when the machine offers a tmpfs, as a
    // disk file system may flush a truncated file at every close.
    std::string sjabloon = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    sjabloon += "/tuvrik_helpfuzz_XXXXXX";
    const int fd = mkstemp(sjabloon.data());
    if (fd < 0)
        std::abort();
    close(fd);
    bestandsPad = sjabloon;
    std::atexit([] { std::remove(bestandsPad.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(bestandsPad.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);

    const help::LeesUitslag uitslag = help::leesHelpTekst(QString::fromStdString(bestandsPad));
    if (!uitslag.gelukt || uitslag.regels.size() > help::kMaxRegels)
        std::abort();
    qsizetype tekens = 0;
    for (const QString& regel : uitslag.regels) {
        if (regel.contains(u'\r') || regel.contains(u'\n'))
            std::abort();
        tekens += regel.size();
    }
    // Each byte is one character or part of a line end.
    if (tekens > static_cast<qsizetype>(size))
        std::abort();

    // A smaller line limit gives the first lines of the same text.
    const int max = size > 0 ? data[0] % 8 : 0;
    const QStringList kort = help::splitsRegels(
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), max);
    if (kort.size() > max)
        std::abort();
    const QStringList lang = help::splitsRegels(
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), max + 8);
    for (qsizetype i = 0; i < kort.size(); ++i) {
        if (i >= lang.size() || kort[i] != lang[i])
            std::abort();
    }
    return 0;
}
