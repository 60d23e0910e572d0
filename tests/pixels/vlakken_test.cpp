// What the screens put on the screen, pixel by pixel.
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/Toeval.h"
#include "game/frmTuvrik.h"
#include "help/frmHelp.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"
#include "support/AndereMap.h"
#include "support/Nepdiensten.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::tw;
using platform::twRect;

namespace {

const QRgb kGrijs = qRgb(0xE0, 0xE0, 0xE0);     // every window's background
const QRgb kLichtGeel = qRgb(0xFF, 0xFF, 0xC0);

// The main screen as the program opens it.
struct Hoofdscherm
{
    nep::Geluid geluid;
    spel::KlokToeval toeval { 3 };
    frmTuvrik scherm { toeval, geluid };
    Hoofdscherm()
    {
        scherm.Timer1->stop();
        scherm.tmrTitel->stop();
        scherm.show();   // at its design size, which holds the whole playing area
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&scherm));
    }
};

QImage beeld(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A part of a window as it shows on the screen, children and all.
QImage beeld(QWidget* venster, const QRect& deel)
{
    return venster->grab(deel).toImage().convertToFormat(QImage::Format_RGB32);
}

int telKleur(const QImage& img, QRgb kleur, const QRect& deel)
{
    int n = 0;
    for (int y = deel.top(); y <= deel.bottom(); ++y)
        for (int x = deel.left(); x <= deel.right(); ++x)
            n += (img.pixel(x, y) | 0xFF000000) == (kleur | 0xFF000000);
    return n;
}

} // namespace

TEST(Knoppen, ColouredButtonsShowAFlatFaceInExactlyTheirColour)
{
    Hoofdscherm h;
    frmHelp help;
    help.tmrVeld->stop();
    struct Geval
    {
        QPushButton* knop;
        QRgb kleur;
    };
    const Geval gevallen[] = {
        { h.scherm.cmdJuist, qRgb(0xFF, 0xFF, 0x00) },   { h.scherm.cmdVolgende, qRgb(0x00, 0xFF, 0x00) },
        { h.scherm.cmdNogEens, qRgb(0x00, 0xFF, 0x00) }, { h.scherm.cmdInstellen, qRgb(0x00, 0xFF, 0xFF) },
        { help.cmdEinde, qRgb(0x00, 0xFF, 0xFF) },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.knop->text().toStdString());
        g.knop->setEnabled(true);
        const QImage img = beeld(g.knop);
        const QRect vlak = img.rect().adjusted(3, 3, -3, -3);
        // The face around the caption is the colour itself, up to the edge.
        for (const QPoint p : { vlak.topLeft(), vlak.topRight(), vlak.bottomLeft(), vlak.bottomRight(),
                                QPoint(vlak.left(), vlak.center().y()), QPoint(vlak.right(), vlak.center().y()) })
            EXPECT_EQ(img.pixel(p), g.kleur | 0xFF000000) << p.x() << "," << p.y();
        EXPECT_GE(telKleur(img, g.kleur, vlak), vlak.width() * vlak.height() * 6 / 10);
        // The caption stands on it in black.
        EXPECT_GT(telKleur(img, qRgb(0, 0, 0), vlak), 20);
    }
}

