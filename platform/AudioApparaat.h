#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace platform {

// The one audio engine of the run: SDL audio with SDL2_mixer, opened once, music and sound
// effects mixed together so that an effect never interrupts the music.
//
// Opening: the first call of instantie() starts opening the device on a helper thread and waits
// for it at most wachtBijOpenen. A sound server that hangs therefore delays the program by a
// fraction of a second at most; until the device is ready, effects are silent no-ops and a
// tune asked for is remembered and starts as soon as the device is there.
// No device, no soundfont, a tune or a sound that can't be played: nothing is reported, nothing
// sounds, the program goes on.
//
// The soundfont for MIDI: the file named by the environment variable TUVRIK_SOUNDFONT when it is
// set, otherwise the first one found where Debian installs them (TimGM6mb.sf2, default-GM.sf2,
// then any other .sf2 in /usr/share/sounds/sf2 or /usr/share/soundfonts).
//
// All calls come from the user-interface thread. The engine closes at program end (the music
// ends with the program); sluit() closes it earlier.
class AudioApparaat
{
public:
    static constexpr int wachtBijOpenenMs = 300;

    static AudioApparaat& instantie();
    // Loads the sound libraries on a thread of its own and returns at once, so that opening the
    // device later goes quicker. The program start leaves them unloaded: they are big.
    static void laadVooraf();

    AudioApparaat(const AudioApparaat&) = delete;
    AudioApparaat& operator=(const AudioApparaat&) = delete;
    ~AudioApparaat();

    // True once the device is open and until sluit().
    bool klaar() const;
    // True while the helper thread is still trying to open the device.
    bool bezigMetOpenen() const;
    // The soundfont in use, empty when none was found (then no tune sounds).
    QString soundfont() const;
    // Sample frames per second of the open device (0 while not open).
    int frequentie() const;
    // Sample frames mixed and handed to the device since it opened: the clock of the engine. It
    // stands still while the device rests (see rust()).
    std::int64_t gemengdeFrames() const;
    // Frames in one buffer of the device.
    int bufferFrames() const;

    // --- music: one tune at a time, owned by whoever started it last ---

    // Loads the MIDI image anew and plays it keer times (at least once) from its beginning; any tune
    // that sounds is stopped first. duurSeconden is the length of one play (0 when unknown): the
    // tune counts as ended once that much has been mixed keer times, although the synthesiser
    // goes on reporting "playing" for a while behind the last note.
    void speelMuziek(const void* eigenaar, const QByteArray& midi, int keer, double duurSeconden);
    // Stops the tune when eigenaar started it.
    void stopMuziek(const void* eigenaar);
    // True while a tune started by eigenaar sounds (or waits for the device to open).
    bool muziekKlinkt(const void* eigenaar) const;
    // The same, read together with the engine's clock: whether eigenaar's tune sounds, the frame
    // at which that was read, and the frame at which the tune that sounds now was started.
    struct MuziekStand
    {
        bool klinkt = false;
        std::int64_t frame = 0;
        std::int64_t beginFrame = 0;
    };
    MuziekStand muziekStand(const void* eigenaar) const;
    // What the mixer itself reports about the music (for tests of its behaviour).
    bool mixerSpeeltMuziek() const;
    // True while the device's thread rests: after a few seconds in which nothing sounded, it stops
    // handing the device silence (and the clock stands still) until a tune or a sound is wanted.
    bool rust() const;

    // --- sound effects ---

    // Plays a WAV image on a free channel beside the music and returns when it has sounded to its
    // end. Nothing sounds for an image that is no playable WAV or while the device is not ready.
    // Returns false when nothing was played.
    bool speelEffectEnWacht(const QByteArray& wav);
    // Where the last effect that was played lay on the engine's clock: the frame at which it was
    // started and the one at which the mixer ran out of it (both 0 before the first one).
    struct EffectStand
    {
        std::int64_t beginFrame = 0;
        std::int64_t eindFrame = 0;
    };
    EffectStand laatsteEffect() const;

    // Closes the device; later calls are silent no-ops.
    void sluit();

    struct Staat;

private:
    AudioApparaat();
    std::shared_ptr<Staat> staat_;
};

} // namespace platform
