// The limits that keep odd data from freezing or filling the program: the capped reader of
// regular files, the WAV header check and the cut of long effects, the help text's caps and the
// name on one line.
#include "app/Toepassing.h"
#include "help/HelpTekst.h"
#include "platform/AudioApparaat.h"
#include "platform/Bestand.h"
#include "platform/GeluidSpeler.h"
#include "support/Wav.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <cmath>
#include <cstdint>

namespace {

using nep::klein;

// Builds one RIFF chunk: the four-letter id, its size in four bytes, then the content. A given
// opgegeven replaces the true size, and only without it is odd content padded, so chunk("LIST",
// "abc") is 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& inhoud, qint64 opgegeven = -1)
{
    QByteArray c(id, 4);
    klein(c, static_cast<std::uint32_t>(opgegeven >= 0 ? opgegeven : inhoud.size()), 4);
    c.append(inhoud);
    if (opgegeven < 0 && inhoud.size() % 2)
        c.append('\0');
    return c;
}

// Body of a fmt chunk: format tag, channels, rate, bytes a second, bytes a frame, bits. Bytes a
// frame is kanalen * bits / 8 in integer arithmetic: 4 for 44100 Hz stereo 16-bit (176400 bytes a
// second), 0 for 4-bit mono.
QByteArray fmt(int formaat, int kanalen, std::uint32_t frequentie, int bits)
{
    QByteArray f;
    klein(f, static_cast<std::uint32_t>(formaat), 2);
    klein(f, static_cast<std::uint32_t>(kanalen), 2);
    klein(f, frequentie, 4);
    klein(f, frequentie * static_cast<std::uint32_t>(kanalen * bits / 8), 4);
    klein(f, static_cast<std::uint32_t>(kanalen * bits / 8), 2);
    klein(f, static_cast<std::uint32_t>(bits), 2);
    return f;
}

QByteArray riff(const QByteArray& chunks)
{
    QByteArray w("RIFF");
    klein(w, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    w.append("WAVE");
    w.append(chunks);
    return w;
}

// A 16-bit PCM WAV of a soft tone.
QByteArray pcm(double seconden, std::uint32_t frequentie = 44100, int kanalen = 2)
{
    // The frame count is truncated, so pcm(1000.0, 2, 1) holds 2000 mono frames, 4000 bytes of
    // data.
    const auto frames = static_cast<std::uint32_t>(seconden * frequentie);
    return nep::maakWav(frames, frequentie, kanalen, [](std::uint32_t i) { return 6000 * std::sin(i * 0.06); });
}

bool schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
}

TEST(LeesBestand, AlleenGewoneBestandenTotDeGrens)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const auto pad = [&](const char* naam) { return map.filePath(QLatin1String(naam)); };
    ASSERT_TRUE(schrijf(pad("tien"), "0123456789"));
    ASSERT_TRUE(schrijf(pad("leeg"), {}));
    ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map")));
    // A FIFO without a writer would keep a plain open-for-reading waiting, so this case also shows
    // that the reader turns such a path down without hanging.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pad("fifo")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(pad("tien"), pad("naarTien")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pad("naarNul")));
    ASSERT_TRUE(QFile::link(pad("fifo"), pad("naarFifo")));
    {
        QFile reuze(pad("reuze"));
        ASSERT_TRUE(reuze.open(QIODevice::WriteOnly));
        // Three gigabytes, which the case list expects the photo cap kMaxFoto to refuse.
        ASSERT_TRUE(reuze.resize(3LL * 1024 * 1024 * 1024));   // sparse: no disk space
    }

    // Each case is a path, the cap passed to leesBestand, and the bytes expected or nullopt. Ten
    // bytes pass caps of 10 and 100 but not 9, so an oversized file is refused whole. A link to a
    // regular file reads like the file; links to a FIFO or to /dev/zero, devices, folders, missing
    // and empty paths are refused.
    const struct
    {
        QString pad;
        qint64 grens;
        std::optional<QByteArray> verwacht;
    } gevallen[] = {
        { pad("tien"), 10, QByteArray("0123456789") },
        { pad("tien"), 100, QByteArray("0123456789") },
        { pad("tien"), 9, std::nullopt },
        { pad("naarTien"), 10, QByteArray("0123456789") },
        { pad("leeg"), 0, QByteArray() },
        { pad("nergens"), 10, std::nullopt },
        { pad("map"), 10, std::nullopt },
        { pad("fifo"), 10, std::nullopt },
        { pad("naarFifo"), 10, std::nullopt },
        { pad("naarNul"), 10, std::nullopt },
        { QStringLiteral("/dev/zero"), platform::kMaxGeluid, std::nullopt },
        { QStringLiteral("/dev/urandom"), platform::kMaxGeluid, std::nullopt },
        { QStringLiteral("/dev/null"), platform::kMaxGeluid, std::nullopt },
        { pad("reuze"), platform::kMaxFoto, std::nullopt },
        { QString(), 10, std::nullopt },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        const std::optional<QByteArray> gelezen = platform::leesBestand(g.pad, g.grens);
        EXPECT_EQ(gelezen.has_value(), g.verwacht.has_value());
        if (gelezen && g.verwacht) {
            EXPECT_EQ(*gelezen, *g.verwacht);
        }
    }
}

