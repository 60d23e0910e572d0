/*
 * Checks the pure helpers behind the help text's display: how a line's colour and vertical
 * position follow from its height and row, how text becomes a capped list of lines, how the file
 * is read, and how the blue background fades row by row. Each test feeds fixed inputs and compares
 * exact outputs, with colours compared as upper-case #RRGGBB text.
 */
#include "help/HelpTekst.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace help;

namespace {

QString naam(const QColor& kleur)
{
    return kleur.name(QColor::HexRgb).toUpper();
}

} // namespace

TEST(RegelKleur, FollowsTheHeightOfTheLine)
{
    // A line is white at 235 and above and black at 30 and below, and in between it fades through
    // blue: 200 gives #D9D9FF and 31 gives #2222FF.
    const struct
    {
        int y;
        const char* kleur;
    } gevallen[] = {
        {400, "#FFFFFF"}, {245, "#FFFFFF"}, {244, "#FFFFFF"}, {235, "#FFFFFF"},
        {234, "#FEFEFF"}, {200, "#D9D9FF"}, {100, "#6D6DFF"}, {31, "#2222FF"},
        {30, "#000000"},  {0, "#000000"},   {-26, "#000000"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(naam(regelKleur(geval.y)), QString::fromLatin1(geval.kleur)) << "y = " << geval.y;
}

TEST(RegelY, RowsLie18PixelsApartAndMoveWithTheOffset)
{
    // Row n sits at 18 x n plus the offset, so row 10 with offset -200 lands at 180 - 200 = -20;
    // row 3000 is not capped.
    EXPECT_EQ(regelY(1, 0), 18);
    EXPECT_EQ(regelY(2, 0), 36);
    EXPECT_EQ(regelY(3, 281), 54 + 281);
    EXPECT_EQ(regelY(10, -200), -20);
    EXPECT_EQ(regelY(3000, 0), 54000);
}

TEST(NaasteEven, HalvesGoToTheEvenNeighbour)
{
    // Exact halves go to the even integer, also below zero, and other fractions round to the
    // nearest integer.
    EXPECT_EQ(naasteEven(2.5), 2);
    EXPECT_EQ(naasteEven(3.5), 4);
    EXPECT_EQ(naasteEven(-2.5), -2);
    EXPECT_EQ(naasteEven(108.51), 109);
    EXPECT_EQ(naasteEven(0.49), 0);
}

TEST(SplitsRegels, CrLfAndLoneCrOrLfEndALine)
{
    // A final terminator ends the last line without adding an empty one, a blank line in between
    // stays as an empty entry, and blanks inside a line are kept.
    const struct
    {
        const char* tekst;
        QStringList regels;
    } gevallen[] = {
        {"", {}},
        {"een", {"een"}},
        {"een\r\n", {"een"}},
        {"een\r\ntwee", {"een", "twee"}},
        {"een\rtwee\r", {"een", "twee"}},
        {"een\ntwee\n", {"een", "twee"}},
        {"een\r\n\r\ntwee\r\n", {"een", "", "twee"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"  midden  \r\n", {"  midden  "}},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(splitsRegels(QString::fromLatin1(geval.tekst)), geval.regels) << geval.tekst;
}

TEST(SplitsRegels, HoldsAtMostTheGivenNumberOfLines)
{
    QString tekst;
    // 3001 lines are one more than kMaxRegels, so the last line must be dropped.
    for (int i = 1; i <= 3001; ++i)
        tekst += QStringLiteral("regel %1\r\n").arg(i);
    const QStringList regels = splitsRegels(tekst);
    ASSERT_EQ(regels.size(), kMaxRegels);
    EXPECT_EQ(regels.first(), QStringLiteral("regel 1"));
    EXPECT_EQ(regels.last(), QStringLiteral("regel 3000"));
    // The second argument sets a lower cap.
    EXPECT_EQ(splitsRegels(tekst, 2), QStringList({"regel 1", "regel 2"}));
}

TEST(LeesHelpTekst, ReadsTheFileOrReportsThatItCannot)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Help.txt"));

    EXPECT_FALSE(leesHelpTekst(pad).gelukt) << "missing";
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map")));
    // A folder at the path fails the same way as a missing file.
    EXPECT_FALSE(leesHelpTekst(map.filePath(QStringLiteral("map"))).gelukt) << "a folder";

    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // Each 0xE9 byte comes back as one é, one character per byte, and the empty line between the
    // CR LF pairs stays.
    bestand.write("Dag \xE9\xE9n\r\n\r\nkeer\r\n");
    bestand.close();
    const LeesUitslag uitslag = leesHelpTekst(pad);
    EXPECT_TRUE(uitslag.gelukt);
    EXPECT_EQ(uitslag.regels, QStringList({QStringLiteral(u"Dag één"), QString(), QStringLiteral("keer")}));

    // Truncating leaves an empty file, which reads successfully with no lines, unlike the missing
    // file.
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bestand.close();
    const LeesUitslag leeg = leesHelpTekst(pad);
    EXPECT_TRUE(leeg.gelukt);
    EXPECT_TRUE(leeg.regels.isEmpty());
}

TEST(VerloopBlauw, SmoothFromBlueAtTheTopToBlackAtTheBottom)
{
    // 281 pixel rows at 15 twips per pixel, and the same picture at 120 dots per inch.
    const struct
    {
        int rijen;
        double twipsPerPixel;
    } gevallen[] = {{281, 15.0}, {351, 12.0}};
    for (const auto& geval : gevallen) {
        // 281 x 15 = 4215 and 351 x 12 = 4212 twips high.
        const int hoogte = naasteEven(geval.rijen * geval.twipsPerPixel);
        const std::vector<int> blauw = verloopBlauw(hoogte, geval.rijen, geval.twipsPerPixel);
        ASSERT_EQ(static_cast<int>(blauw.size()), geval.rijen);
        EXPECT_EQ(blauw.front(), 255);
        EXPECT_LE(blauw.back(), 2);
        for (std::size_t rij = 1; rij < blauw.size(); ++rij) {
            EXPECT_LE(blauw[rij], blauw[rij - 1]) << "row " << rij;
            EXPECT_LE(blauw[rij - 1] - blauw[rij], 2) << "row " << rij;   // about one level per row
        }
    }
}

TEST(VerloopBlauw, EachRowShowsTheLastBandDrawnOverIt)
{
    // At 15 twips per pixel row p ends up with band 3p + 1 (the band at y = 15p + 5); blue falls by
    // 255/843 per band over 4215 twips.
    const std::vector<int> blauw = verloopBlauw(4215, 281, 15.0);
    const double stap = 1275.0 / 4215.0;
    // Row 100 takes band 301: 255 - 301 x 0.3025 = 163.95, which rounds to 164.
    for (int rij : {0, 1, 10, 100, 200, 280})
        EXPECT_EQ(blauw[static_cast<std::size_t>(rij)], naasteEven(255.0 - (3 * rij + 1) * stap)) << "row " << rij;
}
