// Our own install in every form the game mounts, through the real page: a
// copy of it packed as a VPK or linked in, "custom/kvx" itself a link, an
// archive packed from it that makes the engine leave ours out, and a stray
// gameinfo.txt in "custom". What the game reads afterwards is judged by
// check_game_view.py, and every sentence the page says of them is true.

#include <functional>
#include <map>
#include <set>

#include "gamefiles/VpkWriter.h"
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

class OursInEveryForm : public InstallPageTest {
protected:
    fs::path Custom;
    fs::path Snapshot;
    fs::path Elsewhere;

    void SetUp() override
    {
        InstallPageTest::SetUp();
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

    std::string AllMessages()
    {
        std::string all;
        for (const auto& call : Dialogs->Calls())
            all += call.Text.toStdString() + "\n----\n";
        return all;
    }
};

struct TFormCase {
    const char* What;
    std::function<void(const fs::path& custom, const fs::path& elsewhere)> Make;
    std::string Name;
    // Kept aside on Yes: each name it is kept under, and its own before.
    std::map<std::string, std::string> KeptAs{};
};

const TFormCase AfterOurs[] = {
    {"a VPK packed from ours", [](const fs::path& custom, const fs::path&) { PackSingle(custom, "kvx_backup.vpk"); },
     "kvx_backup.vpk"},
    {"kvx.vpk packed from ours", [](const fs::path& custom, const fs::path&) { PackSingle(custom, "kvx.vpk"); },
     "kvx.vpk"},
    {"a copy kept elsewhere and linked in",
     [](const fs::path& custom, const fs::path& elsewhere) { LinkCopy(custom, elsewhere, "kvx_backup"); },
     "kvx_backup"},
};

// After a game update every question answered by its default: the game
// reads the update's values, and the copy is never named as an addon.
TEST_F(OursInEveryForm, ACopyAfterOursIsNeverTakenForTheGame)
{
    for (const TFormCase& c : AfterOurs) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Scratch / "Steam");
        fs::remove_all(Elsewhere);
        ASSERT_NO_FATAL_FAILURE(InstallFresh());
        c.Make(Custom, Elsewhere);
        MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Snapshot, Custom, {c.Name, "kvx"}), "");

        AnswerEveryQuestionByDefault();
        ASSERT_NO_FATAL_FAILURE(OpenAndLetEverythingEnd());
        Dialogs->WhileAsking = nullptr;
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

// A "_dir.vpk" set whose data lies in its numbered files, two of them.
void PackSet(const fs::path& custom, const std::string& stem)
{
    WriteVpk(custom, stem, PackedFiles(custom / "kvx", TVpkPlace::Archive));
    WriteFile(custom / (stem + "_001.vpk"), "the second data file of the set");
}

const TFormCase BeforeOurs[] = {
    {"a VPK packed from ours",
     [](const fs::path& custom, const fs::path&) { PackSingle(custom, "aaa_kvx.vpk"); },
     "aaa_kvx.vpk",
     {{".kvx-old-1", "aaa_kvx.vpk"}}},
    {"a copy kept elsewhere and linked in",
     [](const fs::path& custom, const fs::path& elsewhere) { LinkCopy(custom, elsewhere, "aaa_kvx"); },
     "aaa_kvx",
     {{".kvx-old-1", "aaa_kvx"}}},
    {"a _dir.vpk set packed from ours",
     [](const fs::path& custom, const fs::path&) { PackSet(custom, "aaa_kvx"); },
     "aaa_kvx_dir.vpk",
     {{".kvx-old-1", "aaa_kvx_dir.vpk"},
      {".kvx-old-1_000.vpk", "aaa_kvx_000.vpk"},
      {".kvx-old-1_001.vpk", "aaa_kvx_001.vpk"}}},
};

// The entries of the folder the engine mounts: every one not hidden by its name.
std::set<std::string> MountedNames(const fs::path& custom)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(custom))
        if (!entry.path().filename().string().starts_with('.'))
            names.insert(entry.path().filename().string());
    return names;
}

