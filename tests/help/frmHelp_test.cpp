/*
 * Tests the help window, which scrolls its lines upward over a blue gradient, the set that opens
 * and closes several such windows, and the shipped help text. Each test writes a text into a
 * HelpMap, opens a Venster and reaches the window through its arrow operator. It then drives the
 * scrolling by calling tik() by hand and reading verschuiving(), so the timer never has to fire.
 * The helpers count ticks until Sluiten shows, find the changed area of a frame, and record every
 * image the visible picture paints.
 */
#include "help/HelpTekst.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "support/HelpMap.h"
#include "support/Wacht.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The tick counts and offsets below are derived from this height: a new window starts with
// verschuiving() equal to kH, so the first line begins just below the picture.
constexpr int kH = 281;   // inner height of the picture in pixels: 4215 twips at 96 dots per inch

using nep::alsRgb32;
using nep::HelpMap;
using Venster = nep::HelpVenster;

// Windows with WA_DeleteOnClose are only marked for deletion when they close; tests call this
// before checking whether a QPointer has gone null.
void verwijderGeslotenVensters()
{
    // Outside an event loop, deleteLater requests wait in the queue, and this delivers just those.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Ticks until the close button appears; returns the number of ticks, or -1 after `max` ticks.
int tikkenTotSluiten(Venster& venster, int max)
{
    // Counting starts at 1, so a button that appears on the first tick returns 1; the hidden check
    // follows each tick.
    for (int tik = 1; tik <= max; ++tik) {
        venster->tik();
        if (!venster->cmdEinde->isHidden())
            return tik;
    }
    // The button stayed hidden through all `max` ticks.
    return -1;
}

// The rectangle that holds every pixel where the frame differs from the background.
QRect tekstVlak(const QImage& frame, const QImage& achtergrond)
{
    // Starts empty and grows by uniting 1x1 rectangles, so identical images give an empty
    // rectangle; both images must have the same size.
    QRect vlak;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != achtergrond.pixel(x, y))
                vlak |= QRect(x, y, 1, 1);
    return vlak;
}

// Every image the visible picture paints onto the screen, taken as each paint begins.
class Schilderingen : public QObject
{
public:
    // The filter sees the picture's events before the picture itself does, so each Paint is
    // recorded with the image about to be shown.
    explicit Schilderingen(help::Beeldvlak* vlak)
        : m_vlak(vlak)
    {
        vlak->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Converted to RGB32 so that later comparisons with self-drawn frames do not fail on image
        // format alone.
        if (object == m_vlak && event->type() == QEvent::Paint)
            beelden.push_back(alsRgb32(m_vlak->beeld()));
        // False lets the paint go on as normal; the filter only watches.
        return false;
    }
    std::vector<QImage> beelden;

private:
    help::Beeldvlak* m_vlak;
};

} // namespace

