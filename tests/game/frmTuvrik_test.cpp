/*
 * Tests the game's main screen, frmTuvrik, with Qt test tools and with fakes from the support
 * code: a nep::Reeks queue that supplies the random draws and a nep::Geluid that records sounds
 * instead of playing them. Most tests build a Hoofdscherm, which owns both fakes and the screen,
 * then drive the screen with real mouse events and read back labels, visibility, timers and
 * pictures. Every new exercise, series or photograph is a draw from the queue, so a test queues
 * one with voegToe before the click that needs it. The program folder that
 * platform::zetProgrammaMap sets is global state shared by all tests in the run.
 */
#include "game/frmTuvrik.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "support/Nepdiensten.h"
#include "support/Wacht.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The build places Beeld, Geluid and Data beside the program; tests read them from there.
void gebruikProgrammaMapVanDeBouw()
{
    // Reads TUVRIK_TEST_DATA again on each call, so a test that pointed the program folder at a
    // temporary folder can call this afterwards to put the build folder back.
    platform::zetProgrammaMap(qEnvironmentVariable("TUVRIK_TEST_DATA"));
}

// The fakes are declared before the screen and the screen is the last member, so the screen is
// destroyed first and never outlives the references it was given.
struct Hoofdscherm
{
    // The queue gets the first exercise before the screen exists, because the screen shows an
    // exercise as soon as it has been built (the after-loading test reads it straight away).
    explicit Hoofdscherm(const std::vector<double>& eersteOpgave)
        : toeval(eersteOpgave)
    {
        // The screen receives references to the two members declared above, which are fully built
        // by this point.
        scherm = std::make_unique<frmTuvrik>(toeval, geluid);
        // Shown so that isVisible gives real answers and mouse clicks reach the widgets.
        scherm->show();
    }
    nep::Reeks toeval;
    nep::Geluid geluid;
    std::unique_ptr<frmTuvrik> scherm;
};

// Clicks only widgets that are visible; a failing ASSERT ends just this helper, and the calling
// test goes on with the failure recorded.
void klik(QWidget* w)
{
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // Clicks the centre of the widget in its own coordinates, so a button whose edge is covered
    // still receives the press.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The message box that is open now; the main screen opens it without waiting for it.
QMessageBox* openMelding()
{
    // Gives nullptr when nothing modal is open or when the modal widget is not a QMessageBox, such
    // as a QInputDialog.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// A real double click through the window at the centre of w: press, release, press, release,
// all at one moment, so the platform layer makes the second press a double click.
void dubbelklik(QWidget* w)
{
    // The events go to the top-level window, so the position must be given in that window's
    // coordinates.
    QWidget* venster = w->window();
    // A double click sent to the QWindow passes through Qt's double-click detection, while a
    // widget-level click does not; the interval the screen sees is the one set through
    // Dubbelkliktijd.
    QTest::mouseDClick(venster->windowHandle(), Qt::LeftButton, {}, w->mapTo(venster, w->rect().center()));
}

// Sets the double-click interval for one test.
struct Dubbelkliktijd
{
    // Saves the application-wide interval before changing it.
    explicit Dubbelkliktijd(int ms)
        : m_oud(QGuiApplication::styleHints()->mouseDoubleClickInterval())
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(ms);
    }
    // Puts the saved interval back when the test ends, so later tests in the same process see the
    // default again.
    ~Dubbelkliktijd() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_oud); }
    int m_oud;
};

} // namespace

