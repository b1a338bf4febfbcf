/*
 * Turns a HUD build and the application's preview states into a THudPreviewScene of pixel boxes,
 * colours, glyphs, texts and bar chunks, so the drawing code holds no layout logic.
 * LayOutHudPreview maps the 640 x 480 virtual screen onto the width of the bounds and picks the
 * build's layout. It then fills the scene in dependent steps: flags, boxes and colours first, then
 * glyphs, numbers, the ammo icon, bars and captions, which read the boxes and colours already
 * stored. Each preview state indexes four-entry tables of colour members and sample numbers. An
 * out-of-range state yields opaque black or an empty string. SuitPowerBarChunks is exported on its
 * own as well.
 */
#include "preview/HudPreviewScene.h"

#include <algorithm>

#include "model/AnchoredPosition.h"
#include "model/HudLayouts.h"
#include "model/SharedConstants.h"
#include "platform/PrivateFonts.h"

namespace NS_KVX {
namespace {

// Fallback colour for a preview state outside its table.
constexpr std::uint32_t OpaqueBlack = 0xFF000000u;
// The strip of the virtual screen the preview shows starts here.
constexpr int StripTop = 350;

// --- colours and sample numbers of the preview states --------------------------

using TColorField = TRgbaColor THudColors::*;
using TStateColors = std::array<TColorField, PreviewStateCount>;

// Each table lists, in preview-state order, the colour member read for that state. In health's
// tables the fourth state is the pulse; in armour's and ammo's it is the empty colour.
constexpr TStateColors HealthNumberColors{&THudColors::Color_Health, &THudColors::Color_HealthIncr,
                                          &THudColors::Color_HealthDmg, &THudColors::Color_HealthPulse};
constexpr TStateColors HealthPanelColors{&THudColors::Color_HealthPanel, &THudColors::Color_HealthPanelIncr,
                                         &THudColors::Color_HealthPanelDmg, &THudColors::Color_HealthPanelPulse};
constexpr TStateColors HealthIconColors{&THudColors::Color_HealthIcon, &THudColors::Color_HealthIconIncr,
                                        &THudColors::Color_HealthIconDmg, &THudColors::Color_HealthIconPulse};
constexpr TStateColors FaceIconColors{&THudColors::Color_FaceIcon, &THudColors::Color_FaceIconIncr,
                                      &THudColors::Color_FaceIconDmg, &THudColors::Color_FaceIconPulse};
constexpr TStateColors FaceIcon2Colors{&THudColors::Color_FaceIcon2, &THudColors::Color_FaceIcon2Incr,
                                       &THudColors::Color_FaceIcon2Dmg, &THudColors::Color_FaceIcon2Pulse};
constexpr TStateColors FaceIconBackColors{&THudColors::Color_FaceIconBack, &THudColors::Color_FaceIconBackIncr,
                                          &THudColors::Color_FaceIconBackDmg, &THudColors::Color_FaceIconBackPulse};
constexpr TStateColors FacePanelColors{&THudColors::Color_FacePanel, &THudColors::Color_FacePanelIncr,
                                       &THudColors::Color_FacePanelDmg, &THudColors::Color_FacePanelPulse};
constexpr TStateColors ArmorNumberColors{&THudColors::Color_Armor, &THudColors::Color_ArmorIncr,
                                         &THudColors::Color_ArmorDmg, &THudColors::Color_ArmorEmpty};
constexpr TStateColors ArmorPanelColors{&THudColors::Color_ArmorPanel, &THudColors::Color_ArmorPanelIncr,
                                        &THudColors::Color_ArmorPanelDmg, &THudColors::Color_ArmorPanelEmpty};
constexpr TStateColors ArmorIconColors{&THudColors::Color_ArmorIcon, &THudColors::Color_ArmorIconIncr,
                                       &THudColors::Color_ArmorIconDmg, &THudColors::Color_ArmorIconEmpty};
constexpr TStateColors PowerBarColors{&THudColors::Color_Power100, &THudColors::Color_PowerDecr100,
                                      &THudColors::Color_PowerDecr25, &THudColors::Color_PowerIncr25};
constexpr TStateColors AuxPanelColors{&THudColors::Color_PowerPanel100, &THudColors::Color_PowerPanelDecr100,
                                      &THudColors::Color_PowerPanelDecr25, &THudColors::Color_PowerPanelIncr25};
constexpr TStateColors AmmoNumberColors{&THudColors::Color_Ammo, &THudColors::Color_AmmoIncr,
                                        &THudColors::Color_AmmoDecr, &THudColors::Color_AmmoEmpty};
constexpr TStateColors AmmoPanelColors{&THudColors::Color_AmmoPanel, &THudColors::Color_AmmoPanelIncr,
                                       &THudColors::Color_AmmoPanelDecr, &THudColors::Color_AmmoPanelEmpty};
// The secondary ammo in its main state shows the primary ammo's main colours.
constexpr TStateColors AmmoSecNumberColors{&THudColors::Color_Ammo, &THudColors::Color_AmmoSecIncr,
                                           &THudColors::Color_AmmoSecDecr, &THudColors::Color_AmmoSecEmpty};
constexpr TStateColors AmmoSecPanelColors{&THudColors::Color_AmmoPanel, &THudColors::Color_AmmoSecPanelIncr,
                                          &THudColors::Color_AmmoSecPanelDecr, &THudColors::Color_AmmoSecPanelEmpty};

// Reads the member through its pointer-to-member and converts it to ARGB.
std::uint32_t StateColor(const THudColors& colors, const TStateColors& fields, std::uint16_t state)
{
    return state < fields.size() ? RgbaToArgb(colors.*fields[state]) : OpaqueBlack;
}

using TSamples = std::array<std::u16string_view, PreviewStateCount>;
// Each sample pairs with the state at the same index. Example: health state 2 shows 99 and state 3
// shows 15.
constexpr TSamples HealthSamples{u"100", u"100", u"99", u"15"};
constexpr TSamples ArmorSamples{u"200", u"200", u"199", u"0"};
constexpr TSamples AmmoSamples{u"45", u"45", u"44", u"0"};
constexpr TSamples AmmoSecSamples{u"3", u"3", u"2", u"0"};
// The reserve ammo shows the same number in every state.
constexpr std::u16string_view ReserveSample = u"225";

// An out-of-range state gives an empty view, which draws nothing.
std::u16string_view Sample(const TSamples& samples, std::uint16_t state)
{
    return state < samples.size() ? samples[state] : std::u16string_view();
}

// How much of the suit power bar each state lights.
double LitFraction(TSuitPowerPreviewState state)
{
    // Example: state 1 lights 70% of the bar. An unknown state lights all of it.
    constexpr std::array<double, PreviewStateCount> fractions{1.0, 0.7, 0.25, 0.5};
    return state < fractions.size() ? fractions[state] : 1.0;
}

// --- the virtual screen in the preview -----------------------------------------

struct TScreenMap {
    // Bounds of the preview; W is its width, S the pixels per virtual unit and Hs the height the
    // full 480-unit screen would have at that scale.
    QRect Bounds;
    int W = 0;
    int Hs = 0;
    float S = 0;