TEST(LeesBestand, PreciesTotDeGrens)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("honderd"));
    ASSERT_TRUE(schrijf(pad, QByteArray(100, 'a')));
    // The cap is inclusive: 100 bytes pass a cap of 100 and fail a cap of 99.
    EXPECT_EQ(platform::leesBestand(pad, 100)->size(), 100);
    EXPECT_FALSE(platform::leesBestand(pad, 99));
}

TEST(WavKop, HoofdstukkenMoetenInHetBeeldPassen)
{
    // 400 zero bytes. At 44100 Hz stereo 16-bit, with 4 bytes a frame, that is 100 frames, hence
    // 100.0 / 44100 s in the cases.
    const QByteArray data(400, '\0');
    const QByteArray goedFmt = chunk("fmt ", fmt(1, 2, 44100, 16));
    // A size one byte past the image is refused just as 2 GB is. At 2 Hz mono 16-bit the same 400
    // bytes are 200 frames, or 100 s. For 4-bit ADPCM, whose fmt holds 0 bytes a frame, the
    // expected 0.1 s is 800 samples, two a byte, at 8000 Hz.
    const struct
    {
        const char* wat;
        QByteArray beeld;
        bool leesbaar;
        double seconden;
    } gevallen[] = {
        { "plain PCM", riff(goedFmt + chunk("data", data)), true, 100.0 / 44100 },
        { "a list chunk before the data", riff(goedFmt + chunk("LIST", "abc") + chunk("data", data)), true, 100.0 / 44100 },
        { "data claims 2 GB", riff(goedFmt + chunk("data", data, 0x7FFFFFF0)), false, 0 },
        { "data one byte too long", riff(goedFmt + chunk("data", data, data.size() + 1)), false, 0 },
        { "fmt claims 4 GB", riff(chunk("fmt ", fmt(1, 2, 44100, 16), 0xFFFFFFF0) + chunk("data", data)), false, 0 },
        { "no fmt", riff(chunk("data", data)), false, 0 },
        { "no data", riff(goedFmt), false, 0 },
        { "not RIFF", QByteArray("RIFX") + riff(goedFmt + chunk("data", data)).mid(4), false, 0 },
        { "cut in the header", riff(goedFmt + chunk("data", data)).left(30), false, 0 },
        { "0 Hz", riff(chunk("fmt ", fmt(1, 2, 0, 16)) + chunk("data", data)), false, 0 },
        { "2 Hz mono", riff(chunk("fmt ", fmt(1, 1, 2, 16)) + chunk("data", data)), true, 100.0 },
        { "4-bit ADPCM counts as its longest", riff(chunk("fmt ", fmt(2, 1, 8000, 4)) + chunk("data", data)), true, 800.0 / 8000 },
        { "empty", QByteArray(), false, 0 },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::optional<platform::WavKop> kop = platform::leesWavKop(g.beeld);
        ASSERT_EQ(kop.has_value(), g.leesbaar);
        if (kop) {
            EXPECT_NEAR(kop->seconden(), g.seconden, 1e-9);
        }
    }
}

// Plays an image and tells how much sound the engine mixed meanwhile, in seconds.
double speelEnMeet(const QByteArray& beeld, bool& gespeeld)
{
    // The frame counter is read before and after the call, so the result is the sound mixed while
    // speelGeluidUitGeheugen ran. std::max keeps the division off zero if the device reports a
    // rate of 0.
    auto& apparaat = platform::AudioApparaat::instantie();
    const std::int64_t voor = apparaat.gemengdeFrames();
    gespeeld = platform::speelGeluidUitGeheugen(beeld);
    return static_cast<double>(apparaat.gemengdeFrames() - voor) / std::max(1, apparaat.frequentie());
}

