// The run as a whole: the intro and the name prompt, the agreement round trip, the close icon
// and the window manager's close leading to the end screen, and the program's end.
#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "support/Modaal.h"
#include "support/Wacht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace {

QList<QWidget*> zichtbareVensters()
{
    QList<QWidget*> uit;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            uit.append(w);
    return uit;
}

// What the test saw while the name prompt was open.
struct Waarneming
{
    int vragen = 0;   // name prompts that appeared
    qint64 naMs = 0;  // time from program start to the prompt
    QString titel, prompt;
    bool introZichtbaar = false, hoofdZichtbaar = false, hoofdGemaximaliseerd = false;
    QString vraag, score, maxScore;
    QList<QWidget*> alleenIntro;   // visible windows right after start
};

// Starts a run and answers its name prompt with antwoord (nullopt: Cancel). With echteTijd the
// intro's timer runs out on its own; otherwise its tick is given at once. While the prompt is
// open, tijdens runs first.
Waarneming opstarten(Toepassing& t, std::optional<QString> antwoord, bool echteTijd = false,
                     const std::function<void()>& tijdens = {})
{
    Waarneming w;
    QElapsedTimer klok;
    QTimer kijker;
    kijker.setInterval(20);
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box || box->property("gezien").toBool())
            return;
        box->setProperty("gezien", true);
        ++w.vragen;
        w.naMs = klok.elapsed();
        w.titel = box->windowTitle();
        w.prompt = box->labelText();
        w.introZichtbaar = t.intro() && t.intro()->isVisible();
        if (frmTuvrik* hoofd = t.hoofdscherm()) {
            w.hoofdZichtbaar = hoofd->isVisible();
            w.hoofdGemaximaliseerd = hoofd->windowState() & Qt::WindowMaximized;
            w.vraag = hoofd->lblVraag->text();
            w.score = hoofd->lblScore->text();
            w.maxScore = hoofd->lblMaxScore->text();
        }
        if (tijdens)
            tijdens();
        if (antwoord) {
            box->setTextValue(*antwoord);
            box->accept();
        } else {
            box->reject();
        }
    });
    kijker.start();
    QSignalSpy klaar(&t, &Toepassing::opgestart);
    klok.start();
    t.start();
    w.alleenIntro = zichtbareVensters();
    if (!echteTijd)
        QMetaObject::invokeMethod(t.intro()->Timer1, "timeout");
    // Generous: only a fault ever waits this long.
    EXPECT_TRUE(klaar.count() == 1 || klaar.wait(60000));
    return w;
}

// A run with its start-up done.
struct Gestart
{
    SysteemGeluid geluid;
    Toepassing t { geluid };
    explicit Gestart(const QString& naam = QStringLiteral("Anna")) { opstarten(t, naam); }
};

