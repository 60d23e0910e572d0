/*
 * Hosts the hidden music player: building it starts the start tune, and its slots pass the main
 * screen's clicks to the Muziek functions, which act on MediaPlayer1 and read the tune number in
 * txtMuziek.
 */
#include "frmMuziek.h"

#include "Muziek.h"

#include <QCloseEvent>

frmMuziek::frmMuziek(QWidget* parent)
    : QWidget(parent)
    , MediaPlayer1(new platform::MediaSpeler(this))
    , txtMuziek(new QLineEdit(QStringLiteral("7"), this))
{
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    txtMuziek->setObjectName(QStringLiteral("txtMuziek"));
    txtMuziek->hide();

    // Load.
    Muziek::StartMuziek(*this);
    // Each toggle acts only on a playing or stopped player, so from playing these two stop the
    // tune and start it again.
    Muziek::MuziekAanUit(*this);
    Muziek::MuziekAanUit(*this);
}

void frmMuziek::muziekAanUit()
{
    Muziek::MuziekAanUit(*this);
}

void frmMuziek::zetKeuze(const QString& tag)
{
    txtMuziek->setText(tag);
}

void frmMuziek::kiesMuziek()
{
    Muziek::KiesMuziek(*this);
}

void frmMuziek::closeEvent(QCloseEvent* event)
{
    if (MediaPlayer1->PlayState() == platform::MediaSpeler::speelt)
        MediaPlayer1->Stop();
    QWidget::closeEvent(event);
}
