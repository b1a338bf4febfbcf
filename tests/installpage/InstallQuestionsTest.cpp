// The questions the page asks before it changes anything in the folder: a
// folder the game does not load, other addons, a "kvx" of the player's; No
// leaves the folder as it was.

#include <functional>

#include "gamefiles/VpkWriter.h"
#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"
#include "platform/QtText.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(InstallPage, WrongFolderIsQuestionedAndNoLeavesItAlone)
{
    const fs::path folder = Steam / "common/Half-Life 2 Deathmatch/hl2mp";
    fs::create_directories(folder);
    Choose(Games::Hl2Deathmatch, folder);
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Warning);
    EXPECT_EQ(LastMessage(), QStringLiteral("The selected path doesn't correspond to the selected game correctly. The "
                                            "path must end with the string:\n\n\"common/Half-Life 2 "
                                            "Deathmatch/hl2mp/custom\"\n\nDo you want to continue unpacking?"));
    EXPECT_TRUE(fs::is_empty(folder));

    // Yes installs there all the same.
    Dialogs->QueueYes();
    Install();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("the chosen folder is no game's \"custom\" folder")));
    EXPECT_TRUE(fs::exists(folder / "kvx/scripts/hudlayout.res"));
}

// The SDK's sourcemod gameinfo.txt mounts only the base install's custom
// folders: the page says so before installing where the game never looks.
TEST_F(InstallPage, AFolderTheGameDoesNotLoadIsQuestioned)
{
    const QString UnloadedYes = QStringLiteral("By pressing \"Yes\" the program installs into it all the same, and "
                                               "the game will not show the KVX-HUD.\n\nDo you want to continue "
                                               "unpacking?");
    const fs::path custom = ChooseGame(Games::Hl2Mmod);
    const fs::path game = custom.parent_path();
    const fs::path base = Steam / "common/Source SDK Base 2013 Singleplayer";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SteamAppId 243730 SearchPaths {
        game+mod                  |all_source_engine_paths|hl2/custom/*
        game+mod+default_write_path  |gameinfo_path|.
        game+mod                  |gameinfo_path|HL2MMod_Test_pak.vpk
        game                      |all_source_engine_paths|hl2
    } } })");
    fs::create_directories(base / "hl2/custom");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Warning);
    EXPECT_EQ(LastMessage(), QStringLiteral("The game does not load files from this folder:\n\n\"") +
                                 ToQString((custom / "kvx").u16string()) +
                                 QStringLiteral("\"\n\nIt loads custom files from the folders inside:\n\n\"") +
                                 ToQString((base / "hl2/custom").u16string()) +
                                 QStringLiteral("\"\n\n") + UnloadedYes);
    EXPECT_TRUE(fs::is_empty(custom)) << "No changes nothing";

    // Yes installs all the same, and the result says the game will not show it.
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_EQ(LastMessage(), Success + QStringLiteral("\n\nThe game does not load files from \"") +
                                 ToQString(custom.u16string()) +
                                 QStringLiteral("\", so it does not show the KVX-HUD: install into the game's "
                                                "\"custom\" folder to see it."));
    EXPECT_TRUE(fs::exists(custom / "kvx/scripts/hudlayout.res"));

    // Its custom files in a Steam app of which Steam has no record: the question says so.
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  |appid_243999|hl2/custom/*
        game+mod  |gameinfo_path|.
        game+mod  |gameinfo_path|HL2MMod_Test_pak.vpk
    } } })");
    Dialogs->QueueNo();
    Install();
    EXPECT_EQ(LastMessage(), QStringLiteral("The game does not load files from this folder:\n\n\"") +
                                 ToQString((custom / "kvx").u16string()) +
                                 QStringLiteral("\"\n\nThe program could not find the folder of Steam app 243999, "
                                                "which its gameinfo.txt loads files from: Steam has no record of "
                                                "that app on this computer.\n\n") +
                                 UnloadedYes);

    // Mounted by its own wildcard, or named itself: no question.
    for (const char* entry : {"|gameinfo_path|custom/*", "|gameinfo_path|custom/kvx"}) {
        WriteBytes(game / "gameinfo.txt", std::string("GameInfo { FileSystem { SearchPaths { game+mod ") + entry +
                                              " game+mod |gameinfo_path|. game+mod |gameinfo_path|HL2MMod_Test_pak.vpk } } }");
        const std::size_t calls = Dialogs->Calls().size();
        Install();
        EXPECT_EQ(LastMessage(), Success) << entry;
        EXPECT_EQ(Dialogs->Calls().size(), calls + 1) << entry;
    }
}

TEST_F(InstallPage, ConflictsAreQuestionedAndAPlayersKvxIsKeptWhereTheGameDoesNotLoadIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Update);
    WriteFile(folder / "other.vpk", "x");
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(),
              QStringLiteral("The program has detected \"other.vpk\" inside the folder ") + Quoted(folder) +
                  QStringLiteral(". It is no archive the game can open (it is empty or damaged), so the game loads "
                                 "nothing from it; remove it if you do not need it.\n\nBy pressing \"Yes\" the "
                                 "program installs into the folder \"kvx\" and leaves \"other.vpk\" as it "
                                 "is.\n\nAddons the game loads after the KVX-HUD keep their weapon values, icons "
                                 "and texts: the install merges the KVX-HUD's weapon scripts, icon lists and texts "
                                 "with theirs. Files the KVX-HUD replaces whole, such as its schemes and layouts "
                                 "(clientscheme.res, hudlayout.res), hide those of such an addon.\n\nDo you want "
                                 "to continue unpacking?"));
    EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Question);
    EXPECT_FALSE(fs::exists(folder / "kvx"));

    fs::remove(folder / "other.vpk");
    fs::create_directories(folder / "kvx/old");
    WriteFile(folder / "kvx/old/file.txt", "x");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(folder / ".kvx-old-1") +
                                    QStringLiteral(", where the game does not load it.")));
    EXPECT_EQ(Message(1), Success + QStringLiteral("\n\n") + KeptText("kvx", folder / ".kvx-old-1"));
    EXPECT_EQ(TreeBelow(folder / "kvx"), DefaultInstallTree(Games::Hl2Update));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1/old/file.txt"), "x");

    // What is kept aside is out of the game's sight: the next install asks nothing.
    Dialogs->Clear();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(folder / "kvx"), DefaultInstallTree(Games::Hl2Update));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1/old/file.txt"), "x");
    EXPECT_FALSE(fs::exists(folder / ".kvx-old-2"));

    // Addons beside a "kvx" of the player's: every entry is named, and only
    // the addons are said to be loaded beside and left as they are.
    fs::create_directories(folder / "aaa_addon");
    fs::create_directories(folder / "bbb_addon");
    fs::remove_all(folder / "kvx");
    fs::create_directories(folder / "kvx");
    WriteFile(folder / "kvx/notes.txt", "mine");
    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("The program has detected \"aaa_addon\", \"bbb_addon\" and \"kvx\" inside the folder ") +
        Quoted(folder) + QStringLiteral(". The game loads \"aaa_addon\" and \"bbb_addon\" beside the KVX-HUD")))
        << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("leaves \"aaa_addon\" and \"bbb_addon\" as they are.")))
        << LastMessage().toStdString();
}

// With an earlier version's folder kept where the game loads it, the player's
// own "kvx" goes to the next name: the question promises the name it gets.
TEST_F(InstallPage, TheQuestionNamesTheFolderThePlayersKvxIsReallyKeptIn)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(custom / "KVX.old-1");
    WriteFile(custom / "KVX.old-1/hud.txt", "an earlier version's keep");
    fs::create_directories(custom / "kvx");
    WriteFile(custom / "kvx/notes.txt", "the player's notes");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(Message(0).contains(KeepPromise(custom / ".kvx-old-2")))
        << Message(0).toStdString();
    EXPECT_EQ(ReadFile(custom / ".kvx-old-2/notes.txt"), "the player's notes");
    EXPECT_EQ(ReadFile(custom / ".kvx-old-1/hud.txt"), "an earlier version's keep");
    EXPECT_TRUE(Message(1).startsWith(Success + QStringLiteral("\n\n"))) << Message(1).toStdString();
    EXPECT_TRUE(LastMessage().contains(KeptText("kvx", custom / ".kvx-old-2"))) << LastMessage().toStdString();
}

// Each question with the folder as it stands when it is asked: No or Escape
// changes nothing on the disk ("custom" is not made either), Return answers
// No wherever Yes breaks the game or hides the player's files, and Yes to
// every question ends with the result.
TEST_F(InstallPage, EveryQuestionComesBeforeAnyChangeAndDefaultsByItsDanger)
{
    using Dialogs::TDefaultAnswer;
    struct TCase {
        const char* Name;
        std::function<fs::path()> Make; // returns the folder the install goes into
        TDefaultAnswer Default;
        int Questions; // asked in all
        // The game shows the new install and nothing was kept aside: a plain
        // success; else installed, with a warning.
        bool Plain = true;
        // Asked before No ends it: No to moving a folder aside goes on
        // (Escape ends it at once).
        std::size_t AskedOnNo = 1;
    };
    const auto sourcemodWithoutCustom = [this] {
        const fs::path custom = ChooseGame(Games::Hl2Mmod);
        WriteBytes(custom.parent_path() / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
            game+mod |all_source_engine_paths|hl2/custom/*
            game+mod |gameinfo_path|.
            game+mod |gameinfo_path|HL2MMod_Test_pak.vpk
        } } })");
        fs::remove_all(custom);
        return custom;
    };
    const TCase cases[] = {
        {"a folder the game does not load, not made yet", sourcemodWithoutCustom, TDefaultAnswer::No, 1, false},
        {"a folder inside custom",
         [this] {
             const fs::path inside = ChooseGame(Games::Portal) / "my_hud";
             fs::create_directories(inside);
             Settings().Installation.UnpackPath = inside.u16string();
             return inside;
         },
         TDefaultAnswer::No, 2, false},
        {"a folder that stops the game",
         [this] {
             const fs::path custom = ChooseGame(Games::Portal);
             fs::create_directories(custom / "materials/vgui");
             return custom;
         },
         TDefaultAnswer::Yes, 1, false, 2},
        {"a kvx of the player's",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Update);
             fs::create_directories(custom / "kvx");
             WriteFile(custom / "kvx/notes.txt", "mine");
             return custom;
         },
         TDefaultAnswer::No, 1, false},
        {"another HUD beside",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Update);
             WriteFile(custom / "other_hud.vpk", "x");
             return custom;
         },
         TDefaultAnswer::Yes, 1},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        fs::remove_all(Steam);
        const fs::path folder = test.Make();
        const std::map<std::string, std::string> before = TreeContents(Steam);
        for (const bool escape : {false, true}) {
            Dialogs->Clear();
            if (escape)
                Dialogs->QueueCancel();
            else
                Dialogs->QueueNo();
            Install();
            ASSERT_EQ(Dialogs->Calls().size(), escape ? 1u : test.AskedOnNo);
            EXPECT_TRUE(Dialogs->LastCall().IsQuestion());
            EXPECT_EQ(Dialogs->Calls().front().Default, test.Default);
            EXPECT_EQ(TreeContents(Steam), before) << (escape ? "Escape" : "No");
        }
        Dialogs->Clear();
        for (int i = 0; i < test.Questions; ++i)
            Dialogs->QueueYes();
        Install();
        const auto result =
            std::find_if(Dialogs->Calls().begin(), Dialogs->Calls().end(),
                         [](const Dialogs::TDialogCall& call) { return !call.IsQuestion(); });
        ASSERT_NE(result, Dialogs->Calls().end()) << LastMessage().toStdString();
        EXPECT_EQ(result - Dialogs->Calls().begin(), test.Questions);
        EXPECT_EQ(result->Caption,
                  test.Plain ? QStringLiteral("Success") : QStringLiteral("Installed, with a warning"));
        EXPECT_TRUE(result->Text.startsWith(Success)) << result->Text.toStdString();
        EXPECT_EQ(result + 1, Dialogs->Calls().end());
        EXPECT_EQ(InstalledState(folder / "kvx"), TInstalledState::Unchanged);
        Page.reset();
    }
}

// A folder named as one of the game's own in "custom" stops the game at its
// start, whatever comes before it: the page offers to move it aside. No
// leaves it and is told again with the rest; Yes keeps it under a name the
// game never looks at, with nothing in it deleted, and the game starts.
TEST_F(InstallPage, AGameFolderNameInCustomIsOfferedToBeMovedAside)
{
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(folder / "a_hud");
    fs::create_directories(folder / "Resource/ui");
    WriteBytes(folder / "Resource/ui/mine.res", "\"mine\" {}");
    Dialogs->QueueNo();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Message(0),
              QStringLiteral("The program has detected \"Resource\" inside the folder ") + Quoted(folder) +
                  QStringLiteral(". The game does not start "
                             "while it is there: it takes a folder of that name in \"custom\" for the game's own "
                             "files put there by mistake, and stops with an error.\n\nBy pressing \"Yes\" the "
                             "program keeps it, with everything in it, where the game does not look: \"Resource\" as "
                             "\"") +
                  ToQString((folder / ".Resource-old-1").u16string()) +
                  QStringLiteral("\". Nothing in it is deleted; to use its files, move them into a folder of their "
                                 "own inside \"custom\" (\"custom/my_addon/scripts\", for scripts).\n\nBy pressing "
                                 "\"No\" the program leaves it where it is and asks once more before it "
                                 "installs beside it; the game does not start while it is there.\n\nDo you want "
                                 "to move it aside?"));
    EXPECT_EQ(Dialogs->Calls()[0].Default, Dialogs::TDefaultAnswer::Yes);
    // Left where it is, it is named again, and the install is dangerous.
    EXPECT_EQ(Message(1),
              QStringLiteral("The program has detected \"a_hud\" and \"Resource\" inside the folder ") + Quoted(folder) +
                  QStringLiteral(". The game does not start "
                             "while \"Resource\" is there: it takes a folder of that name in \"custom\" for files put there by "
                             "mistake. Move its files into a folder of their own inside \"custom\".\n\nBy pressing "
                             "\"Yes\" the program installs into the folder \"kvx\" and leaves \"Resource\" as it "
                             "is.\n\nDo you want to continue unpacking?"));
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_FALSE(fs::exists(folder / "kvx"));
    EXPECT_TRUE(fs::is_directory(folder / "Resource/ui"));

    Dialogs->Clear();
    Dialogs->QueueYes();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_TRUE(Message(1).startsWith(QStringLiteral("The program has detected \"a_hud\" inside the folder ") +
                                      Quoted(folder) + QStringLiteral(".")))
        << Message(1).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_EQ(LastMessage(), Success + QStringLiteral("\n\n\"Resource\", which stopped the game at its start, is now "
                                                      "kept as \".Resource-old-1\" beside it, where the game does "
                                                      "not look; nothing in it was deleted. To use its files, move "
                                                      "them into a folder of their own inside \"custom\"."));
    EXPECT_FALSE(fs::exists(folder / "Resource"));
    EXPECT_EQ(ReadBytes(folder / ".Resource-old-1/ui/mine.res"), "\"mine\" {}");
    EXPECT_EQ(InstalledState(folder / "kvx"), TInstalledState::Unchanged);
}

// The engine stops at such a folder when it lists "custom", before a
// "_dir.vpk" beside it drops it: it is offered to be moved aside all the
// same, each under a name of its own past those already taken, and left
// there it ends in a warning that the game does not start.
TEST_F(InstallPage, AGameFolderNameDroppedByAnArchiveStillStopsTheGame)
{
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    fs::create_directories(folder / "scripts");
    fs::create_directories(folder / ".scripts-old-1");
    fs::create_directories(folder / "materials");
    WriteVpk(folder, "scripts", {{"scripts/hudlayout.res", "\"Resource/HudLayout.res\" {}"}});
    Dialogs->QueueNo();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 3u);
    EXPECT_TRUE(Message(0).startsWith(QStringLiteral("The program has detected \"materials\" and \"scripts\" inside "
                                                     "the folder ") +
                                      Quoted(folder) + QStringLiteral(". The game does not start while they are there")))
        << Message(0).toStdString();
    EXPECT_TRUE(Message(0).contains(QStringLiteral("\"scripts\" as \"") +
                                    ToQString((folder / ".scripts-old-2").u16string())))
        << Message(0).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The game does not start while \"materials\" is in \"custom\"")))
        << LastMessage().toStdString();
    EXPECT_TRUE(fs::is_directory(folder / "scripts"));
    EXPECT_TRUE(fs::is_directory(folder / "materials"));

    Dialogs->Clear();
    Dialogs->QueueYes();
    Dialogs->QueueYes();
    Install();
    EXPECT_FALSE(LastMessage().contains(QStringLiteral("does not start"))) << LastMessage().toStdString();
    EXPECT_TRUE(fs::is_directory(folder / ".scripts-old-2"));
    EXPECT_TRUE(fs::is_directory(folder / ".materials-old-1"));
    EXPECT_FALSE(fs::exists(folder / "scripts"));
    EXPECT_FALSE(fs::exists(folder / "materials"));
    EXPECT_TRUE(fs::exists(folder / "scripts_dir.vpk"));
}

TEST_F(InstallPage, KvxThatIsAFileIsNeverDeleted)
{
    const fs::path folder = ChooseGame(Games::Hl2Deathmatch);
    WriteFile(folder / "kvx", "the player's file");
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success + QStringLiteral("\n\n") + KeptText("kvx", folder / ".kvx-old-1"));
    EXPECT_EQ(ReadFile(folder / ".kvx-old-1"), "the player's file");
    EXPECT_EQ(InstalledState(folder / "kvx"), TInstalledState::Unchanged);
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

} // namespace
