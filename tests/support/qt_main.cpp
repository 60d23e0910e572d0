// main() for tests that need a QApplication: the offscreen platform, the program's style, no real
// audio device, and the program folder pointed at the data the build placed beside the program.
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString data = qEnvironmentVariable("TUVRIK_TEST_DATA");
    if (!data.isEmpty())
        platform::zetProgrammaMap(data);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
