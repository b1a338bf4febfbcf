// The weapon slots preview: box and text placement at the page's design size,
// the selected icon's two alpha passes, and the pixels of the boxes.

#include <gtest/gtest.h>

#include "preview/WeaponSlotsPreview.h"

namespace {

using namespace NS_KVX;

TEST(WeaponSlotsLayoutTest, DesignSizePlacesBoxesAndTexts)
{
    const TWeaponSlotsLayout layout = WeaponSlotsLayout(QRect(0, 0, 606, 246));
    EXPECT_EQ(layout.Boxes[0], QRect(10, 48, 187, 149));
    EXPECT_EQ(layout.Boxes[1], QRect(207, 48, 187, 149));
    EXPECT_EQ(layout.Boxes[2], QRect(404, 48, 187, 149));
    EXPECT_EQ(layout.Boxes[2].left() + layout.Boxes[2].width(), 591);
    EXPECT_EQ(layout.CornerRadius, 12);
    EXPECT_EQ(layout.NumbersHeight, 27);
    EXPECT_EQ(layout.NumbersOffset, QPoint(8, 8));
    EXPECT_EQ(layout.IconHeight, 110);
    EXPECT_EQ(layout.IconOffset, QPoint(93, 18));
    EXPECT_EQ(layout.NameHeight, 24);
    EXPECT_EQ(layout.NameOffset, QPoint(93, 113));
}

TEST(WeaponSlotsLayoutTest, FollowsTheBoundsOrigin)
{
    const TWeaponSlotsLayout layout = WeaponSlotsLayout(QRect(100, 50, 606, 246));
    EXPECT_EQ(layout.Boxes[0], QRect(110, 98, 187, 149));
}

TEST(WeaponSlotsLayoutTest, SelectedIconAlphasNeverWrap)
{
    const struct {
        std::uint8_t Alpha, Glow, Icon;
    } cases[] = {{100, 50, 200}, {0, 0, 0}, {127, 63, 254}, {128, 64, 255}, {255, 127, 255}};
    for (const auto& c : cases) {
        const TRgbaColor color{255, 220, 0, c.Alpha};
        EXPECT_EQ(WeaponGlowAlpha(color), c.Glow) << int(c.Alpha);
        EXPECT_EQ(WeaponSelectedIconAlpha(color), c.Icon) << int(c.Alpha);
    }
}

} // namespace
