#include "Geluid.h"

#include "platform/Bestand.h"
#include "platform/GeluidSpeler.h"
#include "platform/ProgrammaMap.h"

namespace Geluid {

QByteArray LaadGeluid(const QString& naam)
{
    if (naam.isEmpty())
        return {};
    // Only a regular file of sensible size; a read that stopped short is a failure like any other.
    return platform::leesBestand(platform::programmaPad(QStringLiteral("Geluid"), naam), platform::kMaxGeluid)
        .value_or(QByteArray());
}

void SpeelGeluid(const QByteArray& beeld)
{
    platform::speelGeluidUitGeheugen(beeld);
}

} // namespace Geluid
