// Image controls to screen readers and to the keyboard.
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records a failure when the widget has no accessible interface but still returns the null, so
// each caller that uses the result asserts on it itself.
QAccessibleInterface* toegang(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(i, nullptr);
    return i;
}

// Renders the widget afresh with grab and scans every pixel for exact navy, stopping at the first
// hit. Because it renders at the moment of the call, a change in focus shows at once, with no
// event loop needed.
bool heeftMark(platform::Afbeelding& beeld)
{
    // The mark is navy; none of the test's pictures holds that colour.
    const QImage beeldje = beeld.grab().toImage();
    for (int y = 0; y < beeldje.height(); ++y)
        for (int x = 0; x < beeldje.width(); ++x)
            if (beeldje.pixel(x, y) == qRgb(0, 0, 0x80))
                return true;
    return false;
}

} // namespace

TEST(AfbeeldingToegang, KlikbaarBeeldIsEenKnopMetZijnTooltipEnEenDrukactie)
{
    QWidget venster;
    platform::Afbeelding icoon(&venster);
    icoon.setPicture(platform::prent(QStringLiteral("icoon_help.png")));
    // The accessible name below is expected to be this tooltip text.
    icoon.setToolTipText(QStringLiteral("HELP : Uitleg"));
    int klikken = 0;
    QObject::connect(&icoon, &platform::Afbeelding::clicked, [&] { ++klikken; });

    QAccessibleInterface* i = toegang(&icoon);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), "HELP : Uitleg");
    QAccessibleActionInterface* acties = i->actionInterface();
    ASSERT_NE(acties, nullptr);
    ASSERT_TRUE(acties->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // klikken is read right after, so the press must emit clicked before doAction returns.
    acties->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klikken, 1);

    // Disabled, it offers no press and a press does nothing.
    icoon.setEnabled(false);
    // The same interface pointer is used after disabling, so its action list must follow the
    // current enabled state.
    EXPECT_FALSE(acties->actionNames().contains(QAccessibleActionInterface::pressAction()));
    acties->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(klikken, 1);
    EXPECT_TRUE(i->state().disabled);
}

TEST(AfbeeldingToegang, PijlHeetNaarZijnHintZodraDieErIs)
{
    QWidget venster;
    platform::Afbeelding pijl(&venster);
    pijl.setPicture(platform::prent(QStringLiteral("pijl_omhoog.png")));
    pijl.setAccessibleName(QStringLiteral("pijl omhoog"));
    // A receiver with an empty body on clicked. The face below has no receiver and no tooltip and
    // reports Graphic; the arrow, with a receiver, is expected to report Button.
    QObject::connect(&pijl, &platform::Afbeelding::clicked, [] {});
    QAccessibleInterface* i = toegang(&pijl);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), "pijl omhoog");
    pijl.setToolTip(QStringLiteral("Maak het getal 6 groter"));
    // Once a hint is set it becomes the name, and the name given earlier moves to the description.
    EXPECT_EQ(i->text(QAccessible::Name), "Maak het getal 6 groter");
    EXPECT_EQ(i->text(QAccessible::Description), "pijl omhoog");
}

