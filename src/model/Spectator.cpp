/*
 * Resets the two spectator labels to their defaults. ResetLabel rewrites only the size, weight,
 * effect, alignment, visibility and offset fields, so a label's custom face fields survive any
 * reset. The constructor and ResetToDefaults both go through the two per-label resets.
 */
#include "model/Spectator.h"

namespace NS_KVX {

namespace {

// The weight written by every reset, for both labels.
constexpr TFontWeight BoldWeight = 7;

struct TLabelDefaults {
    std::uint16_t Tall;
    TFontOutlineType OutlineType;
    std::uint16_t Offset;
};

// The player name is larger and lifted 12 units; the map name is small with a drop shadow and sits
// on the bottom edge.
constexpr TLabelDefaults PlayerNameDefaults{18, FontOutlines::None, 12};
constexpr TLabelDefaults MapNameDefaults{8, FontOutlines::Dropshadow, 0};

// Field by field, so that the custom face, its name and family stay.
void ResetLabel(THl2FontExt& font, bool& hide, std::uint16_t& offset, const TLabelDefaults& defaults)
{
    font.Tall = defaults.Tall;
    font.TallSecond = 8;
    font.Weight = BoldWeight;
    font.Antialias = 1;
    font.Scanlines = 0;
    font.HorzAlignment = FontAligns::Left;
    font.OutlineType = defaults.OutlineType;
    font.CustomFont_Tall = 8;
    font.CustomFont_TallSecond = 8;
    hide = false;
    offset = defaults.Offset;
}

} // namespace

TSpectatorSettings::TSpectatorSettings()
{
    ResetToDefaults();
}

void TSpectatorSettings::ResetToDefaults()
{
    ResetPlayerName();
    ResetMapName();
}

void TSpectatorSettings::ResetPlayerName()
{
    ResetLabel(PlayerName, PlayerName_Hide, PlayerName_Offset, PlayerNameDefaults);
}

void TSpectatorSettings::ResetMapName()
{
    ResetLabel(MapName, MapName_Hide, MapName_Offset, MapNameDefaults);
}

} // namespace NS_KVX
