#include "Bestand.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor whatever way we leave.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QByteArray> leesBestand(const QString& pad, qint64 maxBytes)
{
    if (pad.isEmpty() || maxBytes < 0)
        return std::nullopt;
    const QByteArray naam = QFile::encodeName(pad);
    // O_NONBLOCK: opening a FIFO that nobody writes to returns at once instead of waiting for
    // a writer. The type is checked on what was opened, after every link was followed.
    const Descriptor bestand(::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (bestand.fd() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(bestand.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return std::nullopt;

    // Read at most one byte past the cap: a file that grew meanwhile is noticed, not swallowed.
    QByteArray inhoud;
    inhoud.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype gelezen = 0;
    for (;;) {
        if (gelezen == inhoud.size()) {
            if (gelezen > maxBytes)
                return std::nullopt;
            inhoud.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, gelezen * 2 + 4096)));
        }
        const ssize_t n = ::read(bestand.fd(), inhoud.data() + gelezen, static_cast<size_t>(inhoud.size() - gelezen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        gelezen += n;
    }
    if (gelezen > maxBytes)
        return std::nullopt;
    inhoud.resize(gelezen);
    return inhoud;
}

} // namespace platform
