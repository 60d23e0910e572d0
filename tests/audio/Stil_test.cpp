// Without a device, without a soundfont, or with a sound server that never answers, the music
// and the sounds stay silent and nothing hangs. One program per situation, because the audio
// engine opens once per run: TUVRIK_STIL_GEVAL says which one this is.
#include "AudioHulp.h"

#include "audio/Geluid.h"
#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

using namespace audiohulp;
using platform::MediaSpeler;

namespace {

QApplication& toepassing()
{
    static int argc = 1;
    static char naam[] = "audio_stil_test";
    static char* argv[] = {naam, nullptr};
    static QApplication app(argc, argv);
    return app;
}

const QByteArray geval = qgetenv("TUVRIK_STIL_GEVAL");

// A sound server that takes connections into its queue and never says a word.
class ZwijgendeServer
{
public:
    explicit ZwijgendeServer(const QString& pad)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        const QByteArray p = pad.toLocal8Bit();
        std::strncpy(adres.sun_path, p.constData(), sizeof(adres.sun_path) - 1);
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)) == 0 && ::listen(fd_, 8) == 0;
    }
    ~ZwijgendeServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

TEST(Stil, MusicAndSoundsDoNothingAndNothingHangs)
{
    toepassing();
    const QString data = QString::fromLocal8Bit(qgetenv("TUVRIK_TEST_DATA"));
    ASSERT_FALSE(data.isEmpty());
    platform::zetProgrammaMap(data);

    QTemporaryDir map;
    std::unique_ptr<ZwijgendeServer> server;
    if (geval == "server") {
        const QString pad = map.filePath(QStringLiteral("pulse"));
        server = std::make_unique<ZwijgendeServer>(pad);
        ASSERT_TRUE(server->ok());
        qputenv("PULSE_SERVER", ("unix:" + pad).toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
    }

    // Opening waits only briefly, whatever the device does.
    QElapsedTimer klok;
    klok.start();
    apparaat();
    EXPECT_LT(klok.elapsed(), 1500);
    if (geval == "server" && !apparaat().bezigMetOpenen())
        GTEST_SKIP() << "this SDL opened or refused the silent server at once; nothing to wait for";

    klok.restart();
    auto host = Muziek::MuziekStart();
    if (geval == "soundfont") {
        ASSERT_TRUE(apparaat().klaar());
        EXPECT_TRUE(apparaat().soundfont().isEmpty());
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    } else if (geval == "server") {
        // The start tune waits for the device.
        EXPECT_FALSE(apparaat().klaar());
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::speelt);
    } else {
        EXPECT_FALSE(apparaat().klaar());
        EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);
    }
    host->muziekAanUit();
    host->zetKeuze(QStringLiteral("3"));
    host->kiesMuziek();
    EXPECT_EQ(host->MediaPlayer1->FileName(), Muziek::MuziekPad(3));
    host->close();
    EXPECT_EQ(host->MediaPlayer1->PlayState(), MediaSpeler::gestopt);

    const QByteArray goed = Geluid::LaadGeluid(QStringLiteral("goed.wav"));
    ASSERT_FALSE(goed.isEmpty());
    const std::int64_t voor = apparaat().gemengdeFrames();
    Geluid::SpeelGeluid(goed);
    Geluid::SpeelGeluid(QByteArray());
    if (geval == "soundfont") {
        // Without a soundfont only the tunes are silent; the sounds still play to their end.
        EXPECT_GE(apparaat().gemengdeFrames() - voor, frames(0.4));
    } else {
        EXPECT_EQ(apparaat().gemengdeFrames(), 0);
    }
    EXPECT_LT(klok.elapsed(), 5000);
}

} // namespace
