// The chosen folder is known by where it leads, through the real page: a
// link to the game's custom folder, the game's own folder, "custom/kvx"
// itself, a Proton game's "Custom" beside a real "custom", a path spelled
// with extra slashes. Each installs where the game loads it and saves one
// spelling; a custom folder that is a link to the home folder is asked
// about before anything is written, one on a second disk is not.

#include <algorithm>

#include "install/InstallMarker.h"
#include "installpage/InstallPageTestSupport.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

class FolderByWhereItLeads : public InstallPageTest {
protected:
    // Installs into the game's fake folder, chosen, and closes the page.
    fs::path InstalledInto(TGame game, const std::string& flags = "")
    {
        const fs::path custom = ChooseGame(game, flags);
        Install();
        EXPECT_EQ(LastMessage(), Success);
        Page.reset();
        return custom;
    }

    // What the page's check asks on opening, answered No; empty unless it
    // asks exactly once.
    QString CheckAsks()
    {
        Dialogs->Clear();
        Dialogs->QueueNo();
        OpenPageAndLetItCheck();
        EXPECT_EQ(Dialogs->Calls().size(), 1u);
        return Dialogs->Calls().size() == 1 ? LastMessage() : QString();
    }

    // Installs with every question answered so; how often it was asked
    // whether to install where the chosen folder leads, out of the game.
    std::size_t InstallAnswering(bool yes)
    {
        Dialogs->Clear();
        Dialogs->WhileAsking = [this, yes] { yes ? Dialogs->QueueYes() : Dialogs->QueueNo(); };
        Install();
        Dialogs->WhileAsking = nullptr;
        const std::vector<Dialogs::TDialogCall>& calls = Dialogs->Calls();
        return std::size_t(std::count_if(calls.begin(), calls.end(), [](const Dialogs::TDialogCall& call) {
            return call.Text.contains(QStringLiteral("which is not inside the game's folder"));
        }));
    }
};

struct TChoiceCase {
    const char* What;
    TGame Game;
    const char* Flags;
    // The folder the player chose, from the game's custom folder and the home folder.
    fs::path (*Chosen)(const fs::path& custom, const fs::path& home);
    // Where the install must go, and the folder saved after it.
    fs::path (*Written)(const fs::path& custom);
    fs::path (*Saved)(const fs::path& custom, const fs::path& home);
};

fs::path LinkInHome(const fs::path& custom, const fs::path& home)
{
    fs::create_directory_symlink(custom, home / "my-hud-folder");
    return home / "my-hud-folder";
}

fs::path ItsGameFolder(const fs::path& custom, const fs::path&)
{
    return custom.parent_path().string() + "/";
}

fs::path ItsKvx(const fs::path& custom, const fs::path&)
{
    return custom / "kvx";
}

// A Windows depot's "Custom" beside the "custom" the player made: Wine opens "custom".
fs::path UpperBesideLower(const fs::path& custom, const fs::path&)
{
    fs::create_directories(custom.parent_path() / "custom");
    return custom;
}

fs::path ExtraSlashes(const fs::path& custom, const fs::path&)
{
    return custom.parent_path().string() + "///" + custom.filename().string() + "//";
}

fs::path Itself(const fs::path& custom)
{
    return custom;
}

fs::path LowerBeside(const fs::path& custom)
{
    return custom.parent_path() / "custom";
}

fs::path SavedAsChosen(const fs::path& custom, const fs::path& home)
{
    return fs::is_symlink(home / "my-hud-folder") ? home / "my-hud-folder" : custom;
}

fs::path SavedLowerBeside(const fs::path& custom, const fs::path&)
{
    return LowerBeside(custom);
}

const TChoiceCase ChoiceCases[] = {
    {"a link to custom, Linux-native", Games::Hl2Deathmatch, "", LinkInHome, Itself, SavedAsChosen},
    {"a link to custom, under Proton", Games::Hl2Rtx, "", LinkInHome, Itself, SavedAsChosen},
    {"the game's folder, Linux-native", Games::Hl2Deathmatch, "", ItsGameFolder, Itself, SavedAsChosen},
    {"the game's folder, under Proton with Custom", Games::Hl2Rtx, "--custom=Custom", ItsGameFolder, Itself,
     SavedAsChosen},
    {"custom/kvx itself", Games::Hl2Update, "", ItsKvx, Itself, SavedAsChosen},
    {"Custom beside custom under Proton", Games::Hl2Rtx, "--custom=Custom", UpperBesideLower, LowerBeside,
     SavedLowerBeside},
    {"extra slashes", Games::Hl2Update, "", ExtraSlashes, Itself, SavedAsChosen},
};