// At 96 DPI an inch is 1440 twips spread over 96 pixels, which gives 15 twips per pixel; every
// expected position below assumes that scale.
TEST(Hoofdscherm, PlaatsenLettersEnKleurenVolgenHetOntwerp)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    ASSERT_DOUBLE_EQ(platform::twipsPerPixel(), 15.0);   // the offscreen screen is 96 DPI

    struct Geval
    {
        QWidget* w;
        // QRect(48, 8, -1, -1) has width -1, so the size check below is skipped and only the
        // top-left corner is compared.
        QRect plaats;   // left, top, width, height in pixels; width/height -1 when the label sizes to its text
    };
    const Geval gevallen[] = {
        { f.lblOpgave, { 48, 8, -1, -1 } },      { f.lblVraag, { 216, 0, -1, -1 } },
        { f.imgPijl1, { 48, 144, 41, 49 } },     { f.lblAntwoord, { 96, 152, 89, 36 } },
        { f.imgPijl2, { 192, 144, 41, 49 } },    { f.cmdJuist, { 80, 208, 121, 57 } },
        { f.cmdVolgende, { 72, 208, 137, 57 } }, { f.cmdNogEens, { 64, 208, 153, 57 } },
        { f.imgControle, { 120, 280, 49, 49 } }, { f.lbl1, { 64, 336, 153, 25 } },
        { f.shp1, { 8, 496, 297, 57 } },         { f.imgInfo, { 16, 504, 42, 42 } },
        { f.imgSluiten, { 256, 504, 42, 42 } },  { f.img01, { 312, 0, 489, 561 } },
        { f.fraInstellen2, { 96, 336, 209, 57 } }, { f.fraInstellen3, { 96, 392, 209, 97 } },
        { f.fraMuziek, { 56, 256, 153, 233 } },
    };
    // The class name in the message names the kind of widget that failed.
    for (const Geval& g : gevallen) {
        const QRect r = g.w->geometry();
        EXPECT_EQ(r.topLeft(), g.plaats.topLeft()) << g.w->metaObject()->className();
        if (g.plaats.width() >= 0) {
            EXPECT_EQ(r.size(), g.plaats.size()) << g.w->metaObject()->className();
        }
    }

    struct Letter
    {
        QWidget* w;
        double punten;
        bool vet, onderlijnd;
        QColor kleur;
    };
    const Letter letters[] = {
        { f.lblOpgave, 15.75, true, true, QColor(0x00, 0x00, 0x80) },
        { f.lblVraag, 24, true, false, QColor(0x00, 0x00, 0xFF) },
        { f.lblAntwoord, 20.25, true, false, QColor(0xC0, 0x00, 0x00) },
        { f.lblOplossing2, 15.75, true, true, QColor(0x00, 0x00, 0xC0) },
        { f.lblScore, 27.75, true, false, QColor(0xC0, 0x00, 0x00) },
        { f.lbl2, 24, true, false, QColor(0x00, 0x00, 0xFF) },
    };
    for (const Letter& l : letters) {
        const QFont font = l.w->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), l.punten);
        EXPECT_EQ(font.bold(), l.vet);
        EXPECT_EQ(font.underline(), l.onderlijnd);
        EXPECT_EQ(l.w->palette().color(QPalette::WindowText), l.kleur);
    }
    // The answer field, "Juist ?" and "Nog eens" each carry their own palette colour, and the form
    // keeps its own window colour.
    EXPECT_EQ(f.lblAntwoord->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(f.cmdJuist->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(f.cmdNogEens->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    // The two leading spaces belong to the title that the title clock rotates.
    EXPECT_EQ(f.windowTitle(), "  TUVRIK");
}

// Both checks are needed: objectName must match, and findChild must return this very object, which
// also catches a second object carrying the same name.
TEST(Hoofdscherm, ElkeControlDraagtZijnNaam)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    const std::pair<QObject*, const char*> namen[] = {
        { f.lblOpgave, "lblOpgave" },       { f.lblVraag, "lblVraag" },
        { f.lblVraag2, "lblVraag2" },       { f.Label2, "Label2" },
        { f.lblVraag3, "lblVraag3" },       { f.Label5, "Label5" },
        { f.imgPijl1, "imgPijl1" },         { f.lblAntwoord, "lblAntwoord" },
        { f.imgPijl2, "imgPijl2" },         { f.curHand, "curHand" },
        { f.cmdJuist, "cmdJuist" },         { f.cmdVolgende, "cmdVolgende" },
        { f.cmdNogEens, "cmdNogEens" },     { f.imgControle, "imgControle" },
        { f.imgGoed, "imgGoed" },           { f.imgFout, "imgFout" },
        { f.lblOplossing2, "lblOplossing2" }, { f.lblOplossing, "lblOplossing" },
        { f.lbl1, "lbl1" },                 { f.lblScore, "lblScore" },
        { f.lbl2, "lbl2" },                 { f.lblMaxScore, "lblMaxScore" },
        { f.shp1, "shp1" },                 { f.imgInfo, "imgInfo" },
        { f.imgMuziek, "imgMuziek" },       { f.imgMuziek2, "imgMuziek2" },
        { f.imgHelp, "imgHelp" },           { f.imgInstellen, "imgInstellen" },
        { f.imgSluiten, "imgSluiten" },     { f.fraInstellen2, "fraInstellen2" },
        { f.opt1, "opt1" },                 { f.opt2, "opt2" },
        { f.opt3, "opt3" },                 { f.fraInstellen3, "fraInstellen3" },
        { f.chkGeluid, "chkGeluid" },       { f.cmdInstellen, "cmdInstellen" },
        { f.fraMuziek, "fraMuziek" },       { f.optMuziek[0], "optMuziek0" },
        { f.optMuziek[6], "optMuziek6" },   { f.cmdMuziekKeuze, "cmdMuziekKeuze" },
        { f.img01, "img01" },               { f.Line4, "Line4" },
        { f.Line5, "Line5" },               { f.Timer1, "Timer1" },
        { f.tmrTitel, "tmrTitel" },         { f.grpAantal, "grpAantal" },
        { f.grpMuziek, "grpMuziek" },
    };
    // findChild searches recursively and returns the first match by name, so a duplicate name
    // found earlier in the tree would make this comparison fail.
    for (auto [control, naam] : namen) {
        ASSERT_NE(control, nullptr) << naam;
        EXPECT_EQ(control->objectName(), naam);
        EXPECT_EQ(f.findChild<QObject*>(QString::fromLatin1(naam)), control) << naam;
    }
    // No control is left without a name, and no two share one.
    QSet<QString> gezien;
    // Covers every widget below the form, including widgets not in the list above.
    for (QWidget* w : f.findChildren<QWidget*>()) {
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(gezien.contains(w->objectName())) << w->objectName().toStdString();
        gezien.insert(w->objectName());
    }
}

// grpAantal uses ids 1 to 3, one per option, while grpMuziek uses ids 0 to 6, equal to the index
// in optMuziek.
TEST(Hoofdscherm, OptiesVormenGroepen)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    EXPECT_TRUE(f.grpAantal->exclusive());
    EXPECT_EQ(f.grpAantal->button(1), f.opt1);
    EXPECT_EQ(f.grpAantal->button(2), f.opt2);
    EXPECT_EQ(f.grpAantal->button(3), f.opt3);
    EXPECT_EQ(f.grpAantal->checkedId(), 1);
    EXPECT_TRUE(f.grpMuziek->exclusive());
    ASSERT_EQ(f.grpMuziek->buttons().size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.grpMuziek->button(i), f.optMuziek[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(f.grpMuziek->checkedId(), -1);   // no tune chosen yet
}

// Uses the build folder so that the arrow picture and park3.jpg can really be loaded.
TEST(Hoofdscherm, NaHetLadenStaatAlleenJuistEnDeEersteOpgave)
{
    gebruikProgrammaMapVanDeBouw();
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_TRUE(f.cmdJuist->isEnabled());
    // After loading, everything except the exercise, the arrows and "Juist ?" starts hidden.
    for (QWidget* verborgen : std::initializer_list<QWidget*> { f.cmdVolgende, f.cmdNogEens, f.imgControle,
                                                               f.lblOplossing, f.lblOplossing2, f.fraInstellen2,
                                                               f.fraInstellen3, f.fraMuziek, f.curHand, f.imgGoed,
                                                               f.imgFout })
        EXPECT_FALSE(verborgen->isVisible()) << verborgen->metaObject()->className();
    // With opgave(1, 6, 3, 5) the screen shows 6, 3 and "groter", and the counter starts at 30.
    EXPECT_EQ(f.lblVraag->text(), "6");
    EXPECT_EQ(f.lblVraag2->text(), "3");
    EXPECT_EQ(f.lblVraag3->text(), "groter");
    EXPECT_EQ(f.lblAntwoord->text(), "30");
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
    EXPECT_TRUE(f.opt1->isChecked());
    EXPECT_TRUE(f.chkGeluid->isChecked());
    for (QRadioButton* optie : f.optMuziek)
        EXPECT_FALSE(optie->isChecked());
    // The arrows use a custom bitmap cursor; the hot spot is where the click counts.
    EXPECT_EQ(f.imgPijl1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.imgPijl2->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.imgPijl1->cursor().hotSpot(), QPoint(13, 5));
    EXPECT_EQ(f.imgPijl1->accessibleName(), "pijl omhoog");
    EXPECT_EQ(f.imgPijl2->accessibleName(), "pijl omlaag");
    EXPECT_EQ(f.imgInstellen->toolTip(), "INSTELLINGEN");
    EXPECT_EQ(f.imgMuziek2->toolTip(), "ACHTERGRONDMUZIEK : maak je keuze");
    EXPECT_FALSE(f.imgPijl1->picture().isNull());
    EXPECT_FALSE(f.img01->picture().isNull());   // park3.jpg from the program folder
}

// The exercise is built so that "100" appears; widths tested on short numbers would miss a label
// that does not grow.
TEST(Hoofdscherm, LabelsDieMeegroeienWordenNooitAfgeknipt)
{
    Hoofdscherm h(nep::opgave(2, 10, 10, 3));   // "100" is the widest number
    frmTuvrik& f = *h.scherm;
    for (platform::Label* l : { f.lblVraag, f.lblVraag2, f.lblVraag3, f.lblScore, f.lblOplossing }) {
        // fontMetrics().size with no flags gives the space the text needs in the label's own font,
        // so a smaller label would cut it off.
        const QSize nodig = l->fontMetrics().size(0, l->text());
        EXPECT_GE(l->width(), nodig.width()) << l->text().toStdString();
        EXPECT_GE(l->height(), nodig.height()) << l->text().toStdString();
    }
    EXPECT_EQ(f.lblVraag->text(), "100");
}

// Each arrow click moves the counter by the exercise's number 6: 30 - 6 = 24, then 24 + 6 + 6 =
// 36.
TEST(Hoofdscherm, PijlenStappenDeTellerEnHintsVolgenDeOpgave)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    klik(f.imgPijl2);
    EXPECT_EQ(f.lblAntwoord->text(), "24");
    klik(f.imgPijl1);
    klik(f.imgPijl1);
    EXPECT_EQ(f.lblAntwoord->text(), "36");

    // Two moves give the arrow a real enter-and-move, after which its hint must name the number 6
    // and the direction.
    QTest::mouseMove(f.imgPijl1, QPoint(5, 5));
    QTest::mouseMove(f.imgPijl1, QPoint(10, 10));
    EXPECT_EQ(f.imgPijl1->toolTip(), "Maak het getal 6 groter");
    QTest::mouseMove(f.imgPijl2, QPoint(10, 10));
    EXPECT_EQ(f.imgPijl2->toolTip(), "Maak het getal 6 kleiner");
}

// Ten rounds with sound off: in rounds 1 to 7 two clicks up give the right answer, and rounds 8 to
// 10 leave the counter as it is, so the series ends at 7 out of 10.
TEST(Hoofdscherm, EenHeleReeksDoorklikkenTotNogEens)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    f.chkGeluid->setChecked(false);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        if (i <= 7) {
            klik(f.imgPijl1);
            klik(f.imgPijl1);
        }
        klik(f.cmdJuist);
        EXPECT_FALSE(f.cmdJuist->isVisible());
        EXPECT_TRUE(f.lblOplossing->isVisible());
        EXPECT_TRUE(f.lblOplossing2->isVisible());
        EXPECT_TRUE(f.imgControle->isVisible());
        // The face is compared as pixels with the hidden right or wrong pictures rather than by
        // pointer.
        const QImage gezicht = f.imgControle->picture().toImage();
        const QImage verwacht = (i <= 7 ? f.imgGoed : f.imgFout)->picture().toImage();
        EXPECT_EQ(gezicht, verwacht);
        EXPECT_EQ(f.lblMaxScore->text(), QString::number(i));
        // "Volgende" draws the next exercise, so one is queued before each click, including the
        // tenth, whose draw is not shown.
        h.toeval.voegToe(nep::opgave(2, 4, 7, 2));
        // No message may appear before the tenth round.
        ASSERT_EQ(openMelding(), nullptr);
        klik(f.cmdVolgende);
    }
    // QPointer turns null once the box has been deleted, which lets the test wait for its closing
    // without holding a dangling pointer.
    QPointer<QMessageBox> melding = openMelding();
    ASSERT_TRUE(melding) << "the end-of-series message should be open";
    EXPECT_EQ(melding->windowTitle(), "ALLE OEFENINGEN GEMAAKT !");
    EXPECT_EQ(melding->text(), "Deze reeks oefeningen is ten einde\r\n\r\nKlik op de knop 'Nog eens' OF\r\n"
                               "keer terug naar het hoofdmenu.");
    EXPECT_EQ(melding->icon(), QMessageBox::Information);
    EXPECT_EQ(melding->buttons().size(), 1);
    EXPECT_EQ(melding->textFormat(), Qt::PlainText);
    // While the message is open none of the three buttons stands at their spot, the face is gone
    // and the score line shows the end of the series.
    for (QWidget* w : std::initializer_list<QWidget*> { f.cmdJuist, f.cmdVolgende, f.cmdNogEens, f.imgControle })
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f.lblScore->text(), "7");
    EXPECT_EQ(f.lblMaxScore->text(), "10");

    klik(melding->button(QMessageBox::Ok));
    // The box goes away after the click rather than during it, so the test waits until the pointer
    // is null.
    ASSERT_TRUE(nep::wachtTot([&] { return melding.isNull(); }, "the message to close"));
    EXPECT_EQ(openMelding(), nullptr);
    EXPECT_TRUE(f.cmdNogEens->isVisible());
    EXPECT_TRUE(f.cmdNogEens->isEnabled());
    EXPECT_FALSE(f.cmdVolgende->isVisible());
    EXPECT_FALSE(f.imgControle->isVisible());
    // chkGeluid was unchecked at the start, so no sound was played in any of the ten rounds.
    EXPECT_TRUE(h.geluid.gespeeld.empty());

    // "Nog eens" starts a new series and sets both counts back to 0.
    klik(f.cmdNogEens);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_FALSE(f.cmdNogEens->isVisible());
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
}

