// The check of the game's files since the last install, on games that name
// many large archives: every byte of their directories counts toward its
// bound, it says which bound ended it, and it stays quick and small however
// large the game.

#include <atomic>
#include <chrono>

#include "install/CheckEnders.h"
#include "install/GameReadingTestSupport.h"
#include "install/GameUpdateCheck.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/SystemFaults.h"
#include "model/Sha256.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

// As many entries as the largest archives of the engine's games list.
constexpr std::size_t LargeArchiveEntries = 400000;

const std::string AskedPath = "scripts/hud_textures.txt";
const std::string GamesBytes = "\"sprites/640_hud\" { }";

// A game's archive directory listing `fillers` empty textures, then the files given.
std::string ArchiveDirectory(std::size_t fillers, const std::vector<TVpkFile>& files)
{
    return FillerVpkDirectory(fillers, "materials/filler", "vtf", files);
}

class GameCheckBounds : public ::testing::Test {
protected:
    TScratchFolder Scratch;
    fs::path Game = Scratch / "steamapps/common/Half-Life 2 Deathmatch/hl2mp";
    fs::path Custom = Game / "custom";

    // A game whose gameinfo.txt names `archives` archives of `entries`
    // entries each before its own folder; the last archive holds the file
    // the install read, which it recorded.
    void MakeGame(int archives, std::size_t entries)
    {
        std::string searchPaths;
        const std::string filler = ArchiveDirectory(entries, {});
        for (int i = 0; i < archives; ++i) {
            const std::string stem = "large" + std::to_string(100 + i).substr(1);
            searchPaths += "\t\t\tgame+mod\t|gameinfo_path|" + stem + ".vpk\n";
            WriteBytes(Game / (stem + "_dir.vpk"),
                       i + 1 < archives ? filler : ArchiveDirectory(entries - 1, {{AskedPath, GamesBytes}}));
        }
        WriteBytes(Game / "gameinfo.txt", "\"GameInfo\"\n{\n\t\"FileSystem\"\n\t{\n\t\t\"SteamAppId\"\t\"320\"\n"
                                         "\t\t\"SearchPaths\"\n\t\t{\n" +
                                             searchPaths + "\t\t\tgame+mod\t|gameinfo_path|.\n\t\t}\n\t}\n}\n");
        TMarkerContents recorded;
        recorded.GameReads.push_back({AskedPath, TSearchPathId::Game, "|gameinfo_path|large" +
                                          std::to_string(100 + archives - 1).substr(1) + "_dir.vpk",
                                      Sha256Hex(GamesBytes), ""});
        recorded.GameMisses.push_back({"resource/hl2mp_russian.txt", TSearchPathId::Game});
        WriteBytes(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 9\n", recorded));
    }

    TGameCheck Check(const TGameCheckBounds& bounds)
    {
        return CheckGameFiles(Custom.u16string(), Games::Hl2Deathmatch, Scratch / "home", bounds);
    }
};

// Each archive's directory counts toward the byte bound, not only the file
// found: a game of many archives ends the check by its bytes.
TEST_F(GameCheckBounds, ArchiveDirectoriesCountTowardTheByteBound)
{
    MakeGame(4, 20000); // about 540 KB of directory each
    struct TCase {
        const char* Name;
        std::uint64_t MaxBytes;
        bool Finished;
        TReadBound EndedBy;
    };
    const TCase cases[] = {
        {"the directories fit", 64u << 20, true, TReadBound::None},
        {"three directories fit, not four", 2u << 20, false, TReadBound::Bytes},
        {"not one fits", 100u << 10, false, TReadBound::Bytes},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameCheckBounds bounds;
        bounds.MaxBytes = c.MaxBytes;
        const TGameCheck check = Check(bounds);
        EXPECT_EQ(check.Finished, c.Finished);
        EXPECT_EQ(check.EndedBy, c.EndedBy);
        // The file the install read is found again, unchanged, in the last archive.
        EXPECT_TRUE(check.Changes.empty());
    }
}

// The clock and a check left behind are looked at, and each is told apart.
TEST_F(GameCheckBounds, TheCheckSaysWhichBoundEndedIt)
{
    MakeGame(2, 1000);
    const TCheckEnders enders;
    TGameCheckBounds late = enders.Bounds();
    late.Testing.BeforeEachFile = [&enders] { *enders.Late = true; };
    EXPECT_EQ(Check(late).EndedBy, TReadBound::Time);

    TGameCheckBounds abandoned;
    abandoned.Abandoned = [] { return true; };
    const TGameCheck check = Check(abandoned);
    EXPECT_FALSE(check.Finished);
    EXPECT_EQ(check.EndedBy, TReadBound::Abandoned);
}

// Left behind or late while it walks the archives: the check opens no
// further archive once its flag is set or its time is up.
TEST_F(GameCheckBounds, TheWalkOverArchivesStopsAtTheFirstLookAfterABound)
{
    MakeGame(8, 1000);
    struct TCase {
        const char* Name;
        std::function<void(const TCheckEnders&)> OnFirstOpen;
        TReadBound EndedBy;
    };
    const TCase cases[] = {
        {"left behind", [](const TCheckEnders& enders) { *enders.Abandoned = true; }, TReadBound::Abandoned},
        {"late", [](const TCheckEnders& enders) { *enders.Late = true; }, TReadBound::Time},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCheckEnders enders;
        const TGameCheckBounds bounds = enders.Bounds();
        TStreamOpensWatched opens(Game, [&c, &enders](const char* path) {
            if (std::string_view(path).ends_with("large00_dir.vpk"))
                c.OnFirstOpen(enders);
        });
        EXPECT_EQ(Check(bounds).EndedBy, c.EndedBy);
        // The first archive's header, and nothing after it.
        EXPECT_EQ(opens.Opens(), 1);
    }
}

// Archives as large as the engine's games have: what the check keeps of
// them is the few entries it looks up, and by default it ends by its byte
// bound.
TEST_F(GameCheckBounds, LargeArchivesKeepLittleInMemoryAndEndByTheByteBound)
{
    MakeGame(8, LargeArchiveEntries);
    // The first lookup walks every archive; the second finds them opened.
    const std::size_t before = HeapInUse();
    std::size_t most = before;
    TGameCheckBounds roomy;
    roomy.MaxBytes = 1u << 30;
    roomy.MaxTime = std::chrono::minutes(1);
    roomy.Testing.BeforeEachFile = [&] { most = std::max(most, HeapInUse()); };
    const TGameCheck whole = Check(roomy);
    EXPECT_TRUE(whole.Finished);
    EXPECT_TRUE(whole.Changes.empty());
    EXPECT_LT(most - before, std::size_t(16) << 20);

    // The default byte bound, whatever the time a slow machine takes.
    TGameCheckBounds byBytes;
    byBytes.MaxTime = std::chrono::hours(1);
    const TGameCheck bounded = Check(byBytes);
    EXPECT_FALSE(bounded.Finished);
    EXPECT_EQ(bounded.EndedBy, TReadBound::Bytes);
}

// The install's own reading of a game that names large archives ahead of
// its own files: the archives keep the entries of the files it reads, so the
// merge holds little, and it merges with the game's files as ever.
class InstallReadingBounds : public FakeGameInstallTest {};

TEST_F(InstallReadingBounds, LargeArchivesKeepOnlyTheFoldersTheInstallReads)
{
    constexpr int Archives = 4;
    const fs::path game = Custom.parent_path();
    const std::string filler = ArchiveDirectory(LargeArchiveEntries, {});
    std::string entries;
    for (int i = 0; i < Archives; ++i) {
        const std::string stem = "large" + std::to_string(i);
        WriteBytes(game / (stem + "_dir.vpk"), filler);
        entries += "\t\t\t\"game+mod\" \"|gameinfo_path|" + stem + ".vpk\"\n";
    }
    // Below the addons, ours among them: every lookup goes through them.
    std::string gameInfo = ReadFile(game / "gameinfo.txt");
    gameInfo.insert(gameInfo.find('\n', gameInfo.find("custom/*")) + 1, entries);
    WriteFile(game / "gameinfo.txt", gameInfo);

    const std::size_t before = HeapInUse();
    std::size_t most = before;
    // The game's files are held from the first merged file to the end.
    Hooks.ProgressWritten = [&](float) { most = std::max(most, HeapInUse()); };
    ASSERT_TRUE(InstallInto(InstallFolderOf(Custom.u16string(), Games::Hl2Deathmatch).Target));
    EXPECT_LT(most - before, std::size_t(64) << 20);
    // Merged with the game's own, found past the large archives.
    const std::string icons = ReadFile(Custom / "kvx/scripts/hud_textures.txt");
    EXPECT_NE(icons.find("sprites/640hud1"), std::string::npos) << icons.substr(0, 200);
}

} // namespace