TEST_F(FolderByWhereItLeads, EachSpellingInstallsWhereTheGameLoadsItAndSavesOneFolder)
{
    for (const TChoiceCase& c : ChoiceCases) {
        SCOPED_TRACE(c.What);
        const fs::path custom = MakeFakeGame(Steam, c.Game, "intact", {}, c.Flags);
        Choose(c.Game, c.Chosen(custom, Home));
        Dialogs->Clear();
        Install();
        EXPECT_EQ(Dialogs->Calls().size(), 1u) << Message(0).toStdString();
        EXPECT_EQ(LastMessage(), Success);
        EXPECT_TRUE(HasInstallMarker(c.Written(custom) / "kvx"));
        EXPECT_FALSE(fs::exists(custom / "kvx/kvx"));
        EXPECT_EQ(fs::path(Settings().Installation.UnpackPath), c.Saved(custom, Home));
        Page.reset();
        fs::remove_all(Steam);
        fs::remove(Home / "my-hud-folder");
    }
}

// Installed through a link, the check reads the game the link leads to: an
// addon added later is asked about.
TEST_F(FolderByWhereItLeads, ThroughALinkTheCheckAsksAfterALaterAddon)
{
    for (const TGame game : {Games::Hl2Deathmatch, Games::Hl2Rtx}) {
        SCOPED_TRACE(int(game));
        const fs::path custom = MakeFakeGame(Steam, game);
        Choose(game, LinkInHome(custom, Home));
        Install();
        ASSERT_EQ(LastMessage(), Success);
        Page.reset();
        fs::create_directories(custom / "zzz_addon/scripts");
        WriteFile(custom / "zzz_addon/scripts/hud_textures.txt", "sprites/x { TextureData { } }");
        Dialogs->Clear();
        Dialogs->QueueNo();
        OpenPageAndLetItCheck();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The addon \"zzz_addon\", which the game loads after the "
                                                            "KVX-HUD")))
            << LastMessage().toStdString();
        Page.reset();
        fs::remove_all(Steam);
        fs::remove(Home / "my-hud-folder");
    }
}

// "custom" a link to the home folder: named before anything is written, and
// No (the default) writes nothing there.
TEST_F(FolderByWhereItLeads, ACustomFolderLeadingOutOfTheGameIsAskedAboutFirst)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    fs::remove_all(custom);
    fs::create_directory_symlink(Home, custom);
    Choose(Games::Hl2Deathmatch, custom);
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(Message(0).startsWith(QStringLiteral("The folder \"%1\" leads to \"%2\", which is not inside the "
                                                     "game's folder")
                                          .arg(QString::fromStdString(custom.string()),
                                               QString::fromStdString(fs::canonical(Home).string()))))
        << Message(0).toStdString();
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_FALSE(fs::exists(Home / "kvx"));
}

// The Yes to a custom folder leading to the home folder is kept with the
// folder and where it leads, through a restart too: asked again only once it
// leads elsewhere, or another folder is chosen.
TEST_F(FolderByWhereItLeads, AFolderLeadingOutIsAskedAboutOnceForWhereItLeads)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    fs::remove_all(custom);
    fs::create_directory_symlink(Home, custom);
    Choose(Games::Hl2Deathmatch, custom);
    ASSERT_EQ(InstallAnswering(true), 1u) << Message(0).toStdString();
    EXPECT_TRUE(HasInstallMarker(Home / "kvx"));
    EXPECT_EQ(InstallAnswering(true), 0u);

    // Kept in Config.ini: the next start does not ask either.
    const fs::path data = Scratch / "data";
    fs::create_directories(data);
    ASSERT_TRUE(SaveSettings(Settings(), data));
    Page.reset();
    TAppSettings restarted;
    ASSERT_TRUE(LoadSettings(restarted, data));
    Settings() = restarted;
    OpenPageAndLetItCheck();
    EXPECT_EQ(InstallAnswering(true), 0u);

    // It leads elsewhere now (a folder above the home folder): asked, and No writes nothing there.
    fs::remove(custom);
    fs::create_directory_symlink(Scratch.Path, custom);
    EXPECT_EQ(InstallAnswering(false), 1u);
    EXPECT_FALSE(fs::exists(Scratch / "kvx"));
    // Back to the home folder: the Yes given for it did not survive the change.
    fs::remove(custom);
    fs::create_directory_symlink(Home, custom);
    EXPECT_EQ(InstallAnswering(true), 1u);

    // Another game's folder leading to the same place is another choice.
    Page.reset();
    const fs::path update = MakeFakeGame(Steam, Games::Hl2Update);
    fs::remove_all(update);
    fs::create_directory_symlink(Home, update);
    Choose(Games::Hl2Update, update);
    EXPECT_EQ(InstallAnswering(true), 1u);
}

