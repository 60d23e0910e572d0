#include "frmIntro.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QTimer>
#include <QVBoxLayout>

using platform::arial;
using platform::twRect;

namespace {
const int kRand = 3;   // the fixed dialog border, in pixels
} // namespace

frmIntro::frmIntro(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmIntro"));
    // No title bar, no buttons, no taskbar entry: a fixed panel with a raised border of its own.
    // An ordinary top-level window, so that the main screen and the name prompt, shown later,
    // lie in front of it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    platform::zonderTaakbalk(this);
    setWindowIcon(platform::programmaIcoon());
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    setFixedSize(platform::tw(7245) + 2 * kRand, platform::tw(5385) + 2 * kRand);

    auto* rand = new QFrame(this);
    rand->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    rand->setLineWidth(kRand);
    rand->setGeometry(rect());
    auto* binnen = new QWidget(rand);
    binnen->setGeometry(kRand, kRand, platform::tw(7245), platform::tw(5385));

    // A frame without caption, filled with the window's grey from edge to edge.
    FrameIntro = platform::maakKader(binnen, QString(), twRect(240, 120, 6720, 5010), arial(9.75), Qt::black,
                                     kleur::achtergrond);

    imgMiravo = new platform::Afbeelding(FrameIntro);
    imgMiravo->setGeometry(twRect(120, 240, 3255, 2175));
    imgMiravo->setPicture(platform::prent(QStringLiteral("miravo_logo.png")));
    imgMiravo->setAccessibleName(QStringLiteral("MIRAVO"));

    auto label = [this](const QString& text, const QRect& place, const QFont& font, const QColor& color,
                        Qt::Alignment align) {
        auto* l = platform::Label::maak(FrameIntro, text, place, font, color, align);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label(QStringLiteral("Tuvrik"), twRect(3600, 240, 2985, 1485), arial(32.25, true), kleur::rood,
                   Qt::AlignHCenter);
    lblVersion = label(QStringLiteral("Versie 1.0"), twRect(4320, 2160, 1125, 285), arial(12, true),
                       kleur::blauw, Qt::AlignHCenter);
    lblVersion->setWordWrap(false);
    lblVersion->setAutoSize(true);
    lblIntro3 = label(QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO MIRAVO\" VOOR MEER UITLEG."),
                      twRect(840, 3480, 5055, 615), arial(9.75, true), kleur::blauw, Qt::AlignHCenter);
    lblIntro3->setBackColor(kleur::achtergrond);
    lblDank = label(QStringLiteral("Met dank aan : All Internet Community - ..."), twRect(1200, 4200, 4215, 375),
                    arial(9.75, true), kleur::rood, Qt::AlignLeft);
    lblDank->setBackColor(kleur::achtergrond);

    platform::centreer(this);

    Timer1 = platform::maakTimer(this, 3000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The sequence runs once, even if the timer could tick again while the name prompt is open.
        if (m_gestart)
            return;
        m_gestart = true;
        Timer1->stop();
        emit opstarten();
    });
    Timer1->start();
}

void frmIntro::sluit()
{
    Timer1->stop();
    m_sluitenToegestaan = true;
    close();
}

void frmIntro::closeEvent(QCloseEvent* event)
{
    if (m_sluitenToegestaan)
        event->accept();
    else
        event->ignore();   // the intro offers no way to close it
}
