// Finding the game's folder in the Steam libraries of this machine, and the
// install page that starts with it.

#include <QLineEdit>

#include "install/InstallGameFolders.h"
#include "install/InstallTestSupport.h"
#include "installpage/InstallPageTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"
#include "steam/SteamLibraries.h"
#include "steam/SteamTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

fs::path RealPath(const fs::path& path)
{
    return fs::canonical(path);
}

// Opens the install page with no folder stored and gives the path it shows.
std::string PathTheInstallPageFinds(TAppData& data, const fs::path& home, TGame game)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    Dialogs::TFakeDialogsScope dialogs;
    data.Settings.Installation.Game = game;
    data.Settings.Installation.UnpackPath.clear();
    auto page = std::make_unique<TF_InstallToGame>(nullptr, data);
    page->show();
    WaitForTheFolderShown(*page);
    const std::string shown = page->TE_Path->text().toStdString();
    // Showing the page saves nothing: the folder becomes the player's
    // setting when they choose it or install there.
    EXPECT_TRUE(data.Settings.Installation.UnpackPath.empty());
    EXPECT_TRUE(dialogs->Calls().empty());
    page.reset();
    qputenv("HOME", savedHome);
    return shown;
}

// A game as Steam installs it into the library: its folder (below
// "steamapps") with its gameinfo.txt, and, for an app, Steam's manifest
// naming its folder below "common". The game folder made.
fs::path MakeSteamGame(const fs::path& library, const fs::path& folder, const std::string& appId)
{
    const fs::path game = library / "steamapps" / folder;
    fs::create_directories(game);
    WriteFile(game / "gameinfo.txt", "\"GameInfo\" { \"game\" \"Fake\" }\n");
    if (!appId.empty())
        WriteFile(library / "steamapps" / ("appmanifest_" + appId + ".acf"),
                  "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId + "\"\n\t\"installdir\"\t\t\"" +
                      std::next(folder.begin())->string() + "\"\n}\n");
    return game;
}

// Where a link of the test leads.
struct TLinkCase {
    const char* What;
    fs::path To;
};

class FoundGameFolder : public ShellInstallTest {
protected:
    void SetUp() override
    {
        ShellInstallTest::SetUp();
        Home = Scratch / "home";
        Default = Home / ".local/share/Steam";
        Second = Scratch / "disk2/SteamLibrary";
        fs::create_directories(Default / "steamapps");
        fs::create_directories(Second / "steamapps");
    }

    fs::path Home, Default, Second;
};

TEST_F(FoundGameFolder, FindsEachGameInTheLibraryThatHasIt)
{
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));

    struct TGameCase {
        TGame Game;
        fs::path Library;
        const char* Folder; // the game's folder made below steamapps, without "custom"
        const char* AppId;  // Steam's, "" for a mod
        const char* Found;  // expected below steamapps
    };
    const TGameCase cases[] = {
        {Games::Hl2Deathmatch, Second, "common/Half-Life 2 Deathmatch/hl2mp", "320",
         "common/Half-Life 2 Deathmatch/hl2mp/custom"},
        {Games::Hl2Classic, Default, "common/Half-Life 2/hl2_complete", "220", "common/Half-Life 2/hl2_complete"},
        {Games::Portal, Default, "common/Portal/portal", "400", "common/Portal/portal/custom"},
        {Games::PortalRtx, Second, "common/PortalRTX/portal_rtx", "2012840", "common/PortalRTX/portal_rtx/custom"},
        {Games::Hl2Mmod, Default, "sourcemods/HL2MMod_Beta", "", "sourcemods/HL2MMod_Beta/custom"},
    };
    for (const TGameCase& test : cases) {
        MakeSteamGame(test.Library, test.Folder, test.AppId);
        EXPECT_EQ(FindGameInstallFolder(test.Game, SteamLibraries(Home)),
                  std::optional<fs::path>(RealPath(test.Library) / "steamapps" / test.Found))
            << test.Folder;
        // No "custom" is made by looking.
        EXPECT_FALSE(fs::exists(test.Library / "steamapps" / test.Folder / "custom")) << test.Folder;
    }
    // Of two MMOD games in one library the first by name; a bare "HL2MMod_",
    // a file or a folder without a gameinfo.txt is none.
    MakeSteamGame(Default, "sourcemods/HL2MMod_", "");
    WriteFile(Default / "steamapps/sourcemods/HL2MMod_Aaa", "a file");
    fs::create_directories(Default / "steamapps/sourcemods/HL2MMod_Aab");
    MakeSteamGame(Default, "sourcemods/HL2MMod_Alpha", "");
    MakeSteamGame(Second, "sourcemods/HL2MMod_Aaa", "");
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Mmod, SteamLibraries(Home)),
              std::optional<fs::path>(RealPath(Default) / "steamapps/sourcemods/HL2MMod_Alpha/custom"));
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Rtx, SteamLibraries(Home)), std::nullopt);
}

TEST_F(FoundGameFolder, TheInstallPageFindsTheGameWhereverSteamLives)
{
    for (std::size_t place = 0; place < std::size(SteamPlaces); ++place) {
        SCOPED_TRACE(SteamPlaces[place]);
        const TSteamInPlace steam = MakeSteamInPlace(Scratch.Path, place);
        const fs::path game = MakeSteamGame(steam.OtherLibrary, "common/Half-Life 2 Deathmatch/hl2mp", "320");
        // Most games come without "custom": the path names it all the same.
        EXPECT_EQ(PathTheInstallPageFinds(Data, steam.Home, Games::Hl2Deathmatch),
                  (RealPath(game) / "custom").string());
    }
}

