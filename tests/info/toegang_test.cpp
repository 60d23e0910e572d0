// The agreement screen to screen readers and to the keyboard.
#include "info/frmGebruik.h"

#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "support/ToegangBoom.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Catches what the screen hands to the system instead of opening a mail program or browser.
class Opener : public QObject
{
    Q_OBJECT
public:
    // Registers this object for the mailto and https schemes, so each address the screen hands to
    // QDesktopServices lands in the open slot instead of reaching the system. The slot is found by
    // its name as a string, so it must stay a slot called open that takes a QUrl.
    Opener()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    // Removes both handlers again, so a later Opener or test starts from the system's own
    // handling.
    ~Opener() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    // Every address in the order it arrived; the tests compare by index, so the order of presses
    // matters.
    QList<QUrl> geopend;

public slots:
    void open(const QUrl& adres) { geopend << adres; }
};

// The agreement screen with a hidden parent, shown and made active before any test step runs.
struct Scherm
{
    Scherm()
    {
        // The screen is a member here, not on the heap, so closing it must not delete it.
        s.setAttribute(Qt::WA_DeleteOnClose, false);
        s.show();
        s.activateWindow();
        // An active window is needed for keyboard focus and Tab to work. EXPECT rather than
        // ASSERT, because a constructor cannot end the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
    }
    // Declared before s, so it is built first and destroyed after s; s then leaves its parent's
    // child list before the parent goes, and the parent never deletes a member.
    QWidget hoofd;
    frmGebruik s { &hoofd };
};

} // namespace

TEST(frmGebruikToegang, ElkeBedieningIsBenoemdMetZijnRol)
{
    Scherm scherm;
    frmGebruik& s = scherm.s;
    const std::vector<ToegangKnoop> boom = toegangBoom(&s);

    const struct
    {
        QObject* object;
        QAccessible::Role rol;
        QString naam;
    } verwacht[] = {
        { s.lblMail, QAccessible::Link, frmGebruik::contactAdres() },
        { s.lblURL, QAccessible::Link, frmGebruik::getoondAdres() },
        { s.cmdSluit, QAccessible::Button, QStringLiteral("Ik heb de overeenkomst gelezen en ga akkoord") },
        { s.Text2, QAccessible::EditableText, QString() },
        { s.imgMiravo, QAccessible::Graphic, QStringLiteral("MIRAVO") },
        { s.lblGebruik, QAccessible::StaticText, QStringLiteral("GEBRUIKSOVEREENKOMST") },
    };
    for (const auto& v : verwacht) {
        const ToegangKnoop* k = knoopVan(boom, v.object);
        ASSERT_NE(k, nullptr) << v.object->objectName().toStdString() << " " << v.naam.toStdString();
        EXPECT_EQ(k->rol, v.rol) << v.naam.toStdString();
        // An empty name skips the name check; for the text box only the role is checked.
        if (!v.naam.isEmpty()) {
            EXPECT_EQ(k->naam, v.naam);
        }
    }
    // The links say where they lead and can be pressed; the text box holds the whole agreement.
    EXPECT_EQ(knoopVan(boom, s.lblMail)->beschrijving, frmGebruik::mailAdres().toString());
    EXPECT_EQ(knoopVan(boom, s.lblURL)->beschrijving, frmGebruik::geopendAdres());
    EXPECT_TRUE(knoopVan(boom, s.lblURL)->acties.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(knoopVan(boom, s.lblURL)->i->state().linked);
    QAccessibleTextInterface* tekst = knoopVan(boom, s.Text2)->i->textInterface();
    ASSERT_NE(tekst, nullptr);
    // The text box holds the whole decoded agreement, which the agreement test puts at 5207
    // characters; more than 5000 rules out a cut-off text.
    EXPECT_GT(tekst->characterCount(), 5000);
    EXPECT_TRUE(knoopVan(boom, s.Text2)->i->state().readOnly);
    // The hidden pointer picture is not in the tree.
    EXPECT_EQ(knoopVan(boom, s.curHand), nullptr);
}

TEST(frmGebruikToegang, LinksOpenenViaDeDrukactie)
{
    // Built before the screen, so both handlers are in place before the first press and are
    // removed only after the screen is gone.
    Opener opener;
    Scherm scherm;
    const std::vector<ToegangKnoop> boom = toegangBoom(&scherm.s);
    knoopVan(boom, scherm.s.lblMail)->i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    knoopVan(boom, scherm.s.lblURL)->i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // geopend is read straight after the two presses, with no wait, so each press must reach the
    // handler before doAction returns.
    ASSERT_EQ(opener.geopend.size(), 2);
    EXPECT_EQ(opener.geopend[0], frmGebruik::mailAdres());
    EXPECT_EQ(opener.geopend[1], frmGebruik::webAdres());
    EXPECT_TRUE(scherm.s.isVisible()) << "the screen stays";
}

TEST(frmGebruikToegang, TabLooptLangsLinksTekstEnKnop)
{
    Opener opener;
    Scherm scherm;
    frmGebruik& s = scherm.s;
    s.lblMail->setFocus(Qt::TabFocusReason);
    // The last entry is the first link again: one Tab from the button wraps the focus back round.
    // The loop checks the focus before each Tab, so the final Tab is pressed but not checked.
    const QWidget* volgorde[] = { s.lblMail, s.lblURL, s.Text2, s.cmdSluit, s.lblMail };
    for (const QWidget* w : volgorde) {
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // Return and Space on a link open its address; a held key opens it once.
    s.lblURL->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.lblURL, Qt::Key_Return);
    s.lblMail->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s.lblMail, Qt::Key_Space);
    // The last argument marks the event as an auto-repeat, as a held key sends it; the count
    // staying at 2 shows the repeat opens nothing.
    QKeyEvent herhaling(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(s.lblMail, &herhaling);
    ASSERT_EQ(opener.geopend.size(), 2);
    EXPECT_EQ(opener.geopend[0], frmGebruik::webAdres());
    EXPECT_EQ(opener.geopend[1], frmGebruik::mailAdres());

    // A focused link carries a visible mark; the mouse user, who never tabs, never sees it.
    const QWidget* mark = nullptr;
    // The mark is taken to be a visible child that covers the link's whole rectangle and lets
    // mouse events through; if several match, the last one found wins.
    for (QWidget* kind : s.findChildren<QWidget*>())
        if (kind->isVisible() && kind->geometry().contains(s.lblMail->geometry()) && kind != s.lblMail
            && kind->testAttribute(Qt::WA_TransparentForMouseEvents))
            mark = kind;
    EXPECT_NE(mark, nullptr);
    s.Text2->setFocus(Qt::TabFocusReason);
    // The `mark &&` keeps this line from dereferencing null when the search above found nothing.
    EXPECT_FALSE(mark && mark->isVisible());
}

#include "toegang_test.moc"
