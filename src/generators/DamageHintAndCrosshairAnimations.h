#pragma once
// The animation texts every HUD style shares: damage indicators and the
// high-damage screen fill, the death screen fill, the two hint panels, the
// ammo icons, the custom crosshairs, the events of the game's own panels
// (server menus, poison, commentary) and the MMOD hit-marker addition.

#include <cstdint>
#include <string>

#include "model/AppSettings.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

// HudScripts entry appended to the animations for the MMOD hit markers.
inline constexpr std::uint16_t MmodHitMarkersAnimationsEntry = 6;

// One damage block: the panel colour set to the transparent colour, raised
// to the full colour within the first half of the time, then faded out over
// the whole time from the half on. `first` ends open for the half time.
std::string DamageAnimationBlock(std::string_view first, std::string_view second, std::uint16_t milliseconds);

// Appends the shared pairs to the animations' list.
void AppendDamageHintAndCrosshairAnimations(const TPackSource& packs, TPlaceholderList& list,
                                            const TAppSettings& settings);

} // namespace NS_KVX
