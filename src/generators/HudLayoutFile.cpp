/*
 * Fills the chosen style's HUD layout template with panel sizes, digit positions, icon sections,
 * bar settings, zoom values and a crosshair section, then writes it through ExtractPackedEntry.
 * HudLayoutPlaceholders reads the active build, crosshair and game once. It then adds either the
 * builder's own pairs through AppendBuilderPairs or one style-panel-images pair, followed by the
 * shared damage, zoom, crosshair and MMOD pairs. Digit positions pass through TDigitPositions,
 * which adds the build's numbers corrections only when the custom numbers font is used. The
 * crosshair section is assembled as literal text from fixed fragments plus one or two labels per
 * enabled layer.
 */
#include "generators/HudLayoutFile.h"

#include <array>
#include <string_view>

#include "generators/GeneratorFrame.h"
#include "generators/StylePanelImages.h"
#include "model/Crosshair.h"
#include "model/HudEnums.h"

namespace NS_KVX {

namespace {

// Takes int64_t, so every signed or unsigned 16-bit field and every int prints as plain decimal
// through one function.
std::string Number(std::int64_t value)
{
    return std::to_string(value);
}

// A digit position of the layout, moved by the build's correction only while
// the custom numbers font (whose glyphs sit differently) is drawn.
class TDigitPositions {
public:
    // Read once at construction; every digit position made through this object follows the same
    // decision.
    explicit TDigitPositions(const THudBuilderSettings& hud) : UseCorrections(hud.Numbers.IsCustomFontUsed()) {}

