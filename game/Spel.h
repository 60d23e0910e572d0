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

// What the screen must do after a move. It always draws the state first; for a sound or a
// message it then plays the sound or shows the message, and reports back with Spel::klaar()
// once the sound has ended or the message is closed.
struct Opdracht
{
    enum class Soort { Tekenen, SpeelGeluid, ToonMelding };
    Soort soort = Soort::Tekenen;
    std::string geluid;        // SpeelGeluid: the sound image
    std::string meldingTitel;  // ToonMelding: title and text of the message box
    std::string meldingTekst;
};

class Spel
{
public:
    // The sounds are loaded through `geluid`; the screen plays them (see Opdracht).
    Spel(Toeval& toeval, GeluidSpeler& geluid);

    const Scherm& scherm() const { return m_scherm; }
    Fase fase() const;

    std::int16_t gemaakt() const { return m_gemaakt; }
    std::int16_t score() const { return m_score; }
    std::int16_t aantalOefeningen() const { return m_aantalOefeningen; }
    std::int16_t soort() const { return m_soort; }

    // Series start: run at load, by "Nog eens ?" and by the settings panel's "Sluiten".
    void reeksStart();
    void wisAntwoord();
    void nieuweOpgave();

    // The answer arrows and their hints.
    void pijlOp();
    void pijlNeer();
    std::string hintOp() const;
    std::string hintNeer() const;

    // "Juist ?" and "Volgende". Judging with sounds on waits for the sound, and the end of a
    // series waits for its message; klaar() then finishes the move. A move that comes while
    // one is still waiting finishes that one first.
    Opdracht juist();
    Opdracht volgende();
    void klaar();
    bool wacht() const { return m_wacht != Wacht::Niets; }

    // "Nog eens ?" and the settings panel.
    void nogEens();
    void instellenOpenen();
    void instellenSluiten();
    void kiesOptie(int optie);
    void zetGeluid(bool aan);

    // The two timers of the main screen.
    void titelTik();
    void fotoTik();

private:
    enum class Wacht { Niets, GoedGeluid, FoutGeluid, Melding };
    void oordeel(bool goed);

    Toeval& m_toeval;
    GeluidSpeler& m_geluid;
    Scherm m_scherm;
    Wacht m_wacht = Wacht::Niets;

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
