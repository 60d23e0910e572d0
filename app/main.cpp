#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"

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

    SysteemGeluid geluid;
    Toepassing toepassing(geluid);
    toepassing.start();
    return app.exec();
}
