/*
 * Connects the 74 named colour members of a HUD build to a position in key order. Three parallel
 * tables share that order: the default colour words, the member pointers and the settings keys.
 * Construction and SetAll convert the word at each position into the member at that position. At
 * and HudColorKey read those tables by index, and HudColorVariant adds a preview state to the
 * first position of a group. An index out of range gives the first entry from At but the text
 * "Error!" from HudColorKey.
 */
#include "model/HudColors.h"

namespace NS_KVX {

namespace {

// There is one word per entry, in the order of Entries and Keys. An extra word fails to compile,
// but a missing word is silently zero, so the count must be kept exactly at HudColorCount.
constexpr THudColorWords DefaultWords = {
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
    0x0000004C, 0x0000004C, 0xB40000C8, 0x64000050,
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xFFDC0000,
    0x0000004C, 0x0000004C, 0xB40000C8, 0x00000000,
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xFFDC0000,
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
    0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF, 0xB40000FF,
    0x000000FF, 0x000000FF, 0x000000FF, 0x000000FF,
    0x0000004C, 0x0000004C, 0xB40000C8, 0x64000050,
    0xFFDC0064, 0xFFDC00DC, 0xFF0000DC, 0xFFDC00DC,
    0x0000004C, 0x0000004C, 0x0000004C, 0x0000004C,
    0x0000004C, 0xFFDC0064, 0xFFDC00FF, 0xFFDC00FF,
    0xB40000C8, 0x0000004C, 0x0000004C, 0x0000004C,
    0x0000004C, 0xFFDC00FF, 0xFFDC00FF, 0xB40000C8,
    0x0000004C, 0x0000004C, 0x0000004C, 0xFFDC0064,
    0xFFDC0064, 0xFFDC0064, 0x00000050, 0x00000050,
    0x00000050, 0xFFDC00FF, 0xFFDC00FF, 0xFF0000C8,
    0xFF0000C8, 0xFFDC0080,
};

// Entries, Keys, DefaultWords and the HudColorGroups offsets must keep one order; moving a member
// in only one of them assigns colours to the wrong keys. Color_FlashlightPanel at 48 stands alone,
// which is why the Ammo group starts at 49. The secondary ammo colours at 57 to 62 come in threes
// and so have no four-variant group.
constexpr std::array<TRgbaColor THudColors::*, HudColorCount> Entries = {
    &THudColors::Color_Health,
    &THudColors::Color_HealthIncr,
    &THudColors::Color_HealthDmg,
    &THudColors::Color_HealthPulse,
    &THudColors::Color_HealthPanel,
    &THudColors::Color_HealthPanelIncr,
    &THudColors::Color_HealthPanelDmg,
    &THudColors::Color_HealthPanelPulse,
    &THudColors::Color_HealthIcon,
    &THudColors::Color_HealthIconIncr,
    &THudColors::Color_HealthIconDmg,
    &THudColors::Color_HealthIconPulse,
    &THudColors::Color_Armor,
    &THudColors::Color_ArmorIncr,
    &THudColors::Color_ArmorDmg,
    &THudColors::Color_ArmorEmpty,
    &THudColors::Color_ArmorPanel,
    &THudColors::Color_ArmorPanelIncr,
    &THudColors::Color_ArmorPanelDmg,
    &THudColors::Color_ArmorPanelEmpty,
    &THudColors::Color_ArmorIcon,
    &THudColors::Color_ArmorIconIncr,
    &THudColors::Color_ArmorIconDmg,
    &THudColors::Color_ArmorIconEmpty,
    &THudColors::Color_FaceIcon,
    &THudColors::Color_FaceIconIncr,
    &THudColors::Color_FaceIconDmg,
    &THudColors::Color_FaceIconPulse,
    &THudColors::Color_FaceIcon2,
    &THudColors::Color_FaceIcon2Incr,
    &THudColors::Color_FaceIcon2Dmg,
    &THudColors::Color_FaceIcon2Pulse,
    &THudColors::Color_FaceIconBack,
    &THudColors::Color_FaceIconBackIncr,
    &THudColors::Color_FaceIconBackDmg,
    &THudColors::Color_FaceIconBackPulse,
    &THudColors::Color_FacePanel,
    &THudColors::Color_FacePanelIncr,
    &THudColors::Color_FacePanelDmg,
    &THudColors::Color_FacePanelPulse,
    &THudColors::Color_Power100,
    &THudColors::Color_PowerDecr100,
    &THudColors::Color_PowerDecr25,
    &THudColors::Color_PowerIncr25,
    &THudColors::Color_PowerPanel100,
    &THudColors::Color_PowerPanelDecr100,
    &THudColors::Color_PowerPanelDecr25,
    &THudColors::Color_PowerPanelIncr25,
    &THudColors::Color_FlashlightPanel,
    &THudColors::Color_Ammo,
    &THudColors::Color_AmmoIncr,
    &THudColors::Color_AmmoDecr,
    &THudColors::Color_AmmoEmpty,
    &THudColors::Color_AmmoPanel,
    &THudColors::Color_AmmoPanelIncr,
    &THudColors::Color_AmmoPanelDecr,
    &THudColors::Color_AmmoPanelEmpty,
    &THudColors::Color_AmmoSecIncr,
    &THudColors::Color_AmmoSecDecr,
    &THudColors::Color_AmmoSecEmpty,
    &THudColors::Color_AmmoSecPanelIncr,
    &THudColors::Color_AmmoSecPanelDecr,
    &THudColors::Color_AmmoSecPanelEmpty,
    &THudColors::Color_AmmoIcons,
    &THudColors::Color_WpnIcon,
    &THudColors::Color_WpnIconSelected,
    &THudColors::Color_WpnBoxPanel,
    &THudColors::Color_WpnBoxPanelSelected,
    &THudColors::Color_WpnBoxPanelEmpty,
    &THudColors::Color_WpnBoxNumbers,
    &THudColors::Color_WpnName,
    &THudColors::Color_DamageIndicators,
    &THudColors::Color_DamageScreenFill,
    &THudColors::Color_ZoomWidgets,
};

// Each key is the member's own name at the same index as its Entries slot, so HudColorKey(k) names
// the member that At(k) returns.
constexpr std::array<const char16_t*, HudColorCount> Keys = {
    u"Color_Health",
    u"Color_HealthIncr",
    u"Color_HealthDmg",
    u"Color_HealthPulse",
    u"Color_HealthPanel",
    u"Color_HealthPanelIncr",
    u"Color_HealthPanelDmg",
    u"Color_HealthPanelPulse",
    u"Color_HealthIcon",
    u"Color_HealthIconIncr",
    u"Color_HealthIconDmg",
    u"Color_HealthIconPulse",
    u"Color_Armor",
    u"Color_ArmorIncr",
    u"Color_ArmorDmg",
    u"Color_ArmorEmpty",
    u"Color_ArmorPanel",
    u"Color_ArmorPanelIncr",
    u"Color_ArmorPanelDmg",
    u"Color_ArmorPanelEmpty",
    u"Color_ArmorIcon",
    u"Color_ArmorIconIncr",
    u"Color_ArmorIconDmg",
    u"Color_ArmorIconEmpty",
    u"Color_FaceIcon",
    u"Color_FaceIconIncr",
    u"Color_FaceIconDmg",
    u"Color_FaceIconPulse",
    u"Color_FaceIcon2",
    u"Color_FaceIcon2Incr",
    u"Color_FaceIcon2Dmg",
    u"Color_FaceIcon2Pulse",
    u"Color_FaceIconBack",
    u"Color_FaceIconBackIncr",
    u"Color_FaceIconBackDmg",
    u"Color_FaceIconBackPulse",
    u"Color_FacePanel",
    u"Color_FacePanelIncr",
    u"Color_FacePanelDmg",
    u"Color_FacePanelPulse",
    u"Color_Power100",
    u"Color_PowerDecr100",
    u"Color_PowerDecr25",
    u"Color_PowerIncr25",
    u"Color_PowerPanel100",
    u"Color_PowerPanelDecr100",
    u"Color_PowerPanelDecr25",
    u"Color_PowerPanelIncr25",
    u"Color_FlashlightPanel",
    u"Color_Ammo",
    u"Color_AmmoIncr",
    u"Color_AmmoDecr",
    u"Color_AmmoEmpty",
    u"Color_AmmoPanel",
    u"Color_AmmoPanelIncr",
    u"Color_AmmoPanelDecr",
    u"Color_AmmoPanelEmpty",
    u"Color_AmmoSecIncr",
    u"Color_AmmoSecDecr",
    u"Color_AmmoSecEmpty",
    u"Color_AmmoSecPanelIncr",
    u"Color_AmmoSecPanelDecr",
    u"Color_AmmoSecPanelEmpty",
    u"Color_AmmoIcons",
    u"Color_WpnIcon",
    u"Color_WpnIconSelected",
    u"Color_WpnBoxPanel",
    u"Color_WpnBoxPanelSelected",
    u"Color_WpnBoxPanelEmpty",
    u"Color_WpnBoxNumbers",
    u"Color_WpnName",
    u"Color_DamageIndicators",
    u"Color_DamageScreenFill",
    u"Color_ZoomWidgets",
};

// An index past the end is mapped to 0 rather than rejected, so a bad index silently aliases
// Color_Health.
constexpr std::size_t InRangeOrFirst(std::size_t index) { return index < HudColorCount ? index : 0; }

} // namespace

// The member colours have no initialisers; every entry gets its value from DefaultWords here.
THudColors::THudColors() { SetAll(DefaultWords); }

THudColors::THudColors(const THudColorWords& words) { SetAll(words); }

// This overwrites all 74 entries, so no colour from before the call survives.
void THudColors::SetAll(const THudColorWords& words)
{
    // Word k is converted by ColorFromTableWord and stored in the member Entries[k] names.
    for (std::size_t k = 0; k < HudColorCount; ++k)
        this->*Entries[k] = ColorFromTableWord(words[k]);
}

// For example, At(13) returns Color_ArmorIncr, and At(74) or any larger index returns
// Color_Health.
TRgbaColor& THudColors::At(std::size_t index) { return this->*Entries[InRangeOrFirst(index)]; }

const TRgbaColor& THudColors::At(std::size_t index) const { return this->*Entries[InRangeOrFirst(index)]; }

// Unlike At, a bad index yields a visible "Error!" instead of the first key.
const char16_t* HudColorKey(std::size_t index) { return index < HudColorCount ? Keys[index] : u"Error!"; }

const TRgbaColor& HudColorVariant(const THudColors& colors, std::size_t groupFirst, std::uint16_t state)
{
    // There are four variants per group: normal, increase, damage or decrease, then pulse or
    // empty.
    constexpr std::uint16_t VariantCount = 4;
    // For example, group Armor (12) with state 3 gives entry 15, Color_ArmorEmpty, while state 7
    // falls back to 12, Color_Armor. A group start past the end is passed on to At, which then
    // returns entry 0.
    return colors.At(groupFirst + (state < VariantCount ? state : 0));
}

} // namespace NS_KVX
