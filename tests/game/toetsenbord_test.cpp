// The main screen by keyboard alone, and as a screen reader walks it.
#include "game/frmTuvrik.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "support/Nepdiensten.h"
#include "support/ToegangBoom.h"
#include "support/Wacht.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the main screen over a queued first exercise and waits until it is the active window, so
// the keys the tests send reach it.
struct Scherm
{
    explicit Scherm(const std::vector<double>& eersteOpgave)
        : toeval(eersteOpgave)
    {
        // f is the last member, so it is made after toeval and geluid and destroyed before them.
        f = std::make_unique<frmTuvrik>(toeval, geluid);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    nep::Reeks toeval;
    nep::Geluid geluid;
    std::unique_ptr<frmTuvrik> f;
};

// A key as the keyboard gives it: to the widget that has the focus, else to the active window.
void toets(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(doel, nullptr);
    QTest::keyClick(doel, static_cast<Qt::Key>(key), mods);
}

// A key held down: its first press and then the repeats the keyboard sends.
void houdVast(int key, int herhalingen)
{
    QWidget* doel = QApplication::focusWidget();
    ASSERT_NE(doel, nullptr);
    QTest::keyPress(doel, static_cast<Qt::Key>(key));
    for (int i = 0; i < herhalingen; ++i) {
        // The last argument marks the event as an autorepeat, as a held key sends it.
        QKeyEvent herhaling(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        // The focus is looked up again for each repeat, because a handled key may move it to
        // another button.
        QApplication::sendEvent(QApplication::focusWidget(), &herhaling);
    }
    QTest::keyRelease(QApplication::focusWidget(), static_cast<Qt::Key>(key));
}

QMessageBox* openMelding()
{
    // This is null when no modal widget is open or when the modal widget is not a QMessageBox.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

} // namespace

TEST(Toetsenbord, EenHeleReeksVanTienMetAlleenHetToetsenbord)
{
    Scherm s(nep::opgave(2, 4, 7, 2));   // a "smaller" exercise whose counter starts two steps below
    frmTuvrik& f = *s.f;
    // With sounds off, judging finishes without waiting for a sound report.
    f.chkGeluid->setChecked(false);
    // The screen opens with the focus on the Juist button.
    ASSERT_EQ(QApplication::focusWidget(), f.cmdJuist);
    // Up, +, keypad + all step up; Down, -, keypad - step down.
    const struct
    {
        int key;
        Qt::KeyboardModifiers mods;
    } omhoog[] = { { Qt::Key_Up, Qt::NoModifier }, { Qt::Key_Plus, Qt::NoModifier }, { Qt::Key_Plus, Qt::KeypadModifier } },
      omlaag[] = { { Qt::Key_Down, Qt::NoModifier }, { Qt::Key_Minus, Qt::NoModifier }, { Qt::Key_Minus, Qt::KeypadModifier } };
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const QString start = f.lblAntwoord->text();
        // i % 3 rotates through the three keys for each direction, so each key is used during the
        // series.
        const auto& op = omhoog[i % 3];
        const auto& neer = omlaag[i % 3];
        toets(op.key, op.mods);
        toets(neer.key, neer.mods);
        EXPECT_EQ(f.lblAntwoord->text(), start) << "one step up and one down";
        // In kleiner 4, 7, 2, two steps from 2 give 4, so the first seven are right and the score
        // ends at 7 of 10.
        if (i <= 7) {
            toets(op.key, op.mods);
            toets(op.key, op.mods);
        }
        // Space and Return alternate to judge, and the move on alternates Return with keypad
        // Enter.
        toets(i % 2 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_FALSE(f.cmdJuist->isVisible());
        EXPECT_TRUE(f.imgControle->isVisible());
        EXPECT_EQ(f.lblMaxScore->text(), QString::number(i));
        EXPECT_EQ(f.lblScore->text(), QString::number(std::min(i, 7)));
        EXPECT_EQ(QApplication::focusWidget(), f.cmdVolgende) << "the focus stays at the buttons' spot";
        // The exercise is queued before Volgende draws it; the tenth is queued too, even though
        // the series then ends.
        s.toeval.voegToe(nep::opgave(2, 4, 7, 2));
        toets(i % 2 ? Qt::Key_Return : Qt::Key_Enter, i % 2 ? Qt::NoModifier : Qt::KeypadModifier);
    }
    // QPointer turns null once the message box is deleted, which the wait below checks.
    QPointer<QMessageBox> melding = openMelding();
    ASSERT_TRUE(melding) << "the end-of-series message is open";
    QTest::keyClick(melding, Qt::Key_Return);
    ASSERT_TRUE(nep::wachtTot([&] { return melding.isNull(); }, "the message to close"));
    ASSERT_TRUE(f.cmdNogEens->isVisible());
    EXPECT_EQ(nep::naamVan(f.focusWidget()), nep::naamVan(f.cmdNogEens)) << "the screen's own focus";
    // The offscreen platform has no window manager to hand the activation back to the main screen
    // once the message has gone; the test does it.
    if (QApplication::activeWindow() == nullptr)
        f.activateWindow();
    ASSERT_TRUE(nep::wachtOpFocus(f.cmdNogEens));
    toets(Qt::Key_Space);
    // After Nog eens the counts read 0 again and the focus is back on Juist.
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdJuist);
}

TEST(Toetsenbord, PijltoetsenHoudenDeGrenzenEnHintsVanDePijlen)
{
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    // Forty presses are far more than the 2 steps down and the 10 steps up that the range allows.
    for (int i = 0; i < 40; ++i)
        toets(Qt::Key_Down);
    EXPECT_EQ(f.lblAntwoord->text(), "0") << "never below 0";
    for (int i = 0; i < 40; ++i)
        toets(Qt::Key_Up);
    EXPECT_EQ(f.lblAntwoord->text(), "10") << "a \"smaller\" exercise: never above 10";
    // The hints are there without a mouse, as the arrows' names.
    EXPECT_EQ(f.imgPijl1->toolTip(), "Maak het getal 1 groter");
    EXPECT_EQ(f.imgPijl2->toolTip(), "Maak het getal 1 kleiner");
    // Keys with Ctrl or Alt are not the arrows'.
    toets(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f.lblAntwoord->text(), "10");
}

TEST(Toetsenbord, EenVastgehoudenToetsBeoordeeltDeVolgendeOpgaveNiet)
{
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    f.chkGeluid->setChecked(false);
    s.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    // Thirty autorepeats follow the first press: only the press judges, and the repeats do not
    // reach Volgende.
    houdVast(Qt::Key_Space, 30);
    EXPECT_EQ(f.lblMaxScore->text(), "1") << "judged once";
    EXPECT_TRUE(f.cmdVolgende->isVisible()) << "and not moved on";
    // A fresh Return press moves on once, and its repeats do not judge the new exercise.
    houdVast(Qt::Key_Return, 30);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(f.lblMaxScore->text(), "1") << "the next exercise waits for its own press";
}

TEST(Toetsenbord, TweeSnelleDrukkenVallenOnderDeDubbelklikbeveiliging)
{
    const int oud = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A known interval is set: a press that comes within it of the last accepted press is refused.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(400);
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    f.chkGeluid->setChecked(false);
    s.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    const auto druk = [](int key, quint64 tijd) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        e.setTimestamp(tijd);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    };
    druk(Qt::Key_Return, 50000);   // "Juist ?"
    druk(Qt::Key_Return, 50150);   // too soon: "Volgende" does not take it
    EXPECT_TRUE(f.cmdVolgende->isVisible());
    // This press is 500 ms after the accepted one at 50000, beyond 400, but only 350 ms after the
    // refused one, so a refused press does not restart the interval.
    druk(Qt::Key_Return, 50500);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    // The style hint is shared by the whole application, so the old value is put back for later
    // tests.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(oud);
}

