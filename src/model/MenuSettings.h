#pragma once
// The main-menu part of the settings: the user's menu commands, the menu
// background, the built-in or custom menu font, the game's default interface
// fonts and console font, with the tables that name these choices.

#include <cstdint>
#include <string>

#include "model/GameFonts.h"
#include "model/Games.h"
#include "model/MenuCommands.h"

namespace NS_KVX {

using TMenuThemePreset = std::uint16_t;
inline constexpr std::uint16_t MenuThemePresetCount = 11;
inline constexpr TMenuThemePreset DefaultMenuThemePreset = 8; // "PadLambda"

// 0 is the game's own menu; 2..4 are the textured themes.
const char16_t* MenuThemePresetName(TMenuThemePreset theme);
bool IsTexturedMenuTheme(TMenuThemePreset theme);

using TKvxMenuFont = std::uint16_t;
inline constexpr std::uint16_t KvxMenuFontCount = 5;

const char16_t* KvxMenuFontName(TKvxMenuFont font);
// The face the game and the previews know the font by: "KVX_Menu_" + name.
const char* KvxMenuFontFace(TKvxMenuFont font);
// Its entry in the private font resources: "KVX_Menu_R_" + name.
const char16_t* KvxMenuFontResource(TKvxMenuFont font);

inline constexpr std::u16string_view MenuIconsFontResource = u"KVX_Menu_R_Icons";

struct TMenuSettings {
    TMenuThemePreset Background = DefaultMenuThemePreset;
    std::uint8_t DarkerImages = 0;
    std::uint8_t Animation = 1;
    std::uint8_t UseIcons = 1; // icon glyph before each label, unless a custom menu font is on
    TMenuCommandList Commands;
    TKvxMenuFont KvxMenuFont = 0;
    THl2FontExt MenuFont; // its custom face, when on, replaces the built-in menu font
    TFontFamilyHandle MenuIconsFontFamily; // set once by the start-up font loader
    THl2FontExt DefaultFontsGroup;
    THl2Font ConsoleFont;

    TMenuSettings();

    // Restores the defaults. The user's commands, the loaded icon font, the
    // fonts' alignments, the chosen menu face name and the custom font
    // families stay as they are.
    void ResetToDefaults();
};

// Sizes written into the game's scheme files. Games that scale their
// interface take the menu font's height as it is; the others need it larger.
std::uint16_t MenuFontTall(const TMenuSettings& settings, TGame game);
std::int32_t MenuItemHeight(const TMenuSettings& settings, TGame game);
std::uint16_t SubtitlesFontTall(TGame game, bool small);

} // namespace NS_KVX
