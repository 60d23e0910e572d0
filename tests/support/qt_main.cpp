// main() for tests that need a QApplication: the offscreen platform, the program's style, no real
// audio device, and the program folder pointed at the data the build placed beside the program.
#include "QtTests.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return nep::draaiQtTests(argc, argv);
}
