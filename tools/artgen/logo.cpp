// The maker's logo: a rainbow emblem over the word MIRAVO in chunky coloured
// letters, with the tagline below. Text is turned into paths with a font file
// loaded here, so the PNG never depends on fonts on the player's machine.
#include "artgen.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <stdexcept>

namespace artgen {
namespace {

QString loadFamily(const QStringList& candidates)
{
    for (const QString& file : candidates) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0) {
            const QStringList fams = QFontDatabase::applicationFontFamilies(id);
            if (!fams.isEmpty())
                return fams.first();
        }
    }
    throw std::runtime_error("no usable font file for the logo (DejaVu Sans or Liberation Sans)");
}

// The path of a text, scaled so that it is exactly `width` wide and centred on cx,
// with its baseline at `baseline`.
QPainterPath fittedText(const QFont& font, const QString& text, double cx, double baseline, double width)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const double s = width / b.width();
    QTransform t;
    t.translate(cx - s * b.center().x(), baseline);
    t.scale(s, s);
    return t.map(path);
}

}  // namespace

QStringList writeLogo(const QDir& repo)
{
    const int W = 360, H = 204;
    const QString bold = loadFamily({"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"});
    const QString plain = loadFamily({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});

    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Emblem.
    QSvgRenderer emblem(repo.filePath("art/src/miravo_embleem.svg"));
    if (!emblem.isValid())
        throw std::runtime_error("cannot read art/src/miravo_embleem.svg");
    emblem.render(&p, QRectF(W / 2.0 - 60, 6, 120, 70));

    // The word, one colour per letter.
    QFont f(bold);
    f.setPixelSize(80);
    const QString word = "MIRAVO";
    const QColor colours[] = {QColor("#FF3B3B"), QColor("#FF9A1A"), QColor("#F5C800"),
                              QColor("#2FB82F"), QColor("#2A8CFF"), QColor("#A040E0")};
    const double wordWidth = 316, baseline = 150;
    QPainterPath whole = fittedText(f, word, W / 2.0, baseline, wordWidth);
    const QRectF wb = whole.boundingRect();

    // A soft drop shadow, then a thick rounded outline around the whole word.
    p.setPen(QPen(QColor(58, 42, 96, 60), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(58, 42, 96, 60));
    p.drawPath(whole.translated(3, 4));
    p.setPen(QPen(QColor("#3A2A60"), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#3A2A60"));
    p.drawPath(whole);

    // Split the word into letters by the glyph outlines' x order: each closed
    // subpath gets the colour of the letter slot its centre falls into.
    QFontMetricsF fm(f);
    QList<double> edges;  // letter boundaries in the fitted space
    {
        double x = 0;
        QList<double> raw{0};
        for (const QChar c : word) {
            x += fm.horizontalAdvance(c);
            raw << x;
        }
        const double s = wb.width() / x;
        for (double r : raw)
            edges << wb.left() + r * s;
    }
    const QList<QPolygonF> polys = whole.toSubpathPolygons();
    for (int li = 0; li < word.size(); ++li) {
        QPainterPath letter;
        letter.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& poly : polys) {
            const double cx = poly.boundingRect().center().x();
            if (cx >= edges[li] && cx < edges[li + 1])
                letter.addPolygon(poly);
        }
        const QColor c = colours[li];
        QLinearGradient g(0, wb.top(), 0, wb.bottom());
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(0.45, c);
        g.setColorAt(1, c.darker(125));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(letter);
        // Gloss on the upper part of each letter.
        p.save();
        p.setClipPath(letter);
        p.setBrush(QColor(255, 255, 255, 80));
        p.drawRect(QRectF(wb.left(), wb.top(), wb.width(), wb.height() * 0.38));
        p.restore();
    }

    // Tagline.
    QFont t(plain);
    t.setPixelSize(22);
    const QPainterPath tag = fittedText(t, "educatieve software", W / 2.0, 190, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3A2A60"));
    p.drawPath(tag);
    p.end();

    const QString rel = "art/miravo_logo.png";
    savePng(img, repo.filePath(rel));
    return {rel};
}

}  // namespace artgen
