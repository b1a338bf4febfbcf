// The HUD preview's pixels at the places its geometry gives.

#include <gtest/gtest.h>

#include <QPixmap>

#include "PreviewTestSupport.h"
#include "model/AppSettings.h"
#include "model/HudPresets.h"
#include "preview/HudPreview.h"
#include "preview/GameText.h"
#include "preview/HudPreviewScene.h"
#include "preview/PreviewFonts.h"
#include "model/HudEnums.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

// Stored HudLayoutType indexes for the layouts these tests paint.
constexpr THudLayoutType DefaultLayout = 0;
constexpr THudLayoutType VavudoDuzorLayout = 13;
constexpr THudLayoutType FaceViewLayout = 16;

// The background the preview shows with default settings and no picture.
const QColor Grey(128, 128, 128);

// Colour c at its alpha over an opaque background.
QColor Over(const TRgbaColor& c, QColor background)
{
    // An integer blend rounded to nearest; for example, 200 at alpha 128 over 128 gives (200 x 128
    // + 128 x 127 + 127) / 255 = 164.
    const auto mix = [&](int top, int bottom) { return (top * c.A + bottom * (255 - c.A) + 127) / 255; };
    return QColor(mix(c.R, background.red()), mix(c.G, background.green()), mix(c.B, background.blue()));
}

// The build with every text and glyph colour made invisible, so only panels show.
THudBuilderSettings PanelsOnly(THudBuilderSettings hud)
{
    THudColors& c = hud.Colors;
    // Only these text and glyph fields get alpha 0; the panel colours keep theirs.
    for (TRgbaColor* color :
         {&c.Color_Health, &c.Color_HealthIncr, &c.Color_HealthDmg, &c.Color_HealthPulse, &c.Color_HealthIcon,
          &c.Color_HealthIconIncr, &c.Color_HealthIconDmg, &c.Color_HealthIconPulse, &c.Color_Armor, &c.Color_ArmorIcon,
          &c.Color_FaceIcon, &c.Color_FaceIcon2, &c.Color_FaceIconBack, &c.Color_Power100, &c.Color_Ammo,
          &c.Color_AmmoIcons})
        color->A = 0;
    return hud;
}

class HudPreviewTest : public ::testing::Test {
protected:
    TAppSettings Settings;

    void SetUp() override { LoadBuiltPrivateFonts(); }

    // Draws with the fixture's Settings into bounds on a white canvas; by default the bounds fill
    // a 640 x 130 canvas, giving S = 1.
    QImage Paint(const THudBuilderSettings* hud, QRect bounds = QRect(0, 0, 640, 130), QSize canvas = QSize(640, 130),
                 const QPixmap* background = nullptr)
    {
        QImage image = Canvas(canvas.width(), canvas.height());
        PaintOn(image, [&](QPainter& p) { DrawHudPreview(p, bounds, hud, background, Settings); });
        return image;
    }
};

TEST_F(HudPreviewTest, PanelsShowTheirColoursOverTheBackgroundInEveryLayout)
{
    for (THudLayoutType layout : {DefaultLayout, VavudoDuzorLayout, FaceViewLayout}) {
        THudBuilderSettings hud;
        hud.HudLayoutType = layout;
        // Text and glyphs are hidden first so numbers and icons cannot cover the panel centres.
        hud = PanelsOnly(hud);
        hud.Colors.Color_HealthPanel = {200, 0, 0, 255};
        // The half-transparent armor panel tests blending: Over gives (64, 64, 164) against the
        // grey background.
        hud.Colors.Color_ArmorPanel = {0, 0, 200, 128};
        hud.Colors.Color_FacePanel = {0, 200, 0, 255};
        const QImage image = Paint(&hud);
        // The scene uses the same bounds and settings as Paint, so its boxes locate the painted
        // panels.
        const THudPreviewScene scene = LayOutHudPreview(QRect(0, 0, 640, 130), hud, Settings);
        const QPoint health = scene.Boxes.Health.center();
        const QPoint armor = scene.Boxes.Armor.center();
        EXPECT_TRUE(Near(PixelAt(image, health.x(), health.y()), QColor(200, 0, 0))) << layout;
        EXPECT_TRUE(Near(PixelAt(image, armor.x(), armor.y()), Over({0, 0, 200, 128}, Grey))) << layout;
        const QPoint face = scene.Boxes.Face.center();
        // Only the face view layout has a face box to check.
        if (layout == FaceViewLayout) {
            EXPECT_TRUE(Near(PixelAt(image, face.x(), face.y()), QColor(0, 200, 0))) << layout;
        }
    }
    // Only a Face View layout has a face panel: the middle of the default layout is background.
    THudBuilderSettings plain = PanelsOnly(THudBuilderSettings());
    plain.Colors.Color_FacePanel = {0, 200, 0, 255};
    EXPECT_EQ(PixelAt(Paint(&plain), 320, 105), Grey);
}

