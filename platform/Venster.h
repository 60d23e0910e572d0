#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QMessageBox;
class QWidget;

namespace platform {

// A main window without control box: a title bar with the caption, but no system menu and
// no minimise, maximise or close button.
void zonderControlBox(QWidget* window);

// A window that the taskbar and the pager leave out. It stays an ordinary top-level window
// otherwise: the window manager stacks it like any other, so a click on another window of the
// program brings that one in front. Call before the window is first shown.
void zonderTaakbalk(QWidget* window);

// Puts a top-level window's frame (title bar and edges included) with its top-left corner at a
// point of the screen, the same way before the window is first shown and later, so the window
// lies at the same place each time.
void plaatsKader(QWidget* window, QPoint frameTopLeft);

// Opens a window maximised. Without a window manager a maximise request alone leaves a window at
// its design size, so it also gets the screen's available area.
void toonGemaximaliseerd(QWidget* window);

// Centres a window of its current size on the screen.
void centreer(QWidget* window);

// The modal input box: returns the text typed, or the empty text on "Annuleren".
QString invoerVak(QWidget* parent, const QString& prompt, const QString& title);

// The modal message box with an information icon and one "OK" button. It opens and returns at
// once; the rest of the program waits for it. It deletes itself when closed, after its
// finished() signal.
QMessageBox* toonMelding(QWidget* parent, const QString& text, const QString& title);

// A photograph from a file, decoded straight at the size it is shown at. A missing or
// unreadable file, one that is no regular file or larger than kMaxFoto, gives a null image.
// It may run on any thread.
QImage leesFoto(const QString& path, const QSize& shownSize);

// The same as a pixmap, on the GUI thread.
QPixmap laadFoto(const QString& path, const QSize& shownSize);

} // namespace platform
