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
        const auto voor = apparaat().laatsteEffect();
        scherm.cmdJuist->click();
        const std::int64_t terug = apparaat().gemengdeFrames();
        const auto effect = apparaat().laatsteEffect();

        EXPECT_FALSE(scherm.cmdJuist->isVisible());
        if (geluidAan) {
            // On the engine's clock: the effect sounded its whole length, and the click returned after it.
            const std::int64_t lengteEffect = scherm.spel().score() > score ? goed : fout;
            ASSERT_NE(effect.beginFrame, voor.beginFrame) << "no effect was played";
            EXPECT_GE(effect.eindFrame - effect.beginFrame, lengteEffect - apparaat().bufferFrames());
            EXPECT_LE(effect.eindFrame - effect.beginFrame, lengteEffect + 2 * apparaat().bufferFrames());
            EXPECT_GE(terug, effect.eindFrame) << "returned before the sound had ended";
        } else {
            EXPECT_EQ(effect.beginFrame, voor.beginFrame) << "without sounds nothing plays";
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
