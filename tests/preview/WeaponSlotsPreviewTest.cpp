// The weapon slots preview: box and text placement at the page's design size,
// the selected icon's two alpha passes, and the pixels of the boxes.

#include <gtest/gtest.h>

#include "preview/WeaponSlotsPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

TEST(WeaponSlotsLayoutTest, DesignSizePlacesBoxesAndTexts)
{
    // 606 x 246 is the design size. Boxes are 187 wide with 10 px gaps: 10, 10 + 187 + 10 = 207,
    // and 404.
    const TWeaponSlotsLayout layout = WeaponSlotsLayout(QRect(0, 0, 606, 246));
    EXPECT_EQ(layout.Boxes[0], QRect(10, 48, 187, 149));
    EXPECT_EQ(layout.Boxes[1], QRect(207, 48, 187, 149));
    EXPECT_EQ(layout.Boxes[2], QRect(404, 48, 187, 149));
    // The last box ends at 591, leaving a 15 px right margin against the 10 px left one.
    EXPECT_EQ(layout.Boxes[2].left() + layout.Boxes[2].width(), 591);
    EXPECT_EQ(layout.CornerRadius, 12);
    EXPECT_EQ(layout.NumbersHeight, 27);
    // The offsets are relative to each box's top-left, which is how the paint tests below use
    // them.
    EXPECT_EQ(layout.NumbersOffset, QPoint(8, 8));
    EXPECT_EQ(layout.IconHeight, 110);
    EXPECT_EQ(layout.IconOffset, QPoint(93, 18));
    EXPECT_EQ(layout.NameHeight, 24);
    EXPECT_EQ(layout.NameOffset, QPoint(93, 113));
}

TEST(WeaponSlotsLayoutTest, FollowsTheBoundsOrigin)
{
    const TWeaponSlotsLayout layout = WeaponSlotsLayout(QRect(100, 50, 606, 246));
    // Moving the origin by (100, 50) moves the first box by the same amount.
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

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::PaintOn;

class WeaponSlotsPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // A different pure colour for each role, so each one can be found in the image by colour
    // alone.
    void SetUp() override
    {
        KvxTest::LoadBuiltPrivateFonts();
        Settings().HudBuilder.PreviewBackgroundColor = {128, 128, 128, 255};
        // ActiveHud makes custom build 0 the HUD in use and returns it. Paint reads HudInUse, so
        // these edits land on the HUD that is painted.
        THudColors& colors = ActiveHud().Colors;
        colors.Color_WpnBoxPanel = {0, 0, 255, 255};
        colors.Color_WpnBoxPanelSelected = {0, 255, 0, 255};
        colors.Color_WpnBoxPanelEmpty = {255, 0, 0, 255};
        colors.Color_WpnBoxNumbers = {255, 255, 255, 255};
        colors.Color_WpnIcon = {255, 255, 0, 255};
        colors.Color_WpnIconSelected = {255, 255, 0, 255};
        colors.Color_WpnName = {255, 0, 255, 255};
    }

    QImage Paint()
    {
        QImage image = Canvas(606, 246);
        PaintOn(image, [this](QPainter& p) {
            DrawWeaponSlotsPreview(p, QRect(0, 0, 606, 246), HudInUse(), Settings().HudBuilder.PreviewBackgroundColor);
        });
        return image;
    }

    // Computed from the same bounds as Paint, so the boxes here match the painted ones.
    const TWeaponSlotsLayout Layout = WeaponSlotsLayout(QRect(0, 0, 606, 246));
};

TEST_F(WeaponSlotsPaintTest, BoxesInTheirColoursOnTheBackgroundInAFrame)
{
    const QImage image = Paint();
    // Box 0 is a normal slot, box 1 the selected one and box 2 an empty one.
    const QColor panels[] = {Qt::blue, Qt::green, Qt::red};
    for (int i = 0; i < 3; ++i) {
        const QRect& box = Layout.Boxes[i];
        // The sample point is 15 px in from the right and 4 px down. This keeps it clear of the 12
        // px rounded corner and of the number at the left.
        EXPECT_TRUE(Near(image.pixelColor(box.right() - 15, box.top() + 4), panels[i])) << i;
    }
    // (3, 3) lies above and left of every box (they start at x 10, y 48), so it shows the
    // background.
    EXPECT_TRUE(Near(image.pixelColor(3, 3), QColor(128, 128, 128)));
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(605, 245), QColor(64, 64, 64)));
}

