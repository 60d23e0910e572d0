/*
 * Drives spel::Spel through its public calls with a scripted random source and a recording sound
 * service, then checks its screen state, phase, score and the Opdracht each call returns. Each
 * Opstelling builds a fresh game over its own nep::Reeks and nep::Geluid. A test queues the values
 * an exercise will draw with voegToe before the call that draws them, such as reeksStart,
 * nieuweOpgave, volgende, nogEens, instellenSluiten or fotoTik. With sounds on, judging takes two
 * steps: juist() returns a sound request and leaves the game waiting, and klaar() reports that the
 * sound has played and completes the move.
 */
#include "game/Spel.h"
#include "game/Toeval.h"
#include "support/Nepdiensten.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using spel::Fase;
using spel::Gezicht;
using spel::Opdracht;

namespace {

// Members are built in declaration order, so toeval and geluid exist before spel is built from
// them, and they outlive it.
struct Opstelling
{
    nep::Reeks toeval;
    nep::Geluid geluid;
    spel::Spel spel { toeval, geluid };
};

// Starts a series whose first exercise is the one given.
void startMet(Opstelling& o, int soort, int getal, int keer, int begin)
{
    // The values must be queued before reeksStart, because it draws the first exercise from the
    // queue.
    o.toeval.voegToe(nep::opgave(soort, getal, keer, begin));
    o.spel.reeksStart();
}

} // namespace

TEST(Opgave, GroterToontGetalFactorEnTellerOpBeginKeerGetal)
{
    Opstelling o;
    // Groter with getal 6, keer 3 and begin 5: the counter starts at 5 x 6 = 30 and the answer is
    // 6 x 3 = 18.
    startMet(o, 1, 6, 3, 5);
    const auto& s = o.spel.scherm();
    EXPECT_EQ(s.vraag, "6");
    EXPECT_EQ(s.vraag2, "3");
    EXPECT_EQ(s.vraag3, "groter");
    EXPECT_EQ(s.antwoord, "30");
    EXPECT_EQ(s.txtPijltjes, "30");
    EXPECT_EQ(s.txtAntwoord, "18");
    EXPECT_EQ(s.oplossing, "18");
    // soort reports the kind that was drawn: 1 for groter, 2 for kleiner.
    EXPECT_EQ(o.spel.soort(), 1);
}

TEST(Opgave, KleinerToontProductEnAntwoordIsGetal)
{
    Opstelling o;
    // Kleiner with getal 4, keer 7 and begin 2: the question shows 4 x 7 = 28 and 7, the counter
    // starts at begin itself (2), and the answer is getal (4).
    startMet(o, 2, 4, 7, 2);
    const auto& s = o.spel.scherm();
    EXPECT_EQ(s.vraag, "28");
    EXPECT_EQ(s.vraag2, "7");
    EXPECT_EQ(s.vraag3, "kleiner");
    EXPECT_EQ(s.antwoord, "2");
    EXPECT_EQ(s.txtPijltjes, "2");
    EXPECT_EQ(s.txtAntwoord, "4");
    EXPECT_EQ(s.oplossing, "4");
}

TEST(Opgave, TellerOpHetAntwoordWordtOpnieuwGetrokkenMetAlleVierWaarden)
{
    struct Geval
    {
        std::vector<double> weggegooid;
        std::vector<double> getoond;
        const char* vraag;
        const char* antwoord;
    };
    // Each case queues an exercise whose counter would already equal its answer (3 x 6 = 18 = 6 x
    // 3, and begin 5 = getal 5), then the exercise that must be shown instead.
    const Geval gevallen[] = {
        // groter with begin == keer, then a kleiner exercise
        { nep::opgave(1, 6, 3, 3), nep::opgave(2, 4, 7, 2), "28", "2" },
        // kleiner with begin == getal, then a groter exercise
        { nep::opgave(2, 5, 2, 5), nep::opgave(1, 9, 2, 1), "9", "9" },
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        o.toeval.voegToe(g.weggegooid);
        o.toeval.voegToe(g.getoond);
        o.spel.reeksStart();
        // Two exercises of four values each make 8, so the rejected exercise was drawn whole
        // before the redraw.
        EXPECT_EQ(o.toeval.getrokken, 8);
        EXPECT_EQ(o.spel.scherm().vraag, g.vraag);
        EXPECT_EQ(o.spel.scherm().antwoord, g.antwoord);
        EXPECT_NE(o.spel.scherm().antwoord, o.spel.scherm().txtAntwoord);
    }
}

