#pragma once

#include "help/Tekenvlak.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <optional>

class QPushButton;
class QTimer;

// The help window: the lines of "Data/Help.txt" rise slowly, centred, over a gradient from blue
// at the top to black at the bottom, changing colour with their height. When the last line has
// left the picture at the top the text starts again from the bottom, and from then on "Sluiten"
// is offered. Every window has its own text, timer and scroll position.
//
// Window-manager close requests are ignored: the window closes through "Sluiten" or through
// sluit() from outside. It deletes itself when closed.
class frmHelp : public QWidget
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    help::Beeldvlak* picEinde = nullptr;     // visible; receives each finished frame
    help::Tekenvlak picBuffer;               // hidden; each frame is composed here, in pixels
    help::Tekenvlak picBackBuffer;           // hidden; holds the gradient, painted in twips
    QPushButton* cmdEinde = nullptr;
    QTimer* tmrVeld = nullptr;

    // The lines held (at most 3000) and their number.
    const QStringList& regels() const { return m_regels; }
    int aantalRegels() const { return m_aantalRegels; }
    // Scroll offset in pixels, added to every line's height; falls by 1 per tick.
    int verschuiving() const { return m_verschuiving; }
    // Jumps to another scroll offset (measurements and tests start mid-text this way).
    void zetVerschuiving(int waarde) { m_verschuiving = waarde; }

    // Paints the background gradient into a surface, in twips.
    void TekenAchtergrond(help::Tekenvlak& vlak);

    // Closes this window from outside, stopping its timer.
    void sluit();

public slots:
    // One step of the scrolling: compose the frame, show it, move the text up one pixel.
    void tik();

signals:
    // The window is closing; it will be deleted shortly.
    void gesloten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs when the window opens and again at every restart. False when the help text could not
    // be read; the steps after the reading have not run then.
    bool laadStappen();
    void herstart();
    void pasRatioAan();
    void sluitKnopGeklikt();

    QStringList m_regels;
    int m_aantalRegels = 0;
    int m_verschuiving = 0;
    bool m_sluitenToegestaan = false;
    std::optional<QFontMetrics> m_maat;
};