TEST_F(HudPreviewTest, EveryHudStyleDrawsItsOwnHealthPanel)
{
    for (THudStyle style = 0; style < HudStyleCount; ++style) {
        Settings.HudBuilder.HudStyle = style;
        // GetActiveHud reads HudStyle from Settings, so each pass takes that style's own build and
        // panel colour.
        const THudBuilderSettings hud = PanelsOnly(*GetActiveHud(Settings));
        const THudPreviewScene scene = LayOutHudPreview(QRect(0, 0, 640, 130), hud, Settings);
        const QPoint centre = scene.Boxes.Health.center();
        EXPECT_TRUE(Near(PixelAt(Paint(&hud), centre.x(), centre.y()), Over(hud.Colors.Color_HealthPanel, Grey), 3))
            << style;
    }
}

TEST_F(HudPreviewTest, NumbersAreDrawnInTheColourOfTheirStateInsideTheirBoxes)
{
    THudBuilderSettings hud;
    // Damage red and ammo blue are colours nothing else uses, so ink found by colour is just those
    // numbers; the ammo icons are hidden so their colour cannot mix in.
    hud.Colors.Color_HealthDmg = {255, 0, 0, 255};
    hud.Colors.Color_Ammo = {0, 0, 255, 255};
    hud.Colors.Color_AmmoIcons.A = 0;
    Settings.HudBuilder.HealthPreviewState = 2; // damage taken: "99"
    const QRect bounds(0, 0, 1280, 260);
    // Bounds of 1280 x 260 give S = 2, on a canvas of the same size.
    const QImage image = Paint(&hud, bounds, bounds.size());
    const THudPreviewScene scene = LayOutHudPreview(bounds, hud, Settings);

    const QRect red = InkBounds(image, IsColor(QColor(255, 0, 0), 8));
    ASSERT_FALSE(red.isEmpty());
    EXPECT_TRUE(scene.Boxes.Health.contains(red));
    EXPECT_GE(red.left(), scene.Boxes.Health.left() + 88 - 2); // digit offset 44 units at s = 2

    const QRect blue = InkBounds(image, IsColor(QColor(0, 0, 255), 8));
    ASSERT_FALSE(blue.isEmpty());
    // The secondary ammo's main state shows in the primary ammo's colour too.
    EXPECT_TRUE((scene.Boxes.Ammo | scene.Boxes.AmmoSec).contains(blue));
    // Clip and reserve: ink near the clip offset and near the reserve offset (62 units).
    EXPECT_FALSE(InkBounds(image, IsColor(QColor(0, 0, 255), 8),
                           QRect(scene.Boxes.Ammo.left() + 124, scene.Boxes.Ammo.top(), 60, 88))
                     .isEmpty());
}

