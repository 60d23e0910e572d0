// artgen: makes every picture of the game from the sources in art/src and from
// the procedural park painter. Usage: artgen <repo-root>
#include "artgen.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {

// The resource file lists every PNG under the /art prefix, so the game uses
// ":/art/pijl_omhoog.png" and the like, and the vector sources of the pictures drawn from them
// (":/art/src/pijl_omhoog.svg"), which the game renders afresh on high-density screens.
void writeQrc(const QDir& repo, const QStringList& written)
{
    QStringList pngs;
    for (const QString& rel : written) {
        if (rel.startsWith("art/") && rel.endsWith(".png"))
            pngs << rel.mid(4);
    }
    pngs.sort();
    for (const QString& png : std::as_const(pngs)) {
        const QString svg = "src/" + QFileInfo(png).completeBaseName() + ".svg";
        if (QFileInfo::exists(repo.filePath("art/" + svg)))
            pngs << svg;
    }
    QSaveFile f(repo.filePath("art/art.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error("cannot write art/art.qrc");
    QTextStream out(&f);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/art\">\n";
    for (const QString& name : pngs)
        out << "    <file>" << name << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    if (!f.commit())
        throw std::runtime_error("cannot write art/art.qrc");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <repo-root>\n");
        return 2;
    }
    const QDir repo(QString::fromLocal8Bit(argv[1]));
    if (!repo.exists("art/src")) {
        std::fprintf(stderr, "artgen: %s has no art/src folder\n", argv[1]);
        return 2;
    }
    repo.mkpath("data/Beeld");

    try {
        QStringList written;
        written << artgen::writeIcons(repo);
        written << artgen::writeLogo(repo);
        written << artgen::writeParks(repo);
        writeQrc(repo, written);
        written << "art/art.qrc";
        for (const QString& rel : written)
            std::printf("%s\n", qPrintable(rel));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