TEST(Opgave, HonderdWordtBereiktEnGetallenZijnKaleCijfers)
{
    Opstelling o;
    // 10 x 10 = 100 is the top of the groter range, and the counter 9 x 10 = 90 is shown as plain
    // digits.
    startMet(o, 1, 10, 10, 9);
    EXPECT_EQ(o.spel.scherm().txtAntwoord, "100");
    EXPECT_EQ(o.spel.scherm().antwoord, "90");

    o.toeval.voegToe(nep::opgave(2, 10, 10, 3));
    o.spel.wisAntwoord();
    // A kleiner exercise with getal 10 and keer 10 puts 10 x 10 = 100 in the question.
    o.spel.nieuweOpgave();
    EXPECT_EQ(o.spel.scherm().vraag, "100");
}

TEST(Opgave, RandenVanDeTrekkingBlijvenBinnenEenTotTien)
{
    // r just below 1 gives 10 (and kind 2), r = 0 gives 1 (and kind 1).
    Opstelling o;
    // The values come in the order kind, getal, keer, begin, giving kind 1, getal 1, keer 10 and
    // begin 1; the counter is 1 x 1 = 1 and the answer is 1 x 10 = 10.
    o.toeval.voegToe({ 0.0, 0.0, 0.999999, 0.0 });
    o.spel.reeksStart();
    EXPECT_EQ(o.spel.soort(), 1);
    EXPECT_EQ(o.spel.scherm().vraag, "1");
    EXPECT_EQ(o.spel.scherm().vraag2, "10");
    EXPECT_EQ(o.spel.scherm().antwoord, "1");
    EXPECT_EQ(o.spel.scherm().txtAntwoord, "10");

    // Kind 2, getal 10, keer 10 and begin 1 give the question 10 x 10 = 100, a counter of 1 and an
    // answer of 10.
    o.toeval.voegToe({ 0.999999, 0.999999, 0.999999, 0.0 });
    o.spel.nieuweOpgave();
    EXPECT_EQ(o.spel.soort(), 2);
    EXPECT_EQ(o.spel.scherm().vraag, "100");
    EXPECT_EQ(o.spel.scherm().antwoord, "1");
    EXPECT_EQ(o.spel.scherm().txtAntwoord, "10");
}

TEST(Reeksstart, ZetAllesTerugEnLaadtBeideGeluiden)
{
    Opstelling o;
    startMet(o, 1, 6, 3, 5);
    const auto& s = o.spel.scherm();
    EXPECT_EQ(o.spel.gemaakt(), 0);
    EXPECT_EQ(o.spel.score(), 0);
    EXPECT_EQ(o.spel.aantalOefeningen(), 10);
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
    EXPECT_FALSE(s.controleZichtbaar);
    EXPECT_FALSE(s.oplossingZichtbaar);
    EXPECT_FALSE(s.oplossing2Zichtbaar);
    EXPECT_EQ(s.foto, 3);
    // Each series start loads both sounds, good before wrong; the settings test counts four after
    // a second start.
    EXPECT_EQ(o.geluid.geladen, (std::vector<std::string> { "goed.wav", "fout.wav" }));
    // Nothing waits right after a start, so the first move is taken at once.
    EXPECT_FALSE(o.spel.wacht());
}

TEST(Reeksstart, ReekslengteVolgtDeGekozenOptie)
{
    const std::pair<int, int> gevallen[] = { { 1, 10 }, { 2, 30 }, { 3, 50 } };
    for (auto [optie, lengte] : gevallen) {
        Opstelling o;
        // The option is chosen before the start, because the length is read when the series
        // starts.
        o.spel.kiesOptie(optie);
        startMet(o, 1, 2, 3, 4);
        EXPECT_EQ(o.spel.aantalOefeningen(), lengte) << "optie " << optie;
    }
}

TEST(Reeksstart, TitelBegintSteedsOpnieuwBijHetEigenVenstertitel)
{
    Opstelling o;
    startMet(o, 1, 2, 3, 4);
    // 30 blanks plus the two-blank-led name make 38 characters, the length that the title test
    // rotates through.
    const std::string verwacht = std::string(30, ' ') + "  TUVRIK";
    EXPECT_EQ(o.spel.scherm().titel, verwacht);
    for (int i = 0; i < 17; ++i)
        o.spel.titelTik();
    // Seventeen ticks leave the caption partway round, yet after a restart titel is the same 38
    // characters again.
    startMet(o, 1, 2, 3, 4);
    EXPECT_EQ(o.spel.scherm().titel, verwacht);   // no pile-up of blanks
}

