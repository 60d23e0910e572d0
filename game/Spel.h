#pragma once

#include <cstdint>
#include <string>

// The rules of the game, free of any window: series start, exercise generator, answer arrows,
// judging, scoring, the title ticker and the slideshow draw. The main screen shows the state
// held here and forwards its clicks; the services below are injected.
namespace spel {

// One stream of uniform values 0 <= r < 1, shared by the exercises and the slideshow.
class Toeval
{
public:
    virtual ~Toeval() = default;
    virtual double volgende() = 0;
};

// Loads a sound image by file name and plays one, returning when it has finished.
class GeluidSpeler
{
public:
    virtual ~GeluidSpeler() = default;
    virtual std::string laad(const std::string& naam) = 0;
    virtual void speel(const std::string& beeld) = 0;
};

// Tells the child that the series is complete; returns when the message is closed.
class Melder
{
public:
    virtual ~Melder() = default;
    virtual void reeksKlaar() = 0;
};

enum class Gezicht { Geen, Goed, Fout };

// Everything the main screen shows that the rules decide.
struct Scherm
{
    std::string vraag;        // lblVraag: the number to change
    std::string vraag2;       // lblVraag2: the factor
    std::string vraag3;       // lblVraag3: "groter" or "kleiner"
    std::string antwoord;     // lblAntwoord: the counter
    std::string txtPijltjes;  // the counter's working value
    std::string txtAntwoord;  // the correct answer
    std::string oplossing;    // lblOplossing
    bool oplossingZichtbaar = false;
    bool oplossing2Zichtbaar = false;
    bool controleZichtbaar = false;
    Gezicht controle = Gezicht::Geen;

    bool juistZichtbaar = true, juistActief = true;
    bool volgendeZichtbaar = false, volgendeActief = false;
    bool nogEensZichtbaar = false, nogEensActief = false;

    bool instellenZichtbaar = false;   // the settings panel (both frames)
    int optie = 1;                     // 1 = "10", 2 = "30", 3 = "50"
    bool geluidAan = true;             // chkGeluid

    std::string titel;                 // the ticker's text
    std::string caption = "  TUVRIK";  // the window caption

    int foto = 0;            // background photograph 1..10, 0 = none yet
    unsigned fotoKeer = 0;   // counts every photograph load, also of the same photograph
};

// Phases of the main screen, read from its buttons.
enum class Fase { Antwoorden, Beoordeeld, ReeksKlaar, Tussen };

class Spel
{
public:
    Spel(Toeval& toeval, GeluidSpeler& geluid, Melder& melder);

    const Scherm& scherm() const { return m_scherm; }
    Fase fase() const;

    std::int16_t gemaakt() const { return m_gemaakt; }
    std::int16_t score() const { return m_score; }
    std::int16_t aantalOefeningen() const { return m_aantalOefeningen; }
    std::int16_t soort() const { return m_soort; }
    float getal() const { return m_getal; }
    float keer() const { return m_keer; }
    std::int16_t begin() const { return m_begin; }
    const std::string& geluidGoed() const { return m_geluidGoed; }
    const std::string& geluidFout() const { return m_geluidFout; }

    // Series start: run at load, by "Nog eens ?" and by the settings panel's "Sluiten".
    void reeksStart();
    void wisAntwoord();
    void nieuweOpgave();

    // The answer arrows and their hints.
    void pijlOp();
    void pijlNeer();
    std::string hintOp() const;
    std::string hintNeer() const;

    // "Juist ?", "Volgende", "Nog eens ?" and the settings panel.
    void juist();
    void volgende();
    void nogEens();
    void instellenOpenen();
    void instellenSluiten();
    void kiesOptie(int optie);
    void zetGeluid(bool aan);

    // The two timers of the main screen.
    void titelTik();
    void fotoTik();

private:
    Toeval& m_toeval;
    GeluidSpeler& m_geluid;
    Melder& m_melder;
    Scherm m_scherm;

    std::int16_t m_gemaakt = 0;
    std::int16_t m_aantalOefeningen = 10;
    std::int16_t m_score = 0;
    float m_getal = 0;
    float m_keer = 0;
    std::int16_t m_begin = 0;
    std::int16_t m_soort = 0;
    std::string m_geluidGoed;
    std::string m_geluidFout;
};

// The number that the leading digits of a text spell; 0 when it starts with no digit.
long waardeVan(const std::string& tekst);

// A whole number as plain decimal digits.
std::string alsTekst(long getal);

} // namespace spel
