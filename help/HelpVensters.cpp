#include "HelpVensters.h"

#include "help/frmHelp.h"

HelpVensters::HelpVensters(QObject* parent)
    : QObject(parent)
{
}

HelpVensters::~HelpVensters()
{
    // The windows have no parent: they must not outlive the set that opened them.
    for (const QPointer<frmHelp>& venster : std::as_const(m_vensters)) {
        if (venster)
            delete venster.data();
    }
}

frmHelp* HelpVensters::openNieuw()
{
    // A top-level window (no parent); it deletes itself when closed.
    auto* venster = new frmHelp(nullptr);
    m_vensters.append(venster);
    connect(venster, &frmHelp::gesloten, this, [this, venster] { m_vensters.removeAll(venster); });
    venster->show();
    return venster;
}

void HelpVensters::sluitAlle()
{
    const QList<frmHelp*> open = vensters();
    for (frmHelp* venster : open)
        venster->sluit();
    m_vensters.clear();
}

QList<frmHelp*> HelpVensters::vensters() const
{
    QList<frmHelp*> open;
    for (const QPointer<frmHelp>& venster : m_vensters) {
        if (venster)
            open.append(venster.data());
    }
    return open;
}

int HelpVensters::aantal() const
{
    return static_cast<int>(vensters().size());
}
