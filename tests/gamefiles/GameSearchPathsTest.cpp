#include <gtest/gtest.h>

#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFilesTestSupport.h"
#include "gamefiles/GameSearchPaths.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

using GameSearchPathsTest = GameFilesTest;

TKeyValuesList GameInfo(const std::string& searchPaths, const std::string& appId = "320")
{
    return *ParseKeyValues("GameInfo { FileSystem { SteamAppId " + appId + " SearchPaths { " + searchPaths + " } } }");
}

} // namespace

TEST_F(GameSearchPathsTest, SearchPathsInTheGamesOrderWithoutCustomFolders)
{
    const fs::path game = "/steam/common/Half-Life 2 Deathmatch/hl2mp";
    const fs::path root = "/steam/common/Half-Life 2 Deathmatch";
    const TKeyValuesList info = GameInfo(R"(
        game+mod            hl2mp/custom/*
        game+mod            |gameinfo_path|custom/kvx
        game+mod            |gameinfo_path|Custom\Old
        game+mod            hl2mp/hl2mp_english.vpk
        game+mod            hl2mp/hl2mp_pak.vpk
        game                |all_source_engine_paths|hl2/hl2_english.vpk
        game+mod+mod_write+default_write_path   |gameinfo_path|.
        game_lv             hl2/hl2_lv.vpk
        gamebin             |gameinfo_path|bin
        game                |all_source_engine_paths|hl2
        platform            |all_source_engine_paths|platform/platform_misc.vpk
        platform            |all_source_engine_paths|platform
        game                hl2/hl2_pak_dir.vpk
        game                |all_source_engine_paths|hl2)");
    EXPECT_EQ(EngineRootOf(info, game), root);
    const std::vector<TSearchPath> expected = {
        {root / "hl2mp/hl2mp_english_dir.vpk", true},
        {root / "hl2mp/hl2mp_pak_dir.vpk", true},
        {root / "hl2/hl2_english_dir.vpk", true},
        {game / "pak01_dir.vpk", true},
        {game, false},
        {root / "hl2/pak01_dir.vpk", true},
        {root / "hl2", false},
        {root / "platform/platform_misc_dir.vpk", true},
        {root / "platform/pak01_dir.vpk", true},
        {root / "platform", false},
        {root / "hl2/hl2_pak_dir.vpk", true},
    };
    EXPECT_EQ(GameSearchPaths(info, game, root), expected);
}

TEST_F(GameSearchPathsTest, TheEnginesFolderOfEachKindOfGame)
{
    struct TCase {
        const char* GameFolder;
        const char* AppId;
        const char* Root;
    };
    for (const TCase& c : {
             TCase{"/s/steamapps/common/Half-Life 2/hl2_complete", "220", "/s/steamapps/common/Half-Life 2"},
             TCase{"/s/steamapps/common/Portal/portal/", "400", "/s/steamapps/common/Portal"},
             TCase{"/s/steamapps/sourcemods/HL2MMod_x", "243730",
                   "/s/steamapps/common/Source SDK Base 2013 Singleplayer"},
             TCase{"/s/steamapps/SourceMods/mp", "243750", "/s/steamapps/common/Source SDK Base 2013 Multiplayer"},
             TCase{"/s/steamapps/sourcemods/unknown", "999", ""},
         }) {
        EXPECT_EQ(EngineRootOf(GameInfo("game |gameinfo_path|.", c.AppId), c.GameFolder), fs::path(c.Root))
            << c.GameFolder;
    }
    // Without a root, only the game folder's own paths remain.
    EXPECT_EQ(GameSearchPaths(GameInfo("game |all_source_engine_paths|hl2 game hl2 game |gameinfo_path|."), "/g", {}),
              (std::vector<TSearchPath>{{"/g/pak01_dir.vpk", true}, {"/g", false}}));
}

TEST_F(GameSearchPathsTest, FilesComeFromTheFirstPathThatHasThemInAnyCase)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    const fs::path root = Scratch / "common/Game";
    WriteBytes(game / "GameInfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  |gameinfo_path|custom/*
        game+mod  |gameinfo_path|custom/kvx
        game      |gameinfo_path|broken.vpk
        game      |all_source_engine_paths|HL2/hl2_misc.vpk
        game      |gameinfo_path|.
        platform  |all_source_engine_paths|platform
    } } })");
    WriteBytes(game / "custom/kvx/scripts/weapon_ar2.txt", "ours from an earlier install");
    WriteBytes(game / "broken_dir.vpk", "not an archive");
    WriteVpk(root / "hl2", "hl2_misc", {{"scripts/weapon_ar2.txt", "from the archive", TVpkPlace::Archive}});
    WriteBytes(game / "Scripts/Weapon_AR2.txt", "loose, later in the order");
    WriteBytes(game / "Scripts/Hud_Textures.txt", "loose");
    WriteBytes(root / "platform/resource/valve_english.txt", "platform");
    WriteVpk(game, "pak01", {{"scripts/mod_textures.txt", "implicit pak01", TVpkPlace::Inline}});

    const TGameSearchFiles files(game);
    ASSERT_TRUE(files.HasGameInfo());
    EXPECT_EQ(files.Read("scripts/weapon_ar2.txt"), "from the archive");
    EXPECT_EQ(files.Read("scripts/hud_textures.txt"), "loose");
    EXPECT_EQ(files.Read("resource/valve_english.txt"), "platform");
    EXPECT_EQ(files.Read("scripts/mod_textures.txt"), "implicit pak01");
    EXPECT_FALSE(files.Read("scripts/weapon_rpg.txt").has_value());

    // No game folder, or one without a readable gameinfo.txt: nothing reads.
    for (const fs::path& folder : {fs::path(), Scratch / "missing", root / "platform"}) {
        const TGameSearchFiles none(folder);
        EXPECT_FALSE(none.HasGameInfo()) << folder;
        EXPECT_FALSE(none.Read("scripts/hud_textures.txt").has_value()) << folder;
    }
    WriteBytes(Scratch / "damaged/gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|.");
    EXPECT_FALSE(TGameSearchFiles(Scratch / "damaged").HasGameInfo());
}