// "custom" kept on a second disk is an ordinary setup: nothing is asked, and
// the install goes where the game loads it.
TEST_F(FolderByWhereItLeads, ACustomFolderOnASecondDiskIsInstalledIntoWithoutAQuestion)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    const fs::path otherDisk = Scratch / "otherdisk/hl2dm_custom";
    fs::create_directories(otherDisk);
    fs::remove_all(custom);
    fs::create_directory_symlink(otherDisk, custom);
    Choose(Games::Hl2Deathmatch, custom);
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << Message(0).toStdString();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(InstalledState(otherDisk / "kvx"), TInstalledState::Unchanged);
}

// Under Proton the texts name the custom folder as it is spelled: a folder
// there that stops the game is in "Custom", and kept aside in it.
TEST_F(FolderByWhereItLeads, UnderProtonTheTextsSayCustomAsSpelled)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Rtx, "intact", {}, "--custom=Custom");
    ASSERT_EQ(custom.filename(), "Custom");
    fs::create_directories(custom / "scripts");
    Choose(Games::Hl2Rtx, custom);
    Dialogs->QueueNo();
    Dialogs->QueueYes();
    Install();
    ASSERT_GE(Dialogs->Calls().size(), 2u);
    for (std::size_t i = 0; i < Dialogs->Calls().size(); ++i) {
        EXPECT_FALSE(Message(i).contains(QStringLiteral("\"custom"))) << Message(i).toStdString();
        EXPECT_TRUE(Message(i).contains(QStringLiteral("\"Custom\""))) << Message(i).toStdString();
    }
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("The game does not start while \"scripts\" is in \"Custom\"")))
        << LastMessage().toStdString();
}

// A "kvx" copied (or linked) from Deathmatch into Portal: the check says
// whose it is, never that Steam is busy.
TEST_F(FolderByWhereItLeads, AnInstallCopiedFromAnotherGameIsToldAsSuch)
{
    const fs::path deathmatch = InstalledInto(Games::Hl2Deathmatch);
    const fs::path portal = MakeFakeGame(Steam, Games::Portal);
    fs::copy(deathmatch / "kvx", portal / "kvx", fs::copy_options::recursive);
    Choose(Games::Portal, portal);
    EXPECT_EQ(CheckAsks(), QStringLiteral("The KVX-HUD in this folder was installed for another game, Half-Life 2: "
                                          "Deathmatch, and copied here: its copies of the game's files hold that "
                                          "game's values, not this game's. Installing again makes it for "
                                          "Portal.\n\nDo you want to install again now?"));

    // Linked in, it was written there, never copied here.
    Page.reset();
    fs::remove_all(portal / "kvx");
    fs::create_directory_symlink(deathmatch / "kvx", portal / "kvx");
    EXPECT_EQ(CheckAsks(), QStringLiteral("The KVX-HUD in this folder is a link to \"%1\", where it was installed "
                                          "for another game, Half-Life 2: Deathmatch: its copies of the game's "
                                          "files hold that game's values, not this game's. Installing again makes "
                                          "it for Portal.\n\nDo you want to install again now?")
                               .arg(QString::fromStdString((deathmatch / "kvx").string())));
}

// Deathmatch's "custom" a link to Portal's, with Portal's install in it:
// the check and the install name it as Portal's, Return and No leave it
// byte for byte, and only Yes replaces it, said in the result.
TEST_F(FolderByWhereItLeads, AnotherGamesCustomSharedByALinkIsAskedAboutBeforeItsInstallIsReplaced)
{
    const fs::path portal = InstalledInto(Games::Portal);
    const fs::path deathmatch = MakeFakeGame(Steam, Games::Hl2Deathmatch);
    fs::remove_all(deathmatch);
    fs::create_directory_symlink(portal, deathmatch);
    const std::map<std::string, std::string> portals = TreeContents(portal / "kvx");
    Choose(Games::Hl2Deathmatch, deathmatch);

    const QString where = QString::fromStdString(fs::canonical(portal).string());
    EXPECT_EQ(CheckAsks(), QStringLiteral("The folder \"custom\" leads to \"%1\", the \"custom\" folder of Portal, "
                                          "which the two games share: the KVX-HUD in it is the one installed for "
                                          "Portal, and Portal loads it. Installing again replaces it with one made "
                                          "for Half-Life 2: Deathmatch, which Portal then loads in its place.\n\nDo "
                                          "you want to install again now?")
                               .arg(where));
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    Page.reset();

    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << LastMessage().toStdString();
    EXPECT_EQ(Message(0),
              QStringLiteral("The folder \"%1\" leads to \"%2\", the \"custom\" folder of Portal, which the two games "
                             "share: the folder \"kvx\" in it is the KVX-HUD installed for Portal, and Portal loads "
                             "it.\n\nBy pressing \"Yes\" the program replaces it with a KVX-HUD made for Half-Life 2: "
                             "Deathmatch, which Portal then loads in its place, with this game's values.\n\nBy "
                             "pressing \"No\" the program installs nothing, and Portal keeps its KVX-HUD.\n\nDo you "
                             "want to replace the KVX-HUD of Portal?")
                  .arg(QString::fromStdString(deathmatch.string()), where));
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_EQ(TreeContents(portal / "kvx"), portals);

    Dialogs->Clear();
    Dialogs->WhileAsking = [this] { Dialogs->QueueYes(); };
    Install();
    Dialogs->WhileAsking = nullptr;
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("Portal, which shares the folder \"custom\" with this game, now "
                                                      "loads this KVX-HUD too")))
        << LastMessage().toStdString();
    EXPECT_EQ(RecordedContents(portal / "kvx").Game, Games::Hl2Deathmatch);
}