// Sorted before "kvx", it is named as an earlier install and kept aside on
// Yes: a link is moved, and what it leads to stays whole.
TEST_F(OursInEveryForm, ACopyBeforeOursIsNamedAndKeptAside)
{
    for (const TFormCase& c : BeforeOurs) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Scratch / "Steam");
        fs::remove_all(Elsewhere);
        ASSERT_NO_FATAL_FAILURE(InstallFresh());
        c.Make(Custom, Elsewhere);
        MakeFakeGame(Steam, Games::Hl2Deathmatch, "intact", {}, "--updated");
        ASSERT_EQ(SnapshotWithout(Custom.parent_path(), "native+mod-weapons", Snapshot, Custom, {c.Name, "kvx"}), "");

        AnswerEveryQuestionByDefault();
        ASSERT_NO_FATAL_FAILURE(OpenAndLetEverythingEnd());
        Dialogs->WhileAsking = nullptr;
        const QString name = QString::fromStdString(c.Name);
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
        // Nothing of the copy is left where the engine mounts it.
        EXPECT_EQ(MountedNames(Custom), std::set<std::string>({"kvx"}));
        if (fs::exists(Elsewhere / c.Name)) {
            EXPECT_TRUE(HasInstallMarker(Elsewhere / c.Name));
        }
        EXPECT_EQ(GameView("compare", Custom.parent_path(), "native+mod-weapons", Snapshot), "");
        Page.reset();
        Dialogs->Clear();

        // Renamed back as the texts say, it is the copy it was.
        for (const auto& [kept, old] : c.KeptAs)
            fs::rename(Custom / kept, Custom / old);
        EXPECT_TRUE(HoldsOurMarker(Custom / c.Name));
        EXPECT_EQ(MountedNames(Custom).size(), c.KeptAs.size() + 1);
    }
}

// A set goes aside whole, and every sentence of it says so.
TEST_F(OursInEveryForm, ASetBeforeOursIsKeptAsideWithItsDataFiles)
{
    ASSERT_NO_FATAL_FAILURE(InstallFresh());
    PackSet(Custom, "aaa_kvx");
    // The check names it on opening; the install is asked for after.
    const auto openAndInstallAnswering = [this](bool keepAside) {
        Dialogs->QueueNo();
        OpenPageAndLetItCheck();
        Dialogs->Clear();
        keepAside ? Dialogs->QueueYes() : Dialogs->QueueNo();
        Install();
    };
    openAndInstallAnswering(true);
    ASSERT_EQ(Dialogs->Calls().size(), 2u) << AllMessages();
    EXPECT_TRUE(
        Message(0).contains(QStringLiteral("keeps it, with everything in it, where the game does not load it: "
                                           "\"aaa_kvx_dir.vpk\" as %1, with its data files \"aaa_kvx_000.vpk\" "
                                           "and \"aaa_kvx_001.vpk\" as \".kvx-old-1_000.vpk\" and "
                                           "\".kvx-old-1_001.vpk\". Nothing in it is deleted; to bring it back, "
                                           "rename each file kept to its old name again.")
                                .arg(Quoted(Custom / ".kvx-old-1"))))
        << AllMessages();
    EXPECT_TRUE(LastMessage().endsWith(QStringLiteral(
        "\"aaa_kvx_dir.vpk\", an earlier KVX-HUD install that the game loaded before the new one, is now kept as "
        "\".kvx-old-1\" beside it, with its data files \"aaa_kvx_000.vpk\" and \"aaa_kvx_001.vpk\" as "
        "\".kvx-old-1_000.vpk\" and \".kvx-old-1_001.vpk\", where the game does not load them; nothing in them was "
        "deleted. To bring it back, rename each of them to its old name again.")))
        << AllMessages();

    // Left where it is, the result names what to delete with it.
    Page.reset();
    Dialogs->Clear();
    for (const auto& [kept, old] : BeforeOurs[2].KeptAs)
        fs::rename(Custom / kept, Custom / old);
    openAndInstallAnswering(false);
    EXPECT_TRUE(LastMessage().contains(
        QStringLiteral("The game still loads the earlier KVX-HUD install \"aaa_kvx_dir.vpk\" (with its data files "
                       "\"aaa_kvx_000.vpk\" and \"aaa_kvx_001.vpk\") before the new one")))
        << AllMessages();
    EXPECT_TRUE(fs::exists(Custom / "aaa_kvx_000.vpk"));
}

