#pragma once
// Brushes and motifs for the park paintings. Everything random comes from Rng,
// a small seeded generator whose sequence is the same on every machine.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace artgen {

// The scenes are laid out on a stage of kParkW x kParkH. The photographs are portrait, in the
// shape the game shows them in (7335 x 8415 twips): kPhotoW x kPhotoH. A photograph shows the
// whole width of the stage with more sky above it and more ground in front of it.
constexpr int kParkW = 1024;
constexpr int kParkH = 768;
constexpr int kPhotoW = 1024;
constexpr int kPhotoH = 1175;
constexpr int kPhotoSky = 190;   // stage y 0 lies this far below the top of the photograph

// The part of the stage that the picture shows, in stage coordinates. Sky, ground, paths and
// scattered things reach to its edges.
QRectF view();
void setView(const QRectF& v);

class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next();
    double uni();                          // 0 <= r < 1
    double range(double lo, double hi);    // lo <= r < hi
    int below(int n);                      // 0 .. n-1
    bool chance(double p) { return uni() < p; }

private:
    std::uint64_t s_;
};

// Smooth 1-D noise in about -1..1 (sum of octaves).
double fbm(double x, std::uint32_t seed, int octaves = 4);

QColor mix(const QColor& a, const QColor& b, double t);
QColor jitter(Rng& r, const QColor& c, int amount);

struct Leaves {
    QColor dark, mid, light;
    QColor accent;        // blossom or fruit dots; alpha 0 for none
};

void skyGradient(QPainter& p, const std::vector<std::pair<double, QColor>>& stops);
void sunGlow(QPainter& p, QPointF c, double r, const QColor& core, const QColor& glow);
void cloud(QPainter& p, Rng& rng, QPointF c, double w, const QColor& light, const QColor& shade);

// A ridge line from fbm noise; returns the closed area below it.
QPainterPath ridge(double baseY, double amp, double freq, std::uint32_t seed);
double ridgeY(double x, double baseY, double amp, double freq, std::uint32_t seed);
// A band of pale air along the horizon, drawn between far and near layers.
void haze(QPainter& p, double y, double height, const QColor& colour);
// Large soft light and dark patches that break up a flat lawn.
void mottle(QPainter& p, Rng& rng, const QPainterPath& area, int count);
void fillVertical(QPainter& p, const QPainterPath& area, const QColor& top, const QColor& bottom);
// Short strokes of grass inside `area`; longer towards the bottom of the picture.
void grassTexture(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& base, int count);

void tree(QPainter& p, Rng& rng, double x, double ground, double h, const Leaves& leaves, bool shadow = true);
void poplar(QPainter& p, Rng& rng, double x, double ground, double h, const Leaves& leaves);
void conifer(QPainter& p, Rng& rng, double x, double ground, double h, bool snow);
void bareTree(QPainter& p, Rng& rng, double x, double ground, double h, bool snow);
void bush(QPainter& p, Rng& rng, double x, double ground, double w, const Leaves& leaves);
void bench(QPainter& p, double x, double ground, double s, const QColor& wood);
void lampPost(QPainter& p, double x, double ground, double s, bool lit);
void duck(QPainter& p, double x, double y, double s, bool right, bool mallard);
void flowers(QPainter& p, Rng& rng, const QPainterPath& area, const std::vector<QColor>& colours, int count,
             double horizon);
void fallingLeaves(QPainter& p, Rng& rng, int count, const std::vector<QColor>& colours);
void snowfall(QPainter& p, Rng& rng, int count);

// Path from the bottom of the picture to a far point, as a closed area.
QPainterPath winding(double bottomX, double bottomW, double farX, double farY, double farW, double bend);
// Centre x and width of the same winding band at height y.
std::pair<double, double> windingAt(double y, double bottomX, double bottomW, double farX, double farY, double farW,
                                    double bend);
void gravel(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& base, double horizon);

// The soft photographic finish: slight blur, warm light, vignette and grain.
void finish(QImage& img, Rng& rng, QPointF light, const QColor& lightColour, double lightStrength);

}  // namespace artgen
