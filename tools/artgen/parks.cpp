// Ten park scenes painted procedurally, each from its own fixed seed so every
// run writes the same pictures.
#include "artgen.h"
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace artgen {
namespace {

// Each palette gives dark, mid and light leaf tones plus an accent; only kBlossom and
// kWhiteBlossom have an opaque accent, so only trees and bushes painted with them get blossom
// dots.
const Leaves kSummer{QColor(40, 105, 40), QColor(70, 150, 55), QColor(165, 215, 90), QColor(0, 0, 0, 0)};
const Leaves kDeep{QColor(28, 85, 45), QColor(55, 130, 60), QColor(140, 200, 90), QColor(0, 0, 0, 0)};
const Leaves kBlossom{QColor(60, 120, 50), QColor(110, 170, 70), QColor(190, 225, 120), QColor(255, 170, 200)};
const Leaves kWhiteBlossom{QColor(70, 130, 60), QColor(120, 180, 80), QColor(200, 230, 140), QColor(255, 245, 250)};
const Leaves kAutumnRed{QColor(140, 40, 20), QColor(210, 80, 30), QColor(250, 170, 70), QColor(0, 0, 0, 0)};
const Leaves kAutumnGold{QColor(160, 90, 20), QColor(225, 150, 30), QColor(255, 215, 90), QColor(0, 0, 0, 0)};
const Leaves kSunset{QColor(30, 60, 40), QColor(70, 100, 50), QColor(220, 170, 90), QColor(0, 0, 0, 0)};

// Base lawn colour. Scenes pass it to grassTexture and use darker(110) or darker(115) of it as the
// bottom of the field gradient, so the near lawn reads a little deeper than the far lawn.
const QColor kGrass(95, 170, 60);

// Fills `area` with a vertical gradient from `far` at its top to `near` at its bottom, then adds
// 420 horizontal ripple strokes clipped to the area, and finally outlines the shore. Every stroke
// takes five or six draws from `rng`, and the scene shares one generator, so changing the count
// shifts every random choice painted after the water.
void waterArea(QPainter& p, Rng& rng, const QPainterPath& area, const QColor& far, const QColor& near,
               const QColor& glint)
{
    fillVertical(p, area, far, near);
    p.save();
    p.setClipPath(area);
    const QRectF b = area.boundingRect();
    for (int i = 0; i < 420; ++i) {
        const double y = rng.range(b.top(), b.bottom());
        // depth runs from 0 at the top of the bounding box to 1 at its bottom, and max(1.0, …)
        // keeps a flat area from dividing by zero. For example, with top 450, height 220 and y
        // 560, depth is 0.5, so the stroke is range(8, 40) × 0.9 long and 1.75 px wide.
        const double depth = (y - b.top()) / std::max(1.0, b.height());
        const double x = rng.range(b.left(), b.right());
        const double len = rng.range(8, 40) * (0.4 + depth);
        // About 60% of the strokes are bright glints; the rest are the far colour darkened by a
        // quarter, which reads as shadowed ripples.
        QColor c = rng.chance(0.6) ? glint : far.darker(125);
        c.setAlpha(int(rng.range(40, 120)));
        p.setPen(QPen(c, 1 + depth * 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // The clip is dropped before the outline so the 3 px shore line is drawn whole, not just its
    // inner half.
    p.restore();
    p.setPen(QPen(QColor(60, 80, 40, 120), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(area);
}

// Traces 91 points around an ellipse and scales each radius by k = 1 + 0.08·fbm + 0.06·fbm. With
// fbm at about -1..1, k stays near 0.86..1.14. The noise is fed cos(a) and sin(a), so i = 0 and i
// = 90 get the same k and the outline meets itself without a step. No Rng is used, so the same
// seed always gives the same shore.
QPainterPath pondShape(QPointF c, double rx, double ry, std::uint32_t seed)
{
    QPainterPath path;
    for (int i = 0; i <= 90; ++i) {
        const double a = 2 * M_PI * i / 90;
        const double k = 1 + 0.08 * fbm(std::cos(a) * 2 + 5, seed) + 0.06 * fbm(std::sin(a) * 2 + 9, seed + 7);
        const QPointF q(c.x() + std::cos(a) * rx * k, c.y() + std::sin(a) * ry * k);
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    return path;
}

// Draws 40 stems rising from baseline y to 0.5–1.0 of h, each leaning up to 6 px either way. About
// 30% of them get a short, thick brown head between 80% and 95% of their height.
void reeds(QPainter& p, Rng& rng, double x0, double x1, double y, double h)
{
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(x0, x1);
        const double hh = h * rng.range(0.5, 1.0);
        p.setPen(QPen(jitter(rng, QColor(70, 120, 40), 15), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-6, 6), y - hh));
        if (rng.chance(0.3)) {
            p.setPen(QPen(QColor(110, 70, 40), 4.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + 0.0, y - hh * 0.8), QPointF(x + 0.5, y - hh * 0.95));
        }
    }
}

// Far rows of small trees along a horizon line.
// standing on the edge of the lawn that is painted over their feet.
void treeLine(QPainter& p, Rng& rng, double base, double amp, double freq, std::uint32_t seed, double h,
              const Leaves& lv, int n)
{
    // x reaches 20 px past each side of the stage so the row has no gap at the edges. Each root
    // sits 3–8 px below ridgeY, and the caller must pass the same base, amp, freq and seed to the
    // ridge() it fills next, or the trees float or sink. Shadows are off for these small far
    // trees.
    for (int i = 0; i < n; ++i) {
        const double x = rng.range(-20, kParkW + 20);
        tree(p, rng, x, ridgeY(x, base, amp, freq, seed) + rng.range(3, 8), h * rng.range(0.7, 1.2), lv, false);
    }
}

// Cloud centres keep 40 px from the stage sides, with y between y0 and y1 and widths from 160 to
// 320.
void clouds(QPainter& p, Rng& rng, int n, double y0, double y1, const QColor& light, const QColor& shade)
{
    for (int i = 0; i < n; ++i)
        cloud(p, rng, QPointF(rng.range(40, kParkW - 40), rng.range(y0, y1)), rng.range(160, 320), light, shade);
}

// 1: spring morning, blossom trees along a path with a bench.
void spring(QPainter& p, Rng& r)
{
    // Every scene paints back to front, from sky through far ridges, haze, tree line, lawn and
    // path down to the near objects, and each layer covers the ones before it. Reordering calls
    // changes both the overlap and the Rng sequence.
    skyGradient(p, {{0, QColor(90, 160, 240)}, {0.45, QColor(180, 220, 250)}, {0.6, QColor(225, 240, 245)}});
    sunGlow(p, QPointF(820, 110), 38, QColor(255, 252, 225), QColor(255, 250, 200));
    clouds(p, r, 5, 70, 230, QColor(255, 255, 255), QColor(170, 190, 220));
    auto far = ridge(420, 60, 0.004, 11);
    fillVertical(p, far, QColor(150, 200, 150), QColor(120, 180, 110));
    haze(p, 470, 40, QColor(235, 240, 240));
    // The tree line and the field ridge share base 470, amp 25, freq 0.003 and seed 12, so the
    // lawn painted next covers the tree roots along one shared edge.
    treeLine(p, r, 470, 25, 0.003, 12, 50, kSummer, 18);
    auto field = ridge(470, 25, 0.003, 12);
    fillVertical(p, field, QColor(140, 205, 80), kGrass.darker(110));
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 9000);
    // The path runs 620 wide at bottom x 560 and narrows to 14 wide at (470, 465), just above the
    // field's base. gravel is given the same 465 as its horizon.
    auto path = winding(560, 620, 470, 465, 14, -120);
    gravel(p, r, path, QColor(225, 200, 150), 465);
    const std::vector<QColor> tulips{QColor(255, 60, 70), QColor(255, 220, 40), QColor(255, 130, 180), QColor(250, 250, 250)};
    QPainterPath corner;
    // The bed spans x -90..310 and y 620..780, so it runs off the left edge of the stage and a
    // little below it. It is dug brown before the tulips are scattered in it.
    corner.addEllipse(QPointF(110, 700), 200, 80);
    fillVertical(p, corner, QColor(120, 80, 50), QColor(90, 60, 35));
    flowers(p, r, corner, tulips, 320, 470);
    // Trees go from far to near: ground 478 with height 150, then 560 with 300, then 600 with 380.
    // Lower ground and larger size both place a tree nearer.
    tree(p, r, 610, 478, 150, kWhiteBlossom);
    tree(p, r, 180, 560, 300, kBlossom);
    tree(p, r, 900, 600, 380, kBlossom);
    bench(p, 770, 640, 1.4, QColor(170, 110, 60));
    bush(p, r, 60, 760, 180, kSummer);
}

// 2: summer pond with ducks and reeds.
void pond(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(60, 140, 235)}, {0.4, QColor(150, 205, 250)}, {0.55, QColor(215, 235, 245)}});
    clouds(p, r, 6, 60, 240, QColor(255, 255, 255), QColor(160, 180, 215));
    auto far = ridge(400, 40, 0.005, 21);
    fillVertical(p, far, QColor(120, 180, 120), QColor(100, 160, 90));
    haze(p, 430, 40, QColor(235, 240, 240));
    treeLine(p, r, 430, 10, 0.004, 22, 70, kDeep, 16);
    auto field = ridge(430, 10, 0.004, 22);
    fillVertical(p, field, QColor(130, 195, 75), kGrass.darker(115));
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 9000);
    // The pond is centred at (500, 560) with radii 380 × 110, so it covers roughly x 120..880 and
    // y 450..670, give or take the noise. The ducks and reed beds below are placed by hand to sit
    // on or near that outline.
    auto water = pondShape(QPointF(500, 560), 380, 110, 23);
    waterArea(p, r, water, QColor(120, 180, 230), QColor(50, 110, 170), QColor(240, 250, 255));
    reeds(p, r, 130, 230, 560, 60);
    reeds(p, r, 790, 880, 520, 50);
    duck(p, 380, 560, 1.3, true, true);
    duck(p, 440, 590, 1.2, true, false);
    duck(p, 620, 540, 1.0, false, true);
    duck(p, 700, 600, 1.4, false, false);
    duck(p, 300, 530, 0.8, true, false);
    tree(p, r, 90, 520, 380, kSummer);
    tree(p, r, 940, 470, 300, kDeep);
    bush(p, r, 850, 740, 220, kSummer);
    bush(p, r, 160, 750, 200, kDeep);
}

// 3: bright flower beds on a sunny day.
void flowerBeds(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(40, 130, 240)}, {0.4, QColor(140, 200, 255)}, {0.55, QColor(220, 240, 250)}});
    sunGlow(p, QPointF(180, 90), 40, QColor(255, 250, 220), QColor(255, 245, 190));
    clouds(p, r, 4, 80, 200, QColor(255, 255, 255), QColor(170, 190, 220));
    auto far = ridge(410, 50, 0.003, 31);
    fillVertical(p, far, QColor(140, 195, 140), QColor(110, 170, 100));
    haze(p, 440, 40, QColor(235, 240, 240));
    treeLine(p, r, 440, 8, 0.004, 32, 60, kSummer, 14);
    auto field = ridge(440, 8, 0.004, 32);
    fillVertical(p, field, QColor(130, 200, 70), kGrass);
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 8000);
    // hedge
    for (int i = 0; i < 14; ++i)
        bush(p, r, 40 + i * 75, 470, 110, kDeep);
    const std::vector<std::vector<QColor>> beds{
        {QColor(255, 40, 60)}, {QColor(255, 215, 0)}, {QColor(180, 70, 230), QColor(120, 90, 255)},
        {QColor(255, 120, 30)}, {QColor(255, 110, 180), QColor(255, 255, 255)}};
    // The beds stack downwards with h = 18 + 14i and y += h + 12 + 6i. Starting at 490, the tops
    // fall at 490, 520, 570, 640 and 730, and the last bed reaches about 804, below the stage into
    // the photograph's extra ground.
    double y = 490;
    for (std::size_t i = 0; i < beds.size(); ++i) {
        const double h = 18 + i * 14;
        QPainterPath bed;
        bed.moveTo(-20, y);
        // Both edges run from x -20 to kParkW + 20 and bow by about 20 px in opposite senses, so
        // each band swells and thins across the picture. The open ends lie outside the stage.
        bed.cubicTo(300, y - 18, 700, y + 22, kParkW + 20, y - 6);
        bed.lineTo(kParkW + 20, y + h);
        bed.cubicTo(700, y + h + 24, 300, y + h - 16, -20, y + h);
        bed.closeSubpath();
        fillVertical(p, bed, QColor(110, 70, 45), QColor(80, 50, 30));
        // The flower count grows from 260 to 740 with the bed's index, because nearer beds are
        // larger. The 440 matches the field's base.
        flowers(p, r, bed, beds[i], int(260 + i * 120), 440);
        y += h + 12 + i * 6;
    }
    tree(p, r, 80, 500, 260, kSummer);
    tree(p, r, 960, 520, 300, kBlossom);
}

