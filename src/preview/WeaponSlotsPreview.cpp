/*
 * Paints the weapon-selection preview from the active HUD build. WeaponSlotsLayout turns the
 * control's width into three boxes, plus the offsets of the slot number, the icon and the name
 * inside a box. The helpers then paint the panels, the numbers, and the icons with the name, in
 * that order, so each layer lies over the one before. A bevel frame closes the picture. The two
 * alpha helpers derive the selected slot's glow and icon alpha from its colour.
 */
#include "preview/WeaponSlotsPreview.h"

#include <QPainter>

#include <algorithm>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/PrivateFonts.h"
#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/PainterScope.h"

namespace NS_KVX {

TWeaponSlotsLayout WeaponSlotsLayout(const QRect& bounds)
{
    const int w = bounds.width();
    // Width 1000 gives a gap of 17, a box width of 310 and a box height of 248. The boxes start at
    // left+17, left+344 and left+671, so the last one ends at left+981. The box row is centred
    // vertically in bounds.
    const int gap = int(w * 0.0175);
    const int boxWidth = int(w * 0.31);
    const int boxHeight = int(boxWidth * 0.8);
    const int boxTop = bounds.top() + (bounds.height() - boxHeight) / 2;

    TWeaponSlotsLayout layout;
    for (int i = 0; i < int(layout.Boxes.size()); ++i)
        layout.Boxes[i] = QRect(bounds.left() + gap + i * (gap + boxWidth), boxTop, boxWidth, boxHeight);
    layout.CornerRadius = int(w * 0.02);

    layout.NumbersHeight = int(w * 0.045);
    // At width 1000 the numbers are 45 high and inset int(248 * 0.06) = 14 from each box's top and
    // left.
    const int numbersInset = int(boxHeight * 0.06);
    layout.NumbersOffset = QPoint(numbersInset, numbersInset);

    const double iconHeight = w * 0.183;
    layout.IconHeight = int(iconHeight);
    // The icon's top is set half a cell above the box's middle so that its cell is centred. At
    // width 1000 the icon is 183 high and its offset is (155, int(124 - 91.5) = 32).
    layout.IconOffset = QPoint(boxWidth / 2, int(boxHeight / 2 - 0.5 * iconHeight));

    // The name is centred in the band from 0.7 to the whole box height.
    const double nameHeight = w * 0.04;
    const int bandTop = int(boxHeight * 0.7);
    const int band = int(boxHeight * 0.3);
    layout.NameHeight = int(nameHeight);
    // band / 2 is integer division. At width 1000: the band top is 173, the band is 74, the name
    // is 40 high, and the offset y is int(173 + 37 - 20) = 190.
    layout.NameOffset = QPoint(boxWidth / 2, int(bandTop + band / 2 - 0.5 * nameHeight));
    return layout;
}

std::uint8_t WeaponGlowAlpha(const TRgbaColor& selected)
{
    // Alpha 200 gives a glow of 100; alpha 1 gives 0.
    return std::uint8_t(selected.A / 2);
}

std::uint8_t WeaponSelectedIconAlpha(const TRgbaColor& selected)
{
    // The alpha is widened to int before doubling, so 200 gives 255 instead of a wrapped byte, and
    // 100 gives 200.
    return std::uint8_t(std::min(2 * int(selected.A), 255));
}

namespace {

std::uint32_t WithAlpha(const TRgbaColor& color, std::uint8_t alpha)
{
    // The copy leaves the caller's colour untouched; only the alpha differs in the result.
    TRgbaColor result = color;
    result.A = alpha;
    return RgbaToArgb(result);
}

// The build's numbers font: the user's face once its family is loaded, else the built-in one.
TGameFont BoxNumbersFont(const THudBuilderSettings& hud, int height)
{
    // A stored font past the table takes the last one.
    const TKvxNumbersFont builtIn = std::min<TKvxNumbersFont>(hud.KvxNumbersFont, KvxNumbersFontCount - 1);
    // Which face is used depends on HasFontFamily. Either way, the weight and antialias come from
    // the build's numbers font settings.
    const std::u16string_view face = hud.Numbers.HasFontFamily() ? std::u16string_view(hud.Numbers.CustomFont_Name)
                                                                  : KvxNumbersFontResource(builtIn);
    return MakeGameFont(face, height, FontWeightValue(hud.Numbers.Weight), hud.Numbers.Antialias != 0);
}

void DrawSlotPanels(QPainter& painter, const TWeaponSlotsLayout& layout, const THudColors& colors)
{
    // Box i takes panel colour i: ordinary, selected, empty. The fill and the ARGB argument both
    // use that colour.
    const TRgbaColor panels[] = {colors.Color_WpnBoxPanel, colors.Color_WpnBoxPanelSelected,
                                 colors.Color_WpnBoxPanelEmpty};
    for (std::size_t i = 0; i < layout.Boxes.size(); ++i)
        DrawRoundedRect(painter, QBrush(ToQColor(panels[i])), layout.Boxes[i],
                        RgbaToArgb(panels[i]), layout.CornerRadius);
}

void DrawSlotNumbers(QPainter& painter, const TWeaponSlotsLayout& layout, const THudBuilderSettings& hud)
{
    // The digits are drawn left and top aligned at NumbersOffset, one per box, in the build's
    // numbers colour.
    static constexpr std::u16string_view Numbers[] = {u"1", u"2", u"3"};
    const TGameFont font = BoxNumbersFont(hud, layout.NumbersHeight);
    for (std::size_t i = 0; i < layout.Boxes.size(); ++i)
        DrawGdiTextBlended(painter, layout.Boxes[i], layout.NumbersOffset, font, TextAligns::Left, TextAligns::Top,
                           FontOutlines::None, Numbers[i], RgbaToArgb(hud.Colors.Color_WpnBoxNumbers));
}

void DrawSlotIconsAndName(QPainter& painter, const TWeaponSlotsLayout& layout, const THudColors& colors)
{
    const TGameFont icon = MakeGameFont(WeaponIconsFontResource, layout.IconHeight, 0, true);
    // The glow is the same glyph at weight 900, so it is heavier than the icon drawn at weight 0.
    const TGameFont glow = MakeGameFont(WeaponIconsFontResource, layout.IconHeight, 900, true);
    const auto drawIcon = [&](const QRect& box, const TGameFont& font, std::u16string_view glyph,
                              std::uint32_t argb) {
        DrawGdiTextBlended(painter, box, layout.IconOffset, font, TextAligns::Center, TextAligns::Top,
                           FontOutlines::None, glyph, argb);
    };
    // Box 1 an ordinary weapon, box 2 the selected one glowing, box 3 empty.
    drawIcon(layout.Boxes[0], icon, u"G", RgbaToArgb(colors.Color_WpnIcon));
    const TRgbaColor& selected = colors.Color_WpnIconSelected;
    // The glow is drawn first and the selected icon over it. The third box gets no icon.
    drawIcon(layout.Boxes[1], glow, u"I", WithAlpha(selected, WeaponGlowAlpha(selected)));
    drawIcon(layout.Boxes[1], icon, u"I", WithAlpha(selected, WeaponSelectedIconAlpha(selected)));

    const TGameFont name = MakeGameFont(u"Verdana", layout.NameHeight, 0, true);
    // The name is drawn only in the selected box, centred on NameOffset's x.
    DrawGdiTextBlended(painter, layout.Boxes[1], layout.NameOffset, name, TextAligns::Center, TextAligns::Top,
                       FontOutlines::None, u"CROSSBOW", RgbaToArgb(colors.Color_WpnName));
}

} // namespace

void DrawWeaponSlotsPreview(QPainter& painter, const QRect& bounds)
{
    const THudBuilderSettings& hud = *GetActiveHud(AppData.Settings);
    const TPainterScope scope(painter, bounds);
    // The background comes from HudBuilder.PreviewBackgroundColor in the app settings, not from
    // the active build.
    painter.fillRect(bounds, ToQColor(AppData.Settings.HudBuilder.PreviewBackgroundColor));

    const TWeaponSlotsLayout layout = WeaponSlotsLayout(bounds);
    DrawSlotPanels(painter, layout, hud.Colors);
    DrawSlotNumbers(painter, layout, hud);
    DrawSlotIconsAndName(painter, layout, hud.Colors);
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkColor);
}

} // namespace NS_KVX
