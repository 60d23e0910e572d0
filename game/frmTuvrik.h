#pragma once

#include "game/Spel.h"

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>

class QThreadPool;
#include <array>
#include <memory>

class QButtonGroup;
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
    QButtonGroup* grpAantal = nullptr;   // opt1, opt2, opt3 with ids 1, 2, 3
    QGroupBox* fraInstellen3 = nullptr;
    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
    QGroupBox* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek {};
    QButtonGroup* grpMuziek = nullptr;   // optMuziek with ids 0 to 6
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
    // The photograph the slideshow turned to is on screen, or could not be read and the one
    // before stays.
    void fotoGewisseld();

public:
    // "Juist ?", "Volgende" and "Nog eens ?" share one spot, so the second half of a double click
    // would land on the button that the first half made appear. A press on one of them at
    // `tijd` (the event's timestamp in ms) counts unless it comes within the platform's
    // double-click interval of the last press on them that counted. A press without a time (0)
    // always counts. Mouse presses on the three buttons pass here; a key that presses one of
    // them can ask the same.
    bool drukTelt(quint64 tijd);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bouwScherm();
    platform::Label* maakLabel(const char* naam);
    void verbind();
    // Draws the state of the rules, then plays the sound or shows the message that the move
    // asks for and tells the rules when that is over.
    void voerUit(const spel::Opdracht& opdracht);
    void toon();
    void toonFoto();
    void zetFoto(const QImage& foto);

    // The keyboard: Up, Down, + and - step the counter as the arrows do; Return and Space press
    // the button that stands at the three buttons' spot; Tab goes through that button, the six
    // icons and the open panels; Escape closes an open panel.
    void bouwToetsenbord();
    bool toets(QWidget* doel, QKeyEvent* event);   // true when the key was used
    void drukKnop(const QKeyEvent& event);
    QPushButton* zichtbareKnop() const;
    bool knopPlekHadFocus() const;
    void houdKnopFocus(bool hadFocus);

    spel::GeluidSpeler& m_geluid;
    std::unique_ptr<spel::Spel> m_spel;
    unsigned m_getoondeFoto = 0;
    QFutureWatcher<QImage>* m_fotoLezer = nullptr;   // the photograph being decoded, if any
    QThreadPool* m_fotoDraad = nullptr;
    bool m_sluitenToegestaan = false;
    quint64 m_laatsteDruk = 0;   // time of the last press on the three buttons that counted

public:
    // The close icon and the end of the program close the window for real.
    void sluit();
};
