#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace platform {
class Afbeelding;
class Label;
}

// The end screen: thanks the child by name over a park photograph. It takes no input and offers
// no way to close it; 3.5 seconds after it loads it says that the program's time is up.
class frmEinde : public QWidget
{
    Q_OBJECT
public:
    // naam: the player name; the empty text thanks a "vriendje".
    explicit frmEinde(const QString& naam, QWidget* parent = nullptr);

    platform::Afbeelding* imgEinde = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* lblNaam = nullptr;
    platform::Label* Label1 = nullptr;
    QWidget* Line4 = nullptr;
    QWidget* Line5 = nullptr;
    QTimer* Timer1 = nullptr;

    // The wrapped farewell of Label1.
    static QString afscheid();

signals:
    // The first tick of Timer1: the program ends now.
    void tijdOm();

protected:
    void closeEvent(QCloseEvent* event) override;
};
