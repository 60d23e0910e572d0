#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "platform/Afsluiten.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Window class and application id match the desktop entry, so the taskbar shows our icon.
    QApplication::setApplicationName(QStringLiteral("Tuvrik"));
    QApplication::setDesktopFileName(QStringLiteral(TUVRIK_APP_ID));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));

    // The standard dialogs speak Dutch too.
    QTranslator qtNl;
    if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNl);

    // SIGTERM and SIGINT end the program in order, also while a sound holds the screen.
    platform::vangAfsluitSignalen();

    int uitkomst = 0;
    {
        SysteemGeluid geluid;
        Toepassing toepassing(geluid);
        toepassing.start();
        uitkomst = app.exec();
    }
    platform::beeindigNaSignaal();
    return uitkomst;
}