// 4: autumn avenue with orange trees, benches and falling leaves.
void autumn(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(120, 150, 200)}, {0.35, QColor(230, 200, 170)}, {0.55, QColor(250, 220, 180)}});
    sunGlow(p, QPointF(300, 220), 36, QColor(255, 235, 190), QColor(255, 200, 140));
    clouds(p, r, 5, 60, 200, QColor(255, 240, 225), QColor(190, 150, 150));
    auto far = ridge(420, 40, 0.004, 41);
    fillVertical(p, far, QColor(190, 160, 110), QColor(160, 140, 80));
    haze(p, 450, 40, QColor(250, 225, 190));
    treeLine(p, r, 450, 10, 0.004, 42, 60, kAutumnGold, 16);
    auto field = ridge(450, 10, 0.004, 42);
    const QColor fall(150, 150, 60);
    fillVertical(p, field, QColor(170, 170, 80), fall.darker(110));
    mottle(p, r, field, 40);
    grassTexture(p, r, field, fall, 8000);
    // With bend 0 and equal bottom and far x, the path runs straight up the middle to a 16 px
    // point at y 445.
    auto path = winding(512, 560, 512, 445, 16, 0);
    gravel(p, r, path, QColor(200, 170, 120), 445);
    // leaf carpet
    p.save();
    // Clipping to the field keeps these 1500 leaves on the ground. The 70 drawn unclipped at the
    // end of the scene are the ones still in the air.
    p.setClipPath(field);
    fallingLeaves(p, r, 1500, {QColor(230, 120, 30), QColor(200, 60, 30), QColor(240, 190, 50)});
    p.restore();
    const double xs[] = {0.18, 0.30, 0.40, 0.46};
    // Looping from i = 3 down paints the far pair first. With t = 0.18, 1 - 2t = 0.64 gives ground
    // 656, height 336 and offset 329, so the trees stand at x 183 and 841. With t = 0.46 they get
    // ground 471, height 112 and offset 94. Red and gold swap sides at each pair.
    for (int i = 3; i >= 0; --i) {
        const double t = xs[i];
        const double ground = 445 + (1 - t * 2) * 330;
        const double h = 80 + (1 - t * 2) * 400;
        const double off = 60 + (1 - t * 2) * 420;
        tree(p, r, 512 - off, ground, h, i % 2 ? kAutumnRed : kAutumnGold);
        tree(p, r, 512 + off, ground + 6, h, i % 2 ? kAutumnGold : kAutumnRed);
    }
    bench(p, 250, 620, 1.2, QColor(150, 90, 50));
    lampPost(p, 700, 600, 1.3, false);
    fallingLeaves(p, r, 70, {QColor(230, 120, 30), QColor(200, 60, 30), QColor(240, 190, 50)});
}

