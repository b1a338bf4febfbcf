// The main of every GUI test program: one QApplication for all tests, on the
// offscreen platform with a full-HD screen unless the caller chose another
// platform, with the look the player gets.

#include <QApplication>
#include <gtest/gtest.h>

#include "shell/InterfaceLook.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", KVX_TEST_PLATFORM);
    QApplication app(argc, argv);
    PrepareApplication(app, KVX_DATA_DIR);
    ApplySkinFile(KVX_DATA_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
