#pragma once
// The 39 ready-made HUD builds the HUD selection page offers and the HUD
// builder copies from.

#include <array>

#include "model/Colors.h"
#include "model/HudBuild.h"
#include "model/HudColors.h"
#include "model/HudEnums.h"

namespace NS_KVX {

// The table, entry i being preset i; built on first use, read-only after.
const std::array<THudBuilderSettings, HudBuilderPresetCount>& HudPresets();

// A preset by a stored index; an unknown index gives preset 0 ("Default").
const THudBuilderSettings& HudPreset(THudBuilderPreset preset);

// The six colours that set a preset's character; the rest of its 74 follow
// from them.
struct THudPresetKeyColors {
    TRgbaColor Health;
    TRgbaColor HealthPanel;
    TRgbaColor Armor;
    TRgbaColor Ammo;
    TRgbaColor WpnIconSelected;
    TRgbaColor DamageIndicators;
    friend bool operator==(const THudPresetKeyColors&, const THudPresetKeyColors&) = default;
};

// An unknown index gives preset 0's.
THudPresetKeyColors HudPresetKeyColors(THudBuilderPreset preset);

// The full colour set of a preset drawn in the manner of "Default-Orange":
// each of that preset's colours either stays as it is or follows one key
// colour - the key colour itself, its red, green and blue with the
// pattern's alpha, the pattern's colour with the key's alpha, or the key
// colour tinted as the pattern's colour is tinted from the pattern's key.
THudColors HudColorsFromKeyColors(const THudPresetKeyColors& keys);

} // namespace NS_KVX