// The override of speel records the screen at the very moment the sound starts, which shows what
// is already done before the sound and what waits until after it.
TEST(Hoofdscherm, GeluidSpeeltBijHetOordeelMaarScoreEnGezichtKomenNaHetGeluid)
{
    // The sound player looks at the screen while it plays: the answer and the new count stand
    // there already, the score, the face and "Volgende" come only after the sound.
    struct KijkendGeluid : nep::Geluid
    {
        frmTuvrik* scherm = nullptr;
        bool juist = true, oplossing = false, oplossing2 = false, gezicht = true, volgende = true;
        QString score, gemaakt;
        // Reads the widgets first and only then records the sound through the base class.
        void speel(const std::string& beeld) override
        {
            juist = scherm->cmdJuist->isVisible();
            oplossing = scherm->lblOplossing->isVisible();
            oplossing2 = scherm->lblOplossing2->isVisible();
            gezicht = scherm->imgControle->isVisible();
            volgende = scherm->cmdVolgende->isVisible();
            score = scherm->lblScore->text();
            gemaakt = scherm->lblMaxScore->text();
            nep::Geluid::speel(beeld);
        }
    };
    // Two clicks down bring the counter from 30 to 24 to 18, the right answer, so the sound played
    // is goed.wav.
    nep::Reeks toeval(nep::opgave(1, 6, 3, 5));   // counter 30, answer 18
    KijkendGeluid geluid;
    frmTuvrik f(toeval, geluid);
    // Set after the screen exists; speel is only called after a click, so no earlier call can find
    // a null pointer.
    geluid.scherm = &f;
    f.show();
    klik(f.imgPijl2);
    klik(f.imgPijl2);
    klik(f.cmdJuist);
    // Exactly one sound, the one for a right answer.
    EXPECT_EQ(geluid.gespeeld, std::vector<std::string> { "beeld:goed.wav" });
    EXPECT_FALSE(geluid.juist);
    EXPECT_TRUE(geluid.oplossing);
    EXPECT_TRUE(geluid.oplossing2);
    EXPECT_EQ(geluid.gemaakt, "1");
    EXPECT_EQ(geluid.score, "0") << "the score went up before the sound had played";
    EXPECT_FALSE(geluid.gezicht) << "the face showed before the sound had played";
    EXPECT_FALSE(geluid.volgende);

    // After speel has returned, the score, the face and "Volgende" are all in place.
    EXPECT_EQ(f.lblScore->text(), "1");
    EXPECT_TRUE(f.imgControle->isVisible());
    EXPECT_EQ(f.imgControle->picture().toImage(), f.imgGoed->picture().toImage());
    EXPECT_TRUE(f.cmdVolgende->isVisible());
}

