// The main window showing the install page is closed while the install plans
// on a disk that stopped answering, and while it writes into the game: the
// player then chooses whether it quits once the install has ended.

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "common/ShippedLook.h"
#include "common/WaitFor.h"
#include "install/InstallMarker.h"
#include "install/SystemFaults.h"
#include "installpage/InstallPageFixtures.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/InstallRun.h"
#include "shell/U_Main.h"
#include "ui/ShellServices.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString QuitQuestion = QStringLiteral("Quit the program?");
const QString QuitAfterWriting = QStringLiteral(
    "The files are being written into the game's folder: the program cannot close before the install has "
    "finished.\n\nQuit the program once the install has finished and its result has been shown?");
const QString Success = QStringLiteral("All files successfully unpacked.");

class WindowClose : public InstallPage {
protected:
    TShellServicesScope Services;
    std::unique_ptr<TF_Main> Window;
    fs::path Custom;
    int Saves = 0;

    void SetUp() override
    {
        InstallPage::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        Custom = ChooseGame(Games::Hl2Deathmatch);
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
        InstallPage::TearDown();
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

// A quit while the install writes is asked about: No keeps the window, Yes
// quits once the install has ended and its result has been shown, without
// asking again. The window stays open while it writes either way.
TEST_F(WindowClose, AQuitWhileTheInstallWritesGoesAheadOnceItsResultIsShown)
{
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "Yes, quit after the install" : "No, stay");
        // The install waits at its first step until the close has been
        // answered. The install's thread shares the flag: a failed assertion
        // that leaves the test leaves it set, never gone.
        const auto answered = std::make_shared<std::atomic<bool>>(false);
        Hooks.ProgressWritten = [answered](float) {
            while (!*answered)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        const std::shared_ptr<void> release(nullptr, [answered](void*) { *answered = true; });
        Saves = 0;
        Dialogs->Clear();
        TF_InstallToGame* page = OpenInstallPage();
        ASSERT_NE(page, nullptr);
        page->Btn_InstallToGame->click();
        ASSERT_TRUE(WaitFor([page] { return page->Run->Stage() == TInstallRun::TStage::Installing; }, "writing"));

        if (quit)
            Dialogs->QueueYes();
        else
            Dialogs->QueueNo();
        EXPECT_FALSE(Window->close());
        EXPECT_TRUE(Window->isVisible());
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::YesNo);
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
        EXPECT_EQ(LastMessage(), QuitAfterWriting);
        EXPECT_EQ(Saves, 0);
        *answered = true;

        ASSERT_TRUE(WaitFor([page] { return !page->Run->IsRunning(); }, "the install ended"));
        ASSERT_EQ(Dialogs->Calls().size(), 2u);
        EXPECT_EQ(LastMessage(), Success);
        EXPECT_TRUE(fs::is_directory(Custom / "kvx"));
        if (quit) {
            // Closed by itself, without the quit question.
            ASSERT_TRUE(WaitFor([this] { return !Window->isVisible(); }, "the window closed"));
            EXPECT_EQ(Dialogs->Calls().size(), 2u);
            EXPECT_EQ(Saves, 1);
        } else {
            QTest::qWait(50);
            EXPECT_TRUE(Window->isVisible());
            EXPECT_EQ(Saves, 0);
            Dialogs->QueueYes();
            EXPECT_TRUE(Window->close());
            EXPECT_EQ(LastMessage(), QuitQuestion);
            EXPECT_EQ(Saves, 1);
        }
        Window.reset();
        fs::remove_all(Custom / "kvx");
    }
}

// The install ends while the question whether to quit is open: its result
// waits until the question has closed, never opening over it, and the quit
// answered Yes follows the result.
TEST_F(WindowClose, TheResultWaitsForTheQuitQuestionAndTheQuitFollowsIt)
{
    const auto answered = std::make_shared<std::atomic<bool>>(false);
    Hooks.ProgressWritten = [answered](float) {
        while (!*answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const std::shared_ptr<void> release(nullptr, [answered](void*) { *answered = true; });
    TF_InstallToGame* page = OpenInstallPage();
    ASSERT_NE(page, nullptr);
    page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([page] { return page->Run->Stage() == TInstallRun::TStage::Installing; }, "writing"));

    bool reported = false;
    page->Run->Testing.InstallReported = [&reported] { reported = true; };
    // The question as the player sees it: a modal box, open while the install
    // ends and tells the page its result.
    bool waited = false;
    Dialogs->WhileAsking = [&] {
        QDialog question(Window.get());
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        *answered = true;
        EXPECT_TRUE(WaitFor([&reported] { return reported; }, "the install reported its end to the page"));
        EXPECT_TRUE(HasInstallMarker(Custom / "kvx"));
        waited = Dialogs->Calls().size() == 1u && Data.Busy.IsWriting();
        question.close();
    };
    Dialogs->QueueYes();
    EXPECT_FALSE(Window->close());
    Dialogs->WhileAsking = nullptr;
    EXPECT_TRUE(waited) << "the result opened over the question";
    ASSERT_TRUE(WaitFor([this] { return !Window->isVisible(); }, "the window closed after the result"));
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Message(0), QuitAfterWriting);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(Saves, 1);
}

} // namespace
