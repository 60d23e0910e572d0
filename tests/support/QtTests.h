#pragma once

#include "platform/ProgrammaMap.h"

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace nep {

// Runs the tests of a test program that needs a QApplication: the program's style, no real
// audio device unless one is named, and the program folder pointed at the data the build placed
// beside the program. Returns what RUN_ALL_TESTS() returns, once the application has ended.
inline int draaiQtTests(int& argc, char** argv)
{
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

} // namespace nep
