// A long run in one process: a thousand exercises judged, a hundred series started, fifty help
// windows and twenty visits to the agreement screen. Whatever they allocate must be given back:
// the memory at the end lies within 5 MB of the memory after the first series.
#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "platform/Afbeelding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Resident memory of this process in bytes, from /proc/self/statm.
long long rss()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long long totaal = 0, resident = -1;
    if (std::fscanf(f, "%lld %lld", &totaal, &resident) != 2)
        resident = -1;
    std::fclose(f);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

// Bytes the heap has handed out and not got back.
long long heapInGebruik()
{
    return static_cast<long long>(mallinfo2().uordblks);
}

// Windows that closed delete themselves later: let that happen before memory is read.
void ruimOp()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void klik(QWidget* w)
{
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Starts the run and gives the name prompt a name.
void opstarten(Toepassing& t)
{
    QTimer kijker;
    kijker.setInterval(20);
    QObject::connect(&kijker, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            box->setTextValue(QStringLiteral("Anna"));
            box->accept();
        }
    });
    kijker.start();
    QSignalSpy klaar(&t, &Toepassing::opgestart);
    t.start();
    ASSERT_TRUE(klaar.wait(30000));
}

// Plays a series of ten through to "Nog eens ?" and starts the next one. Returns the exercises
// judged.
int speelReeks(frmTuvrik& f)
{
    int beoordeeld = 0;
    for (int i = 1; i <= 10; ++i) {
        for (int stap = 0; stap < i % 3; ++stap)
            klik(f.imgPijl1);
        klik(f.cmdJuist);
        ++beoordeeld;
        klik(f.cmdVolgende);
        if (i == 10) {
            // The message at the end of the series is open now; it is answered at once.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            EXPECT_NE(box, nullptr);
            if (box)
                box->accept();
        }
    }
    EXPECT_TRUE(f.cmdNogEens->isVisible());
    klik(f.cmdNogEens);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    return beoordeeld;
}

void helpHeenEnWeer(Toepassing& t)
{
    klik(t.hoofdscherm()->imgHelp);
    ASSERT_EQ(t.helpVensters().aantal(), 1);
    QPointer<frmHelp> venster = t.helpVensters().vensters().at(0);
    venster->tik();
    // "Sluiten" appears once the text has scrolled off the top and starts over.
    venster->zetVerschuiving(-26 - 18 * venster->aantalRegels());
    venster->tik();
    klik(venster->cmdEinde);
    ruimOp();
    EXPECT_TRUE(venster.isNull());
    EXPECT_EQ(t.helpVensters().aantal(), 0);
}

void overeenkomstHeenEnWeer(Toepassing& t)
{
    klik(t.hoofdscherm()->imgInfo);
    QPointer<frmGebruik> gebruik = t.gebruik();
    ASSERT_TRUE(gebruik);
    klik(gebruik->cmdSluit);
    ruimOp();
    EXPECT_TRUE(gebruik.isNull());
    EXPECT_TRUE(t.hoofdscherm()->isVisible());
}

} // namespace

TEST(Duurloop, GeheugenNaHonderdReeksenBinnenVijfMBVanDatNaDeEerste)
{
    SysteemGeluid geluid;
    Toepassing t(geluid);
    opstarten(t);
    ASSERT_TRUE(t.hoofdscherm());
    frmTuvrik& f = *t.hoofdscherm();
    // The exercises are judged without their sounds: a thousand of them would take minutes.
    f.chkGeluid->setChecked(false);

    int beoordeeld = 0, reeksen = 0, help = 0, overeenkomst = 0;
    long long rssNaEerste = 0, heapNaEerste = 0;
    for (int r = 0; r < 100; ++r) {
        beoordeeld += speelReeks(f);
        ++reeksen;
        if (r % 2 == 0) {
            helpHeenEnWeer(t);
            ++help;
        }
        if (r % 5 == 0) {
            overeenkomstHeenEnWeer(t);
            ++overeenkomst;
        }
        if (::testing::Test::HasFatalFailure())
            return;
        if (r == 0) {
            ruimOp();
            rssNaEerste = rss();
            heapNaEerste = heapInGebruik();
        }
    }
    ruimOp();
    const long long rssEinde = rss();
    const long long heapEinde = heapInGebruik();

    EXPECT_EQ(beoordeeld, 1000);
    EXPECT_EQ(reeksen, 100);
    EXPECT_EQ(help, 50);
    EXPECT_EQ(overeenkomst, 20);
    ASSERT_GT(rssNaEerste, 0);
    std::printf("resident memory: %.1f MB after the first series, %.1f MB at the end; heap in use: %.1f MB, "
                "%.1f MB\n",
                rssNaEerste / 1e6, rssEinde / 1e6, heapNaEerste / 1e6, heapEinde / 1e6);
    EXPECT_LE(rssEinde - rssNaEerste, 5'000'000LL);
    EXPECT_LE(heapEinde - heapNaEerste, 5'000'000LL);
}
