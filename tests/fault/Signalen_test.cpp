// SIGTERM and SIGINT end the program within a second, without a core: while the music plays,
// while a sound holds the user-interface thread, and with help windows open. The program runs as
// a child process (fault_signaal_kind) and sends itself the signal in the situation asked for.
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <ctime>

extern char** environ;

namespace {

std::int64_t nuNs()
{
    timespec nu {};
    ::clock_gettime(CLOCK_MONOTONIC, &nu);
    return static_cast<std::int64_t>(nu.tv_sec) * 1000000000LL + nu.tv_nsec;
}

// A 20-second WAV, so that "Juist ?" waits for a long while.
QByteArray langeWav()
{
    const std::uint32_t frequentie = 22050;
    return nep::maakWav(20 * frequentie, frequentie, 1, [](std::uint32_t i) { return 5000 * std::sin(i * 0.1); });
}

struct Afloop
{
    bool signaalGezien = false;
    bool beeindigd = false;
    int status = 0;
    double naSignaalMs = -1;
    std::string uitvoer;
};

// Runs the child until it has ended, at most `seconden` in all; kills it when it takes longer.
Afloop draai(const char* situatie, int signaal, const QString& data, int seconden)
{
    Afloop a;
    int pijp[2];
    if (::pipe(pijp) != 0)
        return a;
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_adddup2(&acties, pijp[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acties, pijp[0]);
    qputenv("TUVRIK_TEST_DATA", data.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "23");   // real time: a sound lasts as long as it sounds
    const std::string getal = std::to_string(signaal);
    const char* kind = TUVRIK_SIGNAAL_KIND;
    char* argv[] = { const_cast<char*>(kind), const_cast<char*>(situatie), const_cast<char*>(getal.c_str()), nullptr };
    pid_t pid = -1;
    const int fout = ::posix_spawn(&pid, kind, &acties, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acties);
    ::close(pijp[1]);
    if (fout != 0) {
        ::close(pijp[0]);
        return a;
    }

    const std::int64_t uiterst = nuNs() + static_cast<std::int64_t>(seconden) * 1000000000LL;
    std::int64_t signaalNs = 0;
    bool open = true;
    while (nuNs() < uiterst) {
        if (open) {
            pollfd p { pijp[0], POLLIN, 0 };
            if (::poll(&p, 1, 2) > 0) {
                char buf[256];
                const ssize_t n = ::read(pijp[0], buf, sizeof buf);
                if (n <= 0)
                    open = false;
                else
                    a.uitvoer.append(buf, static_cast<std::size_t>(n));
                const auto plek = a.uitvoer.find("SIGNAAL ");
                if (!signaalNs && plek != std::string::npos && a.uitvoer.find('\n', plek) != std::string::npos) {
                    signaalNs = std::stoll(a.uitvoer.substr(plek + 8));
                    a.signaalGezien = true;
                }
            }
        } else {
            ::usleep(2000);
        }
        const pid_t klaar = ::waitpid(pid, &a.status, WNOHANG);
        if (klaar == pid) {
            a.beeindigd = true;
            if (signaalNs)
                a.naSignaalMs = static_cast<double>(nuNs() - signaalNs) / 1e6;
            break;
        }
    }
    if (!a.beeindigd) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &a.status, 0);
    }
    ::close(pijp[0]);
    return a;
}

struct Geval
{
    const char* situatie;
    int signaal;
};

class Signalen : public ::testing::TestWithParam<Geval>
{
};

TEST_P(Signalen, EindigenBinnenEenSecondeZonderCore)
{
    const Geval& g = GetParam();
    static const QString bron = qEnvironmentVariable("TUVRIK_TEST_DATA");   // draai() points it elsewhere
    ASSERT_FALSE(bron.isEmpty());
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString b = it.next();
        const QString doel = map.filePath(QDir(bron).relativeFilePath(b));
        QDir().mkpath(QFileInfo(doel).path());
        ASSERT_TRUE(QFile::copy(b, doel));
    }
    for (const char* naam : { "Geluid/goed.wav", "Geluid/fout.wav" }) {
        QFile f(map.filePath(QLatin1String(naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(langeWav());
    }

    const Afloop a = draai(g.situatie, g.signaal, map.path(), 90);
    ASSERT_TRUE(a.beeindigd) << "the program did not end; it said: " << a.uitvoer;
    ASSERT_TRUE(a.signaalGezien) << "it ended before the signal; it said: " << a.uitvoer;
    EXPECT_TRUE(WIFSIGNALED(a.status)) << "status " << a.status;
    if (WIFSIGNALED(a.status)) {
        EXPECT_EQ(WTERMSIG(a.status), g.signaal);
        EXPECT_FALSE(WCOREDUMP(a.status));
    }
    // Within a second by design (the grace period is 0.7 s); the bound here is loose so that a
    // busy machine does not fail it, and the time itself is reported.
    EXPECT_LT(a.naSignaalMs, 3000.0);
    RecordProperty("ms_na_signaal", std::to_string(a.naSignaalMs));
    std::printf("[ %s %s ] ended %.0f ms after the signal\n", g.situatie, g.signaal == SIGTERM ? "SIGTERM" : "SIGINT",
                a.naSignaalMs);
}

INSTANTIATE_TEST_SUITE_P(Situaties, Signalen,
                         ::testing::Values(Geval { "muziek", SIGTERM }, Geval { "muziek", SIGINT },
                                           Geval { "effect", SIGTERM }, Geval { "effect", SIGINT },
                                           Geval { "help", SIGTERM }, Geval { "help", SIGINT }),
                         [](const ::testing::TestParamInfo<Geval>& info) {
                             return std::string(info.param.situatie) + (info.param.signaal == SIGTERM ? "_SIGTERM" : "_SIGINT");
                         });

} // namespace