TEST_F(HudPreviewTest, SuitPowerLightsItsShareOfTheChunks)
{
    THudBuilderSettings hud;
    // Big blocks in the default 640 x 130 preview; state 1 lights its share in Color_PowerDecr100.
    hud.AuxPower.SuitPowerBarStyle = BarStyles::BigBlocks;
    hud.Colors.Color_PowerDecr100 = {255, 0, 255, 255};
    Settings.HudBuilder.SuitPowerPreviewState = 1;
    const QImage image = Paint(&hud);
    // Aux box (1, 85, 112, 10): 7 chunks of 11 every 15 pixels from x = 6.5, bar rows 88..91.
    for (int i = 0; i < 7; ++i) {
        // x = 12 + 15 i lies near each chunk's middle (6.5 + 5.5 = 12), and only the first 4
        // chunks should be magenta.
        const QColor middle = PixelAt(image, 12 + 15 * i, 89);
        EXPECT_EQ(Near(middle, QColor(255, 0, 255), 3), i < 4) << i;
    }
}

TEST_F(HudPreviewTest, AmmoIconShowsOpaqueForAnyAlphaButZero)
{
    THudBuilderSettings hud;
    // Alpha 1 still draws the icon fully blue, so a tolerance of only 4 finds it.
    hud.Colors.Color_AmmoIcons = {0, 0, 255, 1};
    const QRect iconArea(540, 80, 100, 50);
    EXPECT_FALSE(InkBounds(Paint(&hud), IsColor(QColor(0, 0, 255), 4), iconArea).isEmpty());
    hud.Colors.Color_AmmoIcons.A = 0;
    // Alpha 0 draws nothing blue, even within a tolerance of 40.
    EXPECT_TRUE(InkBounds(Paint(&hud), IsColor(QColor(0, 0, 255), 40), iconArea).isEmpty());
    hud.Colors.Color_AmmoIcons.A = 255;
    // With ammo icons turned off, even a fully opaque colour draws nothing.
    hud.AmmoIcons = 0;
    EXPECT_TRUE(InkBounds(Paint(&hud), IsColor(QColor(0, 0, 255), 4), iconArea).isEmpty());
}

TEST_F(HudPreviewTest, DrawsOnlyInsideItsBoundsFromTheirOrigin)
{
    const THudBuilderSettings hud;
    // The bounds are offset from the canvas origin: all drawing must land inside them and start at
    // their top-left corner.
    const QRect bounds(30, 40, 320, 65);
    const QImage image = Paint(&hud, bounds, QSize(400, 150));
    const QRect touched = InkBounds(image, [](QColor c) { return c != QColor(Qt::white); });
    EXPECT_EQ(touched, bounds);
    EXPECT_EQ(PixelAt(image, 30, 40), QColor(0, 0, 0));      // frame: light edge
    // (349, 104) is the bounds' bottom-right pixel: 30 + 320 - 1 and 40 + 65 - 1.
    EXPECT_EQ(PixelAt(image, 349, 104), QColor(64, 64, 64)); // dark edge
    EXPECT_EQ(PixelAt(image, 190, 45), Grey);                // background above the panels

    // Lower than 640 : 130: the HUD still scales by the width and is cut at the bottom.
    const QImage low = Paint(&hud, QRect(0, 0, 640, 60), QSize(640, 130));
    EXPECT_EQ(InkBounds(low, [](QColor c) { return c != QColor(Qt::white); }), QRect(0, 0, 640, 60));
    // Taller: background below the HUD.
    const QImage tall = Paint(&hud, QRect(0, 0, 640, 300), QSize(640, 300));
    EXPECT_EQ(PixelAt(tall, 320, 200), Grey);
}

TEST_F(HudPreviewTest, BackgroundPictureAndMissingBuild)
{
    QPixmap picture(8, 8);
    picture.fill(Qt::green);
    const THudBuilderSettings hud;
    // A background picture replaces the grey, so green shows at (320, 20), above the panels.
    EXPECT_EQ(PixelAt(Paint(&hud, QRect(0, 0, 640, 130), QSize(640, 130), &picture), 320, 20), QColor(Qt::green));

    Settings.HudBuilder.PreviewBackgroundColor = {10, 20, 30, 255};
    // A null build still fills the bounds with PreviewBackgroundColor and draws the frame.
    const QImage empty = Paint(nullptr);
    EXPECT_EQ(PixelAt(empty, 60, 110), QColor(10, 20, 30));
    EXPECT_EQ(PixelAt(empty, 0, 0), QColor(0, 0, 0));
}

