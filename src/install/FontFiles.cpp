// The font files of the installed interface, each one entry of "Fonts.kelmsdata".

#include <array>
#include <string>

#include "generators/GeneratorFrame.h"
#include "install/InstallSteps.h"
#include "model/HudLayouts.h"
#include "model/TableLookup.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

// A font whose pack entry and file name never depend on settings: Entry is its index in the fonts
// pack, Name the file it is written as.
struct TFixedFont {
    std::uint16_t Entry;
    const char* Name;
};

constexpr std::array<TFixedFont, 5> GordinFonts{{
    {16, "kvx_gordin-black.ttf"},
    {17, "kvx_gordin-bold.ttf"},
    {18, "kvx_gordin-light.ttf"},
    {19, "kvx_gordin-regular.ttf"},
    {20, "kvx_gordin-semibold.ttf"},
}};

// Written for every game but Portal, in this order.
constexpr std::array<TFixedFont, 5> HudIconFonts{{
    {14, "kvx_hud_squadicons.ttf"},
    {8, "kvx_hud_crosshairs_part1.ttf"},
    {9, "kvx_hud_crosshairs_part2.ttf"},
    {11, "kvx_hud_mainicons.ttf"},
    {15, "kvx_hud_weaponicons.ttf"},
}};

constexpr TFixedFont FaceIconsFont{12, "kvx_hud_faceicons.ttf"};
constexpr TFixedFont DeathIconsFont{10, "kvx_hud_deathicons.ttf"};
constexpr TFixedFont MenuTitlesFont{26, "kvx_menu_titles.ttf"};
constexpr TFixedFont ScoreboardFont{13, "kvx_hud_scoreboard.ttf"};

constexpr std::uint16_t StyleAmmoIconsFirstEntry = 5; // styles 1..3 take 5..7
// The menu and numbers fonts are found by offset from these entries; menu font 2 is entry 23, and
// numbers font 11 is entry 38.
constexpr std::uint16_t MenuFontFirstEntry = 21;
constexpr std::uint16_t NumbersFontFirstEntry = 27;

// The numbers font each textured HUD style is drawn with.
constexpr std::array<TKvxNumbersFont, 3> StyleNumbersFonts{11, 15, 9};

// Every font file is copied from the pack unchanged, with no placeholders; the result is that of
// the extraction.
bool WriteFontFile(const TPackSource& packs, const TFolder& folder, std::uint16_t entry, const std::string& name,
                   TFileWriter& out)
{
    return ExtractPackedEntry(packs, TFontsDirFileIndex{entry}, GameFilePath(folder, name), {}, out);
}

bool WriteFontFile(const TPackSource& packs, const TFolder& folder, const TFixedFont& font, TFileWriter& out)
{
    return WriteFontFile(packs, folder, font.Entry, font.Name, out);
}

// A shipped face's file: named after its face, as the schemes name it.
bool WriteFaceFile(const TPackSource& packs, const TFolder& folder, std::uint16_t entry, const char* face,
                   TFileWriter& out)
{
    return WriteFontFile(packs, folder, entry, std::string(face) + ".ttf", out);
}

bool WriteAmmoIconsFont(const TPackSource& packs, const TFolder& fonts, const TAppSettings& settings,
                        const THudBuilderSettings& hud, TFileWriter& out)
{
    // The style is clamped into range first. The builder style takes the layout's ammo-icons
    // variant directly as its entry; textured style 2 takes entry 5 + 2 - 1 = 6. The face name is
    // chosen from both values.
    const THudStyle style = ClampedIndex(settings.HudBuilder.HudStyle, HudStyleCount);
    const std::uint16_t variant = HudLayoutFor(hud.HudLayoutType).AmmoIconsFont;
    const std::uint16_t entry =
        style == HudStyles::HudBuilder ? variant : std::uint16_t(StyleAmmoIconsFirstEntry + style - 1);
    return WriteFaceFile(packs, fonts, entry, AmmoIconsFontFace(style, variant), out);
}

