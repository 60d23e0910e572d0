// One tick of the help window with a help text of 3000 lines, at three places in the text, and
// the tick that restarts the text (reading the file again and repainting the gradient).
#include "help/frmHelp.h"
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRegels = 3000;

struct HelpOpstelling
{
    HelpOpstelling()
    {
        QDir(map.path()).mkdir(QStringLiteral("Data"));
        QFile bestand(map.filePath(QStringLiteral("Data/Help.txt")));
        if (bestand.open(QIODevice::WriteOnly)) {
            for (int i = 1; i <= kRegels; ++i)
                bestand.write("Regel " + QByteArray::number(i) + ": zo maak je het getal drie keer groter\r\n");
        }
        bestand.close();
        platform::zetProgrammaMap(map.path());
        venster = std::make_unique<frmHelp>();
        venster->show();
        venster->tmrVeld->stop();
    }
    ~HelpOpstelling() { platform::zetProgrammaMap(QString()); }

    QTemporaryDir map;
    std::unique_ptr<frmHelp> venster;
};

// start: the text still below the picture; midden: a picture full of lines, halfway the text;
// einde: the last lines leaving the top.
void BM_HelpTik(benchmark::State& state)
{
    HelpOpstelling opstelling;
    frmHelp& venster = *opstelling.venster;
    const int begin = static_cast<int>(state.range(0));
    venster.zetVerschuiving(begin);
    for (auto _ : state) {
        venster.tik();
        if (venster.verschuiving() < begin - 200)
            venster.zetVerschuiving(begin);
    }
    state.SetLabel(QStringLiteral("%1 lines").arg(venster.aantalRegels()).toStdString());
}
BENCHMARK(BM_HelpTik)->Arg(281)->Arg(-18 * 1500)->Arg(-18 * kRegels + 200)->Unit(benchmark::kMicrosecond);

// The tick in which the last line's top reaches -26: the text is read anew and the gradient painted.
void BM_HelpHerstartTik(benchmark::State& state)
{
    HelpOpstelling opstelling;
    frmHelp& venster = *opstelling.venster;
    for (auto _ : state) {
        venster.zetVerschuiving(-26 - 18 * kRegels);
        venster.tik();
    }
    venster.tmrVeld->stop();
}
BENCHMARK(BM_HelpHerstartTik)->Unit(benchmark::kMicrosecond);

} // namespace
