// The media player and the sound player, heard through SDL's disk driver.
#include "AudioHulp.h"
#include "support/Wacht.h"

#include "platform/GeluidSpeler.h"
#include "platform/MediaSpeler.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace audiohulp;
using platform::MediaSpeler;

namespace {

class Spelers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wachtTotApparaat()) << "the disk driver should open";
        ASSERT_FALSE(apparaat().soundfont().isEmpty()) << "a General MIDI soundfont should be installed";
        ASSERT_TRUE(map.isValid());
    }

    QString schrijf(const QString& naam, const QByteArray& inhoud)
    {
        QFile f(map.filePath(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }

    QTemporaryDir map;
};

// One second: a note for the whole second (960 ticks a second).
QByteArray eenSeconde()
{
    return maakMidi({{0, 900}}, 960);
}

TEST_F(Spelers, MidiLengthFollowsTheLastTrackEnd)
{
    EXPECT_DOUBLE_EQ(MediaSpeler::midiDuur(eenSeconde()), 1.0);
    EXPECT_DOUBLE_EQ(MediaSpeler::midiDuur(maakMidi({{0, 100}}, 2880)), 3.0);
    EXPECT_EQ(MediaSpeler::midiDuur(QByteArray("not a tune")), 0.0);
    EXPECT_EQ(MediaSpeler::midiDuur(eenSeconde().left(30)), 0.0);
}

TEST_F(Spelers, NewPlayerIsStoppedWithPlayCountOneAndAFileDoesNotStartIt)
{
    MediaSpeler speler;
    EXPECT_EQ(speler.PlayCount(), 1);
    EXPECT_EQ(speler.PlayState(), MediaSpeler::gestopt);
    speler.setFileName(schrijf("a.mid", eenSeconde()));
    const std::int64_t nu = apparaat().gemengdeFrames();
    EXPECT_EQ(speler.PlayState(), MediaSpeler::gestopt);
    EXPECT_EQ(piekInUitvoer(nu, nu + frames(0.5)), 0) << "giving a file must not make a sound";
}

// PlayCount n plays the tune n times; PlayState turns 0 as soon as the last play has sounded,
// although the mixer goes on reporting music for a while. Every reading of the state is taken
// with the engine's frame it was read at, and the tune's start is the engine's own.
TEST_F(Spelers, PlayStateFollowsThePlaysAndEndsWithTheLastOne)
{
    struct Geval { int keer; int verwacht; };
    for (const Geval g : {Geval{1, 1}, Geval{3, 3}, Geval{0, 1}}) {
        SCOPED_TRACE(g.keer);
        MediaSpeler speler;
        speler.setFileName(schrijf("b.mid", eenSeconde()));
        speler.setPlayCount(g.keer);
        const std::int64_t voorPlay = apparaat().gemengdeFrames();
        speler.Play();
        const std::int64_t begin = apparaat().muziekStand(&speler).beginFrame;
        EXPECT_GE(begin, voorPlay);
        EXPECT_EQ(speler.PlayState(), MediaSpeler::speelt);
        const std::int64_t einde = begin + frames(g.verwacht);
        const Lezingen l = leesTot(&speler, einde, einde + frames(0.4));
        EXPECT_EQ(l.fout, 0) << "readings that disagree with the tune's length (" << l.voor << " before its end, "
                             << l.na << " after)";
        EXPECT_GT(l.voor, 0);
        EXPECT_GT(l.na, 0);
        EXPECT_EQ(speler.PlayState(), MediaSpeler::gestopt);
        EXPECT_GT(piekInUitvoer(begin + frames(g.verwacht - 0.6), begin + frames(g.verwacht - 0.4)), 1000)
            << "the last play sounds";
        EXPECT_TRUE(apparaat().mixerSpeeltMuziek()) << "the synthesiser lingers behind the last note";
        speler.Stop();
    }
}

TEST_F(Spelers, StopSilencesAtOnce)
{
    MediaSpeler speler;
    speler.setFileName(schrijf("c.mid", maakMidi({{0, 9000}}, 9600)));
    speler.Play();
    const std::int64_t begin = apparaat().muziekStand(&speler).beginFrame;
    ASSERT_TRUE(wachtTotFrame(begin + frames(0.5)));
    EXPECT_GT(piekInUitvoer(begin + frames(0.2), begin + frames(0.5)), 1000);
    speler.Stop();
    const std::int64_t stil = apparaat().gemengdeFrames();
    EXPECT_EQ(speler.PlayState(), MediaSpeler::gestopt);
    EXPECT_FALSE(apparaat().mixerSpeeltMuziek());
    EXPECT_EQ(piekInUitvoer(stil + frames(0.05), stil + frames(0.5)), 0);
}

// A note in the first 0.2 s, then silence up to 2 s: a second Play must bring the note back.
TEST_F(Spelers, PlayAgainStartsFromTheBeginning)
{
    MediaSpeler speler;
    speler.setFileName(schrijf("d.mid", maakMidi({{0, 190}}, 1920)));
    speler.Play();
    const std::int64_t begin = apparaat().muziekStand(&speler).beginFrame;
    ASSERT_TRUE(wachtTotFrame(begin + frames(1.2)));
    EXPECT_LT(piekInUitvoer(begin + frames(1.0), begin + frames(1.2)), 200) << "the note has died away";
    speler.Play();
    const std::int64_t opnieuw = apparaat().muziekStand(&speler).beginFrame;
    EXPECT_GE(opnieuw, begin + frames(1.2));
    EXPECT_GT(piekInUitvoer(opnieuw, opnieuw + frames(0.25)), 1000) << "the tune starts again";
    // The length counts from the new start: still sounding after the first start's end.
    const Lezingen l = leesTot(&speler, opnieuw + frames(2.0), opnieuw + frames(2.3));
    EXPECT_EQ(l.fout, 0) << "readings that disagree with the length counted from the new start";
    EXPECT_GT(l.voor, 0);
    EXPECT_GT(l.na, 0);
    speler.Stop();
}

TEST_F(Spelers, MissingOrBrokenTunesPlayNothing)
{
    const QByteArray halfKop = eenSeconde().left(20);
    QByteArray kapotSpoor = eenSeconde();
    kapotSpoor[20] = static_cast<char>(0x7f); // the track's length now points far beyond the file
    const QStringList paden = {
        map.filePath("ontbreekt.mid"),
        schrijf("leeg.mid", QByteArray()),
        schrijf("tekst.mid", QByteArray("dit is geen muziek\n")),
        schrijf("half.mid", halfKop),
        schrijf("kapot.mid", kapotSpoor),
        QString(),
    };
    for (const QString& pad : paden) {
        SCOPED_TRACE(pad.toStdString());
        MediaSpeler speler;
        speler.setFileName(pad);
        const std::int64_t begin = apparaat().gemengdeFrames();
        speler.Play();
        ASSERT_TRUE(wachtTotFrame(begin + frames(0.3)));
        EXPECT_EQ(speler.PlayState(), MediaSpeler::gestopt);
        speler.Stop();
    }
}

TEST_F(Spelers, ASoundReturnsOnlyAfterItsEndWhileTheMusicGoesOn)
{
    MediaSpeler muziek;
    muziek.setFileName(schrijf("lang.mid", maakMidi({{0, 9000, 60}}, 9600)));
    muziek.Play();
    ASSERT_TRUE(wachtTotFrame(apparaat().gemengdeFrames() + frames(0.3)));

    // At the device's own rate and at half of it (the mixer converts it).
    for (const int rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        const QByteArray wav = maakWav(0.4, rate, 1);
        EXPECT_TRUE(platform::speelGeluidUitGeheugen(wav));
        const std::int64_t na = apparaat().gemengdeFrames();
        const auto effect = apparaat().laatsteEffect();
        // On the engine's clock the sound lasted its length, give or take a buffer, and the call
        // returned only after its end.
        EXPECT_GE(effect.eindFrame - effect.beginFrame, frames(0.4) - apparaat().bufferFrames());
        EXPECT_LE(effect.eindFrame - effect.beginFrame, frames(0.4) + 2 * apparaat().bufferFrames());
        EXPECT_GE(na, effect.eindFrame) << "returned before the sound had ended";
        EXPECT_EQ(muziek.PlayState(), MediaSpeler::speelt);
        EXPECT_GT(piekInUitvoer(na, na + frames(0.3)), 1000) << "the music sounds on behind the sound";
    }
    muziek.Stop();
}

// Waits until the device's thread rests, which it does a few seconds of its clock after the last
// sound; only a device that never rests takes the 30 s.
testing::AssertionResult wachtTotRust()
{
    return nep::wachtTot([] { return apparaat().rust(); }, "the device to rest", 30000);
}

// With nothing to play, the device's thread rests a little later and its clock stands still. A
// sound or a tune wakes it, and is heard whole.
TEST_F(Spelers, InSilenceTheDeviceRestsAndASoundOrATuneWakesIt)
{
    ASSERT_TRUE(wachtTotRust());
    const std::int64_t stil = apparaat().gemengdeFrames();
    QThread::msleep(50);
    EXPECT_EQ(apparaat().gemengdeFrames(), stil) << "a resting device mixes nothing";

    EXPECT_TRUE(platform::speelGeluidUitGeheugen(maakWav(0.4)));
    const auto effect = apparaat().laatsteEffect();
    EXPECT_GE(effect.beginFrame, stil);
    EXPECT_GE(effect.eindFrame - effect.beginFrame, frames(0.4) - apparaat().bufferFrames());
    EXPECT_LE(effect.eindFrame - effect.beginFrame, frames(0.4) + 2 * apparaat().bufferFrames());
    EXPECT_GT(piekInUitvoer(effect.beginFrame, effect.eindFrame), 10000) << "the sound is heard";

    ASSERT_TRUE(wachtTotRust());
    MediaSpeler muziek;
    muziek.setFileName(schrijf("wek.mid", eenSeconde()));
    muziek.Play();
    const std::int64_t begin = apparaat().gemengdeFrames();
    EXPECT_EQ(muziek.PlayState(), MediaSpeler::speelt);
    EXPECT_GT(piekInUitvoer(begin, begin + frames(0.8)), 1000) << "the tune is heard";
    EXPECT_FALSE(apparaat().rust());

    // This program's end then finds the device resting, and must close it all the same.
    muziek.Stop();
    ASSERT_TRUE(wachtTotRust());
}

TEST_F(Spelers, EmptyOrBrokenSoundsReturnAtOnce)
{
    const QByteArray goed = maakWav(0.3);
    QByteArray teLang = goed;
    teLang[40] = static_cast<char>(0xff); // the data chunk claims far more than there is
    teLang[41] = static_cast<char>(0xff);
    teLang[42] = static_cast<char>(0xff);
    QByteArray geenFormaat = goed;
    geenFormaat.replace(12, 4, "junk");
    const std::vector<QByteArray> beelden = {
        QByteArray(),
        QByteArray(""),
        QByteArray("RIFF"),
        goed.left(30),
        geenFormaat,
        QByteArray(1000, '\x20'),
        QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16),
    };
    for (std::size_t i = 0; i < beelden.size(); ++i) {
        SCOPED_TRACE(i);
        const auto voor = apparaat().laatsteEffect();
        EXPECT_FALSE(platform::speelGeluidUitGeheugen(beelden[i]));
        EXPECT_EQ(apparaat().laatsteEffect().beginFrame, voor.beginFrame) << "nothing was started";
    }
    // A data chunk that claims more than the image holds is played as far as it goes, or not at all.
    const auto voor = apparaat().laatsteEffect();
    if (platform::speelGeluidUitGeheugen(teLang)) {
        const auto effect = apparaat().laatsteEffect();
        EXPECT_NE(effect.beginFrame, voor.beginFrame);
        EXPECT_LE(effect.eindFrame - effect.beginFrame, frames(0.3) + 2 * apparaat().bufferFrames());
    } else {
        EXPECT_EQ(apparaat().laatsteEffect().beginFrame, voor.beginFrame);
    }
}

} // namespace
