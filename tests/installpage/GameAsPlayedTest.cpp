// Installs through the real page into games as players have them: a Windows
// build that Steam runs through Proton, the player's other addons in
// "custom", and a game that Steam updates after the install. Judged by what
// the game reads (tests/install/check_game_view.py, which opens files as the
// Linux build or as Wine opens them and mounts "custom/*" as the engine
// does): everything the game read before the install it reads after.

#include <QTimer>

#include "generators/WeaponScripts.h"
#include "installpage/InstallPageTestSupport.h"
#include "model/TextConversions.h"
#include "platform/QtText.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

class GameAsPlayed : public InstallPageTest {
protected:
    // Opens the page with that many Yes answers queued, and lets the install
    // that its question starts run to its end.
    void OpenPageAndAnswerYes(int answers)
    {
        Dialogs->Clear();
        for (int i = 0; i < answers; ++i)
            Dialogs->QueueYes();
        OpenPageAndLetItCheck();
        ASSERT_TRUE(WaitFor([this] { return LastMessage().startsWith(Success); }, "the install's result came"))
            << LastMessage().toStdString();
        ASSERT_TRUE(InstallEnds());
    }

    // Runs check_game_view.py: "snapshot" writes what the game reads of the
    // files an install merges, "compare" what it reads otherwise now.
    static std::string GameView(const std::string& command, const fs::path& gameFolder, const std::string& view,
                                const fs::path& snapshot)
    {
        std::string line = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_game_view.py " + command +
                           " '" + gameFolder.string() + "' " + view + " '" + snapshot.string() + "'";
        if (command == "snapshot") {
            line += " scripts/hud_textures.txt resource/valve_english.txt resource/valve_russian.txt";
            for (std::size_t i = 0; i < WeaponScriptCountWithoutMmod; ++i)
                line += " scripts/" + std::string(WeaponScripts[i].FileName);
        }
        const fs::path report = snapshot.string() + ".report";
        const int status = std::system((line + " > '" + report.string() + "' 2>&1").c_str());
        const std::string printed = ReadFile(report);
        return status == 0 ? std::string() : (printed.empty() ? "the view checker failed" : printed);
    }

    // What the game reads of its own, with our install out of its sight.
    std::string SnapshotWithoutOurs(const fs::path& custom, const std::string& view, const fs::path& snapshot)
    {
        const bool installed = fs::exists(custom / "kvx");
        if (installed)
            fs::rename(custom / "kvx", custom / ".kvx-aside");
        const std::string result = GameView("snapshot", custom.parent_path(), view, snapshot);
        if (installed)
            fs::rename(custom / ".kvx-aside", custom / "kvx");
        return result;
    }
};

struct TPlayedGame {
    TGame Game;
    // How check_game_view.py reads the game: "native" or "proton", "+mod-weapons" for a weapon loader with a key.
    const char* View;
    const char* Name;
    // The parts of ours whose game files the update changes.
    const char* ChangedParts;
};

constexpr TPlayedGame PlayedGames[] = {
    {Games::Hl2Rtx, "proton", "Half-Life 2 RTX under Proton", "the weapon scripts, which hold the weapons' gameplay values (clip sizes, damage)"},
    {Games::Hl2Update, "native", "Half-Life 2: Update, Linux-native", "the weapon scripts, which hold the weapons' gameplay values (clip sizes, damage)"},
    {Games::Hl2Deathmatch, "native+mod-weapons", "Half-Life 2: Deathmatch, Linux-native",
     "the weapon scripts, which hold the weapons' gameplay values (clip sizes, damage) and the texts of the menus, chat and scoreboard"},
};

// A Windows build's capitals and the pack its gameinfo.txt names in other
// case are read as Wine reads them, and the same capitals stay unread by the
// Linux build; the game reads what it read before.
TEST_F(GameAsPlayed, EverythingTheGameReadBeforeTheInstallItReadsAfter)
{
    for (const TPlayedGame& played : PlayedGames) {
        SCOPED_TRACE(played.Name);
        const fs::path custom = ChooseGame(played.Game);
        const fs::path before = Scratch / "before.json";
        ASSERT_EQ(GameView("snapshot", custom.parent_path(), played.View, before), "");
        Dialogs->Clear();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << LastMessage().toStdString();
        EXPECT_EQ(LastMessage(), Success);
        EXPECT_EQ(GameView("compare", custom.parent_path(), played.View, before), "");
        EXPECT_EQ(CheckInstalledTree(custom / "kvx"), "");
        Page.reset();
        fs::remove_all(Steam);
    }
}

