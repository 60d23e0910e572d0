#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class frmHelp;

// The open help windows as one set: each request opens one more window, and all of them can be
// closed at once. The windows are top-level windows of their own, so they stay on screen while
// other screens of the program are hidden.
class HelpVensters : public QObject
{
    Q_OBJECT
public:
    explicit HelpVensters(QObject* parent = nullptr);
    ~HelpVensters() override;

    // Opens a new help window, modeless, and returns it.
    frmHelp* openNieuw();

    // Closes every open help window, stopping their timers.
    void sluitAlle();

    // The help windows that are open now.
    QList<frmHelp*> vensters() const;
    int aantal() const;

private:
    QList<QPointer<frmHelp>> m_vensters;
};