// Interval of 400 ms: the second click of a double click on "Juist ?", "Volgende" or "Nog eens"
// must be ignored, while the arrows count every click.
TEST(Hoofdscherm, DubbelklikOpDeDrieKnoppenTeltEenKeerDePijlenTellenElkeKlik)
{
    Dubbelkliktijd interval(400);
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    f.chkGeluid->setChecked(false);

    // "Juist ?": judged once, the judged screen stays and no exercise is drawn.
    h.toeval.voegToe(nep::opgave(1, 6, 3, 5));
    dubbelklik(f.cmdJuist);
    EXPECT_EQ(f.lblMaxScore->text(), "1");
    EXPECT_TRUE(f.cmdVolgende->isVisible());
    EXPECT_TRUE(f.imgControle->isVisible());
    // over() still being 4 shows that the queued exercise was not drawn, so the second click did
    // not reach "Volgende".
    EXPECT_EQ(h.toeval.over(), 4u) << "the second click went on to \"Volgende\"";

    // "Volgende": one new exercise, not judged at once.
    h.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    // Draws the exercise queued earlier, opgave(1, 6, 3, 5), leaving the one just queued in the
    // queue.
    dubbelklik(f.cmdVolgende);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(f.lblMaxScore->text(), "1") << "the second click judged the new exercise";
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblVraag->text(), "6");
    EXPECT_EQ(h.toeval.over(), 4u);

    // The arrows count both clicks of a double click.
    dubbelklik(f.imgPijl2);
    EXPECT_EQ(f.lblAntwoord->text(), "18");

    // Single clicks more than the interval apart all count.
    klik(f.cmdJuist);
    EXPECT_EQ(f.lblScore->text(), "1");
    klik(f.cmdVolgende);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(f.lblMaxScore->text(), "2");

    // "Nog eens ?": one series start, not judged at once.
    for (int i = 3; i <= 10; ++i) {
        klik(f.cmdJuist);
        h.toeval.voegToe(nep::opgave(2, 4, 7, 2));
        klik(f.cmdVolgende);
    }
    ASSERT_EQ(f.lblMaxScore->text(), "10");
    QMessageBox* melding = openMelding();
    ASSERT_NE(melding, nullptr);
    klik(melding->button(QMessageBox::Ok));
    ASSERT_TRUE(f.cmdNogEens->isVisible());
    h.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    // One double click must start one series; had the second click judged the first exercise, the
    // count would read 1.
    dubbelklik(f.cmdNogEens);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(f.lblMaxScore->text(), "0") << "the second click judged the new series' first exercise";
}

