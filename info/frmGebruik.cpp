#include "frmGebruik.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/Tekst.h"
#include "platform/TweeRegelKnop.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

// The agreement text is compiled into this static library; resources must be initialised
// outside any namespace.
static void laadInfoBron()
{
    Q_INIT_RESOURCE(info);
}

using platform::arial;
using platform::twRect;

namespace {

// The two contact labels are links to screen readers: named by their text, with the address they
// open as description and a press action that opens it.
const char* const kLinkEigenschap = "tuvrikLink";

class LinkToegang : public QAccessibleWidget
{
public:
    explicit LinkToegang(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return static_cast<QLabel*>(widget())->text().trimmed();
        case QAccessible::Description:
            return widget()->toolTip();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actie) override
    {
        if (actie == pressAction()) {
            // The screen opens the address, as a click does.
            QKeyEvent druk(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(widget(), &druk);
        } else {
            QAccessibleWidget::doAction(actie);
        }
    }
};

QAccessibleInterface* linkToegang(const QString& klasse, QObject* object)
{
    if (klasse == QLatin1String(platform::Label::staticMetaObject.className()) && object->isWidgetType()
        && object->property(kLinkEigenschap).toBool())
        return new LinkToegang(static_cast<QWidget*>(object));
    return nullptr;
}

// The focus mark of a link reached by Tab: a dotted frame in the links' blue, just around it.
class FocusRand : public QWidget
{
public:
    explicit FocusRand(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void omring(const QWidget* doel)
    {
        setGeometry(doel->geometry().adjusted(-3, -2, 3, 2));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(kleur::blauw, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

frmGebruik::frmGebruik(QWidget* hoofdscherm, QWidget* parent)
    : QWidget(parent)
    , m_hoofdscherm(hoofdscherm)
{
    setObjectName(QStringLiteral("frmGebruik"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::zonderControlBox(this);
    setWindowTitle(QStringLiteral("   MIRAVO - Uw partner in educatieve software"));
    setWindowIcon(platform::programmaIcoon());
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    resize(platform::tw(15240), platform::tw(10110));

    bouwScherm();

    // Load: the two links take the hand pointer, the picture curHand holds, drawn as sharp as the
    // screen shows it (the plain pointing hand when the picture is missing).
    const QCursor hand = platform::handCursorBij(devicePixelRatioF());
    lblMail->setCursor(hand);
    lblURL->setCursor(hand);
}

void frmGebruik::bouwScherm()
{
    imgMiravo = new platform::Afbeelding(this);
    imgMiravo->setGeometry(twRect(360, 240, 3240, 2220));
    imgMiravo->setPicture(platform::prent(QStringLiteral("miravo_logo.png")));
    imgMiravo->setAccessibleName(QStringLiteral("MIRAVO"));

    const QFont linkFont = arial(12, true, true);
    lblEmail = platform::Label::maak(this, QStringLiteral("E-mail : "), twRect(3840, 240, 1095, 375), arial(12, true), kleur::blauw);
    lblMail = platform::Label::maak(this, contactAdres() + QLatin1Char(' '), twRect(5760, 240, 3255, 375), linkFont, kleur::blauw);
    lblWebsite = platform::Label::maak(this, QStringLiteral("Website : "), twRect(3840, 1680, 1455, 375), arial(12, true), kleur::blauw);
    lblURL = platform::Label::maak(this, getoondAdres(), twRect(5760, 1680, 3735, 375), linkFont, kleur::blauw);
    lblGebruik = platform::Label::maak(this, QStringLiteral("GEBRUIKSOVEREENKOMST"), twRect(360, 2760, 4455, 495),
                           arial(14.25, true, true), kleur::rood);
    static const bool fabriek = (QAccessible::installFactory(linkToegang), true);
    (void)fabriek;
    m_focusRand = new FocusRand(this);
    for (platform::Label* link : { lblMail, lblURL }) {
        link->setProperty(kLinkEigenschap, true);
        // The label may have been met as plain text while it was made: forget that.
        if (QAccessibleInterface* oud = QAccessible::queryAccessibleInterface(link))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(oud));
        link->installEventFilter(this);
        link->setToolTip(link == lblMail ? mailAdres().toString() : geopendAdres());
        // Reached by Tab; Return or Space opens the address as a click does.
        link->setFocusPolicy(Qt::TabFocus);
    }

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twRect(360, 3360, 11535, 3735));
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setWordWrapMode(QTextOption::WordWrap);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setTabChangesFocus(true);
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, kleur::lichtGeel);
    pal.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(pal);
    QString tekst = overeenkomst();
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text2->setPlainText(tekst);

    cmdSluit = new platform::TweeRegelKnop(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit->setGeometry(twRect(4680, 7440, 3375, 615));
    cmdSluit->setFont(arial(9.75, true));
    cmdSluit->setAutoDefault(false);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::sluitMetAkkoord);
    setTabOrder(lblMail, lblURL);
    setTabOrder(lblURL, Text2);
    setTabOrder(Text2, cmdSluit);

    curHand = new platform::Afbeelding(this);
    curHand->setGeometry(twRect(2400, 8640, 465, 480));
    curHand->setPicture(platform::prent(QStringLiteral("hand.png")));
    curHand->hide();
}

QString frmGebruik::contactAdres()
{
    return QStringLiteral(TUVRIK_CONTACT_MAIL);
}

QString frmGebruik::getoondAdres()
{
    return QStringLiteral(TUVRIK_SHOWN_URL);
}

QString frmGebruik::geopendAdres()
{
    return QStringLiteral(TUVRIK_OPENED_URL);
}

QString frmGebruik::mailOnderwerp()
{
    return QStringLiteral("Een bedenking, een vraagje, ... voor MIRAVO.");
}

QUrl frmGebruik::mailAdres()
{
    // Commas and dots stay as they are; a blank is handed on as %20, since the system's opener
    // takes the address as one word. The mail program reads it back as a blank.
    QUrl adres;
    adres.setScheme(QStringLiteral("mailto"));
    adres.setPath(contactAdres());
    adres.setQuery(QStringLiteral("subject=") + mailOnderwerp(), QUrl::DecodedMode);
    return adres;
}

QUrl frmGebruik::webAdres()
{
    return QUrl(geopendAdres(), QUrl::TolerantMode);
}

QByteArray frmGebruik::overeenkomstBestand()
{
    static const bool geladen = (laadInfoBron(), true);
    (void)geladen;
    QFile bestand(QStringLiteral(":/info/overeenkomst.txt"));
    if (!bestand.open(QIODevice::ReadOnly))
        return QByteArray();
    return bestand.readAll();
}

QString frmGebruik::overeenkomst()
{
    return platform::vanWindows1252(overeenkomstBestand());
}

bool frmGebruik::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lblMail && watched != lblURL)
        return QWidget::eventFilter(watched, event);
    auto* label = static_cast<QWidget*>(watched);
    const QUrl adres = watched == lblMail ? mailAdres() : webAdres();
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* muis = static_cast<QMouseEvent*>(event);
        if (muis->button() == Qt::LeftButton && label->rect().contains(muis->position().toPoint())) {
            // Each click hands its address to the system; this screen stays as it is.
            QDesktopServices::openUrl(adres);
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if ((toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter || toets->key() == Qt::Key_Space)
            && (toets->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!toets->isAutoRepeat())   // a held key opens the address once
                QDesktopServices::openUrl(adres);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        static_cast<FocusRand*>(m_focusRand)->omring(label);
        break;
    case QEvent::FocusOut:
        m_focusRand->hide();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGebruik::sluitMetAkkoord()
{
    // The main screen comes back as it was left, before this screen goes.
    if (m_hoofdscherm) {
        m_hoofdscherm->show();
        m_hoofdscherm->raise();
        m_hoofdscherm->activateWindow();
    }
    emit akkoord();
    m_sluitenToegestaan = true;
    close();
}

void frmGebruik::closeEvent(QCloseEvent* event)
{
    if (m_sluitenToegestaan)
        event->accept();
    else
        event->ignore();   // only the agree button leads back to the game
}
