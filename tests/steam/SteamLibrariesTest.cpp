// Finding the Steam libraries of this machine: the places Steam lives in, the
// libraries each lists, and the files that are no Steam file.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/TimeLimits.h"
#include "packdata/PackTestSupport.h"
#include "steam/SteamLibraries.h"
#include "steam/SteamTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

// One parse case: a name for failure messages, the vdf text, and the library paths expected, in
// the order they are listed.
struct TVdfCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> Folders;
};

// In the current layout, each numbered entry is a block whose "path" names the library. In the
// older layout, the numbered key's value is itself the path, and keys such as TimeNextStatsReport
// are skipped. The C++ literal "\\\\" puts two backslashes in the text, and the expected path
// holds one, so escapes are undone. A "path" nested under apps is no library, and broken or empty
// text gives none.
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

// canonical resolves links and ".." and requires the path to exist. The expectations use real
// paths because libraries reached through links come back by their real path.
fs::path RealPath(const fs::path& path)
{
    return fs::canonical(path);
}

// A home whose Steam is at .local/share/Steam and a second library outside the home, each made
// with a steamapps folder. The scratch folder holds both.
class SteamLibrariesOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        Home = Scratch / "home";
        Default = Home / ".local/share/Steam";
        Second = Scratch / "disk2/SteamLibrary";
        fs::create_directories(Default / "steamapps");
        fs::create_directories(Second / "steamapps");
    }

    TScratchFolder Scratch;
    fs::path Home, Default, Second;
};

TEST_F(SteamLibrariesOnDisk, EachLibraryListedIsFoundOnceIfItIsThere)
{
    // The second library twice and one that is gone: each library once, only those there.
    WriteFile(Default / "steamapps/libraryfolders.vdf",
              LibraryFoldersVdf({Default, Second, Second.string() + "/", Scratch / "unplugged"}));
    // Second, listed once as-is and once with a trailing slash, is found once. The unplugged
    // library, which has no folder, is left out. A home without Steam gives an empty list.
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));
    EXPECT_EQ(SteamLibraries(Scratch / "nobody"), std::vector<fs::path>{});
}

TEST_F(SteamLibrariesOnDisk, EveryPlaceSteamLivesInIsSearchedWithTheLibrariesItLists)
{
    // One Steam is made under Scratch for each entry of SteamPlaces. Its own folder and the other
    // library it lists are expected, in that order.
    for (std::size_t place = 0; place < std::size(SteamPlaces); ++place) {
        SCOPED_TRACE(SteamPlaces[place]);
        const TSteamInPlace steam = MakeSteamInPlace(Scratch.Path, place);
        EXPECT_EQ(SteamLibraries(steam.Home),
                  (std::vector<fs::path>{RealPath(steam.Steam), RealPath(steam.OtherLibrary)}));
    }
}

TEST_F(SteamLibrariesOnDisk, LinksToALibraryListItOnce)
{
    // Steam's usual link, Debian's installation that is the same Steam, and
    // the file listing both libraries again through links.
    fs::create_directories(Home / ".steam");
    // ~/.steam/steam and the relative debian-installation link both lead to the default Steam. All
    // three entries in the list resolve to Default or Second, so only two libraries come back.
    fs::create_directory_symlink(Default, Home / ".steam/steam");
    fs::create_directory_symlink("../.local/share/Steam", Home / ".steam/debian-installation");
    fs::create_directory_symlink(Second, Scratch / "games-link");
    WriteFile(Default / "steamapps/libraryfolders.vdf",
              LibraryFoldersVdf({Home / ".steam/steam", Scratch / "games-link", Second / "../SteamLibrary"}));
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));

    // Only the link is there: the library it leads to, by its real path.
    fs::remove_all(Home / ".local");
    fs::create_directories(Scratch / "elsewhere/Steam/steamapps");
    // The old link is removed first, because create_directory_symlink fails when the name is
    // already taken. debian-installation now dangles, and the result shows that it is passed over.
    fs::remove(Home / ".steam/steam");
    fs::create_directory_symlink(Scratch / "elsewhere/Steam", Home / ".steam/steam");
    EXPECT_EQ(SteamLibraries(Home), std::vector<fs::path>{RealPath(Scratch / "elsewhere/Steam")});
}