TEST_F(HudPreviewTest, DegenerateBoundsDrawNothingOrLittleWithoutFailing)
{
    const THudBuilderSettings hud;
    // The cases are zero, negative, single-pixel, very narrow and very low bounds, each on a
    // canvas with room around it.
    for (QRect bounds : {QRect(10, 10, 0, 0), QRect(10, 10, -20, 30), QRect(10, 10, 1, 1), QRect(10, 10, 3, 200),
                         QRect(10, 10, 60, 2)}) {
        const QImage image = Paint(&hud, bounds, QSize(100, 250));
        const QRect touched = InkBounds(image, [](QColor c) { return c != QColor(Qt::white); });
        // Either nothing is touched or every touched pixel lies inside the bounds; the size labels
        // any failure.
        EXPECT_TRUE(touched.isEmpty() || bounds.contains(touched)) << bounds.width() << "x" << bounds.height();
    }
}

} // namespace

// The game draws a number from its digit position rightwards, uncut by its
// panel's edge until the panel ends: every preset's widest numbers ("100"
// health, "200" suit, "45" clip, "225" reserve) in its shipped numbers font
// at the layout's size end inside their panels, as the preview shows them.
TEST_F(HudPreviewTest, EveryPresetsWidestNumbersFitTheirPanels)
{
    // S = 2 here.
    const QRect bounds(0, 0, 1280, 260);
    // Labels for Items 0 to 4 in order; the item at THudPreviewNumbers::ReserveItem is drawn with
    // the small font.
    const char* names[] = {"health", "suit", "clip", "reserve", "secondary ammo"};
    for (THudBuilderPreset preset = 0; preset < HudBuilderPresetCount; ++preset) {
        const std::string name = QString::fromStdU16String(HudBuilderPresetName(preset)).toStdString();
        const THudBuilderSettings& hud = HudPreset(preset);
        const THudPreviewScene scene = LayOutHudPreview(bounds, hud, Settings);
        const THudPreviewNumbers& numbers = scene.Numbers;
        // The fonts are built from the scene's face and heights and the preset's weight.
        const int weight = FontWeightValue(hud.Numbers.Weight);
        const TGameFont main = MakeGameFont(numbers.Face, numbers.MainHeight, weight, true);
        const TGameFont small = MakeGameFont(numbers.Face, numbers.SmallHeight, weight, true);
        for (std::size_t i = 0; i < numbers.Items.size(); ++i) {
            const THudPreviewText& item = numbers.Items[i];
            // Items with an empty box are not shown in this layout and are skipped.
            if (item.Box.isEmpty())
                continue;
            // The canvas is 400 pixels wider than the bounds, so a number running past the right
            // edge still leaves ink to measure.
            QImage image = Canvas(bounds.width() + 400, bounds.height());
            PaintOn(image, [&](QPainter& p) {
                // Each number is drawn unclipped at its box's top-left plus its offset, in opaque
                // black, so the ink's right edge is where the number ends.
                GdiTextOut(p, item.Box.topLeft() + item.Pos, i == THudPreviewNumbers::ReserveItem ? small : main,
                           TextAligns::Left, TextAligns::Top, FontOutlines::None, item.Text, 0xFF000000u);
            });
            const QRect ink = InkBounds(image, IsColor(Qt::black, 60));
            ASSERT_FALSE(ink.isEmpty()) << name << " " << names[i];
            EXPECT_LE(ink.right(), item.Box.right())
                << "preset " << name << ": the " << names[i] << " number \""
                << QString::fromStdU16String(std::u16string(item.Text)).toStdString() << "\" ends "
                << (ink.right() - item.Box.right()) / scene.S << " units past its panel";
        }
    }
}
