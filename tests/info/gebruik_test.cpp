// The agreement screen on its own: its window, its controls, the read-only text, agreeing.
#include "info/frmGebruik.h"

#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "platform/Venster.h"
#include "support/Wacht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>


namespace {

QColor tekstKleur(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

TEST(frmGebruik, WindowWithoutControlBox)
{
    QWidget hoofd;
    frmGebruik scherm(&hoofd);
    scherm.setAttribute(Qt::WA_DeleteOnClose, false);   // lives on the stack here
    EXPECT_EQ(scherm.windowTitle(), QStringLiteral("   MIRAVO - Uw partner in educatieve software"));
    const Qt::WindowFlags vlaggen = scherm.windowFlags();
    EXPECT_TRUE(vlaggen & Qt::WindowTitleHint);
    EXPECT_FALSE(vlaggen & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(vlaggen & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(vlaggen & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(vlaggen & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(scherm.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    // A close request from the window manager changes nothing.
    platform::toonGemaximaliseerd(&scherm);
    EXPECT_TRUE(scherm.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(scherm.close());
    EXPECT_TRUE(scherm.isVisible());
}

TEST(frmGebruik, ControlsAsLaidOut)
{
    ASSERT_DOUBLE_EQ(platform::twipsPerPixel(), 15.0);   // the offscreen screen is 96 DPI: places in pixels
    QWidget hoofd;
    frmGebruik scherm(&hoofd);
    scherm.setAttribute(Qt::WA_DeleteOnClose, false);

    struct Regel
    {
        platform::Label* label;
        QString tekst;
        QRect plek;
        double punten;
        bool onderstreept;
        QColor kleur;
    };
    const QColor blauw(0, 0, 0xFF);
    const Regel regels[] = {
        { scherm.lblEmail, QStringLiteral("E-mail : "), QRect(256, 16, 73, 25), 12, false, blauw },
        { scherm.lblMail, frmGebruik::contactAdres() + QLatin1Char(' '), QRect(384, 16, 217, 25), 12, true, blauw },
        { scherm.lblWebsite, QStringLiteral("Website : "), QRect(256, 112, 97, 25), 12, false, blauw },
        { scherm.lblURL, frmGebruik::getoondAdres(), QRect(384, 112, 249, 25), 12, true, blauw },
        { scherm.lblGebruik, QStringLiteral("GEBRUIKSOVEREENKOMST"), QRect(24, 184, 297, 33), 14.25, true,
          QColor(0xFF, 0, 0) },
    };
    for (const Regel& r : regels) {
        SCOPED_TRACE(r.tekst.toStdString());
        EXPECT_EQ(r.label->text(), r.tekst);
        EXPECT_EQ(r.label->textFormat(), Qt::PlainText);
        EXPECT_EQ(r.label->geometry(), r.plek);
        EXPECT_DOUBLE_EQ(r.label->font().pointSizeF(), r.punten);
        EXPECT_TRUE(r.label->font().bold());
        EXPECT_EQ(r.label->font().underline(), r.onderstreept);
        EXPECT_EQ(tekstKleur(r.label), r.kleur);
        EXPECT_FALSE(r.label->autoFillBackground());   // transparent
    }

    // The two links show the hand; the hidden curHand holds its picture.
    EXPECT_TRUE(scherm.lblMail->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(scherm.lblURL->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(scherm.curHand->isVisibleTo(&scherm));
    ASSERT_FALSE(scherm.curHand->picture().isNull());
    for (QWidget* link : { static_cast<QWidget*>(scherm.lblMail), static_cast<QWidget*>(scherm.lblURL) }) {
        EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(link->cursor().hotSpot(), QPoint(13, 5));
    }

    // The logo, stretched to its frame.
    EXPECT_EQ(scherm.imgMiravo->geometry(), QRect(24, 16, 216, 148));

    // The shown and the opened web address are two values.
    EXPECT_NE(frmGebruik::getoondAdres(), frmGebruik::geopendAdres());
    EXPECT_FALSE(frmGebruik::contactAdres().isEmpty());

    // The agree button with its Alt shortcut.
    EXPECT_EQ(scherm.cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    EXPECT_EQ(scherm.cmdSluit->geometry(), QRect(312, 496, 225, 41));
    EXPECT_DOUBLE_EQ(scherm.cmdSluit->font().pointSizeF(), 9.75);
    EXPECT_TRUE(scherm.cmdSluit->font().bold());
    EXPECT_EQ(scherm.cmdSluit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
}

TEST(frmGebruik, AgreementTextIsReadOnlyWrappedAndScrollable)
{
    QWidget hoofd;
    frmGebruik scherm(&hoofd);
    scherm.setAttribute(Qt::WA_DeleteOnClose, false);
    platform::toonGemaximaliseerd(&scherm);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scherm));

    QPlainTextEdit* tekst = scherm.Text2;
    EXPECT_EQ(tekst->geometry(), QRect(24, 224, 769, 249));
    EXPECT_EQ(tekst->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(tekst->font(), QApplication::font(tekst));   // the toolkit's default font
    EXPECT_EQ(tekst->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(tekst->wordWrapMode(), QTextOption::WordWrap);
    EXPECT_EQ(tekst->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The text shown is the agreement, line for line.
    QString verwacht = frmGebruik::overeenkomst();
    verwacht.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(tekst->toPlainText().toStdString(), verwacht.toStdString());
    const QString voor = tekst->toPlainText();

    // Typing changes nothing; the text can still be selected and scrolled.
    tekst->setFocus();
    QTest::keyClicks(tekst->viewport(), QStringLiteral("xyz"));
    QTest::keyClick(tekst->viewport(), Qt::Key_Delete);
    QTest::keyClick(tekst->viewport(), Qt::Key_Backspace);
    EXPECT_EQ(tekst->toPlainText(), voor);
    QTest::keyClick(tekst->viewport(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tekst->textCursor().selectedText().size(), voor.size());
    ASSERT_GT(tekst->verticalScrollBar()->maximum(), 0) << "the agreement is longer than its box";
    tekst->verticalScrollBar()->setValue(tekst->verticalScrollBar()->maximum());
    EXPECT_EQ(tekst->verticalScrollBar()->value(), tekst->verticalScrollBar()->maximum());

    // Wrapped at the box's width: no horizontal scrolling, more lines shown than stored.
    EXPECT_EQ(tekst->horizontalScrollBar()->maximum(), 0);
    int schermregels = 0;
    for (QTextBlock b = tekst->document()->begin(); b.isValid(); b = b.next())
        schermregels += b.layout()->lineCount();
    EXPECT_GT(schermregels, 50);
}

TEST(frmGebruik, AgreeingShowsTheMainScreenAndReleasesTheScreen)
{
    QWidget hoofd;
    hoofd.setWindowTitle(QStringLiteral("hoofd"));
    hoofd.show();
    QPointer<frmGebruik> scherm = new frmGebruik(&hoofd);
    QSignalSpy akkoord(scherm.data(), &frmGebruik::akkoord);
    platform::toonGemaximaliseerd(scherm);
    hoofd.hide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scherm));

    // Clicking a label that is no link, or the text, does not agree.
    QTest::mouseClick(scherm->lblGebruik, Qt::LeftButton);
    EXPECT_EQ(akkoord.count(), 0);
    EXPECT_FALSE(hoofd.isVisible());

    // Alt+A is the button's shortcut (it presses the button visibly, then clicks).
    scherm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scherm));
    QTest::keyClick(scherm.data(), Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(nep::wachtOpWaarde([&] { return akkoord.count(); }, 1, "the agreement"));
    EXPECT_TRUE(hoofd.isVisible());
    EXPECT_TRUE(nep::wachtTot([&] { return scherm.isNull(); }, "the screen to close and be released"));
}
