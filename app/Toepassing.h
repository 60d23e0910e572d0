#pragma once

#include "game/Toeval.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class HelpVensters;
class frmEinde;
class frmGebruik;
class frmIntro;
class frmMuziek;
class frmTuvrik;

// The run as a whole: the intro, the start-up sequence, the player name and the windows that
// live until the program ends.
class Toepassing : public QObject
{
    Q_OBJECT
public:
    explicit Toepassing(spel::GeluidSpeler& geluid, QObject* parent = nullptr);
    ~Toepassing() override;

    // Program start: shows the intro and nothing else.
    void start();

    const QString& naam() const { return m_naam; }
    frmIntro* intro() const { return m_intro.get(); }
    frmTuvrik* hoofdscherm() const { return m_hoofd.get(); }
    frmMuziek* muziek() const { return m_muziek.get(); }
    frmGebruik* gebruik() const;   // the agreement screen while it is open
    frmEinde* einde() const { return m_einde.get(); }           // the end screen once the close icon is used
    HelpVensters& helpVensters() const { return *m_help; }       // the open help windows

    static QString naamVraag();
    static QString naamTitel();
    // The answered name on one line: line breaks and other control characters become blanks.
    static QString naamOpEenRegel(const QString& antwoord);

signals:
    void opgestart();   // the start-up sequence has ended
    void beeindigd();   // the end screen's time is up; the program ends now

private:
    void opstarten();
    void infoTonen();
    void afsluiten();
    void programmaEinde();

    spel::KlokToeval m_toeval;
    spel::GeluidSpeler& m_geluid;
    std::unique_ptr<frmIntro> m_intro;
    std::unique_ptr<frmMuziek> m_muziek;
    std::unique_ptr<frmTuvrik> m_hoofd;
    QPointer<frmGebruik> m_gebruik;   // releases itself when it closes
    std::unique_ptr<frmEinde> m_einde;
    std::unique_ptr<HelpVensters> m_help;
    QString m_naam;   // the player name, set once by the start-up sequence
};
