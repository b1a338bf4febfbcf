// The main of every GUI test program: one QApplication for all tests, on the
// offscreen platform unless the caller chose another one, prepared as the
// program's start-up prepares it.

#include <QApplication>
#include <gtest/gtest.h>

#include "shell/StartUpLook.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