TEST(Pijlen, GrenzenEnGeweigerdeStappen)
{
    struct Geval
    {
        const char* naam;
        int soort, getal, keer, begin;
        std::vector<char> klikken;   // '+' up, '-' down
        const char* teller;
        const char* werkwaarde;
    };
    // In groter cases the counter steps by getal within 0 to 100; in kleiner cases it steps by 1
    // within 0 to 10. A step that would leave the range is refused whole: 98 + 7 = 105 leaves 98
    // rather than clamping to 100.
    const Geval gevallen[] = {
        { "groter 7 van 91: +98, dan geweigerd", 1, 7, 2, 13, { '+', '+' }, "98", "98" },
        { "groter 10 van 90 naar 100", 1, 10, 2, 9, { '+' }, "100", "100" },
        { "groter 10 boven 100 geweigerd", 1, 10, 2, 10, { '+' }, "100", "100" },
        { "kleiner bij 10 blijft 10", 2, 3, 4, 10, { '+' }, "10", "10" },
        { "kleiner 9 omhoog naar 10", 2, 3, 4, 9, { '+' }, "10", "10" },
        { "kleiner 1 omlaag naar 0, dan blijft 0", 2, 3, 4, 1, { '-', '-' }, "0", "0" },
        { "groter omlaag van getal naar 0", 1, 6, 3, 1, { '-' }, "0", "0" },
        { "groter omlaag onder 0 geweigerd", 1, 6, 3, 1, { '-', '-' }, "0", "0" },
        { "groter op en neer", 1, 4, 2, 5, { '+', '-', '-' }, "16", "16" },
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        if (g.begin > 10) {
            // 91 = 13 x 7 can't be drawn; reach it by stepping up from 84 (12 x 7) — start at 7 x 7.
            startMet(o, g.soort, g.getal, g.keer, 7);
            // 49 plus six steps of 7 gives 91.
            for (int i = 0; i < 6; ++i)
                o.spel.pijlOp();
            ASSERT_EQ(o.spel.scherm().antwoord, "91");
        } else {
            startMet(o, g.soort, g.getal, g.keer, g.begin);
        }
        for (char k : g.klikken)
            k == '+' ? o.spel.pijlOp() : o.spel.pijlNeer();
        EXPECT_EQ(o.spel.scherm().antwoord, g.teller) << g.naam;
        EXPECT_EQ(o.spel.scherm().txtPijltjes, g.werkwaarde) << g.naam;
    }
}

// Before reeksStart there is no exercise, so the arrows leave the counter empty and the hint falls
// back to a step of 1.
TEST(Pijlen, DoenNietsVoorDeEersteOpgave)
{
    Opstelling o;
    o.spel.pijlOp();
    o.spel.pijlNeer();
    EXPECT_EQ(o.spel.scherm().antwoord, "");
    EXPECT_EQ(o.spel.hintOp(), "Maak het getal 1 groter");
}

TEST(Pijlen, HintNoemtDeStap)
{
    Opstelling groter;
    startMet(groter, 1, 6, 3, 5);
    // The hint names the step size: getal for groter and 1 for kleiner.
    EXPECT_EQ(groter.spel.hintOp(), "Maak het getal 6 groter");
    EXPECT_EQ(groter.spel.hintNeer(), "Maak het getal 6 kleiner");

    Opstelling kleiner;
    startMet(kleiner, 2, 4, 7, 2);
    EXPECT_EQ(kleiner.spel.hintOp(), "Maak het getal 1 groter");
    EXPECT_EQ(kleiner.spel.hintNeer(), "Maak het getal 1 kleiner");
}