// 5: a fountain on a round plaza.
void fountain(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(70, 150, 235)}, {0.45, QColor(170, 215, 250)}, {0.55, QColor(225, 240, 248)}});
    clouds(p, r, 6, 60, 220, QColor(255, 255, 255), QColor(165, 185, 215));
    auto far = ridge(400, 30, 0.005, 51);
    fillVertical(p, far, QColor(120, 180, 120), QColor(100, 160, 90));
    haze(p, 430, 40, QColor(235, 240, 240));
    treeLine(p, r, 430, 6, 0.004, 52, 90, kDeep, 14);
    auto field = ridge(430, 6, 0.004, 52);
    fillVertical(p, field, QColor(130, 195, 75), kGrass.darker(110));
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 8000);
    // plaza
    QPainterPath plaza;
    // The plaza ellipse spans x -8..1032 and so fills the stage width.
    plaza.addEllipse(QPointF(512, 600), 520, 150);
    gravel(p, r, plaza, QColor(215, 205, 185), 430);
    const double cx = 512, by = 600;
    // basin
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 145, 140));
    // A grey ellipse, 8 px lower and a little larger than the water, shows as the basin's lip
    // below the water surface.
    p.drawEllipse(QPointF(cx, by + 8), 260, 62);
    QPainterPath water;
    water.addEllipse(QPointF(cx, by), 240, 52);
    waterArea(p, r, water, QColor(110, 180, 230), QColor(60, 130, 200), QColor(250, 255, 255));
    // The rim is stroked 14 px wide with a top-to-bottom stone gradient, light at the back and
    // darker at the front.
    QLinearGradient rim(0, by - 60, 0, by + 70);
    rim.setColorAt(0, QColor(235, 230, 220));
    rim.setColorAt(1, QColor(170, 160, 150));
    p.setPen(QPen(QBrush(rim), 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, by), 248, 58);
    // column and bowls
    p.setPen(Qt::NoPen);
    QLinearGradient stone(cx - 30, 0, cx + 30, 0);
    stone.setColorAt(0, QColor(240, 235, 225));
    stone.setColorAt(1, QColor(160, 150, 140));
    p.setBrush(stone);
    // The lower column runs from the basin up to by - 150, where the wide bowl sits. A thinner
    // column rises to the small bowl at by - 228.
    p.drawRect(QRectF(cx - 16, by - 150, 32, 150));
    p.drawEllipse(QPointF(cx, by - 150), 90, 20);
    p.drawRect(QRectF(cx - 9, by - 230, 18, 80));
    p.drawEllipse(QPointF(cx, by - 228), 46, 11);
    // jets: arcs of water falling outwards
    for (int side = -1; side <= 1; side += 2) {
        // Seven arcs per side leave the top at by - 260 and land 40..208 px out, each a little
        // lower and thinner than the last (width 4 falling to 2.2).
        for (int i = 0; i < 7; ++i) {
            const double spread = 40 + i * 28;
            QPainterPath j;
            j.moveTo(cx, by - 260);
            j.quadTo(cx + side * spread * 0.45, by - 330 + i * 6, cx + side * spread, by - 150 + i * 14);
            p.setPen(QPen(QColor(235, 248, 255, 150), 4 - i * 0.3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(j);
        }
        // Six sheets spill from the lower bowl's edge (±85) down to by - 10, landing 140..220 px
        // out and so inside the 240 px water ellipse.
        for (int i = 0; i < 6; ++i) {
            QPainterPath j;
            j.moveTo(cx + side * 85, by - 150);
            j.quadTo(cx + side * (120 + i * 10), by - 150 + 10, cx + side * (140 + i * 16), by - 10);
            p.setPen(QPen(QColor(235, 248, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(j);
        }
    }
    p.setPen(QPen(QColor(240, 250, 255, 200), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, by - 228), QPointF(cx, by - 300));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 600; ++i) {
        // sqrt(uni()) spreads the spray evenly over the ellipse's area instead of bunching it at
        // the centre. Each drop is then raised by up to 30 px.
        const double a = r.range(0, 2 * M_PI), d = std::sqrt(r.uni());
        p.setBrush(QColor(255, 255, 255, int(r.range(60, 180))));
        p.drawEllipse(QPointF(cx + std::cos(a) * d * 230, by - 20 + std::sin(a) * d * 40 - r.range(0, 30)), 1.5, 1.5);
    }
    tree(p, r, 90, 560, 340, kSummer);
    tree(p, r, 950, 540, 320, kSummer);
    bench(p, 190, 720, 1.5, QColor(120, 80, 50));
    bench(p, 840, 720, 1.5, QColor(120, 80, 50));
    // These bushes stand on the stage's bottom edge, so they overlap the extra ground of the
    // photograph.
    for (double x : {90.0, 250.0, 780.0, 940.0})
        bush(p, r, x, 768, 160, kBlossom);
}

// The frame is scaled by s around x. Two A-frames at ±120·s have splayed legs, a blue crossbar
// sits at ground - 170·s, and two seats hang at -60 and +50 from pairs of chains 36·s apart. It
// draws no random values.
void swingSet(QPainter& p, double x, double ground, double s)
{
    const QColor red(220, 50, 40), blue(40, 110, 220);
    p.setPen(QPen(red, 9 * s, Qt::SolidLine, Qt::RoundCap));
    for (double lx : {-120.0, 120.0}) {
        p.drawLine(QPointF(x + lx * s, ground - 170 * s), QPointF(x + (lx - 40) * s, ground));
        p.drawLine(QPointF(x + lx * s, ground - 170 * s), QPointF(x + (lx + 30) * s, ground + 10 * s));
    }
    p.setPen(QPen(blue, 10 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 125 * s, ground - 170 * s), QPointF(x + 125 * s, ground - 170 * s));
    for (double sx : {-60.0, 50.0}) {
        p.setPen(QPen(QColor(90, 90, 90), 2.2 * s));
        p.drawLine(QPointF(x + (sx - 18) * s, ground - 165 * s), QPointF(x + (sx - 18) * s, ground - 50 * s));
        p.drawLine(QPointF(x + (sx + 18) * s, ground - 165 * s), QPointF(x + (sx + 18) * s, ground - 50 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 30));
        p.drawRoundedRect(QRectF(x + (sx - 24) * s, ground - 52 * s, 48 * s, 9 * s), 3 * s, 3 * s);
    }
}

// A ladder of two rails 40·s apart with six rungs every 22·s rises to a platform 150·s up. A
// yellow chute then curves 230·s to the right and closes at ground level, about 12..16·s thick.
void slide(QPainter& p, double x, double ground, double s)
{
    p.setPen(QPen(QColor(40, 150, 60), 7 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, ground), QPointF(x, ground - 150 * s));
    p.drawLine(QPointF(x + 40 * s, ground), QPointF(x + 40 * s, ground - 150 * s));
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(x, ground - i * 22 * s), QPointF(x + 40 * s, ground - i * 22 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 150, 60));
    p.drawRect(QRectF(x - 4 * s, ground - 156 * s, 70 * s, 10 * s));
    QPainterPath sl;
    sl.moveTo(x + 60 * s, ground - 156 * s);
    sl.cubicTo(x + 120 * s, ground - 150 * s, x + 150 * s, ground - 20 * s, x + 230 * s, ground - 14 * s);
    sl.lineTo(x + 232 * s, ground - 2 * s);
    sl.cubicTo(x + 140 * s, ground - 6 * s, x + 110 * s, ground - 132 * s, x + 60 * s, ground - 140 * s);
    sl.closeSubpath();
    QLinearGradient g(0, ground - 160 * s, 0, ground);
    g.setColorAt(0, QColor(255, 230, 70));
    g.setColorAt(1, QColor(245, 170, 20));
    p.setBrush(g);
    p.drawPath(sl);
}

// 6: a playground with swings, a slide and a sandpit.
void playground(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(80, 160, 245)}, {0.45, QColor(175, 220, 250)}, {0.55, QColor(230, 242, 248)}});
    sunGlow(p, QPointF(880, 80), 36, QColor(255, 252, 225), QColor(255, 250, 200));
    clouds(p, r, 5, 60, 220, QColor(255, 255, 255), QColor(170, 190, 220));
    auto far = ridge(410, 45, 0.004, 61);
    fillVertical(p, far, QColor(130, 190, 130), QColor(110, 170, 100));
    haze(p, 440, 40, QColor(235, 240, 240));
    treeLine(p, r, 440, 6, 0.004, 62, 70, kSummer, 16);
    auto field = ridge(440, 6, 0.004, 62);
    fillVertical(p, field, QColor(135, 200, 75), kGrass);
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 8000);
    QPainterPath chips;
    // Wood chips cover an ellipse at (480, 640) with radii 470 × 120, under the swings and the
    // slide.
    chips.addEllipse(QPointF(480, 640), 470, 120);
    gravel(p, r, chips, QColor(190, 140, 90), 440);
    // sandpit
    QPainterPath pit;
    // The sandpit is filled and edged first, then textured with gravel in the same sand colour, so
    // only the grain shows.
    pit.addRoundedRect(QRectF(640, 600, 300, 110), 20, 20);
    p.setPen(QPen(QColor(150, 100, 60), 10));
    p.setBrush(QColor(240, 215, 150));
    p.drawPath(pit);
    gravel(p, r, pit, QColor(240, 215, 150), 440);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 80, 60));
    p.drawEllipse(QPointF(700, 660), 12, 12);  // a bucket-and-ball splash of colour
    p.setBrush(QColor(60, 140, 255));
    // A blue rectangle sits in the sandpit as the bucket.
    p.drawRect(QRectF(840, 640, 22, 26));
    swingSet(p, 300, 620, 1.4);
    slide(p, 560, 560, 1.1);
    tree(p, r, 90, 560, 330, kDeep);
    tree(p, r, 960, 530, 280, kSummer);
    bush(p, r, 800, 470, 120, kBlossom);
}

