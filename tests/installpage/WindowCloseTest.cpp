// The main window showing the install page is closed while the install plans
// on a disk that stopped answering, and while it writes into the game.

#include <QApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/ShippedLook.h"
#include "install/SystemFaults.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallRun.h"
#include "shell/U_Main.h"
#include "ui/ShellServices.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString QuitQuestion = QStringLiteral("Quit the program?");
const QString ClosedAfterWriting = QStringLiteral(
    "The files are being written into the game's folder.\n\nThe program can be closed when the install has finished.");
const QString Success = QStringLiteral("All files successfully unpacked.");

class WindowClose : public InstallPageTest {
protected:
    TShellServicesScope Services;
    std::unique_ptr<TF_Main> Window;
    fs::path Custom;
    int Saves = 0;

    void SetUp() override
    {
        InstallPageTest::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
        Settings().Installation.Game = Games::Hl2Deathmatch;
        Settings().Installation.UnpackPath = Custom.u16string();
        // The fixture has loaded the packs; the settings are counted, never saved.
        Services->InitApplicationResources = [](QWidget*, TAppData&) { return true; };
        Services->InitPrivateFonts = {};
        Services->SaveSettings = [this](const TAppSettings&, const std::filesystem::path&) {
            ++Saves;
            return true;
        };
    }

    void TearDown() override
    {
        Window.reset();
        ApplyShippedLook();
        InstallPageTest::TearDown();
    }

    // The main window started, on the install page, its check of the game done.
    TF_InstallToGame* OpenInstallPage()
    {
        Window = std::make_unique<TF_Main>(Data);
        Window->show();
        EXPECT_TRUE(WaitFor([this] { return Window->StartUpDone(); }, "the window's start-up ended"));
        Window->BarBtn_InstallToGame->trigger();
        auto* page = qobject_cast<TF_InstallToGame*>(Window->Page());
        if (page == nullptr)
            return nullptr;
        page->Run->Testing.InstallHooks = Hooks;
        EXPECT_TRUE(WaitFor([page] { return !page->Run->IsCheckingGame(); }, "the page's check ended"));
        return page;
    }
};

TEST_F(WindowClose, APlanWaitingOnADeadDiskIsLeftBehind)
{
    TF_InstallToGame* page = OpenInstallPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Run->IsCheckingGame());
    TListingWaits deadDisk(Custom);
    page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return deadDisk.Waited(); }, "the plan reached the dead disk"));
    ASSERT_EQ(page->Run->Stage(), TInstallRun::TStage::Planning);

    Dialogs->QueueYes();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Window->close());
    EXPECT_LT(std::chrono::steady_clock::now() - start, WindowClosesAtOnce());
    EXPECT_FALSE(Window->isVisible());
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), QuitQuestion);
    EXPECT_EQ(Saves, 1);
    Window.reset();
}

TEST_F(WindowClose, TheInstallsWritingKeepsTheWindowOpenAndSaysWhy)
{
    // The install waits at its first step until the close has been refused.
    // The install's thread shares the flag: a failed assertion that leaves
    // the test leaves it set, never gone.
    const auto refused = std::make_shared<std::atomic<bool>>(false);
    Hooks.ProgressWritten = [refused](float) {
        while (!*refused)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const std::shared_ptr<void> release(nullptr, [refused](void*) { *refused = true; });
    TF_InstallToGame* page = OpenInstallPage();
    ASSERT_NE(page, nullptr);
    page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([page] { return page->Run->Stage() == TInstallRun::TStage::Installing; },
                        "the install began to write"));

    EXPECT_FALSE(Window->close());
    EXPECT_TRUE(Window->isVisible());
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(LastMessage(), ClosedAfterWriting);
    EXPECT_EQ(Saves, 0);
    *refused = true;

    ASSERT_TRUE(WaitFor([page] { return !page->Run->IsRunning(); }, "the install ended"));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_directory(Custom / "kvx"));
    Dialogs->QueueYes();
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Saves, 1);
}

} // namespace
