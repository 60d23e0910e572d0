// Damaged, odd and hostile data files: for every file the program reads, and for every way the
// file can be wrong, a whole run through the real windows goes from start to end without a
// crash, a hang or a message to the child. Each row of the table is one run; a watchdog fails a
// run that hangs.
#include "Rondgang.h"

#include "platform/ProgrammaMap.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <cmath>
#include <cstdint>

namespace {

// With TUVRIK_FOUT_AUDIO=server the sound server is one that takes connections into its queue
// and never says a word; it is in place before the audio engine opens.
class ZwijgendeServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qgetenv("TUVRIK_FOUT_AUDIO") != "server")
            return;
        ASSERT_TRUE(m_map.isValid());
        const QByteArray pad = QFile::encodeName(m_map.filePath(QStringLiteral("pulse")));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres {};
        adres.sun_family = AF_UNIX;
        std::strncpy(adres.sun_path, pad.constData(), sizeof(adres.sun_path) - 1);
        ASSERT_GE(m_fd, 0);
        ASSERT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
        ASSERT_EQ(::listen(m_fd, 8), 0);
        qputenv("PULSE_SERVER", "unix:" + pad);
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
    }
    void TearDown() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    QTemporaryDir m_map;
    int m_fd = -1;
};

const auto* const zwijgendeServer = ::testing::AddGlobalTestEnvironment(new ZwijgendeServer);

enum class Schade {
    Heel,          // nothing wrong: the run as it should be
    Ontbreekt,
    Leeg,
    Afgekapt,      // the first half
    Willekeurig,   // random bytes of the same size
    Map,           // a folder in its place
    Fifo,          // a named pipe nobody writes to
    NaarNul,       // a symbolic link to /dev/zero
    NaarRuis,      // a symbolic link to /dev/urandom
    Reuze,         // a sparse file of 3 GB
    LangeWav,      // a real 20 s WAV
    LiegendeWav,   // a short WAV whose data chunk claims 2 GB
    TweeHzWav,     // a valid WAV at 2 samples a second: half an hour of sound in 4 KB
    VeleRegels,    // 100 MB of ordinary help lines
    LangeRegel,    // one line of 50 MB
    MapWeg,        // the whole folder that holds the file is missing
};

const char* naamVan(Schade s)
{
    switch (s) {
    case Schade::Heel: return "Heel";
    case Schade::Ontbreekt: return "Ontbreekt";
    case Schade::Leeg: return "Leeg";
    case Schade::Afgekapt: return "Afgekapt";
    case Schade::Willekeurig: return "Willekeurig";
    case Schade::Map: return "Map";
    case Schade::Fifo: return "Fifo";
    case Schade::NaarNul: return "NaarDevZero";
    case Schade::NaarRuis: return "NaarDevUrandom";
    case Schade::Reuze: return "Reuze";
    case Schade::LangeWav: return "LangeWav";
    case Schade::LiegendeWav: return "LiegendeWav";
    case Schade::TweeHzWav: return "TweeHzWav";
    case Schade::VeleRegels: return "VeleRegels";
    case Schade::LangeRegel: return "LangeRegel";
    case Schade::MapWeg: return "MapWeg";
    }
    return "?";
}

struct Geval
{
    QString bestand;   // "Beeld/park3.jpg", "Geluid/goed.wav", ...
    Schade schade;
};

// A 16-bit PCM WAV; dataLengte overrides what the data chunk claims.
QByteArray wav(std::uint32_t frames, std::uint32_t frequentie, int kanalen, qint64 dataLengte = -1)
{
    return nep::maakWav(frames, frequentie, kanalen, [](std::uint32_t i) { return 8000.0 * std::sin(i * 0.05); },
                        dataLengte);
}

bool schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
}

// Writes `grootte` bytes of `regel` repeated, in blocks.
bool schrijfHerhaald(const QString& pad, const QByteArray& regel, qint64 grootte)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray blok;
    while (blok.size() < 1024 * 1024)
        blok.append(regel);
    for (qint64 geschreven = 0; geschreven < grootte; geschreven += blok.size())
        if (f.write(blok) != blok.size())
            return false;
    return true;
}

