/*
 * Applies the game's rules to a Scherm record that the main screen only reads and draws.
 * reeksStart resets the count, score and buttons, loads both sounds and draws the first exercise
 * through nieuweOpgave. The arrows move the counter, and juist judges it. When sound is on, juist
 * does not score at once: it stores a Wacht state and returns an Opdracht, and the next klaar()
 * call finishes the move. volgende either draws a new exercise or, after the last one, asks for
 * the end message, and klaar() then shows "Nog eens".
 */
#include "Spel.h"

#include <cmath>

namespace spel {

namespace {
const char* const kTitelVoorloop = "                              ";  // 30 blanks
const char* const kVensterTitel = "  TUVRIK";

// Toeval gives 0 <= r < 1, so with aantal 10 a draw of r = 0 gives 1 and r = 0.95 gives
// floor(10.5) = 10.
int trek(Toeval& toeval, int aantal)
{
    // floor(aantal * r + 1): a whole number from 1 to aantal.
    return static_cast<int>(std::floor(aantal * toeval.volgende() + 1.0));
}
} // namespace

// Leading blanks and one sign are skipped, and reading stops at the first non-digit: " -12ab"
// gives -12, and "" or "x" gives 0.
long waardeVan(const std::string& tekst)
{
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        negatief = tekst[i] == '-';
        ++i;
    }
    long waarde = 0;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
        // Digits stop adding once the value reaches 100000000, so a long digit string cannot
        // overflow a long.
        if (waarde < 100000000L)
            waarde = waarde * 10 + (tekst[i] - '0');
    }
    return negatief ? -waarde : waarde;
}

std::string alsTekst(long getal)
{
    return std::to_string(getal);
}

Spel::Spel(Toeval& toeval, GeluidSpeler& geluid)
    : m_toeval(toeval)
    , m_geluid(geluid)
{
}

// The checks run in this order, so Juist wins if more than one button's flag is set.
Fase Spel::fase() const
{
    if (m_scherm.juistZichtbaar)
        return Fase::Antwoorden;
    if (m_scherm.volgendeZichtbaar)
        return Fase::Beoordeeld;
    if (m_scherm.nogEensZichtbaar)
        return Fase::ReeksKlaar;
    return Fase::Tussen;
}

void Spel::reeksStart()
{
    // A pending sound or message is finished first, so the judgement it held is scored before the
    // counters below are reset.
    klaar();
    Scherm& s = m_scherm;
    // The ticker starts again from the window's own caption, so a new series never piles up blanks.
    s.titel = std::string(kTitelVoorloop) + kVensterTitel;
    s.foto = 3;
    ++s.fotoKeer;
    // An option outside 1..3 keeps the previous series length; kiesOptie already refuses such
    // values.
    if (s.optie == 1)
        m_aantalOefeningen = 10;
    if (s.optie == 2)
        m_aantalOefeningen = 30;
    if (s.optie == 3)
        m_aantalOefeningen = 50;
    m_gemaakt = 0;
    m_score = 0;
    s.vraag3.clear();
    s.volgendeActief = false;
    s.volgendeZichtbaar = false;
    s.nogEensActief = false;
    s.nogEensZichtbaar = false;
    s.juistActief = true;
    s.juistZichtbaar = true;
    m_geluidGoed = m_geluid.laad("goed.wav");
    m_geluidFout = m_geluid.laad("fout.wav");
    wisAntwoord();
    nieuweOpgave();
}

void Spel::wisAntwoord()
{
    Scherm& s = m_scherm;
    s.controleZichtbaar = false;
    s.oplossingZichtbaar = false;
    s.oplossing2Zichtbaar = false;
    s.antwoord.clear();
    s.txtAntwoord.clear();
    s.oplossing.clear();
}