TEST(Beoordelen, GeluidEerstDanPasScoreGezichtEnVolgende)
{
    // Right and wrong, with sounds on: the move asks for its sound and waits. Until the sound
    // has played the screen shows the answer and the new count, but not the score, the face or
    // "Volgende".
    struct Geval
    {
        int omlaag;
        const char* geluid;
        int score;
        Gezicht gezicht;
    };
    // Two steps down from 30 reach 18, the answer; no steps leave 30, which is wrong. The
    // requested sound is the file loaded at the start, with a beeld: prefix.
    const Geval gevallen[] = { { 2, "beeld:goed.wav", 1, Gezicht::Goed }, { 0, "beeld:fout.wav", 0, Gezicht::Fout } };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.geluid);
        Opstelling o;
        startMet(o, 1, 6, 3, 5);   // counter 30, answer 18
        for (int i = 0; i < g.omlaag; ++i)
            o.spel.pijlNeer();
        const Opdracht opdracht = o.spel.juist();
        const auto& s = o.spel.scherm();
        EXPECT_EQ(opdracht.soort, Opdracht::Soort::SpeelGeluid);
        EXPECT_EQ(opdracht.geluid, g.geluid);
        EXPECT_TRUE(o.spel.wacht());
        EXPECT_FALSE(s.juistZichtbaar);
        EXPECT_FALSE(s.juistActief);
        EXPECT_TRUE(s.oplossingZichtbaar);
        EXPECT_TRUE(s.oplossing2Zichtbaar);
        // gemaakt counts the exercise as soon as it is judged, while score waits for klaar.
        EXPECT_EQ(o.spel.gemaakt(), 1);
        EXPECT_EQ(o.spel.score(), 0);
        EXPECT_FALSE(s.controleZichtbaar);
        EXPECT_EQ(s.controle, Gezicht::Geen);
        EXPECT_FALSE(s.volgendeZichtbaar);
        EXPECT_EQ(o.spel.fase(), Fase::Tussen);

        // klaar reports that the sound has ended and applies the waiting score, face and Volgende
        // button.
        o.spel.klaar();
        EXPECT_FALSE(o.spel.wacht());
        EXPECT_EQ(o.spel.score(), g.score);
        EXPECT_EQ(o.spel.gemaakt(), 1);
        EXPECT_TRUE(s.controleZichtbaar);
        EXPECT_EQ(s.controle, g.gezicht);
        EXPECT_TRUE(s.volgendeZichtbaar);
        EXPECT_TRUE(s.volgendeActief);
        EXPECT_EQ(o.spel.fase(), Fase::Beoordeeld);

        o.spel.klaar();   // nothing more waits: a second report changes nothing
        EXPECT_EQ(o.spel.score(), g.score);
        EXPECT_EQ(o.spel.fase(), Fase::Beoordeeld);
    }
}

TEST(Beoordelen, OnaangeroerdeTellerIsFoutEnZonderGeluidMeteenKlaar)
{
    Opstelling o;
    startMet(o, 2, 4, 7, 2);
    // With sounds off, juist finishes the move itself and asks only for a redraw.
    o.spel.zetGeluid(false);
    const Opdracht opdracht = o.spel.juist();
    EXPECT_EQ(opdracht.soort, Opdracht::Soort::Tekenen);
    EXPECT_TRUE(opdracht.geluid.empty());
    EXPECT_FALSE(o.spel.wacht());
    EXPECT_EQ(o.spel.score(), 0);
    EXPECT_EQ(o.spel.gemaakt(), 1);
    EXPECT_EQ(o.spel.scherm().controle, Gezicht::Fout);
    EXPECT_TRUE(o.spel.scherm().controleZichtbaar);
    EXPECT_EQ(o.spel.fase(), Fase::Beoordeeld);

    // Sounds on again: the very next judging asks for its sound.
    o.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    // volgende draws the exercise queued just above.
    EXPECT_EQ(o.spel.volgende().soort, Opdracht::Soort::Tekenen);
    o.spel.zetGeluid(true);
    EXPECT_EQ(o.spel.juist().soort, Opdracht::Soort::SpeelGeluid);
}

TEST(Beoordelen, PijlenNaHetOordeelVeranderenScoreNiet)
{
    Opstelling o;
    startMet(o, 2, 4, 7, 2);
    // The counter is 2 against an answer of 4, so this is judged wrong.
    o.spel.juist();
    o.spel.klaar();
    // Two steps up make the counter equal the answer only after judging, and that must not count.
    o.spel.pijlOp();
    o.spel.pijlOp();
    EXPECT_EQ(o.spel.scherm().antwoord, "4");
    EXPECT_EQ(o.spel.score(), 0);
    EXPECT_EQ(o.spel.gemaakt(), 1);
    EXPECT_EQ(o.spel.scherm().oplossing, "4");
}

