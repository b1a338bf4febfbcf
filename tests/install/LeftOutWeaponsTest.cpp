// Which weapons an install leaves out: a weapon lacks its script only where
// the game's weapon loader looks for it, weapon by weapon, so a pistol script
// that only an addon or another game's folder gives leaves the rest named; a
// weapon the game never had is not left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "generators/WeaponScripts.h"
#include "install/MergedParts.h"

namespace {

using namespace NS_KVX;

// The game's files by path and by the search paths that give them.
class TListedGameFiles final : public TGameFiles {
public:
    using TGameFiles::ReadFile;
    // Contents keyed by (path, search path); ReadFile also serves a Mod entry to a request on the
    // Game path.
    std::map<std::pair<std::string, TSearchPathId>, std::string> Files;
    // Keys listed here read as failed, with an empty value and the flag set, before Files is
    // looked at; the match is on the exact (path, search path) pair.
    std::set<std::pair<std::string, TSearchPathId>> Unreadable;

    // Looks first under the asked path, then under Mod, and takes a Mod hit only when Game was
    // asked. Example: a pistol stored on Mod and asked for on Game misses on Game and is found on
    // Mod. A file stored only on Game and asked for on Mod is not found.
    TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const override
    {
        const auto key = std::pair(std::string(path), id);
        if (Unreadable.contains(key))
            return {std::nullopt, true};
        // What the mod paths give, the game paths give too.
        for (const TSearchPathId from : {id, TSearchPathId::Mod})
            if (const auto found = Files.find({std::string(path), from}); found != Files.end())
                if (from == id || id == TSearchPathId::Game)
                    return {found->second, false};
        // Neither listed nor unreadable: a default-constructed result.
        return {};
    }
};

// The 13 Half-Life 2 weapon scripts in alphabetical order, the order the expected left-out lists
// are compared in as vectors.
const std::vector<std::string> Hl2Weapons = {
    "weapon_357.txt",   "weapon_ar2.txt",  "weapon_bugbait.txt", "weapon_crossbow.txt", "weapon_crowbar.txt",
    "weapon_frag.txt",  "weapon_physcannon.txt", "weapon_pistol.txt", "weapon_rpg.txt", "weapon_shotgun.txt",
    "weapon_slam.txt",  "weapon_smg1.txt", "weapon_stunstick.txt"};

// Works on its own copy and removes every entry equal to weapon.
std::vector<std::string> Without(std::vector<std::string> weapons, const std::string& weapon)
{
    std::erase(weapons, weapon);
    return weapons;
}

// Each row gives a game, the files it has, the files that fail to read, and the weapons expected
// to be left out after an install that copied all 13 scripts.
TEST(LeftOutWeapons, AWeaponLacksItsScriptOnlyWhereTheGameLooksForIt)
{
    struct TCase {
        const char* Name;
        TGame Game;
        std::vector<std::pair<std::string, TSearchPathId>> Files;
        std::vector<std::pair<std::string, TSearchPathId>> Unreadable;
        std::vector<std::string> Missing;
    };
    // Per the rows, a Deathmatch pistol on the Game path alone still leaves all 13 out. On the Mod
    // path it clears only the pistol, even when it cannot be read, and Half-Life 2: Update takes
    // the Game-path pistol. Portal expects nothing.
    const TCase cases[] = {
        {"Deathmatch: Half-Life 2's pistol on a game-only path",
         Games::Hl2Deathmatch,
         {{"scripts/weapon_pistol.txt", TSearchPathId::Game}},
         {},
         Hl2Weapons},
        {"Deathmatch: an addon's plain pistol on the mod path",
         Games::Hl2Deathmatch,
         {{"scripts/weapon_pistol.txt", TSearchPathId::Mod}},
         {},
         Without(Hl2Weapons, "weapon_pistol.txt")},
        {"Deathmatch: the game's enciphered pistol",
         Games::Hl2Deathmatch,
         {{"scripts/weapon_pistol.ctx", TSearchPathId::Mod}},
         {},
         Without(Hl2Weapons, "weapon_pistol.txt")},
        {"Deathmatch: a pistol that cannot be read is told apart",
         Games::Hl2Deathmatch,
         {},
         {{"scripts/weapon_pistol.ctx", TSearchPathId::Mod}},
         Without(Hl2Weapons, "weapon_pistol.txt")},
        {"Half-Life 2: Update reads the game paths",
         Games::Hl2Update,
         {{"scripts/weapon_pistol.txt", TSearchPathId::Game}},
         {},
         Without(Hl2Weapons, "weapon_pistol.txt")},
        {"Portal has no weapon scripts", Games::Portal, {}, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TListedGameFiles files;
        for (const auto& file : c.Files)
            files.Files[file] = "WeaponData { }";
        files.Unreadable.insert(c.Unreadable.begin(), c.Unreadable.end());
        // The last install wrote every weapon's script.
        const std::set<std::string> copied(Hl2Weapons.begin(), Hl2Weapons.end());
        EXPECT_EQ(WeaponsLeftOut(files, c.Game, copied), c.Missing);
        const std::vector<TMergedPart> parts = PartsWithoutGameFiles(files, c.Game, copied);
        // The WeaponIcons part must be among those without game files exactly when some weapon is
        // left out.
        const bool weaponsNamed = std::find(parts.begin(), parts.end(), TMergedPart::WeaponIcons) != parts.end();
        EXPECT_EQ(weaponsNamed, !c.Missing.empty());
    }
}

TEST(LeftOutWeapons, AWeaponTheGameNeverHadIsNotLeftOut)
{
    TListedGameFiles files;
    // Every weapon but bugbait has a script on the Game path.
    for (const std::string& weapon : Without(Hl2Weapons, "weapon_bugbait.txt"))
        files.Files[{"scripts/" + weapon, TSearchPathId::Game}] = "WeaponData { }";
    // Per the expectation below, the .ctx pistol becomes weapon_pistol.txt and hud_textures.txt is
    // dropped, so only weapon scripts count.
    const std::set<std::string> copied = WeaponScriptNames({"scripts/weapon_pistol.ctx", "scripts/weapon_ar2.txt",
                                                            "scripts/hud_textures.txt"});
    EXPECT_EQ(copied, (std::set<std::string>{"weapon_ar2.txt", "weapon_pistol.txt"}));
    // Bugbait has no script but was never copied, so it is not left out.
    EXPECT_EQ(WeaponsLeftOut(files, Games::Hl2Update, copied), std::vector<std::string>{});
    const std::vector<TMergedPart> parts = PartsWithoutGameFiles(files, Games::Hl2Update, copied);
    EXPECT_EQ(std::count(parts.begin(), parts.end(), TMergedPart::WeaponIcons), 0);

    // The three weapons of the MMOD games, written last time and gone now.
    files.Files[{"scripts/weapon_bugbait.txt", TSearchPathId::Game}] = "WeaponData { }";
    // Pistol has a game script, while entries 13 and 15 of WeaponScripts have none, so those two
    // alone are expected left out.
    const std::set<std::string> mmod = WeaponScriptNames(
        {"scripts/weapon_pistol.txt", "scripts/" + std::string(WeaponScripts[13].FileName),
         "scripts/" + std::string(WeaponScripts[15].FileName)});
    EXPECT_EQ(WeaponScriptsOf(Games::Hl2Mmod), 16u);
    EXPECT_EQ(WeaponsLeftOut(files, Games::Hl2Mmod, mmod),
              (std::vector<std::string>{std::string(WeaponScripts[13].FileName),
                                        std::string(WeaponScripts[15].FileName)}));
    // With weapons left out, WeaponIcons comes first among the parts.
    EXPECT_EQ(PartsWithoutGameFiles(files, Games::Hl2Mmod, mmod).front(), TMergedPart::WeaponIcons);
}

} // namespace