TEST(frmHelp, OpensAsAFixedWindowOfItsOwnWithItsPicturesAndHiddenButton)
{
    HelpMap map;
    map.schrijfRegels(5);
    Venster venster;

    // The leading spaces are part of the title.
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("   UITLEG  BIJ   TUVRIK"));
    const Qt::WindowFlags vlaggen = venster->windowFlags();
    // An ordinary top-level window, transient for no other: a click on the main screen brings
    // the main screen in front of it.
    EXPECT_EQ(vlaggen & Qt::WindowType_Mask, Qt::Window);
    // Asserted first because the next line dereferences the handle.
    ASSERT_NE(venster->windowHandle(), nullptr);
    EXPECT_EQ(venster->windowHandle()->transientParent(), nullptr);
    EXPECT_TRUE(vlaggen & Qt::CustomizeWindowHint);
    EXPECT_TRUE(vlaggen & Qt::WindowTitleHint);
    EXPECT_FALSE(vlaggen & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
    EXPECT_EQ(venster->parentWidget(), nullptr);
    EXPECT_TRUE(venster->testAttribute(Qt::WA_DeleteOnClose));
    // Equal minimum and maximum size: the window cannot be resized.
    EXPECT_EQ(venster->minimumSize(), venster->maximumSize());
    // The height holds the 281-row picture plus the button row below it, which ends at 288 + 33 =
    // 321.
    EXPECT_EQ(venster->size(), QSize(561, 328));
    EXPECT_EQ(venster->pos(), QPoint(200, 160));
    EXPECT_EQ(venster->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    EXPECT_EQ(venster->picEinde->geometry(), QRect(0, 0, 561, kH));
    EXPECT_EQ(venster->picEinde->beeld().pixel(100, 100), qRgb(0, 0, 0)) << "black until the first tick";
    EXPECT_EQ(venster->picBuffer.beeld.size(), QSize(561, kH));
    EXPECT_EQ(venster->picBackBuffer.beeld.size(), QSize(561, kH));
    EXPECT_EQ(venster->picBuffer.font.pointSizeF(), 12.0);
    EXPECT_TRUE(venster->picBuffer.font.bold());

    EXPECT_EQ(venster->cmdEinde->text(), QStringLiteral("Sluiten"));
    EXPECT_EQ(venster->cmdEinde->geometry(), QRect(248, 288, 81, 33));
    EXPECT_EQ(venster->cmdEinde->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0xFF));
    EXPECT_DOUBLE_EQ(venster->cmdEinde->font().pointSizeF(), 15.75);
    EXPECT_TRUE(venster->cmdEinde->isHidden());

    EXPECT_EQ(venster->tmrVeld->interval(), 100);
    EXPECT_EQ(venster->aantalRegels(), 5);
    // The text starts just below the picture.
    EXPECT_EQ(venster->verschuiving(), kH);
}

TEST(frmHelp, IgnoresWindowManagerCloseRequests)
{
    HelpMap map;
    map.schrijfRegels(2);
    Venster venster;
    // close() returns false because the window refuses the request; the deferred deletes that
    // follow must not destroy it either.
    EXPECT_FALSE(venster->close());
    verwijderGeslotenVensters();
    ASSERT_TRUE(venster.w);
    EXPECT_TRUE(venster->isVisible());
}

