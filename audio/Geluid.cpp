#include "Geluid.h"

#include "platform/GeluidSpeler.h"
#include "platform/ProgrammaMap.h"

#include <QFile>

namespace Geluid {

QByteArray LaadGeluid(const QString& naam)
{
    QFile bestand(platform::programmaPad(QStringLiteral("Geluid"), naam));
    if (naam.isEmpty() || !bestand.open(QIODevice::ReadOnly))
        return {};
    QByteArray beeld = bestand.readAll();
    // A read that stopped short is a failure like any other.
    if (bestand.error() != QFileDevice::NoError || beeld.size() != bestand.size())
        return {};
    return beeld;
}

void SpeelGeluid(const QByteArray& beeld)
{
    platform::speelGeluidUitGeheugen(beeld);
}

} // namespace Geluid
