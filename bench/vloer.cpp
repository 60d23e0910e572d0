// The floor for start-up and memory: the least a Qt Widgets program does to show one window with
// a label, built with the same flags as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tuvrik"));
    label.show();
    return app.exec();
}
