// The program's own pictures at the screen's device pixel ratio. This file runs twice: at 1x,
// where every picture must look exactly as it always did, and under QT_SCALE_FACTOR=2, where the
// pictures drawn from vectors must be rendered afresh with more detail than the 1x picture
// blown up.
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The screen scale the run was started with (QT_SCALE_FACTOR); TUVRIK_SCHAAL says which it is.
const qreal kSchaal = qEnvironmentVariableIsSet("TUVRIK_SCHAAL") ? qEnvironmentVariableIntValue("TUVRIK_SCHAAL") : 1;

// Mean absolute difference per channel between two images of one size.
double verschil(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(x.size(), y.size());
    if (x.size() != y.size())
        return 1e9;
    double som = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int k = 0; k < x.width(); ++k) {
            const QRgb p = x.pixel(k, r);
            const QRgb q = y.pixel(k, r);
            som += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return som / (4.0 * x.width() * x.height());
}

// How an image control showed its picture before anything was sharpened: the picture stretched
// into the control with smooth scaling, on a transparent ground.
QImage zoalsVroeger(const QPixmap& prent, QSize maat)
{
    QImage beeld(maat, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), maat), prent);
    return beeld;
}

// What the control shows, in device pixels, on a transparent ground.
QImage getoond(platform::Afbeelding& beeld)
{
    QImage uit(beeld.size() * beeld.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    uit.setDevicePixelRatio(beeld.devicePixelRatioF());
    uit.fill(Qt::transparent);
    beeld.render(&uit, QPoint(), QRegion(), QWidget::DrawChildren);
    return uit;
}

struct Prent
{
    const char* naam;
    QSize maat;   // as the screens show it, in layout pixels
};
const Prent kPrenten[] = {
    { "goed.png", { 49, 49 } },          // the face, 32 x 32 stretched into imgControle
    { "fout.png", { 49, 49 } },
    { "pijl_omhoog.png", { 41, 49 } },   // 200 x 361 shrunk into the arrow
    { "icoon_help.png", { 42, 42 } },    // an icon, unscaled
    { "icoon_sluiten.png", { 42, 42 } },
};

} // namespace

TEST(Scherp, DeSchaalIsDieVanDeProef)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kSchaal);
}

TEST(Scherp, PrentenUitVectorenKennenHunBronEnNaam)
{
    for (const Prent& p : kPrenten) {
        const QPixmap prent = platform::prent(QString::fromLatin1(p.naam));
        ASSERT_FALSE(prent.isNull()) << p.naam;
        const QString bron = platform::vectorBron(prent);
        EXPECT_TRUE(bron.startsWith(QStringLiteral(":/art/src/")) && bron.endsWith(QStringLiteral(".svg"))) << p.naam;
        // A copy handed from one image to another is still the same picture.
        const QPixmap kopie = prent;
        EXPECT_EQ(platform::vectorBron(kopie), bron);
    }
    EXPECT_EQ(platform::prentNaam(platform::prent(QStringLiteral("goed.png"))), "goed");
    EXPECT_EQ(platform::prentNaam(platform::prent(QStringLiteral("fout.png"))), "fout");
    // The logo is a painting, not a vector drawing; a photograph is nobody's picture.
    EXPECT_TRUE(platform::vectorBron(platform::prent(QStringLiteral("miravo_logo.png"))).isEmpty());
    QPixmap foto(20, 20);
    foto.fill(Qt::green);
    EXPECT_TRUE(platform::vectorBron(foto).isEmpty());
    EXPECT_TRUE(platform::prentNaam(foto).isEmpty());
    EXPECT_TRUE(platform::prent(QStringLiteral("bestaat_niet.png")).isNull());
}

