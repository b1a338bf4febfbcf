// The crosshair previews: which layers each box stacks, the property cell's
// texts and colours, the icon cells' places, and the pixels of the glyphs.

#include <gtest/gtest.h>

#include "preview/CrosshairPreview.h"

namespace {

using namespace NS_KVX;

TEST(CrosshairLayersTest, SingleLayersOnlyWhenEnabled)
{
    TCrosshairSettings crosshair;
    crosshair.SingleEnabled = {false, false, false, false};
    EXPECT_TRUE(SingleCrosshairLayers(crosshair).empty());
    crosshair.SingleEnabled = {true, false, true, false};
    EXPECT_EQ(SingleCrosshairLayers(crosshair),
              (std::vector<const TCrosshairElement*>{&crosshair.Single[0], &crosshair.Single[2]}));
}

TEST(CrosshairLayersTest, WeaponPreviewPutsTheHitMarkerOnTop)
{
    TCrosshairSettings crosshair;
    crosshair.SingleEnabled = {true, true, false, false};
    const TCrosshairElement& weapon = crosshair.MultiCrosshairs[CrosshairWeapons::Smg];
    const TCrosshairElement& marker = crosshair.HitMarkers[HitMarkerKinds::Common];

    crosshair.DifferentCrosshairs = false; // the shared single crosshair, whatever the weapon holds
    EXPECT_EQ(WeaponCrosshairLayers(crosshair, weapon, marker),
              (std::vector<const TCrosshairElement*>{&crosshair.Single[0], &crosshair.Single[1], &marker}));
    crosshair.DifferentCrosshairs = true;
    EXPECT_EQ(WeaponCrosshairLayers(crosshair, weapon, marker),
              (std::vector<const TCrosshairElement*>{&weapon, &marker}));
}

TEST(CrosshairPreviewMarginTest, FollowsTheScaleAndVanishesBelowAThird)
{
    EXPECT_EQ(CrosshairPreviewMargin(1.0f), 3);
    EXPECT_EQ(CrosshairPreviewMargin(1.5f), 4);
    EXPECT_EQ(CrosshairPreviewMargin(0.33f), 0);
    EXPECT_EQ(WeaponIconCellBox(QRect(10, 10, 50, 40), 0.3f), QRect(10, 10, 50, 40));
    EXPECT_EQ(WeaponIconCellBox(QRect(10, 10, 50, 40), 2.0f), QRect(16, 16, 38, 28));
}

const TPropertyCellText& TextAt(const TCrosshairPropertyCellLayout& layout, int index)
{
    return layout.Texts.at(std::size_t(index));
}

TEST(CrosshairPropertyCellTest, CaptionsAndValuesInTwoColumns)
{
    TCrosshairElement element;
    element.Tall = 40;
    const TCrosshairPropertyCellLayout layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, true);
    EXPECT_FLOAT_EQ(layout.FontSize, 18.0f);
    ASSERT_EQ(layout.Texts.size(), 13u);
    EXPECT_EQ(TextAt(layout, 0).Text, "Color:");
    EXPECT_EQ(TextAt(layout, 0).Origin, QPointF(16, 10));
    EXPECT_EQ(TextAt(layout, 6).Text, "Scanlines:");
    EXPECT_EQ(TextAt(layout, 6).Origin, QPointF(16, 10 + 6 * 30));
    // Values start on the second row, beside "Font height:".
    EXPECT_EQ(TextAt(layout, 7).Text, "40");
    EXPECT_EQ(TextAt(layout, 7).Brush, TPropertyBrush::Normal);
    EXPECT_EQ(TextAt(layout, 7).Origin, QPointF(10 + 0.73 * 200, 40));
    EXPECT_EQ(layout.Swatch, QRect(156, 10, 21, 21));
}

TEST(CrosshairPropertyCellTest, ValuesShowTheEffectiveFlags)
{
    TCrosshairElement element;
    element.Tall = 48;
    element.Outline = true;
    element.OutlineAntialias = true;
    element.Transparency = true; // a transparent element has no outline
    element.Antialias = true;
    TCrosshairPropertyCellLayout layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, false);
    const struct {
        int Index;
        const char* Text;
        TPropertyBrush Brush;
    } cases[] = {
        {3, "Outline Antialiasing:", TPropertyBrush::Disabled},
        {7, "48", TPropertyBrush::Highlight},
        {8, "No", TPropertyBrush::Normal},
        {9, "No", TPropertyBrush::Disabled},
        {10, "Yes", TPropertyBrush::Highlight},
        {11, "Yes", TPropertyBrush::Highlight},
        {12, "No", TPropertyBrush::Normal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextAt(layout, c.Index).Text, c.Text) << c.Index;
        EXPECT_EQ(TextAt(layout, c.Index).Brush, c.Brush) << c.Index;
    }
    element.Transparency = false;
    layout = CrosshairPropertyCellLayout(QRect(0, 0, 220, 220), element, false);
    EXPECT_EQ(TextAt(layout, 8).Text, "Yes");
    EXPECT_EQ(TextAt(layout, 9).Brush, TPropertyBrush::Highlight);
}

TEST(WeaponIconGroupLayoutTest, TwoSmallIconsAboveOneLarge)
{
    const TWeaponIconGroupLayout layout = WeaponIconGroupLayout(QRect(10, 20, 101, 60));
    EXPECT_EQ(layout.Areas[0], QRect(10, 20, 50, 30));
    EXPECT_EQ(layout.Areas[1], QRect(60, 20, 50, 30));
    EXPECT_EQ(layout.Areas[2], QRect(10, 50, 101, 30));
    EXPECT_FLOAT_EQ(layout.SmallFontSize, 36.0f);
    EXPECT_FLOAT_EQ(layout.LargeFontSize, 45.0f);
}

} // namespace
