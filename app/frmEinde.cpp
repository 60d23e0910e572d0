#include "frmEinde.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QCloseEvent>
#include <QTimer>

using platform::arial;
using platform::twRect;

frmEinde::frmEinde(const QString& naam, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEinde"));
    platform::zonderControlBox(this);
    setWindowTitle(QStringLiteral("  TUVRIK"));
    setWindowIcon(platform::programmaIcoon());
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    resize(platform::tw(15630), platform::tw(10905));

    // The photograph lies behind everything else.
    imgEinde = new platform::Afbeelding(this);
    imgEinde->setGeometry(twRect(0, 0, 12015, 8415));

    Label2 = platform::Label::maak(this, QStringLiteral("Bedankt,"), twRect(3600, 600, 1815, 495), arial(20.25, true), kleur::donkerBlauw);

    // The name grows to the right; its left and top edges stay.
    lblNaam = platform::Label::maak(this, QStringLiteral("vriendje"), twRect(5520, 600, 1590, 480), arial(20.25, true), kleur::donkerRood);
    lblNaam->setAutoSize(true);

    Label1 = platform::Label::maak(this, QString(), twRect(3600, 1200, 4815, 1455), arial(15.75, true), kleur::donkerBlauw);
    Label1->setWordWrap(true);
    Label1->setLineBreakAtBlankRuns(true);   // one phrase a line, as the runs of blanks mean
    Label1->setText(afscheid());

    // The right and bottom edges of the photograph, as on the main screen.
    const QColor lijnKleur = palette().color(QPalette::Active, QPalette::WindowText);
    Line4 = new platform::Lijn(QPoint(0, platform::tw(8400)), QPoint(platform::tw(12000), platform::tw(8400)), 2,
                               lijnKleur, this);
    Line5 = new platform::Lijn(QPoint(platform::tw(12000), platform::tw(8400)), QPoint(platform::tw(12000), 0), 2,
                               lijnKleur, this);

    // Load.
    lblNaam->setText(naam.isEmpty() ? QStringLiteral("vriendje") : naam);
    const QPixmap foto =
        platform::laadFoto(platform::programmaPad(QStringLiteral("Beeld"), QStringLiteral("park1.jpg")), imgEinde->size());
    imgEinde->setPicture(foto);   // a missing photograph leaves the screen without one

    Timer1 = platform::maakTimer(this, 3500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        emit tijdOm();
    });
    Timer1->start();
}

QString frmEinde::afscheid()
{
    return QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) + QStringLiteral("Fijn zo !")
        + QString(16, QLatin1Char(' ')) + QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' '))
        + QStringLiteral("tot een volgende keer !");
}

void frmEinde::closeEvent(QCloseEvent* event)
{
    // Nothing closes the end screen; the program's end takes it along.
    event->ignore();
}
