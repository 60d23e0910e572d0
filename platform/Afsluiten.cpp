#include "Afsluiten.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<int> gevangen{0};
int pijp[2] = {-1, -1};

void standaardEnOpnieuw(int signaal)
{
    struct sigaction standaard {};
    standaard.sa_handler = SIG_DFL;
    sigemptyset(&standaard.sa_mask);
    ::sigaction(signaal, &standaard, nullptr);
    ::kill(::getpid(), signaal);
}

// Runs in whatever thread the signal hits: only async-signal-safe calls.
void bijSignaal(int signaal)
{
    const int oudeFout = errno;
    int geen = 0;
    if (!gevangen.compare_exchange_strong(geen, signaal)) {
        standaardEnOpnieuw(signaal);   // the second signal: no more patience
    } else {
        const char teken = static_cast<char>(signaal);
        [[maybe_unused]] const ssize_t n = ::write(pijp[1], &teken, 1);
    }
    errno = oudeFout;
}

// Waits on the pipe for the handler's word, then ends the program in order, or by force once
// the grace period has passed.
void wachter()
{
    char teken = 0;
    for (;;) {
        const ssize_t n = ::read(pijp[0], &teken, 1);
        if (n == 1)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(kGraceMs));
    standaardEnOpnieuw(gevangen.load());
}

} // namespace

void vangAfsluitSignalen()
{
    static const bool geinstalleerd = [] {
        if (::pipe2(pijp, O_CLOEXEC) != 0)
            return false;
        std::thread(wachter).detach();
        struct sigaction vanger {};
        vanger.sa_handler = bijSignaal;
        sigemptyset(&vanger.sa_mask);
        vanger.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &vanger, nullptr);
        ::sigaction(SIGINT, &vanger, nullptr);
        return true;
    }();
    (void)geinstalleerd;
}

bool afsluitenGevraagd()
{
    return gevangen.load() != 0;
}

void beeindigNaSignaal()
{
    const int signaal = gevangen.load();
    if (signaal != 0)
        standaardEnOpnieuw(signaal);
}

} // namespace platform
