/*
 * Checks WriteWeaponScripts, which writes weapon_*.txt scripts from the fake game's own scripts,
 * with the HUD's icon and crosshair characters set under TextureData. Each test chooses a game and
 * HUD or crosshair settings, writes into a folder and reads the scripts back with ProbeKeyValues.
 * It then compares key paths with the Weapons table. The first 13 rows of the table are written
 * for every game tested; the last three are written only for Hl2Mmod.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratorTestSupport.h"
#include "KeyValuesProbe.h"
#include "generators/WeaponScripts.h"
#include "gamefiles/FakeGame.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

// What the HUD draws for each weapon, by script.
struct TExpected {
    const char* File;
    const char* Icon; // "" where the script has no small icon
    const char* IconBoreal;
    const char* Ammo;
    const char* AmmoBoreal;
    const char* Crosshair; // with the ammo icons as crosshairs
};

// Rows with an empty Icon have no small icon, so only their crosshair is checked. Every row that
// has an icon expects a space as its boreal ammo character.
const std::vector<TExpected> Weapons = {
    {"weapon_357.txt", "E", "O", "O", " ", "E"},    {"weapon_ar2.txt", "G", "G", "R", " ", "G"},
    {"weapon_bugbait.txt", "", "", "", "", "M"},    {"weapon_crossbow.txt", "I", "U", "U", " ", "I"},
    {"weapon_crowbar.txt", "", "", "", "", "B"},    {"weapon_frag.txt", "J", "V", "V", " ", "J"},
    {"weapon_physcannon.txt", "", "", "", "", "A"}, {"weapon_pistol.txt", "D", "N", "N", " ", "D"},
    {"weapon_rpg.txt", "K", "W", "W", " ", "K"},    {"weapon_shotgun.txt", "H", "T", "T", " ", "H"},
    {"weapon_slam.txt", "", "", "", "", "L"},       {"weapon_smg1.txt", "F", "F", "P", " ", "F"},
    {"weapon_stunstick.txt", "", "", "", "", "C"},  {"weapon_ar3.txt", "Z", "c", "c", " ", "N"},
    {"weapon_egon.txt", "b", "e", "e", " ", "P"},   {"weapon_gauss.txt", "a", "d", "d", " ", "O"},
};

std::string Only(const std::vector<std::string>& values)
{
    // A missing or repeated key turns into a "<n values>" text instead of a value, so the failure
    // message shows how many were found.
    return values.size() == 1 ? values.front() : "<" + std::to_string(values.size()) + " values>";
}

class WeaponScriptsTest : public GeneratorTest {
protected:
    TFakeGameFiles Game;

    // Sets the game, writes its scripts into their own folder and returns them parsed, keyed by
    // bare file name.
    std::map<std::string, TParsedFile> WriteAndRead(TGame game)
    {
        Settings().Installation.Game = game;
        const fs::path folder = Output / ("game" + std::to_string(game));
        fs::create_directories(folder);
        EXPECT_TRUE(WriteWeaponScripts(Packs(), Settings(), folder, Game, Files));
        std::vector<fs::path> files;
        std::map<std::string, TParsedFile> byName;
        for (const auto& file : fs::directory_iterator(folder))
            files.push_back(file.path());
        for (auto& [path, parsed] : ProbeKeyValues(files, Output))
            byName[fs::path(path).filename().string()] = parsed;
        return byName;
    }

    // Switches to the builder HUD with its custom HUD enabled, and returns the settings of that
    // custom HUD.
    THudBuilderSettings& UserHud()
    {
        Settings().HudBuilder.HudStyle = HudStyles::HudBuilder;
        Settings().HudBuilder.UseCustomHud = 1;
        return Settings().HudBuilder.GetCustomHud();
    }
};

// Checks each written script against its row, taking the boreal columns when `borealAlyph` is set.
void ExpectSymbols(const std::map<std::string, TParsedFile>& scripts, bool borealAlyph)
{
    for (const TExpected& weapon : Weapons) {
        // Scripts that a game does not get are skipped, so one table serves every game.
        if (!scripts.contains(weapon.File))
            continue;
        SCOPED_TRACE(weapon.File);
        const TParsedFile& script = scripts.at(weapon.File);
        ASSERT_EQ(script.Error, "");
        const char* icon = borealAlyph ? weapon.IconBoreal : weapon.Icon;
        const char* ammo = borealAlyph ? weapon.AmmoBoreal : weapon.Ammo;
        if (*icon != '\0') {
            EXPECT_EQ(Only(script.ValuesAt("WeaponData/TextureData/weapon_small/character")), icon);
            EXPECT_EQ(Only(script.ValuesAt("WeaponData/TextureData/ammo/character")), ammo);
        }
        // Without per-weapon crosshairs, every weapon takes its crosshair from the
        // KVX_HUD_AmmoIcons font, using the row's Crosshair character.
        EXPECT_EQ(Only(script.ValuesAt("WeaponData/TextureData/crosshair/font")), "KVX_HUD_AmmoIcons");
        EXPECT_EQ(Only(script.ValuesAt("WeaponData/TextureData/crosshair/character")), weapon.Crosshair);
        // The game's own data of the weapon stays: gameplay keys, sounds and its other icons.
        EXPECT_EQ(script.ValuesAt("WeaponData/bucket"), std::vector<std::string>{"4"});
        EXPECT_EQ(script.ValuesAt("WeaponData/clip_size"), std::vector<std::string>{"17"});
        EXPECT_EQ(script.ValuesAt("WeaponData/damage"), std::vector<std::string>{"9"});
        EXPECT_EQ(script.ValuesAt("WeaponData/primary_ammo"), std::vector<std::string>{"StockAmmo"});
        EXPECT_EQ(script.ValuesAt("WeaponData/SoundData/single_shot"), std::vector<std::string>{"Weapon_Stock.Single"});
        EXPECT_EQ(script.ValuesAt("WeaponData/SoundData/reload_npc"),
                  std::vector<std::string>{"Weapon_Stock.NPC_Reload"});
        EXPECT_EQ(script.ValuesAt("WeaponData/TextureData/zoom_stock/file"),
                  std::vector<std::string>{"sprites/crosshairs"});
        // Ours wins the icon both define.
        EXPECT_NE(script.ValuesAt("WeaponData/TextureData/weapon/character"), std::vector<std::string>{"z"});
    }
}

} // namespace

TEST_F(WeaponScriptsTest, ThirteenScriptsOrSixteenInTheMmodGames)
{
    std::vector<std::string> all, withoutMmod;
    for (std::size_t i = 0; i < Weapons.size(); ++i) {
        all.push_back(Weapons[i].File);
        // The first 13 rows are the scripts every game gets; the last three are for Hl2Mmod only.
        if (i < 13)
            withoutMmod.push_back(Weapons[i].File);
    }
    std::sort(all.begin(), all.end());
    std::sort(withoutMmod.begin(), withoutMmod.end());
    for (TGame game : {Games::Hl2Deathmatch, Games::Hl2Classic, Games::Hl2Rtx, Games::Hl2Update, Games::Hl2Mmod}) {
        SCOPED_TRACE(game);
        const auto scripts = WriteAndRead(game);
        std::vector<std::string> names;
        for (const auto& [name, parsed] : scripts)
            names.push_back(name);
        // Both lists are sorted, which matches the map's key order.
        EXPECT_EQ(names, game == Games::Hl2Mmod ? all : withoutMmod);
        ExpectSymbols(scripts, false);
    }
}

TEST_F(WeaponScriptsTest, VavudoDuzorIconsOutsideDeathmatchWithTheBuildersHud)
{
    // With the builder HUD at layout 14, Hl2Update and Hl2Mmod take the boreal column but
    // Hl2Deathmatch does not. Switching to RezedIdo brings back the plain icons.
    UserHud().HudLayoutType = 14;
    ExpectSymbols(WriteAndRead(Games::Hl2Update), true);
    ExpectSymbols(WriteAndRead(Games::Hl2Mmod), true);
    ExpectSymbols(WriteAndRead(Games::Hl2Deathmatch), false);
    Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
    ExpectSymbols(WriteAndRead(Games::Hl2Update), false);
}

TEST_F(WeaponScriptsTest, EveryWeaponItsOwnCrosshair)
{
    TCrosshairSettings& crosshair = Settings().Crosshair;
    // With DifferentCrosshairs set, each weapon gets a crosshair font of its own, and its symbol
    // number picks the character. The expectations show 0 and 91 both giving "A", and 26 and 117
    // both giving "a".
    crosshair.DifferentCrosshairs = true;
    crosshair.MultiCrosshairs[CrosshairWeapons::Grenade].Symbol = 0;
    crosshair.MultiCrosshairs[CrosshairWeapons::Magnum].Symbol = 26;
    crosshair.MultiCrosshairs[CrosshairWeapons::Pistol].Symbol = 52;
    crosshair.MultiCrosshairs[CrosshairWeapons::Ar2].Symbol = 91;
    crosshair.MultiCrosshairs[CrosshairWeapons::Smg].Symbol = 117;
    crosshair.MultiCrosshairs[CrosshairWeapons::Shotgun].Symbol = 130;
    crosshair.MultiCrosshairs[CrosshairWeapons::MmodGluonGun].Symbol = 77;
    const auto scripts = WriteAndRead(Games::Hl2Mmod);
    using TCrosshair = std::pair<std::string, std::string>;
    const auto crosshairOf = [&scripts](const char* file) {
        const TParsedFile& script = scripts.at(file);
        return TCrosshair{Only(script.ValuesAt("WeaponData/TextureData/crosshair/font")),
                          Only(script.ValuesAt("WeaponData/TextureData/crosshair/character"))};
    };
    EXPECT_EQ(crosshairOf("weapon_frag.txt"), TCrosshair("KVX_HUD_Crosshair_Grenade", "A"));
    EXPECT_EQ(crosshairOf("weapon_357.txt"), TCrosshair("KVX_HUD_Crosshair_Magnum", "a"));
    EXPECT_EQ(crosshairOf("weapon_pistol.txt").second, "0");
    EXPECT_EQ(crosshairOf("weapon_ar2.txt").second, "A");
    EXPECT_EQ(crosshairOf("weapon_smg1.txt").second, "a");
    EXPECT_EQ(crosshairOf("weapon_shotgun.txt").second, " ");
    EXPECT_EQ(crosshairOf("weapon_egon.txt"), TCrosshair("KVX_HUD_Crosshair_MMOD_GluonGun", "`"));
    EXPECT_EQ(crosshairOf("weapon_gauss.txt").first, "KVX_HUD_Crosshair_MMOD_GaussGun");
}

TEST_F(WeaponScriptsTest, AScriptThatCannotBeWrittenStopsTheRest)
{
    Settings().Installation.Game = Games::Hl2Mmod;
    // The write order begins with 357, ar2, bugbait. The directory at bugbait's path stops the run
    // there, and only the two earlier scripts and the directory remain.
    fs::create_directory(Output / "weapon_bugbait.txt");
    EXPECT_FALSE(WriteWeaponScripts(Packs(), Settings(), Output, Game, Files));
    EXPECT_EQ(FileNamesIn(Output),
              (std::vector<std::string>{"weapon_357.txt", "weapon_ar2.txt", "weapon_bugbait.txt"}));

    // A failure before the call: nothing is tried.
    const fs::path other = Output / "other";
    fs::create_directory(other);
    // With `failed` already set, GenerateWeaponScripts tries no script at all.
    bool failed = true;
    GenerateWeaponScripts(Packs(), Settings(), other, ChooseWeaponScriptTables(Settings()), Game, Files, failed);
    EXPECT_TRUE(FileNamesIn(other).empty());
}

TEST_F(WeaponScriptsTest, WithoutTheGamesScriptNoneIsWritten)
{
    Settings().Installation.Game = Games::Hl2Mmod;
    // The stock game here has no localisation languages but still has its scripts. One script is
    // damaged and one is removed.
    TFakeGameFiles game(StockGameFiles({}));
    game.Files["scripts/weapon_ar2.txt"] = "WeaponData { \"cut"; // damaged
    game.Files.erase("scripts/weapon_rpg.txt");
    ASSERT_TRUE(WriteWeaponScripts(Packs(), Settings(), Output, game, Files));
    const std::vector<std::string> written = FileNamesIn(Output);
    // Sixteen Hl2Mmod scripts minus the two without a readable game script leaves 14. The call
    // still returns true.
    EXPECT_EQ(written.size(), 14u);
    for (const char* name : {"weapon_ar2.txt", "weapon_rpg.txt"})
        EXPECT_EQ(std::count(written.begin(), written.end(), name), 0) << name;
}
