// Loading the sound effects, and the tunes and sounds that come with the program.
#include "audio/Geluid.h"
#include "audio/Muziek.h"
#include "platform/MediaSpeler.h"
#include "platform/ProgrammaMap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Turns each int into one char, so a test image can hold spaces and zero bytes at exact places.
QByteArray bytes(std::initializer_list<int> waarden)
{
    QByteArray b;
    for (int w : waarden)
        b.append(static_cast<char>(w));
    return b;
}

// Each test points the program folder at a fresh temporary directory and clears it again
// afterwards, so every sound is looked up only among the files that test wrote under Geluid.
class LaadGeluid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        platform::zetProgrammaMap(map.path());
    }
    void TearDown() override { platform::zetProgrammaMap(QString()); }

    // Creates the Geluid folder when it is missing and truncates an existing file, so writing the
    // same name twice leaves only the second content. A failed open ends only this helper, not the
    // test.
    void schrijf(const QString& naam, const QByteArray& inhoud)
    {
        QDir(map.path()).mkpath(QStringLiteral("Geluid"));
        QFile f(map.filePath(QStringLiteral("Geluid/") + naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    QTemporaryDir map;
};

TEST_F(LaadGeluid, WithoutASoundFolderEverySoundIsEmpty)
{
    EXPECT_TRUE(Geluid::LaadGeluid(QStringLiteral("goed.wav")).isEmpty());
    EXPECT_TRUE(Geluid::LaadGeluid(QStringLiteral("fout.wav")).isEmpty());
}

TEST_F(LaadGeluid, GivesTheFileByteForByte)
{
    // Bytes follow (i * 7) % 256, for example i = 37 gives 259 % 256 = 3, so every byte value
    // occurs and the order is easy to check.
    QByteArray groot;
    for (int i = 0; i < 5000; ++i)
        groot.append(static_cast<char>((i * 7) % 256));
    struct Geval { const char* naam; QByteArray inhoud; };
    // Sizes just at and just past 1024, files made of or padded with spaces and zeros, and an
    // empty file must all come back unchanged.
    const Geval gevallen[] = {
        {"klein.wav", QByteArray("RIFF")},
        {"precies.wav", QByteArray(1024, 'x')},
        {"eentje.wav", QByteArray(1025, 'y')},
        {"spaties.wav", bytes({0x20, 0x20, 'R', 0x20, 0x00, 'F', 0x20, 0x20})},
        {"nullen.wav", bytes({0x00, 0x20, 0x00, 0x00})},
        {"alleenspaties.wav", QByteArray(3000, '\x20')},
        {"groot.wav", groot},
        {"leeg.wav", QByteArray()},
    };
    for (const Geval& g : gevallen)
        schrijf(QString::fromLatin1(g.naam), g.inhoud);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QByteArray beeld = Geluid::LaadGeluid(QString::fromLatin1(g.naam));
        // Sizes are compared apart from the contents, so a cut-off or padded image shows up as a
        // length mismatch.
        EXPECT_EQ(beeld.size(), g.inhoud.size());
        EXPECT_EQ(beeld, g.inhoud);
    }
}

TEST_F(LaadGeluid, FailuresGiveAnEmptyImage)
{
    schrijf(QStringLiteral("goed.wav"), QByteArray("RIFF...."));
    // A folder named like a sound: the name exists but is not a readable file.
    QDir(map.path()).mkpath(QStringLiteral("Geluid/map.wav"));
    const QString namen[] = {QStringLiteral("fout.wav"), QStringLiteral("map.wav"), QString(),
                             QStringLiteral("../Geluid")};
    for (const QString& naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        EXPECT_TRUE(Geluid::LaadGeluid(naam).isEmpty());
    }
    // The one real file still loads after the failed names, so a failure leaves nothing behind
    // that spoils later loads.
    EXPECT_EQ(Geluid::LaadGeluid(QStringLiteral("goed.wav")), QByteArray("RIFF...."));
}

TEST_F(LaadGeluid, AReplacedFileIsReadAnew)
{
    schrijf(QStringLiteral("goed.wav"), QByteArray("eerste"));
    EXPECT_EQ(Geluid::LaadGeluid(QStringLiteral("goed.wav")), QByteArray("eerste"));
    // The second content is longer than the first, so a stale or partial read would not match.
    schrijf(QStringLiteral("goed.wav"), QByteArray("tweede versie"));
    EXPECT_EQ(Geluid::LaadGeluid(QStringLiteral("goed.wav")), QByteArray("tweede versie"));
}

TEST(MuziekPad, TuneNumbersLeadToTheSoundFolderOfTheProgram)
{
    // The folder need not exist: only the built path strings are compared. Tune n maps to namen[n
    // - 1], and numbers outside 1..8 give an empty path.
    platform::zetProgrammaMap(QStringLiteral("/programma"));
    const char* namen[] = {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                           "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(Muziek::MuziekPad(n), QStringLiteral("/programma/Geluid/") + QString::fromLatin1(namen[n - 1]));
    EXPECT_TRUE(Muziek::MuziekPad(0).isEmpty());
    EXPECT_TRUE(Muziek::MuziekPad(9).isEmpty());
    platform::zetProgrammaMap(QString());
}

// What the build places beside the program: eight tunes of 30 to 90 seconds, and two short
// 16-bit sounds that load whole.
TEST(Meegeleverd, TunesAndSoundsAreThere)
{
    const QString data = QString::fromLocal8Bit(qgetenv("TUVRIK_TEST_DATA"));
    ASSERT_FALSE(data.isEmpty());
    platform::zetProgrammaMap(data);
    for (int n = 1; n <= 8; ++n) {
        QFile f(Muziek::MuziekPad(n));
        SCOPED_TRACE(f.fileName().toStdString());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const double duur = platform::MediaSpeler::midiDuur(f.readAll());
        EXPECT_GE(duur, 30.0);
        EXPECT_LE(duur, 90.0);
    }
    for (const char* naam : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(naam);
        const QByteArray wav = Geluid::LaadGeluid(QString::fromLatin1(naam));
        ASSERT_GT(wav.size(), 44);
        EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(wav[34])), 16); // bits per sample
        // Data bytes after the 44-byte header over 4 bytes per 16-bit stereo frame at 44100 Hz;
        // 88200 data bytes give 22050 frames, 0.5 s.
        const double seconden = (wav.size() - 44) / 4.0 / 44100.0;
        EXPECT_GT(seconden, 0.35);
        EXPECT_LT(seconden, 0.8);
    }
    // Clears the program folder so later tests do not inherit the built data path.
    platform::zetProgrammaMap(QString());
}

} // namespace
