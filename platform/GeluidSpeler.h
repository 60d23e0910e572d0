#pragma once

#include <QByteArray>

namespace platform {

// Plays a WAV image held in memory and returns only when it has sounded to its end: the calling
// (user-interface) thread waits meanwhile and handles no events. The music of the run goes on
// sounding, the audio engine mixes on its own thread. There is no queue and no retry.
//  - A null or empty image plays nothing and returns at once.
//  - An image that is no playable WAV (damaged, cut short in its header, not RIFF/WAVE) plays
//    nothing and returns at once.
//  - Without an audio device nothing plays and the call returns at once.
// Returns whether anything was played.
bool speelGeluidUitGeheugen(const QByteArray& wav);

} // namespace platform
