#pragma once
// The font definitions of the client scheme through which the game draws the
// user's crosshairs: one per crosshair glyph, and a second, outline font for a
// single crosshair layer that shows an outline.

#include <string>
#include <string_view>

#include "model/Crosshair.h"
#include "model/Games.h"
#include "packdata/PackSource.h"

namespace NS_KVX {

inline constexpr std::string_view WeaponCrosshairFontPrefix = "KVX_HUD_Crosshair_";
inline constexpr std::string_view SingleCrosshairFontPrefix = "KVX_HUD_SingleCrosshair";
inline constexpr std::string_view HitMarkerFontPrefix = "KVX_HUD_MMOD_HitMarker_";

// Appends the definition of the font `name` for the element. A single layer
// never carries its outline in its own font (it has a separate one); a weapon
// crosshair or a hit marker does. A missing part appends nothing.
void BuildCrosshairFontSection(const TPackSource& packs, std::string& text, std::string_view name,
                               const TCrosshairElement& element, bool single);

// Appends the outline font of a single layer, named `name` + "Outline".
void BuildCrosshairOutlineFontSection(const TPackSource& packs, std::string& text, std::string_view name,
                                      const TCrosshairElement& element);

// Every crosshair font the settings call for: the 16 weapon crosshairs or the
// enabled single layers, then the MMOD hit markers in the MMOD games. May be empty.
std::string WriteCrosshairFontDefinitions(const TPackSource& packs, const TCrosshairSettings& crosshair, TGame game);

} // namespace NS_KVX
