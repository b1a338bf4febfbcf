// Our own install in every form the game mounts, through the real page: a
// copy of it packed as a VPK or linked in, "custom/kvx" itself a link, an
// archive packed from it that makes the engine leave ours out, and a stray
// gameinfo.txt in "custom". What the game reads afterwards is judged by
// check_game_view.py, and every sentence the page says of them is true.

#include <map>

#include "install/EarlierCopyForms.h"
#include "install/GameViewCheck.h"
#include "install/InstallMarker.h"
#include "install/InstallTestSupport.h"
#include "installpage/InstallPageFixtures.h"
#include "installpage/InstallPageTestSupport.h"
#include "common/WaitFor.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

class OursInEveryForm : public InstallPage {
protected:
    fs::path Custom;
    fs::path Snapshot;
    fs::path Elsewhere;

    void SetUp() override
    {
        InstallPage::SetUp();
        Snapshot = Scratch / "before.json";
        Elsewhere = Scratch / "synced";
    }

    void InstallFresh()
    {
        Custom = ChooseGame(Games::Hl2Deathmatch);
        Install();
        ASSERT_EQ(LastMessage(), Success);
        Page.reset();
        Dialogs->Clear();
    }

    // Every question gets the answer its box gives to Return.
    void AnswerEveryQuestionByDefault()
    {
        Dialogs->WhileAsking = [this] {
            if (Dialogs->Calls().back().Default == Dialogs::TDefaultAnswer::Yes)
                Dialogs->QueueYes();
            else
                Dialogs->QueueNo();
        };
    }

    void OpenAndLetEverythingEnd()
    {
        OpenPage();
        ASSERT_TRUE(WaitFor([&] { return !Page->Run->IsCheckingGame() && !Page->Run->IsRunning(); },
                            "the check and any install it started ended"));
    }

    // A fresh install, the copy made of it, and the game updated; then the
    // page opened with every question answered by its default, and all it
    // started ended. What the game reads is in the snapshot first.
    void UpdateTheGameBesideACopyAndOpen(const TCopyForm& copy)
    {
        fs::remove_all(Scratch / "Steam");
        fs::remove_all(Elsewhere);
        ASSERT_NO_FATAL_FAILURE(InstallFresh());
        copy.Make(Custom, Elsewhere);
        MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
        std::vector<std::string> aside = copy.Entries;
        aside.push_back("kvx");
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Snapshot, Custom, aside), "");

        AnswerEveryQuestionByDefault();
        ASSERT_NO_FATAL_FAILURE(OpenAndLetEverythingEnd());
        Dialogs->WhileAsking = nullptr;
    }

    std::string AllMessages()
    {
        std::string all;
        for (const auto& call : Dialogs->Calls())
            all += call.Text.toStdString() + "\n----\n";
        return all;
    }
};

// After a game update every question answered by its default: the game
// reads the update's values, and the copy is never named as an addon.
TEST_F(OursInEveryForm, ACopyAfterOursIsNeverTakenForTheGame)
{
    for (const TCopyForm& c : EarlierCopyForms()) {
        if (c.BeforeOurs)
            continue;
        SCOPED_TRACE(c.What);
        ASSERT_NO_FATAL_FAILURE(UpdateTheGameBesideACopyAndOpen(c));
        ASSERT_GE(Dialogs->Calls().size(), 2u) << AllMessages();
        EXPECT_TRUE(Message(0).startsWith(QStringLiteral("The game was updated since the KVX-HUD was installed")))
            << AllMessages();
        EXPECT_FALSE(QString::fromStdString(AllMessages()).contains(QStringLiteral("The addon \"")))
            << AllMessages();
        EXPECT_TRUE(LastMessage().startsWith(Success)) << AllMessages();
        EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Snapshot), "");
        Page.reset();

        // A second update is seen too: the record names the game's files.
        Dialogs->Clear();
        OpenAndLetEverythingEnd();
        EXPECT_TRUE(Dialogs->Calls().empty()) << AllMessages();
        Page.reset();
    }
}

