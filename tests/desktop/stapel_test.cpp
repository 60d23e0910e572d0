// The program's windows on a real desktop: Xvfb with a window manager, the xcb platform, and the
// real pointer and keyboard. What the window manager does with them is what a child meets: which
// window lies in front, which one has the keyboard, where a window's frame stands.
#include "app/Toepassing.h"
#include "app/frmIntro.h"
#include "game/Toeval.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "platform/Venster.h"
#include "support/Bureaublad.h"
#include "support/Nepdiensten.h"
#include "support/QtTests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

using bureaublad::wachtTot;

namespace {

std::string g_wm;

// The main screen with the help icon wired to a set of help windows, as in the program.
struct Hoofdscherm
{
    nep::Geluid geluid;
    spel::KlokToeval toeval { 7 };
    frmTuvrik scherm { toeval, geluid };
    HelpVensters help;

    Hoofdscherm()
    {
        QObject::connect(&scherm, &frmTuvrik::helpGevraagd, &help, [this] { help.openNieuw(); });
        platform::toonGemaximaliseerd(&scherm);
    }
    ~Hoofdscherm() { scherm.sluit(); }
};

bool beheerd(const QWidget* venster)
{
    return bureaublad::laag(venster) >= 0 && !bureaublad::kader(venster).isEmpty();
}

// An ordinary window by its type: NORMAL is the type a window manager goes by (Qt puts KDE's
// override type before it for a window without frame), and no utility, dialog or splash type.
bool gewoon(const QWidget* venster)
{
    const QStringList typen
        = bureaublad::eigenschap(venster, "_NET_WM_WINDOW_TYPE").split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (const QString& type : typen) {
        if (type == QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"))
            return true;
        if (type.startsWith(QStringLiteral("_NET_WM_WINDOW_TYPE_")))
            return false;   // the first type the window manager knows wins
    }
    return false;
}

QPoint midden(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

} // namespace

TEST(Bureaublad, HelpWindowGoesBehindTheMainScreenWhenTheMainScreenIsClicked)
{
    Hoofdscherm h;
    ASSERT_TRUE(wachtTot([&] { return beheerd(&h.scherm); }));

    // The help icon, clicked with the real pointer, opens a help window in front.
    bureaublad::klik(midden(h.scherm.imgHelp));
    ASSERT_TRUE(wachtTot([&] { return h.help.aantal() == 1; }));
    frmHelp* help = h.help.vensters().at(0);
    help->tmrVeld->stop();
    ASSERT_TRUE(wachtTot([&] { return beheerd(help); }));
    EXPECT_TRUE(wachtTot([&] { return bureaublad::laag(help) > bureaublad::laag(&h.scherm); }));
    // An ordinary window of its own, transient for no other window, that stays out of the taskbar.
    EXPECT_TRUE(gewoon(help)) << bureaublad::eigenschap(help, "_NET_WM_WINDOW_TYPE").toStdString();
    EXPECT_EQ(bureaublad::eigenschap(help, "WM_TRANSIENT_FOR").toStdString(), "");
    EXPECT_TRUE(bureaublad::staat(help).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
    // It covers part of the down arrow.
    const QRect pijl(h.scherm.imgPijl2->mapToGlobal(QPoint(0, 0)), h.scherm.imgPijl2->size());
    ASSERT_TRUE(bureaublad::kader(help).intersects(pijl));

    // A click on a free spot of the main screen brings the main screen in front...
    bureaublad::klik(h.scherm.mapToGlobal(QPoint(h.scherm.width() - 40, h.scherm.height() - 40)));
    EXPECT_TRUE(wachtTot([&] { return bureaublad::laag(&h.scherm) > bureaublad::laag(help); }))
        << "the help window stays in front of the main screen";
    EXPECT_TRUE(help->isVisible());

    // ...and the down arrow takes the child's click again, under where the help window was.
    QSignalSpy pijlKlik(h.scherm.imgPijl2, &platform::Afbeelding::clicked);
    const QPoint punt = pijl.center();
    ASSERT_TRUE(bureaublad::kader(help).contains(punt));
    bureaublad::klik(punt);
    EXPECT_TRUE(wachtTot([&] { return pijlKlik.count() == 1; }, 30000)) << "the click on the down arrow did not reach it";
}

TEST(Bureaublad, HelpWindowFrameStandsAtOnePlaceWhenOpenedAndAtEveryRestart)
{
    Hoofdscherm h;
    ASSERT_TRUE(wachtTot([&] { return beheerd(&h.scherm); }));
    const QPoint plek(platform::tw(3000), platform::tw(2400));

    frmHelp* eerste = h.help.openNieuw();
    eerste->tmrVeld->stop();
    ASSERT_TRUE(wachtTot([&] { return beheerd(eerste); }));
    const QRect geopend = bureaublad::kader(eerste);
    EXPECT_EQ(geopend.topLeft(), plek) << "the frame stands at left 3000, top 2400 twips when the window opens";

    // The child drags it away; the restart puts it back, frame at the same place as when it opened.
    ASSERT_TRUE(wachtTot([&] { return eerste->frameGeometry() == bureaublad::kader(eerste); }))
        << "Qt learns where the frame is";
    eerste->move(plek + QPoint(150, 200));
    ASSERT_TRUE(wachtTot([&] { return bureaublad::kader(eerste).topLeft() == plek + QPoint(150, 200); }))
        << "frame at " << bureaublad::kader(eerste).x() << "," << bureaublad::kader(eerste).y() << ", pos "
        << eerste->x() << "," << eerste->y();
    eerste->zetVerschuiving(-26 - 18 * eerste->aantalRegels());
    eerste->tik();
    ASSERT_TRUE(eerste->cmdEinde->isVisible()) << "the restart happened";
    EXPECT_TRUE(wachtTot([&] { return bureaublad::kader(eerste).topLeft() != plek + QPoint(150, 200); }));
    EXPECT_EQ(bureaublad::kader(eerste), geopend) << "the restart moved the window elsewhere than where it opened";

    // A window opened later lies exactly on top of it.
    frmHelp* tweede = h.help.openNieuw();
    tweede->tmrVeld->stop();
    ASSERT_TRUE(wachtTot([&] { return beheerd(tweede); }));
    EXPECT_EQ(bureaublad::kader(tweede), bureaublad::kader(eerste));
    EXPECT_GT(bureaublad::laag(tweede), bureaublad::laag(eerste));
}

TEST(Bureaublad, NamePromptInFrontWithTheKeyboardAndTheMainScreenInFrontOfTheIntro)
{
    nep::Geluid geluid;
    Toepassing t(geluid);

    struct Gezien
    {
        bool prompt = false;
        bool promptVoorHoofd = false, hoofdVoorIntro = false, promptActief = false;
        bool introZonderTaakbalk = false, introZonderOuder = false;
        QString getypt;
        QString fout;
    } gezien;

    // Everything is looked at from inside the name prompt's own event loop, while the intro and
    // the main screen are open behind it.
    QTimer kijker;
    kijker.setInterval(50);
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || gezien.prompt)
            return;
        gezien.prompt = true;
        kijker.stop();
        frmIntro* intro = t.intro();
        frmTuvrik* hoofd = t.hoofdscherm();
        if (!intro || !hoofd || !intro->isVisible()) {
            gezien.fout = "the intro and the main screen are not both open behind the prompt";
            box->reject();
            return;
        }
        const auto genomen = [](const QWidget* w) { return bureaublad::laag(w) >= 0; };
        if (!wachtTot([&] { return genomen(box) && genomen(hoofd) && genomen(intro); }))
            gezien.fout = "the window manager did not take all three windows";
        gezien.introZonderTaakbalk = bureaublad::staat(intro).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"));
        gezien.introZonderOuder = bureaublad::eigenschap(intro, "WM_TRANSIENT_FOR").isEmpty()
            && gewoon(intro);
        gezien.promptVoorHoofd
            = wachtTot([&] { return bureaublad::laag(box) > bureaublad::laag(hoofd); }, 30000);
        gezien.hoofdVoorIntro
            = wachtTot([&] { return bureaublad::laag(hoofd) > bureaublad::laag(intro); }, 30000);
        gezien.promptActief = wachtTot(
            [&] { return bureaublad::actiefVenster() == static_cast<quint64>(box->winId()); }, 30000);
        // The keyboard reaches the prompt: a name typed on the real keyboard lands in it.
        bureaublad::typ(QStringLiteral("Anna"));
        wachtTot([&] { return box->textValue() == QStringLiteral("Anna"); }, 30000);
        gezien.getypt = box->textValue();
        if (gezien.getypt == QStringLiteral("Anna"))
            bureaublad::toets(QStringLiteral("Return"));
        if (!wachtTot([&] { return !box->isVisible(); }, 30000))
            box->reject();
    });
    kijker.start();
    t.start();
    ASSERT_TRUE(wachtTot([&] { return gezien.prompt && !t.naam().isEmpty(); }, 120000));