TEST_F(WeaponSlotsPaintTest, NumbersIconsAndNameInTheirBoxes)
{
    const QImage image = Paint();
    for (const QRect& box : Layout.Boxes) {
        // The number must sit within NumbersOffset (8, 8) and NumbersHeight 27 of its box.
        const QRect number = InkBounds(image, IsColor(Qt::white, 40), box);
        ASSERT_FALSE(number.isEmpty());
        EXPECT_GE(number.top(), box.top() + 8);
        EXPECT_LE(number.bottom(), box.top() + 8 + 27);
        EXPECT_LE(number.left(), box.left() + 8 + 27);
    }
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::yellow, 10), Layout.Boxes[0]).isEmpty());
    EXPECT_FALSE(InkBounds(image, IsColor(Qt::yellow, 10), Layout.Boxes[1]).isEmpty());
    // The empty slot shows no icon, even at a loose tolerance of 60.
    EXPECT_TRUE(InkBounds(image, IsColor(Qt::yellow, 60), Layout.Boxes[2]).isEmpty()); // the empty slot
    // Only the selected box shows a name. It sits below offset 113 and is centred on x offset 93.
    const QRect name = InkBounds(image, IsColor(Qt::magenta, 40), Layout.Boxes[1]);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_GE(name.top(), Layout.Boxes[1].top() + 113);
    EXPECT_NEAR(name.center().x(), Layout.Boxes[1].left() + 93, 3);
    EXPECT_TRUE(InkBounds(image, IsColor(Qt::magenta, 40), Layout.Boxes[0]).isEmpty());
}

TEST_F(WeaponSlotsPaintTest, StrongSelectedColourStaysOpaqueInsteadOfWrapping)
{
    ActiveHud().Colors.Color_WpnIconSelected = {255, 255, 0, 200};
    // Twice 200 held at 255 draws the icon in its full colour over the green panel.
    EXPECT_FALSE(InkBounds(Paint(), IsColor(Qt::yellow, 4), Layout.Boxes[1]).isEmpty());
}

TEST_F(WeaponSlotsPaintTest, TransparentNumbersDrawNothing)
{
    // With alpha 0, even a loose tolerance finds no white number in any box.
    ActiveHud().Colors.Color_WpnBoxNumbers.A = 0;
    const QImage image = Paint();
    for (const QRect& box : Layout.Boxes)
        EXPECT_TRUE(InkBounds(image, IsColor(Qt::white, 60), box).isEmpty());
}

TEST_F(WeaponSlotsPaintTest, NumbersFontPastTheTableTakesTheLastOne)
{
    // An index of 200 must give an image identical to the last valid index, so out-of-range values
    // fall back to the last font.
    ActiveHud().KvxNumbersFont = KvxNumbersFontCount - 1;
    const QImage last = Paint();
    ActiveHud().KvxNumbersFont = 200;
    EXPECT_EQ(Paint(), last);
}

TEST_F(WeaponSlotsPaintTest, LoadedCustomNumbersFontReplacesTheBuiltInOne)
{
    // A 40 x 40 area at box 0's corner covers the number, which ends within 8 + 27 = 35 px.
    const QRect numberArea(Layout.Boxes[0].left(), Layout.Boxes[0].top(), 40, 40);
    const QImage builtIn = Paint().copy(numberArea);
    THl2FontExt& numbers = ActiveHud().Numbers;
    numbers.CustomFont_Use = 1;
    numbers.CustomFont_Name = u"DejaVu Serif";
    EXPECT_EQ(Paint().copy(numberArea), builtIn); // chosen but not loaded: the built-in face
    // Only once a font family is attached does the number change. Setting the use flag and name
    // alone does not.
    numbers.CustomFontFamily = std::make_shared<TFontFamily>(TFontFamily{u"DejaVu Serif"});
    EXPECT_NE(Paint().copy(numberArea), builtIn);
}

} // namespace
