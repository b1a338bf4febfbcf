// A libraryfolders.vdf naming thousands of libraries, as a copied or
// damaged Steam may leave: the walk over them grows with the list, never
// with its square, and stops where its budget ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <time.h>

#include "files/ReadBudget.h"
#include "packdata/PackTestSupport.h"
#include "steam/SteamAppManifests.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

// Steam below a home folder whose list (in the older layout, the shorter)
// names `count` libraries, each there; and a game in a library of its own.
struct TManyLibraries {
    fs::path Home;
    fs::path Game;
};

TManyLibraries MakeLibraries(const fs::path& root, int count)
{
    TManyLibraries made{root / "home", root / "games/steamapps/common/Half-Life 2 Deathmatch/hl2mp"};
    const fs::path steam = made.Home / ".local/share/Steam";
    fs::create_directories(steam / "steamapps");
    fs::create_directories(made.Game);
    std::string vdf = "\"LibraryFolders\"\n{\n";
    fs::create_directory(root / "l");
    for (int i = 0; i < count; ++i) {
        const fs::path library = root / "l" / std::to_string(i);
        // Thousands of them: two calls each, not the many of create_directories.
        ::mkdir(library.c_str(), 0755);
        ::mkdir((library / "steamapps").c_str(), 0755);
        vdf += "\t\"" + std::to_string(i + 1) + "\"\t\t\"" + library.string() + "\"\n";
    }
    WriteFile(steam / "steamapps/libraryfolders.vdf", vdf + "}\n");
    return made;
}

// The processor time of this thread in seconds, which other work on the machine does not stretch.
double ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The shortest of a few walks, in processor seconds.
double ShortestWalk(const TManyLibraries& steam, std::size_t expected, int walks)
{
    double shortest = 1e9;
    for (int i = 0; i < walks; ++i) {
        const double start = ThreadSeconds();
        const std::size_t found = LibrariesOfGame(steam.Game, steam.Home).size();
        const double took = ThreadSeconds() - start;
        EXPECT_EQ(found, expected);
        shortest = std::min(shortest, took);
    }
    return shortest;
}

TEST(LibraryWalk, GrowsWithTheListNotItsSquare)
{
    TScratchFolder small, large;
    const TManyLibraries few = MakeLibraries(small.Path, 500);
    const TManyLibraries many = MakeLibraries(large.Path, 5000);
    // The game's own library, Steam's, then each listed one.
    const double fewTook = ShortestWalk(few, 502, 3);
    const double manyTook = ShortestWalk(many, 5002, 2);
    // Ten times the libraries: about ten times the work; its square would be a hundred.
    EXPECT_LT(manyTook, 25 * fewTook) << fewTook << " s for 500 libraries, " << manyTook << " s for 5,000";
}

TEST(LibraryWalk, StopsWhereItsBudgetEnds)
{
    TScratchFolder scratch;
    const TManyLibraries many = MakeLibraries(scratch.Path, 1000);
    int looks = 0;
    TReadBudget budget(UINT64_MAX, std::chrono::hours(1), [&looks] { return ++looks > 100; });
    const std::vector<fs::path> found = LibrariesOfGame(many.Game, many.Home, &budget);
    EXPECT_EQ(budget.Passed(), TReadBound::Abandoned);
    // Looked at at each library, and not one library further.
    EXPECT_EQ(looks, 101);
    EXPECT_LE(found.size(), 101u);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), scratch.Path / "games");
}

} // namespace