// Example for kind 1 with getal 3, keer 4 and begin 2: the question is 3, the counter starts at 6
// and the answer is 12 ("groter"). For kind 2 the question is 12, the counter starts at 2 and the
// answer is 3 ("kleiner").
void Spel::nieuweOpgave()
{
    Scherm& s = m_scherm;
    for (;;) {
        s.vraag.clear();
        s.vraag2.clear();
        s.vraag3.clear();
        s.antwoord.clear();
        s.txtAntwoord.clear();

        m_soort = static_cast<std::int16_t>(trek(m_toeval, 2));
        m_getal = static_cast<float>(trek(m_toeval, 10));
        m_keer = static_cast<float>(trek(m_toeval, 10));
        m_begin = static_cast<std::int16_t>(trek(m_toeval, 10));

        const long getal = std::lround(m_getal);
        const long keer = std::lround(m_keer);
        if (m_soort == 1) {
            s.vraag = alsTekst(getal);
            s.antwoord = alsTekst(m_begin * getal);
            s.txtPijltjes = alsTekst(m_begin * getal);
            s.txtAntwoord = alsTekst(keer * getal);
            // A draw whose counter already equals the answer is thrown away and drawn again, so an
            // exercise is never solved before any arrow is pressed.
            if (s.antwoord == s.txtAntwoord)
                continue;
            s.vraag2 = alsTekst(keer);
            s.vraag3 = "groter";
        } else {
            s.vraag = alsTekst(keer * getal);
            s.antwoord = alsTekst(m_begin);
            s.txtPijltjes = alsTekst(m_begin);
            s.txtAntwoord = alsTekst(getal);
            if (s.antwoord == s.txtAntwoord)
                continue;
            s.vraag2 = alsTekst(keer);
            s.vraag3 = "kleiner";
        }
        break;
    }
    s.oplossing = s.txtAntwoord;
}

void Spel::pijlOp()
{
    Scherm& s = m_scherm;
    if (m_soort == 1) {
        // Kind 1 steps by the question's number. The answer is at most 10 × 10 = 100, so the cap
        // at 100 never blocks it.
        const long stap = waardeVan(s.vraag);
        s.txtPijltjes = alsTekst(waardeVan(s.txtPijltjes) + stap);
        // Past 100 the working value falls back to the shown counter, so nothing changes.
        if (waardeVan(s.txtPijltjes) > 100) {
            s.txtPijltjes = s.antwoord;
            return;
        }
        s.antwoord = s.txtPijltjes;
    } else if (m_soort == 2) {
        s.txtPijltjes = alsTekst(waardeVan(s.txtPijltjes) + 1);
        if (waardeVan(s.txtPijltjes) > 10) {
            s.txtPijltjes = "10";
            return;
        }
        s.antwoord = s.txtPijltjes;
    }
}

void Spel::pijlNeer()
{
    Scherm& s = m_scherm;
    long stap = 0;
    // Before the first exercise m_soort is 0, and the arrow does nothing.
    if (m_soort == 1)
        stap = waardeVan(s.vraag);
    else if (m_soort == 2)
        stap = 1;
    else
        return;
    // The counter never goes below nought; the shown answer keeps its last value then.
    const long nieuw = waardeVan(s.txtPijltjes) - stap;
    s.txtPijltjes = alsTekst(nieuw < 0 ? 0 : nieuw);
    if (nieuw < 0)
        return;
    s.antwoord = s.txtPijltjes;
}

std::string Spel::hintOp() const
{
    // The hint names the step the arrow takes: the question's number for kind 1, and 1 for kind 2.
    const std::string stap = m_soort == 1 ? m_scherm.vraag : std::string("1");
    return "Maak het getal " + stap + " groter";
}

std::string Spel::hintNeer() const
{
    const std::string stap = m_soort == 1 ? m_scherm.vraag : std::string("1");
    return "Maak het getal " + stap + " kleiner";
}

