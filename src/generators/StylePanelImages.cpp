/*
 * Describes the image panels that each textured HUD style's textures need, and produces both their
 * HudLayout.res blocks and the animation events that show and hide them. A style's table pairs its
 * five element rectangles with its texture list. Each texture is placed on its element's rectangle
 * according to its TPlace, and its TStyleImageRole decides which triggers animate it. PanelName is
 * the key shared by all three outputs: the image list, the layout blocks and the events all name a
 * texture's panel the same way. A style with no table gets empty output from all three.
 */
#include "generators/StylePanelImages.h"

#include <algorithm>
#include <array>
#include <span>

#include "generators/GeneratorFrame.h"
#include "model/AnchoredPosition.h"

namespace NS_KVX {

namespace {

// Where a style's layout puts the elements its textures belong to.
struct TElementRect {
    // Texture and trigger entries refer to an element by this exact string, and ElementOf matches
    // on it.
    std::string_view Element;
    // Each position carries its anchor, so FromEnd(48) means 48 measured with the reverse anchor.
    TAnchoredPosition X, Y;
    std::int32_t Wide, Tall;
};

// Where on its element a texture lies.
enum class TPlace {
    Whole,      // the element's rectangle
    Left,       // the first count's part of the ammo panel
    Right,      // the reserve count's part of the ammo panel
    Icon,       // a 32 x 32 icon at the element's left
    Projection, // a 48 units tall beam standing on the element's top edge
};

struct TTexture {
    std::string_view Name; // after "<style>_"
    std::string_view Element;
    TPlace Place;
    // The role decides which triggers animate the texture and whether it is seen from the start.
    TStyleImageRole Role;
};

struct TStyleTable {
    std::string_view Prefix;
    // Always the five rectangles that ElementsAt builds, one per element name.
    std::array<TElementRect, 5> Elements;
    std::span<const TTexture> Textures;
};

// Widths of the two count parts of the ammo panel, used by the Left and Right places.
constexpr std::int32_t AmmoFirstWide = 84;
constexpr std::int32_t AmmoReserveWide = 48;
// IconSize is the side of an Icon place; ProjectionTall is the height of a Projection place.
constexpr std::int32_t IconSize = 32;
constexpr std::int32_t ProjectionTall = 48;

using enum TPlace;
using enum TStyleImageRole;

// Pair a value with the default or the reverse anchor.
constexpr TAnchoredPosition FromStart(std::int32_t v) { return {v, PosAnchors::Default}; }
constexpr TAnchoredPosition FromEnd(std::int32_t v) { return {v, PosAnchors::Reverse}; }

// The places the style's layout template gives HudHealth, HudSuit,
// HudSuitPower, HudAmmo and HudAmmoSecondary (a test holds the two together).
constexpr std::array<TElementRect, 5> ElementsAt(std::int32_t left, std::int32_t bottom, std::int32_t suitX,
                                                 std::int32_t ammoX)
{
    // Example for RezedIdo (16, 48, 140, 152): HudHealth at x 16 and y 48 from the end, 104 by 36.
    // HudSuitPower sits 48 + 66 = 114 from the end, HudAmmo at 152 from the end, and
    // HudAmmoSecondary always at 76 from the end.
    return {{{"HudHealth", FromStart(left), FromEnd(bottom), 104, 36},
             {"HudSuit", FromStart(suitX), FromEnd(bottom), 108, 36},
             {"HudSuitPower", FromStart(left), FromEnd(bottom + 66), 102, 26},
             {"HudAmmo", FromEnd(ammoX), FromEnd(bottom), 136, 36},
             {"HudAmmoSecondary", FromEnd(76), FromEnd(bottom), 60, 36}}};
}

// RezedIdo has no Icon, Projection or Damage textures, so its damage events animate nothing.
constexpr std::array<TTexture, 19> RezedIdoTextures = {{
    {"HealthPanel", "HudHealth", Whole, Base},
    {"HealthPickUp", "HudHealth", Whole, Increase},
    {"HealthPickUpLight", "HudHealth", Whole, Increase},
    {"HealthPulse", "HudHealth", Whole, Pulse},
    {"SuitPanel", "HudSuit", Whole, Base},
    {"SuitPanelDisabled", "HudSuit", Whole, Empty},
    {"SuitPickUp", "HudSuit", Whole, Increase},
    {"SuitPickUpLight", "HudSuit", Whole, Increase},
    {"AuxPanel", "HudSuitPower", Whole, Base},
    {"AuxLow", "HudSuitPower", Whole, AuxLow},
    {"AuxFullLight", "HudSuitPower", Whole, AuxFull},
    {"AmmoMainPanels", "HudAmmo", Whole, Base},
    {"AmmoPickUp", "HudAmmo", Left, Increase},
    {"AmmoPickUpLight", "HudAmmo", Left, Increase},
    {"Ammo2PickUp", "HudAmmo", Right, Increase},
    {"Ammo2PickUpLight", "HudAmmo", Right, Increase},
    {"AmmoSecPanel", "HudAmmoSecondary", Whole, Base},
    {"AmmoSecPickUp", "HudAmmoSecondary", Whole, Increase},
    {"AmmoSecPickUpLight", "HudAmmoSecondary", Whole, Increase},
}};

// Energy uses Icon places for its icon lights but has no Damage or Projection textures.
constexpr std::array<TTexture, 19> EnergyTextures = {{
    {"HealthPlatform", "HudHealth", Whole, Base},
    {"HealthPlatformEnergyLight", "HudHealth", Whole, Increase},
    {"HealthIconLight", "HudHealth", Icon, Increase},
    {"HealthPickUp", "HudHealth", Whole, Increase},
    {"HealthPulse", "HudHealth", Whole, Pulse},
    {"SuitPlatform", "HudSuit", Whole, Base},
    {"SuitPlatformDisabled", "HudSuit", Whole, Empty},
    {"SuitPlatformEnergyLight", "HudSuit", Whole, Increase},
    {"SuitIconLight", "HudSuit", Icon, Increase},
    {"SuitPickUp", "HudSuit", Whole, Increase},
    {"Aux", "HudSuitPower", Whole, Base},
    {"AuxFull", "HudSuitPower", Whole, AuxFull},
    {"AuxLow", "HudSuitPower", Whole, AuxLow},
    {"AmmoPlatform", "HudAmmo", Whole, Base},
    {"AmmoPlatformEnergyLight", "HudAmmo", Whole, Increase},
    {"AmmoPickUp", "HudAmmo", Left, Increase},
    {"Ammo2PickUp", "HudAmmo", Right, Increase},
    {"AmmoSecPlatform", "HudAmmoSecondary", Whole, Base},
    {"AmmoSecPickUp", "HudAmmoSecondary", Whole, Increase},
}};

// DavizovIriro is the only style with Projection and Damage textures. It has no AuxLow texture, so
// its AuxBelow25 and AuxAbove25 events stay empty.
constexpr std::array<TTexture, 40> DavizovIriroTextures = {{
    {"HealthIconEnergy", "HudHealth", Icon, Base},
    {"HealthIconEnergyLight", "HudHealth", Icon, Increase},
    {"HealthIconPickUp", "HudHealth", Icon, Increase},
    {"HealthIconPulse", "HudHealth", Icon, Pulse},
    {"HealthPlatform", "HudHealth", Whole, Base},
    {"HealthPlatform_FrameEnergy", "HudHealth", Whole, Base},
    {"HealthPlatform_Glass", "HudHealth", Whole, Base},
    {"HealthPlatform_GlassDamage", "HudHealth", Whole, Damage},
    {"HealthPlatformEnergyLight", "HudHealth", Whole, Increase},
    {"HealthProjectionDamage", "HudHealth", Projection, Damage},
    {"HealthProjectionMain1", "HudHealth", Projection, Base},
    {"HealthProjectionMain2", "HudHealth", Projection, Increase},
    {"HealthProjectionPulse", "HudHealth", Projection, Pulse},
    {"SuitIcon", "HudSuit", Icon, Base},
    {"SuitIconEnergy", "HudSuit", Icon, Base},
    {"SuitIconEnergyLight", "HudSuit", Icon, Increase},
    {"SuitIconPickUp", "HudSuit", Icon, Increase},
    {"SuitPlatform", "HudSuit", Whole, Base},
    {"SuitPlatform_Frame", "HudSuit", Whole, Base},
    {"SuitPlatform_FrameEnergy", "HudSuit", Whole, Base},
    {"SuitPlatform_Glass", "HudSuit", Whole, Base},
    {"SuitPlatform_GlassDamage", "HudSuit", Whole, Damage},
    {"SuitPlatformDisabled", "HudSuit", Whole, Empty},
    {"SuitPlatformEnergyLight", "HudSuit", Whole, Increase},
    {"SuitProjectionDamage", "HudSuit", Projection, Damage},
    {"SuitProjectionMain1", "HudSuit", Projection, Base},
    {"SuitProjectionMain2", "HudSuit", Projection, Increase},
    {"AuxFull", "HudSuitPower", Whole, AuxFull},
    {"AmmoPlatform", "HudAmmo", Whole, Base},
    {"AmmoPlatformEnergyLight", "HudAmmo", Whole, Increase},
    {"AmmoProjectionMain1", "HudAmmo", Projection, Base},
    {"AmmoProjectionMain2", "HudAmmo", Projection, Increase},
    {"AmmoProjectionMain3", "HudAmmo", Projection, Increase},
    {"AmmoProjectionMain4", "HudAmmo", Projection, Increase},
    {"AmmoSecPlatform", "HudAmmoSecondary", Whole, Base},
    {"AmmoSecPlatformEnergyLight", "HudAmmoSecondary", Whole, Increase},
    {"AmmoSecProjectionMain1", "HudAmmoSecondary", Projection, Base},
    {"AmmoSecProjectionMain2", "HudAmmoSecondary", Projection, Increase},
    {"AmmoSecProjectionMain3", "HudAmmoSecondary", Projection, Increase},
    {"AmmoSecProjectionMain4", "HudAmmoSecondary", Projection, Increase},
}};

// Rows must stay in HudStyles order starting at RezedIdo, because TableOf indexes them by the
// style's offset from RezedIdo.
const std::array<TStyleTable, 3> StyleTables = {{
    {"RezedIdo", ElementsAt(16, 48, 140, 152), RezedIdoTextures},
    {"Energy", ElementsAt(20, 52, 134, 156), EnergyTextures},
    {"DavizovIriro", ElementsAt(12, 44, 128, 148), DavizovIriroTextures},
}};

const TStyleTable* TableOf(THudStyle style)
{
    // A style outside the RezedIdo to DavizovIriro range gets nullptr, and every public function
    // then returns empty output.
    return style >= HudStyles::RezedIdo && style <= HudStyles::DavizovIriro ? &StyleTables[style - HudStyles::RezedIdo]
                                                                             : nullptr;
}

const TElementRect& ElementOf(const TStyleTable& table, std::string_view element)
{
    for (const TElementRect& rect : table.Elements)
        if (rect.Element == element)
            return rect;
    // An unknown element name falls back to the first rectangle, HudHealth.
    return table.Elements.front();
}

struct TImageRect {
    TAnchoredPosition X, Y;
    std::int32_t Wide, Tall;
};

TImageRect PlaceOn(const TElementRect& e, TPlace place)
{
    switch (place) {
    // Left keeps the element's origin and height, with a width of 84.
    case Left: return {e.X, e.Y, AmmoFirstWide, e.Tall};
    // On HudAmmo, Right starts 136 - 48 = 88 in from the element's x and is 48 wide.
    case Right: return {AnchoredPosition_Plus(e.X, e.Wide - AmmoReserveWide), e.Y, AmmoReserveWide, e.Tall};
    case Icon: {
        // Example: on a 36-tall element the inset is (36 - 32) / 2 = 2, so the icon starts 2 in on
        // both axes.
        const std::int32_t inset = (e.Tall - IconSize) / 2;
        return {AnchoredPosition_Plus(e.X, inset), AnchoredPosition_Plus(e.Y, inset), IconSize, IconSize};
    }
    // Keeps the element's x and width, and shifts y by 48 through AnchoredPosition_Minus.
    case Projection: return {e.X, AnchoredPosition_Minus(e.Y, ProjectionTall), e.Wide, ProjectionTall};
    case Whole: break;
    }
    return {e.X, e.Y, e.Wide, e.Tall};
}

std::string PanelName(const TTexture& texture)
{
    // Example: HealthPanel on HudHealth becomes HudHealthImage_HealthPanel.
    return std::string(texture.Element) + "Image_" + std::string(texture.Name);
}

// The installed texture's material, named as the install names its file.
std::string MaterialOf(const TStyleTable& table, const TTexture& texture)
{
    // The path is replay/thumbnails/<prefix>_<name>, for example
    // replay/thumbnails/RezedIdo_HealthPanel, before InstalledName turns it into the install's
    // name.
    return InstalledName("replay/thumbnails/" + std::string(table.Prefix) + "_" + std::string(texture.Name));
}

std::string Quoted(std::string_view key, const std::string& value)
{
    std::string line = "\t\t\"" + std::string(key) + "\"";
    // Pads the tabs and quoted key to 18 characters. "xpos" (two tabs plus 6 characters) gets 10
    // blanks, then one more blank before the quoted value.
    line.resize(std::max<std::size_t>(line.size(), 18), ' ');
    return line + " \"" + value + "\"\n";
}

// --- the events --------------------------------------------------------------------

// A trigger of the style's images: the event the template runs and what it does.
enum class TShow { On, Off, Flash, PulseFlash };

struct TTrigger {
    std::string_view Name; // "KVX_StyleImages_<Name>"
    std::string_view Element;
    TStyleImageRole Role;
    TPlace OnlyPlace; // on the ammo panel's flashes, the part it flashes
    // The animation this trigger writes for each texture it takes.
    TShow Show;
};

// HudAmmoSecondary's panel comes and goes with the weapon, so it is left out of "Shown".
constexpr std::array<TTrigger, 22> Triggers = {{
    {"Shown", "HudHealth", Base, Whole, TShow::On},
    {"Shown", "HudSuit", Base, Whole, TShow::On},
    {"Shown", "HudSuitPower", Base, Whole, TShow::On},
    {"Shown", "HudAmmo", Base, Whole, TShow::On},
    {"HealthIncreased", "HudHealth", Increase, Whole, TShow::Flash},
    {"HealthDamaged", "HudHealth", Damage, Whole, TShow::Flash},
    {"HealthPulse", "HudHealth", Pulse, Whole, TShow::PulseFlash},
    {"SuitIncreased", "HudSuit", Increase, Whole, TShow::Flash},
    {"SuitIncreased", "HudSuit", Empty, Whole, TShow::Off},
    {"SuitDamaged", "HudSuit", Damage, Whole, TShow::Flash},
    {"SuitEmpty", "HudSuit", Empty, Whole, TShow::On},
    {"AuxMax", "HudSuitPower", AuxFull, Whole, TShow::On},
    {"AuxNotMax", "HudSuitPower", AuxFull, Whole, TShow::Off},
    {"AuxBelow25", "HudSuitPower", AuxLow, Whole, TShow::On},
    {"AuxAbove25", "HudSuitPower", AuxLow, Whole, TShow::Off},
    {"AmmoIncreased", "HudAmmo", Increase, Left, TShow::Flash},
    {"AmmoIncreased", "HudAmmo", Increase, Projection, TShow::Flash},
    {"Ammo2Increased", "HudAmmo", Increase, Right, TShow::Flash},
    {"AmmoIncreased", "HudAmmo", Increase, Whole, TShow::Flash},
    {"AmmoSecIncreased", "HudAmmoSecondary", Increase, Whole, TShow::Flash},
    {"AmmoSecShown", "HudAmmoSecondary", Base, Whole, TShow::On},
    {"AmmoSecHidden", "HudAmmoSecondary", Base, Whole, TShow::Off},
}};

// Every event a textured template runs; "Death" hides every image.
constexpr std::array<std::string_view, 17> TriggerNames = {
    "Shown",         "Death",          "HealthIncreased",  "HealthDamaged", "HealthPulse",  "SuitIncreased",
    "SuitDamaged",   "SuitEmpty",      "AuxMax",           "AuxNotMax",     "AuxBelow25",   "AuxAbove25",
    "AmmoIncreased", "Ammo2Increased", "AmmoSecIncreased", "AmmoSecShown",  "AmmoSecHidden"};

bool TriggerTakes(const TTrigger& trigger, const TTexture& texture)
{
    // A trigger takes a texture only when both element and role match; the caller checks the event
    // name. On HudAmmo Increase the place must match too: AmmoIncreased with Left takes AmmoPickUp
    // but not Ammo2PickUp, which only Ammo2Increased, with Right, takes. The Whole and Projection
    // entries take the panel's other Increase textures.
    if (trigger.Element != texture.Element || trigger.Role != texture.Role)
        return false;
    // On the ammo panel each part flashes with its own count.
    return trigger.Element != "HudAmmo" || trigger.Role != Increase || trigger.OnlyPlace == texture.Place;
}

std::string AnimateLines(const std::string& panel, TShow show)
{
    // Each line animates the panel's alpha, giving the target value, an interpolator, a start time
    // and a duration.
    const std::string animate = "\tAnimate  " + panel + "  Alpha  ";
    switch (show) {
    // On and Off fade to 255 or to 0 over 0.2, starting at once.
    case TShow::On: return animate + "\"255\"  Linear   0.0  0.2\n";
    case TShow::Off: return animate + "\"0\"    Linear   0.0  0.2\n";
    // Flash jumps to 255 at once, then fades to 0 with Deaccel from 0.2 over 1.0. PulseFlash rises
    // over 0.1, then fades from 0.1 over 0.7.
    case TShow::Flash: return animate + "\"255\"  Linear   0.0  0.0\n" + animate + "\"0\"    Deaccel  0.2  1.0\n";
    case TShow::PulseFlash: return animate + "\"255\"  Linear   0.0  0.1\n" + animate + "\"0\"    Deaccel  0.1  0.7\n";
    }
    return {};
}

} // namespace

std::vector<TStyleImage> StylePanelImages(THudStyle style)
{
    std::vector<TStyleImage> images;
    // Textures come in table order; a style with no table gives an empty list.
    if (const TStyleTable* table = TableOf(style))
        for (const TTexture& texture : table->Textures)
            images.push_back({PanelName(texture), std::string(texture.Element), MaterialOf(*table, texture),
                              texture.Role});
    return images;
}

std::string StylePanelImagesLayout(THudStyle style)
{
    const TStyleTable* table = TableOf(style);
    if (!table)
        return {};
    std::string text = "\t// The style's panel textures, beneath the elements they belong to\n";
    for (const TTexture& texture : table->Textures) {
        const TImageRect rect = PlaceOn(ElementOf(*table, texture.Element), texture.Place);
        const std::string name = PanelName(texture);
        // Only the panels themselves are seen from the start; the rest wait for their events.
        const bool seen = texture.Role == Base && texture.Element != "HudAmmoSecondary";
        text += "\n\t" + name + "\n\t{\n";
        text += Quoted("ControlName", "ImagePanel");
        text += Quoted("fieldName", name);
        text += Quoted("xpos", AnchoredPositionToString(rect.X));
        text += Quoted("ypos", AnchoredPositionToString(rect.Y));
        // Panels at the bottom, in table order; icons and flashes over them.
        text += Quoted("zpos", texture.Role == Base && texture.Place != Icon ? "-2" : "-1");
        text += Quoted("wide", std::to_string(rect.Wide));
        text += Quoted("tall", std::to_string(rect.Tall));
        // Every panel is visible and enabled; whether it is seen is left to alpha and the events.
        text += Quoted("visible", "1");
        text += Quoted("enabled", "1");
        text += Quoted("alpha", seen ? "255" : "0");
        text += Quoted("scaleImage", "1");
        text += Quoted("image", MaterialOf(*table, texture));
        text += "\t}\n";
    }
    return text;
}

std::string StylePanelImageEvents(THudStyle style)
{
    const TStyleTable* table = TableOf(style);
    if (!table)
        return {};
    std::string text = "//--------------------------------------------------------------------------\n"
                       "// The style's panel textures (image panels of HudLayout.res)\n"
                       "//--------------------------------------------------------------------------\n";
    // Events are written in TriggerNames order, one block each, even when no texture of the style
    // matches and the block is empty.
    for (std::string_view name : TriggerNames) {
        std::string lines;
        for (const TTexture& texture : table->Textures) {
            // Death sets every texture of the style to alpha 0, whatever its role.
            if (name == "Death") {
                lines += AnimateLines(PanelName(texture), TShow::Off);
                continue;
            }
            // Several triggers may share a name: SuitIncreased flashes the Increase textures and
            // hides the Empty ones. Within each texture, lines follow Triggers order.
            for (const TTrigger& trigger : Triggers)
                if (trigger.Name == name && TriggerTakes(trigger, texture))
                    lines += AnimateLines(PanelName(texture), trigger.Show);
        }
        // Example: KVX_StyleImages_HealthPulse for RezedIdo holds the PulseFlash lines of
        // HudHealthImage_HealthPulse.
        text += "\nevent KVX_StyleImages_" + std::string(name) + "\n{\n" + lines + "}\n";
    }
    return text;
}

} // namespace NS_KVX
