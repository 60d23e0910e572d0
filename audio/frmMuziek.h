#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/MediaSpeler.h"

// The music host: a window that is never shown, alive for the whole run. It holds the media player
// and the chosen tune number, and takes the clicks of the main screen's music controls.
class frmMuziek : public QWidget
{
    Q_OBJECT

public:
    // Creating the host runs its load: the start tune begins (StartMuziek, MuziekAanUit, MuziekAanUit).
    explicit frmMuziek(QWidget* parent = nullptr);

    platform::MediaSpeler* MediaPlayer1;
    // The chosen tune number as text; "7" until an option is clicked.
    QLineEdit* txtMuziek;

public slots:
    // Click of imgMuziek: music off or on.
    void muziekAanUit();
    // Click of optMuziek(i): remember the option's Tag (its tune number); nothing audible changes.
    void zetKeuze(const QString& tag);
    // Click of "O.K." (after the chooser panel is hidden): play the chosen tune 20 times.
    void kiesMuziek();

protected:
    void closeEvent(QCloseEvent* event) override;
};
