/*
 * Keeps an optional program folder that overrides the executable's folder, and builds paths under
 * whichever folder is in force.
 */
#include "ProgrammaMap.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

namespace {
// A function-local static, so the text exists at first use whatever the order of static
// initialisation.
QString& gekozenMap()
{
    static QString map;
    return map;
}
} // namespace

QString programmaMap()
{
    if (!gekozenMap().isEmpty())
        return gekozenMap();
    return QCoreApplication::applicationDirPath();
}

void zetProgrammaMap(const QString& map)
{
    gekozenMap() = map;
}

QString programmaPad(const QString& sub, const QString& bestand)
{
    return QDir::cleanPath(QDir(programmaMap()).filePath(sub + QLatin1Char('/') + bestand));
}

} // namespace platform