    float ScaleX(int v) const { return ScaleX640(std::uint32_t(W), v); }
    float ScaleY(int v) const { return ScaleY480(std::uint32_t(Hs), v); }
    // Adds the left edge of the bounds so boxes are in painter coordinates.
    int ScreenX(const TAnchoredPosition& x) const { return int(Bounds.left() + ScaleX(AnchoredPositionToAbsX(x))); }
    int ScreenY(const TAnchoredPosition& y) const
    {
        // Shifted by StripTop so the strip's top meets the top of the bounds.
        return int(Bounds.top() + ScaleY(AnchoredPositionToAbsY(y) - StripTop));
    }
    QRect Box(const TAnchoredPosition& x, const TAnchoredPosition& y, int wide, int tall) const
    {
        // Sizes are truncated to whole pixels, so a box can be a pixel smaller than its exact
        // scaled size.
        return QRect(ScreenX(x), ScreenY(y), int(ScaleX(wide)), int(ScaleY(tall)));
    }
};

TScreenMap MapFor(const QRect& bounds)
{
    TScreenMap map;
    map.Bounds = bounds;
    // Clamping keeps S and Hs from going negative when the bounds have negative width.
    map.W = std::max(bounds.width(), 0);
    map.S = map.W / 640.0f;
    // Hs follows from the width alone, keeping 4:3 whatever the height of the bounds. Example:
    // width 320 gives S 0.5 and Hs 240.
    map.Hs = int(map.S * 480);
    return map;
}

THudPreviewBoxes LayOutBoxes(const TScreenMap& map, const THudLayout& l, const THudPreviewScene& scene, bool swapped)
{
    THudPreviewBoxes boxes;
    // Swapping changes only the positions; the panel sizes stay the same.
    boxes.Health = swapped ? map.Box(l.HealthX_Swapped, l.HealthY_Swapped, l.HealthPanelWide, l.HealthPanelTall)
                           : map.Box(l.HealthX, l.HealthY, l.HealthPanelWide, l.HealthPanelTall);
    boxes.HealthIcon =
        swapped ? map.Box(l.HealthIconX_Swapped, l.HealthIconY_Swapped, l.HealthIconPanelWide, l.HealthIconPanelTall)
                : map.Box(l.HealthIconX, l.HealthIconY, l.HealthIconPanelWide, l.HealthIconPanelTall);
    boxes.Armor = swapped ? map.Box(l.ArmorX_Swapped, l.ArmorY_Swapped, l.ArmorPanelWide, l.ArmorPanelTall)
                          : map.Box(l.ArmorX, l.ArmorY, l.ArmorPanelWide, l.ArmorPanelTall);
    boxes.ArmorIcon =
        swapped ? map.Box(l.ArmorIconX_Swapped, l.ArmorIconY_Swapped, l.ArmorIconPanelWide, l.ArmorIconPanelTall)
                : map.Box(l.ArmorIconX, l.ArmorIconY, l.ArmorIconPanelWide, l.ArmorIconPanelTall);
    // The face box is always 48 x 48 virtual units.
    boxes.Face = map.Box(l.FaceX, l.FaceY, 48, 48);

    // The long bar keeps its own x even when the panels are swapped.
    const TAnchoredPosition& auxX = !scene.Long && swapped ? l.AuxX_Swapped : l.AuxX;
    // The animated bar's panel moves to the layout's position minus 12 and grows from 10 to 22
    // units. This leaves room for the AUX POWER caption that LayOutCaptions places at its top.
    const TAnchoredPosition auxY =
        scene.Animated ? HudLayout_PanelPosMinus12(l, swapped) : (swapped ? l.AuxY_Swapped : l.AuxY);
    boxes.Aux = map.Box(auxX, auxY, scene.Long ? l.AuxPanelWideLong : l.AuxPanelWide, scene.Animated ? 22 : 10);
    // The flashlight box is a fixed 36 x 24 units at the layout's position.
    boxes.Flashlight = map.Box(l.FlashlightX, l.FlashlightY, 36, 24);

    // With ammo icons, both ammo panels switch to the layout's icon variants of position and size.
    boxes.Ammo = scene.Icons ? map.Box(l.AmmoX_AmmoIcons, l.AmmoY_AmmoIcons, l.AmmoPanelWide, l.AmmoPanelTall_AmmoIcons)
                             : map.Box(l.AmmoX, l.AmmoY, l.AmmoPanelWide, l.AmmoPanelTall);
    boxes.AmmoSec = scene.Icons ? map.Box(l.AmmoSecX_AmmoIcons, l.AmmoSecY_AmmoIcons, l.AmmoSecPanelWide_AmmoIcons,
                                          l.AmmoSecPanelTall)
                                : map.Box(l.AmmoSecX, l.AmmoSecY, l.AmmoSecPanelWide, l.AmmoSecPanelTall);
    return boxes;
}

// The health state drives the health number, panel and icon and all four face colours. The
// flashlight panel and ammo icons have one colour in every state. The flashlight colour comes in
// already chosen by the caller.
THudPreviewColors PickColors(const THudColors& c, const THudSettings& states, std::uint32_t flashlight)
{
    THudPreviewColors colors;
    const std::uint16_t health = states.HealthPreviewState;
    colors.HealthNumber = StateColor(c, HealthNumberColors, health);
    colors.HealthPanel = StateColor(c, HealthPanelColors, health);
    colors.HealthIcon = StateColor(c, HealthIconColors, health);
    colors.FaceIcon = StateColor(c, FaceIconColors, health);
    colors.FaceIcon2 = StateColor(c, FaceIcon2Colors, health);
    colors.FaceIconBack = StateColor(c, FaceIconBackColors, health);
    colors.FacePanel = StateColor(c, FacePanelColors, health);
    colors.ArmorNumber = StateColor(c, ArmorNumberColors, states.ArmorPreviewState);
    colors.ArmorPanel = StateColor(c, ArmorPanelColors, states.ArmorPreviewState);
    colors.ArmorIcon = StateColor(c, ArmorIconColors, states.ArmorPreviewState);
    colors.PowerBar = StateColor(c, PowerBarColors, states.SuitPowerPreviewState);
    colors.AuxPanel = StateColor(c, AuxPanelColors, states.SuitPowerPreviewState);
    colors.AmmoNumbers = StateColor(c, AmmoNumberColors, states.AmmoPreviewState);
    colors.AmmoPanel = StateColor(c, AmmoPanelColors, states.AmmoPreviewState);
    colors.AmmoSecNumber = StateColor(c, AmmoSecNumberColors, states.AmmoSecPreviewState);
    colors.AmmoSecPanel = StateColor(c, AmmoSecPanelColors, states.AmmoSecPreviewState);
    colors.FlashlightPanel = RgbaToArgb(c.Color_FlashlightPanel);
    colors.AmmoIcons = RgbaToArgb(c.Color_AmmoIcons);
    colors.Flashlight = flashlight;
    return colors;
}

// --- glyphs and numbers ----------------------------------------------------------

// Where a glyph of cell height t goes in a box: centred, its cell centred on
// the box's middle.
QPoint GlyphPos(const QRect& box, int si, float t)
{
    // The position is relative to the box. Example: a 60 x 40 box with Si 1 and t 26 gives x (60 +
    // 1) / 2 = 30 and y 20 - 13 = 7.
    return {(box.width() + si) / 2, int(box.height() / 2 - t * 0.5f)};
}

void LayOutGlyphs(THudPreviewScene& scene, const THudBuilderSettings& hud)
{
    // The icons are 12 units tall in layouts where VavudoDuzor is set, and 26 units tall
    // otherwise.
    const float iconsTall = scene.S * (scene.VavudoDuzor ? 12 : 26);
    scene.IconsHeight = int(iconsTall);
    scene.HealthGlyph = HudHealthIconChar(hud.HealthIcon);
    scene.ArmorGlyph = HudArmorIconChar(hud.ArmorIcon);
    scene.HealthIconPos = GlyphPos(scene.Boxes.HealthIcon, scene.Si, iconsTall);
    scene.ArmorIconPos = GlyphPos(scene.Boxes.ArmorIcon, scene.Si, iconsTall);

    const float faceTall = scene.S * 44;
    scene.FaceHeight = int(faceTall);
    scene.FacePos = GlyphPos(scene.Boxes.Face, scene.Si, faceTall);
    scene.FaceBackGlyph = HudFaceIconCharIndexed(hud.FaceIcon);
    // Two face glyphs are used only when the icon has a second glyph and the build asks for the
    // double icon. Otherwise only FaceGlyph is set, and FaceGlyph2 keeps the scene's default.
    if (HudFaceIconHasSecondGlyph(hud.FaceIcon) && hud.UseDoubleFaceIcon) {
        const TFaceGlyphPair pair = HudFaceIconGlyphPair(hud.FaceIcon);
        scene.FaceGlyph = pair.First;
        scene.FaceGlyph2 = pair.Second;
    } else {
        scene.FaceGlyph = HudFaceIconChar(hud.FaceIcon);
    }
}

struct TDigitOffsets {
    int X, Y;         // the layout's digit offset
    int CorrX, CorrY; // the build's correction of a user font
};

// The build's corrections apply only to a user font and are added before scaling. Example: s 0.5,
// X 10 and CorrX 4 give x 7.
QPoint NumberPos(float s, const TDigitOffsets& d, bool userFont)
{
    const int cx = userFont ? d.CorrX : 0;
    const int cy = userFont ? d.CorrY : 0;
    return {int(s * (d.X + cx)), int(s * (d.Y + cy))};
}

void LayOutNumbers(THudPreviewScene& scene, const THudBuilderSettings& hud, const THudLayout& l,
                   const THudSettings& states)
{
    THudPreviewNumbers& numbers = scene.Numbers;
    // A user font needs both its switch and a family. Otherwise the built-in numbers font is used,
    // with its own heights.
    const bool user = hud.Numbers.CustomFont_Use && hud.Numbers.HasFontFamily();
    const float s = scene.S;
    if (user) {
        numbers.Face = hud.Numbers.CustomFont_Name;
        numbers.MainHeight = int(s * hud.CustomFontMainNumbersTall);
        numbers.SmallHeight = int(s * hud.CustomFontSmallNumbersTall);
    } else {
        // An out-of-range font index falls back to font 0.
        numbers.Face = KvxNumbersFontResource(hud.KvxNumbersFont < KvxNumbersFontCount ? hud.KvxNumbersFont : 0);
        numbers.MainHeight = int(s * (scene.VavudoDuzor ? 18 : 27));
        numbers.SmallHeight = int(s * (scene.VavudoDuzor ? 10 : 13));
    }

    const THudNumbersCorrections& c = hud.NumbersCorrections;
    const bool icons = scene.Icons;
    const TDigitOffsets health{l.HealthDigitXPos, l.HealthDigitYPos, c.HealthCorrection_X, c.HealthCorrection_Y};
    const TDigitOffsets armor{l.ArmorDigitXPos, l.ArmorDigitYPos, c.ArmorCorrection_X, c.ArmorCorrection_Y};
    // With ammo icons, the clip, reserve and secondary digits all take the icon variants of both
    // offset and correction.
    const TDigitOffsets clip =
        icons ? TDigitOffsets{l.AmmoDigitXPos_AmmoIcons, l.AmmoDigitYPos_AmmoIcons, c.AmmoCorrection_X_AmmoIcons,
                              c.AmmoCorrection_Y_AmmoIcons}
              : TDigitOffsets{l.AmmoDigitXPos, l.AmmoDigitYPos, c.AmmoCorrection_X, c.AmmoCorrection_Y};
    const TDigitOffsets reserve =
        icons ? TDigitOffsets{l.AmmoDigit2XPos_AmmoIcons, l.AmmoDigit2YPos_AmmoIcons, c.Ammo2Correction_X_AmmoIcons,
                              c.Ammo2Correction_Y_AmmoIcons}
              : TDigitOffsets{l.AmmoDigit2XPos, l.AmmoDigit2YPos, c.Ammo2Correction_X, c.Ammo2Correction_Y};
    const TDigitOffsets secondary =
        icons ? TDigitOffsets{l.AmmoSecDigitXPos_AmmoIcons, l.AmmoSecDigitYPos_AmmoIcons,
                              c.AmmoSecCorrection_X_AmmoIcons, c.AmmoSecCorrection_Y_AmmoIcons}
              : TDigitOffsets{l.AmmoSecDigitXPos, l.AmmoSecDigitYPos, c.AmmoSecCorrection_X, c.AmmoSecCorrection_Y};

    const THudPreviewBoxes& b = scene.Boxes;
    const THudPreviewColors& colors = scene.Colors;
    // The order must match THudPreviewNumbers::ReserveItem, which DrawNumbers uses to pick the
    // small font. The reserve entry shares the ammo box and colour.
    numbers.Items = {{
        {b.Health, NumberPos(s, health, user), Sample(HealthSamples, states.HealthPreviewState), colors.HealthNumber},
        {b.Armor, NumberPos(s, armor, user), Sample(ArmorSamples, states.ArmorPreviewState), colors.ArmorNumber},
        {b.Ammo, NumberPos(s, clip, user), Sample(AmmoSamples, states.AmmoPreviewState), colors.AmmoNumbers},
        {b.Ammo, NumberPos(s, reserve, user), ReserveSample, colors.AmmoNumbers},
        {b.AmmoSec, NumberPos(s, secondary, user), Sample(AmmoSecSamples, states.AmmoSecPreviewState),
         colors.AmmoSecNumber},
    }};
}

void LayOutAmmoIcon(THudPreviewScene& scene, const TScreenMap& map, const THudLayout& l)
{
    const float tall = scene.S * 40;
    scene.AmmoIconHeight = int(tall);
    // An out-of-range font index falls back to font 0.
    scene.AmmoIconFace = AmmoIconsFontResource(l.AmmoIconsFont < AmmoIconsFontCount ? l.AmmoIconsFont : 0);
    // The stored position is counted from the screen's centre.
    const int x = int(map.Bounds.left() + scene.S * AnchoredPositionToAbsX(AmmoIconsXFor(l, PreviewResolution)));
    const int y = int(map.Bounds.top() + scene.S * (AnchoredPositionToAbsY(l.AmmoIconsY) - StripTop));
    // The position is offset by half the width and half of Hs. Subtracting half the glyph height
    // centres its cell vertically on that point.
    scene.AmmoIconPos = {map.W / 2 + x, int(map.Hs / 2 + y - tall * 0.5f)};
}

// --- bars ----------------------------------------------------------------------

// A row of equal chunks centred in width w less side on both ends: as many as
// fit, one more when the rest still holds a whole chunk.
std::vector<QRectF> ChunkRow(float x, float y, float w, float side, float chunk, float gap, float tall,
                             double litFraction)
{
    // Example: w 100, side 5, chunk 6, gap 2 give avail 90, pitch 8 and 11 fitting chunks. The
    // remainder of 2 holds no further chunk, so count is 11 and used is 86. The row starts at x +
    // 7, and a lit fraction of 0.5 returns 5 chunks.
    const float avail = w - 2 * side;
    const float pitch = chunk + gap;
    const int fitting = int(avail / pitch);
    // When avail is negative the count clamps to zero, so no chunks are returned.
    const int count = std::max(avail - fitting * pitch > chunk ? fitting + 1 : fitting, 0);
    const float used = count * chunk + std::max(count - 1, 0) * gap;
    const float start = x + side + (avail - used) * 0.5f;
    // Only lit chunks get rectangles; the unlit part of the row is left empty.
    const int lit = int(count * litFraction);
    std::vector<QRectF> chunks;
    chunks.reserve(std::size_t(lit));
    for (int i = 0; i < lit; ++i)
        chunks.emplace_back(start + i * pitch, y, chunk, tall);
    return chunks;
}

// Chunks never shrink below what still shows at the smallest previews.
float ChunkWidth(const TScreenMap& map, int units)
{
    // These floors also keep pitch above zero for callers that size chunks through them.
    return std::max(map.ScaleX(units), 1.2f);
}
float ChunkGap(const TScreenMap& map, int units)
{
    return std::max(map.ScaleX(units), 1.5f);
}

} // namespace

std::vector<QRectF> SuitPowerBarChunks(const QRect& aux, int previewWidth, TSuitPowerBarStyle style,
                                       TSuitPowerPreviewState state, bool animated)
{
    // Only the width matters here, because MapFor derives the scale and Hs from the width alone.
    const TScreenMap map = MapFor(QRect(0, 0, previewWidth, 1));
    if (style >= BarStyleCount)
        return {};
    const TAuxBarMetrics& row = AuxBarMetrics[style];
    const int insetX = int(map.ScaleX(row.BarInsetX));
    // The animated panel's bar starts 14 units down, below its caption; the plain panel's bar
    // starts 3 units down.
    const int insetY = int(map.ScaleY(animated ? 14 : 3));
    const int tall = int(map.ScaleY(4));
    if (style == BarStyles::OneRow) {
        // One row is a single bar whose width is the lit share of the inner width. Example: aux
        // width 100 and inset 4 in state 1 give 92 * 0.7, about 64 pixels.
        const int width = int((aux.width() - 2 * insetX) * LitFraction(state));
        return {QRectF(aux.x() + insetX, aux.y() + insetY, width, tall)};
    }
    const float gap = ChunkGap(map, row.BarChunkGap);
    // Small blocks keep the inset as their side margin; the other block styles use the gap.
    const float side = style == BarStyles::SmallBlocks ? float(insetX) : gap;
    return ChunkRow(aux.x(), aux.y() + insetY, aux.width(), side, ChunkWidth(map, row.BarChunkWidth), gap, tall,
                    LitFraction(state));
}

namespace {

std::vector<QRectF> LayOutFlashlightChunks(const TScreenMap& map, const QRect& box, TFlashlightPowerBarStyle style)
{
    if (style >= BarStyleCount)
        return {};
    const TFlashlightBarMetrics& row = FlashlightBarMetrics[style];
    const float insetX = map.ScaleX(row.BarInsetX);
    const int insetY = int(map.ScaleY(row.BarInsetY));
    const int tall = int(map.ScaleY(row.BarHeight));
    // The flashlight bar is always fully lit. One row spans the box less the inset on each side.
    if (style == BarStyles::OneRow)
        return {QRectF(box.x() + insetX, box.y() + insetY, box.width() - 2 * insetX, tall)};
    // Big blocks use half the inset as their side margin.
    const float side = style == BarStyles::BigBlocks ? insetX / 2 : insetX;
    return ChunkRow(box.x(), box.y() + insetY, box.width(), side, ChunkWidth(map, row.BarChunkWidth),
                    ChunkGap(map, row.BarChunkGap), tall, 1.0);
}

// --- captions --------------------------------------------------------------------

QPoint CaptionPos(float s, int textX, int textY)
{
    // Each caption sits one unit right of and one unit above the layout's text position before
    // scaling.
    return {int(s * (textX + 1)), int(s * (textY - 1))};
}

void LayOutCaptions(THudPreviewScene& scene, const THudLayout& l)
{
    const float s = scene.S;
    scene.CaptionHeight = int(s * 10);
    const THudPreviewBoxes& b = scene.Boxes;
    const THudPreviewColors& c = scene.Colors;
    if (scene.Animated)
        scene.Captions.push_back({b.Aux, {int(4 * s), int(2 * s)}, u"AUX POWER", c.PowerBar});
    if (scene.VavudoDuzor) {
        // AMMO and ALT use the same offset, each inside its own box.
        const QPoint ammo = CaptionPos(s, l.AmmoTextXPos, l.AmmoTextYPos);
        scene.Captions.push_back(
            {b.Health, CaptionPos(s, l.HealthTextXPos, l.HealthTextYPos), u"HEALTH", c.HealthNumber});
        scene.Captions.push_back({b.Armor, CaptionPos(s, l.ArmorTextXPos, l.ArmorTextYPos), u"SUIT", c.ArmorNumber});
        scene.Captions.push_back({b.Ammo, ammo, u"AMMO", c.AmmoNumbers});
        scene.Captions.push_back({b.AmmoSec, ammo, u"ALT", c.AmmoSecNumber});
    }
}

} // namespace

THudPreviewScene LayOutHudPreview(const QRect& bounds, const THudBuilderSettings& hud, const TAppSettings& settings)
{
    const TScreenMap map = MapFor(bounds);
    const THudLayout& layout = HudLayoutFor(hud.HudLayoutType);
    const THudSettings& states = settings.HudBuilder;

    THudPreviewScene scene;
    scene.Bounds = bounds;
    scene.S = map.S;
    // Si is the scale truncated to whole pixels; GlyphPos adds it to the box width.
    scene.Si = int(map.S);
    scene.Hs = map.Hs;
    // Build options for the bar take effect only where the layout allows them.
    scene.Animated = hud.AuxPower.AnimatedSuitPowerBar && layout.AnimatedAuxAllowed;
    scene.Long = hud.AuxPower.LongSuitBar && layout.LongAuxAllowed;
    scene.Icons = hud.AmmoIcons != 0;
    scene.FaceView = IsFaceViewLayout(layout.HudLayoutType);
    scene.VavudoDuzor = IsBorealAlyphLayout(layout.HudLayoutType);
    // The flags above must be set first, because LayOutBoxes reads Long, Animated and Icons from
    // the scene.
    scene.Boxes = LayOutBoxes(map, layout, scene, hud.SwappedHealthAndArmorPanels != 0);
    // Colours must be picked before numbers and captions, which copy them into their entries.
    scene.Colors = PickColors(hud.Colors, states, RgbaToArgb(GetFlashlightIconColor(settings, hud)));
    // The radius is 1% of Hs. Example: width 640 gives Hs 480 and a radius of 4 pixels.
    scene.PanelRadius = hud.RoundCorners ? int(map.Hs * 0.01) : 0;

    LayOutGlyphs(scene, hud);
    LayOutNumbers(scene, hud, layout, states);
    LayOutAmmoIcon(scene, map, layout);
    scene.PowerChunks = SuitPowerBarChunks(scene.Boxes.Aux, map.W, hud.AuxPower.SuitPowerBarStyle,
                                           states.SuitPowerPreviewState, scene.Animated);
    scene.FlashlightChunks = LayOutFlashlightChunks(map, scene.Boxes.Flashlight, hud.AuxPower.FlashlightPowerBarStyle);
    // The flashlight icon is 32 units tall, placed 4 units right and 8 units up, and drawn with
    // the flashlight box like the other box-relative text positions.
    scene.FlashlightIconHeight = int(scene.S * 32);
    scene.FlashlightIconPos = {int(4 * scene.S), int(-8 * scene.S)};
    LayOutCaptions(scene, layout);
    return scene;
}

} // namespace NS_KVX
