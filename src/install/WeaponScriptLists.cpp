/*
 * Fills, for each of the 16 weapon rows, the script file name, pack entry numbers, crosshair font
 * name and the weapon icon, ammo and crosshair symbols, from the constant table and the settings.
 * A row's position in the table fixes its entries. The boreal symbol columns are chosen once per
 * call, for all rows together. The crosshair symbol comes from the settings only when each weapon
 * has its own crosshair.
 */
#include "install/WeaponScriptLists.h"

#include "generators/GeneratorFrame.h"

namespace NS_KVX {

namespace {

// None (0) marks a weapon with no such symbol, while Blank puts a space in the boreal ammo column.
struct TWeaponRow {
    const char* FileName;
    std::uint16_t CrosshairElement;
    char WeaponIcon;
    char WeaponIconBoreal;
    char Ammo;
    char AmmoBoreal;
    char AmmoIconsCrosshair;
};

constexpr char None = 0;
constexpr char Blank = ' ';

// Row order is significant: the first 13 rows are the common weapons. More initialisers than
// WeaponScriptRowCount will not compile.
constexpr std::array<TWeaponRow, WeaponScriptRowCount> WeaponRows{{
    {"weapon_357.txt", CrosshairWeapons::Magnum, 'E', 'O', 'O', Blank, 'E'},
    {"weapon_ar2.txt", CrosshairWeapons::Ar2, 'G', 'G', 'R', Blank, 'G'},
    {"weapon_bugbait.txt", CrosshairWeapons::Bugbait, None, None, None, None, 'M'},
    {"weapon_crossbow.txt", CrosshairWeapons::Crossbow, 'I', 'U', 'U', Blank, 'I'},
    {"weapon_crowbar.txt", CrosshairWeapons::Crowbar, None, None, None, None, 'B'},
    {"weapon_frag.txt", CrosshairWeapons::Grenade, 'J', 'V', 'V', Blank, 'J'},
    {"weapon_physcannon.txt", CrosshairWeapons::Physcannon, None, None, None, None, 'A'},
    {"weapon_pistol.txt", CrosshairWeapons::Pistol, 'D', 'N', 'N', Blank, 'D'},
    {"weapon_rpg.txt", CrosshairWeapons::Rpg, 'K', 'W', 'W', Blank, 'K'},
    {"weapon_shotgun.txt", CrosshairWeapons::Shotgun, 'H', 'T', 'T', Blank, 'H'},
    {"weapon_slam.txt", CrosshairWeapons::Slam, None, None, None, None, 'L'},
    {"weapon_smg1.txt", CrosshairWeapons::Smg, 'F', 'F', 'P', Blank, 'F'},
    {"weapon_stunstick.txt", CrosshairWeapons::Stunstick, None, None, None, None, 'C'},
    {"weapon_ar3.txt", CrosshairWeapons::MmodEmg, 'Z', 'c', 'c', Blank, 'N'},
    {"weapon_egon.txt", CrosshairWeapons::MmodGluonGun, 'b', 'e', 'e', Blank, 'P'},
    {"weapon_gauss.txt", CrosshairWeapons::MmodGaussGun, 'a', 'd', 'd', Blank, 'O'},
}};

// Row r gets common entry 13 + r, so rows 0 to 12 get entries 13 to 25. MMOD entry 26 + r then
// gives rows 0 to 15 entries 26 to 41.
constexpr std::uint16_t FirstCommonEntry = 13;
constexpr std::uint16_t FirstMmodEntry = 26;

bool UsesBorealAlyphSymbols(const TAppSettings& settings)
{
    // Short-circuiting reaches GetActiveHud only for a builder HUD outside Deathmatch.
    return settings.Installation.Game != Games::Hl2Deathmatch && settings.HudBuilder.HudStyle == HudStyles::HudBuilder &&
           IsBorealAlyphLayout(GetActiveHud(settings)->HudLayoutType);
}

} // namespace

TWeaponScriptLists MakeWeaponScriptLists(const TAppSettings& settings, const std::filesystem::path& scriptsFolder)
{
    const TCrosshairSettings& crosshair = settings.Crosshair;
    const bool boreal = UsesBorealAlyphSymbols(settings);
    TWeaponScriptLists lists;
    lists.ScriptsFolder = scriptsFolder;
    for (std::size_t row = 0; row < WeaponScriptRowCount; ++row) {
        const TWeaponRow& weapon = WeaponRows[row];
        // Each row picks its crosshair element by the table's CrosshairElement, not by row index.
        const TCrosshairElement& element = crosshair.MultiCrosshairs[weapon.CrosshairElement];
        lists.MmodEntries[row] = std::uint16_t(FirstMmodEntry + row);
        if (row < CommonWeaponScriptCount)
            lists.CommonEntries[row] = std::uint16_t(FirstCommonEntry + row);
        lists.FileNames[row] = weapon.FileName;
        lists.CrosshairFontNames[row] = "KVX_HUD_Crosshair_" + std::string(CrosshairWeaponName(crosshair, element));
        lists.WeaponIconSymbols[row] = boreal ? weapon.WeaponIconBoreal : weapon.WeaponIcon;
        lists.AmmoSymbols[row] = boreal ? weapon.AmmoBoreal : weapon.Ammo;
        lists.CrosshairSymbols[row] =
            crosshair.DifferentCrosshairs ? GlyphText(CrosshairSymbolChar(element.Symbol)).front() : weapon.AmmoIconsCrosshair;
    }
    return lists;
}

} // namespace NS_KVX
