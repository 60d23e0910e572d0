#pragma once

#include "game/Spel.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class Afbeelding;
class Label;
}

// The main screen: the exercise, the answer counter with its arrows, the three buttons, the
// score, the background photograph, the icon bar and its panels. It shows the state of the
// rules (spel::Spel) and forwards every click to them.
class frmTuvrik : public QWidget
{
    Q_OBJECT
public:
    // The sound player and random source outlive the window.
    frmTuvrik(spel::Toeval& toeval, spel::GeluidSpeler& geluid, QWidget* parent = nullptr);
    ~frmTuvrik() override;

    const spel::Spel& spel() const { return *m_spel; }

    // Controls, by the names the rest of the program knows them by.
    platform::Label* lblOpgave = nullptr;
    platform::Label* lblVraag = nullptr;
    platform::Label* lblVraag2 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* lblVraag3 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Afbeelding* imgPijl1 = nullptr;
    platform::Label* lblAntwoord = nullptr;
    platform::Afbeelding* imgPijl2 = nullptr;
    platform::Afbeelding* curHand = nullptr;
    QPushButton* cmdJuist = nullptr;
    QPushButton* cmdVolgende = nullptr;
    QPushButton* cmdNogEens = nullptr;
    platform::Afbeelding* imgControle = nullptr;
    platform::Afbeelding* imgGoed = nullptr;
    platform::Afbeelding* imgFout = nullptr;
    platform::Label* lblOplossing2 = nullptr;
    platform::Label* lblOplossing = nullptr;
    platform::Label* lbl1 = nullptr;
    platform::Label* lblScore = nullptr;
    platform::Label* lbl2 = nullptr;
    platform::Label* lblMaxScore = nullptr;
    QWidget* shp1 = nullptr;
    platform::Afbeelding* imgInfo = nullptr;
    platform::Afbeelding* imgMuziek = nullptr;
    platform::Afbeelding* imgMuziek2 = nullptr;
    platform::Afbeelding* imgHelp = nullptr;
    platform::Afbeelding* imgInstellen = nullptr;
    platform::Afbeelding* imgSluiten = nullptr;
    QGroupBox* fraInstellen2 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QRadioButton* opt3 = nullptr;
    QGroupBox* fraInstellen3 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
    QGroupBox* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek {};
    QPushButton* cmdMuziekKeuze = nullptr;
    platform::Afbeelding* img01 = nullptr;
    QWidget* Line4 = nullptr;
    QWidget* Line5 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* tmrTitel = nullptr;

    // The tag (tune number) of each music option.
    static QString muziekTag(int index);

signals:
    void muziekAanUitGeklikt();                 // imgMuziek
    void muziekKeuzeGeklikt(const QString& tag); // optMuziek(i)
    void muziekKiezen();                        // "O.K." of the chooser
    void helpGevraagd();                        // imgHelp
    void infoGevraagd();                        // imgInfo
    void sluitenGevraagd();                     // imgSluiten, or the window manager's close

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class SchermGeluid;
    class SchermMelder;

    void bouwScherm();
    void verbind();
    void toon();
    void toonFoto();

    std::unique_ptr<SchermGeluid> m_geluid;
    std::unique_ptr<SchermMelder> m_melder;
    std::unique_ptr<spel::Spel> m_spel;
    unsigned m_getoondeFoto = 0;
    bool m_sluitenToegestaan = false;

public:
    // The close icon and the end of the program close the window for real.
    void sluit();
};
