// The agreement text as it is stored and as it is decoded.
#include "info/frmGebruik.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The stored file split into its lines, each without its CR LF; fails the test on a bare CR or LF.
std::vector<QByteArray> regels(const QByteArray& bestand)
{
    std::vector<QByteArray> uit;
    qsizetype begin = 0;
    while (begin < bestand.size()) {
        const qsizetype eind = bestand.indexOf("\r\n", begin);
        if (eind < 0) {
            ADD_FAILURE() << "text after the last CR LF: " << bestand.mid(begin).constData();
            break;
        }
        const QByteArray regel = bestand.mid(begin, eind - begin);
        EXPECT_FALSE(regel.contains('\r') || regel.contains('\n')) << "bare CR or LF in line " << uit.size() + 1;
        uit.push_back(regel);
        begin = eind + 2;
    }
    return uit;
}

} // namespace

TEST(Overeenkomst, ShapeOfTheStoredText)
{
    const QByteArray bestand = frmGebruik::overeenkomstBestand();
    ASSERT_FALSE(bestand.isEmpty()) << "the agreement is not compiled in";
    EXPECT_EQ(bestand.size(), 5207);
    EXPECT_EQ(bestand.count("\r\n"), 50);
    EXPECT_TRUE(bestand.endsWith("\r\n"));

    const std::vector<QByteArray> lijst = regels(bestand);
    ASSERT_EQ(lijst.size(), 50u);

    // Nine empty lines, each between two lines of text: ten paragraphs.
    int leeg = 0;
    qsizetype langste = 0;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        langste = std::max(langste, lijst[i].size());
        if (lijst[i].isEmpty()) {
            ++leeg;
            ASSERT_GT(i, 0u);
            ASSERT_LT(i + 1, lijst.size());
            EXPECT_FALSE(lijst[i - 1].isEmpty()) << "two empty lines in a row at line " << i + 1;
            EXPECT_FALSE(lijst[i + 1].isEmpty());
        }
        EXPECT_FALSE(lijst[i].startsWith(' ') || lijst[i].endsWith(' ')) << "stray blank on line " << i + 1;
    }
    EXPECT_EQ(leeg, 9);
    EXPECT_EQ(langste, 167);

    // Windows-1252 as written by hand: no control characters, none of the five unused codes,
    // and the accented letters of Dutch are there as single bytes.
    for (const char c : bestand) {
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << "control byte " << int(b);
        EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "unused code " << int(b);
    }
    EXPECT_TRUE(bestand.contains("\xE9\xE9n")) << "\"één\" in Windows-1252";
}

TEST(Overeenkomst, TenTopicsInOrder)
{
    const QStringList alinea = frmGebruik::overeenkomst().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(alinea.size(), 10);
    // One phrase that only the paragraph on that topic holds.
    const char* onderwerp[10] = {
        "regelt het gebruik",           // what it governs: downloads and e-mail
        "maker van educatieve software", // who the maker is
        "alle producten van MIRAVO",     // the products
        "recht om de software",          // the right to use
        "intellectuele eigendom",        // ownership
        "te verkopen, te verhuren",      // what is not allowed
        "op iedere computer",            // the computers
        "via het Internet",              // risks of the Internet
        "aanvaardt u",                   // acceptance
        "recht van toepassing",          // the governing law
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(alinea[i].contains(QLatin1String(onderwerp[i]))) << "paragraph " << i + 1;
        for (int j = 0; j < 10; ++j) {
            if (j != i) {
                EXPECT_FALSE(alinea[j].contains(QLatin1String(onderwerp[i]))) << "paragraph " << j + 1;
            }
        }
    }
    EXPECT_TRUE(alinea[0].contains(QStringLiteral("downloadt")) && alinea[0].contains(QStringLiteral("e-mailadressen")));
}

TEST(Overeenkomst, DecodesWindows1252)
{
    // The whole text: one character per byte, and the accents come out right.
    const QString tekst = frmGebruik::overeenkomst();
    EXPECT_EQ(tekst.size(), 5207);
    EXPECT_TRUE(tekst.contains(QStringLiteral("één school")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("kopieën")));
}
