#pragma once

// The arithmetic of the help window, free of windows: reading the help text, the height of each
// row, the colour of a line by its height and the blue of the background gradient per pixel row.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace help {

// The help window holds at most this many lines; a longer text shows its first lines only.
inline constexpr int kMaxRegels = 3000;

// A line holds at most this many characters; more could never show in the help window.
inline constexpr int kMaxTekens = 500;

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int naasteEven(double v);

// Splits text into lines. CR LF, CR alone and LF alone each end a line; a last line without a
// line end still counts, an empty text has no lines. At most `max` lines are returned, each cut
// to its first `maxTekens` characters.
QStringList splitsRegels(const QString& tekst, int max = kMaxRegels, int maxTekens = kMaxTekens);

struct LeesUitslag
{
    bool gelukt = false;    // false when the file is missing, cannot be read, is no regular file
                            // or is larger than platform::kMaxHelpTekst
    QStringList regels;     // at most kMaxRegels lines of at most kMaxTekens characters, without
                            // their line ends
};

// Opens the help text, reads it whole, closes it.
LeesUitslag leesHelpTekst(const QString& pad);

// The top of row i (counted from 1) in pixels: font size in points times i, plus 6 per row, plus
// the scroll offset. With the 12 pt font rows lie 18 pixels apart.
int regelY(int i, int verschuiving, double puntGrootte = 12.0);

// The colour of a line whose top lies at y: white low in the picture, fading to blue on the way
// up, black in the top strip.
QColor regelKleur(int y);

// Blue level (0..255) of every pixel row of a surface painted with the help background. The
// bands are laid out in twips, 5 twips apart and 6 twips high, as the painter lays them; a pixel
// row takes the colour of the last band drawn over it, where a twip position lies in the pixel
// row that holds it after rounding to whole pixels.
// Every band reaches from one twip left of the surface to one twip right of its last column, so
// it covers whole pixel rows.
//   hoogte: inner height of the surface in twips (a whole number)
//   pixelRijen: number of pixel rows of the surface
//   twipsPerPixel: the current scale (15 at 96 dots per inch)
std::vector<int> verloopBlauw(int hoogte, int pixelRijen, double twipsPerPixel);

} // namespace help
