#pragma once

#include <QByteArray>
#include <QString>

// The right and wrong sounds of the exercise game.
namespace Geluid {

// The whole content of the file naam in the "Geluid" folder of the program folder, byte for byte.
// Every failure (no folder, no file, no access, a read error, no regular file, a file larger
// than platform::kMaxGeluid) gives an empty image, silently.
QByteArray LaadGeluid(const QString& naam);

// Plays a sound image and returns when it has ended; an empty image plays nothing and returns at
// once. The background music sounds on meanwhile.
void SpeelGeluid(const QByteArray& beeld);

} // namespace Geluid