TEST(Instellingen, BothFramesAreFilledLightYellowEdgeToEdge)
{
    Hoofdscherm h;
    QTest::mouseClick(h.scherm.imgInstellen, Qt::LeftButton);
    ASSERT_TRUE(h.scherm.fraInstellen2->isVisible());
    ASSERT_TRUE(h.scherm.fraInstellen3->isVisible());

    for (QGroupBox* kader : { h.scherm.fraInstellen2, h.scherm.fraInstellen3 }) {
        SCOPED_TRACE(kader->title().toStdString());
        const QImage img = beeld(kader);
        const QRect r = img.rect();
        // The band above the edge line, right up to the corners, is light yellow...
        for (const QPoint p : { r.topLeft(), r.topRight(), QPoint(r.right() - 3, 1), QPoint(1, 2) })
            EXPECT_EQ(img.pixel(p), kLichtGeel) << p.x() << "," << p.y();
        // ...and no corner shows the window's grey.
        for (const QPoint p : { r.bottomLeft(), r.bottomRight() })
            EXPECT_NE(img.pixel(p), kGrijs) << p.x() << "," << p.y();
    }
    // As the main screen shows them: one panel, no grey of the window anywhere inside it.
    const QRect paneel = h.scherm.fraInstellen2->geometry() | h.scherm.fraInstellen3->geometry();
    const QImage img = beeld(&h.scherm, paneel);
    EXPECT_EQ(telKleur(img, kGrijs, img.rect()), 0);
    // Where the two frames meet (the lower begins one pixel above the upper's bottom edge).
    const int naad = h.scherm.fraInstellen3->y() - paneel.top();
    for (int y = naad - 2; y <= naad + 6; ++y)
        EXPECT_GT(telKleur(img, kLichtGeel, QRect(0, y, img.width(), 1)), 0) << "row " << y;
}

TEST(Lijnen, Line4AndLine5AreTwoPixelsWide)
{
    Hoofdscherm h;
    frmEinde einde(QStringLiteral("Anna"));
    einde.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&einde));
    for (QWidget* venster : { static_cast<QWidget*>(&h.scherm), static_cast<QWidget*>(&einde) }) {
        SCOPED_TRACE(venster->objectName().toStdString());
        QWidget* line4 = venster == &h.scherm ? h.scherm.Line4 : einde.Line4;
        QWidget* line5 = venster == &h.scherm ? h.scherm.Line5 : einde.Line5;
        EXPECT_EQ(line4->height(), 2);
        EXPECT_EQ(line5->width(), 2);
        EXPECT_TRUE(line4->geometry().contains(QPoint(100, tw(8400))));
        EXPECT_TRUE(line5->geometry().contains(QPoint(tw(12000), 100)));
        // On the screen: a column through the bottom line and a row through the right line.
        const QRgb kleur = venster->palette().color(QPalette::Active, QPalette::WindowText).rgb();
        const QImage img = beeld(venster);
        ASSERT_GT(img.width(), tw(12000) + 8);
        ASSERT_GT(img.height(), tw(8400) + 8);
        EXPECT_EQ(telKleur(img, kleur, QRect(100, tw(8400) - 4, 1, 9)), 2);
        EXPECT_EQ(telKleur(img, kleur, QRect(tw(12000) - 4, 100, 9, 1)), 2);
    }
}

TEST(Intro, FrameIsTheWindowsGreyInside)
{
    frmIntro intro;
    intro.Timer1->stop();
    intro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&intro));
    const QImage img = beeld(intro.FrameIntro);
    const int b = img.width(), h = img.height();
    // Free spots of the frame: left of the texts, under the logo, bottom right, and right of the name.
    for (const QPoint p : { QPoint(4, h / 2), QPoint(20, tw(2640)), QPoint(b - 6, h - 6), QPoint(b - 6, tw(1900)),
                            QPoint(b / 2, 6) })
        EXPECT_EQ(img.pixel(p), kGrijs) << p.x() << "," << p.y();
    // The labels with their own grey background do not stand out from it.
    const QImage dank = beeld(intro.lblDank);
    EXPECT_EQ(dank.pixel(dank.width() - 1, dank.height() - 1), kGrijs);
}

