#include "AfbeeldingBron.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <cmath>

// Resource initialisation must happen outside any namespace.
static void laadArtBron()
{
    Q_INIT_RESOURCE(art);
}

namespace platform {

namespace {

struct Prent
{
    QPixmap beeld;
    QString bron;   // ":/art/src/<naam>.svg" when the picture was drawn from one
    QString naam;
};

// Every picture handed out, by file name. A few dozen kilobytes for the whole run.
QHash<QString, Prent>& prenten()
{
    static QHash<QString, Prent> alle;
    return alle;
}

const Prent* zoek(const QPixmap& picture)
{
    if (picture.isNull())
        return nullptr;
    for (const Prent& p : std::as_const(prenten())) {
        if (p.beeld.cacheKey() == picture.cacheKey())
            return &p;
    }
    return nullptr;
}

bool gelijk(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

QPixmap prent(const QString& name)
{
    // The pictures live in this static library; pull them in on first use.
    static const bool geladen = (laadArtBron(), true);
    (void)geladen;
    auto gevonden = prenten().constFind(name);
    if (gevonden != prenten().constEnd())
        return gevonden->beeld;

    Prent p;
    // Read as the format its name gives: a reader left to guess the format loads every image
    // plugin there is, which costs the program's first window a noticeable time.
    QImageReader reader(QStringLiteral(":/art/") + name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    p.beeld = QPixmap::fromImage(reader.read());
    p.naam = QFileInfo(name).completeBaseName();
    const QString bron = QStringLiteral(":/art/src/") + p.naam + QStringLiteral(".svg");
    if (QFile::exists(bron))
        p.bron = bron;
    if (p.beeld.isNull())
        return p.beeld;   // nothing to remember
    prenten().insert(name, p);
    return p.beeld;
}

QString vectorBron(const QPixmap& picture)
{
    const Prent* p = zoek(picture);
    return p ? p->bron : QString();
}

QString prentNaam(const QPixmap& picture)
{
    const Prent* p = zoek(picture);
    return p ? p->naam : QString();
}

QPixmap tekenVector(const QString& svgPath, QSize shown, qreal ratio)
{
    if (shown.isEmpty() || ratio <= 0)
        return QPixmap();
    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return QPixmap();
    const QSize pixels(static_cast<int>(std::lround(shown.width() * ratio)),
                       static_cast<int>(std::lround(shown.height() * ratio)));
    QImage beeld(pixels, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    {
        QPainter painter(&beeld);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));   // stretched, as the picture is
    }
    QPixmap uit = QPixmap::fromImage(beeld);
    uit.setDevicePixelRatio(ratio);
    return uit;
}

QPixmap scherpePrent(const QPixmap& picture, QSize shown, qreal ratio)
{
    if (gelijk(ratio, 1.0) || picture.isNull())
        return picture;
    const QString bron = vectorBron(picture);
    if (bron.isEmpty())
        return picture;
    const QPixmap scherp = tekenVector(bron, shown, ratio);
    return scherp.isNull() ? picture : scherp;
}

QCursor handCursorBij(qreal ratio)
{
    const QPixmap hand = prent(QStringLiteral("hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot is given in the pointer's own 32 x 32 units, whatever its pixel size.
    return QCursor(scherpePrent(hand, hand.size(), ratio), 13, 5);
}

QCursor handCursor()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return handCursorBij(scherm ? scherm->devicePixelRatio() : 1.0);
}

QIcon programmaIcoon()
{
    QIcon icoon;
    const QPixmap klein = prent(QStringLiteral("tuvrik_icon.png"));
    const QPixmap groot = prent(QStringLiteral("tuvrik_icon64.png"));
    const QString bron = vectorBron(klein);
    // The two drawn sizes as they are, every other size rendered from the vector source.
    for (int maat : { 16, 22, 24, 32, 48, 64, 96, 128, 256 }) {
        if (maat == 32 && !klein.isNull())
            icoon.addPixmap(klein);
        else if (maat == 64 && !groot.isNull())
            icoon.addPixmap(groot);
        else if (!bron.isEmpty())
            icoon.addPixmap(tekenVector(bron, QSize(maat, maat), 1.0));
    }
    return icoon;
}

} // namespace platform