TEST(frmHelp, BackgroundIsASmoothBlueGradient)
{
    HelpMap map;
    map.schrijfRegels(1);
    Venster venster;
    const QImage& achter = venster->picBackBuffer.beeld;
    // The top row is pure blue and the bottom row nearly black.
    EXPECT_EQ(achter.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_LE(qBlue(achter.pixel(0, kH - 1)), 2);
    for (int y = 0; y < achter.height(); ++y) {
        const QRgb links = achter.pixel(0, y);
        EXPECT_EQ(qRed(links), 0);
        EXPECT_EQ(qGreen(links), 0);
        EXPECT_EQ(achter.pixel(achter.width() - 1, y), links) << "row " << y << " is one colour";
        if (y > 0) {
            // Blue never grows going down, which together with the equal end pixels makes each row
            // one colour of a falling ramp.
            EXPECT_LE(qBlue(links), qBlue(achter.pixel(0, y - 1))) << "row " << y;
        }
    }
}

// Each n gets a fresh window so the passes do not affect each other.
TEST(frmHelp, RestartsWhenTheLastLineHasLeftThePicture)
{
    // n lines: the first restart comes in tick 18n + H + 27, every later pass takes 18n + H + 26.
    for (const int n : {1, 3, 40}) {
        HelpMap map;
        map.schrijfRegels(n);
        Venster venster;

        // For n = 1 that is 18 + 281 + 26 = 325 ticks without the button, so the 326th tick must
        // be the first restart.
        EXPECT_EQ(tikkenTotSluiten(venster, 18 * n + kH + 26), -1) << "n = " << n << ": no restart before its tick";
        venster->tik();
        EXPECT_FALSE(venster->cmdEinde->isHidden()) << "n = " << n;
        EXPECT_EQ(venster->verschuiving(), kH - 1);
        EXPECT_TRUE(venster->tmrVeld->isActive()) << "the restart switches the timer on again";
        // Stopped so that only the ticks in this test move the text.
        venster->tmrVeld->stop();

        // Moved by the user: the next restart puts it back.
        venster->move(20, 30);
        int tikken = 0;
        do {
            venster->tik();
            ++tikken;
            ASSERT_FALSE(venster->cmdEinde->isHidden()) << "shown for good";
        } while (venster->verschuiving() != kH - 1 && tikken < 100000);
        // A later pass is one tick shorter than the first, e.g. 18 * 3 + 281 + 26 = 361 ticks for
        // n = 3.
        EXPECT_EQ(tikken, 18 * n + kH + 26) << "n = " << n;
        EXPECT_EQ(venster->pos(), QPoint(200, 160));
    }
}

TEST(frmHelp, RestartReadsTheTextAnew)
{
    HelpMap map;
    map.schrijfRegels(2);
    Venster venster;
    // The file is rewritten after the window has read it, so seven lines can only appear if the
    // restart reads the file again.
    map.schrijfRegels(7, "nieuw ");
    venster->zetVerschuiving(-26 - 18 * 2);   // the last line's top now lies at -26
    venster->tik();
    EXPECT_EQ(venster->aantalRegels(), 7);
    EXPECT_EQ(venster->regels().last(), QStringLiteral("nieuw 7"));
    EXPECT_FALSE(venster->cmdEinde->isHidden());
    // The restart frame is the cleared picture: black.
    EXPECT_EQ(venster->picEinde->beeld().pixel(280, 140), qRgb(0, 0, 0));
    EXPECT_EQ(venster->picEinde->beeld().pixel(0, 0), qRgb(0, 0, 0));
}

TEST(frmHelp, RestartThatCannotReadStandsStillWithSluiten)
{
    HelpMap map;
    map.schrijfRegels(1);
    Venster venster;
    // With the file gone, the restart tick has nothing to read.
    map.verwijder();
    venster->zetVerschuiving(-26 - 18);
    venster->tik();
    // The timer is off and Sluiten is shown, so the window stands still but can still be closed.
    EXPECT_FALSE(venster->tmrVeld->isActive());
    EXPECT_FALSE(venster->cmdEinde->isHidden());
}

TEST(frmHelp, EmptyTextShowsTheGradientAndNeverRestarts)
{
    HelpMap map;
    map.schrijf(QByteArray());
    Venster venster;
    EXPECT_EQ(venster->aantalRegels(), 0);
    // Three picture heights of ticks pass without a restart, since there is no last line to leave
    // the picture.
    EXPECT_EQ(tikkenTotSluiten(venster, 3 * kH), -1);
    EXPECT_EQ(alsRgb32(venster->picEinde->beeld()), venster->picBackBuffer.beeld);
}

TEST(frmHelp, MissingTextShowsTheGradientAndSluitenAtOnce)
{
    HelpMap map;   // no Help.txt in it
    Venster venster;
    EXPECT_FALSE(venster->cmdEinde->isHidden());
    EXPECT_TRUE(venster->cmdEinde->isVisible());
    // With no file the timer is never started, unlike the empty-file case, where ticks keep going.
    EXPECT_FALSE(venster->tmrVeld->isActive());
    EXPECT_EQ(venster->aantalRegels(), 0);
    EXPECT_EQ(alsRgb32(venster->picEinde->beeld()), venster->picBackBuffer.beeld);
    EXPECT_EQ(venster->picEinde->beeld().pixel(0, 0), qRgb(0, 0, 255));

    // The click closes the window, but the pointer only goes null after the deferred delete is
    // delivered.
    QTest::mouseClick(venster->cmdEinde, Qt::LeftButton);
    verwijderGeslotenVensters();
    EXPECT_FALSE(venster.w) << "Sluiten closes and releases the window";
}

TEST(frmHelp, HoldsTheFirst3000Lines)
{
    // 3000 lines are held in full, and from 3001 the last one is dropped.
    for (const int n : {3000, 3001}) {
        HelpMap map;
        map.schrijfRegels(n);
        Venster venster;
        EXPECT_EQ(venster->aantalRegels(), 3000) << n;
        EXPECT_EQ(venster->regels().last(), QStringLiteral("regel 3000")) << n;
    }
}

TEST(frmHelp, DecodesWindows1252)
{
    HelpMap map;
    // The literal is split so the escape \xEF stops there; otherwise the hex digits "ef" that
    // follow would be read as part of it.
    map.schrijf("\xE9\xE9n idee\xEBn na\xEF" "ef\r\n");
    Venster venster;
    ASSERT_EQ(venster->aantalRegels(), 1);
    // Each high byte becomes one character, and the trailing CR LF ends the single line without
    // adding an empty one.
    EXPECT_EQ(venster->regels().first(), QStringLiteral(u"één ideeën naïef"));
}

TEST(frmHelp, LineTakesTheColourOfItsHeight)
{
    // One line of capitals whose top is put at y; the fully covered glyph pixels carry the colour.
    const struct
    {
        int y;
        QRgb kleur;
    } gevallen[] = {{250, qRgb(255, 255, 255)}, {200, qRgb(0xD9, 0xD9, 0xFF)}, {100, qRgb(0x6D, 0x6D, 0xFF)},
                    {31, qRgb(34, 34, 255)},    {20, qRgb(0, 0, 0)}};
    HelpMap map;
    map.schrijf("HHHH IIII\r\n");
    Venster venster;
    for (const auto& geval : gevallen) {
        venster->zetVerschuiving(geval.y - 18);
        venster->tik();
        const QImage frame = alsRgb32(venster->picEinde->beeld());
        int gelijk = 0;
        for (int y = geval.y; y < geval.y + 18; ++y)
            for (int x = 0; x < frame.width(); ++x)
                gelijk += frame.pixel(x, y) == geval.kleur;
        // Only exact matches are counted, so anti-aliased glyph edges do not count; more than 20
        // shows the colour holds across the strokes.
        EXPECT_GT(gelijk, 20) << "y = " << geval.y;
    }
}

TEST(frmHelp, LinesAreCentredAndRise18PixelsApart)
{
    HelpMap map;
    map.schrijf("Maak het getal : 6\r\n\r\nkeer groter\r\nEen regel die veel te breed is voor dit venster en "
                "dus aan beide kanten wordt afgesneden\r\n");
    Venster venster;
    venster->zetVerschuiving(0);   // rows at 18, 36, 54 and 72
    venster->tik();
    const QImage frame = alsRgb32(venster->picEinde->beeld());
    const QImage& achter = venster->picBackBuffer.beeld;
    const QFontMetrics maat(venster->picBuffer.font, &venster->picBuffer.beeld);

    // Compares one 18-row strip of the frame with the same strip of the background and returns the
    // bounding box of the text in it.
    const auto rij = [&](int top) { return tekstVlak(frame.copy(0, top, 561, 18), achter.copy(0, top, 561, 18)); };
    const QRect eerste = rij(18);
    ASSERT_FALSE(eerste.isEmpty());
    // Centred means the left margin and the right margin (from 560) differ by at most 3 pixels.
    EXPECT_LE(std::abs(eerste.left() - (561 - 1 - eerste.right())), 3) << "centred";
    EXPECT_NEAR(eerste.width(), maat.boundingRect(QStringLiteral("Maak het getal : 6")).width(), 3);
    EXPECT_TRUE(rij(36).isEmpty()) << "an empty line leaves an empty row";
    const QRect derde = rij(54);
    ASSERT_FALSE(derde.isEmpty());
    EXPECT_LE(std::abs(derde.left() - (561 - 1 - derde.right())), 3);
    const QRect breed = rij(72);
    // A line wider than 561 pixels reaches both edges of the picture.
    EXPECT_EQ(breed.left(), 0) << "too wide: cut off on the left";
    EXPECT_EQ(breed.right(), 560) << "and on the right";
    // Rows above the first line and below the last stay pure background.
    EXPECT_TRUE(rij(0).isEmpty());
    EXPECT_TRUE(rij(90).isEmpty());
}

TEST(frmHelp, PicEindeShowsOnlyFinishedFrames)
{
    // Every time the visible picture is painted it shows a whole frame: the background with every
    // line that is in view at one scroll position, in its colour, centred. The frames are drawn
    // here independently and compared with what each paint of the picture puts on the screen.
    HelpMap map;
    map.schrijfRegels(30);
    Venster venster;
    // Paints only reach the picture once the window is exposed on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.w));
    Schilderingen geschilderd(venster->picEinde);

    // The bare background: the text still lies below the picture.
    venster->zetVerschuiving(kH + 50);
    venster->tik();
    ASSERT_TRUE(nep::wachtTot([&] { return !geschilderd.beelden.empty(); }, "a paint of the picture"));
    // The painted background is used as the base of every expected frame, so background rounding
    // cannot cause a mismatch.
    const QImage achtergrond = geschilderd.beelden.back();
    ASSERT_EQ(achtergrond.size(), QSize(561, kH));

    // A whole frame at scroll offset v: line i's top at 18 i + v.
    const QFont font = platform::arial(12, true);
    const auto frameBij = [&](int v) {
        QImage frame = achtergrond;
        const int dpm = 3780;   // 96 dots per inch, as the pictures have on this screen
        frame.setDotsPerMeterX(dpm);
        frame.setDotsPerMeterY(dpm);
        const QFontMetrics maat(font, &frame);
        QPainter painter(&frame);
        painter.setFont(font);
        for (int i = 1; i <= 30; ++i) {
            const int y = 18 * i + v;
            // Skips lines that lie wholly above the picture (top at -18 or less) or start at or
            // below its bottom.
            if (y <= -18 || y >= kH)
                continue;
            const QString regel = QStringLiteral("regel %1").arg(i);
            // Centre of the picture minus half the text's advance, rounded by the window's own
            // helper so positions match exactly.
            const int x = help::naasteEven(561 / 2.0 - maat.horizontalAdvance(regel) / 2.0);
            painter.setPen(help::regelKleur(y));
            // drawText takes the baseline, which lies one ascent below the line's top.
            painter.drawText(QPointF(x, y + maat.ascent()), regel);
        }
        return frame;
    };

    venster->zetVerschuiving(100);   // text on the picture from the first tick
    for (int tik = 0; tik < 120; ++tik) {
        // The offset is read before the tick: each tick is expected to show the frame at the
        // offset it started with.
        const int v = venster->verschuiving();
        // Cleared so that only the paints caused by this tick are checked.
        geschilderd.beelden.clear();
        venster->tik();
        ASSERT_TRUE(nep::wachtTot([&] { return !geschilderd.beelden.empty(); }, "a paint of the picture"))
            << "tick " << tik;
        const QImage verwacht = frameBij(v);
        for (std::size_t i = 0; i < geschilderd.beelden.size(); ++i) {
            const QImage& getoond = geschilderd.beelden[i];
            EXPECT_EQ(getoond, verwacht) << "tick " << tik << ", paint " << i << ": "
                                         << "a frame that is not the whole frame at offset " << v;
            if (getoond != verwacht)
                return;   // one frame tells it all
        }
    }
}

TEST(HelpVensters, OpensIndependentWindowsAndClosesThemAllAtOnce)
{
    HelpMap map;
    map.schrijfRegels(2);
    HelpVensters set;
    QWidget hoofdscherm;
    hoofdscherm.show();

    QList<QPointer<frmHelp>> open;
    for (int i = 0; i < 3; ++i)
        open.append(set.openNieuw());
    ASSERT_EQ(set.aantal(), 3);
    // The help windows have no parent, so hiding the main screen leaves them showing.
    hoofdscherm.hide();   // e.g. while the agreement screen is open
    for (const QPointer<frmHelp>& venster : open) {
        EXPECT_TRUE(venster->isVisible());
        EXPECT_FALSE(venster->isModal());
        EXPECT_EQ(venster->parentWidget(), nullptr);
        EXPECT_TRUE(venster->tmrVeld->isActive());
        EXPECT_EQ(venster->pos(), QPoint(200, 160));
        // Stopped so only the manual ticks below move each window.
        venster->tmrVeld->stop();
    }

    // Each scrolls on its own; Sluiten of one closes that one only.
    open[0]->zetVerschuiving(-26 - 36);
    open[0]->tik();
    open[1]->tik();
    EXPECT_EQ(open[1]->verschuiving(), kH - 1);
    // open[2] was not ticked and keeps its starting offset, which shows the windows share no
    // scroll state.
    EXPECT_EQ(open[2]->verschuiving(), kH);
    ASSERT_TRUE(open[0]->cmdEinde->isVisible());
    EXPECT_TRUE(open[1]->cmdEinde->isHidden());
    open[2]->tmrVeld->start();
    QTest::mouseClick(open[0]->cmdEinde, Qt::LeftButton);
    // The set drops the window as soon as it closes, before the deferred delete.
    EXPECT_EQ(set.aantal(), 2);
    verwijderGeslotenVensters();
    EXPECT_FALSE(open[0]);
    // The remaining windows keep their opening order.
    EXPECT_EQ(set.vensters(), QList<frmHelp*>({open[1].data(), open[2].data()}));
    EXPECT_TRUE(open[2]->tmrVeld->isActive()) << "the others go on";
    EXPECT_TRUE(open[1]->isVisible());

    open.append(set.openNieuw());
    EXPECT_EQ(set.aantal(), 3);
    // Hides every open window and stops its timer; the windows are deleted only when the deferred
    // deletes are delivered.
    set.sluitAlle();
    EXPECT_EQ(set.aantal(), 0);
    for (const QPointer<frmHelp>& venster : open) {
        if (venster) {
            EXPECT_FALSE(venster->isVisible());
            EXPECT_FALSE(venster->tmrVeld->isActive());
        }
    }
    verwijderGeslotenVensters();
    for (const QPointer<frmHelp>& venster : open)
        EXPECT_FALSE(venster);
}

TEST(HelpVensters, DeletesWindowsStillOpenWhenItGoes)
{
    HelpMap map;
    map.schrijfRegels(2);
    QPointer<frmHelp> venster;
    {
        HelpVensters set;
        venster = set.openNieuw();
        ASSERT_TRUE(venster);
    }
    // Destroying the set deletes its windows at once, with no deferred deletes delivered.
    EXPECT_FALSE(venster);
}

TEST(HelpTekstBestand, ShippedTextFitsTheWindow)
{
    // The source folder is given to the build as a macro, so the test reads the file that ships.
    const QString bron = QStringLiteral(TUVRIK_DATA_BRON);
    QFile bestand(bron + QStringLiteral("/Data/Help.txt"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    // Equal counts of CR LF, LF and CR mean every CR and every LF belong to a CR LF pair.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << "every line ends in CR LF";
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    for (const char c : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_FALSE(bytes.contains(c)) << "a byte Windows-1252 leaves undefined";

    // Pointing the program folder at the source makes the window read the shipped file; it is
    // reset right after, so later tests are not affected.
    platform::zetProgrammaMap(bron);
    Venster venster;
    platform::zetProgrammaMap(QString());
    const QStringList& regels = venster->regels();
    EXPECT_GE(regels.size(), 40);
    EXPECT_LE(regels.size(), 80);
    const QFontMetrics maat(venster->picBuffer.font, &venster->picBuffer.beeld);
    // Every line must fit within the picture's width at the picture's own font and density.
    for (const QString& regel : regels)
        EXPECT_LE(maat.horizontalAdvance(regel), venster->picBuffer.beeld.width()) << regel.toStdString();

    const QString tekst = regels.join(u'\n');
    // Phrases the text must contain, including accented words that only come out right when the
    // file is decoded correctly.
    for (const char* moet : {"Maak het getal :", "keer groter", "keer kleiner", "Juist ?", "Volgende", "Nog eens ?",
                             "JE SCORE IS", "Over MIRAVO", "O.K.", "Sluiten", "10, 30 of 50", "één", "ideeën",
                             "geïnteresseerd"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(moet))) << moet;
}