// 7: a wooden bridge over a stream between hills.
void bridge(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(70, 140, 225)}, {0.4, QColor(170, 210, 245)}, {0.5, QColor(235, 240, 235)}});
    sunGlow(p, QPointF(150, 130), 34, QColor(255, 250, 220), QColor(255, 240, 190));
    clouds(p, r, 6, 70, 230, QColor(255, 255, 255), QColor(160, 180, 210));
    // Two hill ridges, far then nearer, each with its own base, amplitude, frequency and seed,
    // give the layered valley.
    auto hills1 = ridge(330, 90, 0.0035, 71);
    fillVertical(p, hills1, QColor(140, 180, 150), QColor(110, 160, 110));
    auto hills2 = ridge(390, 70, 0.005, 72);
    fillVertical(p, hills2, QColor(120, 185, 90), QColor(95, 160, 70));
    haze(p, 440, 40, QColor(235, 240, 240));
    treeLine(p, r, 440, 14, 0.004, 73, 55, kDeep, 12);
    auto field = ridge(440, 14, 0.004, 73);
    fillVertical(p, field, QColor(130, 200, 70), kGrass.darker(110));
    mottle(p, r, field, 40);
    grassTexture(p, r, field, kGrass, 9000);
    // The stream's parameters are named once so that winding() and windingAt() describe the same
    // band. Changing one call without the other moves the bridge off the water.
    const double sb = 420, sw = 560, sf = 610, sy = 432, sfw = 16, bend = -160;
    auto stream = winding(sb, sw, sf, sy, sfw, bend);
    // grassy banks a shade darker along the water
    p.setPen(QPen(QColor(70, 130, 50, 140), 10));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
    waterArea(p, r, stream, QColor(140, 195, 235), QColor(50, 120, 190), QColor(245, 252, 255));
    // the bridge spans the stream where it crosses y = 560
    const auto [mid, width] = windingAt(560, sb, sw, sf, sy, sfw, bend);
    const double L = mid - width / 2 - 70, R = mid + width / 2 + 70, y = 565, rise = 80;
    // Gives x linear from L to R and y as a quadratic Bézier with both ends at base and the
    // control point lift above. The peak at t = 0.5 is base - lift/2, so lift = rise·2 = 160
    // raises the deck's top 80 px mid-span.
    auto arc = [&](double t, double base, double lift) {
        return QPointF(L + (R - L) * t, (1 - t) * (1 - t) * base + 2 * (1 - t) * t * (base - lift) + t * t * base);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 130));
    // The two stone blocks end at y + 22, which is also the line the reflection mirrors about.
    p.drawRoundedRect(QRectF(L - 30, y - 12, 50, 34), 6, 6);  // stone abutments
    p.drawRoundedRect(QRectF(R - 20, y - 12, 50, 34), 6, 6);
    QPainterPath deck;
    deck.moveTo(arc(0, y, rise * 2));
    // Forty-one points along the top edge and forty-one back along the lower edge close the deck
    // band. The lower edge has base y + 20 and lift 152, so it peaks at y - 56, giving a deck 20
    // px thick at the ends and 24 px at mid-span.
    for (int i = 1; i <= 40; ++i)
        deck.lineTo(arc(i / 40.0, y, rise * 2));
    for (int i = 40; i >= 0; --i)
        deck.lineTo(arc(i / 40.0, y + 20, rise * 2 - 8) + QPointF(0, 0));
    deck.closeSubpath();
    QLinearGradient wood(0, y - rise, 0, y + 20);
    wood.setColorAt(0, QColor(200, 130, 75));
    wood.setColorAt(1, QColor(120, 70, 40));
    p.setBrush(wood);
    p.drawPath(deck);
    // its reflection, upside down in the water
    p.save();
    // The clip is set before the transform, so it stays in scene coordinates. translate then
    // scale(1, -1) maps y to 2(y + 22) - y, mirroring the deck about y + 22 = 587. The pen is
    // still NoPen from before.
    p.setClipPath(stream);
    p.translate(0, 2 * (y + 22));
    p.scale(1, -1);
    p.setBrush(QColor(40, 60, 110, 70));
    p.drawPath(deck);
    p.restore();
    p.setPen(QPen(QColor(100, 55, 28), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath rail;
    // The rail follows the same arc 48 px above the deck's top edge.
    rail.moveTo(arc(0, y - 48, rise * 2));
    for (int i = 1; i <= 40; ++i)
        rail.lineTo(arc(i / 40.0, y - 48, rise * 2));
    p.drawPath(rail);
    p.setPen(QPen(QColor(110, 60, 30), 5, Qt::SolidLine, Qt::RoundCap));
    // Thirteen posts at t = 0, 1/12 … 1 join the rail to the deck.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        p.drawLine(arc(t, y - 48, rise * 2), arc(t, y, rise * 2));
    }
    reeds(p, r, 60, 180, 700, 70);
    tree(p, r, 880, 540, 360, kSummer);
    poplar(p, r, 60, 470, 260, kDeep);
    bush(p, r, 770, 760, 190, kBlossom);
}

