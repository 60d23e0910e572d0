#include "AfbeeldingBron.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCache>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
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

// The program's icon in the sizes drawn so far, shared by the icons of all windows: the window
// system asks every window for every size, and each is drawn once for the run.
QCache<int, QPixmap>& icoonMaten()
{
    static QCache<int, QPixmap> maten { 8 };
    return maten;
}

// The program's icon: the two drawn sizes as they are, every other size drawn from the vector
// source when it is first asked for, so a window that never shows its icon large costs nothing.
class ProgrammaIcoonMotor : public QIconEngine
{
public:
    QIconEngine* clone() const override { return new ProgrammaIcoonMotor; }
    QString key() const override { return QStringLiteral("tuvrik"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> maten;
        for (int maat : kMaten)
            maten << QSize(maat, maat);
        return maten;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int maat = std::min(size.width(), size.height());
        if (maat <= 0)
            return QPixmap();
        if (QPixmap* al = icoonMaten().object(maat))
            return *al;
        QPixmap beeld;
        if (maat == 32)
            beeld = prent(QStringLiteral("tuvrik_icon.png"));
        else if (maat == 64)
            beeld = prent(QStringLiteral("tuvrik_icon64.png"));
        if (beeld.isNull())
            beeld = tekenVector(QStringLiteral(":/art/src/tuvrik_icon.svg"), QSize(maat, maat), 1.0);
        icoonMaten().insert(maat, new QPixmap(beeld));
        return beeld;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize maat(static_cast<int>(rect.width() * ratio), static_cast<int>(rect.height() * ratio));
        painter->drawPixmap(rect, pixmap(maat, mode, state));
    }

private:
    static constexpr int kMaten[] = { 16, 24, 32, 48, 64, 128 };
};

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
    return QIcon(new ProgrammaIcoonMotor);
}

} // namespace platform
