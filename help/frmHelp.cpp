#include "frmHelp.h"

#include "help/HelpTekst.h"
#include "platform/AfbeeldingBron.h"
#include "platform/Kleuren.h"
#include "platform/Controls.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstring>

using platform::tw;
using platform::twRect;

namespace {
const QColor kGrijs(0xC0, 0xC0, 0xC0);
const QColor kZwart(0, 0, 0);
const QColor kWit(0xFF, 0xFF, 0xFF);
} // namespace

frmHelp::frmHelp(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed window of its own: a title bar without system menu or buttons, no taskbar entry.
    // It is an ordinary top-level window, transient for no other, so that a click on the main
    // screen brings the main screen in front of it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::zonderTaakbalk(this);
    setWindowTitle(QStringLiteral("   UITLEG  BIJ   TUVRIK"));
    setWindowIcon(platform::programmaIcoon());
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    setFixedSize(tw(8415), tw(4920));

    const QRect plaatje = twRect(0, 0, 8415, 4215);
    const double dpi = 1440.0 / platform::twipsPerPixel();
    // The pictures hold as many pixels as the screen shows, so text and gradient stay sharp.
    const qreal ratio = devicePixelRatioF();

    picEinde = new help::Beeldvlak(this);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    picEinde->setAccessibleName(QStringLiteral("Uitleg bij Tuvrik"));
    picEinde->setGeometry(plaatje);
    picEinde->maak(plaatje.size(), kZwart, ratio);

    picBuffer.maak(plaatje.size(), kGrijs, dpi, ratio);
    picBuffer.font = platform::arial(12, true);
    picBuffer.voorKleur = kWit;
    m_maat.emplace(picBuffer.font, &picBuffer.beeld);

    picBackBuffer.maak(plaatje.size(), kGrijs, dpi, ratio);

    cmdEinde = platform::maakKnop(this, QStringLiteral("Sluiten"), twRect(3720, 4320, 1215, 495),
                                  platform::arial(15.75), kleur::cyaan);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::sluitKnopGeklikt);

    tmrVeld = platform::maakTimer(this, 100);
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tik);

    if (!laadStappen()) {
        // Without a readable help text the window shows the gradient alone, stands still and
        // offers "Sluiten" at once, so that it can always be closed.
        m_regels.clear();
        m_aantalRegels = 0;
        m_verschuiving = picBuffer.hoogte();
        TekenAchtergrond(picBackBuffer);
        picBuffer.kopieerVan(picBackBuffer.beeld);
        picEinde->kopieer(picBuffer.beeld);
        cmdEinde->show();
    }
}

bool frmHelp::laadStappen()
{
    platform::plaatsKader(this, QPoint(tw(3000), tw(2400)));
    m_aantalRegels = 1;
    // Widgets always draw in pixels; the gradient alone is laid out in twips.
    picBuffer.voorKleur = kWit;
    picBuffer.zetAchtergrond(kZwart);

    const help::LeesUitslag gelezen =
        help::leesHelpTekst(platform::programmaPad(QStringLiteral("Data"), QStringLiteral("Help.txt")));
    if (!gelezen.gelukt)
        return false;
    m_regels = gelezen.regels;
    m_aantalRegels = static_cast<int>(m_regels.size());
    picEinde->zetTekst(m_regels.join(QLatin1Char('\n')));

    m_verschuiving = picBuffer.hoogte();
    TekenAchtergrond(picBackBuffer);
    tmrVeld->setInterval(100);
    tmrVeld->start();
    cmdEinde->hide();
    return true;
}

