/*
 * Checks the script and resource text files the install writes for the HUD, plugins and MMOD,
 * often merged with the game's own lists. A fake set of game files stands in for the game's files.
 * Every written list is read back through ProbeKeyValues and searched for icons by their
 * TextureData path. The last test builds a small game folder on disk with a VPK archive. It checks
 * that a game file that is there but cannot be read keeps that kind of file out entirely. The same
 * file missing is handled differently.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"
#include "gamefiles/FakeGame.h"
#include "gamefiles/GameFileMerge.h"
#include "gamefiles/GameFileRecorder.h"
#include "generators/KeyValuesProbe.h"
#include "generators/LocalisationFiles.h"
#include "install/MergedParts.h"

#include <functional>

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class ScriptFiles : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        // The custom HUD at index 0 is turned on, so Hud() edits the very settings the write steps
        // read.
        Settings().HudBuilder.UseCustomHud = 1;
        Settings().HudBuilder.CustomHudIndex = 0;
    }
    THudBuilderSettings& Hud() { return Settings().HudBuilder.CustomVeze[0]; }

    // The written file as python3-vdf reads it.
    TParsedFile Parsed(const std::string& name)
    {
        // Only one file is probed, so the first entry of the result is that file.
        TParsedFile parsed = ProbeKeyValues({Target / name}, Scratch.Path).begin()->second;
        EXPECT_EQ(parsed.Error, "") << name;
        return parsed;
    }
    static std::string Icon(const std::string& name, const std::string& key)
    {
        return "sprites/640_hud/TextureData/" + name + "/" + key;
    }
    // Whether the list defines the icon, whatever its top key.
    static bool DefinesIcon(const TParsedFile& list, const std::string& name)
    {
        return std::any_of(list.Values.begin(), list.Values.end(), [&name](const KvxTest::TKeyValue& kv) {
            // Matching on the path alone finds the icon under whatever top key the list uses.
            return kv.Path.find("/TextureData/" + name + "/") != std::string::npos;
        });
    }

    TFakeGameFiles Game;
};

TEST_F(ScriptFiles, HudTexturesTakeThePickUpIconsAndTheMmodAddition)
{
    Hud().HealthIcon_PickUp = 2;
    // Pick-up icon 2 becomes character "4" of the icon font, while an index past the table becomes
    // a single space.
    Hud().ArmorIcon_PickUp = 99; // past the table: a blank
    Settings().Installation.Game = Games::Hl2Deathmatch;
    ASSERT_TRUE(WriteHudTexturesScript(Packs(), Settings(), Target, Out(), Game));
    TParsedFile icons = Parsed("hud_textures.txt");
    EXPECT_EQ(icons.ValuesAt(Icon("item_healthkit", "font")), std::vector<std::string>{"KVX_HUD_Icons"});
    EXPECT_EQ(icons.ValuesAt(Icon("item_healthkit", "character")), std::vector<std::string>{"4"});
    EXPECT_EQ(icons.ValuesAt(Icon("item_battery", "character")), std::vector<std::string>{" "});
    // ammo_ar3 comes only with the MMOD addition, so it is absent for Deathmatch and present once
    // the game is switched to Hl2Mmod.
    EXPECT_TRUE(icons.ValuesAt(Icon("ammo_ar3", "character")).empty());
    EXPECT_EQ(ReadFile(Target / "hud_textures.txt").find("###"), std::string::npos);
    // Every icon of the game's list stays; one only the game defines, as the game wrote it.
    for (const std::string& stock : IconNames(StockHudTextures))
        EXPECT_TRUE(DefinesIcon(icons, stock)) << stock;
    // An icon that only the game defines keeps the game's own font.
    EXPECT_EQ(icons.ValuesAt(Icon("stock_icon", "font")), std::vector<std::string>{"HudNumbers"});

    Settings().Installation.Game = Games::Hl2Mmod;
    ASSERT_TRUE(WriteHudTexturesScript(Packs(), Settings(), Target, Out(), Game));
    icons = Parsed("hud_textures.txt");
    EXPECT_FALSE(icons.ValuesAt(Icon("ammo_ar3", "character")).empty());
    for (const std::string& stock : IconNames(StockHudTextures))
        EXPECT_TRUE(DefinesIcon(icons, stock)) << stock;
}

TEST_F(ScriptFiles, PluginOptionAndModFilesAreWritten)
{
    ASSERT_TRUE(WritePluginFiles(Packs(), Target, Out()));
    ASSERT_TRUE(WriteMmodOptionFiles(Packs(), Target, Out()));
    ASSERT_TRUE(WriteModScripts(Packs(), Target, Out(), Game));
    // Exactly these seven files are written, and nothing else.
    EXPECT_EQ(TreeBelow(Target),
              (std::set<std::string>{"plugin.res", "pluginmenu.res", "pluginhud.res", "hl2mmod_gameplay_options.res",
                                     "hl2mmod_video_options.res", "mod_textures.txt", "plugin_animations.txt"}));
    EXPECT_EQ(CheckInstalledTree(Target), "");
    const TParsedFile icons = Parsed("mod_textures.txt");
    for (const std::string& stock : IconNames(StockModTextures))
        EXPECT_TRUE(DefinesIcon(icons, stock)) << stock;
}

TEST_F(ScriptFiles, WithoutTheGamesListsOnlyListsThatDefineEveryIconAreWritten)
{
    Settings().Installation.Game = Games::Hl2Deathmatch;
    const TNoGameFiles none;
    // With no game files to merge, a list is written only if ours defines every icon it needs, so
    // a missing file is skipped below.
    ASSERT_TRUE(WriteHudTexturesScript(Packs(), Settings(), Target, Out(), none));
    ASSERT_TRUE(WriteModScripts(Packs(), Target, Out(), none));
    EXPECT_TRUE(fs::exists(Target / "plugin_animations.txt"));
    const std::pair<const char*, std::span<const std::string_view>> lists[] = {
        {"hud_textures.txt", RequiredHudTextureIcons()}, {"mod_textures.txt", RequiredModTextureIcons()}};
    for (const auto& [name, required] : lists) {
        if (!fs::exists(Target / name))
            continue;
        const TParsedFile icons = Parsed(name);
        for (const std::string_view icon : required)
            EXPECT_TRUE(DefinesIcon(icons, std::string(icon))) << name << ": " << icon;
    }
}

TEST_F(ScriptFiles, FirstMissingEntryStopsItsStep)
{
    // The option step needs an entry beyond the 69 given, so it fails before writing any file. The
    // plugin step finds all of its entries, and pluginhud.res is written from the last of them.
    UseFakePacks({{"HudResource.kelmsdata", NumberedEntries("entry ", 69)}});
    EXPECT_FALSE(WriteMmodOptionFiles(Packs(), Target, Out()));
    EXPECT_TRUE(fs::is_empty(Target));
    EXPECT_TRUE(WritePluginFiles(Packs(), Target, Out()));
    EXPECT_EQ(ReadFile(Target / "pluginhud.res"), "entry 68");
}

} // namespace

// The game has the file but it cannot be read: that kind is not written, since
// ours alone would take the game's icons or texts away, and the player is told
// which part is left out. The same file missing still gets ours where it may.
TEST_F(ScriptFiles, AGameFileThereButUnreadableLeavesItsKindOut)
{
    struct TCase {
        std::string GamePath;
        std::string Written; // below the target
        std::function<bool(const fs::path& target, const TGameFiles& game)> Write;
        // True when our file alone can stand in for a game file that is missing. The texts are
        // false, since they need the game's file.
        bool OursWhenMissing; // ours alone serves the game
        TMergedPart Part;
    };
    const TCase cases[] = {
        {"scripts/hud_textures.txt", "hud_textures.txt",
         [this](const fs::path& target, const TGameFiles& game) {
             return WriteHudTexturesScript(Packs(), Settings(), target, Out(), game);
         },
         true, TMergedPart::HudIcons},
        {"scripts/mod_textures.txt", "mod_textures.txt",
         [this](const fs::path& target, const TGameFiles& game) {
             return WriteModScripts(Packs(), target, Out(), game);
         },
         true, TMergedPart::KillFeedIcons},
        {"resource/valve_english.txt", "valve_english.txt",
         [this](const fs::path& target, const TGameFiles& game) {
             return WriteLocalisationFiles(Packs(), Settings().HudBuilder.HudStyle, target, game, Out());
         },
         false, TMergedPart::Texts},
    };
    Settings().Installation.Game = Games::Hl2Deathmatch;
    for (const TCase& c : cases) {
        // Each case gets a game folder and target folder of its own, so no case sees another's
        // files.
        const fs::path game = Scratch.Path / c.Written / "hl2mp";
        // The search path points the game at its own folder, so the VPK written there is searched.
        WriteBytes(game / "gameinfo.txt", "GameInfo { FileSystem { SearchPaths { game |gameinfo_path|. } } }");
        // The entry's bytes no longer match its checksum, as after a broken update.
        WriteVpk(game, "pak01", {{c.GamePath, "\"x\" { }", TVpkPlace::Archive}});
        // Overwriting the archive's data file leaves the directory listing the entry with bytes
        // that no longer match.
        WriteBytes(game / "pak01_000.vpk", "\"y\" { }");
        const fs::path target = Scratch.Path / c.Written / "out";
        fs::create_directories(target);
        const TGameSearchPaths paths(game);
        const TGameFileReader reader(paths);
        const TGameFileRecorder files(reader);
        // The step still succeeds. It leaves its file out, and the recorder notes exactly the one
        // unreadable path.
        ASSERT_TRUE(c.Write(target, files)) << c.GamePath;
        EXPECT_FALSE(fs::exists(target / c.Written)) << c.GamePath;
        ASSERT_EQ(files.UnreadableReads(), std::vector<std::string>{c.GamePath});
        // The path is mapped to the part the player is told has been left out.
        EXPECT_EQ(MergedPartOf(c.GamePath), c.Part) << c.GamePath;

        // Removing the directory file makes the same game file missing rather than unreadable.
        fs::remove(game / "pak01_dir.vpk");
        const TGameSearchPaths missingPaths(game);
        const TGameFileReader missingReader(missingPaths);
        const TGameFileRecorder missing(missingReader);
        ASSERT_TRUE(c.Write(target, missing)) << c.GamePath;
        // The first pass wrote nothing into target, so this checks only what the missing case
        // writes.
        EXPECT_EQ(fs::exists(target / c.Written), c.OursWhenMissing) << c.GamePath;
        EXPECT_TRUE(missing.UnreadableReads().empty()) << c.GamePath;
    }
}