bool WriteNumbersFont(const TPackSource& packs, const TFolder& fonts, const TAppSettings& settings,
                      const THudBuilderSettings& hud, TFileWriter& out)
{
    const THudStyle style = ClampedIndex(settings.HudBuilder.HudStyle, HudStyleCount);
    // In the builder style, a custom numbers font means there is no file to write, so the step
    // succeeds at once. Otherwise the chosen font is clamped. Textured style 1 uses font 11, which
    // is entry 27 + 11 = 38.
    TKvxNumbersFont font = 0;
    if (style == HudStyles::HudBuilder) {
        if (UsesCustomFont(hud.Numbers))
            return true;
        font = ClampedIndex(hud.KvxNumbersFont, KvxNumbersFontCount);
    } else {
        font = StyleNumbersFonts[style - 1];
    }
    return WriteFaceFile(packs, fonts, std::uint16_t(NumbersFontFirstEntry + font), KvxNumbersFontFace(font), out);
}

bool WriteHudOnlyFonts(const TPackSource& packs, const TFolder& fonts, const TAppSettings& settings,
                       const THudBuilderSettings& hud, TFileWriter& out)
{
    const TGame game = settings.Installation.Game;
    // Writes stop at the first failure. The ammo-icons font is written only in the crosshair's
    // ammo-icons mode, and the face icons only for face-view layouts. The last file is the death
    // icons for Deathmatch and the menu titles for any other game.
    if (TCrosshairSettings_AmmoIconsMode(settings.Crosshair) && !WriteAmmoIconsFont(packs, fonts, settings, hud, out))
        return false;
    for (const TFixedFont& font : HudIconFonts)
        if (!WriteFontFile(packs, fonts, font, out))
            return false;
    if (IsFaceViewLayout(hud.HudLayoutType) && !WriteFontFile(packs, fonts, FaceIconsFont, out))
        return false;
    return WriteFontFile(packs, fonts, game == Games::Hl2Deathmatch ? DeathIconsFont : MenuTitlesFont, out);
}

} // namespace

bool UsesCustomFont(const THl2FontExt& font)
{
    // A switched-on custom font without a chosen face falls back to the
    // shipped font, whose file must then be installed.
    return font.IsCustomFontUsed();
}

// These five go to their own folder and are written for every game, stopping at the first failure.
bool WriteGordinFonts(const TPackSource& packs, const TFolder& gordinFonts, TFileWriter& out)
{
    for (const TFixedFont& font : GordinFonts)
        if (!WriteFontFile(packs, gordinFonts, font, out))
            return false;
    return true;
}

bool WriteHudFonts(const TPackSource& packs, const TAppSettings& settings, const TFolder& fonts, TFileWriter& out)
{
    // The active HUD is dereferenced without a check, so it must exist. Portal games skip every
    // HUD-only font and the numbers font but still get the menu font.
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    const TGame game = settings.Installation.Game;
    if (!IsPortalGame(game) && !WriteHudOnlyFonts(packs, fonts, settings, hud, out))
        return false;

    const TMenuSettings& menu = settings.MainMenu;
    if (!UsesCustomFont(menu.MenuFont)) {
        // The menu font index is clamped before it offsets the first entry, so an index out of
        // range cannot name an entry past the menu fonts.
        const TKvxMenuFont font = ClampedIndex(menu.KvxMenuFont, KvxMenuFontCount);
        if (!WriteFaceFile(packs, fonts, std::uint16_t(MenuFontFirstEntry + font), KvxMenuFontFace(font), out))
            return false;
    }
    if (IsPortalGame(game))
        return true;
    if (!WriteNumbersFont(packs, fonts, settings, hud, out))
        return false;
    // The Deathmatch client scheme loads this file whatever the scoreboard's
    // style, so it is installed whenever that scheme is.
    return game != Games::Hl2Deathmatch || WriteFontFile(packs, fonts, ScoreboardFont, out);
}

} // namespace NS_KVX
