#include "Toepassing.h"

#include "app/frmIntro.h"
#include "audio/Muziek.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "platform/Venster.h"

Toepassing::Toepassing(spel::GeluidSpeler& geluid, QObject* parent)
    : QObject(parent)
    , m_geluid(geluid)
{
}

Toepassing::~Toepassing() = default;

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

void Toepassing::start()
{
    m_intro = std::make_unique<frmIntro>();
    connect(m_intro.get(), &frmIntro::opstarten, this, &Toepassing::opstarten);
    m_intro->show();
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
    platform::toonGemaximaliseerd(m_hoofd.get());

    // 3 to 5. The player name.
    const QString antwoord = platform::invoerVak(m_hoofd.get(), naamVraag(), naamTitel());
    m_naam = antwoord;
    if (m_naam.isEmpty())
        m_naam = QStringLiteral("vriendje");

    // 6. The intro closes.
    m_intro->sluit();
    emit opgestart();
}