// An addon sorted before "kvx" is used instead of ours and named in the
// question; one sorted after keeps its pistol, icon and token.
TEST_F(GameAsPlayed, ThePlayersOtherAddonsKeepWhatTheyChange)
{
    for (const TPlayedGame& played : PlayedGames) {
        SCOPED_TRACE(played.Name);
        const fs::path custom = ChooseGame(played.Game, "--addons");
        const fs::path before = Scratch / "before.json";
        ASSERT_EQ(GameView("snapshot", custom.parent_path(), played.View, before), "");
        Dialogs->Clear();
        Dialogs->QueueYes();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 2u);
        EXPECT_TRUE(Dialogs->Calls()[0].Text.contains(
            QStringLiteral("The game loads \"aaa_addon\" before the KVX-HUD and uses the files there instead of the "
                           "KVX-HUD's where both have one. Addons the game loads after the KVX-HUD keep their "
                           "weapon values, icons and texts: the install merges the KVX-HUD's weapon scripts, icon "
                           "lists and texts with theirs. Files the KVX-HUD replaces whole, such as its schemes and "
                           "layouts (clientscheme.res, hudlayout.res), hide those of such an addon.\n\nDo you want "
                           "to continue")))
            << Dialogs->Calls()[0].Text.toStdString();
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
        EXPECT_EQ(LastMessage(), Success + QStringLiteral("\n\nThe game loads \"aaa_addon\" before the KVX-HUD and "
                                                          "shows the files there instead of the KVX-HUD's where both "
                                                          "have one."));
        EXPECT_EQ(GameView("compare", custom.parent_path(), played.View, before), "");
        Page.reset();
        fs::remove_all(Steam);
    }
}

// After a game update the page asks, with the question icon, whether to
// install again; No changes nothing, Yes installs and the game's new values
// are read again.
TEST_F(GameAsPlayed, AfterAGameUpdateThePageAsksToInstallAgain)
{
    for (const TPlayedGame& played : PlayedGames) {
        SCOPED_TRACE(played.Name);
        const fs::path custom = ChooseGame(played.Game);
        Dialogs->Clear();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << Dialogs->LastCall().Text.toStdString();
        EXPECT_EQ(LastMessage(), Success);
        Page.reset();
        // Nothing changed: the page asks nothing.
        Dialogs->Clear();
        OpenPageAndLetItCheck();
        EXPECT_TRUE(Dialogs->Calls().empty());
        Page.reset();

        MakeFakeGame(Steam, played.Game, "intact", {}, "--updated");
        const fs::path updated = Scratch / "updated.json";
        ASSERT_EQ(SnapshotWithoutOurs(custom, played.View, updated), "");
        const std::map<std::string, std::string> installed = TreeContents(custom / "kvx");
        Dialogs->Clear();
        Dialogs->QueueNo();
        OpenPageAndLetItCheck();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
        EXPECT_EQ(Dialogs->LastCall().Icon, Dialogs::TQuestionIcon::Question);
        EXPECT_EQ(Dialogs->LastCall().Text,
                  QStringLiteral("The game was updated since the KVX-HUD was installed: it changed %1. Until you "
                                 "install again, the KVX-HUD's copies keep the game's old values there; installing "
                                 "again merges them with the new ones.\n\nDo you want to install again now?")
                      .arg(QString::fromLatin1(played.ChangedParts)));
        EXPECT_EQ(TreeContents(custom / "kvx"), installed) << "No changes nothing";
        EXPECT_NE(GameView("compare", custom.parent_path(), played.View, updated), "") << "our old copies hide it";
        Page.reset();

        OpenPageAndAnswerYes(1);
        EXPECT_EQ(Dialogs->Calls().size(), 2u);
        EXPECT_EQ(GameView("compare", custom.parent_path(), played.View, updated), "");
        Page.reset();
        Dialogs->Clear();
        OpenPageAndLetItCheck();
        EXPECT_TRUE(Dialogs->Calls().empty());
        Page.reset();
        fs::remove_all(Steam);
    }
}

