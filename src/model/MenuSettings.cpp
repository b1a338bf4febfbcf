/*
 * Holds the name tables for menu themes and built-in menu fonts, the defaults a TMenuSettings
 * starts with, and the font and item sizes written for the menu and subtitles. Font lookups past a
 * table's end give "Error!" instead of reading out of bounds. The size functions branch on whether
 * the game scales its interface, and MenuItemHeight builds on MenuFontTall.
 */
#include "model/MenuSettings.h"
#include "model/TableLookup.h"

#include <algorithm>
#include <array>

#include "model/SharedConstants.h"

namespace NS_KVX {

namespace {

constexpr std::array<const char16_t*, MenuThemePresetCount> MenuThemePresetNames = {
    u"Default (vanilla files from the game)",
    u"Default (remake)",
    u"RezedIdo",
    u"Energy",
    u"DavizovIriro",
    u"Combine",
    u"OldSchool",
    u"LambdaDrop",
    u"PadLambda",
    u"PadAlliance",
    u"PadBall"};

struct TKvxMenuFontRow {
    const char16_t* Name;
    const char* Face;
    const char16_t* Resource;
};

// The row index is the TKvxMenuFont value, so the three lookup functions below share one bounds
// check against KvxMenuFontCount.
constexpr std::array<TKvxMenuFontRow, KvxMenuFontCount> KvxMenuFonts = {{
    {u"BlenderProHeavy", "KVX_Menu_BlenderProHeavy", u"KVX_Menu_R_BlenderProHeavy"},
    {u"BloggerSansBold", "KVX_Menu_BloggerSansBold", u"KVX_Menu_R_BloggerSansBold"},
    {u"Furore", "KVX_Menu_Furore", u"KVX_Menu_R_Furore"},
    {u"KairosSansW1G", "KVX_Menu_KairosSansW1G", u"KVX_Menu_R_KairosSansW1G"},
    {u"Simpler", "KVX_Menu_Simpler", u"KVX_Menu_R_Simpler"},
}};

// Heights, weights and effects of a font; alignment and face name are not touched.
void SetFontDefaults(THl2Font& font, std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight,
                     std::uint8_t antialias)
{
    font.Tall = tall;
    font.TallSecond = tallSecond;
    font.Weight = weight;
    font.Antialias = antialias;
    // Scanlines and outline are always cleared, so a reset also drops effects the user added.
    font.Scanlines = 0;
    font.OutlineType = FontOutlines::None;
}

void SetCustomFontDefaults(THl2FontExt& font, std::uint8_t use, std::uint16_t tall, std::uint16_t tallSecond)
{
    font.CustomFont_Use = use;
    font.CustomFont_Tall = tall;
    font.CustomFont_TallSecond = tallSecond;
}

// Games without interface scaling draw the menu font this much taller.
constexpr std::uint16_t UnscaledMenuFontExtra = 24;
constexpr std::uint16_t MaxMenuFontTall = 72;

} // namespace

const char16_t* MenuThemePresetName(TMenuThemePreset theme)
{
    return NameOrError(MenuThemePresetNames, theme);
}

// The three themes that the name table lists as RezedIdo, Energy and DavizovIriro.
bool IsTexturedMenuTheme(TMenuThemePreset theme) { return theme >= 2 && theme <= 4; }

const char16_t* KvxMenuFontName(TKvxMenuFont font)
{
    return font < KvxMenuFontCount ? KvxMenuFonts[font].Name : u"Error!";
}

const char* KvxMenuFontFace(TKvxMenuFont font) { return font < KvxMenuFontCount ? KvxMenuFonts[font].Face : "Error!"; }

const char16_t* KvxMenuFontResource(TKvxMenuFont font)
{
    return font < KvxMenuFontCount ? KvxMenuFonts[font].Resource : u"Error!";
}

// The constructor runs ResetToDefaults, so a new object and a reset one get the same font and flag
// values.
TMenuSettings::TMenuSettings() { ResetToDefaults(); }

void TMenuSettings::ResetToDefaults()
{
    Background = DefaultMenuThemePreset;
    DarkerImages = 0;
    Animation = 1;
    UseIcons = 1;
    KvxMenuFont = 0;

    SetFontDefaults(MenuFont, 16, 8, 0, 1);
    // The menu's custom face starts off, with heights matching the built-in font; its face name is
    // left as it is.
    SetCustomFontDefaults(MenuFont, 0, 16, 8);

    SetFontDefaults(DefaultFontsGroup, 8, 8, 4, 0);
    SetCustomFontDefaults(DefaultFontsGroup, 1, 8, 8);
    // The default interface fonts start with their custom face on and named
    // DefaultCustomUiFontName.
    DefaultFontsGroup.CustomFont_Name = DefaultCustomUiFontName;

    SetFontDefaults(ConsoleFont, 18, 8, 5, 1);
}

std::uint16_t MenuFontTall(const TMenuSettings& settings, TGame game)
{
    const std::uint16_t tall = settings.MenuFont.Tall;
    if (GameHasUiScaling(game))
        return tall;
    // Unscaled games add 24 and cap the result at 72: the default 16 becomes 40, while 60 would
    // give 84 and is held to 72. The sum is taken in 32 bits before the cap.
    return std::uint16_t(std::min<std::uint32_t>(tall + UnscaledMenuFontExtra, MaxMenuFontTall));
}

std::int32_t MenuItemHeight(const TMenuSettings& settings, TGame game)
{
    const std::int32_t fontTall = MenuFontTall(settings, game);
    // Row height grows with the font only above a base. In scaled games a font up to 16 gives 14
    // and tall 20 gives 18; in unscaled games the base is 36, and the default 16 (40 after
    // MenuFontTall) also gives 36.
    if (GameHasUiScaling(game))
        return 14 + std::max(fontTall - 16, 0);
    return 36 + std::max(fontTall - 40, 0);
}

std::uint16_t SubtitlesFontTall(TGame game, bool small)
{
    if (GameHasUiScaling(game))
        return small ? 10 : 12;
    return small ? 26 : 28;
}

} // namespace NS_KVX
