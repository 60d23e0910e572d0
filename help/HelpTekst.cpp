/*
 * Reads the help text and turns it into capped lines, and works out the row heights, line colours
 * and background blue per pixel row that the help window draws with. leesHelpTekst hands the file
 * to splitsRegels as Windows-1252 text; every rounding goes through naasteEven.
 */
#include "HelpTekst.h"

#include "platform/Bestand.h"
#include "platform/Tekst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace help {

int naasteEven(double v)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(v));
}

QStringList splitsRegels(const QString& tekst, int max, int maxTekens)
{
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    while (begin < n && regels.size() < max) {
        qsizetype eind = begin;
        while (eind < n && tekst[eind] != u'\r' && tekst[eind] != u'\n')
            ++eind;
        // The cut is kept at zero or more, so a negative maxTekens gives empty lines.
        regels.append(tekst.mid(begin, std::min<qsizetype>(eind - begin, std::max(0, maxTekens))));
        // CR directly followed by LF is skipped as one line end, so it adds no empty line.
        if (eind < n && tekst[eind] == u'\r' && eind + 1 < n && tekst[eind + 1] == u'\n')
            ++eind;
        begin = eind + 1;
    }
    return regels;
}

LeesUitslag leesHelpTekst(const QString& pad)
{
    LeesUitslag uitslag;
    const std::optional<QByteArray> inhoud = platform::leesBestand(pad, platform::kMaxHelpTekst);
    if (!inhoud)
        return uitslag;
    uitslag.regels = splitsRegels(platform::vanWindows1252(*inhoud));
    uitslag.gelukt = true;
    return uitslag;
}

int regelY(int i, int verschuiving, double puntGrootte)
{
    // With i = 2, no offset and 12 pt: 24 + 12 = 36.
    return naasteEven(puntGrootte * i + 6.0 * i + verschuiving);
}

QColor regelKleur(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y <= 30)
        return QColor(0, 0, 0);
    // For y = 100, red and green are 108.5… → 109, and blue is 1020, capped to 255.
    const int roodGroen = std::min(255, naasteEven(y * 255.0 / 235.0));
    const int blauw = std::min(255, naasteEven(y * 255.0 / 25.0));
    return QColor(roodGroen, roodGroen, blauw);
}

std::vector<int> verloopBlauw(int hoogte, int pixelRijen, double twipsPerPixel)
{
    std::vector<int> rijen(static_cast<std::size_t>(std::max(0, pixelRijen)), 0);
    const auto h = static_cast<std::int16_t>(hoogte);
    if (h <= 0 || pixelRijen <= 0)
        return rijen;
    float blauw = 255.0f;
    // Blue falls 1275/h per 5-twip band, so it reaches 0 at the bottom. For h = 500 the step is
    // −2.55, and band y = 500 gets 0.
    const auto stap = static_cast<float>(-1275.0 / h);
    for (int y = 0; y <= h; y += 5) {
        const int kleur = std::clamp(naasteEven(blauw), 0, 255);
        // The band covers twips y - 1 to y + 5, edges included.
        const int van = std::max(0, naasteEven((y - 1) / twipsPerPixel));
        const int tot = std::min(pixelRijen - 1, naasteEven((y + 5) / twipsPerPixel));
        // Later bands overwrite earlier ones, so shared rows take the lower band's colour.
        for (int rij = van; rij <= tot; ++rij)
            rijen[static_cast<std::size_t>(rij)] = kleur;
        blauw += stap;
    }
    return rijen;
}

} // namespace help
