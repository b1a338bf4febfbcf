// What the game loads before ours, through the real page: a copy of an
// earlier install that the player kept under a name sorted before "kvx" ("aaa_kvx"),
// and another addon before ours after "install again now?". The game reads
// the new install's values once the player lets the copy be kept aside, and
// every box says what the game shows when the player leaves it.

#include "gamefiles/VpkWriter.h"
#include "install/GameViewCheck.h"
#include "install/InstallMarker.h"
#include "installpage/InstallPageTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

// The plan's question about the copy, asked whichever way the install began:
// after "The program has detected ", the copy and the folder it lies in.
const QString CopyQuestionPart = QStringLiteral(
    "\"aaa_kvx\" inside the folder \"%1\": an earlier KVX-HUD install kept under another "
    "name, which the game loads before the new KVX-HUD (its name is sorted before \"kvx\"). Wherever it has a file, "
    "the game reads it instead of the new KVX-HUD's");

class LoadedBeforeOurs : public InstallPageTest {
protected:
    fs::path Custom;
    fs::path Snapshot;

    void SetUp() override
    {
        InstallPageTest::SetUp();
        Snapshot = Scratch / "before.json";
    }

    // An install the player copied to "aaa_kvx" to keep it, and a Steam
    // update since: what the game reads of the updated game without the copy.
    void KeepAnEarlierInstallAsAaaKvxAndUpdateTheGame()
    {
        ASSERT_NO_FATAL_FAILURE(InstallAndCopyItTo("aaa_kvx"));
        MakeFakeGame(Steam, Games::Hl2Update, "intact", {}, "--updated");
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native", Snapshot, Custom, {"aaa_kvx", "kvx"}), "");
        Dialogs->Clear();
    }

    // An install the player then copied under another name in "custom".
    void InstallAndCopyItTo(const char* copy)
    {
        Custom = ChooseGame(Games::Hl2Update);
        Install();
        ASSERT_EQ(LastMessage(), Success);
        Page.reset();
        fs::copy(Custom / "kvx", Custom / copy, fs::copy_options::recursive);
    }

    QString CopyQuestion() const
    {
        return QStringLiteral("The program has detected ") +
               CopyQuestionPart.arg(QString::fromStdString(Custom.string()));
    }

    std::size_t QuestionsNaming(const QString& text)
    {
        std::size_t count = 0;
        for (const auto& call : Dialogs->Calls())
            count += call.Text.count(text);
        return count;
    }
};

TEST_F(LoadedBeforeOurs, AnEarlierCopyBeforeOursIsKeptAsideWithYesFromTheButton)
{
    KeepAnEarlierInstallAsAaaKvxAndUpdateTheGame();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
    EXPECT_TRUE(Message(0).startsWith(CopyQuestion())) << Message(0).toStdString();
    EXPECT_TRUE(Message(0).contains(QStringLiteral("rename it to its old name again")));
    // Kept aside: installed, with a look at what was kept.
    EXPECT_EQ(Dialogs->Calls()[1].Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().startsWith(Success + QStringLiteral("\n\n\"aaa_kvx\", an earlier KVX-HUD install that "
                                                                  "the game loaded before the new one, is now kept as")))
        << LastMessage().toStdString();
    EXPECT_FALSE(fs::exists(Custom / "aaa_kvx"));
    EXPECT_TRUE(HasInstallMarker(Custom / ".kvx-old-1"));
    EXPECT_EQ(GameView("compare", Custom.parent_path(), "native", Snapshot), "");
}