// The classic games are installed into the game's own folder: the next
// install merges onto the game's own files, never onto the copies an earlier
// install left there, and a game update is asked about there as well.
TEST_F(GameAsPlayed, TheClassicGameMergesOntoItsOwnFilesNotOurEarlierCopies)
{
    const fs::path updated = Scratch / "updated.json";
    const fs::path updatedGame =
        MakeFakeGame(Scratch / "Updated/steamapps", Games::Hl2Classic, "intact", {}, "--updated");
    ASSERT_EQ(GameView("snapshot", updatedGame, "native", updated), "");
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    Dialogs->QueueYes(); // the game's folder holds its archives
    Install();
    ASSERT_EQ(LastMessage(), Success);
    Page.reset();

    MakeFakeGame(Steam, Games::Hl2Classic, "intact", {}, "--updated");
    OpenPageAndAnswerYes(1); // to install again, which answers installing into the game's folder
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(Message(0).startsWith(QStringLiteral(
        "The game was updated since the KVX-HUD was installed: it changed the weapon scripts, which hold the "
        "weapons' gameplay values (clip sizes, damage).")));
    EXPECT_EQ(GameView("compare", folder, "native", updated), "");
}

} // namespace

namespace {

// What the game mounts, to the letter of the engine's own rules: folders
// dropped beside a "<p>_dir.vpk", an addon named like ours, a Proton game's
// "Custom" reached through a path spelled "custom", a HUD archive that holds
// the engine's strings before ours. Each installs through the real page and
// the game reads what it read before.
struct TMountCase {
    const char* Name;
    TGame Game;
    const char* View;
    const char* Flags;
    // The chosen folder's last name as the player's path spells it.
    const char* ChosenCustom;
    int YesAnswers;
    // The question says those loaded after ours keep their changes.
    bool AddonAfterOurs;
};

constexpr TMountCase MountCases[] = {
    {"folders left out beside a _dir.vpk", Games::Hl2Deathmatch, "native+mod-weapons", "--layout=dir-vpk", "custom", 1, true},
    {"an addon named kvx.fixes", Games::Hl2Deathmatch, "native+mod-weapons", "--layout=kvx-named", "custom", 1, true},
    {"a HUD archive with the engine's strings before ours", Games::Hl2Update, "native", "--layout=strings-before",
     "custom", 1, false},
    {"Proton's Custom reached as custom", Games::Hl2Rtx, "proton", "--custom=Custom --addons", "custom", 1, true},
    {"Proton's Custom chosen itself", Games::Hl2Rtx, "proton", "--custom=Custom --addons", "Custom", 1, true},
};

class MountedToTheLetter : public GameAsPlayed, public ::testing::WithParamInterface<TMountCase> {};

TEST_P(MountedToTheLetter, TheGameReadsWhatItReadBefore)
{
    const TMountCase& c = GetParam();
    const fs::path custom = MakeFakeGame(Steam, c.Game, "intact", {}, c.Flags);
    const fs::path chosen = custom.parent_path() / c.ChosenCustom;
    Choose(c.Game, chosen);
    const fs::path before = Scratch / "before.json";
    ASSERT_EQ(GameView("snapshot", custom.parent_path(), c.View, before), "");
    Dialogs->Clear();
    for (int i = 0; i < c.YesAnswers; ++i)
        Dialogs->QueueYes();
    Install();
    // An addon before ours is named again in the result.
    EXPECT_TRUE(LastMessage().startsWith(Success)) << Message(0).toStdString();
    EXPECT_EQ(Message(0).contains(QStringLiteral("keep their weapon values")), c.AddonAfterOurs) << Message(0).toStdString();
    EXPECT_EQ(GameView("compare", custom.parent_path(), c.View, before), "");
    EXPECT_EQ(CheckInstalledTree(custom / "kvx"), "");
    // Never a second spelling of the custom folder beside the game's own.
    std::size_t customFolders = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(custom.parent_path()))
        customFolders += ToLowerString(entry.path().filename().string()) == "custom";
    EXPECT_EQ(customFolders, 1u);
}

