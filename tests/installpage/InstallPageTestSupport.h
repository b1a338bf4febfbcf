#pragma once
// The install page driven as the player drives it, with every message box
// answered from a queue and a scratch home folder without Steam.

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

#include "install/InstallTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"

namespace KvxTest {

// Lets the page find the folder it shows, away from the window's thread, and
// no further: what its check of the game's files finds comes after, as when
// the player clicks at once.
inline void WaitForTheFolderShown(TF_InstallToGame& page)
{
    QElapsedTimer waiting;
    waiting.start();
    while (page.Run->IsOpening() && waiting.elapsed() < 20000) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(page.Run->IsOpening());
}

class InstallPageTest : public InstallTest {
protected:
    Dialogs::TFakeDialogsScope Dialogs;
    std::unique_ptr<TF_InstallToGame> Page;

    void SetUp() override
    {
        InstallTest::SetUp();
        Steam = Scratch / "Steam/steamapps";
        // The page looks for Steam libraries under the home folder: a scratch
        // home without any, unless a test makes them.
        SavedHome = qgetenv("HOME");
        Home = Scratch / "home";
        fs::create_directories(Home);
        qputenv("HOME", QByteArray::fromStdString(Home.string()));
    }
    void TearDown() override
    {
        Page.reset();
        EXPECT_EQ(Dialogs->Unexpected(), "") << "dialogs the test did not expect";
        qputenv("HOME", SavedHome);
        InstallTest::TearDown();
    }

    void OpenPage()
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr);
        Page->Run->InstallHooks = Hooks;
        Page->show();
        WaitForTheFolderShown(*Page);
    }

    // Clicks install and lets the page run until it shows its result or asks nothing more.
    void Install()
    {
        if (!Page)
            OpenPage();
        Page->Run->InstallHooks = Hooks;
        Page->Btn_InstallToGame->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Page->Run->IsRunning(), 120000);
    }

    QString LastMessage() { return Dialogs->Calls().empty() ? QString() : Dialogs->LastCall().Text; }
    QString Message(std::size_t index) { return Dialogs->Calls().at(index).Text; }

    fs::path Steam;
    fs::path Home;
    QByteArray SavedHome;
};

} // namespace KvxTest
