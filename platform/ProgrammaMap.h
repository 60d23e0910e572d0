#pragma once

#include <QString>

namespace platform {

// The folder that holds the program. Pictures ("Beeld"), sounds and tunes ("Geluid") and the
// help text ("Data") are found under it, whatever the current working directory is.
QString programmaMap();

// Tests and tools point the program at another folder; an empty text goes back to the
// executable's own folder.
void zetProgrammaMap(const QString& map);

// programmaMap()/sub/bestand, joined with proper path handling (a folder that ends in a
// separator gives no doubled one).
QString programmaPad(const QString& sub, const QString& bestand);

} // namespace platform
