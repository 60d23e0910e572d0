#include "frmGebruik.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/Tekst.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <array>

// The agreement text is compiled into this static library; resources must be initialised
// outside any namespace.
static void laadInfoBron()
{
    Q_INIT_RESOURCE(info);
}

using platform::arial;
using platform::twRect;

namespace {

// A push button whose caption wraps at word boundaries when it is wider than the button, as the
// agree button's long caption must on its two-line face. "&" still marks the Alt shortcut.
class TweeRegelKnop : public QPushButton
{
public:
    TweeRegelKnop(const QString& caption, QWidget* parent)
        : QPushButton(caption, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton optie;
        initStyleOption(&optie);
        const QString caption = optie.text;
        optie.text.clear();
        painter.drawControl(QStyle::CE_PushButton, optie);

        QRect vak = style()->subElementRect(QStyle::SE_PushButtonContents, &optie, this);
        if (isDown())
            vak.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &optie, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &optie, this));
        int vlaggen = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &optie, this))
            vlaggen |= Qt::TextHideMnemonic;
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(vak, vlaggen, caption);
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
    setWindowIcon(platform::prent(QStringLiteral("tuvrik_icon.png")));
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    resize(platform::tw(15240), platform::tw(10110));

    bouwScherm();

    // Load: the two links take the hand pointer.
    const QCursor hand = curHand->picture().isNull() ? platform::handCursor() : QCursor(curHand->picture(), 13, 5);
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
    for (platform::Label* link : { lblMail, lblURL }) {
        link->installEventFilter(this);
        link->setToolTip(link == lblMail ? mailAdres().toString() : geopendAdres());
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
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, kleur::lichtGeel);
    pal.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(pal);
    QString tekst = overeenkomst();
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text2->setPlainText(tekst);

    cmdSluit = new TweeRegelKnop(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit->setGeometry(twRect(4680, 7440, 3375, 615));
    cmdSluit->setFont(arial(9.75, true));
    cmdSluit->setAutoDefault(false);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::sluitMetAkkoord);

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
    if (event->type() == QEvent::MouseButtonRelease && (watched == lblMail || watched == lblURL)) {
        const auto* muis = static_cast<QMouseEvent*>(event);
        const auto* label = static_cast<QWidget*>(watched);
        if (muis->button() == Qt::LeftButton && label->rect().contains(muis->position().toPoint())) {
            // Each click hands its address to the system; this screen stays as it is.
            QDesktopServices::openUrl(watched == lblMail ? mailAdres() : webAdres());
            return true;
        }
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