// 8: snowy winter park with a snowman.
void winter(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(150, 170, 210)}, {0.4, QColor(215, 215, 235)}, {0.55, QColor(245, 225, 230)}});
    sunGlow(p, QPointF(700, 200), 30, QColor(255, 245, 235), QColor(255, 230, 220));
    auto far = ridge(410, 50, 0.004, 81);
    fillVertical(p, far, QColor(225, 232, 245), QColor(200, 212, 235));
    // Fourteen small snowy conifers are scattered along the far ridge near y 400..415. This scene
    // uses them instead of treeLine.
    for (int i = 0; i < 14; ++i)
        conifer(p, r, r.range(0, kParkW), 410 + r.range(-10, 5), r.range(50, 80), true);
    auto field = ridge(450, 10, 0.004, 82);
    fillVertical(p, field, QColor(240, 245, 255), QColor(210, 222, 245));
    p.save();
    p.setClipPath(field);
    // Specks fill from the field's base 450 down to view().bottom(), which writeParks sets to the
    // photograph's foot. Their size grows with depth: at y 450 the radii are 1 × 0.6, and at y 810
    // they are 4 × 2.4.
    for (int i = 0; i < 3000; ++i) {  // sparkle and blue shade in the snow
        QColor c = r.chance(0.5) ? QColor(255, 255, 255, 160) : QColor(170, 190, 230, 70);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double y = r.range(450, view().bottom());
        p.drawEllipse(QPointF(r.range(0, kParkW), y), 1 + (y - 450) / 120, 0.6 + (y - 450) / 200);
    }
    p.restore();
    // The path starts 420 wide at bottom x 300 and bends towards (560, 450).
    auto path = winding(300, 420, 560, 450, 12, 90);
    gravel(p, r, path, QColor(205, 210, 225), 450);
    bareTree(p, r, 160, 560, 360, true);
    bareTree(p, r, 880, 520, 300, true);
    conifer(p, r, 640, 490, 190, true);
    conifer(p, r, 990, 560, 240, true);
    conifer(p, r, 420, 470, 110, true);
    // snowman
    const double sx = 800, sy = 700;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 170, 210, 90));
    // A pale blue ellipse under the snowman, offset right, is its shadow on the snow.
    p.drawEllipse(QPointF(sx + 20, sy + 4), 80, 14);
    // The balls go from the bottom up (radii 62, 46, 34 at sy - 50, -140, -210) so each upper ball
    // overlaps the one below. The gradient's centre, shifted up and left, puts the light on that
    // side.
    for (auto [dy, rad] : {std::pair{-50.0, 62.0}, {-140.0, 46.0}, {-210.0, 34.0}}) {
        QRadialGradient g(QPointF(sx - rad * 0.35, sy + dy - rad * 0.4), rad * 1.4);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(190, 205, 235));
        p.setBrush(g);
        p.drawEllipse(QPointF(sx, sy + dy), rad, rad * 0.95);
    }
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(sx - 11, sy - 218), 4, 4);
    p.drawEllipse(QPointF(sx + 11, sy - 218), 4, 4);
    // Three buttons down the middle ball at sy - 160, -136 and -112.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(sx, sy - 160 + i * 24), 4.5, 4.5);
    p.setBrush(QColor(255, 130, 20));
    QPainterPath nose;
    nose.moveTo(sx - 2, sy - 212);
    nose.lineTo(sx + 32, sy - 204);
    nose.lineTo(sx - 2, sy - 202);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setBrush(QColor(220, 30, 40));  // scarf
    p.drawRoundedRect(QRectF(sx - 36, sy - 186, 72, 14), 6, 6);
    p.drawRoundedRect(QRectF(sx + 12, sy - 180, 14, 44), 5, 5);
    p.setBrush(QColor(40, 40, 60));  // hat
    // A crown from sy - 278 to sy - 234 with a wider brim just below it.
    p.drawRect(QRectF(sx - 24, sy - 278, 48, 44));
    p.drawRect(QRectF(sx - 36, sy - 240, 72, 8));
    p.setPen(QPen(QColor(100, 70, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(sx - 42, sy - 150), QPointF(sx - 95, sy - 190));
    p.drawLine(QPointF(sx + 42, sy - 150), QPointF(sx + 90, sy - 185));
    bench(p, 300, 650, 1.3, QColor(120, 80, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    // The snow strip is placed from the bench call's x 300 and ground 650 above, so it must be
    // moved along with that bench.
    p.drawRoundedRect(QRectF(300 - 64, 650 - 40.5, 128, 6), 3, 3);  // snow on the seat
    // Snowfall comes last so flakes fall in front of everything, the snowman included.
    snowfall(p, r, 700);
}

// 9: sunset over a pond with lamps along the path.
void sunset(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(70, 60, 140)}, {0.25, QColor(200, 100, 150)}, {0.45, QColor(255, 160, 90)},
                    {0.55, QColor(255, 210, 120)}});
    // The sun sits low at x 560, the same x as the pond's centre and the glitter column drawn
    // below.
    sunGlow(p, QPointF(560, 380), 46, QColor(255, 235, 150), QColor(255, 190, 100));
    clouds(p, r, 5, 60, 260, QColor(255, 190, 170), QColor(150, 80, 120));
    auto far = ridge(420, 40, 0.004, 91);
    fillVertical(p, far, QColor(140, 90, 110), QColor(110, 80, 90));
    haze(p, 440, 40, QColor(255, 200, 150));
    treeLine(p, r, 440, 6, 0.004, 92, 70, kSunset, 14);
    auto field = ridge(440, 6, 0.004, 92);
    const QColor dusk(80, 110, 55);
    fillVertical(p, field, QColor(120, 120, 60), dusk);
    mottle(p, r, field, 40);
    grassTexture(p, r, field, dusk, 8000);
    auto water = pondShape(QPointF(560, 520), 420, 80, 93);
    waterArea(p, r, water, QColor(255, 190, 120), QColor(180, 100, 120), QColor(255, 240, 180));
    // the sun's path on the water
    p.save();
    p.setClipPath(water);
    // The width of each glint scales with (y - 430)/100. At y 450 a glint is 2..12 px and at y 600
    // it is 17..102 px, so the sun's path widens towards the viewer. Each end is also shifted by
    // up to 20 px.
    for (int i = 0; i < 60; ++i) {
        const double y = r.range(450, 600);
        const double w = r.range(10, 60) * (y - 430) / 100;
        p.setPen(QPen(QColor(255, 240, 170, 170), 2));
        p.drawLine(QPointF(560 - w / 2 + r.range(-20, 20), y), QPointF(560 + w / 2 + r.range(-20, 20), y));
    }
    p.restore();
    duck(p, 350, 520, 0.9, true, true);
    duck(p, 410, 540, 0.8, true, false);
    auto path = winding(200, 360, 40, 470, 20, 0);
    gravel(p, r, path, QColor(200, 160, 130), 440);
    // The lit lamps get larger as they come nearer: scale 1.8 at ground 700 and 1.0 at ground 560.
    lampPost(p, 380, 700, 1.8, true);
    lampPost(p, 200, 560, 1.0, true);
    bench(p, 580, 700, 1.4, QColor(120, 70, 50));
    tree(p, r, 930, 560, 400, kSunset);
    tree(p, r, 60, 470, 240, kSunset);
}