INSTANTIATE_TEST_SUITE_P(Install, MountedToTheLetter, ::testing::ValuesIn(MountCases),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Where another archive's strings come first, the layout files the install
// writes show the literal labels, never a "#KVX_" token the game cannot resolve.
TEST_F(GameAsPlayed, OurLabelsReachTheGameWhenAnotherHudsStringsComeFirst)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch, "--layout=strings-before");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_TRUE(LastMessage().startsWith(Success)) << LastMessage().toStdString();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(custom / "kvx")) {
        if (entry.path().extension() == ".res") {
            EXPECT_EQ(ReadFile(entry.path()).find("#KVX_"), std::string::npos) << entry.path();
        }
    }
}

// A player's "kvx_dir.vpk" makes the engine leave our "kvx" out: the question
// says so, names it and defaults to No.
TEST_F(GameAsPlayed, AnArchiveThatHidesOursIsNamedAndAskedAboutWithNo)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch, "--layout=kvx-dir-vpk");
    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(
        Message(0).startsWith(QStringLiteral("The program has detected \"kvx_dir.vpk\" inside the folder \"%1\". "
                                             "The game does not load the KVX-HUD while it is there")
                                  .arg(QString::fromStdString(custom.string()))))
        << Message(0).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_FALSE(fs::exists(custom / "kvx"));
}

// The engine's folder beside the game's ("…/Half-Life 2 Deathmatch/hl2")
// is asked about as a folder the game does not load, naming where it does,
// and nothing there is said to stop the game.
TEST_F(GameAsPlayed, TheFolderOneLevelOffIsNamedAsOneTheGameDoesNotLoad)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    const fs::path engineFolder = custom.parent_path().parent_path() / "hl2";
    ASSERT_TRUE(fs::is_directory(engineFolder / "resource"));
    Settings().Installation.UnpackPath = engineFolder.u16string();
    Dialogs->Clear();
    Dialogs->QueueYes(); // the path does not fit the game
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
    EXPECT_TRUE(Message(1).startsWith(QStringLiteral("The game does not load files from this folder")))
        << Message(1).toStdString();
    EXPECT_TRUE(Message(1).contains(PathText(custom))) << Message(1).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    for (std::size_t i = 0; i < Dialogs->Calls().size(); ++i)
        EXPECT_FALSE(Message(i).contains(QStringLiteral("does not start"))) << Message(i).toStdString();
    EXPECT_FALSE(fs::exists(engineFolder / "kvx"));
}

// Subfolders of an addon that the player may not read are passed over: the
// addon the game uses instead of ours is still named. Many of them, so that
// the walk meets one before the file it looks for, in whatever order the
// folder lists them.
TEST_F(GameAsPlayed, AnAddonWithUnreadableSubfoldersIsStillNamed)
{
    KVX_RUN_AS_UNPRIVILEGED_USER();
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch, "--addons");
    std::vector<fs::path> locked;
    for (int i = 0; i < 24; ++i) {
        locked.push_back(custom / "aaa_addon" / ("locked_" + std::to_string(i)));
        fs::create_directories(locked.back() / "inside");
        fs::permissions(locked.back(), fs::perms::none);
    }
    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    for (const fs::path& folder : locked)
        fs::permissions(folder, fs::perms::owner_all);
    ASSERT_FALSE(Dialogs->Calls().empty());
    EXPECT_TRUE(Message(0).contains(QStringLiteral("The game loads \"aaa_addon\" before the KVX-HUD")))
        << Message(0).toStdString();
}

// A name is bytes: one that is not UTF-8 is shown with U+FFFD, markup is
// shown as it is, and neither stops the install.
TEST_F(GameAsPlayed, AnyNameInCustomIsShownAndNeverStopsTheInstall)
{
    const struct {
        const char* Layout;
        QString Named;
    } cases[] = {
        {"--layout=latin1-name", QStringLiteral("\"Espa\uFFFDol\"")},
        {"--layout=markup-name", QStringLiteral("\"<h1>Big\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Layout);
        ChooseGame(Games::Hl2Deathmatch, c.Layout);
        Dialogs->Clear();
        Dialogs->QueueYes();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
        EXPECT_TRUE(Message(0).startsWith(QStringLiteral("The program has detected ") + c.Named))
            << Message(0).toStdString();
        EXPECT_EQ(LastMessage(), Success);
        Page.reset();
        fs::remove_all(Steam);
    }
}

} // namespace
