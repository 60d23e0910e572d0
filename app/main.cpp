#include "app/Toepassing.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace {
// Until the sound layer is wired in, sounds play nowhere.
class GeenGeluid : public spel::GeluidSpeler
{
public:
    std::string laad(const std::string&) override { return {}; }
    void speel(const std::string&) override {}
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));

    // The standard dialogs speak Dutch too.
    QTranslator qtNl;
    if (qtNl.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNl);

    GeenGeluid geluid;
    Toepassing toepassing(geluid);
    toepassing.start();
    return app.exec();
}
