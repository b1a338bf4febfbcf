#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFilesTestSupport.h"
#include "gamefiles/GameFileReader.h"
#include "gamefiles/GameFileRecorder.h"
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

// A gameinfo.txt that mounts the addons of "custom", then the game's folder.
const char* const CustomThenGameInfo = R"("GameInfo" { FileSystem { SearchPaths {
    game+mod  |gameinfo_path|custom/*
    game+mod  |gameinfo_path|.
} } })";

// The lookups of a game whose own install of ours is "custom/kvx".
TGameFilesOptions OptionsWithoutKvx(TFileNames names = TFileNames::LowerCase)
{
    TGameFilesOptions options;
    options.Names = names;
    options.IsOwnEntry = [](const fs::path& entry) { return entry.filename() == "kvx"; };
    return options;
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
        {.Location = root / "hl2mp/hl2mp_english_dir.vpk", .IsArchive = true, .IsGame = true, .IsMod = true},
        {.Location = root / "hl2mp/hl2mp_pak_dir.vpk", .IsArchive = true, .IsGame = true, .IsMod = true},
        {.Location = root / "hl2/hl2_english_dir.vpk", .IsArchive = true},
        {.Location = game / "pak01_dir.vpk", .IsArchive = true, .IsGame = true, .IsMod = true},
        {.Location = game, .IsArchive = false, .IsGame = true, .IsMod = true},
        {.Location = root / "hl2/pak01_dir.vpk", .IsArchive = true},
        {.Location = root / "hl2", .IsArchive = false},
        {.Location = root / "platform/platform_misc_dir.vpk", .IsArchive = true},
        {.Location = root / "platform/pak01_dir.vpk", .IsArchive = true},
        {.Location = root / "platform", .IsArchive = false},
        {.Location = root / "hl2/hl2_pak_dir.vpk", .IsArchive = true},
    };
    EXPECT_EQ(GameSearchPaths(info, game, root), expected);
}

TEST_F(GameSearchPathsTest, TheEnginesFolderOfEachKindOfGame)
{
    const std::map<std::string, fs::path> apps = {{"243730", "/s/steamapps/common/Source SDK Base 2013 Singleplayer"},
                                                  {"243750", "/lib2/steamapps/common/Source SDK Base 2013 Multiplayer"},
                                                  {"1234560", "/s/steamapps/common/A Base Made In 2025"}};
    const TSteamAppsInfo steam{[&apps](std::string_view id) {
                                   const auto found = apps.find(std::string(id));
                                   return found == apps.end() ? fs::path() : found->second;
                               },
                               {}};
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
             TCase{"/s/steamapps/SourceMods/mp", "243750", "/lib2/steamapps/common/Source SDK Base 2013 Multiplayer"},
             TCase{"/s/steamapps/sourcemods/new", "1234560", "/s/steamapps/common/A Base Made In 2025"},
             TCase{"/s/steamapps/sourcemods/unknown", "999", ""},
         }) {
        EXPECT_EQ(EngineRootOf(GameInfo("game |gameinfo_path|.", c.AppId), c.GameFolder, steam), fs::path(c.Root))
            << c.GameFolder;
    }
    // Without a root, only the game folder's own paths remain.
    EXPECT_EQ(GameSearchPaths(GameInfo("game |all_source_engine_paths|hl2 game hl2 game |gameinfo_path|."), "/g", {}),
              (std::vector<TSearchPath>{{.Location = "/g/pak01_dir.vpk", .IsArchive = true},
                                        {.Location = "/g", .IsArchive = false}}));

    // "|appid_N|" is the app's install folder; an app Steam does not know adds nothing.
    EXPECT_EQ(GameSearchPaths(GameInfo("game+mod |appid_243750|hl2/hl2_pak.vpk game |appid_77|hl2 "
                                       "game |appid_1234560|base game |appid_12 game |gameinfo_path|."),
                              "/g", {}, steam),
              (std::vector<TSearchPath>{
                  {.Location = "/lib2/steamapps/common/Source SDK Base 2013 Multiplayer/hl2/hl2_pak_dir.vpk",
                   .IsArchive = true,
                   .IsGame = true,
                   .IsMod = true},
                  {.Location = "/s/steamapps/common/A Base Made In 2025/base/pak01_dir.vpk", .IsArchive = true},
                  {.Location = "/s/steamapps/common/A Base Made In 2025/base", .IsArchive = false},
                  {.Location = "/g/pak01_dir.vpk", .IsArchive = true},
                  {.Location = "/g", .IsArchive = false}}));
}

// The engine reads its tokens in any letter case and strips the spaces around path ids.
TEST_F(GameSearchPathsTest, TokensAndPathIdsWrittenLoosely)
{
    const TSteamAppsInfo steam{[](std::string_view id) { return id == "243750" ? fs::path("/base") : fs::path(); }, {}};
    const auto paths = [&steam](const std::string& entries) {
        return GameSearchPaths(GameInfo(entries), "/r/mod", "/r", steam);
    };
    EXPECT_EQ(paths("game+mod |GameInfo_Path|. game |ALL_SOURCE_ENGINE_PATHS|hl2 game |AppID_243750|hl2mp"),
              paths("game+mod |gameinfo_path|. game |all_source_engine_paths|hl2 game |appid_243750|hl2mp"));
    EXPECT_EQ(paths("game |AppID_243750|hl2mp").size(), 2u);
    EXPECT_EQ(paths("\" game + mod \" |gameinfo_path|."), paths("game+mod |gameinfo_path|."));
}

// The engine mounts the game's language before English wherever an entry names "_english".
TEST_F(GameSearchPathsTest, TheGamesLanguageComesBeforeEnglish)
{
    const TKeyValuesList info = GameInfo(R"(
        game+mod  hl2mp/hl2mp_english.vpk
        game      |all_source_engine_paths|hl2/hl2_english.vpk
        game      |all_source_engine_paths|hl2_english
        game      hl2_english/hl2_english.vpk
        game      hl2/hl2_pak.vpk)");
    const fs::path root = "/r";
    EXPECT_EQ(GameSearchPaths(info, "/r/hl2mp", root, {}, "russian"),
              (std::vector<TSearchPath>{
                  {.Location = root / "hl2mp/hl2mp_russian_dir.vpk", .IsArchive = true, .IsGame = true, .IsMod = true},
                  {.Location = root / "hl2mp/hl2mp_english_dir.vpk", .IsArchive = true, .IsGame = true, .IsMod = true},
                  {.Location = root / "hl2/hl2_russian_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2/hl2_english_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2_russian/pak01_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2_russian", .IsArchive = false},
                  {.Location = root / "hl2_english/pak01_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2_english", .IsArchive = false},
                  {.Location = root / "hl2_russian/hl2_russian_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2_english/hl2_english_dir.vpk", .IsArchive = true},
                  {.Location = root / "hl2/hl2_pak_dir.vpk", .IsArchive = true}}));
    EXPECT_EQ(GameSearchPaths(info, "/r/hl2mp", root, {}, "english").size(), 6u);
}

// A hostile gameinfo.txt: its entries past the first MaxGameInfoSearchPaths
// are ignored, a place named over and over is searched once, and a folder
// of addons named over and over is listed once.
TEST_F(GameSearchPathsTest, AHostileListIsBounded)
{
    std::string entries;
    for (int i = 0; i < 30000; ++i)
        entries += "game |gameinfo_path|folder" + std::to_string(i % 5000) + "\n";
    const std::vector<TSearchPath> paths = GameSearchPaths(GameInfo(entries), "/g", "/r");
    EXPECT_EQ(paths.size(), 2 * MaxGameInfoSearchPaths);
    EXPECT_EQ(paths.back().Location.Path(), fs::path("/g/folder" + std::to_string(MaxGameInfoSearchPaths - 1)));

    entries = "game |gameinfo_path|custom/*\n";
    for (int i = 0; i < 1000; ++i)
        entries += "game+mod |gameinfo_path|custom/*\n";
    int listings = 0;
    const std::vector<TSearchPath> mounted =
        GameSearchPaths(GameInfo(entries), "/g", "/r", {}, "english", [&listings](const fs::path& folder) {
            ++listings;
            return std::vector<TSearchPath>{{.Location = folder / "addon", .IsAddon = true}};
        });
    EXPECT_EQ(listings, 1);
    ASSERT_EQ(mounted.size(), 2u);
    EXPECT_TRUE(mounted.back().IsMod);
}

TEST_F(GameSearchPathsTest, FilesComeFromTheFirstPathThatHasThemByTheirLowerCaseName)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    const fs::path root = Scratch / "common/Game";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  |gameinfo_path|custom/*
        game+mod  |gameinfo_path|custom/kvx
        game      |gameinfo_path|broken.vpk
        game      |all_source_engine_paths|HL2/hl2_misc.vpk
        game      |all_source_engine_paths|hl2/hl2_misc.vpk
        game      |all_source_engine_paths|hl2/linked_misc.vpk
        game      |gameinfo_path|.
        platform  |all_source_engine_paths|platform
    } } })");
    WriteBytes(game / "custom/kvx/scripts/weapon_ar2.txt", "ours from an earlier install");
    WriteBytes(game / "broken_dir.vpk", "not an archive");
    WriteVpk(root / "hl2", "hl2_misc", {{"scripts/weapon_ar2.txt", "from the archive", TVpkPlace::Archive}});
    fs::create_symlink(root / "hl2/hl2_misc_dir.vpk", root / "hl2/linked_misc_dir.vpk");
    WriteBytes(game / "Scripts/Weapon_RPG.txt", "copied from Windows: the game never opens it");
    WriteBytes(game / "scripts/Hud_Textures.txt", "mixed case: the game never opens it");
    WriteBytes(game / "scripts/weapon_smg1.txt", "loose");
    WriteBytes(root / "platform/resource/valve_english.txt", "platform");
    WriteVpk(game, "pak01", {{"scripts/mod_textures.txt", "implicit pak01", TVpkPlace::Inline}});

    const TGameSearchPaths paths(game, {}, OptionsWithoutKvx());
    const TGameFileReader files(paths);
    ASSERT_TRUE(paths.HasGameInfo());
    // The one archive is searched once, under the name that exists.
    EXPECT_EQ(std::count_if(
                  paths.Places().begin(), paths.Places().end(),
                  [](const TSearchPath& path) { return path.Location.filename().string().ends_with("misc_dir.vpk"); }),
              1);
    EXPECT_EQ(files.Read("scripts/weapon_ar2.txt"), "from the archive");
    EXPECT_EQ(files.Read("Scripts/Weapon_SMG1.txt"), "loose") << "asked in any case, opened in lower case";
    EXPECT_EQ(files.Read("resource/valve_english.txt"), "platform");
    EXPECT_EQ(files.Read("scripts/mod_textures.txt"), "implicit pak01");
    EXPECT_FALSE(files.Read("scripts/weapon_rpg.txt").has_value());
    EXPECT_FALSE(files.Read("scripts/hud_textures.txt").has_value());

    // No game folder, or one without a readable gameinfo.txt: nothing reads.
    for (const fs::path& folder : {fs::path(), Scratch / "missing", root / "platform"}) {
        const TGameSearchPaths none(folder);
        EXPECT_FALSE(none.HasGameInfo()) << folder;
        EXPECT_FALSE(TGameFileReader(none).Read("scripts/hud_textures.txt").has_value()) << folder;
    }
    WriteBytes(Scratch / "damaged/gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|.");
    EXPECT_FALSE(TGameSearchPaths(Scratch / "damaged").HasGameInfo());
    WriteBytes(Scratch / "mixed/GameInfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
    EXPECT_FALSE(TGameSearchPaths(Scratch / "mixed").HasGameInfo());
}

// A file the game has but that cannot be read is told apart from one it lacks.
// The engine opens an archive's entry by its directory alone and reads what
// is there, its checksum unchecked: a listed entry ends the lookup, and a
// readable copy further along is never what the game shows. A loose file it
// cannot open gives way to the next.
TEST_F(GameSearchPathsTest, AFileThereButUnreadableIsNotAMissingOne)
{
    enum class TFurther { Taken, Hidden };
    struct TCase {
        const char* What;
        std::function<void(const fs::path& game)> Make;
        TFurther Further;
        // The game reads the bytes that are there.
        bool GameReadsIt = false;
    };
    const std::string name = "scripts/hud_textures.txt";
    const TCase cases[] = {
        {"an entry whose bytes do not match its checksum",
         [&](const fs::path& game) {
             WriteVpk(game, "pak01", {{name, "TextureData { }", TVpkPlace::Archive}});
             WriteBytes(game / "pak01_000.vpk", "TextureData { ]");
         },
         TFurther::Hidden, true},
        {"an entry whose archive is gone",
         [&](const fs::path& game) {
             WriteVpk(game, "pak01", {{name, "TextureData { }", TVpkPlace::Archive}});
             fs::remove(game / "pak01_000.vpk");
         },
         TFurther::Hidden},
        {"an entry past its archive's end",
         [&](const fs::path& game) {
             WriteVpk(game, "pak01", {{name, "TextureData { }", TVpkPlace::Archive}});
             WriteBytes(game / "pak01_000.vpk", "Tex");
         },
         TFurther::Hidden},
        {"a folder in the file's place", [&](const fs::path& game) { fs::create_directories(game / name); },
         TFurther::Taken},
        // Past a bound of ours, which the engine does not have: it reads that file.
        {"a file past the size bound",
         [&](const fs::path& game) {
             WriteBytes(game / name, "");
             fs::resize_file(game / name, std::uintmax_t(MaxVpkEntrySize) + 1);
         },
         TFurther::Hidden, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path game = Scratch / c.What / "hl2mp";
        WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
        c.Make(game);
        const TGameSearchPaths paths(game);
        const TGameFileReader reader(paths);
        const TGameFileRecorder files(reader);
        const TGameFileBytes read = files.ReadFile(name);
        EXPECT_FALSE(read.Bytes.has_value());
        EXPECT_TRUE(read.Unreadable);
        EXPECT_TRUE(files.ReadsMade().empty());
        ASSERT_EQ(files.UnreadableFiles().size(), 1u);
        EXPECT_EQ(files.UnreadableFiles()[0].GameReadsIt, c.GameReadsIt);

        WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. game "
                                          "|all_source_engine_paths|hl2 } } }");
        WriteBytes(game.parent_path() / "hl2" / name, "further on");
        const TGameSearchPaths furtherPaths(game);
        const TGameFileBytes further = TGameFileReader(furtherPaths).ReadFile(name);
        const bool taken = c.Further == TFurther::Taken;
        EXPECT_EQ(further.Bytes, taken ? std::optional<std::string>("further on") : std::nullopt);
        EXPECT_EQ(further.Unreadable, !taken);
    }
    const fs::path plain = Scratch / "plain/hl2mp";
    WriteBytes(plain / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
    WriteVpk(plain, "pak01", {{"scripts/weapon_ar2.txt", "WeaponData { }", TVpkPlace::Archive}});
    WriteBytes(plain / "broken_dir.vpk", "not an archive");
    WriteBytes(plain / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|broken.vpk game "
                                       "|gameinfo_path|. } } }");
    const TGameSearchPaths plainPaths(plain);
    const TGameFileBytes missing = TGameFileReader(plainPaths).ReadFile(name);
    EXPECT_FALSE(missing.Bytes.has_value());
    EXPECT_FALSE(missing.Unreadable) << "the game has no such file, nor mounts a damaged archive";
}

// Which folders the game loads loose files from, custom folders included,
// whatever way the folder is reached.
TEST_F(GameSearchPathsTest, TheFoldersTheGameLoads)
{
    const fs::path game = Scratch / "library/steamapps/sourcemods/mod";
    const fs::path base = Scratch / "library/steamapps/common/Base";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SteamAppId 243730 SearchPaths {
        game+mod    |all_source_engine_paths|hl2/custom/*
        game+mod    |gameinfo_path|addons/one
        game+mod    |gameinfo_path|mod_pak.vpk
        gamebin     |gameinfo_path|bin
        game+mod    |gameinfo_path|.
    } } })");
    fs::create_directories(base / "hl2/custom");
    fs::create_symlink(Scratch / "library", Scratch / "link");
    const TSteamAppsInfo steam{[&base](std::string_view) { return base; }, {}};
    const TGameSearchPaths files(Scratch / "link/steamapps/sourcemods/mod", steam);
    ASSERT_TRUE(files.HasGameInfo());
    EXPECT_EQ(files.FirstSubfolderMount(), base / "hl2/custom");
    EXPECT_TRUE(files.LoadsFolder(base / "hl2/custom/kvx"));
    EXPECT_TRUE(files.LoadsFolder(game / "addons/one"));
    EXPECT_TRUE(files.LoadsFolder(game));
    EXPECT_FALSE(files.LoadsFolder(game / "custom/kvx"));
    EXPECT_FALSE(files.LoadsFolder(base / "hl2/custom/kvx/deeper"));
    EXPECT_FALSE(files.LoadsFolder(game / "bin"));
    EXPECT_FALSE(files.LoadsFolder(game / "mod_pak"));
}

// A Windows build under Proton opens its files through Wine: a name in any
// case, "\" as "/". The Linux build opens only the exact lower-case name.
TEST_F(GameSearchPathsTest, AWindowsBuildFindsItsFilesInAnyCaseTheLinuxBuildOnlyInLowerCase)
{
    const fs::path game = Scratch / "common/Half-Life 2 RTX/hl2rtx";
    const fs::path root = game.parent_path();
    WriteBytes(game / "GameInfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  HL2RTX\Custom\*
        game+mod  |gameinfo_path|.
        game      |all_source_engine_paths|hl2\HL2_Misc.vpk
        game      |all_source_engine_paths|HL2
    } } })");
    WriteBytes(game / "Scripts/Weapon_Pistol.txt", "pistol in Windows capitals");
    WriteBytes(game / "media/startupvids.txt", "lower case");
    WriteVpk(root / "hl2", "hl2_misc", {{"scripts/hud_textures.txt", "from the misc pack", TVpkPlace::Archive}});
    WriteBytes(root / "hl2/resource/Valve_English.txt", "engine strings");

    const TGameSearchPaths protonPaths(game, {}, OptionsWithoutKvx(TFileNames::AnyCase));
    const TGameFileReader proton(protonPaths);
    ASSERT_TRUE(protonPaths.HasGameInfo());
    EXPECT_EQ(proton.Read("scripts/weapon_pistol.txt"), "pistol in Windows capitals");
    EXPECT_EQ(proton.Read("media\\startupvids.txt"), "lower case");
    EXPECT_EQ(proton.Read("scripts/hud_textures.txt"), "from the misc pack");
    EXPECT_EQ(proton.Read("resource/valve_english.txt"), "engine strings");
    EXPECT_TRUE(protonPaths.LoadsFolder(game / "custom/kvx"));

    // The Linux build finds neither the mixed-case gameinfo.txt nor anything through it.
    EXPECT_FALSE(TGameSearchPaths(game).HasGameInfo());
    fs::rename(game / "GameInfo.txt", game / "gameinfo.txt");
    const TGameSearchPaths nativePaths(game);
    const TGameFileReader native(nativePaths);
    ASSERT_TRUE(nativePaths.HasGameInfo());
    EXPECT_FALSE(native.Read("scripts/weapon_pistol.txt").has_value());
    EXPECT_EQ(native.Read("media/startupvids.txt"), "lower case");
    EXPECT_FALSE(native.Read("scripts/hud_textures.txt").has_value());
    EXPECT_FALSE(native.Read("resource/valve_english.txt").has_value());
    EXPECT_FALSE(nativePaths.LoadsFolder(game / "custom/kvx"));
}

// The engine mounts every entry of "custom/*" but those starting with "." in
// order of their names without regard to case, before the game's own packs;
// our own install is never taken for the player's files.
TEST_F(GameSearchPathsTest, ThePlayersAddonsAreMountedAsTheEngineMountsThem)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    WriteBytes(game / "gameinfo.txt", CustomThenGameInfo);
    WriteBytes(game / "scripts/weapon_pistol.txt", "the game's");
    WriteBytes(game / "custom/kvx/scripts/weapon_pistol.txt", "ours");
    WriteBytes(game / "custom/.hidden/scripts/weapon_pistol.txt", "never mounted");
    WriteBytes(game / "custom/Zeta/scripts/weapon_pistol.txt", "Zeta");
    WriteBytes(game / "custom/beta/scripts/weapon_pistol.txt", "beta");
    WriteBytes(game / "custom/beta/scripts/weapon_smg1.txt", "beta");
    WriteVpk(game / "custom", "alpha", {{"scripts/weapon_smg1.txt", "alpha pack", TVpkPlace::Archive}});
    WriteBytes(game / "custom/notes.txt", "neither a folder nor a pack");

    const TGameFilesOptions options = OptionsWithoutKvx();
    const TGameSearchPaths paths(game, {}, options);
    const TGameFileReader reader(paths);
    const TGameFileRecorder files(reader);
    const std::vector<fs::path> expected = {game / "custom/alpha_dir.vpk", game / "custom/beta", game / "custom/Zeta"};
    std::vector<fs::path> mounted;
    for (const TSearchPath& addon : paths.MountedAddons())
        mounted.push_back(addon.Location);
    EXPECT_EQ(mounted, expected);
    EXPECT_EQ(files.Read("scripts/weapon_pistol.txt"), "beta");
    EXPECT_EQ(files.Read("scripts/weapon_smg1.txt"), "alpha pack");

    // Where each file was found, and that it is found the same way again.
    const std::vector<TGameFileRead> reads = files.ReadsMade();
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].Path, "scripts/weapon_pistol.txt");
    EXPECT_EQ(reads[0].Source, "|gameinfo_path|custom/beta/scripts/weapon_pistol.txt");
    EXPECT_EQ(reads[0].Addon, "beta");
    EXPECT_EQ(reads[1].Source, "|gameinfo_path|custom/alpha_dir.vpk");
    EXPECT_EQ(reader.Locate("scripts/weapon_pistol.txt", TSearchPathId::Game), reads[0]);
    // An entry an install moved out of the game's sight is read no further.
    const TGameSearchPaths betaKeptAside = paths.Without({game / "custom/beta"});
    EXPECT_EQ(TGameFileReader(betaKeptAside).Locate("scripts/weapon_pistol.txt", TSearchPathId::Game)->Source,
              "|gameinfo_path|custom/Zeta/scripts/weapon_pistol.txt");
    fs::remove_all(game / "custom/beta");
    const TGameSearchPaths withoutBeta(game, {}, options);
    EXPECT_EQ(TGameFileReader(withoutBeta).Locate("scripts/weapon_pistol.txt", TSearchPathId::Game)->Source,
              "|gameinfo_path|custom/Zeta/scripts/weapon_pistol.txt");
}

// Our install is searched where the engine mounts it, even before it is made:
// what comes before it hides ours, and a link to it is never read as the
// player's addon.
TEST_F(GameSearchPathsTest, OurInstallsPlaceTellsWhatHidesOursAndALinkToItIsNeverRead)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    WriteBytes(game / "gameinfo.txt", CustomThenGameInfo);
    WriteBytes(game / "resource/valve_english.txt", "the game's");
    WriteBytes(game / "custom/aaa/resource/valve_english.txt", "before ours");
    WriteBytes(game / "custom/zzz/scripts/weapon_pistol.txt", "after ours");
    TGameFilesOptions options = OptionsWithoutKvx();
    options.OwnInstall = game / "custom/kvx";
    {
        const TGameSearchPaths paths(game, {}, options);
        const TGameFileReader files(paths);
        EXPECT_TRUE(paths.MountsOurs());
        EXPECT_TRUE(files.FoundBeforeOurs("resource/valve_english.txt"));
        EXPECT_FALSE(files.FoundBeforeOurs("scripts/weapon_pistol.txt"));
        // Ours holds what lies below it: the game reads ours once "aaa" is gone.
        EXPECT_EQ(files.Read("resource/valve_english.txt"), "the game's");
        EXPECT_TRUE(paths.AddonMountedBeforeOurs("aaa"));
        EXPECT_FALSE(paths.AddonMountedBeforeOurs("zzz"));
        // One no longer there is mounted nowhere, wherever its name sorts.
        EXPECT_FALSE(paths.AddonMountedBeforeOurs("aaa_gone"));
        EXPECT_FALSE(paths.AddonMountedBeforeOurs("zzz_gone"));
        const std::vector<TSearchPath> addons = paths.MountedAddons();
        ASSERT_EQ(addons.size(), 2u);
        EXPECT_TRUE(paths.AddonMountedBeforeOurs(addons[0]));
        EXPECT_FALSE(paths.AddonMountedBeforeOurs(addons[1]));
    }
    {
        // Installed into the game's own folder, the addons of "custom" come before ours.
        TGameFilesOptions inPlace = OptionsWithoutKvx();
        inPlace.OwnInstall = game;
        const TGameSearchPaths paths(game, {}, inPlace);
        const TGameFileReader files(paths);
        EXPECT_TRUE(paths.MountsOurs());
        EXPECT_EQ(files.Read("resource/valve_english.txt"), "the game's");
        EXPECT_TRUE(files.FoundBeforeOurs("scripts/weapon_pistol.txt"));
        EXPECT_TRUE(paths.AddonMountedBeforeOurs("zzz"));
    }
    WriteBytes(game / "custom/kvx/scripts/weapon_pistol.txt", "ours");
    fs::create_directory_symlink("kvx", game / "custom/link_to_ours");
    const TGameSearchPaths linked(game, {}, options);
    EXPECT_EQ(TGameFileReader(linked).Read("scripts/weapon_pistol.txt"), "after ours");
    EXPECT_EQ(linked.MountedAddons().size(), 2u);
    // An archive named for "kvx" leaves ours unmounted: every file hides it.
    fs::remove(game / "custom/link_to_ours");
    WriteVpk(game / "custom", "kvx", {{"materials/x.txt", "x", TVpkPlace::Archive}});
    const TGameSearchPaths dropped(game, {}, options);
    EXPECT_FALSE(dropped.MountsOurs());
    EXPECT_TRUE(TGameFileReader(dropped).FoundBeforeOurs("scripts/weapon_pistol.txt"));
}

// An entry of a Steam app whose folder Steam has no record of is named.
TEST_F(GameSearchPathsTest, AppsWithoutAFolderAreNamed)
{
    const fs::path game = Scratch / "sourcemods/mod";
    WriteBytes(game / "gameinfo.txt", R"("GameInfo" { FileSystem { SearchPaths {
        game+mod  |appid_243730|hl2/custom/*
        game      |appid_243730|hl2
        game+mod  |gameinfo_path|.
    } } })");
    const TGameSearchPaths files(game);
    ASSERT_TRUE(files.HasGameInfo());
    EXPECT_EQ(files.UnresolvedApps(), std::vector<std::string>{"243730"});
    EXPECT_TRUE(files.FirstSubfolderMount().empty());
}

// A reader told the paths it will look up reads each archive's directory
// once, however often it looks; a path it was not told is found all the
// same, the archives read again for it. Readers over one list keep their
// own archives, and neither changes what the other finds.
TEST_F(GameSearchPathsTest, AReaderToldItsPathsReadsEachArchiveOnce)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
    const fs::path directory = WriteVpk(game, "pak01",
                                        {{"scripts/hud_textures.txt", "icons", TVpkPlace::Archive},
                                         {"resource/valve_english.txt", "texts", TVpkPlace::Inline}});
    WriteBytes(game / "scripts/weapon_smg1.txt", "loose");
    // What the directory's header and tree count toward a budget: all but the inline "texts".
    const std::uint64_t directoryBytes = fs::file_size(directory) - 5;

    const TGameSearchPaths paths(game);
    TReadBudget budget(UINT64_MAX, std::chrono::hours(1));
    const TGameFileReader iconsOnly(paths, &budget, {"Scripts\\HUD_Textures.txt"});
    const TGameFileReader everything(paths);
    EXPECT_EQ(iconsOnly.Read("scripts/hud_textures.txt"), "icons");
    const std::uint64_t once = budget.BytesCounted();
    EXPECT_GE(once, directoryBytes);
    EXPECT_EQ(everything.Read("resource/valve_english.txt"), "texts");
    EXPECT_EQ(iconsOnly.Read("scripts/hud_textures.txt"), "icons");
    EXPECT_EQ(budget.BytesCounted() - once, 5u) << "the file's bytes alone";

    EXPECT_EQ(iconsOnly.Read("resource/valve_english.txt"), "texts");
    EXPECT_GE(budget.BytesCounted() - once, directoryBytes) << "the directory read again";
    EXPECT_EQ(iconsOnly.Read("scripts/weapon_smg1.txt"), "loose");
    EXPECT_EQ(everything.Read("scripts/hud_textures.txt"), "icons");
}

// Readers sharing one reading of the archives (the plan's, handed on to
// the install) read each directory once between them: the second counts
// the file's bytes alone, and a path the shared archives do not keep is
// read with a directory of the reader's own.
TEST_F(GameSearchPathsTest, ReadersSharingTheArchivesReadEachDirectoryOnce)
{
    const fs::path game = Scratch / "common/Game/hl2mp";
    WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
    const fs::path directory = WriteVpk(game, "pak01",
                                        {{"scripts/hud_textures.txt", "icons", TVpkPlace::Archive},
                                         {"resource/valve_english.txt", "texts", TVpkPlace::Inline}});
    const std::uint64_t directoryBytes = fs::file_size(directory) - 5;
    const TGameSearchPaths paths(game);
    const TArchiveDirectories shared({"Scripts\\HUD_Textures.txt"});

    TReadBudget plan(UINT64_MAX, std::chrono::hours(1));
    EXPECT_EQ(TGameFileReader(paths, &plan, {"scripts/hud_textures.txt"}, &shared).Read("scripts/hud_textures.txt"),
              "icons");
    EXPECT_GE(plan.BytesCounted(), directoryBytes);
    TReadBudget install(UINT64_MAX, std::chrono::hours(1));
    const TGameFileReader installs(paths, &install, {"scripts/hud_textures.txt"}, &shared);
    EXPECT_EQ(installs.Read("scripts/hud_textures.txt"), "icons");
    EXPECT_EQ(install.BytesCounted(), 5u) << "the file's bytes alone";
    EXPECT_EQ(installs.Read("resource/valve_english.txt"), "texts");
    EXPECT_GE(install.BytesCounted(), 5u + directoryBytes) << "the directory read again for a path not kept";
}

// A file in an archive past the bounds of the archive reader is
// unreadable, not missing: the game mounts it and reads the file there, so
// the lookup stops there and never takes the copy below it. Our bounds are
// on what a reader keeps of an archive, the entries it looks up: an archive
// of any number of entries gives the file it holds, and no number of large
// archives before the game's own makes its files unknown. One the engine
// cannot open either is nothing of the game's.
TEST_F(GameSearchPathsTest, ArchivesPastOurBoundsHoldFilesThatAreNotKnown)
{
    const std::string name = "scripts/hud_textures.txt";
    // Many entries in the folder looked up, in two archives that each open.
    const auto manyEntries = [](const fs::path& game) {
        std::vector<TVpkFile> entries(MaxVpkEntries / 2 + 1);
        for (const char* stem : {"first", "second"}) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                entries[i].Path = "scripts/" + std::string(stem) + std::to_string(i) + ".txt";
            WriteVpk(game, stem, entries, 1);
        }
    };
    const auto tooManyEntries = [&name](const fs::path& game) {
        WriteBytes(game / "first_dir.vpk",
                   FillerVpkDirectory(MaxVpkEntries + 1, "scripts", "txt", {{name, "TextureData { }"}}));
        WriteVpk(game, "second", {});
    };
    // The entry's bytes would lie in "first_000.vpk", past what we read of one file.
    const auto entryTooLarge = [](const fs::path& game) {
        WriteBytes(game / "first_dir.vpk", OneEntryVpkDirectory("scripts", "hud_textures", "txt", MaxVpkEntrySize + 1));
        WriteVpk(game, "second", {});
    };
    const auto damaged = [](const fs::path& game) {
        WriteBytes(game / "first_dir.vpk", "not an archive");
        WriteBytes(game / "second_dir.vpk", "");
    };
    struct TCase {
        const char* What;
        std::function<void(const fs::path& game)> Make;
        std::optional<std::string> Found;
    };
    const TCase cases[] = {
        {"many entries in each of two archives", manyEntries, "the game's own"},
        {"an archive of more entries than our bound, the file among them", tooManyEntries, "TextureData { }"},
        {"an entry past our bound", entryTooLarge, std::nullopt},
        {"damaged directories", damaged, "the game's own"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path game = Scratch / c.What / "hl2mp";
        WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|first.vpk "
                                          "game |gameinfo_path|second.vpk game |gameinfo_path|. } } }");
        WriteBytes(game / name, "the game's own");
        c.Make(game);
        const TGameSearchPaths paths(game);
        for (const TGameFileReader& reader : {TGameFileReader(paths), TGameFileReader(paths, {name})}) {
            const TGameFileLookup read = reader.Look(name, TSearchPathId::Game);
            EXPECT_EQ(read.Found ? std::optional(read.Found->Bytes) : std::nullopt, c.Found);
            EXPECT_EQ(read.Unreadable, !c.Found);
            EXPECT_EQ(read.PastOurBoundAt, c.Found ? fs::path() : game / "first_dir.vpk");
        }
    }
}

// One folder that several wildcard entries reach through links is listed
// once: fifty names for a folder of many addons cost what one does.
TEST_F(GameSearchPathsTest, AFolderReachedUnderManyNamesIsListedOnce)
{
    const auto readingCost = [this](int names) {
        const fs::path game = Scratch / std::to_string(names) / "hl2mp";
        std::string entries;
        fs::create_directories(game / "wild");
        for (int i = 0; i < names; ++i) {
            const std::string link = "wild/l" + std::to_string(i);
            fs::create_directory_symlink(Scratch / "addons", game / link);
            entries += "game+mod |gameinfo_path|" + link + "/*\n";
        }
        WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { " + entries + " } } }");
        TReadBudget budget(1u << 30, std::chrono::hours(1));
        const TGameSearchPaths paths(game, {}, {}, &budget);
        EXPECT_EQ(paths.Places().size(), 300u);
        return budget.BytesCounted();
    };
    for (int i = 0; i < 300; ++i)
        fs::create_directories(Scratch / "addons" / ("addon" + std::to_string(i)));
    const std::uint64_t once = readingCost(1);
    EXPECT_LT(readingCost(50), 2 * once);
}
