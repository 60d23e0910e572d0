#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The largest data file of each kind the program reads. Generous for real data; anything
// larger counts as a missing file.
inline constexpr qint64 kMaxGeluid = qint64 { 10 } << 20;   // a sound effect
inline constexpr qint64 kMaxFoto = qint64 { 20 } << 20;     // a photograph
inline constexpr qint64 kMaxDeuntje = qint64 { 2 } << 20;   // a tune
inline constexpr qint64 kMaxHelpTekst = qint64 { 1 } << 20; // the help text

// The whole content of a regular file of at most maxBytes bytes, or nothing.
// Anything else gives nothing, at once and without waiting: a missing or unreadable file, a
// folder, a FIFO, a device or socket (also behind a symbolic link), a file larger than
// maxBytes, and a file that grows past maxBytes or fails while it is read. The reader never
// holds more than maxBytes + 1 bytes.
std::optional<QByteArray> leesBestand(const QString& pad, qint64 maxBytes);

} // namespace platform