TEST(Toetsenbord, TabGaatLangsDeKnopEnDeZesIcoontjes)
{
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    // cmdJuist appears at both ends because Tab wraps round after the last icon.
    const QWidget* volgorde[] = { f.cmdJuist, f.imgInfo, f.imgMuziek, f.imgMuziek2, f.imgHelp, f.imgInstellen,
                                  f.imgSluiten, f.cmdJuist };
    for (const QWidget* w : volgorde) {
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        toets(Qt::Key_Tab);
    }
    // Space or Return on an icon is its click.
    QSignalSpy help(&f, &frmTuvrik::helpGevraagd);
    QSignalSpy muziek(&f, &frmTuvrik::muziekAanUitGeklikt);
    f.imgHelp->setFocus(Qt::TabFocusReason);
    toets(Qt::Key_Return);
    f.imgMuziek->setFocus(Qt::TabFocusReason);
    toets(Qt::Key_Space);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(muziek.count(), 1);
    // Activating the icons from the keyboard did not trigger Juist along the way.
    EXPECT_EQ(f.lblMaxScore->text(), "0") << "nothing judged meanwhile";
}

TEST(Toetsenbord, PanelenOpenenSluitenEnEscape)
{
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    f.Timer1->stop();   // no slideshow draws meanwhile

    // Settings: opened from its icon, the focus goes to the chosen length; the arrow keys choose.
    f.imgInstellen->setFocus(Qt::TabFocusReason);
    toets(Qt::Key_Space);
    ASSERT_TRUE(f.fraInstellen2->isVisible());
    ASSERT_TRUE(nep::wachtOpFocus(f.opt1));
    // Right moves the radio choice from 10 to 30.
    toets(Qt::Key_Right);
    EXPECT_TRUE(f.opt2->isChecked());
    toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.chkGeluid);
    toets(Qt::Key_Space);
    EXPECT_FALSE(f.chkGeluid->isChecked());
    toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdInstellen);
    // This exercise is queued for the series that Sluiten starts.
    s.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    toets(Qt::Key_Return);   // "Sluiten": closes and starts a series of 30
    EXPECT_FALSE(f.fraInstellen2->isVisible());
    // The focus returns to the icon that opened the panel.
    EXPECT_EQ(QApplication::focusWidget(), f.imgInstellen);

    // Escape closes it too, as "Sluiten" does.
    toets(Qt::Key_Space);
    ASSERT_TRUE(f.fraInstellen3->isVisible());
    s.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    toets(Qt::Key_Escape);
    EXPECT_FALSE(f.fraInstellen3->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.imgInstellen);

    // The music chooser: the arrow keys go from tune to tune, Escape closes it as "O.K." does.
    QSignalSpy keuze(&f, &frmTuvrik::muziekKeuzeGeklikt);
    QSignalSpy kiezen(&f, &frmTuvrik::muziekKiezen);
    f.imgMuziek2->setFocus(Qt::TabFocusReason);
    toets(Qt::Key_Return);
    ASSERT_TRUE(f.fraMuziek->isVisible());
    EXPECT_FALSE(f.imgMuziek2->isEnabled());
    ASSERT_TRUE(nep::wachtOpFocus(f.optMuziek[0]));
    // Space checks the first tune and Down the second, and each is reported through
    // muziekKeuzeGeklikt, hence at least two signals.
    toets(Qt::Key_Space);
    toets(Qt::Key_Down);
    EXPECT_TRUE(f.optMuziek[1]->isChecked());
    ASSERT_GE(keuze.count(), 2);
    EXPECT_EQ(keuze.last().at(0).toString(), frmTuvrik::muziekTag(1));
    EXPECT_EQ(f.lblAntwoord->text(), s.f->lblAntwoord->text());
    // Escape takes the same path as O.K.: it closes the chooser, enables the icon again and fires
    // muziekKiezen once.
    toets(Qt::Key_Escape);
    EXPECT_FALSE(f.fraMuziek->isVisible());
    EXPECT_TRUE(f.imgMuziek2->isEnabled());
    EXPECT_EQ(kiezen.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.imgMuziek2);
}

