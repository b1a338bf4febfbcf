// Finding the game's folder in the Steam libraries of this machine, and the
// install page that starts with it.

#include <QLineEdit>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "install/InstallGameFolders.h"
#include "install/InstallTestSupport.h"
#include "installpage/U_InstallToGame.h"
#include "common/FakeDialogs.h"
#include "common/TimeLimits.h"
#include "steam/SteamLibraries.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

struct TVdfCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> Folders;
};

const TVdfCase VdfCases[] = {
    {"current layout",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n\t\t\"label\"\t\t\"\"\n"
     "\t\t\"apps\"\n\t\t{\n\t\t\t\"220\"\t\t\"4\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam "
     "Library\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"320\"\t\t\"1\"\n\t\t}\n\t}\n}\n",
     {"/home/me/.local/share/Steam", "/mnt/games/Steam Library"}},
    {"older layout",
     "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"1\"\t\t\"/mnt/ssd/SteamLibrary\"\n}\n",
     {"/mnt/ssd/SteamLibrary"}},
    {"escaped backslashes and a comment",
     "// written by Steam\n\"libraryfolders\" { \"1\" { \"path\" \"/mnt/odd\\\\name\" } }",
     {"/mnt/odd\\name"}},
    {"a path key deeper down is not a library", "\"libraryfolders\" { \"1\" { \"apps\" { \"path\" \"/nope\" } } }", {}},
    {"not KeyValues", "}}} \"path\" \"/nope\"", {}},
    {"empty file", "", {}},
};

TEST(SteamLibraries, ReadsTheLibraryFoldersOfBothLayouts)
{
    for (const TVdfCase& test : VdfCases) {
        std::vector<std::string> found;
        for (const std::filesystem::path& folder : LibraryFoldersInVdf(test.Text))
            found.push_back(folder.string());
        EXPECT_EQ(found, test.Folders) << test.Name;
    }
}

// "libraryfolders.vdf" as Steam writes it today, listing the libraries in order.
std::string LibraryFoldersVdf(const std::vector<fs::path>& libraries)
{
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i)
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
                "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4735260873958183426\"\n\t\t\"totalsize\"\t\t\"0\"\n"
                "\t\t\"apps\"\n\t\t{\n\t\t\t\"320\"\t\t\"4190823040\"\n\t\t}\n\t}\n";
    return text + "}\n";
}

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
    const std::string shown = page->TE_Path->text().toStdString();
    EXPECT_EQ(AppData.Settings.Installation.UnpackPath, page->TE_Path->text().toStdU16String());
    EXPECT_TRUE(dialogs->Calls().empty());
    page.reset();
    qputenv("HOME", savedHome);
    return shown;
}

class SteamLibrariesOnDisk : public InstallTest {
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

TEST_F(SteamLibrariesOnDisk, FindsEachGameInTheLibraryThatHasIt)
{
    // The second library twice and one that is gone: each library once, only those there.
    WriteFile(Default / "steamapps/libraryfolders.vdf",
              LibraryFoldersVdf({Default, Second, Second.string() + "/", Scratch / "unplugged"}));
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));
    EXPECT_EQ(SteamLibraries(Scratch / "nobody"), std::vector<fs::path>{});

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

TEST_F(SteamLibrariesOnDisk, EveryPlaceSteamLivesInIsSearchedWithTheLibrariesItLists)
{
    // Steam's own install, the usual link, Debian's package, Flatpak, Snap.
    const char* const places[] = {".local/share/Steam", ".steam/steam", ".steam/debian-installation",
                                  ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                  "snap/steam/common/.local/share/Steam"};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const char* const place = places[i];
        SCOPED_TRACE(place);
        // A home of its own for each place, with Steam only there.
        const fs::path home = Scratch / ("home" + std::to_string(i));
        const fs::path steam = home / place;
        const fs::path other = Scratch / ("library" + std::to_string(i)) / "SteamLibrary";
        fs::create_directories(steam / "steamapps/common");
        fs::create_directories(other / "steamapps/common/Half-Life 2 Deathmatch/hl2mp");
        WriteFile(steam / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({steam, other}));

        EXPECT_EQ(SteamLibraries(home), (std::vector<fs::path>{RealPath(steam), RealPath(other)}));
        // Most games come without "custom": the path names it all the same.
        EXPECT_EQ(PathTheInstallPageFinds(home, Games::Hl2Deathmatch),
                  (RealPath(other) / "steamapps/common/Half-Life 2 Deathmatch/hl2mp/custom").string());
    }
}

