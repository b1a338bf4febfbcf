/*
 * Produces the weapon scripts. For each table row, a packed template is filled with the chosen
 * icon, ammo and crosshair characters and the crosshair font, then merged with the game's own
 * script of that name and written out. ChooseWeaponScriptTables picks the characters from the
 * settings, GenerateWeaponScripts walks the rows until one fails, and WriteWeaponScripts runs the
 * two in that order. Every symbol table is indexed like WeaponScripts, so a row and its characters
 * must stay at the same position.
 */
#include "generators/WeaponScripts.h"

#include "gamefiles/GameFileMerge.h"
#include "gamefiles/GameWeaponScript.h"
#include "generators/CrosshairFonts.h"
#include "generators/GeneratorFrame.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace CW = CrosshairWeapons;

// EntryMmod and EntryOtherGames index the packed scripts-dir entries. The last three rows have 0
// for other games, which is never read because those games stop after the first 13 rows.
const std::array<TWeaponScript, WeaponScriptCount> WeaponScripts = {{
    {"weapon_357.txt", 26, 13, CW::Magnum},
    {"weapon_ar2.txt", 27, 14, CW::Ar2},
    {"weapon_bugbait.txt", 28, 15, CW::Bugbait},
    {"weapon_crossbow.txt", 29, 16, CW::Crossbow},
    {"weapon_crowbar.txt", 30, 17, CW::Crowbar},
    {"weapon_frag.txt", 31, 18, CW::Grenade},
    {"weapon_physcannon.txt", 32, 19, CW::Physcannon},
    {"weapon_pistol.txt", 33, 20, CW::Pistol},
    {"weapon_rpg.txt", 34, 21, CW::Rpg},
    {"weapon_shotgun.txt", 35, 22, CW::Shotgun},
    {"weapon_slam.txt", 36, 23, CW::Slam},
    {"weapon_smg1.txt", 37, 24, CW::Smg},
    {"weapon_stunstick.txt", 38, 25, CW::Stunstick},
    {"weapon_ar3.txt", 39, 0, CW::MmodEmg},
    {"weapon_egon.txt", 40, 0, CW::MmodGluonGun},
    {"weapon_gauss.txt", 41, 0, CW::MmodGaussGun},
}};

// Only Half-Life 2: Deathmatch gets a key; every other game's script is read without one.
std::optional<TIceKey> WeaponScriptKey(TGame game)
{
    if (game == Games::Hl2Deathmatch)
        return IceKeyOf("x9Ke0BY7");
    return std::nullopt;
}

namespace {

// The array reference accepts only literals of exactly 16 characters, so a table of the wrong
// length fails to compile. '-' becomes a zero byte, and every other character, a space included,
// is kept as it is.
constexpr TWeaponSymbols Symbols(const char (&text)[WeaponScriptCount + 1])
{
    TWeaponSymbols symbols{};
    for (std::size_t i = 0; i < WeaponScriptCount; ++i)
        symbols[i] = text[i] == '-' ? '\0' : text[i];
    return symbols;
}

} // namespace

// In script order; "-" stands for no character: bugbait, crowbar, physcannon,
// slam and stunstick show neither icon.
const TWeaponSymbols WeaponIconSmallSymbols = Symbols("EG-I-J-DKH-F-Zba");
const TWeaponSymbols WeaponIconSmallSymbolsBorealAlyph = Symbols("OG-U-V-NWT-F-ced");
const TWeaponSymbols AmmoSymbols = Symbols("OR-U-V-NWT-P-ced");
const TWeaponSymbols AmmoSymbolsBorealAlyph = Symbols("  - - -   - -   ");
const TWeaponSymbols AmmoIconsCrosshairSymbols = Symbols("EGMIBJADKHLFCNPO");