TEST(Toegankelijkheid, ElkeBedieningVanHetHoofdschermIsBenoemdMetZijnRol)
{
    Scherm s(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *s.f;
    // The panels are shown so that their controls appear in the accessibility tree.
    f.fraInstellen2->show();
    f.fraInstellen3->show();
    f.fraMuziek->show();
    std::vector<ToegangKnoop> boom = toegangBoom(&f);

    struct Verwacht
    {
        QObject* object;
        QAccessible::Role rol;
        QString naam;
        bool drukbaar;
    };
    std::vector<Verwacht> verwacht = {
        { f.imgPijl1, QAccessible::Button, "Maak het getal 1 groter", true },
        { f.imgPijl2, QAccessible::Button, "Maak het getal 1 kleiner", true },
        { f.imgInfo, QAccessible::Button, "Over MIRAVO", true },
        { f.imgMuziek, QAccessible::Button, "MUZIEK : aan / uit", true },
        { f.imgMuziek2, QAccessible::Button, "ACHTERGRONDMUZIEK : maak je keuze", true },
        { f.imgHelp, QAccessible::Button, "HELP : Uitleg", true },
        { f.imgInstellen, QAccessible::Button, "INSTELLINGEN", true },
        { f.imgSluiten, QAccessible::Button, "AFSLUITEN", true },
        { f.cmdJuist, QAccessible::Button, "Juist ?", true },
        { f.img01, QAccessible::Graphic, "achtergrondfoto", false },
        { f.lblAntwoord, QAccessible::StaticText, f.lblAntwoord->text(), false },
        { f.opt1, QAccessible::RadioButton, "10", true },
        { f.opt2, QAccessible::RadioButton, "30", true },
        { f.opt3, QAccessible::RadioButton, "50", true },
        { f.chkGeluid, QAccessible::CheckBox, "aan / uit", true },
        { f.cmdInstellen, QAccessible::Button, "Sluiten", true },
        { f.cmdMuziekKeuze, QAccessible::Button, "O.K.", true },
    };
    // There are seven tune options, each named by its own text.
    for (int i = 0; i < 7; ++i)
        verwacht.push_back({ f.optMuziek[static_cast<std::size_t>(i)], QAccessible::RadioButton,
                             f.optMuziek[static_cast<std::size_t>(i)]->text(), true });
    for (const Verwacht& v : verwacht) {
        const ToegangKnoop* k = knoopVan(boom, v.object);
        ASSERT_NE(k, nullptr) << v.object->objectName().toStdString();
        EXPECT_EQ(k->rol, v.rol) << v.object->objectName().toStdString();
        EXPECT_EQ(k->naam, v.naam) << v.object->objectName().toStdString();
        if (v.drukbaar) {
            EXPECT_FALSE(k->acties.isEmpty()) << v.object->objectName().toStdString();
        }
    }
    // The counter is labelled by "Gebruik de pijltjes".
    const auto labels = knoopVan(boom, f.lblAntwoord)->i->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), "Gebruik de pijltjes");
    // Hidden pictures are not there.
    for (QObject* verborgen : { static_cast<QObject*>(f.curHand), static_cast<QObject*>(f.imgGoed),
                                static_cast<QObject*>(f.imgFout), static_cast<QObject*>(f.imgControle) })
        EXPECT_EQ(knoopVan(boom, verborgen), nullptr) << verborgen->objectName().toStdString();

    // Pressing the up arrow through its action steps the counter; a judged answer shows a named face.
    const QString start = f.lblAntwoord->text();
    // The press action on the up arrow steps the kleiner counter by 1, from 2 to 3.
    knoopVan(boom, f.imgPijl1)->i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.lblAntwoord->text(), QString::number(start.toInt() + 1));
    f.chkGeluid->setChecked(false);
    f.fraMuziek->hide();
    // With sounds off the click judges at once; 3 is not the answer 4, so the face is named fout.
    f.cmdJuist->click();
    // The tree is built again because imgControle was hidden when the first tree was taken.
    boom = toegangBoom(&f);
    const ToegangKnoop* gezicht = knoopVan(boom, f.imgControle);
    ASSERT_NE(gezicht, nullptr);
    EXPECT_EQ(gezicht->rol, QAccessible::Graphic);
    EXPECT_EQ(gezicht->naam, "fout");
}