// Runs the program's event loop until the program ends; returns exit's code. With snel the end
// screen's tick is given at once, else its timer runs out on its own. A program that does not
// end within a minute gives 99.
int draaiTotEinde(Toepassing& t, bool snel)
{
    QTimer grens;
    grens.setSingleShot(true);
    QObject::connect(&grens, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    grens.start(60000);
    if (snel)
        QMetaObject::invokeMethod(t.einde()->Timer1, "timeout", Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace

TEST(Opstart, IntroAloneThenMainScreenBehindTheNamePromptOnce)
{
    SysteemGeluid geluid;
    Toepassing t(geluid);
    // The intro's own timer runs out; while the prompt is open it ticks once more.
    const Waarneming w = opstarten(t, QStringLiteral("Anna"), true, [&] {
        ASSERT_TRUE(t.intro());
        QMetaObject::invokeMethod(t.intro()->Timer1, "timeout");
    });

    ASSERT_EQ(w.alleenIntro.size(), 1);
    EXPECT_EQ(w.alleenIntro.at(0), t.intro());
    EXPECT_GE(w.naMs, 2900);

    EXPECT_EQ(w.titel, QStringLiteral("JE NAAM IS ..."));
    EXPECT_EQ(w.prompt, Toepassing::naamVraag());
    EXPECT_TRUE(w.introZichtbaar);
    EXPECT_TRUE(w.hoofdZichtbaar);
    EXPECT_TRUE(w.hoofdGemaximaliseerd);
    EXPECT_NE(w.vraag, QStringLiteral("00"));   // the first exercise is drawn
    EXPECT_EQ(w.score, QStringLiteral("0"));
    EXPECT_EQ(w.maxScore, QStringLiteral("0"));

    EXPECT_EQ(w.vragen, 1);
    EXPECT_EQ(t.naam(), QStringLiteral("Anna"));
    EXPECT_FALSE(t.intro()->isVisible());
    EXPECT_EQ(zichtbareVensters(), QList<QWidget*>({ static_cast<QWidget*>(t.hoofdscherm()) }));
}

TEST(Opstart, ClicksAndKeysOnTheIntroChangeNothing)
{
    SysteemGeluid geluid;
    Toepassing t(geluid);
    QSignalSpy klaar(&t, &Toepassing::opgestart);
    t.start();
    frmIntro* intro = t.intro();
    ASSERT_TRUE(intro);
    QSignalSpy opstarten(intro, &frmIntro::opstarten);
    std::optional<nep::GeenModaal> geenVraag(std::in_place);   // a name prompt opened early fails the test
    // Its own three seconds are the first test's; here its tick must not come on a busy machine.
    ASSERT_TRUE(intro->Timer1->isActive());
    ASSERT_EQ(intro->Timer1->interval(), 3000);
    intro->Timer1->setInterval(3600 * 1000);
    intro->show();
    intro->activateWindow();   // keys and shortcuts reach it as they would on a desktop
    EXPECT_TRUE(QTest::qWaitForWindowActive(intro));
    QTest::mouseClick(intro, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(intro, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(intro->imgMiravo, Qt::LeftButton);
    QTest::mouseClick(intro->Label1, Qt::LeftButton);
    for (int toets : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter })
        QTest::keyClick(intro, static_cast<Qt::Key>(toets));
    QTest::keyClick(intro, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(intro->close());

    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->Timer1->isActive());
    EXPECT_EQ(intro->Timer1->interval(), 3600 * 1000);
    EXPECT_EQ(opstarten.count(), 0);
    EXPECT_EQ(klaar.count(), 0);
    EXPECT_EQ(t.hoofdscherm(), nullptr);
    EXPECT_EQ(zichtbareVensters(), QList<QWidget*>({ static_cast<QWidget*>(intro) }));

    // Its tick still starts the program, once.
    geenVraag.reset();
    nep::ModaalAntwoord<QInputDialog> naam([](QInputDialog* box) {
        box->setTextValue(QStringLiteral("Bo"));
        box->accept();
    });
    QMetaObject::invokeMethod(intro->Timer1, "timeout");
    EXPECT_EQ(opstarten.count(), 1);
    EXPECT_EQ(klaar.count(), 1);
    EXPECT_EQ(t.naam(), QStringLiteral("Bo"));
}

TEST(Opstart, EachRunMeetsOtherExercises)
{
    // The program's own random source takes its seed from the clock: two runs, one after the
    // other, give two other rows of exercises (six alike by chance: once in 2000 to the sixth).
    const auto opgaven = [] {
        Gestart run;
        frmTuvrik* f = run.t.hoofdscherm();
        f->chkGeluid->setChecked(false);
        QStringList uit;
        for (int i = 0; i < 6; ++i) {
            uit << QStringList { f->lblVraag->text(), f->lblVraag2->text(), f->lblVraag3->text(),
                                 f->lblAntwoord->text() }.join(QLatin1Char(' '));
            f->cmdJuist->click();
            f->cmdVolgende->click();
        }
        return uit.join(QStringLiteral(", ")).toStdString();
    };
    const std::string eerste = opgaven();
    EXPECT_NE(opgaven(), eerste);
}

TEST(Opstart, NameAsTypedAndVriendjeForNothing)
{
    struct Geval
    {
        std::optional<QString> antwoord;
        QString naam;
    };
    const QString dertig = QStringLiteral("Anna-Sophie Marie Van Den Berg");
    ASSERT_EQ(dertig.size(), 30);
    const Geval gevallen[] = {
        { std::nullopt, QStringLiteral("vriendje") },
        { QString(), QStringLiteral("vriendje") },
        { QStringLiteral("   "), QStringLiteral("   ") },
        { QStringLiteral(" Tim "), QStringLiteral(" Tim ") },
        { dertig, dertig },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        SysteemGeluid geluid;
        Toepassing t(geluid);
        const Waarneming w = opstarten(t, g.antwoord);
        EXPECT_EQ(w.vragen, 1);
        EXPECT_EQ(t.naam(), g.naam);
    }
}

TEST(Overeenkomst, RoundTripKeepsTheMainScreenAsItWas)
{
    Gestart run;
    frmTuvrik* hoofd = run.t.hoofdscherm();
    // Play a little: two steps up, judge, so that counter, score and count are the game's own.
    QTest::mouseClick(hoofd->imgPijl1, Qt::LeftButton);
    QTest::mouseClick(hoofd->imgPijl1, Qt::LeftButton);
    QTest::mouseClick(hoofd->cmdJuist, Qt::LeftButton);
    QTest::mouseClick(hoofd->imgPijl2, Qt::LeftButton);

    struct Stand
    {
        QStringList teksten;
        int gemaakt, score;
        bool volgende;
        bool operator==(const Stand&) const = default;
    };
    auto stand = [hoofd] {
        return Stand { { hoofd->lblVraag->text(), hoofd->lblVraag2->text(), hoofd->lblVraag3->text(),
                         hoofd->lblAntwoord->text(), hoofd->lblScore->text(), hoofd->lblMaxScore->text(),
                         hoofd->lblOplossing->text() },
                       hoofd->spel().gemaakt(), hoofd->spel().score(), hoofd->cmdVolgende->isVisible() };
    };
    const Stand voor = stand();
    ASSERT_EQ(voor.gemaakt, 1);
    // A help window that is open stays on screen throughout.
    QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
    ASSERT_EQ(run.t.helpVensters().aantal(), 1);
    QPointer<frmHelp> help = run.t.helpVensters().vensters().at(0);
    auto zonderHelp = [] {
        QList<QWidget*> uit = zichtbareVensters();
        uit.removeIf([](QWidget* w) { return qobject_cast<frmHelp*>(w) != nullptr; });
        return uit;
    };

    QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
    QPointer<frmGebruik> gebruik = run.t.gebruik();
    ASSERT_TRUE(gebruik);
    EXPECT_TRUE(gebruik->isVisible());
    EXPECT_TRUE(gebruik->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(hoofd->isVisible());
    EXPECT_EQ(gebruik->parentWidget(), nullptr);   // a window of its own

    // The window manager cannot close it; the main screen stays hidden.
    EXPECT_FALSE(gebruik->close());
    EXPECT_TRUE(gebruik->isVisible());
    EXPECT_EQ(zonderHelp(), QList<QWidget*>({ static_cast<QWidget*>(gebruik.data()) }));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());

    QTest::mouseClick(gebruik->cmdSluit, Qt::LeftButton);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_TRUE(hoofd->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(nep::wachtTot([&] { return gebruik.isNull(); }, "the agreement screen to be released"));
    EXPECT_EQ(run.t.gebruik(), nullptr);
    EXPECT_TRUE(stand() == voor) << "the main screen changed";
    EXPECT_EQ(zonderHelp(), QList<QWidget*>({ static_cast<QWidget*>(hoofd) }));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());

    // And again: a second visit works the same.
    QTest::mouseClick(hoofd->imgInfo, Qt::LeftButton);
    ASSERT_TRUE(run.t.gebruik());
    QTest::mouseClick(run.t.gebruik()->cmdSluit, Qt::LeftButton);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_TRUE(stand() == voor);
}

TEST(Einde, CloseIconShowsTheEndScreenAndTheProgramEnds)
{
    Gestart run(QStringLiteral("  Jan Piet"));
    frmTuvrik* hoofd = run.t.hoofdscherm();
    const int muziekVoor = run.t.muziek()->MediaPlayer1->PlayState();
    QSignalSpy beeindigd(&run.t, &Toepassing::beeindigd);

    // Three help windows, one per click of the help icon.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
    ASSERT_EQ(run.t.helpVensters().aantal(), 3);
    QList<QPointer<frmHelp>> help;
    for (frmHelp* venster : run.t.helpVensters().vensters()) {
        EXPECT_TRUE(venster->isVisible());
        help.append(venster);
    }

    QTest::mouseClick(hoofd->imgSluiten, Qt::LeftButton);
    ASSERT_TRUE(nep::wachtTot([&] { return run.t.einde() != nullptr; }, "the end screen"));
    frmEinde* einde = run.t.einde();

    EXPECT_TRUE(einde->isVisible());
    EXPECT_TRUE(einde->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(einde->lblNaam->text(), QStringLiteral("  Jan Piet"));
    EXPECT_FALSE(hoofd->isVisible());
    EXPECT_FALSE(hoofd->Timer1->isActive());
    EXPECT_FALSE(hoofd->tmrTitel->isActive());
    EXPECT_EQ(run.t.helpVensters().aantal(), 0);
    for (const QPointer<frmHelp>& venster : help)
        EXPECT_TRUE(venster.isNull() || !venster->isVisible());
    EXPECT_EQ(zichtbareVensters(), QList<QWidget*>({ static_cast<QWidget*>(einde) }));
    // The music plays on while the end screen thanks the child.
    EXPECT_EQ(run.t.muziek()->MediaPlayer1->PlayState(), muziekVoor);

    // Clicks, keys and close requests change nothing.
    QTest::mouseClick(einde, Qt::LeftButton);
    QTest::keyClick(einde, Qt::Key_Escape);
    EXPECT_FALSE(einde->close());
    QTest::mouseClick(hoofd->imgSluiten, Qt::LeftButton);   // a second close does not start over
    EXPECT_EQ(run.t.einde(), einde);

    // The end screen's own timer ends the program; its real wait is the end screen's own test.
    EXPECT_TRUE(einde->Timer1->isActive());
    EXPECT_EQ(einde->Timer1->interval(), 3500);
    EXPECT_EQ(beeindigd.count(), 0);
    EXPECT_EQ(draaiTotEinde(run.t, true), 0);
    EXPECT_EQ(beeindigd.count(), 1);
}

TEST(Einde, WindowManagerCloseOnTheMainScreenDoesWhatTheCloseIconDoes)
{
    Gestart run { QString() };
    frmTuvrik* hoofd = run.t.hoofdscherm();
    EXPECT_FALSE(hoofd->close());   // the request itself is turned into the close icon's work
    ASSERT_TRUE(nep::wachtTot([&] { return run.t.einde() != nullptr; }, "the end screen"));
    EXPECT_FALSE(hoofd->isVisible());
    EXPECT_EQ(run.t.einde()->lblNaam->text(), QStringLiteral("vriendje"));
    EXPECT_EQ(zichtbareVensters(), QList<QWidget*>({ run.t.einde() }));
    EXPECT_EQ(draaiTotEinde(run.t, true), 0);
}
