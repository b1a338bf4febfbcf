/*
 * Builds the crosshair font sections of the client scheme by filling the crosshair font and
 * crosshair outline font template parts and appending each filled copy to one string the caller
 * owns. WriteCrosshairFontDefinitions chooses the elements: each per-weapon crosshair when
 * DifferentCrosshairs is set, otherwise each enabled single layer with its outline font first. It
 * then adds the hit markers when the game is Hl2Mmod and they are enabled. Sections land in the
 * order the builders are called.
 */
#include "generators/CrosshairFonts.h"

#include "generators/GeneratorFrame.h"

namespace NS_KVX {

namespace {

// The template's on/off fields take "1" or "0".
const char* Flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void BuildCrosshairFontSection(const TPackSource& packs, std::string& text, std::string_view name,
                               const TCrosshairElement& element, bool single)
{
    const std::string tall = std::to_string(element.Tall);
    // A single layer's outline is written as a separate font by BuildCrosshairOutlineFontSection,
    // so its own font always gets outline "0". Weapon crosshairs and hit markers carry their
    // outline in the glyph font.
    const bool outline = !single && TCrosshairElement_IsOutlineDrawn(element);
    // Unlike the other flags, scanlines are written as "2" when on, not "1".
    text += FilledHudConfigPart(packs, "CLIENT_SCHEME__CROSSHAIR_FONT",
                                {{"###CROSSHAIR_FONT_SECTION_NAME###", name},
                                 {"###CROSSHAIR_FONT_NAME###", CrosshairSymbolFontName(element.Symbol)},
                                 {"###CROSSHAIR_FONT_TALL###", tall},
                                 {"###CROSSHAIR_FONT_ANTIALIAS###", Flag(element.Antialias)},
                                 {"###CROSSHAIR_FONT_ADDITIVE###", Flag(element.Transparency)},
                                 {"###CROSSHAIR_FONT_OUTLINE###", Flag(outline)},
                                 {"###CROSSHAIR_FONT_SCANLINES###", element.Scanlines ? "2" : "0"}});
}

void BuildCrosshairOutlineFontSection(const TPackSource& packs, std::string& text, std::string_view name,
                                      const TCrosshairElement& element)
{
    const std::string tall = std::to_string(element.Tall);
    // The outline font gets the same symbol font and height as the layer's main font, so the two
    // overlap when drawn.
    text += FilledHudConfigPart(
        packs, "CLIENT_SCHEME__CROSSHAIR_OUTLINE_FONT",
        {{"###CROSSHAIR_OUTLINE_FONT_SECTION_NAME###", name},
         {"###CROSSHAIR_OUTLINE_FONT_NAME###", CrosshairSymbolFontName(element.Symbol)},
         {"###CROSSHAIR_OUTLINE_FONT_TALL###", tall},
         {"###CROSSHAIR_OUTLINE_FONT_BLUR###", Flag(TCrosshairElement_IsOutlineAntialiased(element))}});
}

std::string WriteCrosshairFontDefinitions(const TPackSource& packs, const TCrosshairSettings& crosshair, TGame game)
{
    std::string text;
    if (crosshair.DifferentCrosshairs) {
        for (const TCrosshairElement& element : crosshair.MultiCrosshairs) {
            // The weapon crosshair font name is "KVX_HUD_Crosshair_" followed by the name
            // CrosshairWeaponName gives for this element.
            const std::string name =
                std::string(WeaponCrosshairFontPrefix) + std::string(CrosshairWeaponName(crosshair, element));
            BuildCrosshairFontSection(packs, text, name, element, false);
        }
    } else {
        for (std::size_t layer = 0; layer < SingleCrosshairLayerCount; ++layer) {
            if (!crosshair.SingleEnabled[layer])
                continue;
            const TCrosshairElement& element = crosshair.Single[layer];
            // Layers count from 0 but names count from 1, so layer 0 becomes
            // "KVX_HUD_SingleCrosshair1".
            const std::string name = std::string(SingleCrosshairFontPrefix) + std::to_string(layer + 1);
            // The outline section goes before the layer's main section, in the same order
            // CustomCrosshairParts uses for the animation parts.
            if (TCrosshairElement_IsOutlineDrawn(element))
                BuildCrosshairOutlineFontSection(packs, text, name, element);
            BuildCrosshairFontSection(packs, text, name, element, true);
        }
    }
    // Hit-marker fonts follow the crosshair fonts in either crosshair mode, but only for Hl2Mmod
    // with hit markers enabled.
    if (game == Games::Hl2Mmod && crosshair.MMOD_HitMarkersEnabled) {
        for (const TCrosshairElement& marker : crosshair.HitMarkers) {
            const std::string name = std::string(HitMarkerFontPrefix) + std::string(HitMarkerName(crosshair, marker));
            BuildCrosshairFontSection(packs, text, name, marker, false);
        }
    }
    return text;
}

} // namespace NS_KVX
