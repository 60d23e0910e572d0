// The program as main() builds it, with the signal handling of the real program, driven into
// one situation and then sent a signal by itself: "muziek" (the start tune plays), "effect" (a
// sound holds the user-interface thread) or "help" (three help windows scroll).
// Usage: fault_signaal_kind <situation> <signal number>. The data folder is TUVRIK_TEST_DATA.
// Before the signal it prints "SIGNAAL <CLOCK_MONOTONIC nanoseconds>" on its standard output.
#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "app/frmIntro.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "platform/Afbeelding.h"
#include "platform/Afsluiten.h"
#include "platform/AudioApparaat.h"
#include "platform/MediaSpeler.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace {

void zendSignaal(int signaal)
{
    timespec nu {};
    ::clock_gettime(CLOCK_MONOTONIC, &nu);
    std::printf("SIGNAAL %lld\n", static_cast<long long>(nu.tv_sec) * 1000000000LL + nu.tv_nsec);
    std::fflush(stdout);
    ::kill(::getpid(), signaal);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const QByteArray situatie = argv[1];
    const int signaal = std::atoi(argv[2]);

    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::zetProgrammaMap(qEnvironmentVariable("TUVRIK_TEST_DATA"));
    platform::vangAfsluitSignalen();

    int uitkomst = 0;
    {
        SysteemGeluid geluid;
        Toepassing toepassing(geluid);

        // The name prompt gets its answer.
        QTimer beantwoorder;
        QObject::connect(&beantwoorder, &QTimer::timeout, [] {
            if (auto* vraag = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                vraag->setTextValue(QStringLiteral("Anna"));
                vraag->accept();
            }
        });
        beantwoorder.start(5);

        std::thread zender;
        QObject::connect(&toepassing, &Toepassing::opgestart, &toepassing, [&] {
            frmTuvrik* hoofd = toepassing.hoofdscherm();
            auto& apparaat = platform::AudioApparaat::instantie();
            if (situatie == "muziek") {
                // Once the start tune has sounded a moment.
                auto* wacht = new QTimer(&toepassing);
                QObject::connect(wacht, &QTimer::timeout, [&, wacht] {
                    if (toepassing.muziek()->MediaPlayer1->PlayState() == platform::MediaSpeler::speelt
                        && apparaat.gemengdeFrames() > apparaat.frequentie() / 2) {
                        wacht->stop();
                        zendSignaal(signaal);
                    }
                });
                wacht->start(10);
            } else if (situatie == "help") {
                for (int i = 0; i < 3; ++i)
                    QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
                QTimer::singleShot(200, [signaal] { zendSignaal(signaal); });
            } else if (situatie == "effect") {
                // The signal comes half a second into the sound, while "Juist ?" waits for it.
                const std::int64_t begin = apparaat.gemengdeFrames();
                zender = std::thread([&apparaat, begin, signaal] {
                    while (apparaat.gemengdeFrames() < begin + apparaat.frequentie() / 2)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    zendSignaal(signaal);
                });
                QTimer::singleShot(0, hoofd->cmdJuist, &QPushButton::click);
            }
        });
        toepassing.start();
        QTimer::singleShot(0, toepassing.intro()->Timer1, [&toepassing] {
            QMetaObject::invokeMethod(toepassing.intro()->Timer1, "timeout");
        });
        uitkomst = app.exec();
        if (zender.joinable())
            zender.join();
    }
    platform::beeindigNaSignaal();
    return uitkomst;
}
