// One slideshow change on the main screen with a 4000 x 3000 photograph: the draw, decoding the
// JPEG at the size it is shown at (on a worker thread), and putting it on screen.
#include "game/Toeval.h"
#include "game/frmTuvrik.h"
#include "platform/Afbeelding.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Stil : public spel::GeluidSpeler
{
public:
    std::string laad(const std::string&) override { return {}; }
    void speel(const std::string&) override {}
};

void BM_FotoWissel(benchmark::State& state)
{
    QTemporaryDir map;
    QDir(map.path()).mkpath(QStringLiteral("Beeld"));
    // A busy picture, so the JPEG is as heavy to decode as a real photograph.
    QImage foto(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y) {
        auto* regel = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x)
            regel[x] = qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (y * 3) & 0xFF);
    }
    for (int n = 1; n <= 10; ++n)
        foto.save(map.filePath(QStringLiteral("Beeld/park%1.jpg").arg(n)), "JPG", 90);
    platform::zetProgrammaMap(map.path());

    spel::KlokToeval toeval(7);
    Stil geluid;
    frmTuvrik scherm(toeval, geluid);
    scherm.show();
    scherm.Timer1->stop();
    scherm.tmrTitel->stop();
    // The CPU column is this thread's, the GUI thread's: the tick, and putting the decoded
    // photograph on screen. The time column also holds the decoding on its worker thread.
    int gewisseld = 0;
    QObject::connect(&scherm, &frmTuvrik::fotoGewisseld, [&gewisseld] { ++gewisseld; });
    for (auto _ : state) {
        const int voor = gewisseld;
        QMetaObject::invokeMethod(scherm.Timer1, "timeout");
        while (gewisseld == voor)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(scherm.img01->picture().cacheKey());
    }
    platform::zetProgrammaMap(QString());
}
BENCHMARK(BM_FotoWissel)->Unit(benchmark::kMillisecond);

} // namespace