TEST(Effect, LangIsAfgekaptEnBuitenProportieSpeeltNiet)
{
    auto& apparaat = platform::AudioApparaat::instantie();
    QElapsedTimer klok;
    klok.start();
    // Waits up to five seconds, polling every 2 ms, for the device to be ready; the test stops if
    // it never is.
    while (!apparaat.klaar() && klok.elapsed() < 5000)
        QThread::msleep(2);
    ASSERT_TRUE(apparaat.klaar());

    // Each case gives the range of seconds mixed during the call. The 59 s image at 44100 Hz mono
    // holds about 5.2 MB and plays, cut to kMaxEffectSeconden. The 61 s image at 8000 Hz holds
    // about 0.98 MB and is refused, so refusal does not follow the byte count alone.
    const struct
    {
        const char* wat;
        QByteArray beeld;
        bool speelt;
        double minstens, hoogstens;   // seconds of sound mixed while it played
    } gevallen[] = {
        { "half a second plays whole", pcm(0.5), true, 0.5, 0.5 + 1.0 },
        { "20 seconds is cut at five", pcm(20.0), true, platform::kMaxEffectSeconden, platform::kMaxEffectSeconden + 1.5 },
        { "2 Hz: half an hour in 4 KB", pcm(1000.0, 2, 1), false, 0, 0.2 },
        { "59 s: allowed, cut at five", pcm(59.0, 44100, 1), true, platform::kMaxEffectSeconden, platform::kMaxEffectSeconden + 1.5 },
        { "8 kHz, 61 s: out of proportion", pcm(61.0, 8000, 1), false, 0, 0.2 },
        { "data length lies", riff(chunk("fmt ", fmt(1, 1, 44100, 16)) + chunk("data", QByteArray(550, '\0'), 0x7FFFFFF0)), false, 0, 0.2 },
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        bool gespeeld = false;
        const double seconden = speelEnMeet(g.beeld, gespeeld);
        EXPECT_EQ(gespeeld, g.speelt);
        // 0.05 s of slack below the minimum; the upper bounds already carry up to 1.5 s.
        EXPECT_GE(seconden, g.minstens - 0.05);
        EXPECT_LE(seconden, g.hoogstens);
    }
}

TEST(HelpTekst, ByteGrensEnRegelGrens)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("Help.txt"));

    // One line longer than could ever show is cut; the lines after it stay.
    QByteArray tekst(help::kMaxTekens + 1000, 'x');
    tekst.append("\r\nna de lange regel\r\n");
    ASSERT_TRUE(schrijf(pad, tekst));
    // A line of kMaxTekens + 1000 characters must come back cut to exactly kMaxTekens, with the
    // CRLF stripped from both lines.
    help::LeesUitslag uitslag = help::leesHelpTekst(pad);
    ASSERT_TRUE(uitslag.gelukt);
    ASSERT_EQ(uitslag.regels.size(), 2);
    EXPECT_EQ(uitslag.regels.at(0), QString(help::kMaxTekens, QLatin1Char('x')));
    EXPECT_EQ(uitslag.regels.at(1), QStringLiteral("na de lange regel"));

    // Right at the byte cap it is read; one byte more and it counts as missing.
    QByteArray vol;
    // Repeats the 7-byte line "regel\r\n" until the image reaches the cap, then cuts it to exactly
    // kMaxHelpTekst bytes, so its last line may be partial.
    while (vol.size() < platform::kMaxHelpTekst)
        vol.append("regel\r\n");
    vol.truncate(platform::kMaxHelpTekst);
    ASSERT_TRUE(schrijf(pad, vol));
    uitslag = help::leesHelpTekst(pad);
    EXPECT_TRUE(uitslag.gelukt);
    EXPECT_EQ(uitslag.regels.size(), help::kMaxRegels);
    // One byte past kMaxHelpTekst and the whole read fails, not just the excess.
    ASSERT_TRUE(schrijf(pad, vol + "x"));
    EXPECT_FALSE(help::leesHelpTekst(pad).gelukt);
}

TEST(Naam, RegeleindenEnAndereStuurtekensWordenSpaties)
{
    // Each pair is the answer typed and the single-line name expected. Every control character
    // becomes one space, so CRLF gives two, and U+2028, U+2029 and U+0085 count as control
    // characters too. Surrounding spaces stay, and other scripts, emoji and markup pass unchanged.
    const struct
    {
        QString antwoord, naam;
    } gevallen[] = {
        { QStringLiteral("Anna"), QStringLiteral("Anna") },
        { QStringLiteral("  Jan Piet "), QStringLiteral("  Jan Piet ") },
        { QString(), QString() },
        { QStringLiteral("Anna\r\nde Vries\n"), QStringLiteral("Anna  de Vries ") },
        { QStringLiteral("a\tb\x01" "c\x7F" "d"), QStringLiteral("a b c d") },
        { QString::fromUtf8("Ann\u2028a\u2029\u0085!"), QStringLiteral("Ann a  !") },
        { QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \U0001F600 \u00E9\u00E9n"), QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \U0001F600 \u00E9\u00E9n") },
        { QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>") },
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Toepassing::naamOpEenRegel(g.antwoord), g.naam) << g.antwoord.toStdString();
}

} // namespace
