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
std::string PathTheInstallPageFinds(const fs::path& home, TGame game)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    Dialogs::TFakeDialogsScope dialogs;
    AppData.Settings.Installation.Game = game;
    AppData.Settings.Installation.UnpackPath.clear();
    auto page = std::make_unique<TF_InstallToGame>(nullptr);
    page->show();
    WaitForTheFolderShown(*page);
    const std::string shown = page->TE_Path->text().toStdString();
    // Showing the page saves nothing: the folder becomes the player's
    // setting when they choose it or install there.
    EXPECT_TRUE(AppData.Settings.Installation.UnpackPath.empty());
    EXPECT_TRUE(dialogs->Calls().empty());
    page.reset();
    qputenv("HOME", savedHome);
    return shown;
}

class FoundGameFolder : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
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
        const char* Found;  // expected below steamapps
    };
    const TGameCase cases[] = {
        {Games::Hl2Deathmatch, Second, "common/Half-Life 2 Deathmatch/hl2mp",
         "common/Half-Life 2 Deathmatch/hl2mp/custom"},
        {Games::Hl2Classic, Default, "common/Half-Life 2/hl2_complete", "common/Half-Life 2/hl2_complete"},
        {Games::Portal, Default, "common/Portal/portal", "common/Portal/portal/custom"},
        {Games::PortalRtx, Second, "common/PortalRTX/portal_rtx", "common/PortalRTX/portal_rtx/custom"},
        {Games::Hl2Mmod, Default, "sourcemods/HL2MMod_Beta", "sourcemods/HL2MMod_Beta/custom"},
    };
    for (const TGameCase& test : cases) {
        fs::create_directories(test.Library / "steamapps" / test.Folder);
        EXPECT_EQ(FindGameInstallFolder(test.Game, SteamLibraries(Home)),
                  std::optional<fs::path>(RealPath(test.Library) / "steamapps" / test.Found))
            << test.Folder;
        // No "custom" is made by looking.
        EXPECT_FALSE(fs::exists(test.Library / "steamapps" / test.Folder / "custom")) << test.Folder;
    }
    // Of two MMOD games in one library the first by name; a bare "HL2MMod_" or a file is none.
    fs::create_directories(Default / "steamapps/sourcemods/HL2MMod_");
    WriteFile(Default / "steamapps/sourcemods/HL2MMod_Aaa", "a file");
    fs::create_directories(Default / "steamapps/sourcemods/HL2MMod_Alpha");
    fs::create_directories(Second / "steamapps/sourcemods/HL2MMod_Aaa");
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Mmod, SteamLibraries(Home)),
              std::optional<fs::path>(RealPath(Default) / "steamapps/sourcemods/HL2MMod_Alpha/custom"));
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Rtx, SteamLibraries(Home)), std::nullopt);
}

TEST_F(FoundGameFolder, TheInstallPageFindsTheGameWhereverSteamLives)
{
    for (std::size_t place = 0; place < std::size(SteamPlaces); ++place) {
        SCOPED_TRACE(SteamPlaces[place]);
        const TSteamInPlace steam = MakeSteamInPlace(Scratch.Path, place);
        const fs::path game = steam.OtherLibrary / "steamapps/common/Half-Life 2 Deathmatch/hl2mp";
        fs::create_directories(game);
        // Most games come without "custom": the path names it all the same.
        EXPECT_EQ(PathTheInstallPageFinds(steam.Home, Games::Hl2Deathmatch), (RealPath(game) / "custom").string());
    }
}

TEST_F(FoundGameFolder, InstallPageStartsWithTheFolderFoundWhenNoneIsStored)
{
    const fs::path hl2 = Second / "steamapps/common/Half-Life 2 Update/hl2";
    fs::create_directories(hl2);
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));
    EXPECT_EQ(PathTheInstallPageFinds(Home, Games::Hl2Update), (RealPath(hl2) / "custom").string());
    EXPECT_FALSE(fs::exists(hl2 / "custom"));
    // A game that is in no library leaves the path empty.
    EXPECT_EQ(PathTheInstallPageFinds(Home, Games::Portal), "");

    // A stored folder that is there is the player's choice and stays.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Home.string()));
    const fs::path own = Scratch / "my games/hl2/custom";
    fs::create_directories(own);
    Settings().Installation.Game = Games::Hl2Update;
    Settings().Installation.UnpackPath = own.u16string();
    auto page = std::make_unique<TF_InstallToGame>(nullptr);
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
    const fs::path deathmatch = Default / "steamapps/common/Half-Life 2 Deathmatch/hl2mp";
    const fs::path portal = Second / "steamapps/common/Portal/portal";
    fs::create_directories(deathmatch);
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, Second}));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Home.string()));
    const auto pathShownFor = [this](TGame game) {
        Settings().Installation.Game = game;
        auto page = std::make_unique<TF_InstallToGame>(nullptr);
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
    fs::create_directories(portal);
    EXPECT_EQ(pathShownFor(Games::Portal), (RealPath(portal) / "custom").string());
    qputenv("HOME", savedHome);
}

} // namespace
