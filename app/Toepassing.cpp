#include "Toepassing.h"

#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "info/frmGebruik.h"
#include "platform/AudioApparaat.h"
#include "platform/Venster.h"

#include <QCoreApplication>
#include <QTimer>

Toepassing::Toepassing(spel::GeluidSpeler& geluid, QObject* parent)
    : QObject(parent)
    , m_geluid(geluid)
    , m_help(std::make_unique<HelpVensters>())
{
}

Toepassing::~Toepassing()
{
    delete m_gebruik.data();
}

frmGebruik* Toepassing::gebruik() const
{
    return m_gebruik.data();
}

QString Toepassing::naamVraag()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                          "Gebruik in dit scherm even de knop 'HELP'\r\n"
                          "voor iets meer uitleg bij dit programma.");
}

QString Toepassing::naamTitel()
{
    return QStringLiteral("JE NAAM IS ...");
}

QString Toepassing::naamOpEenRegel(const QString& antwoord)
{
    // A pasted name may hold line breaks, tabs and other control characters; on the end screen
    // they would break the name over the farewell. Each becomes a blank.
    QString naam = antwoord;
    for (QChar& teken : naam) {
        const QChar::Category soort = teken.category();
        if (soort == QChar::Other_Control || soort == QChar::Separator_Line || soort == QChar::Separator_Paragraph)
            teken = QLatin1Char(' ');
    }
    return naam;
}

void Toepassing::start()
{
    m_intro = std::make_unique<frmIntro>();
    connect(m_intro.get(), &frmIntro::opstarten, this, &Toepassing::opstarten);
    m_intro->show();
    // While the intro is on screen, the sound libraries load beside it for the music that starts
    // with the start-up sequence.
    QTimer::singleShot(1000, this, [] { platform::AudioApparaat::laadVooraf(); });
}

void Toepassing::opstarten()
{
    // 1. The hidden music host, and the start tune begins.
    m_muziek = Muziek::MuziekStart();

    // 2. The main screen; its load draws the first exercise before it is shown.
    m_hoofd = std::make_unique<frmTuvrik>(m_toeval, m_geluid);
    connect(m_hoofd.get(), &frmTuvrik::muziekAanUitGeklikt, m_muziek.get(), &frmMuziek::muziekAanUit);
    connect(m_hoofd.get(), &frmTuvrik::muziekKeuzeGeklikt, m_muziek.get(), &frmMuziek::zetKeuze);
    connect(m_hoofd.get(), &frmTuvrik::muziekKiezen, m_muziek.get(), &frmMuziek::kiesMuziek);
    connect(m_hoofd.get(), &frmTuvrik::infoGevraagd, this, &Toepassing::infoTonen);
    connect(m_hoofd.get(), &frmTuvrik::helpGevraagd, this, [this] { m_help->openNieuw(); });
    // Queued: a close request from the window manager arrives inside the main screen's own close
    // handling, where closing it once more would do nothing.
    connect(m_hoofd.get(), &frmTuvrik::sluitenGevraagd, this, &Toepassing::afsluiten, Qt::QueuedConnection);
    platform::toonGemaximaliseerd(m_hoofd.get());

    // 3 to 5. The player name.
    const QString antwoord = platform::invoerVak(m_hoofd.get(), naamVraag(), naamTitel());
    m_naam = naamOpEenRegel(antwoord);
    if (m_naam.isEmpty())
        m_naam = QStringLiteral("vriendje");

    // 6. The intro closes.
    m_intro->sluit();
    emit opgestart();
}

void Toepassing::infoTonen()
{
    // The agreement screen comes first, then the main screen hides: there is always a window on
    // screen. The main screen keeps its whole state while it is hidden.
    if (m_gebruik || m_einde || !m_hoofd)
        return;
    m_gebruik = new frmGebruik(m_hoofd.get());   // a window of its own; it releases itself on closing
    platform::toonGemaximaliseerd(m_gebruik);
    m_hoofd->hide();
}

void Toepassing::afsluiten()
{
    if (m_einde)
        return;   // the end is under way already
    // 1. The end screen; its load shows the name and the photograph and starts its timer.
    m_einde = std::make_unique<frmEinde>(m_naam);
    connect(m_einde.get(), &frmEinde::tijdOm, this, &Toepassing::programmaEinde);
    platform::toonGemaximaliseerd(m_einde.get());
    // 2. The main screen closes; its ticker and slideshow stop. The music plays on.
    if (m_hoofd)
        m_hoofd->sluit();
    // 3. Every help window closes.
    m_help->sluitAlle();
}

void Toepassing::programmaEinde()
{
    // The program ends at once: no window runs its closing steps, and the music ends with the
    // audio engine when the program has gone.
    emit beeindigd();
    QCoreApplication::exit(0);
}
