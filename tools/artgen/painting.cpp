/*
 * Helpers for painting park scenes in code: a seeded random source, one-dimensional value noise,
 * colour blending, and painters for sky, sun, clouds, hills, ground textures, trees, benches,
 * lamps, ducks, flowers, falling leaves or snow and winding paths, with finish() as the last step.
 * Every painter that spreads, sizes or places things draws from the caller's Rng in a fixed order,
 * so one seed and one call sequence always give the same picture, and any change to how many draws
 * a painter makes shifts everything painted after it. Many painters read gView, a file-wide
 * rectangle set through setView(), to know which part of the stage is visible, so the view must be
 * set before the scene is painted. finish() turns the painted stage into the final image by adding
 * light, a vignette, a slight blur and grain.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artgen {

// Each call first advances s_ by a fixed step and then scrambles the new value, so the output
// depends only on the starting state and on how many calls came before.
std::uint64_t Rng::next()
{
    // splitmix64
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Shifting right by 11 keeps the top 53 bits, and the constant is 1/2^53, so the result lies in
// [0, 1) and never reaches 1.
double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
// Consumes one draw; the result lies in [lo, hi).
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uni(); }
// Truncation gives 0..n-1 for positive n. For example, with n = 3, uni() = 0.99 gives int(2.97) =
// 2.
int Rng::below(int n) { return int(uni() * n); }

namespace {

// Hashes an integer position and a seed into a value from -1 to 1, taken from the low 24 bits: 0
// maps to -1 and 0xFFFFFF maps to 1. The same (i, seed) always gives the same value.
double lattice(std::int64_t i, std::uint32_t seed)
{
    std::uint64_t h = std::uint64_t(i) * 0x9E3779B97F4A7C15ull + seed * 0xD1B54A32D192ED03ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return double(h & 0xFFFFFF) / double(0xFFFFFF) * 2.0 - 1.0;
}

// Blends the lattice values at floor(x) and floor(x)+1 with the smoothstep weight u, so the curve
// passes through each lattice value with zero slope there. For example, x = 2.5 gives t = 0.5 and
// u = 0.5, which is the average of lattice(2) and lattice(3).
double smoothNoise(double x, std::uint32_t seed)
{
    const double fl = std::floor(x);
    const auto i = std::int64_t(fl);
    const double t = x - fl;
    const double u = t * t * (3 - 2 * t);
    return lattice(i, seed) * (1 - u) + lattice(i + 1, seed) * u;
}

}  // namespace

// Each octave has half the amplitude of the one before, 2.03 times its frequency and its own seed.
// Dividing by the summed amplitudes keeps the result within [-1, 1]; with three octaves the
// divisor is 1 + 0.5 + 0.25 = 1.75.
double fbm(double x, std::uint32_t seed, int octaves)
{
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * smoothNoise(x, seed + std::uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
    }
    return sum / norm;
}

// Interpolates each channel, alpha included, in floating point: t = 0 gives a and t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Shifts red, green and blue independently and keeps alpha, using three draws. Because int()
// truncates toward zero, amount 8 gives offsets from -8 to 8, and 0 is twice as likely as any
// other offset, since draws in (-1, 1) all truncate to it.
QColor jitter(Rng& r, const QColor& c, int amount)
{
    auto j = [&](int v) { return std::clamp(v + int(r.range(-amount, amount + 1)), 0, 255); };
    return QColor(j(c.red()), j(c.green()), j(c.blue()), c.alpha());
}

namespace {
// The visible part of the stage; it starts as the whole stage. Fills, texture bounds and sampling
// ranges in this file are taken from it.
QRectF gView(0, 0, kParkW, kParkH);
}

QRectF view()
{
    return gView;
}

// Stays in force for every later call until it is set again.
void setView(const QRectF& v)
{
    gView = v;
}

// Only gView is filled. The gradient's end is kParkH rather than gView.bottom(), so a view that
// ends above the stage bottom shows only part of the colour range.
void skyGradient(QPainter& p, const std::vector<std::pair<double, QColor>>& stops)
{
    // The stops are fractions of the stage height, counted from the top of the picture.
    QLinearGradient g(0, gView.top(), 0, kParkH);
    for (const auto& [at, c] : stops)
        g.setColorAt(at, c);
    p.fillRect(gView, g);
}

// Paints in two passes. First comes a wide glow of radius 7r whose alpha falls from 170 at the
// centre to 70 at a quarter radius and then to 0. Then comes the core disc of radius r, slightly
// lighter at its centre and fading out at its rim. The painter is left with no pen and this brush.
void sunGlow(QPainter& p, QPointF c, double r, const QColor& core, const QColor& glow)
{
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, r * 7);
    QColor g0 = glow, g1 = glow;
    g0.setAlpha(170);
    g1.setAlpha(0);
    g.setColorAt(0, g0);
    g.setColorAt(0.25, QColor(glow.red(), glow.green(), glow.blue(), 70));
    g.setColorAt(1, g1);
    p.setBrush(g);
    p.drawEllipse(c, r * 7, r * 7);
    QRadialGradient s(c, r);
    s.setColorAt(0, core.lighter(115));
    s.setColorAt(0.85, core);
    s.setColorAt(1, QColor(core.red(), core.green(), core.blue(), 0));
    p.setBrush(s);
    p.drawEllipse(c, r, r);
}

void cloud(QPainter& p, Rng& rng, QPointF c, double w, const QColor& light, const QColor& shade)
{
    p.setPen(Qt::NoPen);
    const int n = 12 + rng.below(8);
    struct Puff { double x, y, r; };
    std::vector<Puff> puffs;
    for (int i = 0; i < n; ++i) {
        const double dx = rng.range(-0.5, 0.5) * rng.range(0.45, 1.0);
        const double edge = 1 - std::abs(dx) * 1.6;
        const double r = w * rng.range(0.10, 0.17) * (0.55 + 0.45 * edge);
        const double y = c.y() - w * 0.07 * edge * rng.range(0.2, 1.2);
        puffs.push_back({c.x() + dx * w, y, r});
    }
    // The shade ellipses sit 0.35 r lower than the puffs, so after the light pass covers them, the
    // shade still shows along the bottom.
    for (const Puff& f : puffs) {  // shaded undersides first
        QRadialGradient g(QPointF(f.x, f.y + f.r * 0.35), f.r * 1.1);
        QColor a = shade, b = shade;
        a.setAlpha(150);
        b.setAlpha(0);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        p.setBrush(g);
        p.drawEllipse(QPointF(f.x, f.y + f.r * 0.35), f.r * 1.1, f.r * 0.8);
    }
    // The light centres are offset up and to the left, so the bright side of each puff faces the
    // upper left.
    for (const Puff& f : puffs) {
        QRadialGradient g(QPointF(f.x - f.r * 0.2, f.y - f.r * 0.25), f.r);
        QColor a = light, b = light;
        a.setAlpha(235);
        b.setAlpha(0);
        g.setColorAt(0, a);
        g.setColorAt(0.6, QColor(light.red(), light.green(), light.blue(), 150));
        g.setColorAt(1, b);
        p.setBrush(g);
        p.drawEllipse(QPointF(f.x, f.y), f.r, f.r * 0.85);
    }
}

// Uses the same formula as ridge() uses for its outline, so objects can be set on a hill's edge.
// ridge() samples only every 4 px and joins the samples with straight lines, so the drawn edge can
// differ slightly between samples.
double ridgeY(double x, double baseY, double amp, double freq, std::uint32_t seed)
{
    return baseY - amp * fbm(x * freq, seed);
}

// A band 2 × height tall, centred on y, across the full width of the view: transparent at both
// edges and at alpha 110 along y.
void haze(QPainter& p, double y, double height, const QColor& colour)
{
    QLinearGradient g(0, y - height, 0, y + height);
    QColor a = colour, m = colour;
    a.setAlpha(0);
    m.setAlpha(110);
    g.setColorAt(0, a);
    g.setColorAt(0.5, m);
    g.setColorAt(1, a);
    p.fillRect(QRectF(gView.left(), y - height, gView.width(), 2 * height), g);
}

// The blobs are clipped to the area and placed within its bounding box cut to the view. depth runs
// from 0.1 at the box top to 1 at its bottom, so radii grow from 4–14 px at the top to 40–140 px
// at the bottom. Each blob is squashed to 35% of its height about its own centre. The inner save
// and restore keep that squash from building up over the loop.
void mottle(QPainter& p, Rng& rng, const QPainterPath& area, int count)
{
    p.save();
    p.setClipPath(area);
    p.setPen(Qt::NoPen);
    const QRectF b = area.boundingRect().intersected(gView);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        const double depth = std::clamp((c.y() - b.top()) / std::max(1.0, b.height()), 0.1, 1.0);
        const double r = rng.range(40, 140) * depth;
        const bool light = rng.chance(0.5);
        QRadialGradient g(c, r);
        g.setColorAt(0, light ? QColor(255, 255, 200, 38) : QColor(0, 40, 0, 38));
        g.setColorAt(1, light ? QColor(255, 255, 200, 0) : QColor(0, 40, 0, 0));
        p.setBrush(g);
        p.save();
        p.translate(c);
        p.scale(1, 0.35);
        p.translate(-c);
        p.drawEllipse(c, r, r);
        p.restore();
    }
    p.restore();
}

// The outline starts and ends 10 px beyond the left, right and bottom edges of the view, so the
// filled shape leaves no gap or soft edge along the view's border.
QPainterPath ridge(double baseY, double amp, double freq, std::uint32_t seed)
{
    QPainterPath path;
    path.moveTo(gView.left() - 10, gView.bottom() + 10);
    for (int x = int(gView.left()) - 10; x <= gView.right() + 10; x += 4)
        path.lineTo(x, baseY - amp * fbm(x * freq, seed));
    path.lineTo(gView.right() + 10, gView.bottom() + 10);
    path.closeSubpath();
    return path;
}

// The gradient ends at the area's bottom or the view's bottom, whichever is higher, so an area
// running past the view still shows its full bottom colour at the visible edge.
void fillVertical(QPainter& p, const QPainterPath& area, const QColor& top, const QColor& bottom)
{
    const QRectF b = area.boundingRect();
    QLinearGradient g(0, b.top(), 0, std::min<double>(b.bottom(), gView.bottom()));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);
}

// Unlike mottle, depth runs from the area's top to the view's bottom. At the area's top a stroke
// is 2 px long and 0.8 px wide; at the view's bottom it is 8 to 16.4 px long and 2.2 px wide. Each
// stroke leans up at a random slant, is lighter or darker than base, and has alpha 50 to 119.
void grassTexture(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& base, int count)
{
    p.save();
    p.setClipPath(area);
    const QRectF b = area.boundingRect().intersected(gView);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(b.left(), b.right());
        const double y = rng.range(b.top(), b.bottom());
        const double depth = std::clamp((y - b.top()) / std::max(1.0, gView.bottom() - b.top()), 0.0, 1.0);
        const double len = 2 + 12 * depth * rng.range(0.5, 1.2);
        QColor c = rng.chance(0.5) ? base.lighter(int(rng.range(105, 135))) : base.darker(int(rng.range(105, 140)));
        c.setAlpha(int(rng.range(50, 120)));
        p.setPen(QPen(c, 0.8 + 1.4 * depth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-0.35, 0.35) * len, y - len));
    }
    p.restore();
}

namespace {

// A round radial gradient is squashed by ry/rx about the contact point, which makes an ellipse rx
// wide and ry tall.
void groundShadow(QPainter& p, double x, double ground, double rx, double ry)
{
    QRadialGradient g(QPointF(x, ground), rx);
    g.setColorAt(0, QColor(10, 40, 10, 90));
    g.setColorAt(1, QColor(10, 40, 10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(x, ground);
    p.scale(1, ry / rx);
    p.translate(-x, -ground);
    p.drawEllipse(QPointF(x, ground), rx, rx);
    p.restore();
}

// The trunk is 4.5% of h wide. It flares to 1.4 w at its foot and narrows to 0.45 w at top, and
// starts 2 px below ground so no seam shows. It is lit from the left. The two branch strokes end
// inside the crown area that tree() places.
void trunk(QPainter& p, double x, double ground, double h, double top, const QColor& bark)
{
    const double w = h * 0.045;
    QPainterPath t;
    t.moveTo(x - w * 1.4, ground + 2);
    t.cubicTo(x - w * 0.8, ground - h * 0.1, x - w * 0.6, ground - h * 0.3, x - w * 0.45, top);
    t.lineTo(x + w * 0.45, top);
    t.cubicTo(x + w * 0.6, ground - h * 0.3, x + w * 0.8, ground - h * 0.1, x + w * 1.4, ground + 2);
    t.closeSubpath();
    QLinearGradient g(x - w, 0, x + w, 0);
    g.setColorAt(0, bark.lighter(135));
    g.setColorAt(0.6, bark);
    g.setColorAt(1, bark.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(t);
    // two branches into the crown
    p.setPen(QPen(bark.darker(115), w * 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, ground - h * 0.42), QPointF(x - h * 0.16, ground - h * 0.66));
    p.drawLine(QPointF(x, ground - h * 0.47), QPointF(x + h * 0.17, ground - h * 0.7));
}

// The gradient centre sits up and to the left of the disc, matching the upper-left light used by
// crown().
void blob(QPainter& p, QPointF c, double r, const QColor& col)
{
    QRadialGradient g(QPointF(c.x() - r * 0.3, c.y() - r * 0.35), r * 1.25);
    g.setColorAt(0, col.lighter(112));
    g.setColorAt(0.7, col);
    g.setColorAt(1, col.darker(118));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// Places n clusters evenly over the ellipse, using the square root of a uniform draw as the radius
// so that density is even across the area. It then paints in layers: dark bases, mid-to-light
// tops, highlights on upper clusters at 70% chance, n × 10 leaf dabs, and n × 8 accent dots only
// when the accent colour is not fully transparent. The number of draws therefore depends on n and
// on the chance outcomes.
void crown(QPainter& p, Rng& rng, QPointF c, double rx, double ry, double unit, const Leaves& lv, int n)
{
    p.setPen(Qt::NoPen);
    struct Cl { QPointF at; double r; };
    std::vector<Cl> cl;
    for (int i = 0; i < n; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double d = std::sqrt(rng.uni());
        cl.push_back({QPointF(c.x() + std::cos(a) * d * rx, c.y() + std::sin(a) * d * ry), unit * rng.range(0.7, 1.2)});
    }
    // bottom ones first, so the sunlit tops lie over them
    std::sort(cl.begin(), cl.end(), [](const Cl& a, const Cl& b) { return a.at.y() > b.at.y(); });
    for (const Cl& k : cl)
        blob(p, k.at, k.r * 1.15, jitter(rng, lv.dark, 8));
    for (const Cl& k : cl) {
        // Lightness is 0.5 at the centre and rises toward the top and left. A cluster at the top
        // centre, at y = c.y - ry, gets 0.5 + 0.5 = 1; one at the bottom centre gets 0.
        const double lightness = std::clamp(0.5 - (k.at.y() - c.y()) / (2 * ry) - (k.at.x() - c.x()) / (4 * rx), 0.0, 1.0);
        blob(p, QPointF(k.at.x() - k.r * 0.18, k.at.y() - k.r * 0.22), k.r * 0.85,
             jitter(rng, mix(lv.mid, lv.light, lightness * 0.8), 10));
    }
    for (const Cl& k : cl) {
        if (k.at.y() < c.y() + ry * 0.2 && rng.chance(0.7)) {
            QColor l = lv.light;
            l.setAlpha(200);
            blob(p, QPointF(k.at.x() - k.r * 0.35, k.at.y() - k.r * 0.4), k.r * 0.42, jitter(rng, l, 10));
        }
    }
    // leaf dabs: lighter on the sunny upper left, darker below, some past the edge
    for (int i = 0; i < n * 10; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double d = std::sqrt(rng.uni()) * 1.12;
        const QPointF at(c.x() + std::cos(a) * d * rx, c.y() + std::sin(a) * d * ry);
        // lit is positive above and left of the centre, and it sets how likely a dab is to be
        // light: 0.55 + 0.35 × lit. At the top centre, lit = 1 gives 0.9.
        const double lit = (c.y() - at.y()) / ry + (c.x() - at.x()) / (2 * rx);
        QColor s = rng.uni() < 0.55 + 0.35 * lit ? mix(lv.mid, lv.light, rng.uni()) : mix(lv.dark, lv.mid, 0.3);
        s.setAlpha(int(rng.range(60, 130)));
        p.setBrush(s);
        const double sz = unit * rng.range(0.05, 0.13);
        p.drawEllipse(at, sz, sz * 0.75);
    }
    if (lv.accent.alpha() > 0) {
        for (int i = 0; i < n * 8; ++i) {
            const double a = rng.range(0, 2 * M_PI);
            const double d = std::sqrt(rng.uni());
            const QPointF at(c.x() + std::cos(a) * d * rx, c.y() + std::sin(a) * d * ry);
            const double lit = (c.y() - at.y()) / ry;
            QColor s = jitter(rng, lit > -0.3 ? lv.accent : lv.accent.darker(115), 14);
            s.setAlpha(int(rng.range(150, 240)));
            p.setBrush(s);
            const double sz = unit * rng.range(0.04, 0.09);
            p.drawEllipse(at, sz, sz);
        }
    }
}

}  // namespace

// The trunk rises to 62% of h. The crown is centred at 68% of h, with radii of 30–38% and 27–32%
// of h. The cluster count grows with height: h = 240 gives 26 + 20 = 46.
void tree(QPainter& p, Rng& rng, double x, double ground, double h, const Leaves& leaves, bool shadow)
{
    if (shadow)
        groundShadow(p, x + h * 0.12, ground, h * 0.38, h * 0.07);
    trunk(p, x, ground, h, ground - h * 0.62, QColor(110, 78, 52));
    const double rx = h * rng.range(0.3, 0.38), ry = h * rng.range(0.27, 0.32);
    crown(p, rng, QPointF(x, ground - h * 0.68), rx, ry, h * 0.13, leaves, 26 + int(h / 12));
}

// Makes a narrow crown, 0.12 h across and 0.38 h tall. The trunk is shaped as for a tree of 0.7 h
// but stops 0.3 h above ground. Unlike tree(), the shadow is always drawn.
void poplar(QPainter& p, Rng& rng, double x, double ground, double h, const Leaves& leaves)
{
    groundShadow(p, x + h * 0.08, ground, h * 0.18, h * 0.04);
    trunk(p, x, ground, h * 0.7, ground - h * 0.3, QColor(100, 72, 50));
    crown(p, rng, QPointF(x, ground - h * 0.6), h * 0.12, h * 0.38, h * 0.075, leaves, 30);
}

void conifer(QPainter& p, Rng& rng, double x, double ground, double h, bool snow)
{
    groundShadow(p, x + h * 0.1, ground, h * 0.3, h * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(x - h * 0.03, ground - h * 0.15, h * 0.06, h * 0.16));
    const int layers = 5;
    for (int i = 0; i < layers; ++i) {
        const double t = double(i) / layers;
        const double top = ground - h * (0.28 + 0.72 * (t + 1.0 / layers));
        const double bottom = ground - h * (0.1 + 0.72 * t);
        const double half = h * 0.3 * (1 - t * 0.75);
        QPainterPath tri;
        tri.moveTo(x, top);
        tri.quadTo(x - half * 0.5, bottom - h * 0.05, x - half, bottom);
        tri.quadTo(x, bottom + h * 0.04, x + half, bottom);
        tri.quadTo(x + half * 0.5, bottom - h * 0.05, x, top);
        QLinearGradient g(x - half, 0, x + half, 0);
        const QColor base = jitter(rng, QColor(38, 100, 60), 8);
        g.setColorAt(0, base.lighter(135));
        g.setColorAt(1, base.darker(150));
        p.setBrush(g);
        p.drawPath(tri);
        if (snow) {
            QPainterPath cap;
            cap.moveTo(x, top);
            cap.quadTo(x - half * 0.45, bottom - h * 0.06, x - half * 0.95, bottom - 1);
            cap.quadTo(x - half * 0.4, bottom - h * 0.1, x, bottom - h * 0.06);
            cap.quadTo(x + half * 0.4, bottom - h * 0.1, x + half * 0.95, bottom - 1);
            cap.quadTo(x + half * 0.45, bottom - h * 0.06, x, top);
            p.setBrush(QColor(248, 250, 255));
            p.drawPath(cap);
        }
    }
}

namespace {
void branch(QPainter& p, Rng& rng, QPointF from, double angle, double len, double width, int depth, bool snow)
{
    const QPointF to(from.x() + std::cos(angle) * len, from.y() + std::sin(angle) * len);
    p.setPen(QPen(QColor(78, 60, 52), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    if (snow && width > 1.5 && std::abs(std::sin(angle)) < 0.8) {
        p.setPen(QPen(QColor(250, 252, 255), width * 0.45, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from - QPointF(0, width * 0.4), to - QPointF(0, width * 0.4));
    }
    if (depth == 0)
        return;
    const int kids = 2 + (rng.chance(0.35) ? 1 : 0);
    for (int k = 0; k < kids; ++k) {
        const double a = angle + rng.range(-0.6, 0.6) + (k - (kids - 1) / 2.0) * 0.35;
        branch(p, rng, to, a, len * rng.range(0.62, 0.8), width * 0.7, depth - 1, snow);
    }
}
}  // namespace

// The angle -π/2 points straight up in screen coordinates, with a tilt of up to 0.05 rad. Depth 7
// allows up to 3280 segments.
void bareTree(QPainter& p, Rng& rng, double x, double ground, double h, bool snow)
{
    groundShadow(p, x + h * 0.1, ground, h * 0.3, h * 0.05);
    branch(p, rng, QPointF(x, ground + 2), -M_PI / 2 + rng.range(-0.05, 0.05), h * 0.3, h * 0.07, 7, snow);
}

// A low crown, 0.9 w wide and 0.4 w tall, made of 12 clusters.
void bush(QPainter& p, Rng& rng, double x, double ground, double w, const Leaves& leaves)
{
    groundShadow(p, x + w * 0.1, ground, w * 0.6, w * 0.12);
    crown(p, rng, QPointF(x, ground - w * 0.22), w * 0.45, w * 0.2, w * 0.18, leaves, 12);
}

// All sizes scale with s. At s = 1 the seat is 96 px wide and the back top is 50 px above ground.
void bench(QPainter& p, double x, double ground, double s, const QColor& wood)
{
    groundShadow(p, x + s * 10, ground, s * 60, s * 8);
    p.setPen(Qt::NoPen);
    const QColor iron(50, 50, 56);
    p.setBrush(iron);
    // legs and arm rests
    for (double lx : {-40.0, 36.0}) {
        p.drawRect(QRectF(x + lx * s, ground - 24 * s, 4 * s, 24 * s));
        p.drawRect(QRectF(x + lx * s - 2 * s, ground - 26 * s, 8 * s, 3 * s));
        p.drawRect(QRectF(x + lx * s, ground - 50 * s, 3.5 * s, 26 * s));
    }
    // slats: two in the back, one seat seen from slightly above
    QLinearGradient g(0, ground - 50 * s, 0, ground - 20 * s);
    g.setColorAt(0, wood.lighter(125));
    g.setColorAt(1, wood.darker(115));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x - 46 * s, ground - 50 * s, 92 * s, 7 * s), 2 * s, 2 * s);
    p.drawRoundedRect(QRectF(x - 46 * s, ground - 40 * s, 92 * s, 7 * s), 2 * s, 2 * s);
    p.setBrush(wood.lighter(115));
    p.drawRoundedRect(QRectF(x - 48 * s, ground - 28 * s, 96 * s, 6 * s), 2 * s, 2 * s);
    p.setBrush(wood.darker(140));
    p.drawRect(QRectF(x - 48 * s, ground - 22.5 * s, 96 * s, 2 * s));
}

// The glow is painted first so the post and head lie over it. The head spans 108 s to 126 s above
// ground, and the roof peaks at 136 s.
void lampPost(QPainter& p, double x, double ground, double s, bool lit)
{
    if (lit) {
        QRadialGradient g(QPointF(x, ground - 118 * s), 70 * s);
        g.setColorAt(0, QColor(255, 230, 150, 160));
        g.setColorAt(1, QColor(255, 200, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, ground - 118 * s), 70 * s, 70 * s);
    }
    groundShadow(p, x + 8 * s, ground, 16 * s, 4 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 48));
    p.drawRect(QRectF(x - 5 * s, ground - 10 * s, 10 * s, 10 * s));
    p.drawRect(QRectF(x - 2.2 * s, ground - 110 * s, 4.4 * s, 100 * s));
    QPainterPath head;
    head.moveTo(x - 9 * s, ground - 108 * s);
    head.lineTo(x + 9 * s, ground - 108 * s);
    head.lineTo(x + 12 * s, ground - 126 * s);
    head.lineTo(x - 12 * s, ground - 126 * s);
    head.closeSubpath();
    p.setBrush(lit ? QColor(255, 236, 170) : QColor(210, 225, 215));
    p.drawPath(head);
    p.setBrush(QColor(30, 60, 48));
    QPainterPath roof;
    roof.moveTo(x - 15 * s, ground - 126 * s);
    roof.lineTo(x + 15 * s, ground - 126 * s);
    roof.lineTo(x, ground - 136 * s);
    roof.closeSubpath();
    p.drawPath(roof);
}

// The duck is drawn in its own units around (x, y), which is its water line. Mirroring for a
// left-facing duck comes before scaling, and save and restore leave the caller's transform
// unchanged. A mallard gets a brown body, a green head and a light neck band.
void duck(QPainter& p, double x, double y, double s, bool right, bool mallard)
{
    p.save();
    p.translate(x, y);
    if (!right)
        p.scale(-1, 1);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    // reflection and ripple
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(0, 4), 24, 5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 3), 30, 5);
    p.setPen(Qt::NoPen);
    const QColor body = mallard ? QColor(150, 120, 95) : QColor(250, 250, 245);
    const QColor head = mallard ? QColor(20, 110, 60) : QColor(255, 255, 250);
    QPainterPath b;
    b.moveTo(-20, -6);
    b.cubicTo(-18, -18, 10, -18, 16, -8);
    b.cubicTo(20, -2, 12, 4, 0, 4);
    b.cubicTo(-14, 4, -24, 0, -26, -12);
    b.closeSubpath();
    QLinearGradient g(0, -18, 0, 4);
    g.setColorAt(0, body.lighter(115));
    g.setColorAt(1, body.darker(125));
    p.setBrush(g);
    p.drawPath(b);
    // wing
    p.setBrush(body.darker(mallard ? 125 : 110));
    p.drawEllipse(QPointF(-4, -8), 11, 5);
    // neck and head
    p.setBrush(mallard ? QColor(245, 245, 240) : head);
    p.drawRect(QRectF(8, -20, 6, 10));
    p.setBrush(head);
    p.drawEllipse(QPointF(12, -24), 7.5, 7);
    p.setBrush(QColor(255, 170, 30));
    QPainterPath beak;
    beak.moveTo(18, -26);
    beak.quadTo(27, -24, 26, -20);
    beak.quadTo(22, -19, 18, -21);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14, -26), 1.6, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14.5, -26.6), 0.6, 0.6);
    p.restore();
}

// Flowers are sorted by y, so nearer (lower) ones are painted over farther ones. depth runs from
// the horizon to the view's bottom, clamped to 0.05–1, which gives radii from about 1.5 to 7.7 px;
// the yellow centre appears only from r > 3.5, about depth 0.35. Positions come from the whole
// area's bounds, not cut to the view.
void flowers(QPainter& p, Rng& rng, const QPainterPath& area, const std::vector<QColor>& colours, int count,
             double horizon)
{
    p.save();
    p.setClipPath(area);
    const QRectF b = area.boundingRect();
    struct F { double x, y; };
    std::vector<F> fs;
    for (int i = 0; i < count; ++i)
        fs.push_back({rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom())});
    std::sort(fs.begin(), fs.end(), [](const F& a, const F& c) { return a.y < c.y; });
    for (const F& f : fs) {
        const double depth = std::clamp((f.y - horizon) / (gView.bottom() - horizon), 0.05, 1.0);
        const double r = 1.2 + 6.5 * depth;
        p.setPen(QPen(QColor(40, 110, 40), std::max(0.6, r * 0.25)));
        p.drawLine(QPointF(f.x, f.y), QPointF(f.x, f.y + r * 1.8));
        p.setPen(Qt::NoPen);
        const QColor c = jitter(rng, colours[std::size_t(rng.below(int(colours.size())))], 12);
        QRadialGradient g(QPointF(f.x - r * 0.3, f.y - r * 0.3), r * 1.2);
        g.setColorAt(0, c.lighter(130));
        g.setColorAt(1, c.darker(115));
        p.setBrush(g);
        p.drawEllipse(QPointF(f.x, f.y), r, r * 0.85);
        if (r > 3.5) {
            p.setBrush(QColor(255, 230, 90));
            p.drawEllipse(QPointF(f.x, f.y), r * 0.3, r * 0.28);
        }
    }
    p.restore();
}

// Leaves fall anywhere in the view, each rotated at random and drawn as an ellipse half as tall as
// it is wide.
void fallingLeaves(QPainter& p, Rng& rng, int count, const std::vector<QColor>& colours)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.save();
        p.translate(rng.range(gView.left(), gView.right()), rng.range(gView.top(), gView.bottom()));
        p.rotate(rng.range(0, 360));
        const double s = rng.range(3, 8);
        p.setBrush(jitter(rng, colours[std::size_t(rng.below(int(colours.size())))], 15));
        p.drawEllipse(QPointF(0, 0), s, s * 0.5);
        p.restore();
    }
}

// Flakes have radii of 0.8 to 3.4 px, are nearly opaque white at the centre and fade to nothing at
// the rim.
void snowfall(QPainter& p, Rng& rng, int count)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double r = rng.range(0.8, 3.4);
        QRadialGradient g(QPointF(0, 0), r);
        const QPointF at(rng.range(gView.left(), gView.right()), rng.range(gView.top(), gView.bottom()));
        QRadialGradient gg(at, r);
        gg.setColorAt(0, QColor(255, 255, 255, 230));
        gg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gg);
        p.drawEllipse(at, r, r);
    }
}

// Walks t over 1001 samples and returns the centre x and width at the first sample at or above y.
// A y below the path's start, which is 20 px under the view, returns the t = 0 values; a y above
// farY returns the far values.
std::pair<double, double> windingAt(double y, double bottomX, double bottomW, double farX, double farY, double farW,
                                    double bend)
{
    // Same curve as winding(); walk along it to the wanted height.
    for (int i = 0; i <= 1000; ++i) {
        const double t = i / 1000.0;
        const double persp = 1 - std::pow(1 - t, 2.2);
        const double yy = gView.bottom() + 20 + (farY - gView.bottom() - 20) * persp;
        if (yy <= y)
            return {bottomX + (farX - bottomX) * persp + bend * std::sin(t * M_PI) * (1 - persp * 0.6),
                    bottomW + (farW - bottomW) * persp};
    }
    return {farX, farW};
}

// persp bunches samples toward the far end: t = 0.5 gives 1 - 0.5^2.2 ≈ 0.78, already 78% of the
// way to farY. The bend peaks at mid t and is damped by (1 - 0.6 persp). The outline goes up the
// left edge and back down the right.
QPainterPath winding(double bottomX, double bottomW, double farX, double farY, double farW, double bend)
{
    const int steps = 60;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;              // 0 at the bottom, 1 far away
        const double persp = 1 - std::pow(1 - t, 2.2);   // distance compresses near the horizon
        const double y = gView.bottom() + 20 + (farY - gView.bottom() - 20) * persp;
        const double cx = bottomX + (farX - bottomX) * persp + bend * std::sin(t * M_PI) * (1 - persp * 0.6);
        const double w = bottomW + (farW - bottomW) * persp;
        left << QPointF(cx - w / 2, y);
        right << QPointF(cx + w / 2, y);
    }
    QPainterPath path;
    path.moveTo(left.first());
    for (const QPointF& q : left)
        path.lineTo(q);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    return path;
}

// Speckles are clipped to the area, and their size grows with depth below the horizon, with depth
// clamped to at least 0.02. The edge stroke comes after restore, so it is not clipped and half of
// the 3 px pen lies outside the area.
void gravel(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& base, double horizon)
{
    const QRectF b = area.boundingRect();
    QLinearGradient g(0, b.top(), 0, gView.bottom());
    g.setColorAt(0, base.lighter(115));
    g.setColorAt(1, base.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(area);
    p.save();
    p.setClipPath(area);
    for (int i = 0; i < 5000; ++i) {
        const double x = rng.range(b.left(), b.right());
        const double y = rng.range(b.top(), b.bottom());
        const double depth = std::clamp((y - horizon) / (gView.bottom() - horizon), 0.02, 1.0);
        QColor c = rng.chance(0.5) ? base.lighter(125) : base.darker(130);
        c.setAlpha(120);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), 2.2 * depth + 0.3, 1.5 * depth + 0.2);
    }
    p.restore();
    // soft darker edges
    p.setPen(QPen(QColor(90, 80, 50, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(area);
}

// Converts the image to RGB32 and screen-blends a light glow of radius 0.9 kParkW, then adds a
// vignette that starts at 55% of its radius and reaches alpha 90 at the edge. After that it
// applies the blur and grain. It uses one draw per pixel, so the image size changes the grain
// sequence.
void finish(QImage& img, Rng& rng, QPointF light, const QColor& lightColour, double lightStrength)
{
    img = img.convertToFormat(QImage::Format_RGB32);
    // Warm light from the sun's side and a gentle vignette.
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        // The light is given on the stage; the picture shows the stage from gView's top-left.
        QRadialGradient g(light - gView.topLeft(), kParkW * 0.9);
        QColor a = lightColour, b = lightColour;
        a.setAlphaF(float(lightStrength));
        b.setAlpha(0);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        p.fillRect(img.rect(), g);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // The vignette is centred on the image, not on the stage.
        QRadialGradient v(QPointF(img.width() / 2.0, img.height() / 2.0), std::max(img.width(), img.height()) * 0.7);
        v.setColorAt(0.55, QColor(0, 0, 0, 0));
        v.setColorAt(1, QColor(20, 10, 0, 90));
        p.fillRect(img.rect(), v);
    }
    // A slight blur softens the hard painted edges like a camera lens would.
    const int w = img.width(), h = img.height();
    // The blur writes into a separate image so every pixel is averaged from unblurred neighbours.
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Edge rows and columns repeat their own pixels, so the 3×3 kernel never reads outside the
        // image.
        const QRgb* up = reinterpret_cast<const QRgb*>(img.constScanLine(std::max(0, y - 1)));
        const QRgb* mid = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const QRgb* dn = reinterpret_cast<const QRgb*>(img.constScanLine(std::min(h - 1, y + 1)));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(0, x - 1), xr = std::min(w - 1, x + 1);
            int acc[3] = {0, 0, 0};
            auto add = [&](QRgb c, int wt) {
                acc[0] += qRed(c) * wt;
                acc[1] += qGreen(c) * wt;
                acc[2] += qBlue(c) * wt;
            };
            // The weights 4, 2 and 1 sum to 16, which matches the divisor below.
            add(mid[x], 4);
            add(mid[xl], 2); add(mid[xr], 2); add(up[x], 2); add(dn[x], 2);
            add(up[xl], 1); add(up[xr], 1); add(dn[xl], 1); add(dn[xr], 1);
            // fine film grain, the same in all channels
            const int n = int(rng.range(-3.5, 3.5));
            o[x] = qRgb(std::clamp(acc[0] / 16 + n, 0, 255), std::clamp(acc[1] / 16 + n, 0, 255),
                        std::clamp(acc[2] / 16 + n, 0, 255));
        }
    }
    img = out;
}

}  // namespace artgen