// Times are in milliseconds with an interval of 400: after 10000 counts, the same time and 10399
// do not, 10400 counts, and 10401 is measured from 10400, not from 10000. By this table earlier
// times such as 0 and 9000 count, while 10900 still falls within the interval after 10800.
TEST(Hoofdscherm, EenDrukTeltNietBinnenDeDubbelkliktijdVanDeVorigeDieTelde)
{
    Dubbelkliktijd interval(400);
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    struct Geval
    {
        quint64 tijd;
        bool telt;
    };
    const Geval gevallen[] = {
        { 10000, true },  { 10000, false }, { 10399, false }, { 10400, true },  { 10401, false },
        { 10799, false }, { 10800, true },  { 0, true },      { 10900, false }, { 9000, true },
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(f.drukTelt(g.tijd), g.telt) << g.tijd;
}

// Changes made in the panel take effect only when it is closed with cmdInstellen.
TEST(Hoofdscherm, InstellingenOpenenEnSluitenStartEenNieuweReeks)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    f.chkGeluid->setChecked(false);
    klik(f.imgInstellen);
    EXPECT_TRUE(f.fraInstellen2->isVisible());
    EXPECT_TRUE(f.fraInstellen3->isVisible());

    // The icon does nothing while the panel is open: no new series, no new draw.
    const int getrokken = h.toeval.getrokken;
    klik(f.imgInstellen);
    EXPECT_TRUE(f.fraInstellen2->isVisible());
    EXPECT_TRUE(f.fraInstellen3->isVisible());
    EXPECT_EQ(h.toeval.getrokken, getrokken);
    // The fake sound's load list keeps its two entries from the start; closing the panel adds two
    // more, as checked at the end of the test.
    EXPECT_EQ(h.geluid.geladen.size(), 2u);

    // The panel is not modal: the arrows and "Juist ?" work while it is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    klik(f.imgPijl1);
    EXPECT_EQ(f.lblAntwoord->text(), "3");
    klik(f.cmdJuist);
    EXPECT_TRUE(f.cmdVolgende->isVisible());
    EXPECT_EQ(f.spel().gemaakt(), 1);

    klik(f.opt3);
    EXPECT_TRUE(f.opt3->isChecked());
    EXPECT_FALSE(f.opt1->isChecked());
    // Choosing opt3 leaves the series size at 10 until the panel is closed; only then does it
    // become 50.
    EXPECT_EQ(f.spel().aantalOefeningen(), 10);
    h.toeval.voegToe(nep::opgave(1, 6, 3, 5));
    klik(f.cmdInstellen);
    EXPECT_FALSE(f.fraInstellen2->isVisible());
    EXPECT_FALSE(f.fraInstellen3->isVisible());
    EXPECT_EQ(f.spel().aantalOefeningen(), 50);
    EXPECT_EQ(f.lblVraag->text(), "6");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_EQ(h.geluid.geladen.size(), 4u);
}

