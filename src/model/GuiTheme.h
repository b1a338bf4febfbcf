#pragma once
// Colour themes of the game's own user interface: the 20-colour theme record,
// the 40 built-in themes and the GUI part of the settings (own themes and choice).

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Colors.h"

namespace NS_KVX {

inline constexpr std::uint16_t GuiThemeColorCount = 20;

// Every field default is the colour of the built-in theme "RezedIdo Original".
struct TGuiThemeColors {
    TRgbaColor Color_BorderBright = ColorFromTableWord(0x282828FF);
    TRgbaColor Color_BorderDark = ColorFromTableWord(0x000000FF);
    TRgbaColor Color_ActiveWindow = ColorFromTableWord(0x202020FF);
    TRgbaColor Color_InactiveWindow = ColorFromTableWord(0x202020D2);
    TRgbaColor Color_PanelBg = ColorFromTableWord(0x00000064);
    TRgbaColor Color_Btn = ColorFromTableWord(0x1A1A1AFF);
    TRgbaColor Color_BtnFocused = ColorFromTableWord(0x161616FF);
    TRgbaColor Color_BtnPressed = ColorFromTableWord(0x121212FF);
    TRgbaColor Color_Slider = ColorFromTableWord(0x1A1A1AFF);
    TRgbaColor Color_SliderTrack = ColorFromTableWord(0x00000073);
    TRgbaColor Color_ActionElemBg = ColorFromTableWord(0x321010FF);
    TRgbaColor Color_ActionElemBgSelected = ColorFromTableWord(0x641010FF);
    TRgbaColor Color_ActionElemBgDisabled = ColorFromTableWord(0x282828FF);
    TRgbaColor Color_Text = ColorFromTableWord(0xC0C0C0FF);
    TRgbaColor Color_TextFocused = ColorFromTableWord(0xFF3232FF);
    TRgbaColor Color_TextSelected = ColorFromTableWord(0xE6B40AFF);
    TRgbaColor Color_TextDisabled1 = ColorFromTableWord(0x646464FF);
    TRgbaColor Color_TextDisabled2 = ColorFromTableWord(0x323232FF);
    TRgbaColor Color_TextMainMenu = ColorFromTableWord(0xB40000FF);
    TRgbaColor Color_TextMainMenuSelected = ColorFromTableWord(0xE6B40AFF);

    // One 0xRRGGBBAA word per colour, in field order.
    constexpr void SetAll(const std::array<std::uint32_t, GuiThemeColorCount>& words);

    friend bool operator==(const TGuiThemeColors&, const TGuiThemeColors&) = default;
};
static_assert(sizeof(TGuiThemeColors) == GuiThemeColorCount * sizeof(TRgbaColor));

// The colours in field order, each with the key it is stored under.
struct TGuiThemeColorField {
    std::u16string_view Key;
    TRgbaColor TGuiThemeColors::*Member;
};

inline constexpr std::array<TGuiThemeColorField, GuiThemeColorCount> GuiThemeColorFields = {{
    {u"Color_BorderBright", &TGuiThemeColors::Color_BorderBright},
    {u"Color_BorderDark", &TGuiThemeColors::Color_BorderDark},
    {u"Color_ActiveWindow", &TGuiThemeColors::Color_ActiveWindow},
    {u"Color_InactiveWindow", &TGuiThemeColors::Color_InactiveWindow},
    {u"Color_PanelBg", &TGuiThemeColors::Color_PanelBg},
    {u"Color_Btn", &TGuiThemeColors::Color_Btn},
    {u"Color_BtnFocused", &TGuiThemeColors::Color_BtnFocused},
    {u"Color_BtnPressed", &TGuiThemeColors::Color_BtnPressed},
    {u"Color_Slider", &TGuiThemeColors::Color_Slider},
    {u"Color_SliderTrack", &TGuiThemeColors::Color_SliderTrack},
    {u"Color_ActionElemBg", &TGuiThemeColors::Color_ActionElemBg},
    {u"Color_ActionElemBgSelected", &TGuiThemeColors::Color_ActionElemBgSelected},
    {u"Color_ActionElemBgDisabled", &TGuiThemeColors::Color_ActionElemBgDisabled},
    {u"Color_Text", &TGuiThemeColors::Color_Text},
    {u"Color_TextFocused", &TGuiThemeColors::Color_TextFocused},
    {u"Color_TextSelected", &TGuiThemeColors::Color_TextSelected},
    {u"Color_TextDisabled1", &TGuiThemeColors::Color_TextDisabled1},
    {u"Color_TextDisabled2", &TGuiThemeColors::Color_TextDisabled2},
    {u"Color_TextMainMenu", &TGuiThemeColors::Color_TextMainMenu},
    {u"Color_TextMainMenuSelected", &TGuiThemeColors::Color_TextMainMenuSelected},
}};

constexpr void TGuiThemeColors::SetAll(const std::array<std::uint32_t, GuiThemeColorCount>& words)
{
    for (std::size_t i = 0; i < GuiThemeColorCount; ++i)
        this->*GuiThemeColorFields[i].Member = ColorFromTableWord(words[i]);
}

// --- built-in themes ----------------------------------------------------------

using TGuiThemePreset = std::uint16_t;
inline constexpr std::uint16_t GuiThemePresetCount = 40;
namespace GuiThemes {
inline constexpr TGuiThemePreset SteamDefault = 0;
inline constexpr TGuiThemePreset RezedIdoOriginal = 2;
inline constexpr TGuiThemePreset LambdaDrop = 39;
} // namespace GuiThemes

// Constant-initialised: complete before any code runs.
extern const std::array<TGuiThemeColors, GuiThemePresetCount> GuiThemePresets;

const char16_t* GuiThemePresetName(TGuiThemePreset preset);

// --- settings -------------------------------------------------------------------

inline constexpr std::uint16_t CustomGuiThemeCount = 8;

struct TGuiSettings {
    std::array<TGuiThemeColors, CustomGuiThemeCount> CustomGuiThemes{};
    std::uint16_t CustomGuiThemeIndex = 0;
    bool UseCustomGuiTheme = false;
    TGuiThemePreset PredefinedGuiThemeIndex = GuiThemes::LambdaDrop;
    bool RoundCorners = false;
    // Behind the theme previews only; never saved.
    TRgbaColor Color_PreviewBg{0, 0, 0, 255};

    // Resets the choice of theme; the user's own themes keep their colours.
    void ResetToDefaults();

    // The own theme selected. A stored index past the slots gives the last slot.
    const TGuiThemeColors* GetCustomTheme() const;
    TGuiThemeColors* GetEditableCustomTheme();

    // The theme in effect: the own theme selected, or the built-in one
    // (a stored preset index past the table gives the last preset).
    const TGuiThemeColors* GetActiveTheme() const;

private:
    std::size_t CustomThemeSlot() const;
};

} // namespace NS_KVX
