// The GUI theme mock-up: its windows and elements as fractions of the bounds,
// the chooser cell's 16:9 preview, and the colours the pixels take.

#include <gtest/gtest.h>

#include <algorithm>

#include "preview/GuiThemePreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;
using K = TGuiThemeItemKind;

// Returns the layout items whose Color is the given member pointer, in layout order. Tests use it
// to pick out elements by the theme colour they take.
std::vector<TGuiThemeItem> ItemsIn(const TGuiThemePreviewLayout& layout, TGuiThemeColorMember color)
{
    std::vector<TGuiThemeItem> items;
    std::copy_if(layout.Items.begin(), layout.Items.end(), std::back_inserter(items),
                 [&](const TGuiThemeItem& item) { return item.Color == color; });
    return items;
}

TEST(GuiThemePreviewLayoutTest, WindowsShareSizeAndTopAndTheButtonsWindowSpansBoth)
{
    // For 1000 x 500 bounds, the two upper windows share top 25, width 370 and height 300. The
    // buttons window runs from the inactive window's left edge to the active one's right edge: 200
    // + 770 = 970.
    const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(QRect(0, 0, 1000, 500));
    EXPECT_EQ(layout.InactiveWindow, QRect(200, 25, 370, 300));
    EXPECT_EQ(layout.ActiveWindow, QRect(600, 25, 370, 300));
    EXPECT_EQ(layout.ButtonsWindow, QRect(200, 350, 770, 125));
    EXPECT_FLOAT_EQ(layout.TitleFontSize, 26.5f);
    EXPECT_FLOAT_EQ(layout.ButtonFontSize, 25.0f);

    const auto windows = std::count_if(layout.Items.begin(), layout.Items.end(),
                                       [](const TGuiThemeItem& item) { return item.Kind == K::Window; });
    // Three items are windows: inactive, active and buttons.
    EXPECT_EQ(windows, 3);
    EXPECT_EQ(layout.Items.front().Color, &TGuiThemeColors::Color_TextMainMenu); // menu lines come first
}

TEST(GuiThemePreviewLayoutTest, MainMenuLinesShortenAndTheSecondIsSelected)
{
    const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(QRect(0, 0, 1000, 500));
    // mx 30, my 300, line width 150, u = 0.1 * 150 = 15, d = 15
    const auto selected = ItemsIn(layout, &TGuiThemeColors::Color_TextMainMenuSelected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].Rect, QRect(30, 300 + 3 * 15, 150 - 2 * 15, 15));
    const auto others = ItemsIn(layout, &TGuiThemeColors::Color_TextMainMenu);
    ASSERT_EQ(others.size(), 4u);
    EXPECT_EQ(others[0].Rect, QRect(30, 315, 135, 15));
    EXPECT_EQ(others[3].Rect, QRect(30, 300 + 9 * 15, 75, 15));
}

TEST(GuiThemePreviewLayoutTest, DisabledThingsHaveAShadowOnePixelRightAndDown)
{
    const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(QRect(0, 0, 1000, 500));
    // Each shadow must have a Color_TextDisabled1 item with the same text one pixel up and to the
    // left, so every disabled element is drawn as a pair.
    std::vector<TGuiThemeItem> shadows = ItemsIn(layout, &TGuiThemeColors::Color_TextDisabled2);
    ASSERT_EQ(shadows.size(), 3u); // the disabled label, the disabled arrow, the "Disabled" caption
    const std::vector<TGuiThemeItem> disabled = ItemsIn(layout, &TGuiThemeColors::Color_TextDisabled1);
    for (const TGuiThemeItem& shadow : shadows) {
        const bool hasTop = std::any_of(disabled.begin(), disabled.end(), [&](const TGuiThemeItem& item) {
            return item.Rect == shadow.Rect.translated(-1, -1) && item.Text == shadow.Text;
        });
        EXPECT_TRUE(hasTop) << shadow.Rect.x() << "," << shadow.Rect.y();
    }
}