// Sorted before "kvx", it is named as an earlier install and kept aside on
// Yes: a link is moved, and what it leads to stays whole.
TEST_F(OursInEveryForm, ACopyBeforeOursIsNamedAndKeptAside)
{
    for (const TCopyForm& c : EarlierCopyForms()) {
        if (!c.BeforeOurs)
            continue;
        SCOPED_TRACE(c.What);
        ASSERT_NO_FATAL_FAILURE(UpdateTheGameBesideACopyAndOpen(c));
        const QString name = QString::fromStdString(c.Mounted);
        ASSERT_GE(Dialogs->Calls().size(), 3u) << AllMessages();
        EXPECT_TRUE(Message(0).startsWith(QStringLiteral("\"%1\" in \"custom\" is an earlier KVX-HUD install").arg(name)))
            << AllMessages();
        EXPECT_TRUE(Message(1).startsWith(QStringLiteral("The program has detected \"%1\" inside the folder %2: an "
                                                         "earlier KVX-HUD install kept under another name")
                                              .arg(name, Quoted(Custom))))
            << AllMessages();
        EXPECT_TRUE(Message(1).contains(QStringLiteral("By pressing \"No\" the program installs and leaves it where "
                                                       "it is")))
            << AllMessages();
        EXPECT_TRUE(LastMessage().startsWith(Success)) << AllMessages();
        EXPECT_FALSE(fs::exists(fs::symlink_status(Custom / c.Mounted)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(Custom / ".kvx-old-1")));
        if (fs::exists(Elsewhere / c.Mounted)) {
            EXPECT_TRUE(HasInstallMarker(Elsewhere / c.Mounted));
        }
        EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Snapshot), "");
        Page.reset();
        Dialogs->Clear();
    }
}

// The player keeps the HUD in a synced folder and links it in as
// "custom/kvx": the update is seen through the link, and the install puts
// a folder of its own where the game loads it, keeping the link.
TEST_F(OursInEveryForm, KvxAsALinkIsCheckedThroughAndReplacedTruthfully)
{
    ASSERT_NO_FATAL_FAILURE(InstallFresh());
    fs::create_directories(Elsewhere);
    fs::rename(Custom / "kvx", Elsewhere / "kvx");
    fs::create_directory_symlink(Elsewhere / "kvx", Custom / "kvx");
    const std::map<std::string, std::string> synced = TreeContents(Elsewhere / "kvx");
    MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
    ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Snapshot, Custom, {"kvx"}), "");

    Dialogs->QueueYes();
    Dialogs->QueueYes();
    ASSERT_NO_FATAL_FAILURE(OpenAndLetEverythingEnd());
    ASSERT_EQ(Dialogs->Calls().size(), 3u) << AllMessages();
    EXPECT_TRUE(Message(0).startsWith(QStringLiteral("The game was updated since the KVX-HUD was installed")))
        << AllMessages();
    EXPECT_FALSE(QString::fromStdString(AllMessages()).contains(QStringLiteral("does not load files from")))
        << AllMessages();
    EXPECT_TRUE(Message(1).contains(QStringLiteral("\"kvx\" is a link to \"%1\", which the game loads through it")
                                        .arg(QString::fromStdString((Elsewhere / "kvx").string()))))
        << AllMessages();
    EXPECT_TRUE(LastMessage().startsWith(Success)) << AllMessages();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The link \"kvx\" to"))) << AllMessages();
    EXPECT_TRUE(HasInstallMarker(Custom / "kvx"));
    EXPECT_EQ(fs::read_symlink(Custom / ".kvx-old-1"), Elsewhere / "kvx");
    EXPECT_EQ(TreeContents(Elsewhere / "kvx"), synced);
    EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Snapshot), "");
}

// "kvx_dir.vpk" packed from ours: the engine leaves "kvx" out. The check says
// so, first, in the plan's words, and nothing it says is untrue.
TEST_F(OursInEveryForm, AnArchiveThatDropsOursIsNamedByTheCheck)
{
    ASSERT_NO_FATAL_FAILURE(InstallFresh());
    WriteVpk(Custom, "kvx", PackedFiles(Custom / "kvx", TVpkPlace::Archive));
    Dialogs->QueueNo();
    ASSERT_NO_FATAL_FAILURE(OpenAndLetEverythingEnd());
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << AllMessages();
    EXPECT_EQ(Message(0), QStringLiteral("The game does not load the KVX-HUD while \"kvx_dir.vpk\" is in \"custom\": "
                                         "beside an archive named \"kvx_dir.vpk\" it leaves out the entries sorted "
                                         "just before it whose names start with \"kvx\", and \"kvx\" is one. Rename "
                                         "or remove \"kvx_dir.vpk\" so that the KVX-HUD is loaded.\n\nDo you want to "
                                         "install again now?"));
}

// An addon unpacked one level too high left its gameinfo.txt in "custom":
// the chosen "custom" stays the game's, and the install goes into custom/kvx.
TEST_F(OursInEveryForm, AStrayGameInfoInCustomNeverMakesItAGameFolder)
{
    Custom = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(Custom / "aaa_maps/maps");
    WriteFile(Custom / "gameinfo.txt", "\"GameInfo\"\n{\n\tgame\t\"Some Map Pack\"\n}\n");
    Dialogs->QueueYes();
    Install();
    EXPECT_TRUE(LastMessage().startsWith(Success)) << AllMessages();
    EXPECT_TRUE(HasInstallMarker(Custom / "kvx"));
    EXPECT_FALSE(fs::exists(Custom / "custom"));
    EXPECT_EQ(Settings().Installation.UnpackPath, Custom.u16string());
}

} // namespace