TEST_F(SteamLibrariesOnDisk, LinksToALibraryListItOnce)
{
    // Steam's usual link, Debian's installation that is the same Steam, and
    // the file listing both libraries again through links.
    fs::create_directories(Home / ".steam");
    fs::create_directory_symlink(Default, Home / ".steam/steam");
    fs::create_directory_symlink("../.local/share/Steam", Home / ".steam/debian-installation");
    fs::create_directory_symlink(Second, Scratch / "games-link");
    WriteFile(Default / "steamapps/libraryfolders.vdf",
              LibraryFoldersVdf({Home / ".steam/steam", Scratch / "games-link", Second / "../SteamLibrary"}));
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));

    // Only the link is there: the library it leads to, by its real path.
    fs::remove_all(Home / ".local");
    fs::create_directories(Scratch / "elsewhere/Steam/steamapps");
    fs::remove(Home / ".steam/steam");
    fs::create_directory_symlink(Scratch / "elsewhere/Steam", Home / ".steam/steam");
    EXPECT_EQ(SteamLibraries(Home), std::vector<fs::path>{RealPath(Scratch / "elsewhere/Steam")});
}

TEST_F(SteamLibrariesOnDisk, TwoSteamsEachHaveTheirListReadThoughOneListsTheOther)
{
    const fs::path flatpak = Home / ".var/app/com.valvesoftware.Steam/.local/share/Steam";
    fs::create_directories(flatpak / "steamapps");
    WriteFile(Default / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({Default, flatpak}));
    WriteFile(flatpak / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({flatpak, Second}));
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(flatpak), RealPath(Second)}));
}

// What is at the path of "libraryfolders.vdf" in each case; each lists, or
// would list, the second library.
struct TOddFile {
    const char* Name;
    void (*Make)(const fs::path& vdf, const std::string& text);
};

const TOddFile OddFiles[] = {
    {"a named pipe nobody writes to",
     [](const fs::path& vdf, const std::string&) { ASSERT_EQ(::mkfifo(vdf.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& vdf, const std::string&) { fs::create_symlink("/dev/zero", vdf); }},
    {"a folder", [](const fs::path& vdf, const std::string&) { fs::create_directory(vdf); }},
    {"a file just over 1 MiB",
     [](const fs::path& vdf, const std::string& text) {
         WriteFile(vdf, text + "// " + std::string(MaxSteamFileSize - text.size() - 2, 'x'));
     }},
    {"a file of 300 MB",
     [](const fs::path& vdf, const std::string& text) {
         WriteFile(vdf, text);
         fs::resize_file(vdf, 300u * 1000 * 1000);
     }},
};

TEST_F(SteamLibrariesOnDisk, AFileThatIsNoSteamFileIsPassedOverAtOnce)
{
    const fs::path vdf = Default / "steamapps/libraryfolders.vdf";
    const std::string text = LibraryFoldersVdf({Default, Second});
    WriteFile(vdf, text);
    ASSERT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));

    for (const TOddFile& odd : OddFiles) {
        SCOPED_TRACE(odd.Name);
        fs::remove_all(vdf);
        odd.Make(vdf, text);
        const auto start = std::chrono::steady_clock::now();
        auto libraries = std::async(std::launch::async, [this] { return SteamLibraries(Home); });
        if (libraries.wait_for(std::chrono::seconds(1)) == std::future_status::timeout) {
            ADD_FAILURE() << "the libraries are still being looked for after a second";
            // Sets a reader waiting on the pipe free, so the test can end.
            const int writer = ::open(vdf.c_str(), O_RDWR | O_NONBLOCK);
            libraries.wait();
            ::close(writer);
        }
        EXPECT_EQ(libraries.get(), std::vector<fs::path>{RealPath(Default)});
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce);
    }
    EXPECT_EQ(ReadSteamFile("/dev/zero"), std::nullopt);
}

TEST_F(SteamLibrariesOnDisk, InstallPageStartsWithTheFolderFoundWhenNoneIsStored)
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
    EXPECT_EQ(page->TE_Path->text().toStdString(), own.string());
    page.reset();
    qputenv("HOME", savedHome);
}

// The page found one game's folder before the player picked another game:
// the folder of the game picked takes its place where Steam has it.
TEST_F(SteamLibrariesOnDisk, AnotherGamesFolderGivesWayToTheGamePicked)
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
        EXPECT_EQ(Settings().Installation.UnpackPath, page->TE_Path->text().toStdU16String());
        return page->TE_Path->text().toStdString();
    };
    const std::string deathmatchCustom = (RealPath(deathmatch) / "custom").string();
    EXPECT_EQ(pathShownFor(Games::Hl2Deathmatch), deathmatchCustom);
    // Portal is in no library yet: the folder stays, and the install asks about it.
    EXPECT_EQ(pathShownFor(Games::Portal), deathmatchCustom);
    fs::create_directories(portal);
    EXPECT_EQ(pathShownFor(Games::Portal), (RealPath(portal) / "custom").string());
    qputenv("HOME", savedHome);
}

} // namespace
