// main() for the run's tests: one QApplication on the offscreen platform, the program folder and
// the working directory pointed at the built data (photographs, sounds and tunes).
#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QDir>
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
    if (!data.isEmpty()) {
        platform::zetProgrammaMap(data);
        QDir::setCurrent(data);   // the tunes are found under the working directory
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