// A copy the player edited on purpose ("_kvx_mine") is not called stale, and
// keeping it aside, which would hide the player's edits, is not the default.
TEST_F(LoadedBeforeOurs, AnEditedCopyIsToldAsEditedAndLeftByDefault)
{
    ASSERT_NO_FATAL_FAILURE(InstallAndCopyItTo("_kvx_mine"));
    WriteBytes(Custom / "_kvx_mine/resource/mine.res", "\"mine\" {}");
    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    ASSERT_GE(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(Message(0).contains(QStringLiteral("the game reads it instead of the new KVX-HUD's: the files changed "
                                                   "in it since it was installed, and the rest as it was then.")))
        << Message(0).toStdString();
    EXPECT_FALSE(Message(0).contains(QStringLiteral("as they were when it was installed"))) << Message(0).toStdString();
    EXPECT_EQ(Dialogs->Calls()[0].Default, Dialogs::TDefaultAnswer::No);
    EXPECT_TRUE(fs::exists(Custom / "_kvx_mine/resource/mine.res"));
}

// The check on opening names the copy once; Yes to installing again still
// asks about it, and the game then reads the updated values.
TEST_F(LoadedBeforeOurs, TheUpdateQuestionNamesTheCopyAndInstallingAgainAsksAboutIt)
{
    KeepAnEarlierInstallAsAaaKvxAndUpdateTheGame();
    Dialogs->QueueYes();
    Dialogs->QueueYes();
    OpenPageAndLetItCheck();
    ASSERT_TRUE(WaitFor([this] { return !Page->Run->IsRunning() && Dialogs->Calls().size() >= 3u; },
                        "the questions were asked and the install ended"))
        << LastMessage().toStdString();
    ASSERT_EQ(Dialogs->Calls().size(), 3u) << LastMessage().toStdString();
    EXPECT_TRUE(Message(0).startsWith(QStringLiteral("\"aaa_kvx\" in \"custom\" is an earlier KVX-HUD "
                                                     "install kept under another name, which the game loads before "
                                                     "the KVX-HUD")))
        << Message(0).toStdString();
    EXPECT_EQ(QuestionsNaming(QStringLiteral("\"aaa_kvx\" in \"custom\" is")), 1u);
    EXPECT_TRUE(Message(1).startsWith(CopyQuestion())) << Message(1).toStdString();
    EXPECT_TRUE(LastMessage().startsWith(Success)) << LastMessage().toStdString();
    EXPECT_EQ(GameView("compare", Custom.parent_path(), "native", Snapshot), "");
}

// No leaves the copy where the game loads it and installs: the result says
// the game keeps showing it, under the warning caption.
TEST_F(LoadedBeforeOurs, NoLeavesTheCopyAndTheResultSaysTheGameKeepsShowingIt)
{
    KeepAnEarlierInstallAsAaaKvxAndUpdateTheGame();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
    EXPECT_TRUE(fs::exists(Custom / "aaa_kvx"));
    EXPECT_TRUE(HasInstallMarker(Custom / "kvx"));
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The game still loads the earlier KVX-HUD install \"aaa_kvx\" "
                                                      "before the new one and keeps showing its files")))
        << LastMessage().toStdString();
}

// Another HUD before ours, after a game update: Yes to installing again
// still asks the question that names it.
TEST_F(LoadedBeforeOurs, AnAddonBeforeOursIsNamedAfterInstallAgainNow)
{
    Custom = ChooseGame(Games::Hl2Deathmatch, "--addons");
    Dialogs->QueueYes();
    Install();
    Page.reset();
    MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--addons --updated");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Dialogs->QueueYes();
    OpenPageAndLetItCheck();
    ASSERT_TRUE(WaitFor([this] { return !Page->Run->IsRunning() && Dialogs->Calls().size() >= 3u; },
                        "the questions were asked and the install ended"))
        << LastMessage().toStdString();
    ASSERT_EQ(Dialogs->Calls().size(), 3u) << LastMessage().toStdString();
    EXPECT_TRUE(Message(1).contains(QStringLiteral("The game loads \"aaa_addon\" before the KVX-HUD")))
        << Message(1).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The game loads \"aaa_addon\" before the KVX-HUD and shows the "
                                                      "files there instead")))
        << LastMessage().toStdString();
}

} // namespace
