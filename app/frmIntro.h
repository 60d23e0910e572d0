#pragma once

#include <QWidget>

class QGroupBox;
class QTimer;

namespace platform {
class Afbeelding;
class Label;
}

// The intro screen: the maker's logo, the program's name, its version and three lines of text.
// Three seconds after it opens it asks, once, for the start-up sequence to run.
class frmIntro : public QWidget
{
    Q_OBJECT
public:
    explicit frmIntro(QWidget* parent = nullptr);

    QGroupBox* FrameIntro = nullptr;
    platform::Afbeelding* imgMiravo = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Label* lblIntro3 = nullptr;
    platform::Label* lblDank = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // Emitted once, on the first tick of Timer1.
    void opstarten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_gestart = false;
    bool m_sluitenToegestaan = false;

public:
    // Closes the intro for good, ending its timer.
    void sluit();
};
