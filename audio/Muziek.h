#pragma once

#include <QString>

#include <memory>

class frmMuziek;

// The background music: the start tune, switching it off and on, and the chooser's tunes.
namespace Muziek {

// Full path of tune number nummer (1 to 8) in the program folder's "Geluid" folder; empty for any
// other number. Number 8 is the start tune.
QString MuziekPad(int nummer);

// Plays the start tune.
void StartMuziek(frmMuziek& host);
// Switches the music off when it plays, on when it is stopped.
void MuziekAanUit(frmMuziek& host);
// Plays the tune chosen in host.txtMuziek 20 times in a row.
void KiesMuziek(frmMuziek& host);

// The music start at program start: creates the hidden host (its load starts the start tune) and
// runs StartMuziek, MuziekAanUit and MuziekAanUit once more. The caller keeps the host for the run.
std::unique_ptr<frmMuziek> MuziekStart();

} // namespace Muziek