TEST(Scherp, AfbeeldingToontDePrentOpDeSchaalVanHetScherm)
{
    QWidget venster;
    venster.resize(200, 200);
    for (const Prent& p : kPrenten) {
        SCOPED_TRACE(p.naam);
        const QPixmap prent = platform::prent(QString::fromLatin1(p.naam));
        platform::Afbeelding beeld(&venster);
        beeld.setGeometry(QRect(QPoint(10, 10), p.maat));
        beeld.setPicture(prent);
        const QImage scherm = getoond(beeld);
        ASSERT_EQ(scherm.size(), p.maat * kSchaal);

        const QImage vroeger = zoalsVroeger(prent, p.maat);
        if (kSchaal == 1) {
            // At 100 % nothing changes: the very same pixels as before.
            EXPECT_EQ(scherm.convertToFormat(QImage::Format_ARGB32), vroeger.convertToFormat(QImage::Format_ARGB32));
            continue;
        }
        // Finer than the 1x picture blown up: measured against the vector source drawn at eight
        // times the size and brought down smoothly, the sharp picture lies much closer.
        const QImage waarheid = platform::tekenVector(platform::vectorBron(prent), p.maat * kSchaal, 8.0)
                                    .toImage()
                                    .scaled(p.maat * kSchaal, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage opgeblazen = vroeger.scaled(p.maat * kSchaal, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double scherp = verschil(scherm, waarheid);
        const double zacht = verschil(opgeblazen, waarheid);
        EXPECT_LT(scherp * 2, zacht) << "sharp " << scherp << ", blown up " << zacht;
        RecordProperty(p.naam, QStringLiteral("%1 / %2").arg(scherp, 0, 'f', 2).arg(zacht, 0, 'f', 2).toStdString());
    }
}

TEST(Scherp, EenGekopieerdGezichtBlijftScherp)
{
    // The face shown is a copy of a hidden image's picture, as the main screen hands it on.
    QWidget venster;
    platform::Afbeelding bron(&venster);
    bron.setPicture(platform::prent(QStringLiteral("goed.png")));
    platform::Afbeelding controle(&venster);
    controle.setGeometry(0, 0, 49, 49);
    controle.setPicture(bron.picture());
    const QPixmap getekend = controle.getekend();
    if (kSchaal == 1) {
        EXPECT_EQ(getekend.cacheKey(), bron.picture().cacheKey()) << "at 100 % the picture itself";
    } else {
        EXPECT_DOUBLE_EQ(getekend.devicePixelRatio(), kSchaal);
        EXPECT_EQ(getekend.size(), QSize(49, 49) * kSchaal);
    }
}

TEST(Scherp, EenFotoWordtNietOpnieuwGetekend)
{
    QWidget venster;
    platform::Afbeelding beeld(&venster);
    beeld.setGeometry(0, 0, 30, 30);
    QPixmap foto(60, 60);
    foto.fill(Qt::darkGreen);
    beeld.setPicture(foto);
    EXPECT_EQ(beeld.getekend().cacheKey(), foto.cacheKey());
}

TEST(Scherp, HandwijzerOpSchermmaatMetDezelfdeHotSpot)
{
    const QCursor hand = platform::handCursor();
    EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
    EXPECT_EQ(hand.hotSpot(), QPoint(13, 5));
    EXPECT_DOUBLE_EQ(hand.pixmap().devicePixelRatio(), kSchaal);
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32) * kSchaal);
    if (kSchaal == 1) {
        EXPECT_EQ(hand.pixmap().toImage(), platform::prent(QStringLiteral("hand.png")).toImage());
    } else {
        // Drawn afresh, not blown up: neighbouring device pixels differ along the outline.
        const QImage beeld = hand.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        int anders = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x + 1 < beeld.width(); x += 2)
                anders += beeld.pixel(x, y) != beeld.pixel(x + 1, y);
        EXPECT_GT(anders, 40);
    }
    // At 1.5x as well.
    const QCursor anderhalf = platform::handCursorBij(1.5);
    EXPECT_EQ(anderhalf.pixmap().size(), QSize(48, 48));
    EXPECT_EQ(anderhalf.hotSpot(), QPoint(13, 5));
}

TEST(Scherp, ProgrammaIcoonInVeleMaten)
{
    const QIcon icoon = platform::programmaIcoon();
    const QList<QSize> maten = icoon.availableSizes();
    for (int maat : { 16, 24, 32, 48, 64, 128 })
        EXPECT_TRUE(maten.contains(QSize(maat, maat))) << maat;
    // The drawn sizes are the pictures as they were.
    EXPECT_EQ(icoon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              platform::prent(QStringLiteral("tuvrik_icon.png")).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(icoon.pixmap(QSize(64, 64), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              platform::prent(QStringLiteral("tuvrik_icon64.png")).toImage().convertToFormat(QImage::Format_ARGB32));
    // Other sizes are drawn at their own size, not blown up from a smaller one.
    for (int maat : { 16, 48, 128 }) {
        const QImage beeld = icoon.pixmap(QSize(maat, maat), 1.0).toImage();
        EXPECT_EQ(beeld.size(), QSize(maat, maat));
        EXPECT_GT(qAlpha(beeld.pixel(maat / 2, maat / 2)), 0) << maat;
    }
}
