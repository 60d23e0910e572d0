#include "Toepassing.h"

#include "app/frmIntro.h"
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
    m_hoofd = std::make_unique<frmTuvrik>(m_toeval, m_geluid);
    platform::toonGemaximaliseerd(m_hoofd.get());

    const QString antwoord = platform::invoerVak(m_hoofd.get(), naamVraag(), naamTitel());
    m_naam = antwoord;
    if (m_naam.isEmpty())
        m_naam = QStringLiteral("vriendje");

    m_intro->sluit();
    emit opgestart();
}
