#pragma once

#include <QFont>
#include <QRect>

namespace platform {

// Layout is designed in twips: 1/1440 inch, 15 twips per pixel on a 96 DPI screen.
// The conversion follows the logical DPI of the primary screen.
double twipsPerPixel();

// Twips to whole pixels, rounded to the nearest pixel.
int tw(double twips);

// A rectangle given as left, top, width, height in twips.
QRect twRect(double left, double top, double width, double height);

// The program's fonts: family Arial (Liberation Sans stands in where Arial is missing).
QFont arial(double pointSize, bool bold = false, bool underline = false);
QFont sansSerif(double pointSize, bool bold = false);

} // namespace platform
