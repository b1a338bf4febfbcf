#pragma once
// The panel textures of the textured HUD styles as the game draws them: one
// image panel of the layout for each texture the install ships, on the HUD
// element it belongs to, and the animation events that show, flash and hide
// them (the game hides its own elements at death, never the layout's panels).

#include <string>
#include <string_view>
#include <vector>

#include "model/HudEnums.h"

namespace NS_KVX {

// What a texture is for, which decides when it is seen.
enum class TStyleImageRole {
    Base,     // the panel itself: seen while the player lives
    Increase, // a flash when the element's value changes
    Damage,   // a flash when the element takes damage
    Pulse,    // the low-health pulse
    Empty,    // seen while the suit is empty
    AuxLow,   // seen while the suit power is below a quarter
    AuxFull,  // seen while the suit power is full
};

struct TStyleImage {
    std::string Panel;    // the layout block, e.g. "HudHealthImage_HealthPanel"
    std::string Element;  // the HUD element it belongs to, e.g. "HudHealth"
    std::string Material; // below "materials/vgui/", without extension
    TStyleImageRole Role;
};

// The image panels of a style; none for the HUD builder or a style past the table.
std::vector<TStyleImage> StylePanelImages(THudStyle style);

// The layout blocks of the style's image panels.
std::string StylePanelImagesLayout(THudStyle style);

// The events "KVX_StyleImages_<Trigger>" the style's animation template runs,
// every one defined for a textured style (empty where no texture takes part).
std::string StylePanelImageEvents(THudStyle style);

} // namespace NS_KVX
