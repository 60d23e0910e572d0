#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// 8-bit Windows-1252 text (the help text, the agreement) to Unicode. The bytes 0x80 to 0x9F take
// their Windows-1252 characters; the five the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) keep their own number, as Windows does; every other byte is the same number in Unicode.
QString vanWindows1252(const QByteArray& bytes);

} // namespace platform