// Puts the damage in place in a copy of the program's data.
::testing::AssertionResult beschadig(const QString& map, const Geval& g)
{
    const QString pad = QDir(map).filePath(g.bestand);
    QFile origineel(pad);
    QByteArray inhoud;
    if (origineel.open(QIODevice::ReadOnly))
        inhoud = origineel.readAll();
    origineel.close();
    if (g.schade != Schade::Heel && g.schade != Schade::MapWeg && !QFile::remove(pad))
        return ::testing::AssertionFailure() << "cannot replace " << pad.toStdString();
    bool ok = true;
    switch (g.schade) {
    case Schade::Heel:
    case Schade::Ontbreekt:
        break;
    case Schade::Leeg: ok = schrijf(pad, {}); break;
    case Schade::Afgekapt: ok = schrijf(pad, inhoud.left(inhoud.size() / 2)); break;
    case Schade::Willekeurig: {
        QByteArray ruis(inhoud.size(), Qt::Uninitialized);
        QRandomGenerator generator(12345);
        for (char& c : ruis)
            c = static_cast<char>(generator.bounded(256));
        ok = schrijf(pad, ruis);
        break;
    }
    case Schade::Map: ok = QDir(map).mkpath(g.bestand); break;
    case Schade::Fifo: ok = ::mkfifo(QFile::encodeName(pad).constData(), 0644) == 0; break;
    case Schade::NaarNul: ok = QFile::link(QStringLiteral("/dev/zero"), pad); break;
    case Schade::NaarRuis: ok = QFile::link(QStringLiteral("/dev/urandom"), pad); break;
    case Schade::Reuze: {
        QFile f(pad);
        ok = f.open(QIODevice::WriteOnly) && f.resize(3LL * 1024 * 1024 * 1024);
        break;
    }
    case Schade::LangeWav: ok = schrijf(pad, wav(20 * 44100, 44100, 2)); break;
    case Schade::LiegendeWav: ok = schrijf(pad, wav(275, 44100, 1, 0x7FFFFFF0)); break;
    case Schade::TweeHzWav: ok = schrijf(pad, wav(2000, 2, 1)); break;
    case Schade::VeleRegels:
        ok = schrijfHerhaald(pad, "Een gewone regel uit de help, zoals er veel van zijn.\r\n", 100LL * 1024 * 1024);
        break;
    case Schade::LangeRegel: ok = schrijfHerhaald(pad, "x", 50LL * 1024 * 1024); break;
    case Schade::MapWeg: ok = QDir(QDir(map).filePath(g.bestand.section(QLatin1Char('/'), 0, 0))).removeRecursively(); break;
    }
    if (!ok)
        return ::testing::AssertionFailure() << "cannot put " << naamVan(g.schade) << " in place of " << pad.toStdString();
    return ::testing::AssertionSuccess();
}

// A copy of the data the build placed beside the program.
bool kopieer(const QString& van, const QString& naar)
{
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString bron = it.next();
        const QString doel = QDir(naar).filePath(QDir(van).relativeFilePath(bron));
        QDir().mkpath(QFileInfo(doel).path());
        if (!QFile::copy(bron, doel))
            return false;
    }
    return true;
}

int deuntjeVan(const QString& bestand)
{
    static const QStringList deuntjes = {
        QStringLiteral("wilucome.mid"), QStringLiteral("ballet.mid"), QStringLiteral("highreel.mid"),
        QStringLiteral("furelise2.mid"), QStringLiteral("duits.mid"), QStringLiteral("singingrain.mid"),
        QStringLiteral("pipeswed.mid"), QStringLiteral("cooleys.mid"),
    };
    const int i = static_cast<int>(deuntjes.indexOf(bestand.section(QLatin1Char('/'), -1)));
    return i < 0 || i == 7 ? 0 : i + 1;   // number 8 is the start tune: it plays without picking
}

void PrintTo(const Geval& g, std::ostream* uit)
{
    *uit << g.bestand.toStdString() << " " << naamVan(g.schade);
}

class Foutmatrix : public ::testing::TestWithParam<Geval>
{
};