// A set packed from ours drops the folder "aaa_kvx" it was packed from and
// a player's "aaa_kvx_colors": Yes keeps the folder aside with the set, and
// every sentence says what the game loads once the set is gone.
TEST_F(OursInEveryForm, WhatASetKeptAsideLetsInIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(InstallFresh());
    PackSet(Custom, "aaa_kvx");
    fs::copy(Custom / "kvx", Custom / "aaa_kvx", fs::copy_options::recursive);
    fs::create_directories(Custom / "aaa_kvx_colors/resource");
    // A file the install writes too, spelled as the game opens it.
    WriteFile(Custom / "aaa_kvx_colors/resource/clientscheme.res", "Scheme\n{\n}\n");
    Dialogs->QueueNo();
    OpenPageAndLetItCheck();
    Dialogs->Clear();
    Dialogs->WhileAsking = [this] { Dialogs->QueueYes(); };
    Install();
    Dialogs->WhileAsking = nullptr;
    ASSERT_GE(Dialogs->Calls().size(), 2u) << AllMessages();
    EXPECT_TRUE(Message(0).contains(QStringLiteral(
        "The game leaves \"aaa_kvx\" out for now, as it does an entry sorted just before an archive \"_dir.vpk\" "
        "whose name starts like it, but loads it once that archive is kept aside.")))
        << AllMessages();
    EXPECT_TRUE(Message(0).contains(QStringLiteral("\"aaa_kvx\" as %1").arg(Quoted(Custom / ".kvx-old-2"))))
        << AllMessages();
    EXPECT_TRUE(Message(0).contains(QStringLiteral("The game then loads \"aaa_kvx_colors\", which it leaves out for "
                                                   "now, before the new KVX-HUD")))
        << AllMessages();
    // Left out beside the set, the folder was never loaded: it is not said to have been.
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(
        "\"aaa_kvx\", an earlier KVX-HUD install that the game left out beside an archive set kept aside with it, "
        "and would have loaded before the new one once that set was gone, is now kept as")))
        << AllMessages();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("\"aaa_kvx_dir.vpk\", an earlier KVX-HUD install")))
        << AllMessages();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(
        "With the earlier KVX-HUD install kept aside, the game now loads \"aaa_kvx_colors\", which it left out "
        "beside it, before the KVX-HUD and shows the files there instead of the KVX-HUD's where both have one.")))
        << AllMessages();
    EXPECT_EQ(MountedNames(Custom), std::set<std::string>({"aaa_kvx_colors", "kvx"}));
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
                                         "or remove \"kvx_dir.vpk\" so that the KVX-HUD is loaded. Installing again "
                                         "does not change that.\n\nDo you want to install again now?"));
    // Return leads to renaming it, not to an install that cannot help.
    EXPECT_EQ(Dialogs->Calls()[0].Default, Dialogs::TDefaultAnswer::No);
}

// An addon unpacked one level too high left its gameinfo.txt in "custom":
// the chosen "custom" stays the game's, and the install goes into custom/kvx.
TEST_F(OursInEveryForm, AStrayGameInfoInCustomNeverMakesItAGameFolder)
{
    Custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    fs::create_directories(Custom / "aaa_maps/maps");
    WriteFile(Custom / "gameinfo.txt", "\"GameInfo\"\n{\n\tgame\t\"Some Map Pack\"\n}\n");
    Choose(Games::Hl2Deathmatch, Custom);
    Dialogs->QueueYes();
    Install();
    EXPECT_TRUE(LastMessage().startsWith(Success)) << AllMessages();
    EXPECT_TRUE(HasInstallMarker(Custom / "kvx"));
    EXPECT_FALSE(fs::exists(Custom / "custom"));
    EXPECT_EQ(Settings().Installation.UnpackPath, Custom.u16string());
}

} // namespace