// The marker as an earlier version wrote it, without the game it was made for.
void AsAnEarlierVersionWroteIt(const fs::path& installed)
{
    const fs::path marker = installed / InstallMarkerFileName;
    std::string text = ReadFile(marker);
    const std::size_t at = text.find("Made for the game (its number in KVX):\n");
    ASSERT_NE(at, std::string::npos) << text;
    text.erase(at, text.find("\n\n", at) + 2 - at);
    WriteFile(marker, text);
}

// An earlier version's marker names no game: one copied from another game
// is known by what it recorded, named when only one game's install records
// that, and never told as the game's files gone while Steam is busy. In its
// own game, files gone are still told so.
TEST_F(FolderByWhereItLeads, AnEarlierVersionsInstallCopiedFromAnotherGameIsToldAsSuch)
{
    const struct {
        TGame From;
        const char* Said;
    } cases[] = {
        {Games::Hl2Deathmatch, "installed for another game, Half-Life 2: Deathmatch, and copied here"},
        {Games::Hl2Update, "installed for another game, and copied here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.From));
        const fs::path from = InstalledInto(c.From);
        ASSERT_NO_FATAL_FAILURE(AsAnEarlierVersionWroteIt(from / "kvx"));
        const fs::path portal = MakeFakeGame(Steam, Games::Portal);
        fs::copy(from / "kvx", portal / "kvx", fs::copy_options::recursive);
        Choose(Games::Portal, portal);
        EXPECT_EQ(CheckAsks(), QStringLiteral("The KVX-HUD in this folder was %1: its copies of the game's files hold "
                                              "that game's values, not this game's. Installing again makes it for "
                                              "Portal.\n\nDo you want to install again now?")
                                   .arg(QLatin1String(c.Said)));
        Page.reset();
        fs::remove_all(Steam);
    }

    const fs::path deathmatch = InstalledInto(Games::Hl2Deathmatch);
    ASSERT_NO_FATAL_FAILURE(AsAnEarlierVersionWroteIt(deathmatch / "kvx"));
    fs::remove(deathmatch.parent_path() / "hl2mp_pak_dir.vpk");
    EXPECT_TRUE(CheckAsks().contains(QStringLiteral("wait until Steam has finished"))) << LastMessage().toStdString();
}

// Under Proton the check names the custom folder as it is spelled, as the
// plan's texts do.
TEST_F(FolderByWhereItLeads, UnderProtonTheCheckSaysCustomAsSpelled)
{
    const fs::path custom = InstalledInto(Games::Hl2Rtx, "--custom=Custom");
    fs::copy(custom / "kvx", custom / "aaa_kvx", fs::copy_options::recursive);
    const QString asked = CheckAsks();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("\"aaa_kvx\" in \"Custom\" is an earlier KVX-HUD install")))
        << asked.toStdString();
    EXPECT_FALSE(asked.contains(QStringLiteral("\"custom"))) << asked.toStdString();
}

// A saved folder on a library whose disk is not mounted names the library.
TEST_F(FolderByWhereItLeads, AFolderOnALibraryThatIsGoneNamesTheLibrary)
{
    const fs::path library = Scratch / "games-disk/SteamLibrary";
    const fs::path custom = library / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom";
    Choose(Games::Hl2Deathmatch, custom);
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().endsWith(QStringLiteral("The Steam library \"%1\" that holds it is not there either: "
                                                      "its disk may not be mounted. Mount it, then try again.")
                                           .arg(QString::fromStdString(library.string()))))
        << LastMessage().toStdString();
}

} // namespace
