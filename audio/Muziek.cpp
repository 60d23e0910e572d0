#include "Muziek.h"

#include "frmMuziek.h"

#include "platform/ProgrammaMap.h"

#include <array>

namespace Muziek {

namespace {

// Tune numbers 1 to 8; number 8 is the start tune and no option of the chooser carries it.
constexpr std::array<const char*, 8> deuntjes = {
    "wilucome.mid",    // 1
    "ballet.mid",      // 2
    "highreel.mid",    // 3
    "furelise2.mid",   // 4
    "duits.mid",       // 5
    "singingrain.mid", // 6
    "pipeswed.mid",    // 7
    "cooleys.mid",     // 8
};

constexpr int startDeuntje = 8;
constexpr int herhalingen = 20;

} // namespace

QString MuziekPad(int nummer)
{
    if (nummer < 1 || nummer > static_cast<int>(deuntjes.size()))
        return {};
    return platform::programmaPad(QStringLiteral("Geluid"),
                                  QString::fromLatin1(deuntjes[static_cast<std::size_t>(nummer - 1)]));
}

void StartMuziek(frmMuziek& host)
{
    host.MediaPlayer1->setFileName(MuziekPad(startDeuntje));
    host.MediaPlayer1->Play();
}

void MuziekAanUit(frmMuziek& host)
{
    platform::MediaSpeler& speler = *host.MediaPlayer1;
    if (speler.PlayState() == platform::MediaSpeler::speelt) {
        speler.Stop();
        return;
    }
    if (speler.PlayState() == platform::MediaSpeler::gestopt)
        speler.Play();
}

void KiesMuziek(frmMuziek& host)
{
    platform::MediaSpeler& speler = *host.MediaPlayer1;
    speler.Stop();
    // Each number is tested by itself; a text that matches none leaves the tune as it was.
    for (int n = 1; n <= static_cast<int>(deuntjes.size()); ++n) {
        if (host.txtMuziek->text().trimmed().toInt() == n)
            speler.setFileName(MuziekPad(n));
    }
    speler.setPlayCount(herhalingen);
    speler.Play();
}

std::unique_ptr<frmMuziek> MuziekStart()
{
    auto host = std::make_unique<frmMuziek>();
    StartMuziek(*host);
    MuziekAanUit(*host);
    MuziekAanUit(*host);
    return host;
}

} // namespace Muziek