void frmHelp::TekenAchtergrond(help::Tekenvlak& vlak)
{
    // The bands are laid out in twips (5 apart, 6 high, from one twip left of the surface to one
    // twip right of it); each pixel row shows the last band drawn over it.
    // On a high-density screen every pixel row of the layout is several rows of the image, all
    // in that row's colour.
    const double tpp = platform::twipsPerPixel();
    const int hoogte = help::naasteEven(vlak.hoogte() * tpp);
    const std::vector<int> blauw = help::verloopBlauw(hoogte, vlak.hoogte(), tpp);
    const qreal ratio = vlak.ratio();
    if (blauw.empty())
        return;
    for (int rij = 0; rij < vlak.beeld.height(); ++rij) {
        auto* pixels = reinterpret_cast<QRgb*>(vlak.beeld.scanLine(rij));
        const auto laag = std::min(static_cast<std::size_t>(rij / ratio), blauw.size() - 1);
        const QRgb kleur = qRgb(0, 0, blauw[laag]);
        std::fill(pixels, pixels + vlak.beeld.width(), kleur);
    }
}

void frmHelp::tik()
{
    if (!qFuzzyCompare(devicePixelRatioF(), picBuffer.ratio()))
        pasRatioAan();
    picBuffer.kopieerVan(picBackBuffer.beeld);

    // Every line gets its height and colour; only lines that can show on the picture are
    // measured and drawn, the others would leave no pixel behind.
    const int aantal = m_aantalRegels;
    const int breedte = picBuffer.breedte();
    const int hoogte = picBuffer.hoogte();
    const int regelHoogte = m_maat->height();
    const double punten = picBuffer.font.pointSizeF();
    std::optional<QPainter> painter;
    for (int i = 1; i <= aantal; ++i) {
        const int y = help::regelY(i, m_verschuiving, punten);
        const bool zichtbaar = y > -2 * regelHoogte && y < hoogte;
        picBuffer.plek.setY(y);
        if (zichtbaar) {
            const QString tekst = i <= m_regels.size() ? m_regels[i - 1] : QString();
            picBuffer.plek.setX(help::naasteEven(breedte / 2.0 - m_maat->horizontalAdvance(tekst) / 2.0));
        }
        picBuffer.voorKleur = kWit;
        picBuffer.voorKleur = help::regelKleur(y);
        if (i == aantal && y < -25) {
            painter.reset();
            herstart();
        }
        // The restart may have read the text anew: the line is taken after it.
        const QString regel = (zichtbaar && i <= m_regels.size()) ? m_regels[i - 1] : QString();
        if (!regel.isEmpty()) {
            if (!painter) {
                painter.emplace(&picBuffer.beeld);
                painter->setFont(picBuffer.font);
            }
            painter->setPen(picBuffer.voorKleur);
            // The text position is the top-left corner of the text.
            painter->drawText(QPointF(picBuffer.plek.x(), picBuffer.plek.y() + m_maat->ascent()), regel);
        }
    }
    painter.reset();

    picEinde->kopieer(picBuffer.beeld);
    --m_verschuiving;
}

void frmHelp::pasRatioAan()
{
    // The window went to a screen of another density: the same pictures, as sharp as it shows.
    const qreal ratio = devicePixelRatioF();
    const QSize maat(picBuffer.breedte(), picBuffer.hoogte());
    const double dpi = 1440.0 / platform::twipsPerPixel();
    picBuffer.maak(maat, kZwart, dpi, ratio);
    picBackBuffer.maak(maat, kGrijs, dpi, ratio);
    TekenAchtergrond(picBackBuffer);
    const QImage vorig = picEinde->beeld();
    picEinde->maak(maat, kZwart, ratio);
    picEinde->kopieer(vorig.scaled(picEinde->beeld().size()));
}

void frmHelp::herstart()
{
    tmrVeld->stop();
    laadStappen();   // when the text cannot be read again, the timer stays off
    cmdEinde->show();
}

void frmHelp::sluitKnopGeklikt()
{
    tmrVeld->stop();
    sluit();
}

void frmHelp::sluit()
{
    m_sluitenToegestaan = true;
    tmrVeld->stop();
    close();
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    if (!m_sluitenToegestaan) {
        event->ignore();
        return;
    }
    tmrVeld->stop();
    emit gesloten();
    event->accept();
}
