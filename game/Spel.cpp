#include "Spel.h"

#include <cmath>

namespace spel {

namespace {
const char* const kTitelVoorloop = "                              ";  // 30 blanks
const char* const kVensterTitel = "  TUVRIK";

int trek(Toeval& toeval, int aantal)
{
    // floor(aantal * r + 1): a whole number from 1 to aantal.
    return static_cast<int>(std::floor(aantal * toeval.volgende() + 1.0));
}
} // namespace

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
        if (waarde < 100000000L)
            waarde = waarde * 10 + (tekst[i] - '0');
    }
    return negatief ? -waarde : waarde;
}

std::string alsTekst(long getal)
{
    return std::to_string(getal);
}

Spel::Spel(Toeval& toeval, GeluidSpeler& geluid, Melder& melder)
    : m_toeval(toeval)
    , m_geluid(geluid)
    , m_melder(melder)
{
}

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
    Scherm& s = m_scherm;
    // The ticker starts again from the window's own caption, so a new series never piles up blanks.
    s.titel = std::string(kTitelVoorloop) + kVensterTitel;
    s.foto = 3;
    ++s.fotoKeer;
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
        const long stap = waardeVan(s.vraag);
        s.txtPijltjes = alsTekst(waardeVan(s.txtPijltjes) + stap);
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
    const std::string stap = m_soort == 1 ? m_scherm.vraag : std::string("1");
    return "Maak het getal " + stap + " groter";
}

std::string Spel::hintNeer() const
{
    const std::string stap = m_soort == 1 ? m_scherm.vraag : std::string("1");
    return "Maak het getal " + stap + " kleiner";
}

void Spel::juist()
{
    Scherm& s = m_scherm;
    s.juistZichtbaar = false;
    s.juistActief = false;
    s.oplossingZichtbaar = true;
    s.oplossing2Zichtbaar = true;
    ++m_gemaakt;
    if (s.antwoord == s.txtAntwoord) {
        if (s.geluidAan)
            m_geluid.speel(m_geluidGoed);
        ++m_score;
        s.controleZichtbaar = true;
        s.controle = Gezicht::Goed;
    } else {
        if (s.geluidAan)
            m_geluid.speel(m_geluidFout);
        s.controleZichtbaar = true;
        s.controle = Gezicht::Fout;
    }
    s.volgendeZichtbaar = true;
    s.volgendeActief = true;
}

void Spel::volgende()
{
    Scherm& s = m_scherm;
    s.volgendeZichtbaar = false;
    s.volgendeActief = false;
    s.controleZichtbaar = false;
    if (m_gemaakt == m_aantalOefeningen) {
        m_melder.reeksKlaar();
        s.nogEensActief = true;
        s.nogEensZichtbaar = true;
    } else {
        wisAntwoord();
        nieuweOpgave();
        s.juistZichtbaar = true;
        s.juistActief = true;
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
    reeksStart();
}

void Spel::kiesOptie(int optie)
{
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
    if (titel.size() > 1)
        titel = titel.substr(1) + titel.front();
    m_scherm.caption = titel;
}

void Spel::fotoTik()
{
    m_scherm.foto = trek(m_toeval, 10);
    ++m_scherm.fotoKeer;
}

} // namespace spel