TEST_P(Foutmatrix, EenHeleRondgangZonderCrashHangOfMelding)
{
    const Geval& g = GetParam();
    const QString data = qEnvironmentVariable("TUVRIK_TEST_DATA");
    ASSERT_FALSE(data.isEmpty());
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    ASSERT_TRUE(kopieer(data, map.path()));
    ASSERT_TRUE(beschadig(map.path(), g));
    platform::zetProgrammaMap(map.path());

    rondgang::Verslag v;
    {
        const rondgang::Waakhond waakhond(std::string(naamVan(g.schade)) + " " + g.bestand.toStdString(), 120);
        v = rondgang::speel(QStringLiteral("Anna"), deuntjeVan(g.bestand));
    }
    platform::zetProgrammaMap(data);

    EXPECT_TRUE(v.gestart);
    EXPECT_EQ(v.naamVragen, 1);
    EXPECT_EQ(v.naam, QStringLiteral("Anna"));
    EXPECT_EQ(v.fotos.size(), 10u);
    EXPECT_EQ(v.beoordeeld, 10);
    EXPECT_TRUE(v.nogEens);
    EXPECT_EQ(v.reeksMeldingen, 1);
    EXPECT_TRUE(v.andereMeldingen.isEmpty()) << v.andereMeldingen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(v.helpOpenDicht);
    EXPECT_TRUE(v.eindScherm);
    EXPECT_EQ(v.eindNaam, QStringLiteral("Anna"));
    EXPECT_TRUE(v.beeindigd);
}

std::vector<Geval> gevallen(const QStringList& bestanden, std::initializer_list<Schade> schades)
{
    std::vector<Geval> uit;
    for (const QString& b : bestanden)
        for (Schade s : schades)
            uit.push_back({ b, s });
    return uit;
}

QStringList fotos()
{
    QStringList uit;
    for (int i = 1; i <= 10; ++i)
        uit.append(QStringLiteral("Beeld/park%1.jpg").arg(i));
    return uit;
}

QStringList deuntjes()
{
    QStringList uit;
    for (const char* d : { "wilucome", "ballet", "highreel", "furelise2", "duits", "singingrain", "pipeswed", "cooleys" })
        uit.append(QStringLiteral("Geluid/%1.mid").arg(QLatin1String(d)));
    return uit;
}

const auto elkBestand = { Schade::Ontbreekt, Schade::Leeg,   Schade::Afgekapt, Schade::Willekeurig, Schade::Map,
                          Schade::Fifo,      Schade::NaarNul, Schade::NaarRuis, Schade::Reuze };

std::string rijNaam(const ::testing::TestParamInfo<Geval>& info)
{
    QString naam = QStringLiteral("%1_%2").arg(info.param.bestand.section(QLatin1Char('/'), -1), QLatin1String(naamVan(info.param.schade)));
    for (QChar& c : naam)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return naam.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Heel, Foutmatrix, ::testing::Values(Geval { QStringLiteral("Data/Help.txt"), Schade::Heel }), rijNaam);
INSTANTIATE_TEST_SUITE_P(Mappen, Foutmatrix,
                         ::testing::Values(Geval { QStringLiteral("Beeld/park1.jpg"), Schade::MapWeg },
                                           Geval { QStringLiteral("Geluid/goed.wav"), Schade::MapWeg },
                                           Geval { QStringLiteral("Data/Help.txt"), Schade::MapWeg }),
                         rijNaam);
INSTANTIATE_TEST_SUITE_P(Fotos, Foutmatrix, ::testing::ValuesIn(gevallen(fotos(), elkBestand)), rijNaam);
INSTANTIATE_TEST_SUITE_P(Geluiden, Foutmatrix,
                         ::testing::ValuesIn(gevallen({ QStringLiteral("Geluid/goed.wav"), QStringLiteral("Geluid/fout.wav") },
                                                      { Schade::Ontbreekt, Schade::Leeg, Schade::Afgekapt, Schade::Willekeurig,
                                                        Schade::Map, Schade::Fifo, Schade::NaarNul, Schade::NaarRuis,
                                                        Schade::Reuze, Schade::LangeWav, Schade::LiegendeWav, Schade::TweeHzWav })),
                         rijNaam);
INSTANTIATE_TEST_SUITE_P(Deuntjes, Foutmatrix, ::testing::ValuesIn(gevallen(deuntjes(), elkBestand)), rijNaam);
INSTANTIATE_TEST_SUITE_P(Help, Foutmatrix,
                         ::testing::ValuesIn(gevallen({ QStringLiteral("Data/Help.txt") },
                                                      { Schade::Ontbreekt, Schade::Leeg, Schade::Afgekapt, Schade::Willekeurig,
                                                        Schade::Map, Schade::Fifo, Schade::NaarNul, Schade::NaarRuis,
                                                        Schade::Reuze, Schade::VeleRegels, Schade::LangeRegel })),
                         rijNaam);

} // namespace