TWeaponScriptTables ChooseWeaponScriptTables(const TAppSettings& settings)
{
    // GetActiveHud is reached only when the builder style is chosen, because the && chain stops at
    // the first false test.
    const bool borealAlyph = settings.Installation.Game != Games::Hl2Deathmatch &&
                             settings.HudBuilder.HudStyle == HudStyles::HudBuilder &&
                             IsBorealAlyphLayout(GetActiveHud(settings)->HudLayoutType);
    const TCrosshairSettings& crosshair = settings.Crosshair;
    TWeaponScriptTables tables{borealAlyph ? WeaponIconSmallSymbolsBorealAlyph : WeaponIconSmallSymbols,
                               borealAlyph ? AmmoSymbolsBorealAlyph : AmmoSymbols, AmmoIconsCrosshairSymbols};
    // Without different crosshairs the crosshair column stays AmmoIconsCrosshairSymbols; with
    // them, each row takes the first character of its own crosshair element's glyph text.
    if (crosshair.DifferentCrosshairs) {
        for (std::size_t i = 0; i < WeaponScriptCount; ++i) {
            const TCrosshairElement& element = crosshair.MultiCrosshairs[WeaponScripts[i].CrosshairElement];
            tables.Crosshair[i] = GlyphText(CrosshairSymbolChar(element.Symbol)).front();
        }
    }
    return tables;
}

std::string WeaponCrosshairFontName(const TCrosshairSettings& crosshair, const TWeaponScript& weapon)
{
    return std::string(WeaponCrosshairFontPrefix) +
           std::string(CrosshairWeaponName(crosshair, crosshair.MultiCrosshairs[weapon.CrosshairElement]));
}

void GenerateWeaponScripts(const TPackSource& packs, const TAppSettings& settings,
                           const std::filesystem::path& scriptsFolder, const TWeaponScriptTables& tables,
                           const TGameFiles& game, TFileWriter& out, bool& failed)
{
    const bool mmod = settings.Installation.Game == Games::Hl2Mmod;
    // Outside MMOD the loop covers 13 rows, so the MMOD-only weapons are never written.
    const std::size_t count = mmod ? WeaponScriptCount : WeaponScriptCountWithoutMmod;
    const TCrosshairSettings& crosshair = settings.Crosshair;
    for (std::size_t i = 0; i < count && !failed; ++i) {
        const TWeaponScript& weapon = WeaponScripts[i];
        TPlaceholderList list;
        // A zero byte adds no replacement, so the template's own placeholder text stays in the
        // script.
        if (tables.Icons[i] != '\0')
            list.emplace_back("###REPLACE_ME__WEAPON_ICON_SMALL_SYMBOL###", std::string(1, tables.Icons[i]));
        if (tables.Ammo[i] != '\0')
            list.emplace_back("###REPLACE_ME__AMMO_SYMBOL###", std::string(1, tables.Ammo[i]));
        list.emplace_back("###REPLACE_ME__CROSSHAIR_FONT###", crosshair.DifferentCrosshairs
                                                                  ? WeaponCrosshairFontName(crosshair, weapon)
                                                                  : std::string("KVX_HUD_AmmoIcons"));
        list.emplace_back("###REPLACE_ME__CROSSHAIR_SYMBOL###", std::string(1, tables.Crosshair[i]));
        const std::uint16_t entry = mmod ? weapon.EntryMmod : weapon.EntryOtherGames;
        const std::string ours =
            ReadPackedEntryWithReplacements(packs, entry, PackedFileName<TScriptsDirFileIndex>(), list);
        // A failure is an empty filled template or a merge that reports Failed; any other merge
        // result lets the loop go on to the next row.
        failed = ours.empty() ||
                 WriteMergedFile(
                     ReadGameWeaponScriptFile(game, weapon.GameStem(), WeaponScriptKey(settings.Installation.Game)),
                     TMergeKind::WeaponScript, ours, false, GameFilePath(scriptsFolder, weapon.FileName),
                     out) == TMergeResult::Failed;
    }
}

bool WriteWeaponScripts(const TPackSource& packs, const TAppSettings& settings,
                        const std::filesystem::path& scriptsFolder, const TGameFiles& game, TFileWriter& out)
{
    bool failed = false;
    // The flag starts clear, so true means the loop reached the last row without a failure.
    GenerateWeaponScripts(packs, settings, scriptsFolder, ChooseWeaponScriptTables(settings), game, out, failed);
    return !failed;
}

} // namespace NS_KVX