// The screen only reports music clicks through signals; it plays nothing itself.
TEST(Hoofdscherm, MuziekkiezerToontVerbergtEnMeldtDeKeuze)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    QSignalSpy aanUit(&f, &frmTuvrik::muziekAanUitGeklikt);
    QSignalSpy keuze(&f, &frmTuvrik::muziekKeuzeGeklikt);
    QSignalSpy kiezen(&f, &frmTuvrik::muziekKiezen);

    klik(f.imgMuziek);
    EXPECT_EQ(aanUit.count(), 1);

    klik(f.imgMuziek2);
    EXPECT_TRUE(f.fraMuziek->isVisible());
    EXPECT_FALSE(f.imgMuziek2->isEnabled());
    // Clicked directly instead of through klik, because the icon is still visible but disabled,
    // and the click must have no effect.
    QTest::mouseClick(f.imgMuziek2, Qt::LeftButton);   // disabled: can't open it twice
    klik(f.optMuziek[4]);
    klik(f.optMuziek[1]);
    ASSERT_EQ(keuze.count(), 2);
    EXPECT_EQ(keuze.at(0).at(0).toString(), "4");
    EXPECT_EQ(keuze.at(1).at(0).toString(), "1");
    int gekozen = 0;
    for (QRadioButton* optie : f.optMuziek)
        gekozen += optie->isChecked() ? 1 : 0;
    EXPECT_EQ(gekozen, 1);
    EXPECT_TRUE(f.optMuziek[1]->isChecked());
    // Choosing an option reports the choice but does not ask for music to be chosen; that happens
    // only with cmdMuziekKeuze.
    EXPECT_EQ(kiezen.count(), 0);

    klik(f.cmdMuziekKeuze);
    EXPECT_FALSE(f.fraMuziek->isVisible());
    EXPECT_TRUE(f.imgMuziek2->isEnabled());
    EXPECT_EQ(kiezen.count(), 1);

    // The tags follow the order of the options, not their numbers: option 0 has tag 5, option 3
    // has tag 7.
    const char* tags[7] = { "5", "1", "2", "7", "4", "3", "6" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(frmTuvrik::muziekTag(i), tags[i]);
}

