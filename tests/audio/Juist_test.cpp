// "Juist ?" on the real main screen with the program's own sounds, heard through the disk driver:
// with sounds on the click returns only after the effect has sounded, and the music plays on.
#include "AudioHulp.h"

#include "app/SysteemGeluid.h"
#include "audio/Geluid.h"
#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "game/Toeval.h"
#include "game/frmTuvrik.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace audiohulp;
using platform::MediaSpeler;

namespace {

QApplication& toepassing()
{
    static int argc = 1;
    static char naam[] = "audio_juist_test";
    static char* argv[] = {naam, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Length in frames of a 16-bit stereo WAV image with a 44-byte header, as the device plays it.
std::int64_t lengte(const QByteArray& wav)
{
    return frames((wav.size() - 44) / 4.0 / 44100.0);
}

TEST(Juist, WithSoundsOnTheClickReturnsAfterTheEffectAndTheMusicGoesOn)
{
    toepassing();
    const QString data = QString::fromLocal8Bit(qgetenv("TUVRIK_TEST_DATA"));
    ASSERT_FALSE(data.isEmpty());
    platform::zetProgrammaMap(data);
    ASSERT_TRUE(wachtTotApparaat());
    const std::int64_t goed = lengte(Geluid::LaadGeluid(QStringLiteral("goed.wav")));
    const std::int64_t fout = lengte(Geluid::LaadGeluid(QStringLiteral("fout.wav")));
    ASSERT_GT(goed, 0);
    ASSERT_GT(fout, 0);

    auto muziek = Muziek::MuziekStart();
    spel::KlokToeval toeval(7);
    SysteemGeluid geluid;
    frmTuvrik scherm(toeval, geluid);
    scherm.show();

    for (const bool geluidAan : {true, false, true}) {
        SCOPED_TRACE(geluidAan);
        scherm.chkGeluid->setChecked(geluidAan);
        const int score = scherm.spel().score();
        const std::int64_t voor = apparaat().gemengdeFrames();
        scherm.cmdJuist->click();
        const std::int64_t duur = apparaat().gemengdeFrames() - voor;

        EXPECT_FALSE(scherm.cmdJuist->isVisible());
        if (geluidAan) {
            const std::int64_t effect = scherm.spel().score() > score ? goed : fout;
            EXPECT_GE(duur, effect) << "returned before the sound had ended";
            EXPECT_LE(duur, effect + frames(0.5)) << "returned long after the end";
        } else {
            EXPECT_LE(duur, frames(0.1)) << "without sounds the result shows at once";
        }
        EXPECT_EQ(muziek->MediaPlayer1->PlayState(), MediaSpeler::speelt);
        const std::int64_t na = apparaat().gemengdeFrames();
        EXPECT_GT(piekInUitvoer(na, na + frames(0.5)), 1000) << "the music sounds on";

        scherm.cmdVolgende->click();
    }
    scherm.sluit();
    platform::zetProgrammaMap(QString());
}

} // namespace