TEST_F(FoundGameFolder, InstallPageStartsWithTheFolderFoundWhenNoneIsStored)
{
    const fs::path hl2 = MakeSteamGame(Second, "common/Half-Life 2 Update/hl2", "290930");
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));
    EXPECT_EQ(PathTheInstallPageFinds(Data, Home, Games::Hl2Update), (RealPath(hl2) / "custom").string());
    EXPECT_FALSE(fs::exists(hl2 / "custom"));
    // A game that is in no library leaves the path empty.
    EXPECT_EQ(PathTheInstallPageFinds(Data, Home, Games::Portal), "");

    // A stored folder that is there is the player's choice and stays.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Home.string()));
    const fs::path own = Scratch / "my games/hl2/custom";
    fs::create_directories(own);
    Settings().Installation.Game = Games::Hl2Update;
    Settings().Installation.UnpackPath = own.u16string();
    auto page = std::make_unique<TF_InstallToGame>(nullptr, Data);
    page->show();
    WaitForTheFolderShown(*page);
    EXPECT_EQ(page->TE_Path->text().toStdString(), own.string());
    page.reset();
    qputenv("HOME", savedHome);
}

// The page found one game's folder before the player picked another game:
// the folder of the game picked takes its place where Steam has it.
TEST_F(FoundGameFolder, AnotherGamesFolderGivesWayToTheGamePicked)
{
    const fs::path deathmatch = MakeSteamGame(Default, "common/Half-Life 2 Deathmatch/hl2mp", "320");
    const fs::path portal = Second / "steamapps/common/Portal/portal";
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Home.string()));
    const auto pathShownFor = [this](TGame game) {
        Settings().Installation.Game = game;
        auto page = std::make_unique<TF_InstallToGame>(nullptr, Data);
        page->show();
        WaitForTheFolderShown(*page);
        EXPECT_EQ(page->Run->Folder(), page->TE_Path->text().toStdU16String());
        return page->TE_Path->text().toStdString();
    };
    const std::string deathmatchCustom = (RealPath(deathmatch) / "custom").string();
    EXPECT_EQ(pathShownFor(Games::Hl2Deathmatch), deathmatchCustom);
    // The player installed there. Portal is in no library yet: the folder
    // stays, and the install asks about it.
    Settings().Installation.UnpackPath = std::filesystem::path(deathmatchCustom).u16string();
    EXPECT_EQ(pathShownFor(Games::Portal), deathmatchCustom);
    MakeSteamGame(Second, "common/Portal/portal", "400");
    EXPECT_EQ(pathShownFor(Games::Portal), (RealPath(portal) / "custom").string());
    qputenv("HOME", savedHome);
}

// Only the folder Steam's records name is the game's: a leftover of an
// uninstalled copy in another library is not offered, nor a game folder that
// is a link leading out of its library or to another game.
TEST_F(FoundGameFolder, OnlyTheFolderSteamRecordsIsOffered)
{
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));
    const fs::path leftover = MakeSteamGame(Default, "common/Half-Life 2 Deathmatch/hl2mp", "");
    fs::create_directories(leftover / "custom/kvx");
    const fs::path game = MakeSteamGame(Second, "common/Half-Life 2 Deathmatch/hl2mp", "320");
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Deathmatch, SteamLibraries(Home)),
              std::optional<fs::path>(RealPath(Second) / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom"));

    // With no leftover to fall back on, a link is offered nowhere.
    fs::remove_all(leftover);
    const fs::path portal = MakeSteamGame(Default, "common/Portal/portal", "");
    WriteFile(Home / "gameinfo.txt", "\"GameInfo\" { }\n");
    // Named as the game's and holding a gameinfo.txt: only where it lies tells.
    const fs::path outside = Scratch / "elsewhere/hl2mp";
    fs::create_directories(outside);
    WriteFile(outside / "gameinfo.txt", "\"GameInfo\" { }\n");
    const TLinkCase links[] = {
        {"the home folder", Home},
        {"the root folder", "/"},
        {"Portal's folder", portal},
        {"itself", game},
        {"a game's folder outside every library", outside},
    };
    for (const TLinkCase& link : links) {
        SCOPED_TRACE(link.What);
        fs::remove_all(game);
        fs::create_directory_symlink(link.To, game);
        EXPECT_EQ(FindGameInstallFolder(Games::Hl2Deathmatch, SteamLibraries(Home)), std::nullopt);
        EXPECT_EQ(PathTheInstallPageFinds(Data, Home, Games::Hl2Deathmatch), "");
        fs::remove(game);
    }
}

// A game folder of Steam's record whose "custom" is a link out of it is not
// filled in: the install would write where the link leads.
TEST_F(FoundGameFolder, ACustomFolderLeadingOutOfTheGameIsNotOffered)
{
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default}));
    const fs::path game = MakeSteamGame(Default, "common/Half-Life 2 Deathmatch/hl2mp", "320");
    const fs::path otherCustom = MakeSteamGame(Default, "common/Half-Life 2 Update/hl2", "290930") / "custom";
    fs::create_directories(otherCustom);
    fs::create_directories(game / "maps");
    const TLinkCase links[] = {
        {"the home folder", Home},
        {"the root folder", "/"},
        {"another game's custom folder", otherCustom},
    };
    for (const TLinkCase& link : links) {
        SCOPED_TRACE(link.What);
        fs::create_directory_symlink(link.To, game / "custom");
        EXPECT_EQ(FindGameInstallFolder(Games::Hl2Deathmatch, SteamLibraries(Home)), std::nullopt);
        fs::remove(game / "custom");
    }
    // A link that stays inside the game's folder leads nowhere else.
    fs::create_directory_symlink("maps", game / "custom");
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Deathmatch, SteamLibraries(Home)),
              std::optional<fs::path>(RealPath(Default) / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom"));
}

} // namespace