// A close request from the window manager only emits sluitenGevraagd and leaves the window open;
// sluit hides it and stops both timers.
TEST(Hoofdscherm, SluitverzoekVanDeVensterbeheerderGaatNaarHetEindscherm)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    QSignalSpy sluiten(h.scherm.get(), &frmTuvrik::sluitenGevraagd);
    h.scherm->close();
    EXPECT_EQ(sluiten.count(), 1);
    EXPECT_TRUE(h.scherm->isVisible());
    h.scherm->sluit();
    EXPECT_FALSE(h.scherm->isVisible());
    EXPECT_FALSE(h.scherm->tmrTitel->isActive());
    EXPECT_FALSE(h.scherm->Timer1->isActive());
}

// The title starts as 30 spaces followed by "  TUVRIK", 38 characters in all, and each tick moves
// one more character from the front to the end: after tick 1 it is begin.mid(1) + begin.left(1),
// and after tick 38 it is the starting title again.
TEST(Hoofdscherm, TitelDraaitBijElkeTikVanDeTitelklok)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    EXPECT_TRUE(f.tmrTitel->isActive());
    EXPECT_EQ(f.tmrTitel->interval(), 600);
    EXPECT_EQ(f.Timer1->interval(), 12000);
    const QString begin = QString(30, QLatin1Char(' ')) + QStringLiteral("  TUVRIK");
    for (int i = 1; i <= 38; ++i) {
        QMetaObject::invokeMethod(f.tmrTitel, "timeout");
        const QString verwacht = begin.mid(i % 38) + begin.left(i % 38);
        ASSERT_EQ(f.windowTitle(), verwacht) << i;
    }
}