TEST(GuiThemePreviewLayoutTest, ButtonStatesStandSideBySideWithTheirFrames)
{
    const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(QRect(0, 0, 1000, 500));
    // w3 770: gap 30.8, buttons 154 x 37 at y 425, each left truncated
    const struct {
        TGuiThemeColorMember Face;
        QRect Rect;
    } faces[] = {{&TGuiThemeColors::Color_BtnFocused, QRect(414, 425, 154, 37)},
                 {&TGuiThemeColors::Color_BtnPressed, QRect(598, 425, 154, 37)}};
    for (const auto& face : faces) {
        const auto items = ItemsIn(layout, face.Face);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Rect, face.Rect);
    }
    const auto focusFrame = std::find_if(layout.Items.begin(), layout.Items.end(),
                                         [](const TGuiThemeItem& item) { return item.Kind == K::FocusFrame; });
    ASSERT_NE(focusFrame, layout.Items.end());
    // The focus frame shares the focused button's rect.
    EXPECT_EQ(focusFrame->Rect, QRect(414, 425, 154, 37));
    // Counts the text items drawn with the button font.
    const auto captions = std::count_if(layout.Items.begin(), layout.Items.end(), [](const TGuiThemeItem& item) {
        return item.Kind == K::Text && item.ButtonFont;
    });
    EXPECT_EQ(captions, 5); // four captions and the disabled one's shadow
}

TEST(GuiThemePreviewLayoutTest, EveryElementStaysInsideTheBounds)
{
    // The tiny 7 x 3 bounds checks that rounding never pushes an element out. The containment test
    // allows one pixel past the right and bottom edges and skips empty rects.
    for (const QRect bounds : {QRect(0, 0, 1000, 500), QRect(30, 40, 452, 254), QRect(0, 0, 7, 3)}) {
        const TGuiThemePreviewLayout layout = GuiThemePreviewLayout(bounds);
        for (const TGuiThemeItem& item : layout.Items)
            EXPECT_TRUE(item.Rect.isEmpty() || bounds.adjusted(0, 0, 1, 1).contains(item.Rect))
                << bounds.width() << " " << item.Rect.x() << "," << item.Rect.y() << " " << item.Rect.width() << "x"
                << item.Rect.height();
    }
}

TEST(GuiThemeCellLayoutTest, PreviewIsSixteenByNineFlushRightAndTheNameLeftOfIt)
{
    // At scale 1 the cell is inset by 3 on each side. The preview is 160 x 90 (16:9) and flush
    // with the inset right edge. The name runs from 6 inside the box up to the preview's left edge
    // at 447.
    const TGuiThemeCellLayout layout = GuiThemeCellLayout(QRect(10, 20, 600, 96), 1.0f);
    EXPECT_EQ(layout.Box, QRect(13, 23, 594, 90));
    EXPECT_EQ(layout.Preview, QRect(610 - 3 - 160, 23, 160, 90));
    EXPECT_EQ(layout.Name, QRect(19, 23, 600 - 3 - 160 - 9, 90));
    EXPECT_FLOAT_EQ(layout.NameFontSize, 30.0f);
    // At scale 0.3 the inset becomes 0 and the box is the whole cell.
    EXPECT_EQ(GuiThemeCellLayout(QRect(0, 0, 600, 96), 0.3f).Box, QRect(0, 0, 600, 96));
}

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::Over;
using KvxTest::PaintOn;

class GuiThemePaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    // Paints the full mock-up over an opaque background, black by default. It reads RoundCorners
    // from the fixture's settings, so a test can change the setting before painting.
    QImage Paint(const TGuiThemeColors& theme, TRgbaColor background = {0, 0, 0, 255})
    {
        QImage image = Canvas(1000, 500);
        PaintOn(image, [&](QPainter& p) {
            DrawGuiThemePreview(p, QRect(0, 0, 1000, 500), &background, &theme, Settings().GUI.RoundCorners);
        });
        return image;
    }
};

