// The help window on a high-density screen: this file runs at 100 % and under QT_SCALE_FACTOR=2.
// At both scales the text rises with the same timing and every height has the same colour; at
// 200 % text and gradient are painted with the screen's own pixels, not blown up.
#include "help/HelpTekst.h"
#include "help/frmHelp.h"
#include "support/HelpMap.h"
#include "support/ToegangBoom.h"

#include <QAccessible>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The screen scale the run was started with (QT_SCALE_FACTOR); TUVRIK_SCHAAL says which it is.
const int kSchaal = qEnvironmentVariableIsSet("TUVRIK_SCHAAL") ? qEnvironmentVariableIntValue("TUVRIK_SCHAAL") : 1;
constexpr int kB = 561;   // the picture in layout pixels: 8415 x 4215 twips at 96 dots per inch
constexpr int kH = 281;

using nep::alsRgb32;
using nep::HelpMap;
using Venster = nep::HelpVenster;

// The device rows that make up one layout row.
int eersteRij(int y)
{
    return y * kSchaal;
}

} // namespace

TEST(HelpSchaal, ZelfdeIndelingZelfdeTijd)
{
    HelpMap map("een\r\ntwee\r\ndrie\r\n");
    Venster venster;
    ASSERT_DOUBLE_EQ(venster->devicePixelRatioF(), kSchaal);
    EXPECT_EQ(venster->picBuffer.breedte(), kB);
    EXPECT_EQ(venster->picBuffer.hoogte(), kH);
    EXPECT_EQ(venster->picBuffer.beeld.size(), QSize(kB, kH) * kSchaal);
    EXPECT_EQ(venster->picBackBuffer.beeld.size(), QSize(kB, kH) * kSchaal);
    EXPECT_EQ(venster->picEinde->beeld().size(), QSize(kB, kH) * kSchaal);
    EXPECT_EQ(venster->verschuiving(), kH);

    // Three lines: the first restart comes in tick 18 * 3 + H + 27, as at any scale.
    int tikken = 0;
    while (venster->cmdEinde->isHidden() && tikken < 2000) {
        venster->tik();
        ++tikken;
    }
    EXPECT_EQ(tikken, 18 * 3 + kH + 27);
}

TEST(HelpSchaal, VerloopHeeftPerHoogteDezelfdeKleur)
{
    HelpMap map("");
    Venster venster;
    const std::vector<int> blauw = help::verloopBlauw(4215, kH, 15.0);
    const QImage& achter = venster->picBackBuffer.beeld;
    for (int y = 0; y < kH; ++y)
        for (int r = eersteRij(y); r < eersteRij(y + 1); ++r) {
            ASSERT_EQ(achter.pixel(0, r), qRgb(0, 0, blauw[static_cast<std::size_t>(y)])) << "row " << y;
            ASSERT_EQ(achter.pixel(achter.width() - 1, r), achter.pixel(0, r)) << "row " << y;
        }
    EXPECT_EQ(blauw.front(), 255);
    EXPECT_LE(blauw.back(), 2);
}

TEST(HelpSchaal, RegelKrijgtDeKleurVanZijnHoogte)
{
    const struct
    {
        int y;
        QRgb kleur;
    } gevallen[] = { { 250, qRgb(255, 255, 255) }, { 200, qRgb(0xD9, 0xD9, 0xFF) }, { 100, qRgb(0x6D, 0x6D, 0xFF) },
                     { 31, qRgb(34, 34, 255) },     { 20, qRgb(0, 0, 0) } };
    HelpMap map("HHHH IIII\r\n");
    Venster venster;
    for (const auto& g : gevallen) {
        venster->zetVerschuiving(g.y - 18);
        venster->tik();
        const QImage frame = alsRgb32(venster->picEinde->beeld());
        int gelijk = 0;
        for (int r = eersteRij(g.y); r < eersteRij(g.y + 18); ++r)
            for (int x = 0; x < frame.width(); ++x)
                gelijk += frame.pixel(x, r) == g.kleur;
        EXPECT_GT(gelijk, 20 * kSchaal * kSchaal) << "y = " << g.y;
    }
}

TEST(HelpSchaal, TekstIsGetekendNietOpgeblazen)
{
    HelpMap map("Maak het getal : 6 keer groter\r\n");
    Venster venster;
    venster->zetVerschuiving(100 - 18);
    venster->tik();
    const QImage frame = alsRgb32(venster->picEinde->beeld());
    const QImage achter = alsRgb32(venster->picBackBuffer.beeld);
    // Count the device pixels of the text whose right-hand neighbour in the same layout pixel
    // differs: none when each layout pixel is a block of one colour.
    int tekst = 0;
    int fijn = 0;
    for (int r = eersteRij(100); r < eersteRij(118); ++r)
        for (int x = 0; x + 1 < frame.width(); x += kSchaal) {
            if (frame.pixel(x, r) == achter.pixel(x, r))
                continue;
            ++tekst;
            if (kSchaal > 1)
                fijn += frame.pixel(x, r) != frame.pixel(x + 1, r);
        }
    EXPECT_GT(tekst, 100);
    if (kSchaal > 1) {
        EXPECT_GT(fijn, tekst / 10) << "text drawn with the screen's own pixels";
    }

    // What the window shows is the frame, pixel for pixel.
    const QImage getoond = alsRgb32(venster->picEinde->grab().toImage());
    EXPECT_EQ(getoond.size(), frame.size());
    EXPECT_EQ(getoond, frame);
}

TEST(HelpSchaal, ProgrammaIcoon)
{
    HelpMap map("een\r\n");
    Venster venster;
    EXPECT_FALSE(venster->windowIcon().isNull());
    EXPECT_TRUE(venster->windowIcon().availableSizes().contains(QSize(32, 32)));
}

TEST(HelpToegang, DeHeleTekstIsTeLezenEnSluitenIsEenKnop)
{
    HelpMap map("Welkom bij Tuvrik\r\n\r\nMaak het getal groter of kleiner\r\nmet de pijltjes.\r\n");
    Venster venster;
    std::vector<ToegangKnoop> boom = toegangBoom(venster.w.data());
    const ToegangKnoop* tekst = knoopVan(boom, venster->picEinde);
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->rol, QAccessible::StaticText);
    EXPECT_EQ(tekst->naam, "Uitleg bij Tuvrik");
    const QString geheel = QStringLiteral("Welkom bij Tuvrik\n\nMaak het getal groter of kleiner\nmet de pijltjes.");
    EXPECT_EQ(tekst->beschrijving, geheel) << "all of it, also the lines not yet in view";
    QAccessibleTextInterface* t = tekst->i->textInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(0, t->characterCount()), geheel);
    EXPECT_EQ(knoopVan(boom, venster->cmdEinde), nullptr) << "hidden during the first pass";

    // After the first pass "Sluiten" is there, a button with its caption.
    while (venster->cmdEinde->isHidden())
        venster->tik();
    boom = toegangBoom(venster.w.data());
    const ToegangKnoop* sluiten = knoopVan(boom, venster->cmdEinde);
    ASSERT_NE(sluiten, nullptr);
    EXPECT_EQ(sluiten->rol, QAccessible::Button);
    EXPECT_EQ(sluiten->naam, "Sluiten");
    EXPECT_TRUE(sluiten->acties.contains(QAccessibleActionInterface::pressAction()));
}
