#include "HelpTekst.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace help {

int naasteEven(double v)
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(v));
}

QString vanWindows1252Tabel(const QByteArray& bytes)
{
    // 0x80..0x9F; everything else is the same number in Unicode (Latin-1).
    static constexpr char16_t kTabel[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QString tekst;
    tekst.resize(bytes.size());
    QChar* uit = tekst.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *uit++ = (b >= 0x80 && b <= 0x9F) ? QChar(kTabel[b - 0x80]) : QChar(b);
    }
    return tekst;
}

QString vanWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder("Windows-1252");
    if (!decoder.isValid())
        return vanWindows1252Tabel(bytes);
    QString tekst = decoder.decode(bytes);
    if (decoder.hasError())
        return vanWindows1252Tabel(bytes);
    return tekst;
}

QStringList splitsRegels(const QString& tekst, int max)
{
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    while (begin < n && regels.size() < max) {
        qsizetype eind = begin;
        while (eind < n && tekst[eind] != u'\r' && tekst[eind] != u'\n')
            ++eind;
        regels.append(tekst.mid(begin, eind - begin));
        if (eind < n && tekst[eind] == u'\r' && eind + 1 < n && tekst[eind + 1] == u'\n')
            ++eind;
        begin = eind + 1;
    }
    return regels;
}

LeesUitslag leesHelpTekst(const QString& pad)
{
    LeesUitslag uitslag;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return uitslag;
    const QByteArray inhoud = bestand.readAll();
    const bool fout = bestand.error() != QFileDevice::NoError;
    bestand.close();
    if (fout)
        return uitslag;
    uitslag.regels = splitsRegels(vanWindows1252(inhoud));
    uitslag.gelukt = true;
    return uitslag;
}

int regelY(int i, int verschuiving, double puntGrootte)
{
    return naasteEven(puntGrootte * i + 6.0 * i + verschuiving);
}

QColor regelKleur(int y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y <= 30)
        return QColor(0, 0, 0);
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
    const auto stap = static_cast<float>(-1275.0 / h);
    for (int y = 0; y <= h; y += 5) {
        const int kleur = std::clamp(naasteEven(blauw), 0, 255);
        // The band covers twips y - 1 to y + 5, edges included.
        const int van = std::max(0, naasteEven((y - 1) / twipsPerPixel));
        const int tot = std::min(pixelRijen - 1, naasteEven((y + 5) / twipsPerPixel));
        for (int rij = van; rij <= tot; ++rij)
            rijen[static_cast<std::size_t>(rij)] = kleur;
        blauw += stap;
    }
    return rijen;
}

} // namespace help
