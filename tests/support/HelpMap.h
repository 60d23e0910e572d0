#pragma once

// The help window under test: a program folder of its own for the help text, and a window
// driven by hand.

#include "help/frmHelp.h"
#include "platform/ProgrammaMap.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace nep {

// A program folder of its own with a Data folder for the help text; the program looks there
// while this lives.
class HelpMap
{
public:
    HelpMap()
    {
        EXPECT_TRUE(m_map.isValid());
        EXPECT_TRUE(QDir(m_map.path()).mkdir(QStringLiteral("Data")));
        platform::zetProgrammaMap(m_map.path());
    }
    explicit HelpMap(const QByteArray& inhoud)
        : HelpMap()
    {
        schrijf(inhoud);
    }
    ~HelpMap() { platform::zetProgrammaMap(QString()); }
    HelpMap(const HelpMap&) = delete;
    HelpMap& operator=(const HelpMap&) = delete;

    QString pad() const { return m_map.filePath(QStringLiteral("Data/Help.txt")); }

    void schrijf(const QByteArray& inhoud) const
    {
        QFile bestand(pad());
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bestand.write(inhoud);
    }

    // `aantal` lines "regel 1", "regel 2", ... (or another prefix), each ending in CR LF.
    void schrijfRegels(int aantal, const QByteArray& voorvoegsel = "regel ") const
    {
        QByteArray inhoud;
        for (int i = 1; i <= aantal; ++i)
            inhoud += voorvoegsel + QByteArray::number(i) + "\r\n";
        schrijf(inhoud);
    }

    void verwijder() const { ASSERT_TRUE(QFile::remove(pad())); }

private:
    QTemporaryDir m_map;
};

// A help window driven by hand: its timer is stopped so that only tik() moves it.
struct HelpVenster
{
    HelpVenster()
        : w(new frmHelp)
    {
        w->show();
        w->tmrVeld->stop();
    }
    ~HelpVenster() { delete w.data(); }   // nothing when it closed itself already
    HelpVenster(const HelpVenster&) = delete;
    HelpVenster& operator=(const HelpVenster&) = delete;
    frmHelp* operator->() const { return w.data(); }
    QPointer<frmHelp> w;
};

inline QImage alsRgb32(const QImage& beeld)
{
    return beeld.convertToFormat(QImage::Format_RGB32);
}

} // namespace nep