TEST(AfbeeldingToegang, GezichtEnFotoZijnBenoemdeAfbeeldingen)
{
    QWidget venster;
    platform::Afbeelding gezicht(&venster);
    QAccessibleInterface* i = toegang(&gezicht);
    ASSERT_NE(i, nullptr);
    // Even without a picture, the face already reports Graphic.
    EXPECT_EQ(i->role(), QAccessible::Graphic);
    const struct
    {
        const char* prent;
        const char* naam;
    } gevallen[] = { { "goed.png", "goed" }, { "fout.png", "fout" } };
    for (const auto& g : gevallen) {
        gezicht.setPicture(platform::prent(QString::fromLatin1(g.prent)));
        // The name follows the picture's file name without its extension: "goed.png" gives "goed".
        EXPECT_EQ(i->text(QAccessible::Name), g.naam);
        // Passes when there is no action interface at all, or when there is one without a press
        // action.
        EXPECT_FALSE(i->actionInterface() && i->actionInterface()->actionNames().contains(
                         QAccessibleActionInterface::pressAction()));
    }

    platform::Afbeelding foto(&venster);
    // A pixmap built in memory, with no file name to take a name from; the name comes only from
    // setAccessibleName.
    QPixmap park(10, 10);
    park.fill(Qt::green);
    foto.setPicture(park);
    foto.setAccessibleName(QStringLiteral("achtergrondfoto"));
    EXPECT_EQ(toegang(&foto)->role(), QAccessible::Graphic);
    EXPECT_EQ(toegang(&foto)->text(QAccessible::Name), "achtergrondfoto");
}

TEST(AfbeeldingToets, TabBereiktHetEnSpatieOfEnterKlikt)
{
    QWidget venster;
    venster.resize(200, 100);
    platform::Afbeelding eerste(&venster);
    eerste.setGeometry(0, 0, 42, 42);
    platform::Afbeelding icoon(&venster);
    icoon.setGeometry(50, 0, 42, 42);
    icoon.setPicture(platform::prent(QStringLiteral("icoon_info.png")));
    // Focus policy stays NoFocus until setToetsbaar(true) is called.
    EXPECT_EQ(icoon.focusPolicy(), Qt::NoFocus) << "only when asked for";
    // The first image has no picture; it only gives Tab a place to start from.
    eerste.setToetsbaar(true);
    icoon.setToetsbaar(true);
    EXPECT_EQ(icoon.focusPolicy(), Qt::TabFocus) << "a click gives no focus, so a mouse user sees no mark";
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    QSignalSpy klik(&icoon, &platform::Afbeelding::clicked);
    eerste.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&eerste, Qt::Key_Tab);
    ASSERT_TRUE(icoon.hasFocus());

    QTest::keyClick(&icoon, Qt::Key_Space);
    QTest::keyClick(&icoon, Qt::Key_Return);
    QTest::keyClick(&icoon, Qt::Key_Enter, Qt::KeypadModifier);
    // Space, Return and keypad Enter each give one click: 3 in all.
    EXPECT_EQ(klik.count(), 3);

    // A held key: only its first press counts.
    QTest::keyPress(&icoon, Qt::Key_Space);
    QKeyEvent herhaling(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&icoon, &herhaling);
    QApplication::sendEvent(&icoon, &herhaling);
    QTest::keyRelease(&icoon, Qt::Key_Space);
    // One press, two auto-repeats and one release add exactly one click: 3 + 1 = 4.
    EXPECT_EQ(klik.count(), 4);

    // Other keys go on to the window.
    QTest::keyClick(&icoon, Qt::Key_A);
    // A key other than Space, Return or Enter adds no click.
    EXPECT_EQ(klik.count(), 4);
}

TEST(AfbeeldingToets, FocusmarkAlleenBijToetsenbordfocus)
{
    QWidget venster;
    venster.resize(200, 100);
    platform::Afbeelding icoon(&venster);
    icoon.setGeometry(0, 0, 42, 42);
    icoon.setPicture(platform::prent(QStringLiteral("icoon_info.png")));
    icoon.setToetsbaar(true);
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    EXPECT_FALSE(heeftMark(icoon));
    icoon.setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(heeftMark(icoon)) << "no keyboard use yet";
    // Setting this attribute by hand stands for the window having seen a focus change from the
    // keyboard; only with it does the focused image show its mark.
    venster.setAttribute(Qt::WA_KeyboardFocusChange);
    EXPECT_TRUE(heeftMark(icoon));
    icoon.clearFocus();
    // Without focus there is no mark, even though the window keeps the attribute.
    EXPECT_FALSE(heeftMark(icoon));
}
