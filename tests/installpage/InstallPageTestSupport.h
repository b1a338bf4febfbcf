#pragma once
// The install page driven as the player drives it, with every message box
// answered from a queue and a scratch home folder without Steam.

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>
#include <ostream>

#include "install/InstallTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"
#include "ui/AppData.h"

// Failures show the texts of boxes as the player reads them.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace KvxTest {

// The install tests whose installs go through the page: the page reads the
// shell's packs and settings, which each test changes and the fixture puts back.
class ShellInstallTest : public InstallTest {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(NS_KVX::AppData.Reader.LoadZlib());
        ASSERT_TRUE(NS_KVX::LoadHudConfigParts(NS_KVX::AppData.Reader, KVX_DATA_DIR, NS_KVX::AppData.Parts));
    }

    void SetUp() override
    {
        InstallTest::SetUp();
        SavedSettings = NS_KVX::AppData.Settings;
        SavedDataFolder = NS_KVX::AppData.DataFolder;
        NS_KVX::AppData.DataFolder = KVX_DATA_DIR;
        SettingsInUse = &NS_KVX::AppData.Settings;
    }

    void TearDown() override
    {
        NS_KVX::AppData.Settings = SavedSettings;
        NS_KVX::AppData.DataFolder = SavedDataFolder;
        NS_KVX::AppData.Busy.Set(NS_KVX::TBusyWith::Nothing);
        InstallTest::TearDown();
    }

private:
    NS_KVX::TAppSettings SavedSettings;
    fs::path SavedDataFolder;
};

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

class InstallPageTest : public ShellInstallTest {
protected:
    Dialogs::TFakeDialogsScope Dialogs;
    std::unique_ptr<TF_InstallToGame> Page;

    void SetUp() override
    {
        ShellInstallTest::SetUp();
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
        ShellInstallTest::TearDown();
    }

    void OpenPage()
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr);
        Page->Run->Testing.InstallHooks = Hooks;
        Page->show();
        WaitForTheFolderShown(*Page);
    }

    // Opens the page anew, as the tab does, and lets its check of the game's files end.
    void OpenPageAndLetItCheck()
    {
        OpenPage();
        QTRY_VERIFY_WITH_TIMEOUT(!Page->Run->IsCheckingGame(), 20000);
    }

    // Opens the page as the tab does, with the check's bounds given.
    void OpenWith(const NS_KVX::TGameCheckBounds& bounds)
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr);
        Page->Run->Testing.InstallHooks = Hooks;
        Page->Run->Testing.CheckBounds = bounds;
        Page->show();
        WaitForTheFolderShown(*Page);
    }

    // Clicks install and lets the page run until it shows its result or asks nothing more.
    void Install()
    {
        if (!Page)
            OpenPage();
        Page->Run->Testing.InstallHooks = Hooks;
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
