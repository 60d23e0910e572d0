#pragma once

#include <QColor>

// The colours the program's screens are built from.
namespace kleur {

inline const QColor achtergrond { 0xE0, 0xE0, 0xE0 };   // every window's background
inline const QColor lichtGeel { 0xFF, 0xFF, 0xC0 };
inline const QColor geel { 0xFF, 0xFF, 0x00 };
inline const QColor groen { 0x00, 0xFF, 0x00 };
inline const QColor cyaan { 0x00, 0xFF, 0xFF };
inline const QColor navy { 0x00, 0x00, 0x80 };
inline const QColor blauw { 0x00, 0x00, 0xFF };
inline const QColor donkerBlauw { 0x00, 0x00, 0xC0 };
inline const QColor rood { 0xFF, 0x00, 0x00 };
inline const QColor donkerRood { 0xC0, 0x00, 0x00 };

} // namespace kleur
