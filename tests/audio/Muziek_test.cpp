// The music host and the module Muziek, heard through SDL's disk driver.
#include "AudioHulp.h"

#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace audiohulp;
using platform::MediaSpeler;

namespace {

// Makes one QApplication on the first call and returns that same one afterwards. argc and argv are
// static because QApplication keeps referring to them for its whole life.
QApplication& toepassing()
{
    static int argc = 1;
    static char naam[] = "audio_muziek_test";
    static char* argv[] = {naam, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class MuziekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        toepassing();
        // TUVRIK_TEST_DATA names the folder holding the tunes; when it is unset the string is
        // empty and the test stops before any tune is looked for.
        data = QString::fromLocal8Bit(qgetenv("TUVRIK_TEST_DATA"));
        ASSERT_FALSE(data.isEmpty());
        // The host is given this folder as its program folder, which is also where tune() looks,
        // so every expected file name below lies under it.
        platform::zetProgrammaMap(data);
        ASSERT_TRUE(wachtTotApparaat());
    }
    void TearDown() override
    {
        // Undoes both changes a test may make: the program folder, which one test points at an
        // empty folder, and the working directory, which another test moves.
        platform::zetProgrammaMap(QString());
        QDir::setCurrent(vorigeMap);
    }

    // Expected path of a tune in the data folder's Geluid subfolder, compared as a string with the
    // player's FileName.
    QString tune(const char* naam) const { return QDir::cleanPath(data + "/Geluid/" + naam); }

    QString data;
    QString vorigeMap = QDir::currentPath();
};

TEST_F(MuziekTest, StartTuneSoundsAfterTheMusicStart)
{
    // Started from another working directory: the tunes still come from the program folder.
    QTemporaryDir elders;
    // An empty folder as working directory, so a tune looked up relative to it would not be found.
    QDir::setCurrent(elders.path());

    auto host = Muziek::MuziekStart();
    const std::int64_t begin = apparaat().gemengdeFrames();
    EXPECT_EQ(host->windowTitle(), QStringLiteral("MUZIEK"));
    EXPECT_FALSE(host->isVisible());
    // The chooser shows 7 while the start tune is cooleys.mid, not tune 7. Pressing O.K. without a
    // click then plays pipeswed.mid.
    EXPECT_EQ(host->txtMuziek->text(), QStringLiteral("7"));
    EXPECT_EQ(host->MediaPlayer1->FileName(), tune("cooleys.mid"));
    EXPECT_EQ(host->MediaPlayer1->PlayCount(), 1);
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
    // Peak over the first three seconds of mixed output. The state is read again after that wait,
    // so the tune must still be playing three seconds in.
    EXPECT_GT(piekInUitvoer(begin, begin + frames(3.0)), 2000);
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
}

TEST_F(MuziekTest, MusicIconSwitchesOffAndOn)
{
    auto host = Muziek::MuziekStart();
    host->muziekAanUit();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    const std::int64_t stil = apparaat().gemengdeFrames();
    // The window skips the first 0.05 s after the switch and covers the 0.45 s after it, all of
    // which must be zero.
    EXPECT_EQ(piekInUitvoer(stil + frames(0.05), stil + frames(0.5)), 0);
    host->muziekAanUit();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
    const std::int64_t weer = apparaat().gemengdeFrames();
    EXPECT_GT(piekInUitvoer(weer, weer + frames(1.5)), 2000);
}

// Option clicks only remember the tune number; "O.K." always ends playing the chosen tune 20 times.
TEST_F(MuziekTest, ChooserPlaysTheChosenTuneTwentyTimes)
{
    struct Klik { QString tag; const char* tune; };
    auto host = Muziek::MuziekStart();

    // "O.K." without any option clicked: tune 7.
    host->kiesMuziek();
    EXPECT_EQ(host->MediaPlayer1->FileName(), tune("pipeswed.mid"));
    EXPECT_EQ(host->MediaPlayer1->PlayCount(), 20);
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);

    // The tags come in no sorted order, so each choice replaces a different earlier tune: 1
    // wilucome, 2 ballet, 3 highreel, 4 furelise2, 5 duits, 6 singingrain, 7 pipeswed.
    const Klik klikken[] = {{"5", "duits.mid"}, {"1", "wilucome.mid"}, {"2", "ballet.mid"}, {"7", "pipeswed.mid"},
                            {"4", "furelise2.mid"}, {"3", "highreel.mid"}, {"6", "singingrain.mid"}};
    for (const Klik& k : klikken) {
        SCOPED_TRACE(k.tune);
        // Taken before the click, to show that the click alone leaves the playing file as it was.
        const QString voor = host->MediaPlayer1->FileName();
        host->zetKeuze(k.tag);
        EXPECT_EQ(host->txtMuziek->text(), k.tag);
        EXPECT_EQ(host->MediaPlayer1->FileName(), voor) << "an option click changes nothing audible";
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
        host->kiesMuziek();
        EXPECT_EQ(host->MediaPlayer1->FileName(), tune(k.tune));
        EXPECT_EQ(host->MediaPlayer1->PlayCount(), 20);
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
        const std::int64_t nu = apparaat().gemengdeFrames();
        EXPECT_GT(piekInUitvoer(nu, nu + frames(2.0)), 1000);
    }
}

TEST_F(MuziekTest, OkAfterSwitchingOffPlaysAgain)
{
    auto host = Muziek::MuziekStart();
    host->muziekAanUit();
    ASSERT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    // A choice made while stopped does not start playing; only kiesMuziek does.
    host->zetKeuze(QStringLiteral("2"));
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    host->kiesMuziek();
    EXPECT_EQ(host->MediaPlayer1->FileName(), tune("ballet.mid"));
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
}

TEST_F(MuziekTest, ANumberMatchingNoTuneKeepsTheLastTune)
{
    auto host = Muziek::MuziekStart();
    // A number past 7, an empty tag and a non-digit all leave cooleys.mid, the start tune,
    // playing.
    for (const QString& tag : {QStringLiteral("9"), QStringLiteral(""), QStringLiteral("x")}) {
        host->zetKeuze(tag);
        host->kiesMuziek();
        EXPECT_EQ(host->MediaPlayer1->FileName(), tune("cooleys.mid"));
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
    }
}

TEST_F(MuziekTest, ClosingTheHostStopsTheMusic)
{
    auto host = Muziek::MuziekStart();
    ASSERT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
    host->close();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    EXPECT_FALSE(apparaat().mixerSpeeltMuziek());
}

TEST_F(MuziekTest, WithoutTunesTheHostStaysSilent)
{
    QTemporaryDir leeg;
    // An empty folder has no Geluid subfolder, so no tune file exists; TearDown resets the program
    // folder afterwards.
    platform::zetProgrammaMap(leeg.path());
    auto host = Muziek::MuziekStart();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    host->muziekAanUit();
    host->kiesMuziek();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    EXPECT_FALSE(apparaat().mixerSpeeltMuziek());
}

} // namespace
