#pragma once

// A desktop of its own for tests that need a real X server, most with a real window manager:
// stacking, focus and window frames are the window manager's work, which the offscreen platform
// does not do. Xvfb picks a free display itself and tells its number; the window manager is
// started on it and both end with the test (also when the test dies).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bureaublad {

// Xvfb, with a window manager on it unless none is named.
class Scherm
{
public:
    Scherm() = default;
    Scherm(const Scherm&) = delete;
    Scherm& operator=(const Scherm&) = delete;
    ~Scherm() { stop(); }

    // Starts both (Xvfb alone when windowManager is empty) and points DISPLAY at the new display
    // and Qt at its xcb platform. False (with the reason in fout) when either could not be started.
    bool start(const std::string& windowManager);
    void stop();

    std::string fout;

private:
    pid_t m_xvfb = -1;
    pid_t m_wm = -1;
};

// Runs a program and returns what it wrote to its standard output; the empty text when it could
// not run or took longer than timeoutMs (it is killed then).
std::string uitvoer(const std::vector<std::string>& args, int timeoutMs = 15000);

// Processes Qt's events until klaar() holds or timeoutMs pass; returns klaar()'s last answer.
bool wachtTot(const std::function<bool()>& klaar, int timeoutMs = 60000);

// What the window manager says, read from the X server.
QList<quint64> stapel();                  // the managed windows, bottom to top
quint64 actiefVenster();                  // the window that has the keyboard focus
QRect kader(const QWidget* venster);      // the window's frame on the screen; empty if not mapped
QStringList staat(const QWidget* venster); // the names in its _NET_WM_STATE
// What xprop says of one property of the window: the text after "=" or ":", the empty text when
// the window has no such property.
QString eigenschap(const QWidget* venster, const char* naam);

// Where a window lies in the stacking order: higher is further in front; -1 when not managed.
int laag(const QWidget* venster);

// The real pointer and keyboard, through the X server's test extension.
void klik(QPoint globaal);
void typ(const QString& tekst);
void toets(const QString& naam);

} // namespace bureaublad