TEST(Labels, RightAlignedLabelsKeepTheirRightEdge)
{
    Hoofdscherm h;
    struct Geval
    {
        platform::Label* label;
        QRect ontwerp;
        QWidget* buur;   // the text to its right
        QStringList teksten;
    };
    const Geval gevallen[] = {
        { h.scherm.lblScore, twRect(1440, 5400, 315, 660), h.scherm.lbl2,
          { QStringLiteral("10"), QStringLiteral("7"), QStringLiteral("50"), QStringLiteral("0") } },
        { h.scherm.lblVraag2, twRect(720, 720, 450, 480), h.scherm.Label2,
          { QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("9") } },
    };
    for (const Geval& g : gevallen) {
        for (const QString& tekst : g.teksten) {
            SCOPED_TRACE(tekst.toStdString());
            g.label->setText(tekst);
            EXPECT_EQ(g.label->geometry().right(), g.ontwerp.right());
            EXPECT_EQ(g.label->y(), g.ontwerp.y());
            EXPECT_GE(g.label->width(), g.label->fontMetrics().horizontalAdvance(tekst));
            EXPECT_LT(g.label->geometry().right(), g.buur->x()) << "runs into the next text";
            // Close to the next text: no wide gap before it, whatever the number of digits.
            EXPECT_LE(g.buur->x() - g.label->geometry().right(), g.buur->x() - g.ontwerp.right());
        }
    }
    // Left-aligned labels still grow to the right from their left edge.
    h.scherm.lblMaxScore->setText(QStringLiteral("10"));
    EXPECT_EQ(h.scherm.lblMaxScore->x(), tw(2640));
}

TEST(Einde, FarewellShowsOnePhraseALine)
{
    QTemporaryDir leeg;   // no photograph: the text stands on the plain grey
    nep::AndereMap map(leeg.path());
    frmEinde einde(QStringLiteral("Anna"));
    platform::Label* label = einde.Label1;
    EXPECT_EQ(label->text(), frmEinde::afscheid()) << "the text itself stays as it is";
    EXPECT_EQ(label->geometry(), twRect(3600, 1200, 4815, 1455));
    const QStringList zinnen = frmEinde::afscheid().split(QRegularExpression(QStringLiteral(" {2,}")));
    ASSERT_EQ(zinnen.size(), 4);

    // The lines of ink, top to bottom, and how wide each one is.
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QList<QPair<int, int>> regels;   // left and right ink column of each line
    bool inRegel = false;
    for (int y = 0; y < img.height(); ++y) {
        int links = -1, rechts = -1;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) > 128 && qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) > 96) {   // dark blue ink
                if (links < 0)
                    links = x;
                rechts = x;
            }
        }
        if (links >= 0 && !inRegel)
            regels.append({ links, rechts });
        else if (links >= 0) {
            regels.last().first = std::min(regels.last().first, links);
            regels.last().second = std::max(regels.last().second, rechts);
        }
        inRegel = links >= 0;
    }
    ASSERT_EQ(regels.size(), 4);
    const QFontMetrics maat(label->font());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(zinnen[i].toStdString());
        const int breed = regels[i].second - regels[i].first + 1;
        EXPECT_NEAR(breed, maat.tightBoundingRect(zinnen[i]).width(), 4);
        EXPECT_LE(regels[i].first, 2) << "each line starts at the left edge";
    }
}

TEST(Foto, ParkPhotographsHaveTheShapeTheyAreShownIn)
{
    // Shown stretched to 7335 x 8415 twips on the main screen.
    const double vorm = 8415.0 / 7335.0;
    for (int n = 1; n <= 10; ++n) {
        const QString pad = platform::programmaPad(QStringLiteral("Beeld"), QStringLiteral("park%1.jpg").arg(n));
        SCOPED_TRACE(pad.toStdString());
        QImageReader lezer(pad);
        const QSize maat = lezer.size();
        ASSERT_TRUE(maat.isValid());
        EXPECT_GE(maat.width(), 980);
        EXPECT_NEAR(double(maat.height()) / maat.width(), vorm, 0.01);
        EXPECT_LE(QFileInfo(pad).size(), 400 * 1024) << "a sensible size";
        EXPECT_FALSE(lezer.read().isNull());
    }
}
