/*
 * Supplies the scoreboard's name tables, size values and colours, and resolves which style the
 * scoreboard is drawn in. EffectiveScoreboardStyle is the hub: the header texture, header offsets,
 * accent colour and outline check all start from it. It takes the user's custom style only when
 * OverrideStyleFromHud is set and otherwise follows the HUD style. Positions come from a preset or
 * the user's own record through ScoreboardSizeRecord, and out-of-range indexes fall back to
 * "Error!", zero or a clamped entry.
 */
#include "model/Scoreboard.h"
#include "model/TableLookup.h"

#include <algorithm>
#include <array>

namespace NS_KVX {

namespace {

constexpr std::array<const char16_t*, ScoreboardStyleCount> StyleNames = {
    u"Customizable style \"HudBuilder\"", u"Textured style \"RezedIdo\"", u"Textured style \"Energy\"",
    u"Textured style \"DavizovIriro\""};

constexpr std::array<const char16_t*, ScoreboardStyleCount> StyleShortNames = {
    u"Classic (HUD Builder)", u"RezedIdo (Textured)", u"Energy (Textured)", u"DavizovIriro (Textured)"};

constexpr std::array<const char16_t*, ScoreboardFontSizeCount> SizeNames = {u"Small", u"Medium (Default)", u"Large"};

constexpr std::array<const char16_t*, ScoreboardPositionPresetCount> PositionPresetNames = {
    u"Maxed",         u"Top-Big", u"Top-Medium", u"Top-Small", u"Centered-Big", u"Centered-Medium (Default)",
    u"Centered-Small"};

// Font heights for sizes 0..2 rise in steps of 2, while line heights rise in steps of 4.
constexpr std::array<std::uint16_t, ScoreboardFontSizeCount> FontTalls = {8, 10, 12};
constexpr std::array<std::uint16_t, ScoreboardLineHeightCount> LineHeights = {8, 12, 16};

// Textured styles only; the classic style has no header texture.
constexpr std::array<std::string_view, ScoreboardStyleCount> HeaderTextures = {
    "Error!", "RezedIdo_ScoreboardHeader", "Energy_ScoreboardHeader", "DavizovIriro_ScoreboardHeader"};

// One accent per style, in style order; Classic and RezedIdo share the same value.
constexpr std::array<TRgbaColor, ScoreboardStyleCount> AccentColors = {{
    {255, 180, 0, 255},
    {255, 180, 0, 255},
    {225, 230, 250, 255},
    {255, 235, 225, 255},
}};

// Imported backgrounds get a fixed opacity whatever the theme colour's own alpha: 128 of 255
// (about half) for player lines, and 192 (about three quarters) for the general background.
constexpr std::uint8_t ImportedPlayerLineBgAlpha = 128;
constexpr std::uint8_t ImportedGeneralBgAlpha = 192;

TRgbaColor WithAlpha(TRgbaColor color, std::uint8_t alpha)
{
    color.A = alpha;
    return color;
}

} // namespace

const char16_t* ScoreboardStyleName(TScoreboardStyle style)
{
    return NameOrError(StyleNames, style);
}

const char16_t* ScoreboardStyleShortName(TScoreboardStyle style)
{
    return NameOrError(StyleShortNames, style);
}

const char16_t* ScoreboardFontSizeName(TScoreboardFontSize size)
{
    return NameOrError(SizeNames, size);
}

const char16_t* ScoreboardLineHeightName(TScoreboardLineHeight height)
{
    // Line heights reuse the font-size names, so heights 0..2 read Small, Medium (Default) and
    // Large.
    return NameOrError(SizeNames, height);
}

const char16_t* ScoreboardPositionPresetName(TScoreboardPositionPreset preset)
{
    return NameOrError(PositionPresetNames, preset);
}

std::uint16_t ScoreboardFontTall(TScoreboardFontSize size)
{
    // 0 is the fallback passed for a size outside the table.
    return ValueOr(FontTalls, size, std::uint16_t(0));
}

std::uint16_t ScoreboardLineHeightValue(TScoreboardLineHeight height)
{
    return ValueOr(LineHeights, height, std::uint16_t(0));
}

bool TScoreboardSize_IsCenteredOrMaxed(const TScoreboardSize& size)
{
    // A record whose height equals the virtual screen height counts as maxed even when it is not
    // centred.
    return size.Centered || size.Tall == VirtualScreenHeight;
}

void TScoreboardColors::ResetToDefaults()
{
    *this = DefaultScoreboardColors;
}

void TScoreboardColors::ResetBackgrounds()
{
    // Only the two backgrounds return to their defaults; the outline and text colours keep their
    // values.
    Color_PlayerLineBg = DefaultScoreboardColors.Color_PlayerLineBg;
    Color_GeneralBg = DefaultScoreboardColors.Color_GeneralBg;
}

void TScoreboardColors::ResetTexts()
{
    Color_Frags = DefaultScoreboardColors.Color_Frags;
    Color_Deaths = DefaultScoreboardColors.Color_Deaths;
    Color_Ping = DefaultScoreboardColors.Color_Ping;
}

void TScoreboardColors_FromGuiTheme(TScoreboardColors& colors, const TGuiThemeColors& theme)
{
    // Sets the outline, both backgrounds and the three text colours from the theme, turning the
    // selected-element and active-window colours into translucent backgrounds.
    colors.Color_Outline = theme.Color_TextMainMenu;
    colors.Color_PlayerLineBg = WithAlpha(theme.Color_ActionElemBgSelected, ImportedPlayerLineBgAlpha);
    colors.Color_GeneralBg = WithAlpha(theme.Color_ActiveWindow, ImportedGeneralBgAlpha);
    colors.Color_Frags = theme.Color_TextFocused;
    colors.Color_Deaths = theme.Color_Text;
    colors.Color_Ping = theme.Color_TextSelected;
}

// Assigning a value-initialised object resets every field, colours and custom position included.
void TScoreboardSettings::ResetToDefaults()
{
    *this = TScoreboardSettings();
}

TScoreboardStyle EffectiveScoreboardStyle(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    // With the override on, the user's CustomStyle is returned unchecked; the callers below rely
    // on their own fallbacks for out-of-range values.
    if (scoreboard.OverrideStyleFromHud)
        return scoreboard.CustomStyle;
    // Otherwise a HUD style in the textured range RezedIdo..DavizovIriro is used directly as the
    // scoreboard style number, and every other HUD style gives Classic.
    const bool texturedHud = hudStyle >= ScoreboardStyles::RezedIdo && hudStyle <= ScoreboardStyles::DavizovIriro;
    return texturedHud ? hudStyle : ScoreboardStyles::Classic;
}

const TScoreboardSize& ScoreboardSizeRecord(const TScoreboardSettings& scoreboard)
{
    if (scoreboard.UseCustomPosition)
        return scoreboard.CustomPosition;
    // A preset past the end is clamped to the last preset instead of indexing out of bounds.
    return ScoreboardSizePresets[std::min<std::size_t>(scoreboard.PositionPreset, ScoreboardPositionPresetCount - 1)];
}

bool ClassicScoreboardOutlineCenteredOrMaxed(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    // True only when the outline is on, the resolved style is Classic, and the chosen size is
    // centred or maxed.
    return scoreboard.UseOutline && EffectiveScoreboardStyle(scoreboard, hudStyle) == ScoreboardStyles::Classic &&
           TScoreboardSize_IsCenteredOrMaxed(ScoreboardSizeRecord(scoreboard));
}

const TScoreboardColors& ScoreboardColors(const TScoreboardSettings& scoreboard)
{
    // The custom colours apply only with the override on; otherwise the defaults are used,
    // whatever Colors holds.
    return scoreboard.OverrideStyleFromHud ? scoreboard.Colors : DefaultScoreboardColors;
}

std::string_view ScoreboardHeaderTexture(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    // Classic resolves to the "Error!" row, so only the textured styles yield a texture name.
    return ValueOr(HeaderTextures, EffectiveScoreboardStyle(scoreboard, hudStyle), std::string_view("Error!"));
}

TScoreboardHeaderOffsets ScoreboardHeaderOffsets(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    switch (EffectiveScoreboardStyle(scoreboard, hudStyle)) {
    // The offsets are returned as text. Any style other than Classic and DavizovIriro,
    // out-of-range ones included, gets the default pair.
    case ScoreboardStyles::Classic: return {"3", "1"};
    case ScoreboardStyles::DavizovIriro: return {"27", "2"};
    default: return {"20", "2"};
    }
}

TRgbaColor ScoreboardStyleAccentColor(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle)
{
    return ValueOr(AccentColors, EffectiveScoreboardStyle(scoreboard, hudStyle), TRgbaColor{0, 0, 0, 255});
}

std::uint16_t ScoreboardStylePicture(TScoreboardStyle style, TLanguage language)
{
    const std::uint16_t clampedStyle = std::min<std::uint16_t>(style, ScoreboardStyleCount - 1);
    const std::uint16_t clampedLanguage = std::min<std::uint16_t>(language, LanguageCount - 1);
    // Pictures are laid out style by style, with one picture per language. Both indexes are
    // clamped to their last value, so the result always stays below ScoreboardStyleCount *
    // LanguageCount.
    return std::uint16_t(clampedStyle * LanguageCount + clampedLanguage);
}

} // namespace NS_KVX