TEST_F(GuiThemePaintTest, WindowsAndButtonsInThePresetsColours)
{
    for (const TGuiThemePreset preset : {GuiThemes::SteamDefault, GuiThemes::LambdaDrop}) {
        const TGuiThemeColors& theme = GuiThemePresets[preset];
        const QImage image = Paint(theme);
        const QColor black(0, 0, 0);
        // Theme colours may be translucent, so expected pixels are composed with Over onto what
        // lies beneath: windows over black, buttons over the active window.
        const QColor activeWindow = Over(theme.Color_ActiveWindow, black);
        EXPECT_TRUE(Near(image.pixelColor(3, 3), black)) << preset;
        EXPECT_TRUE(Near(image.pixelColor(560, 320), Over(theme.Color_InactiveWindow, black))) << preset;
        EXPECT_TRUE(Near(image.pixelColor(605, 320), activeWindow)) << preset;
        EXPECT_TRUE(Near(image.pixelColor(210, 470), activeWindow)) << preset; // the buttons window
        const struct {
            int X;
            const TRgbaColor& Face;
        } buttons[] = {{230, theme.Color_Btn}, {414, theme.Color_BtnFocused}, {598, theme.Color_BtnPressed}};
        for (const auto& button : buttons)
            EXPECT_TRUE(Near(image.pixelColor(button.X + 150, 458), Over(button.Face, activeWindow)))
                << preset << " " << button.X;
    }
}

TEST_F(GuiThemePaintTest, RoundCornersRoundTheWindowsWithADarkOutline)
{
    TGuiThemeColors theme;
    theme.Color_InactiveWindow = {0, 0, 255, 255};
    theme.Color_BorderDark = {255, 0, 0, 255};
    const TRgbaColor green{0, 255, 0, 255};
    // With square corners the inactive window's top-left (200,25) shows its blue fill.
    EXPECT_TRUE(Near(Paint(theme, green).pixelColor(200, 25), Qt::blue));
    Settings().GUI.RoundCorners = true;
    const QImage rounded = Paint(theme, green);
    // With rounding, that corner shows the green background, the top edge at x 385 shows the red
    // dark border, and the interior stays blue.
    EXPECT_TRUE(Near(rounded.pixelColor(200, 25), Qt::green));
    EXPECT_TRUE(Near(rounded.pixelColor(385, 25), Qt::red));
    EXPECT_TRUE(Near(rounded.pixelColor(560, 320), Qt::blue));
}

TEST_F(GuiThemePaintTest, TransparentColourLeavesItsElementsInvisible)
{
    TGuiThemeColors theme;
    theme.Color_ActiveWindow = {0, 0, 255, 255};
    theme.Color_Btn.A = 0;
    // (380,458) lies inside the first button, whose alpha is 0, so the active window's blue shows
    // through.
    EXPECT_TRUE(Near(Paint(theme).pixelColor(380, 458), Qt::blue));
}

TEST_F(GuiThemePaintTest, ChooserCellShowsTheNameBesideTheMockUp)
{
    const TGuiThemeColors& theme = GuiThemePresets[GuiThemes::SteamDefault];
    QImage image = Canvas(600, 96);
    PaintOn(image, [&](QPainter& p) {
        // The white brush fills the cell margin, which is checked at (1,1).
        p.setBrush(Qt::white);
        DrawGuiThemeCell(p, QRect(0, 0, 600, 96), 1.0f, u"Steam", &theme, Settings().GUI.RoundCorners);
    });
    const TGuiThemeCellLayout layout = GuiThemeCellLayout(QRect(0, 0, 600, 96), 1.0f);
    EXPECT_TRUE(Near(image.pixelColor(1, 1), Qt::white));
    EXPECT_TRUE(Near(image.pixelColor(3, 3), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(596, 92), QColor(64, 64, 64)));
    // The name is found by its orange ink only left of the preview. It must lie inside the name
    // rect and be centred there within 3 pixels.
    const QRect name =
        InkBounds(image, IsColor(QColor(255, 168, 0), 40), QRect(0, 0, layout.Preview.left(), 96));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(layout.Name.contains(name));
    EXPECT_NEAR(name.center().x(), layout.Name.center().x(), 3);
    // The mock-up's inactive window, a fifth into the preview.
    const QRect& preview = layout.Preview;
    // The sample sits 2 pixels inside the mock-up's inactive window, which starts at 0.2 of the
    // preview width as 200 does in the 1000-wide layout. The tolerance of 40 allows for the small
    // scale.
    EXPECT_TRUE(Near(image.pixelColor(preview.left() + int(0.2 * preview.width()) + 2, preview.top() + 40),
                     Over(theme.Color_InactiveWindow, Qt::black), 40));
}

} // namespace
