// The two contact links, through Qt's own path to the system: QDesktopServices hands the address
// to xdg-open. A stand-in xdg-open at the front of PATH writes down what it was given. The
// offscreen platform has no such path, so this test runs the xcb platform on its own Xvfb.
#include "info/frmGebruik.h"

#include "platform/Label.h"
#include "platform/Venster.h"
#include "support/Bureaublad.h"
#include "support/Wacht.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <cstdio>
#include <string>

namespace {

QString g_log;   // where the stand-in xdg-open writes its calls

// Each call of the stand-in: its arguments, one a line, then "--".
QList<QStringList> aanroepen()
{
    QList<QStringList> uit;
    QFile f(g_log);
    if (!f.open(QIODevice::ReadOnly))
        return uit;
    QStringList huidige;
    for (const QByteArray& regel : f.readAll().split('\n')) {
        if (regel == "--") {
            uit.append(huidige);
            huidige.clear();
        } else if (!regel.isEmpty()) {
            huidige.append(QString::fromUtf8(regel));
        }
    }
    return uit;
}

struct Scherm
{
    QWidget hoofd;   // hidden, as the main screen is while the agreement screen is open
    frmGebruik scherm { &hoofd };
    frmGebruik* gebruik = &scherm;

    Scherm()
    {
        scherm.setAttribute(Qt::WA_DeleteOnClose, false);   // lives on the stack here
        QFile::remove(g_log);
        platform::toonGemaximaliseerd(gebruik);
    }
};

} // namespace

TEST(Links, MailLinkHandsAddressAndSubjectToTheMailProgram)
{
    Scherm s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.gebruik));

    QTest::mouseClick(s.gebruik->lblEmail, Qt::LeftButton);   // the caption is no link
    QTest::mouseClick(s.gebruik->lblMail, Qt::LeftButton);
    ASSERT_TRUE(nep::wachtOpWaarde([] { return aanroepen().size(); }, 1, "the first call of xdg-open"));
    const QStringList args = aanroepen().at(0);
    ASSERT_EQ(args.size(), 1) << args.join(QLatin1Char('|')).toStdString();

    // What the mail program reads: the contact address and the subject, intact.
    const QString arg = args.at(0);
    const QUrl url(arg, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << arg.toStdString();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), frmGebruik::contactAdres());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Een bedenking, een vraagje, ... voor MIRAVO."));
    // Commas and dots go as they are; a blank travels as %20 inside the one argument.
    EXPECT_EQ(arg, QStringLiteral("mailto:") + frmGebruik::contactAdres()
                  + QStringLiteral("?subject=Een%20bedenking,%20een%20vraagje,%20...%20voor%20MIRAVO."));

    // The screen stays as it is, the main screen stays hidden; every click hands it on again.
    EXPECT_TRUE(s.gebruik->isVisible());
    EXPECT_FALSE(s.hoofd.isVisible());
    QTest::mouseClick(s.gebruik->lblMail, Qt::LeftButton);
    ASSERT_TRUE(nep::wachtOpWaarde([] { return aanroepen().size(); }, 2, "the second call of xdg-open"));
    EXPECT_EQ(aanroepen().at(1), args);
}

TEST(Links, WebLinkOpensTheOpenedAddress)
{
    Scherm s;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.gebruik));

    QTest::mouseClick(s.gebruik->lblURL, Qt::LeftButton);
    ASSERT_TRUE(nep::wachtOpWaarde([] { return aanroepen().size(); }, 1, "the first call of xdg-open"));
    const QStringList args = aanroepen().at(0);
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(QUrl(args.at(0)), QUrl(frmGebruik::geopendAdres()));
    EXPECT_NE(args.at(0), frmGebruik::getoondAdres());
    EXPECT_EQ(s.gebruik->lblURL->text(), frmGebruik::getoondAdres());
    EXPECT_TRUE(s.gebruik->isVisible());
}

int main(int argc, char* argv[])
{
    // An X server of our own; no window manager is needed.
    bureaublad::Scherm scherm;
    if (!scherm.start(std::string())) {
        std::fprintf(stderr, "%s; this test needs it\n", scherm.fout.c_str());
        return 1;
    }

    // The stand-in xdg-open, first on PATH.
    QTemporaryDir map;
    g_log = map.filePath(QStringLiteral("xdg-open.log"));
    const QString script = map.filePath(QStringLiteral("xdg-open"));
    {
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + g_log.toUtf8()
                + "'; done\nprintf -- '--\\n' >> '" + g_log.toUtf8() + "'\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", map.path().toUtf8() + ':' + qgetenv("PATH"));

    int uitkomst = 1;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        uitkomst = RUN_ALL_TESTS();
    }
    scherm.stop();
    return uitkomst;
}