// Photographs of 4000 by 3000 pixels make decoding take a measurable time, and they show whether
// the picture is scaled to the size of img01.
TEST(Hoofdscherm, DiavoorstellingLaadtDeGetrokkenFotoEnHoudtDeOudeBijEenOntbrekende)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QDir(map.path()).mkpath(QStringLiteral("Beeld"));
    const auto maakFoto = [&](int n, QColor kleur) {
        QImage beeld(4000, 3000, QImage::Format_RGB32);
        beeld.fill(kleur);
        ASSERT_TRUE(beeld.save(map.filePath(QStringLiteral("Beeld/park%1.jpg").arg(n)), "JPG"));
    };
    maakFoto(3, Qt::red);
    maakFoto(5, Qt::green);
    // Points the program folder at the temporary folder, which holds only park3, park5 and later
    // park8; the end of the test points it back.
    platform::zetProgrammaMap(map.path());

    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    auto kleurVan = [&] { return f.img01->picture().toImage().pixelColor(10, 10); };
    // The first photograph is already on screen when construction ends, at the shown size.
    EXPECT_EQ(f.img01->picture().size(), f.img01->size());   // decoded at the shown size
    EXPECT_GT(kleurVan().red(), 200);

    // Later photographs are decoded aside and come on screen once decoded.
    QSignalSpy gewisseld(&f, &frmTuvrik::fotoGewisseld);
    const int voor = h.toeval.getrokken;
    h.toeval.voegToe({ nep::trek(5) });
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    // The signal may have arrived before wait is called, so the count is checked first.
    ASSERT_TRUE(gewisseld.count() == 1 || gewisseld.wait(10000));
    EXPECT_GT(kleurVan().green(), 200);
    EXPECT_EQ(f.img01->picture().size(), f.img01->size());
    // A missing photograph still ends with fotoGewisseld, but the green picture stays on screen.
    h.toeval.voegToe({ nep::trek(7) });   // park7.jpg is missing
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    ASSERT_TRUE(gewisseld.count() == 2 || gewisseld.wait(10000));
    EXPECT_GT(kleurVan().green(), 200);
    EXPECT_EQ(h.toeval.getrokken, voor + 2);

    // Changes that come faster than the decoding: the last one drawn is the one shown.
    maakFoto(8, Qt::blue);
    // Four draws follow each other with no waiting, so decodings for 3, 5 and 3 may still be
    // running when 8 is drawn.
    for (int n : { 3, 5, 3, 8 }) {
        h.toeval.voegToe({ nep::trek(n) });
        QMetaObject::invokeMethod(f.Timer1, "timeout");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return kleurVan().blue() > 200; }, 10000));
    // Gives a decoding started for an earlier draw the chance to arrive late, which would replace
    // the blue picture.
    QTest::qWait(100);   // a decoding that was dropped does not come after it
    EXPECT_GT(kleurVan().blue(), 200);
    // Restores the build folder for the tests that follow in this process.
    gebruikProgrammaMapVanDeBouw();
}