// 10: rolling hills, an avenue of poplars and kites in a breezy sky.
void hills(QPainter& p, Rng& r)
{
    skyGradient(p, {{0, QColor(40, 120, 230)}, {0.35, QColor(120, 190, 250)}, {0.5, QColor(210, 235, 250)}});
    clouds(p, r, 7, 50, 250, QColor(255, 255, 255), QColor(150, 170, 210));
    // Three ridges at bases 300, 380 and 500, each painted over the last. Only the two nearer ones
    // get grass strokes.
    auto h1 = ridge(300, 80, 0.003, 101);
    fillVertical(p, h1, QColor(160, 200, 170), QColor(130, 180, 130));
    auto h2 = ridge(380, 90, 0.0045, 102);
    fillVertical(p, h2, QColor(140, 205, 90), QColor(100, 170, 70));
    grassTexture(p, r, h2, QColor(110, 180, 70), 4000);
    auto h3 = ridge(500, 70, 0.0035, 103);
    fillVertical(p, h3, QColor(150, 215, 80), kGrass.darker(105));
    grassTexture(p, r, h3, kGrass, 9000);
    // Nine poplars run from x 120 to 440 with t = i/8. Ground rises from 430 to 410 and height
    // falls from 130 to 70, so the avenue recedes to the right.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        poplar(p, r, 120 + t * 320, 430 + (1 - t) * 0 + t * -20, 130 - t * 60, kDeep);
    }
    tree(p, r, 720, 420, 120, kSummer);
    tree(p, r, 800, 430, 100, kSummer);
    // picnic blanket
    QPainterPath blanket;
    blanket.moveTo(600, 640);
    blanket.lineTo(800, 620);
    blanket.lineTo(860, 700);
    blanket.lineTo(630, 730);
    blanket.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 50));
    p.drawPath(blanket);
    p.save();
    p.setClipPath(blanket);
    p.setBrush(QColor(255, 255, 255, 170));
    // Eight vertical bars (14 wide, every 34 px) and eight horizontal bars (7 high, every 16 px),
    // in translucent white and clipped to the blanket, give a gingham check.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(600 + i * 34, 600, 14, 160));
        p.drawRect(QRectF(580, 615 + i * 16, 300, 7));
    }
    p.restore();
    p.setBrush(QColor(180, 120, 60));
    p.drawRoundedRect(QRectF(700, 640, 60, 36), 8, 8);  // basket
    // kites with tails and strings
    struct Kite { double x, y, s; QColor a, b; };
    for (const Kite& k : {Kite{300, 150, 1.2, QColor(255, 60, 60), QColor(255, 220, 40)},
                          Kite{720, 110, 0.9, QColor(60, 120, 255), QColor(60, 220, 120)}}) {
        // The diamond reaches 40·s up, 55·s down and 28·s to each side of (x, y). The next path
        // recolours its upper right quarter.
        QPainterPath body;
        body.moveTo(k.x, k.y - 40 * k.s);
        body.lineTo(k.x + 28 * k.s, k.y);
        body.lineTo(k.x, k.y + 55 * k.s);
        body.lineTo(k.x - 28 * k.s, k.y);
        body.closeSubpath();
        p.setPen(QPen(QColor(40, 40, 60), 2));
        p.setBrush(k.a);
        p.drawPath(body);
        p.setBrush(k.b);
        QPainterPath half;
        half.moveTo(k.x, k.y - 40 * k.s);
        half.lineTo(k.x + 28 * k.s, k.y);
        half.lineTo(k.x, k.y);
        half.closeSubpath();
        p.drawPath(half);
        QPainterPath tail;
        tail.moveTo(k.x, k.y + 55 * k.s);
        // The tail's sideways swing of ±30 px is not scaled by s, so a small kite has a relatively
        // wilder tail.
        tail.cubicTo(k.x - 30, k.y + 90 * k.s, k.x + 30, k.y + 120 * k.s, k.x - 10, k.y + 160 * k.s);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 60, 80), 1.5));
        p.drawPath(tail);
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        // Kites left of x 500 are tethered to (560, 700) and the others to (840, 700), both on the
        // picnic blanket.
        p.drawLine(QPointF(k.x, k.y + 10 * k.s), QPointF(k.x < 500 ? 560.0 : 840.0, 700));
    }
    bush(p, r, 80, 760, 220, kBlossom);
    tree(p, r, 960, 640, 420, kDeep);
}

}  // namespace

