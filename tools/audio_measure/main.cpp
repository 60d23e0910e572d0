// Measures what the audio engine costs: CPU seconds per minute of music, the memory that opening
// the device and loading a tune adds, and how long after the end of a sound effect the playing
// call returns.
//
//   tuvrik_audio_measure [program-folder] [seconds-of-music]
//
// Run it with SDL_AUDIODRIVER=dummy for real-time pacing (the effect delay needs that), or with
// SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=0 to render the music as fast as the CPU allows.
#include "audio/Geluid.h"
#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "platform/AudioApparaat.h"
#include "platform/MediaSpeler.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

long rssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : status.readAll().split('\n')) {
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double cpuSeconden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1)
        platform::zetProgrammaMap(args.at(1));
    const double muziekSeconden = args.size() > 2 ? args.at(2).toDouble() : 60.0;

    const long rssVooraf = rssKiB();
    QElapsedTimer klok;
    klok.start();
    auto& apparaat = platform::AudioApparaat::instantie();
    const qint64 openMs = klok.elapsed();
    while (!apparaat.klaar() && klok.elapsed() < 5000)
        QThread::msleep(5);
    if (!apparaat.klaar()) {
        std::printf("no audio device\n");
        return 1;
    }
    const long rssOpen = rssKiB();

    platform::MediaSpeler speler;
    speler.setFileName(Muziek::MuziekPad(8));
    speler.setPlayCount(100);
    klok.restart();
    speler.Play();
    const qint64 laadMs = klok.elapsed();
    const long rssTune = rssKiB();
    std::printf("soundfont: %s\n", qPrintable(apparaat.soundfont()));
    std::printf("waited for the device at start: %lld ms; loading and starting the start tune: %lld ms\n",
                static_cast<long long>(openMs), static_cast<long long>(laadMs));
    std::printf("RSS: before %ld KiB, device open %ld KiB (+%ld), tune playing %ld KiB (+%ld more)\n", rssVooraf,
                rssOpen, rssOpen - rssVooraf, rssTune, rssTune - rssOpen);

    const double freq = apparaat.frequentie();
    const double cpu0 = cpuSeconden();
    const std::int64_t frames0 = apparaat.gemengdeFrames();
    klok.restart();
    while (apparaat.gemengdeFrames() - frames0 < static_cast<std::int64_t>(muziekSeconden * freq))
        QThread::msleep(20);
    const double cpu = cpuSeconden() - cpu0;
    const double gemengd = static_cast<double>(apparaat.gemengdeFrames() - frames0) / freq;
    std::printf("music: %.1f s mixed in %.1f s wall time, %.2f CPU s, %.2f CPU s per minute of music\n", gemengd,
                static_cast<double>(klok.elapsed()) / 1000.0, cpu, cpu * 60.0 / gemengd);

    for (const char* naam : {"goed.wav", "fout.wav"}) {
        const QByteArray beeld = Geluid::LaadGeluid(QString::fromLatin1(naam));
        if (beeld.size() <= 44) {
            std::printf("%s: missing\n", naam);
            continue;
        }
        // 16-bit samples: the data behind a canonical 44-byte header.
        const double lengte = static_cast<double>(beeld.size() - 44) / 4.0 / 44100.0 * 1000.0;
        double som = 0;
        double grootste = 0;
        const int keer = 10;
        for (int i = 0; i < keer; ++i) {
            QElapsedTimer t;
            t.start();
            Geluid::SpeelGeluid(beeld);
            const double te = static_cast<double>(t.nsecsElapsed()) / 1e6 - lengte;
            som += te;
            grootste = std::max(grootste, te);
        }
        std::printf("%s: %.0f ms long; the call returned on average %.1f ms (at most %.1f ms) after its end\n",
                    naam, lengte, som / keer, grootste);
    }
    speler.Stop();

    // The music start at program start: two rounds of start, off, on; every Play readies a
    // synthesiser with the soundfont.
    klok.restart();
    auto host = Muziek::MuziekStart();
    std::printf("music start at program start (host load and second round): %lld ms\n",
                static_cast<long long>(klok.elapsed()));
    klok.restart();
    host->kiesMuziek();
    std::printf("\"O.K.\" of the chooser: %lld ms\n", static_cast<long long>(klok.elapsed()));
    return 0;
}
