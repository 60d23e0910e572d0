// Hostile names at the name prompt: shown literally on the end screen, on one line, nothing
// opened or interpreted, no crash. A whole run per name.
#include "Rondgang.h"

#include "platform/ProgrammaMap.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// One row of the table: `wat` labels the run, `antwoord` is typed at the name prompt, and
// `getoond` is the text expected on the end screen.
struct Naam
{
    const char* wat;
    QString antwoord;
    // Equals `antwoord` in every row but the control-character one, where each control character
    // shows as one space: "\r\n" gives two spaces, "\t" one, and "\x01\x1B" two, so
    // "Vries\x01\x1B[2J" becomes "Vries  [2J".
    QString getoond;
};

class VijandigeNaam : public ::testing::TestWithParam<Naam>
{
};

TEST_P(VijandigeNaam, LetterlijkOpEenRegelEnNietsGeopend)
{
    const Naam& n = GetParam();
    rondgang::Verslag v;
    {
        // The inner scope ends the watchdog before the checks run, so only the run itself is
        // bounded.
        const rondgang::Waakhond waakhond(std::string("name: ") + n.wat, 120);
        // No tune number is passed, so the start tune plays on.
        v = rondgang::speel(n.antwoord);
    }
    EXPECT_TRUE(v.gestart);
    EXPECT_EQ(v.naam, n.getoond);
    EXPECT_EQ(v.beoordeeld, 10);
    EXPECT_TRUE(v.nogEens);
    EXPECT_TRUE(v.andereMeldingen.isEmpty()) << v.andereMeldingen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(v.eindScherm);
    EXPECT_EQ(v.eindNaam, n.getoond);
    // The name label must end above Label1; a name that wraps onto more lines reaches down into
    // it.
    EXPECT_TRUE(v.eindNaamOpEenRegel) << "the name reaches into the farewell";
    EXPECT_TRUE(v.beeindigd);
}

// An image the name points at: a pipe nobody writes to. Anything that tried to open it would hang.
QString valstrik()
{
    // Static, so the pipe lives as long as the test program and every row points at the same path.
    static QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("plaatje.png"));
    // The static bool makes mkfifo run only once.
    static const bool gemaakt = ::mkfifo(QFile::encodeName(pad).constData(), 0644) == 0;
    // If the pipe cannot be made, /dev/zero is the target instead; reading it never ends either.
    return gemaakt ? pad : QStringLiteral("/dev/zero");
}

std::vector<Naam> namen()
{
    const QString lang = QString(10000, QLatin1Char('W'));
    const QString img = QStringLiteral("<img src=\"%1\">").arg(valstrik());
    const QString link = QStringLiteral("<a href=\"file://%1\">klik</a>").arg(valstrik());
    const QString rtl = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u202Eabc\u202C");
    const QString emoji = QString::fromUtf8("Mila \U0001F600\U0001F431\u200D\U0001F464");
    return {
        { "10000 characters", lang, lang },
        { "bold tags", QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>") },
        { "image tag", img, img },
        { "link", link, link },
        { "right to left", rtl, rtl },
        { "emoji", emoji, emoji },
        { "control characters", QStringLiteral("Anna\r\nde\tVries\x01\x1B[2J"), QStringLiteral("Anna  de Vries  [2J") },
    };
}

INSTANTIATE_TEST_SUITE_P(Namen, VijandigeNaam, ::testing::ValuesIn(namen()),
                         [](const ::testing::TestParamInfo<Naam>& info) {
                             // The test name is `wat` with each non-alphanumeric byte turned into
                             // '_', so "bold tags" becomes "bold_tags".
                             std::string uit = info.param.wat;
                             for (char& c : uit)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return uit;
                         });

} // namespace
