/*
 * Converts twips to pixels from the primary screen's logical DPI and builds the program's fonts.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

double twipsPerPixel()
{
    // Without a screen, or with a DPI of zero or less, 96 DPI applies: 15 twips per pixel.
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double logical = screen->logicalDotsPerInchY();
        if (logical > 0.0)
            dpi = logical;
    }
    return 1440.0 / dpi;
}

int tw(double twips)
{
    // For example, 3600 twips at 96 DPI give 3600 / 15 = 240 pixels.
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

QRect twRect(double left, double top, double width, double height)
{
    const int l = tw(left);
    const int t = tw(top);
    // Width and height come from the far edges so that neighbouring controls meet exactly.
    return QRect(l, t, tw(left + width) - l, tw(top + height) - t);
}

QFont arial(double pointSize, bool bold, bool underline)
{
    QFont font(QStringLiteral("Arial"));
    // The style hint lets Qt choose a sans-serif face when the named family is absent.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont sansSerif(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