    std::string operator()(std::int16_t layoutValue, std::int16_t correction) const
    {
        // The sum is computed as int and narrowed back to int16_t before printing, e.g. layout 30
        // with correction -2 gives "28", or "30" without the custom font.
        return Number(static_cast<std::int16_t>(layoutValue + (UseCorrections ? correction : 0)));
    }

private:
    bool UseCorrections;
};

std::string CornersText(const THudBuilderSettings& hud)
{
    // The same corner value goes to the top-level placeholder and into both face icon parts.
    return hud.RoundCorners ? "2" : "0";
}

bool IsDoubleFace(const THudBuilderSettings& hud)
{
    // The animations generator's DoubleFace flag uses this same condition, so both files pick the
    // same face variant.
    return hud.UseDoubleFaceIcon && HudFaceIconHasSecondGlyph(hud.FaceIcon);
}

std::string FaceIconSection(const TPackSource& packs, const THudBuilderSettings& hud)
{
    // Only face-view layouts get a face section; others get the not-used text, while the health
    // and armor icon sections in the other case become empty strings.
    if (!IsFaceViewLayout(hud.HudLayoutType))
        return std::string(NotUsedInThisHud);
    const std::string corners = CornersText(hud);
    // The background glyph comes from the indexed character and is shared by the single and double
    // variants.
    const std::string back = GlyphText(HudFaceIconCharIndexed(hud.FaceIcon));
    if (IsDoubleFace(hud)) {
        const TFaceGlyphPair pair = HudFaceIconGlyphPair(hud.FaceIcon);
        return FilledHudConfigPart(packs, "HUD_LAYOUT__FACE_DOUBLE_ICON",
                                   {{"###CORNERS_TYPE###", corners},
                                    {"###FACE_ICON_SYMBOL###", GlyphText(pair.First)},
                                    {"###FACE_ICON2_SYMBOL###", GlyphText(pair.Second)},
                                    {"###FACE_BACK_SYMBOL###", back}});
    }
    return FilledHudConfigPart(packs, "HUD_LAYOUT__FACE_SINGLE_ICON",
                               {{"###CORNERS_TYPE###", corners},
                                {"###FACE_ICON_SYMBOL###", GlyphText(HudFaceIconChar(hud.FaceIcon))},
                                {"###FACE_BACK_SYMBOL###", back}});
}

std::string AuxBarSettings(const TPackSource& packs, const TAuxBarMetrics& bar, bool animatedAux)
{
    // Only the Y inset and height are fixed here: inset 14 with the animated bar, 3 otherwise, and
    // height always 4; the other values come from the metrics.
    return FilledHudConfigPart(packs, "HUD_LAYOUT__AUX_BAR_SETTINGS",
                               {{"###BAR_INSET_X###", Number(bar.BarInsetX)},
                                {"###BAR_INSET_Y###", animatedAux ? "14" : "3"},
                                {"###BAR_WIDTH###", Number(bar.BarWidth)},
                                {"###BAR_HEIGHT###", "4"},
                                {"###BAR_CHUNK_WIDTH###", Number(bar.BarChunkWidth)},
                                {"###BAR_CHUNK_GAP###", Number(bar.BarChunkGap)}});
}

std::string FlashlightBarSettings(const TPackSource& packs, const TFlashlightBarMetrics& bar)
{
    // Unlike the aux bar, every flashlight bar value, height and Y inset included, comes from the
    // metrics.
    return FilledHudConfigPart(packs, "HUD_LAYOUT__FLASHLIGHT_BAR_SETTINGS",
                               {{"###BAR_INSET_X###", Number(bar.BarInsetX)},
                                {"###BAR_INSET_Y###", Number(bar.BarInsetY)},
                                {"###BAR_WIDTH###", Number(bar.BarWidth)},
                                {"###BAR_HEIGHT###", Number(bar.BarHeight)},
                                {"###BAR_CHUNK_WIDTH###", Number(bar.BarChunkWidth)},
                                {"###BAR_CHUNK_GAP###", Number(bar.BarChunkGap)}});
}

// A number position of the ammo panels: its layout field and correction
// without and with ammo icons.
struct TAmmoDigitField {
    const char* Placeholder;
    // Pointers to members let one lambda read the plain or ammo-icons field and its matching
    // correction for any digit row.
    std::int16_t THudLayout::*Plain;
    std::int16_t THudNumbersCorrections::*PlainCorrection;
    std::int16_t THudLayout::*Icons;
    std::int16_t THudNumbersCorrections::*IconsCorrection;
};

using L = THudLayout;
using C = THudNumbersCorrections;
// The four main ammo digit positions; they go through the same lambda as the two secondary ones.
constexpr std::array<TAmmoDigitField, 4> AmmoDigits = {{
    {"###AMMO_DIGIT_XPOS###", &L::AmmoDigitXPos, &C::AmmoCorrection_X, &L::AmmoDigitXPos_AmmoIcons,
     &C::AmmoCorrection_X_AmmoIcons},
    {"###AMMO_DIGIT_YPOS###", &L::AmmoDigitYPos, &C::AmmoCorrection_Y, &L::AmmoDigitYPos_AmmoIcons,
     &C::AmmoCorrection_Y_AmmoIcons},
    {"###AMMO_DIGIT2_XPOS###", &L::AmmoDigit2XPos, &C::Ammo2Correction_X, &L::AmmoDigit2XPos_AmmoIcons,
     &C::Ammo2Correction_X_AmmoIcons},
    {"###AMMO_DIGIT2_YPOS###", &L::AmmoDigit2YPos, &C::Ammo2Correction_Y, &L::AmmoDigit2YPos_AmmoIcons,
     &C::Ammo2Correction_Y_AmmoIcons},
}};
constexpr std::array<TAmmoDigitField, 2> AmmoSecDigits = {{
    {"###AMMOSEC_DIGIT_XPOS###", &L::AmmoSecDigitXPos, &C::AmmoSecCorrection_X, &L::AmmoSecDigitXPos_AmmoIcons,
     &C::AmmoSecCorrection_X_AmmoIcons},
    {"###AMMOSEC_DIGIT_YPOS###", &L::AmmoSecDigitYPos, &C::AmmoSecCorrection_Y, &L::AmmoSecDigitYPos_AmmoIcons,
     &C::AmmoSecCorrection_Y_AmmoIcons},
}};

// The builder HUD's own pairs: its panels, labels, numbers, icons and bars.
void AppendBuilderPairs(const TPackSource& packs, TPlaceholderList& list, const TAppSettings& settings,
                        const THudBuilderSettings& hud)
{
    // The same flags the animations generator works out; the animated and long bars each need the
    // layout's permission as well as the build's option.
    const THudLayout& layout = HudLayoutFor(hud.HudLayoutType);
    const bool faceView = IsFaceViewLayout(hud.HudLayoutType);
    const bool ammoIcons = TCrosshairSettings_AmmoIconsMode(settings.Crosshair);
    const bool animatedAux = hud.AuxPower.AnimatedSuitPowerBar && layout.AnimatedAuxAllowed;
    const bool longBar = hud.AuxPower.LongSuitBar && layout.LongAuxAllowed;
    const THudNumbersCorrections& c = hud.NumbersCorrections;
    // Every digit position below goes through pos, so corrections apply only with the custom
    // numbers font.
    const TDigitPositions pos(hud);

    list.emplace_back("###CORNERS_TYPE###", CornersText(hud));
    list.emplace_back("###HEALTH_PNL_WIDE###", Number(layout.HealthPanelWide));
    list.emplace_back("###HEALTH_PNL_TALL###", Number(layout.HealthPanelTall));
    list.emplace_back("###HEALTH_TEXT_XPOS###", Number(layout.HealthTextXPos));
    list.emplace_back("###HEALTH_TEXT_YPOS###", Number(layout.HealthTextYPos));
    list.emplace_back("###HEALTH_DIGIT_XPOS###", pos(layout.HealthDigitXPos, c.HealthCorrection_X));
    list.emplace_back("###HEALTH_DIGIT_YPOS###", pos(layout.HealthDigitYPos, c.HealthCorrection_Y));
    // In face view the health icon section is replaced with an empty string, and the armor section
    // below does the same.
    list.emplace_back(
        "###HEALTH_ICON_SECTION###",
        faceView ? std::string()
                 : FilledHudConfigPart(packs, "HUD_LAYOUT__HEALTH_ICON",
                                       {{"###HEALTH_ICON_PNL_WIDE###", Number(layout.HealthIconPanelWide)},
                                        {"###HEALTH_ICON_PNL_TALL###", Number(layout.HealthIconPanelTall)},
                                        {"###HEALTH_ICON_SYMBOL###", GlyphText(HudHealthIconChar(hud.HealthIcon))}}));
    list.emplace_back("###ARMOR_PNL_WIDE###", Number(layout.ArmorPanelWide));
    list.emplace_back("###ARMOR_PNL_TALL###", Number(layout.ArmorPanelTall));
    list.emplace_back("###ARMOR_TEXT_XPOS###", Number(layout.ArmorTextXPos));
    list.emplace_back("###ARMOR_TEXT_YPOS###", Number(layout.ArmorTextYPos));
    list.emplace_back("###ARMOR_DIGIT_XPOS###", pos(layout.ArmorDigitXPos, c.ArmorCorrection_X));
    list.emplace_back("###ARMOR_DIGIT_YPOS###", pos(layout.ArmorDigitYPos, c.ArmorCorrection_Y));
    list.emplace_back(
        "###ARMOR_ICON_SECTION###",
        faceView ? std::string()
                 : FilledHudConfigPart(packs, "HUD_LAYOUT__ARMOR_ICON",
                                       {{"###ARMOR_ICON_PNL_WIDE###", Number(layout.ArmorIconPanelWide)},
                                        {"###ARMOR_ICON_PNL_TALL###", Number(layout.ArmorIconPanelTall)},
                                        {"###ARMOR_ICON_SYMBOL###", GlyphText(HudArmorIconChar(hud.ArmorIcon))}}));
    list.emplace_back("###FACE_ICON_SECTION###", FaceIconSection(packs, hud));
    // The width and the "22" or "10" height follow the same flags the animations use, so the
    // animated height matches FormatAuxPowerSize with no items active.
    list.emplace_back("###AUX_PNL_WIDE###", Number(longBar ? layout.AuxPanelWideLong : layout.AuxPanelWide));
    list.emplace_back("###AUX_PNL_TALL###", animatedAux ? "22" : "10");
    // The aux bar metrics come from the build, while the Y inset follows the animated flag.
    list.emplace_back("###AUX_BAR_SETTINGS###", AuxBarSettings(packs, SuitPowerBarMetricsFor(hud), animatedAux));
    list.emplace_back("###AUX_TEXT_SETTINGS###",
                      GetHudConfigPart(packs, animatedAux ? "HUD_LAYOUT__AUX_ANIMATED_TEXT_SETTINGS"
                                                          : "HUD_LAYOUT__AUX_TEXT_SETTINGS"));
    // The flashlight position is written as two separate anchored strings rather than one pair.
    list.emplace_back("###FLASHLIGHT_XPOS###", AnchoredPositionToString(layout.FlashlightX));
    list.emplace_back("###FLASHLIGHT_YPOS###", AnchoredPositionToString(layout.FlashlightY));
    list.emplace_back("###FLASHLIGHT_BAR_SETTINGS###",
                      FlashlightBarSettings(packs, FlashlightBarMetricsFor(hud.AuxPower.FlashlightPowerBarStyle)));
    list.emplace_back("###TEAM_PNL_TALL###", "44");
    list.emplace_back("###AMMO_PNL_WIDE###", Number(layout.AmmoPanelWide));
    // Ammo icons change only the main panel's height and the secondary panel's width; the main
    // width and secondary height stay the same.
    list.emplace_back("###AMMO_PNL_TALL###", Number(ammoIcons ? layout.AmmoPanelTall_AmmoIcons : layout.AmmoPanelTall));
    list.emplace_back("###AMMO_TEXT_XPOS###", Number(layout.AmmoTextXPos));
    list.emplace_back("###AMMO_TEXT_YPOS###", Number(layout.AmmoTextYPos));
    // In ammo icons mode the lambda picks the _AmmoIcons field and its correction; both modes pass
    // through pos, so the font rule applies in either.
    const auto ammoDigit = [&](const TAmmoDigitField& field) {
        list.emplace_back(field.Placeholder, ammoIcons ? pos(layout.*field.Icons, c.*field.IconsCorrection)
                                                       : pos(layout.*field.Plain, c.*field.PlainCorrection));
    };
    for (const TAmmoDigitField& field : AmmoDigits)
        ammoDigit(field);
    list.emplace_back("###AMMOSEC_PNL_WIDE###",
                      Number(ammoIcons ? layout.AmmoSecPanelWide_AmmoIcons : layout.AmmoSecPanelWide));
    list.emplace_back("###AMMOSEC_PNL_TALL###", Number(layout.AmmoSecPanelTall));
    for (const TAmmoDigitField& field : AmmoSecDigits)
        ammoDigit(field);
    // Empty on layouts that do not use the alternative ammo text.
    list.emplace_back("###AMMOSEC_TEXT_SIMULATION###",
                      layout.UseAltAmmoTextSimulation ? GetHudConfigPart(packs, "HUD_LAYOUT__ALT_AMMO_TEXT_SIMULATION")
                                                      : std::string());
}

std::string MmodHitMarkersSection(const TPackSource& packs, const TCrosshairSettings& crosshair)
{
    // HitMarkers is indexed by the kind constants; each of the four kinds adds one glyph and one
    // scheme colour to the part.
    const auto symbol = [&](std::uint16_t kind) {
        return GlyphText(CrosshairSymbolChar(crosshair.HitMarkers[kind].Symbol));
    };
    const auto color = [&](std::uint16_t kind) { return ColorToSchemeString(crosshair.HitMarkers[kind].Color); };
    return FilledHudConfigPart(packs, "HUD_LAYOUT__MMOD_HIT_MARKERS",
                               {{"###HITMARKER_COMMON_SYMBOL###", symbol(HitMarkerKinds::Common)},
                                {"###HITMARKER_COMMON_COLOR###", color(HitMarkerKinds::Common)},
                                {"###HITMARKER_AR2_SYMBOL###", symbol(HitMarkerKinds::Ar2)},
                                {"###HITMARKER_AR2_COLOR###", color(HitMarkerKinds::Ar2)},
                                {"###HITMARKER_MAGNUM_SYMBOL###", symbol(HitMarkerKinds::Magnum)},
                                {"###HITMARKER_MAGNUM_COLOR###", color(HitMarkerKinds::Magnum)},
                                {"###HITMARKER_SHOTGUN_SYMBOL###", symbol(HitMarkerKinds::Shotgun)},
                                {"###HITMARKER_SHOTGUN_COLOR###", color(HitMarkerKinds::Shotgun)}});
}

// --- crosshair section -----------------------------------------------------------

constexpr std::string_view PerWeaponCrosshairElement =
    "\tHudCrosshair // different crosshairs for each weapon\n\t{\n\t\t\"fieldName\"  \"HudCrosshair\"\n"
    "\t\t\"visible\"    \"1\"\n\t\t\"enabled\"    \"1\"\n"
    "\t\t\"wide\"       \"640\" // don't change this shit\n\t\t\"tall\"       \"480\" // don't change this shit\n"
    "\t\t\"alpha\"      \"255\" // new\n\t}";

// Opens with the quote that closes the zpos value before it and ends with the opening quote of
// labelText, so the glyph appended next lands inside that value.
constexpr std::string_view LabelPlaceAndSize = "\"\n\t\t\"visible\"           \"1\"\n\t\t\"enabled\"           \"1\"\n"
                                               "\t\t\"wide\"              \"128\"\n\t\t\"tall\"              \"128\"\n"
                                               "\t\t\"labelText\"         \"";
// Closes labelText and starts the font name; the caller appends the layer number, plus "Outline"
// for outlines, to finish it.
constexpr std::string_view LabelFontStart = "\"\n\t\t\"font\"              \"KVX_HUD_SingleCrosshair";

struct TTexturedCrosshairPlace {
    std::string_view X;
    std::string_view Y;
};
// Indexed by style minus RezedIdo, so the rows must follow the style order from RezedIdo to
// DavizovIriro.
constexpr std::array<TTexturedCrosshairPlace, 3> TexturedAmmoIconsCrosshairPlaces = {{
    {"c-37", "c-49"}, // RezedIdo
    {"c-37", "c-59"}, // Energy
    {"c-38", "c-48"}, // DavizovIriro
}};

std::string AmmoIconsCrosshairElement(THudStyle style, const THudBuilderSettings& hud, const THudLayout& layout)
{
    std::string x, y;
    // The three textured styles use fixed centre-relative strings; every other style computes X
    // from the layout and resolution and Y from the layout.
    if (style >= HudStyles::RezedIdo && style <= HudStyles::DavizovIriro) {
        const TTexturedCrosshairPlace& place = TexturedAmmoIconsCrosshairPlaces[style - HudStyles::RezedIdo];
        x = place.X;
        y = place.Y;
    } else {
        x = AnchoredPositionToString(AmmoIconsXFor(layout, hud.Resolution));
        y = AnchoredPositionToString(layout.AmmoIconsY);
    }
    // This element's alpha is always "0", unlike the per-weapon element.
    std::string text =
        "\tHudCrosshair // used for ammo icons\n\t{\n\t\t\"fieldName\"  \"HudCrosshair\"\n\t\t\"xpos\"       \"";
    text += x;
    text += "\" // new\n\t\t\"ypos\"       \"";
    text += y;
    text +=
        "\" // new\n\t\t\"zpos\"       \"5\" // new\n\t\t\"visible\"    \"1\"\n\t\t\"enabled\"    \"1\"\n"
        "\t\t\"wide\"       \"640\" // don't change this shit\n\t\t\"tall\"       \"480\" // don't change this shit\n"
        "\t\t\"alpha\"      \"0\" // new\n\t}";
    return text;
}

std::string CrosshairOutlineLabel(int layer, const std::string& glyph, const std::string& alpha)
{
    // Names count from 1 while layers count from 0: layer 0 gives HudCustomCrosshair1Outline at
    // zpos 6 with font KVX_HUD_SingleCrosshair1Outline.
    const std::string n = Number(layer + 1);
    std::string text = "\n\n\tHudCustomCrosshair" + n +
                       "Outline // new\n\t{\n\t\t\"ControlName\"       \"Label\"\n"
                       "\t\t\"fieldName\"         \"HudCustomCrosshair" +
                       n +
                       "Outline\"\n\t\t\"xpos\"              \"c-64\"\n\t\t\"ypos\"              \"c-64\"\n"
                       "\t\t\"zpos\"              \"" +
                       Number(layer + 6);
    text += LabelPlaceAndSize;
    text += glyph;
    text += LabelFontStart;
    // Outlines use the fixed colour "0 0 0 255" and textinsety 1, while layer labels use their
    // element's colour and textinsety 0.
    text +=
        n +
        "Outline\"\n\t\t\"textAlignment\"     \"center\"\n\t\t\"textinsety\"        \"1\" // vertical pos correction\n"
        "\t\t\"fgcolor_override\"  \"0 0 0 255\"\n\t\t\"alpha\"             \"" +
        alpha + "\"\n\t}";
    return text;
}

std::string CrosshairLayerLabel(int layer, const TCrosshairElement& element, const std::string& glyph,
                                const std::string& alpha)
{
    // Layer 0 gives HudCustomCrosshair1 at zpos 10, four above its outline's zpos of 6.
    const std::string n = Number(layer + 1);
    std::string text = "\n\n\tHudCustomCrosshair" + n +
                       " // new\n\t{\n\t\t\"ControlName\"       \"Label\"\n"
                       "\t\t\"fieldName\"         \"HudCustomCrosshair" +
                       n +
                       "\"\n\t\t\"xpos\"              \"c-64\"\n\t\t\"ypos\"              \"c-64\"\n"
                       "\t\t\"zpos\"              \"" +
                       Number(layer + 10);
    text += LabelPlaceAndSize;
    text += glyph;
    text += LabelFontStart;
    text += n +
            "\"\n\t\t\"textAlignment\"     \"center\"\n\t\t\"textinsety\"        \"0\" // vertical pos correction\n"
            "\t\t\"fgcolor_override\"  \"" +
            ColorToSchemeString(element.Color) + "\"\n\t\t\"alpha\"             \"" + alpha + "\"\n\t}";
    return text;
}

} // namespace

std::uint16_t HudLayoutTemplateEntry(THudStyle style)
{
    constexpr std::uint16_t BuilderEntry = 7;
    // Entry 7 plus the style value, with out-of-range styles falling back to 7; e.g. a style value
    // of 2 gives entry 9.
    return style < HudStyleCount ? static_cast<std::uint16_t>(BuilderEntry + style) : BuilderEntry;
}

std::string BuildHudCrosshairSection(const TCrosshairSettings& crosshair, THudStyle style, TGame game,
                                     const THudBuilderSettings& hud, const THudLayout& layout)
{
    // Per-weapon mode replaces the whole section with a fixed element and ignores the
    // single-crosshair layers.
    if (crosshair.DifferentCrosshairs)
        return std::string(PerWeaponCrosshairElement);
    std::string text = AmmoIconsCrosshairElement(style, hud, layout);
    // Outside HL2DM the labels start hidden; the animations show them.
    const std::string alpha = game == Games::Hl2Deathmatch ? "255" : "0";
    // Disabled layers are skipped, so the numbers of the remaining labels keep their layer's place
    // and are not renumbered.
    for (int layer = 0; layer < SingleCrosshairLayerCount; ++layer) {
        if (!crosshair.SingleEnabled[layer])
            continue;
        const TCrosshairElement& element = crosshair.Single[layer];
        const std::string glyph = GlyphText(CrosshairSymbolChar(element.Symbol));
        // A layer's outline label, when drawn, comes before its main label in the text.
        if (TCrosshairElement_IsOutlineDrawn(element))
            text += CrosshairOutlineLabel(layer, glyph, alpha);
        text += CrosshairLayerLabel(layer, element, glyph, alpha);
    }
    return text;
}

TPlaceholderList HudLayoutPlaceholders(const TPackSource& packs, const TAppSettings& settings)
{
    const THudStyle style = settings.HudBuilder.HudStyle;
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    const TCrosshairSettings& crosshair = settings.Crosshair;
    const TGame game = settings.Installation.Game;

    TPlaceholderList list;
    // Compares entries rather than styles, so any style value that maps to the builder's entry
    // also gets the builder pairs.
    if (HudLayoutTemplateEntry(style) == HudLayoutTemplateEntry(HudStyles::HudBuilder))
        AppendBuilderPairs(packs, list, settings, hud);
    else
        list.emplace_back("###STYLE_PANEL_IMAGES###", StylePanelImagesLayout(style));
    // These pairs and the ones after them are added for every style.
    list.emplace_back("###DMG_INDIC_WIDE###", Number(hud.Damage.DamageIndicatorsWide));
    list.emplace_back("###ZOOM_CIRCLE_1_RADIUS###", Number(hud.Zoom.Circle1Radius));
    list.emplace_back("###ZOOM_CIRCLE_2_RADIUS###", Number(hud.Zoom.Circle2Radius));
    list.emplace_back("###ZOOM_DASH_HEIGHT###", Number(hud.Zoom.LinesHeight));
    list.emplace_back("###ZOOM_DASH_GAP###", Number(hud.Zoom.LinesGap));
    // The layout from HudLayoutFor is passed even for textured styles; AmmoIconsCrosshairElement
    // uses it only for styles without fixed places.
    list.emplace_back("###CROSSHAIR_SECTION###",
                      BuildHudCrosshairSection(crosshair, style, game, hud, HudLayoutFor(hud.HudLayoutType)));
    // The MMOD hit markers are added only when the game is Games::Hl2Mmod and they are enabled;
    // otherwise the placeholder becomes empty.
    list.emplace_back("###ADDL_MMOD###", game == Games::Hl2Mmod && crosshair.MMOD_HitMarkersEnabled
                                             ? MmodHitMarkersSection(packs, crosshair)
                                             : std::string());
    return list;
}

bool GenerateHudLayout(const TPackSource& packs, const TAppSettings& settings, const std::filesystem::path& folder,
                       TFileWriter& out)
{
    // Uses the same style-based entry for which the placeholders above were chosen.
    return ExtractPackedEntry(packs, TScriptsDirFileIndex{HudLayoutTemplateEntry(settings.HudBuilder.HudStyle)},
                              GameFilePath(folder, HudLayoutFileName), HudLayoutPlaceholders(packs, settings), out);
}

} // namespace NS_KVX
