#pragma once
// The 74 colours of one HUD build: every number, panel, icon and widget of
// the HUD in each of its states, in the order of their settings keys.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Colors.h"

namespace NS_KVX {

inline constexpr std::size_t HudColorCount = 74;
// One 0xRRGGBBAA word per colour, in key order.
using THudColorWords = std::array<std::uint32_t, HudColorCount>;

// A plain run of 74 colours, copied whole. Where an element has four
// variants they follow each other: normal, increase, damage or decrease,
// pulse or empty; the preview states choose among them.
struct THudColors {
    TRgbaColor Color_Health;
    TRgbaColor Color_HealthIncr;
    TRgbaColor Color_HealthDmg;
    TRgbaColor Color_HealthPulse;
    TRgbaColor Color_HealthPanel;
    TRgbaColor Color_HealthPanelIncr;
    TRgbaColor Color_HealthPanelDmg;
    TRgbaColor Color_HealthPanelPulse;
    TRgbaColor Color_HealthIcon;
    TRgbaColor Color_HealthIconIncr;
    TRgbaColor Color_HealthIconDmg;
    TRgbaColor Color_HealthIconPulse;
    TRgbaColor Color_Armor;
    TRgbaColor Color_ArmorIncr;
    TRgbaColor Color_ArmorDmg;
    TRgbaColor Color_ArmorEmpty;
    TRgbaColor Color_ArmorPanel;
    TRgbaColor Color_ArmorPanelIncr;
    TRgbaColor Color_ArmorPanelDmg;
    TRgbaColor Color_ArmorPanelEmpty;
    TRgbaColor Color_ArmorIcon;
    TRgbaColor Color_ArmorIconIncr;
    TRgbaColor Color_ArmorIconDmg;
    TRgbaColor Color_ArmorIconEmpty;
    TRgbaColor Color_FaceIcon;
    TRgbaColor Color_FaceIconIncr;
    TRgbaColor Color_FaceIconDmg;
    TRgbaColor Color_FaceIconPulse;
    TRgbaColor Color_FaceIcon2;
    TRgbaColor Color_FaceIcon2Incr;
    TRgbaColor Color_FaceIcon2Dmg;
    TRgbaColor Color_FaceIcon2Pulse;
    TRgbaColor Color_FaceIconBack;
    TRgbaColor Color_FaceIconBackIncr;
    TRgbaColor Color_FaceIconBackDmg;
    TRgbaColor Color_FaceIconBackPulse;
    TRgbaColor Color_FacePanel;
    TRgbaColor Color_FacePanelIncr;
    TRgbaColor Color_FacePanelDmg;
    TRgbaColor Color_FacePanelPulse;
    TRgbaColor Color_Power100;
    TRgbaColor Color_PowerDecr100;
    TRgbaColor Color_PowerDecr25;
    TRgbaColor Color_PowerIncr25;
    TRgbaColor Color_PowerPanel100;
    TRgbaColor Color_PowerPanelDecr100;
    TRgbaColor Color_PowerPanelDecr25;
    TRgbaColor Color_PowerPanelIncr25;
    TRgbaColor Color_FlashlightPanel;
    TRgbaColor Color_Ammo;
    TRgbaColor Color_AmmoIncr;
    TRgbaColor Color_AmmoDecr;
    TRgbaColor Color_AmmoEmpty;
    TRgbaColor Color_AmmoPanel;
    TRgbaColor Color_AmmoPanelIncr;
    TRgbaColor Color_AmmoPanelDecr;
    TRgbaColor Color_AmmoPanelEmpty;
    TRgbaColor Color_AmmoSecIncr;
    TRgbaColor Color_AmmoSecDecr;
    TRgbaColor Color_AmmoSecEmpty;
    TRgbaColor Color_AmmoSecPanelIncr;
    TRgbaColor Color_AmmoSecPanelDecr;
    TRgbaColor Color_AmmoSecPanelEmpty;
    TRgbaColor Color_AmmoIcons;
    TRgbaColor Color_WpnIcon;
    TRgbaColor Color_WpnIconSelected;
    TRgbaColor Color_WpnBoxPanel;
    TRgbaColor Color_WpnBoxPanelSelected;
    TRgbaColor Color_WpnBoxPanelEmpty;
    TRgbaColor Color_WpnBoxNumbers;
    TRgbaColor Color_WpnName;
    TRgbaColor Color_DamageIndicators;
    TRgbaColor Color_DamageScreenFill;
    TRgbaColor Color_ZoomWidgets;

    // The defaults of a new build.
    THudColors();
    explicit THudColors(const THudColorWords& words);

    void SetAll(const THudColorWords& words);

    // Entry by key order; an index past the end gives the first entry.
    TRgbaColor& At(std::size_t index);
    const TRgbaColor& At(std::size_t index) const;

    friend bool operator==(const THudColors&, const THudColors&) = default;
};
static_assert(sizeof(THudColors) == HudColorCount * sizeof(TRgbaColor));

// The settings key of entry k ("Color_Health"); "Error!" past the end.
const char16_t* HudColorKey(std::size_t index);

// First entries of the four-variant groups the preview states select in.
namespace HudColorGroups {
inline constexpr std::size_t Health = 0;
inline constexpr std::size_t HealthPanel = 4;
inline constexpr std::size_t HealthIcon = 8;
inline constexpr std::size_t Armor = 12;
inline constexpr std::size_t ArmorPanel = 16;
inline constexpr std::size_t ArmorIcon = 20;
inline constexpr std::size_t FaceIcon = 24;
inline constexpr std::size_t FaceIcon2 = 28;
inline constexpr std::size_t FaceIconBack = 32;
inline constexpr std::size_t FacePanel = 36;
inline constexpr std::size_t Power = 40;
inline constexpr std::size_t PowerPanel = 44;
inline constexpr std::size_t Ammo = 49;
inline constexpr std::size_t AmmoPanel = 53;
} // namespace HudColorGroups

// Variant `state` (0-3) of the group starting at `groupFirst`; a state past
// 3 gives the normal variant.
const TRgbaColor& HudColorVariant(const THudColors& colors, std::size_t groupFirst, std::uint16_t state);

} // namespace NS_KVX
