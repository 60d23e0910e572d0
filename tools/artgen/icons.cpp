// Icons, arrows, faces, hand pointer and window icon: SVG sources rendered at
// their exact pixel sizes.
#include "artgen.h"

#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace artgen {

// Throws if the SVG cannot be read. The image starts fully transparent, so whatever the SVG leaves
// unpainted keeps alpha 0, and the drawing is fitted to the whole w × h rectangle. With antialias
// off, edges and scaled pixmaps stay hard.
QImage renderSvg(const QString& svgPath, int w, int h, bool antialias)
{
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        throw std::runtime_error(("cannot read " + svgPath).toStdString());
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setRenderHint(QPainter::SmoothPixmapTransform, antialias);
    svg.render(&p, QRectF(0, 0, w, h));
    // Ends the painter before the image is returned, so no painter is still attached to it.
    p.end();
    return img;
}

// Converts the premultiplied image to straight ARGB32 before writing; images without alpha are
// written as RGB32.
void savePng(const QImage& img, const QString& path)
{
    if (!img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)
             .save(path, "PNG"))
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// JPEG holds no alpha, so the image is first flattened to RGB32.
void saveJpeg(const QImage& img, const QString& path, int quality)
{
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", quality))
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// Renders every entry in table order, and the returned paths follow that order. The first failure
// throws, and files already written stay on disk. The same SVG can appear twice at different
// sizes.
QStringList writeIcons(const QDir& repo)
{
    struct Item {
        const char* src;
        const char* out;
        int w, h;
        bool opaque;
    };
    static const Item items[] = {
        {"pijl_omhoog.svg", "pijl_omhoog.png", 200, 361, false},
        {"pijl_omlaag.svg", "pijl_omlaag.png", 200, 361, false},
        {"hand.svg", "hand.png", 32, 32, false},
        {"goed.svg", "goed.png", 32, 32, true},
        {"fout.svg", "fout.png", 32, 32, true},
        {"icoon_info.svg", "icoon_info.png", 42, 42, false},
        {"icoon_muziek.svg", "icoon_muziek.png", 42, 42, false},
        {"icoon_muziek2.svg", "icoon_muziek2.png", 42, 42, false},
        {"icoon_help.svg", "icoon_help.png", 42, 42, false},
        {"icoon_instellen.svg", "icoon_instellen.png", 42, 42, false},
        {"icoon_sluiten.svg", "icoon_sluiten.png", 42, 42, false},
        {"tuvrik_icon.svg", "tuvrik_icon.png", 32, 32, false},
        {"tuvrik_icon.svg", "tuvrik_icon64.png", 64, 64, false},
    };
    QStringList written;
    for (const Item& it : items) {
        QImage img = renderSvg(repo.filePath(QString("art/src/") + it.src), it.w, it.h);
        // Drops the alpha channel, so savePng writes this icon as RGB32.
        if (it.opaque)
            img = img.convertToFormat(QImage::Format_RGB32);
        const QString rel = QString("art/") + it.out;
        savePng(img, repo.filePath(rel));
        written << rel;
    }
    return written;
}

}  // namespace artgen