TEST(Reeks, TienOpgavenMetZevenGoedEindigtOpZevenOpTien)
{
    Opstelling o;
    // Every exercise is kleiner 4, 7, 2, with counter 2 and answer 4.
    o.toeval.voegToe(nep::opgave(2, 4, 7, 2));
    o.spel.reeksStart();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        if (i <= 7) {
            // kleiner, counter 2, answer 4: two steps up
            o.spel.pijlOp();
            o.spel.pijlOp();
        }
        ASSERT_EQ(o.spel.juist().soort, Opdracht::Soort::SpeelGeluid);
        o.spel.klaar();
        // The tenth volgende ends the series and draws nothing, so no exercise is queued for it.
        if (i < 10)
            o.toeval.voegToe(nep::opgave(2, 4, 7, 2));
        const Opdracht opdracht = o.spel.volgende();
        if (i < 10) {
            EXPECT_EQ(opdracht.soort, Opdracht::Soort::Tekenen);
            EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
            continue;
        }
        EXPECT_EQ(opdracht.soort, Opdracht::Soort::ToonMelding);
        EXPECT_EQ(opdracht.meldingTitel, "ALLE OEFENINGEN GEMAAKT !");
        EXPECT_EQ(opdracht.meldingTekst, "Deze reeks oefeningen is ten einde\r\n\r\n"
                                         "Klik op de knop 'Nog eens' OF\r\nkeer terug naar het hoofdmenu.");
        // While the message is open none of the three buttons stands there.
        EXPECT_EQ(o.spel.fase(), Fase::Tussen);
        EXPECT_FALSE(o.spel.scherm().nogEensZichtbaar);
        EXPECT_FALSE(o.spel.scherm().controleZichtbaar);
        EXPECT_TRUE(o.spel.wacht());
    }
    // This klaar answers the ToonMelding request rather than a sound.
    o.spel.klaar();   // the message is closed
    EXPECT_EQ(o.spel.score(), 7);
    EXPECT_EQ(o.spel.gemaakt(), 10);
    EXPECT_EQ(o.spel.fase(), Fase::ReeksKlaar);
    EXPECT_TRUE(o.spel.scherm().nogEensActief);
    EXPECT_FALSE(o.spel.scherm().controleZichtbaar);
    EXPECT_TRUE(o.spel.scherm().oplossingZichtbaar);   // the last answer stays on screen

    o.spel.kiesOptie(3);
    o.toeval.voegToe(nep::opgave(1, 2, 3, 4));
    // nogEens reads the option chosen after the series ended and starts a fresh series of 50.
    o.spel.nogEens();
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
    EXPECT_EQ(o.spel.aantalOefeningen(), 50);
    EXPECT_EQ(o.spel.score(), 0);
    EXPECT_EQ(o.spel.gemaakt(), 0);
    EXPECT_FALSE(o.spel.scherm().nogEensZichtbaar);
}

TEST(Reeks, EenZetTerwijlErIetsWachtMaaktDatEerstAf)
{
    // The rules never stay half-way: a move that comes before the report finishes the waiting
    // move first, and the late report then changes nothing.
    Opstelling o;
    startMet(o, 2, 4, 7, 2);
    o.spel.pijlOp();
    o.spel.pijlOp();
    ASSERT_EQ(o.spel.juist().soort, Opdracht::Soort::SpeelGeluid);
    o.toeval.voegToe(nep::opgave(1, 6, 3, 5));
    // volgende arrives while the right answer's sound is pending: it first applies the score of 1
    // and then draws the queued exercise.
    EXPECT_EQ(o.spel.volgende().soort, Opdracht::Soort::Tekenen);
    EXPECT_EQ(o.spel.score(), 1);
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
    // The late report finds nothing waiting.
    o.spel.klaar();
    EXPECT_EQ(o.spel.score(), 1);
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);

    // Groter 6, 3, 5 is judged at its untouched counter of 30, so it is wrong; instellenSluiten
    // then starts a new series, which drops the waiting move and resets the score.
    ASSERT_EQ(o.spel.juist().soort, Opdracht::Soort::SpeelGeluid);
    o.toeval.voegToe(nep::opgave(1, 6, 3, 5));
    o.spel.instellenSluiten();
    EXPECT_FALSE(o.spel.wacht());
    EXPECT_EQ(o.spel.score(), 0);
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
    EXPECT_FALSE(o.spel.scherm().controleZichtbaar);
    EXPECT_FALSE(o.spel.scherm().volgendeZichtbaar);
}