// Paints each scene into a fresh portrait image, applies finish, writes it as park1.jpg …
// park10.jpg under data/Beeld in repo, and returns the relative paths in order.
QStringList writeParks(const QDir& repo)
{
    struct Scene {
        std::function<void(QPainter&, Rng&)> paint;
        QPointF light;
        QColor lightColour;
        double strength;
    };
    // The array's order fixes each scene's file number and its seed. Where a scene draws a
    // sunGlow, its light point is the same as the glow's centre; pond, fountain and hills have no
    // sun and use points at or above the top.
    const Scene scenes[] = {
        {spring, {820, 110}, QColor(255, 250, 220), 0.35},
        {pond, {700, 0}, QColor(255, 250, 225), 0.25},
        {flowerBeds, {180, 90}, QColor(255, 248, 210), 0.35},
        {autumn, {300, 220}, QColor(255, 210, 150), 0.45},
        {fountain, {512, 0}, QColor(255, 250, 230), 0.25},
        {playground, {880, 80}, QColor(255, 250, 220), 0.3},
        {bridge, {150, 130}, QColor(255, 245, 210), 0.35},
        {winter, {700, 200}, QColor(255, 235, 230), 0.25},
        {sunset, {560, 380}, QColor(255, 200, 120), 0.5},
        {hills, {500, -100}, QColor(255, 250, 225), 0.25},
    };
    QStringList written;
    int n = 0;
    for (const Scene& s : scenes) {
        ++n;
        // The seed is 0x7A4C0000 plus n × 7919, so scene n always gets the same sequence. The same
        // generator then runs into finish, so the grain also depends on how many draws the
        // painting made.
        Rng rng(0x7A4C0000ull + std::uint64_t(n) * 7919u);
        // Portrait, in the shape the game shows it in: the stage with sky above and ground below.
        QImage img(kPhotoW, kPhotoH, QImage::Format_ARGB32_Premultiplied);
        // Any pixel no layer covers stays white.
        img.fill(Qt::white);
        // The view covers stage x 0..1024 and y -190..985, which is the whole photograph. It must
        // be set before painting, because the painting code that reaches the picture's edges reads
        // it.
        setView(QRectF(0, -kPhotoSky, kPhotoW, kPhotoH));
        {
            // The painter lives in its own block so painting has ended before finish works on the
            // pixels.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            // Stage y 0 lands 190 px down the image and stage y 768 at 958, leaving 217 px of
            // extra ground below the stage.
            p.translate(0, kPhotoSky);
            s.paint(p, rng);
        }
        finish(img, rng, s.light, s.lightColour, s.strength);
        const QString rel = QString("data/Beeld/park%1.jpg").arg(n);
        saveJpeg(img, repo.filePath(rel), 85);
        // The list holds repo-relative paths, not the joined file paths.
        written << rel;
    }
    return written;
}

}  // namespace artgen