    EXPECT_EQ(gezien.fout, "");
    EXPECT_TRUE(gezien.introZonderTaakbalk);
    EXPECT_TRUE(gezien.introZonderOuder) << "the intro is not an ordinary window transient for no other";
    EXPECT_TRUE(gezien.promptVoorHoofd) << "the name prompt is not in front of the main screen";
    EXPECT_TRUE(gezien.hoofdVoorIntro) << "the intro lies in front of the main screen";
    EXPECT_TRUE(gezien.promptActief) << "the name prompt does not have the keyboard";
    EXPECT_EQ(gezien.getypt, QStringLiteral("Anna"));
    EXPECT_EQ(t.naam(), QStringLiteral("Anna")) << "Return on the keyboard did not answer the prompt";
    t.hoofdscherm()->sluit();
}

int main(int argc, char* argv[])
{
    g_wm = qEnvironmentVariableIsEmpty("TUVRIK_WM") ? std::string("openbox") : qgetenv("TUVRIK_WM").toStdString();
    bureaublad::Scherm scherm;
    if (!scherm.start(g_wm)) {
        std::fprintf(stderr, "%s\n", scherm.fout.c_str());
        return 1;
    }
    const int uitkomst = nep::draaiQtTests(argc, argv);
    scherm.stop();
    return uitkomst;
}