TEST(Instellingen, SluitenStartAltijdEenNieuweReeks)
{
    Opstelling o;
    startMet(o, 2, 4, 7, 2);
    o.spel.juist();
    o.spel.klaar();
    o.spel.instellenOpenen();
    EXPECT_TRUE(o.spel.scherm().instellenZichtbaar);
    o.spel.kiesOptie(3);
    EXPECT_EQ(o.spel.aantalOefeningen(), 10);   // takes effect at the next series start
    o.toeval.voegToe(nep::opgave(1, 2, 3, 4));
    o.spel.instellenSluiten();
    EXPECT_FALSE(o.spel.scherm().instellenZichtbaar);
    EXPECT_EQ(o.spel.aantalOefeningen(), 50);
    EXPECT_EQ(o.spel.gemaakt(), 0);
    EXPECT_EQ(o.spel.fase(), Fase::Antwoorden);
    // Closing restarts the series, which loads both sounds a second time.
    EXPECT_EQ(o.geluid.geladen.size(), 4u);
}

TEST(Titel, DraaitEenTekenPerTikEnIsRondNaLengteTikken)
{
    Opstelling o;
    startMet(o, 1, 2, 3, 4);
    const std::string begin = o.spel.scherm().titel;
    ASSERT_EQ(begin.size(), 38u);
    o.spel.titelTik();
    // Each tick moves the first character to the end.
    EXPECT_EQ(o.spel.scherm().caption, begin.substr(1) + begin.front());
    // None of ticks 1 to 37 shows the start text, so it returns only after all 38.
    for (int i = 1; i < 38; ++i) {
        EXPECT_NE(o.spel.scherm().caption, begin) << i;
        o.spel.titelTik();
    }
    EXPECT_EQ(o.spel.scherm().caption, begin);
}

TEST(Foto, ElkeTikTrektPreciesEenWaardeEnKiestEenTotTien)
{
    Opstelling o;
    startMet(o, 1, 2, 3, 4);
    const unsigned voor = o.spel.scherm().fotoKeer;
    // 0 gives photo 1, 0.999 gives 10 and 0.45 gives 5; 0.45 appears twice to draw the same photo
    // in a row.
    const std::pair<double, int> gevallen[] = { { 0.0, 1 }, { 0.999, 10 }, { 0.45, 5 }, { 0.45, 5 } };
    int getrokken = o.toeval.getrokken;
    for (auto [r, foto] : gevallen) {
        o.toeval.voegToe({ r });
        o.spel.fotoTik();
        EXPECT_EQ(o.toeval.getrokken, ++getrokken);
        EXPECT_EQ(o.spel.scherm().foto, foto);
    }
    EXPECT_EQ(o.spel.scherm().fotoKeer, voor + 4);   // the same photograph is loaded again
}

TEST(Toeval, KlokToevalBlijftInHalfOpenInterval)
{
    // The same seed gives the same sequence, and a different seed must differ at least once in
    // 1000 draws.
    spel::KlokToeval a(1), b(1), c(2);
    bool anders = false;
    for (int i = 0; i < 1000; ++i) {
        const double r = a.volgende();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        EXPECT_EQ(r, b.volgende());
        anders = anders || r != c.volgende();
    }
    EXPECT_TRUE(anders);
}

TEST(Toeval, ProgrammaToevalKrijgtZijnZaadVanDeKlok)
{
    // Two runs of the program meet other exercises: the source made without a seed takes one
    // from the clock, so two of them, made a moment apart, draw different values.
    spel::KlokToeval eerste;
    // The pause lets the clock move on between the two seeds; eight equal draws in a row would
    // mean they matched.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    spel::KlokToeval tweede;
    int gelijk = 0;
    for (int i = 0; i < 8; ++i)
        gelijk += eerste.volgende() == tweede.volgende() ? 1 : 0;
    EXPECT_LT(gelijk, 8);
}

TEST(Tekst, WaardeVanLeestVoorloopCijfers)
{
    // Leading blanks are skipped and a sign is read; reading stops at the first non-digit, and
    // text with no digits gives 0.
    const std::pair<const char*, long> gevallen[] = {
        { "", 0 }, { "12", 12 }, { "12ab", 12 }, { "abc", 0 }, { " 7", 7 }, { "-6", -6 }, { "100", 100 },
    };
    for (auto [tekst, waarde] : gevallen)
        EXPECT_EQ(spel::waardeVan(tekst), waarde) << tekst;
    EXPECT_EQ(spel::alsTekst(0), "0");
    EXPECT_EQ(spel::alsTekst(-6), "-6");
}
