#pragma once

#include <QObject>
#include <QString>

namespace platform {

// A media player for MIDI tunes, played through the run's audio engine (AudioApparaat).
//
//  - FileName: the full path of the tune. Giving a file does not start it and does not stop a tune
//    that sounds; the next Play plays it.
//  - PlayCount: how many times in a row Play plays the tune. It is 1 when the player is made, so
//    a tune given no count plays once. Values below 1 count as 1.
//  - PlayState: 2 while a tune sounds, 0 otherwise: after Stop, before the first Play, when the
//    file could not be played, and as soon as the last of its plays has ended by itself. The
//    synthesiser keeps reporting "playing" for about two seconds behind a tune's last note;
//    therefore the player measures the tune's length from the MIDI file itself and counts the
//    sample frames the engine has mixed since Play: once PlayCount lengths have sounded, the
//    state reads 0.
//  - Play: returns at once; the tune sounds on by itself. Every Play reads the file anew and
//    starts it from its beginning, also when the same tune sounds already. A missing file, one
//    that is no regular file or larger than kMaxDeuntje, or one that is no Standard MIDI File
//    that can be read to its end, plays nothing.
//  - Stop: silences the tune; the player is stopped (0).
//
// There is one music channel for the run: Play on one player stops the tune of any other.
// While the audio device is still opening, a Play is remembered (the state reads 2) and starts
// once the device is there. Without a device or a soundfont nothing sounds and the state is 0.
class MediaSpeler : public QObject
{
    Q_OBJECT

public:
    static constexpr int gestopt = 0;
    static constexpr int speelt = 2;

    explicit MediaSpeler(QObject* parent = nullptr);
    ~MediaSpeler() override;

    QString FileName() const { return bestand_; }
    void setFileName(const QString& pad);

    int PlayCount() const { return keer_; }
    void setPlayCount(int keer);

    int PlayState() const;

    void Play();
    void Stop();

    // Length in seconds of one play of a Standard MIDI File image: up to the last track's end,
    // following the tempo changes. 0 for an image that is no MIDI file.
    static double midiDuur(const QByteArray& midi);

private:
    QString bestand_;
    int keer_ = 1;
};

} // namespace platform