TEST_F(SteamLibrariesOnDisk, TwoSteamsEachHaveTheirListReadThoughOneListsTheOther)
{
    // A Flatpak Steam under ~/.var/app. Default lists it, and it lists Second. Each list is read,
    // and the Flatpak Steam, reached both as a place and through Default's list, appears once, in
    // the order Default, Flatpak, Second.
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
    // Make puts whatever the case needs at the vdf path. text is the list a readable file would
    // hold, and only the size cases use it.
    void (*Make)(const fs::path& vdf, const std::string& text);
};

const TOddFile OddFiles[] = {
    {"a named pipe nobody writes to",
     [](const fs::path& vdf, const std::string&) { ASSERT_EQ(::mkfifo(vdf.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](const fs::path& vdf, const std::string&) { fs::create_symlink("/dev/zero", vdf); }},
    {"a folder", [](const fs::path& vdf, const std::string&) { fs::create_directory(vdf); }},
    {"a file just over 1 MiB",
     [](const fs::path& vdf, const std::string& text) {
         // The file is text.size() + 3 bytes for the list and "// ", plus MaxSteamFileSize -
         // text.size() - 2 x's, so MaxSteamFileSize + 1 bytes in all. The trailing comment keeps
         // the list readable, so only its size can make it refused.
         WriteFile(vdf, text + "// " + std::string(MaxSteamFileSize - text.size() - 2, 'x'));
     }},
    {"a file of 300 MB",
     [](const fs::path& vdf, const std::string& text) {
         WriteFile(vdf, text);
         // Growing the file pads it with zero bytes. The list still stands at its start, but the
         // whole file is far over the limit.
         fs::resize_file(vdf, 300u * 1000 * 1000);
     }},
};

TEST_F(SteamLibrariesOnDisk, AFileThatIsNoSteamFileIsPassedOverAtOnce)
{
    const fs::path vdf = Default / "steamapps/libraryfolders.vdf";
    const std::string text = LibraryFoldersVdf({Default, Second});
    WriteFile(vdf, text);
    // A plain file first gives both libraries. A later result of Default alone then shows the odd
    // file was passed over, not that the search broke.
    ASSERT_EQ(SteamLibraries(Home), (std::vector<fs::path>{RealPath(Default), RealPath(Second)}));

    for (const TOddFile& odd : OddFiles) {
        SCOPED_TRACE(odd.Name);
        // remove_all clears what the previous case left, whether a file, a pipe, a folder or a
        // link. A link is removed without touching /dev/zero.
        fs::remove_all(vdf);
        odd.Make(vdf, text);
        const auto start = std::chrono::steady_clock::now();
        // The search runs on another thread, so a read stuck on the pipe shows as a timeout
        // instead of hanging the test.
        auto libraries = std::async(std::launch::async, [this] { return SteamLibraries(Home); });
        if (libraries.wait_for(KvxTest::AtOnce()) == std::future_status::timeout) {
            ADD_FAILURE() << "the libraries are still being looked for after " << KvxTest::AtOnce().count() << " ms";
            // Sets a reader waiting on the pipe free, so the test can end.
            const int writer = ::open(vdf.c_str(), O_RDWR | O_NONBLOCK);
            libraries.wait();
            ::close(writer);
        }
        // Default is still found as a place Steam lives in, even though its list is refused.
        // Second was reachable only through that list.
        EXPECT_EQ(libraries.get(), std::vector<fs::path>{RealPath(Default)});
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce());
    }
    // A character device read directly is refused as well, rather than read without end.
    EXPECT_EQ(ReadSteamFile("/dev/zero"), std::nullopt);
}

} // namespace
