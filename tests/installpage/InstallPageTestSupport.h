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
#include "common/AppState.h"
#include "common/FakeDialogs.h"
#include "common/QtPrinters.h"
#include "common/WaitFor.h"

namespace KvxTest {

// The install tests whose installs go through the page: the page works on
// the program's state of the test's own, made as the start-up makes it, whose
// settings each test sets.
class ShellInstallTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        SettingsInUse = &Data.Settings;
    }

    TStartedAppData Data;
};

// Lets the page find the folder it shows, away from the window's thread, and
// no further: what its check of the game's files finds comes after, as when
// the player clicks at once. (Qt's own wait handles every event that arrives
// while it runs, the check's result among them.)
inline void WaitForTheFolderShown(TF_InstallToGame& page)
{
    QElapsedTimer waiting;
    waiting.start();
    while (page.Run->IsOpening() && waiting.elapsed() < HangLimit().count()) {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(page.Run->IsOpening()) << "the page never showed its folder";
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

    // The folder the player chose to install into, for the game.
    void Choose(NS_KVX::TGame game, const fs::path& folder)
    {
        Settings().Installation.Game = game;
        Settings().Installation.UnpackPath = folder.u16string();
    }

    // The game's folder in the fake library, made as `MakeFakeGame` makes it and chosen.
    fs::path ChooseGame(NS_KVX::TGame game, const std::string& flags = {})
    {
        const fs::path folder = MakeFakeGame(Steam, game, "intact", {}, flags);
        Choose(game, folder);
        return folder;
    }

    void OpenPage()
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
        Page->Run->Testing.InstallHooks = Hooks;
        Page->show();
        WaitForTheFolderShown(*Page);
    }

    // Opens the page anew, as the tab does, and lets its check of the game's
    // files end. Like every helper here, a wait that runs out fails the test.
    void OpenPageAndLetItCheck()
    {
        OpenPage();
        ASSERT_TRUE(CheckEnds());
    }

    ::testing::AssertionResult CheckEnds()
    {
        return WaitFor([this] { return !Page->Run->IsCheckingGame(); }, "the page's check of the game's files ended");
    }

    ::testing::AssertionResult InstallEnds()
    {
        return WaitFor([this] { return !Page->Run->IsRunning(); }, "the install ended");
    }

    // Opens the page as the tab does, with the check's bounds given.
    void OpenWith(const NS_KVX::TGameCheckBounds& bounds)
    {
        Page = std::make_unique<TF_InstallToGame>(nullptr, Data);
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
        ASSERT_TRUE(InstallEnds());
    }

    QString LastMessage() { return Dialogs->Calls().empty() ? QString() : Dialogs->LastCall().Text; }
    QString Message(std::size_t index) { return Dialogs->Calls().at(index).Text; }

    fs::path Steam;
    fs::path Home;
    QByteArray SavedHome;
};

} // namespace KvxTest