Opdracht Spel::juist()
{
    klaar();
    Scherm& s = m_scherm;
    s.juistZichtbaar = false;
    s.juistActief = false;
    s.oplossingZichtbaar = true;
    s.oplossing2Zichtbaar = true;
    // The exercise counts as made before it is judged, and the score line shows it as the maximum.
    ++m_gemaakt;
    // Judging compares the counter and the correct answer as texts; both come from alsTekst.
    const bool goed = s.antwoord == s.txtAntwoord;
    if (!s.geluidAan) {
        oordeel(goed);
        return {};
    }
    // The score and the face change only once the sound has played.
    m_wacht = goed ? Wacht::GoedGeluid : Wacht::FoutGeluid;
    Opdracht o;
    o.soort = Opdracht::Soort::SpeelGeluid;
    o.geluid = goed ? m_geluidGoed : m_geluidFout;
    return o;
}

void Spel::oordeel(bool goed)
{
    Scherm& s = m_scherm;
    if (goed)
        ++m_score;
    s.controleZichtbaar = true;
    s.controle = goed ? Gezicht::Goed : Gezicht::Fout;
    s.volgendeZichtbaar = true;
    s.volgendeActief = true;
}

Opdracht Spel::volgende()
{
    klaar();
    Scherm& s = m_scherm;
    s.volgendeZichtbaar = false;
    s.volgendeActief = false;
    s.controleZichtbaar = false;
    // The count reaches the series length exactly, after the last exercise has been judged;
    // m_gemaakt is reset only at a series start.
    if (m_gemaakt == m_aantalOefeningen) {
        // None of the three buttons stands there while the message is open.
        m_wacht = Wacht::Melding;
        Opdracht o;
        o.soort = Opdracht::Soort::ToonMelding;
        o.meldingTitel = "ALLE OEFENINGEN GEMAAKT !";
        o.meldingTekst = "Deze reeks oefeningen is ten einde\r\n\r\n"
                         "Klik op de knop 'Nog eens' OF\r\n"
                         "keer terug naar het hoofdmenu.";
        return o;
    }
    wisAntwoord();
    nieuweOpgave();
    s.juistZichtbaar = true;
    s.juistActief = true;
    return {};
}

void Spel::klaar()
{
    // m_wacht is cleared before acting, so a second klaar() call does nothing.
    const Wacht wacht = m_wacht;
    m_wacht = Wacht::Niets;
    switch (wacht) {
    case Wacht::Niets:
        break;
    case Wacht::GoedGeluid:
    case Wacht::FoutGeluid:
        oordeel(wacht == Wacht::GoedGeluid);
        break;
    case Wacht::Melding:
        m_scherm.nogEensActief = true;
        m_scherm.nogEensZichtbaar = true;
        break;
    }
}

void Spel::nogEens()
{
    reeksStart();
}

void Spel::instellenOpenen()
{
    m_scherm.instellenZichtbaar = true;
}

void Spel::instellenSluiten()
{
    m_scherm.instellenZichtbaar = false;
    // Closing the settings always starts a new series, so a changed length or sound setting takes
    // effect at once.
    reeksStart();
}

void Spel::kiesOptie(int optie)
{
    // The choice is only stored; m_aantalOefeningen follows it at the next reeksStart.
    if (optie >= 1 && optie <= 3)
        m_scherm.optie = optie;
}

void Spel::zetGeluid(bool aan)
{
    m_scherm.geluidAan = aan;
}

void Spel::titelTik()
{
    std::string& titel = m_scherm.titel;
    // This moves the first character to the end, so "abc" becomes "bca". A text of one character
    // or none stays as it is.
    if (titel.size() > 1)
        titel = titel.substr(1) + titel.front();
    m_scherm.caption = titel;
}

void Spel::fotoTik()
{
    m_scherm.foto = trek(m_toeval, 10);
    // The count rises even when the same photograph is drawn, so the screen still sees a change
    // and loads it again.
    ++m_scherm.fotoKeer;
}

} // namespace spel
