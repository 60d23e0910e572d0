// Drives the whole program through its own windows for the benchmark table.
//
//   bench_run geheugen      a full run: start-up, a series of ten with its sounds, a help window
//                           open, the agreement screen, the end screen until the program ends;
//                           prints the peak resident memory in KiB
//   bench_run cpu SECONDS   after start-up, the main screen idle for SECONDS each: music on, music
//                           off, and music off with a help window scrolling; prints the CPU
//                           seconds per minute of each
//
// Run it in the program folder's environment (Beeld, Geluid and Data beside it).
#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "platform/Afbeelding.h"
#include "platform/MediaSpeler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconden()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Resident and peak memory now, in KiB, on standard error: where the memory goes, step by step.
void stap(const char* waar)
{
    QFile status(QStringLiteral("/proc/self/status"));
    long rss = -1, hwm = -1;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& regel : status.readAll().split('\n')) {
            if (regel.startsWith("VmRSS:"))
                rss = regel.mid(6).trimmed().split(' ').first().toLong();
            else if (regel.startsWith("VmHWM:"))
                hwm = regel.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    std::fprintf(stderr, "%-28s RSS %6ld KiB, peak %6ld KiB\n", waar, rss, hwm);
}

void wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

void klik(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Answers every modal dialog that opens: the name prompt with a name, messages with OK.
QTimer* beantwoordDialogen()
{
    auto* kijker = new QTimer(qApp);
    kijker->setInterval(20);
    QObject::connect(kijker, &QTimer::timeout, [] {
        QWidget* modaal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QInputDialog*>(modaal)) {
            box->setTextValue(QStringLiteral("Anna"));
            box->accept();
        } else if (auto* melding = qobject_cast<QMessageBox*>(modaal)) {
            melding->accept();
        }
    });
    kijker->start();
    return kijker;
}

bool opstarten(Toepassing& t)
{
    QEventLoop lus;
    QObject::connect(&t, &Toepassing::opgestart, &lus, &QEventLoop::quit);
    QTimer::singleShot(30000, &lus, [&lus] { lus.exit(1); });
    t.start();
    QTimer::singleShot(1000, [] { stap("intro"); });
    return lus.exec() == 0 && t.hoofdscherm();
}

int geheugen(Toepassing& t)
{
    frmTuvrik& f = *t.hoofdscherm();
    stap("after start-up");
    for (int i = 1; i <= 10; ++i) {
        klik(f.imgPijl1);
        klik(f.cmdJuist);
        klik(f.cmdVolgende);   // the tenth opens the end-of-series message, answered by the watcher
    }
    wacht(200);
    stap("after a series of ten");
    klik(f.imgHelp);
    wacht(1000);
    stap("help window open");
    klik(f.imgInfo);
    wacht(500);
    stap("agreement screen");
    if (frmGebruik* gebruik = t.gebruik())
        klik(gebruik->cmdSluit);
    wacht(500);
    stap("back on the main screen");
    klik(f.imgSluiten);
    wacht(500);
    stap("end screen");
    QEventLoop lus;
    QObject::connect(&t, &Toepassing::beeindigd, &lus, &QEventLoop::quit);
    QTimer::singleShot(30000, &lus, [&lus] { lus.exit(1); });
    if (lus.exec() != 0)
        return 1;
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    std::printf("%ld\n", r.ru_maxrss);
    return 0;
}

double cpuPerMinuut(int seconden)
{
    const double begin = cpuSeconden();
    QElapsedTimer klok;
    klok.start();
    wacht(seconden * 1000);
    return (cpuSeconden() - begin) * 60000.0 / static_cast<double>(klok.elapsed());
}

int cpu(Toepassing& t, int seconden, QTimer* kijker)
{
    frmTuvrik& f = *t.hoofdscherm();
    kijker->stop();   // its ticks would count as the program's own
    wacht(1000);   // the start tune is under way
    const bool muziekSpeelt = t.muziek()->MediaPlayer1->PlayState() != platform::MediaSpeler::gestopt;
    const double aan = cpuPerMinuut(seconden);
    klik(f.imgMuziek);
    wacht(500);
    const double uit = cpuPerMinuut(seconden);
    klik(f.imgHelp);
    wacht(500);
    const double help = cpuPerMinuut(seconden);
    std::printf("%.3f %.3f %.3f%s\n", aan, uit, help, muziekSpeelt ? "" : " (no music sounded)");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const QStringList args = app.arguments();
    const QString soort = args.value(1);
    if (soort != QLatin1String("geheugen") && soort != QLatin1String("cpu")) {
        std::fprintf(stderr, "usage: bench_run geheugen | cpu SECONDS\n");
        return 2;
    }
    QTimer* kijker = beantwoordDialogen();
    SysteemGeluid geluid;
    Toepassing t(geluid);
    if (!opstarten(t)) {
        std::fprintf(stderr, "the start-up sequence did not end\n");
        return 1;
    }
    if (soort == QLatin1String("geheugen"))
        return geheugen(t);
    return cpu(t, std::max(1, args.value(2, QStringLiteral("20")).toInt()), kijker);
}
