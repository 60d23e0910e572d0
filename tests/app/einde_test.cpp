// The end screen on its own: its window, the name, the farewell, the photograph, its timer.
#include "app/frmEinde.h"

#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"
#include "support/AndereMap.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

TEST(frmEinde, WindowAndControls)
{
    ASSERT_DOUBLE_EQ(platform::twipsPerPixel(), 15.0);   // the offscreen screen is 96 DPI: places in pixels
    frmEinde scherm(QStringLiteral("Anna"));
    EXPECT_EQ(scherm.windowTitle(), QStringLiteral("  TUVRIK"));
    EXPECT_FALSE(scherm.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(scherm.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(scherm.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    // One row per label: its expected position in pixels, point size and text colour.
    struct Regel
    {
        platform::Label* label;
        QPoint plek;
        double punten;
        QColor kleur;
    };
    // These pixel places hold only because twipsPerPixel is 15 here; 240 pixels are 3600 twips.
    const Regel regels[] = {
        { scherm.Label2, QPoint(240, 40), 20.25, QColor(0, 0, 0xC0) },
        { scherm.lblNaam, QPoint(368, 40), 20.25, QColor(0xC0, 0, 0) },
        { scherm.Label1, QPoint(240, 80), 15.75, QColor(0, 0, 0xC0) },
    };
    for (const Regel& r : regels) {
        SCOPED_TRACE(r.label->text().toStdString());
        EXPECT_EQ(r.label->pos(), r.plek);
        EXPECT_EQ(r.label->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(r.label->font().pointSizeF(), r.punten);
        EXPECT_TRUE(r.label->font().bold());
        EXPECT_EQ(r.label->palette().color(QPalette::WindowText), r.kleur);
        EXPECT_FALSE(r.label->autoFillBackground());   // transparent over the photograph
        EXPECT_EQ(r.label->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(scherm.Label2->text(), QStringLiteral("Bedankt,"));
    EXPECT_EQ(scherm.Label1->geometry(), QRect(240, 80, 321, 97));
    EXPECT_TRUE(scherm.Label1->wordWrap());

    // The photograph lies behind everything, the two lines draw its right and bottom edges.
    EXPECT_EQ(scherm.imgEinde->geometry(), QRect(0, 0, 801, 561));
    // Index 0 among the children puts the photograph first in stacking order, so its siblings draw
    // over it.
    EXPECT_EQ(scherm.children().indexOf(scherm.imgEinde), 0);
    const QRect onder = scherm.Line4->geometry();
    const QRect rechts = scherm.Line5->geometry();
    // The bottom line must cross y 560, the photograph's last row (0 + 561 - 1), and span its full
    // width; the right line crosses x 800 in the same way.
    EXPECT_TRUE(onder.top() <= 560 && 560 <= onder.bottom());
    EXPECT_TRUE(onder.left() <= 0 && onder.right() >= 800);
    // At most 3 pixels thick, so it reads as a line and not a bar.
    EXPECT_LE(onder.height(), 3);
    EXPECT_TRUE(rechts.left() <= 800 && 800 <= rechts.right());
    EXPECT_TRUE(rechts.top() <= 0 && rechts.bottom() >= 560);
    EXPECT_LE(rechts.width(), 3);

    // "Bedankt," and the name stand on one line, the name to its right.
    EXPECT_EQ(scherm.lblNaam->y(), scherm.Label2->y());
    EXPECT_GT(scherm.lblNaam->x(), scherm.Label2->x());
}

TEST(frmEinde, FarewellWithItsRunsOfBlanks)
{
    // afscheid is static, so the text is checked before any screen is built.
    const QString tekst = frmEinde::afscheid();
    EXPECT_EQ(tekst.size(), 134);

    QStringList zinnen;
    QList<qsizetype> runs;
    // Runs of two or more blanks separate the phrases; a single blank stays inside a phrase.
    const QRegularExpression blanks(QStringLiteral(" {2,}"));
    qsizetype begin = 0;
    // Each match closes the phrase before it, and begin then moves past the blanks.
    for (auto it = blanks.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        zinnen.append(tekst.mid(begin, m.capturedStart() - begin));
        runs.append(m.capturedLength());
        begin = m.capturedEnd();
    }
    // The text after the last run is the fourth phrase.
    zinnen.append(tekst.mid(begin));
    EXPECT_EQ(zinnen, QStringList({ QStringLiteral("Vond je het de moeite waard ?"), QStringLiteral("Fijn zo !"),
                                    QStringLiteral("Bedankt voor je moeite en ..."),
                                    QStringLiteral("tot een volgende keer !") }));
    // The four phrases hold 29 + 9 + 29 + 23 = 90 characters; with these 44 blanks they make the
    // 134 checked above.
    EXPECT_EQ(runs, QList<qsizetype>({ 18, 16, 10 }));

    frmEinde scherm(QStringLiteral("Anna"));
    EXPECT_EQ(scherm.Label1->text(), tekst);
    // The four phrases need several lines of the label's width.
    const QRect nodig = scherm.Label1->fontMetrics().boundingRect(
        QRect(0, 0, scherm.Label1->width(), 10000), Qt::TextWordWrap, tekst);
    EXPECT_GE(nodig.height(), 3 * scherm.Label1->fontMetrics().lineSpacing());
}

TEST(frmEinde, NameExactlyAsTypedGrowingToTheRight)
{
    struct Geval
    {
        QString naam;
        QString getoond;
    };
    // An empty name shows the fallback word; blanks, markup and long names are shown as typed.
    const Geval gevallen[] = {
        { QString(), QStringLiteral("vriendje") },
        { QStringLiteral("vriendje"), QStringLiteral("vriendje") },
        { QStringLiteral("Jo"), QStringLiteral("Jo") },
        { QStringLiteral("  Jan   Pieter "), QStringLiteral("  Jan   Pieter ") },
        { QStringLiteral("<b>Lien</b> & Ève"), QStringLiteral("<b>Lien</b> & Ève") },
        { QStringLiteral("Maximiliaan Alexander Theodorus van den Berghe"),
          QStringLiteral("Maximiliaan Alexander Theodorus van den Berghe") },
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        frmEinde scherm(g.naam);
        platform::Label* naam = scherm.lblNaam;
        EXPECT_EQ(naam->text(), g.getoond);
        EXPECT_EQ(naam->textFormat(), Qt::PlainText);
        EXPECT_TRUE(naam->autoSize());
        // Left and top edges stay; the width follows the text.
        EXPECT_EQ(naam->pos(), QPoint(368, 40));
        // Measured against the trimmed text, so the blanks around a name do not count toward the
        // minimum width.
        EXPECT_GE(naam->width(), naam->fontMetrics().horizontalAdvance(g.getoond.trimmed()));
    }

    frmEinde kort(QStringLiteral("Jo"));
    frmEinde lang(gevallen[5].naam);
    // A label wider than 106 pixels, and more than three times the two-letter one, shows that
    // autoSize grows it to the right.
    EXPECT_GT(lang.lblNaam->width(), 106);
    EXPECT_GT(lang.lblNaam->width(), 3 * kort.lblNaam->width());
}

TEST(frmEinde, PhotographFromTheProgramFolder)
{
    {
        frmEinde scherm(QStringLiteral("Anna"));
        // The photograph must exist in the program folder, or the check below would prove nothing.
        ASSERT_TRUE(QFile::exists(platform::programmaPad(QStringLiteral("Beeld"), QStringLiteral("park1.jpg"))));
        EXPECT_FALSE(scherm.imgEinde->picture().isNull());
    }
    QTemporaryDir leeg;
    // With the empty folder handed to AndereMap, the same screen must come up without a
    // photograph.
    nep::AndereMap map(leeg.path());
    frmEinde scherm(QStringLiteral("Anna"));
    EXPECT_TRUE(scherm.imgEinde->picture().isNull());
}

TEST(frmEinde, TimeIsUpAfterItsTimerWhateverTheChildDoes)
{
    // Without a photograph, and with clicks, keys and close requests on it, the screen still
    // says once that the time is up, on its timer's first tick.
    QTemporaryDir leeg;
    nep::AndereMap map(leeg.path());
    QElapsedTimer klok;
    klok.start();
    frmEinde scherm(QStringLiteral("Anna"));
    // The spy is attached before the screen is shown, so no tick can be missed.
    QSignalSpy tijdOm(&scherm, &frmEinde::tijdOm);
    EXPECT_EQ(scherm.Timer1->interval(), 3500);
    EXPECT_TRUE(scherm.Timer1->isActive());
    platform::toonGemaximaliseerd(&scherm);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));

    QTest::mouseClick(&scherm, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(scherm.lblNaam, Qt::LeftButton);
    QTest::keyClick(&scherm, Qt::Key_Escape);
    QTest::keyClick(&scherm, Qt::Key_Return);
    QTest::keyClick(&scherm, Qt::Key_F4, Qt::AltModifier);
    // close() returning false means the screen refuses the request and stays open.
    EXPECT_FALSE(scherm.close());
    EXPECT_TRUE(scherm.isVisible());
    // None of the input changed the timer's interval.
    EXPECT_EQ(scherm.Timer1->interval(), 3500);

    ASSERT_TRUE(tijdOm.wait(10000));
    // At least 3400 ms after the clock started, which allows 100 ms below the interval.
    EXPECT_GE(klok.elapsed(), 3400);
    EXPECT_FALSE(scherm.Timer1->isActive());
    // A further 200 ms wait shows that the timer does not fire a second time.
    QTest::qWait(200);
    EXPECT_EQ(tijdOm.count(), 1);
}
