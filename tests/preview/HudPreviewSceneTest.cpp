// Where the HUD preview puts things, checked without pixels.

#include <gtest/gtest.h>

#include <memory>

#include "model/AppSettings.h"
#include "preview/HudPreviewScene.h"

using namespace NS_KVX;

namespace {

// These are the stored HudLayoutType indexes these tests need; any value past the table is taken
// as index 0, as UnknownStoredIndexesAreTakenAsTheFirstEntry checks.
constexpr THudLayoutType DefaultLayout = 0;
constexpr THudLayoutType StackedLayout = 4;
constexpr THudLayoutType VavudoDuzorLayout = 13;
constexpr THudLayoutType FaceViewLayout = 16;

// Default builder settings with only the layout changed, so each test differs from the defaults in
// just the fields it sets.
THudBuilderSettings Build(THudLayoutType layout)
{
    THudBuilderSettings hud;
    hud.HudLayoutType = layout;
    return hud;
}

class HudPreviewSceneTest : public ::testing::Test {
protected:
    // This is not const because tests change the preview-state fields under Settings.HudBuilder
    // between layouts, and LayOutHudPreview reads them on each call.
    TAppSettings Settings;
    // The strip of the 640 x 480 screen at one pixel per unit, 20 right and 10 down.
    const QRect Band{20, 10, 640, 130};

    // Lays out a scene in the given bounds; the default is the same 640 x 130 strip as Band, which
    // gives scale 1.
    THudPreviewScene Scene(const THudBuilderSettings& hud, QRect bounds = QRect(20, 10, 640, 130)) const
    {
        return LayOutHudPreview(bounds, hud, Settings);
    }
};

TEST_F(HudPreviewSceneTest, BandOf640x130ShowsTheBottomStripAtOnePixelPerUnit)
{
    const THudPreviewScene scene = Scene(Build(DefaultLayout));
    // S is the bounds width over 640, and Hs is the 480-unit screen height times S.
    EXPECT_EQ(scene.S, 1.0f);
    EXPECT_EQ(scene.Hs, 480);
    // Health: 1 from the left, 32 from the bottom: y = 480 - 32 - 350 = 98 below the band's top.
    EXPECT_EQ(scene.Boxes.Health, QRect(21, 108, 112, 31));
    // The health icon shares the panel's top-left corner and height and is 36 wide.
    EXPECT_EQ(scene.Boxes.HealthIcon, QRect(21, 108, 36, 31));
    EXPECT_EQ(scene.Boxes.Armor, QRect(154, 108, 112, 31));
    // Aux sits just above health: its bottom at 95 + 10 = 105 leaves 3 pixels before health starts
    // at 108.
    EXPECT_EQ(scene.Boxes.Aux, QRect(21, 95, 112, 10));
    EXPECT_EQ(scene.Boxes.Flashlight, QRect(287, 115, 36, 24));
    // Ammo icons are on by default: the taller ammo panel and the wider secondary one.
    EXPECT_EQ(scene.Boxes.Ammo, QRect(504, 95, 101, 44));
    EXPECT_EQ(scene.Boxes.AmmoSec, QRect(608, 108, 51, 31));
    EXPECT_EQ(scene.PanelRadius, 4);
}

TEST_F(HudPreviewSceneTest, WiderPreviewScalesEverythingByItsWidth)
{
    // Twice the width gives S = 2, and every coordinate of the scale-1 health box doubles: (1, 98,
    // 112, 31) becomes (2, 196, 224, 62).
    const THudPreviewScene scene = Scene(Build(DefaultLayout), QRect(0, 0, 1280, 260));
    EXPECT_EQ(scene.S, 2.0f);
    EXPECT_EQ(scene.Hs, 960);
    EXPECT_EQ(scene.Boxes.Health, QRect(2, 196, 224, 62));
    EXPECT_EQ(scene.PanelRadius, 9);
    // A taller control keeps the same scale; a lower one still places by the width.
    EXPECT_EQ(Scene(Build(DefaultLayout), QRect(0, 0, 640, 400)).Boxes.Health, QRect(1, 98, 112, 31));
    EXPECT_EQ(Scene(Build(DefaultLayout), QRect(0, 0, 640, 50)).Boxes.Health, QRect(1, 98, 112, 31));
}

TEST_F(HudPreviewSceneTest, SwappingMovesHealthArmorAndAuxOnly)
{
    // Only the swap-dependent boxes may change; face, flashlight and both ammo boxes are compared
    // against the unswapped scene.
    const THudPreviewScene plain = Scene(Build(DefaultLayout));
    THudBuilderSettings hud = Build(DefaultLayout);
    hud.SwappedHealthAndArmorPanels = 1;
    const THudPreviewScene swapped = Scene(hud);
    EXPECT_EQ(swapped.Boxes.Health, plain.Boxes.Armor);
    EXPECT_EQ(swapped.Boxes.HealthIcon, plain.Boxes.ArmorIcon);
    EXPECT_EQ(swapped.Boxes.Armor, plain.Boxes.Health);
    EXPECT_EQ(swapped.Boxes.ArmorIcon, plain.Boxes.HealthIcon);
    // Aux follows the health panel: x 154 is where the unswapped armor panel was.
    EXPECT_EQ(swapped.Boxes.Aux, QRect(154, 95, 112, 10));
    EXPECT_EQ(swapped.Boxes.Face, plain.Boxes.Face);
    EXPECT_EQ(swapped.Boxes.Flashlight, plain.Boxes.Flashlight);
    EXPECT_EQ(swapped.Boxes.Ammo, plain.Boxes.Ammo);
    EXPECT_EQ(swapped.Boxes.AmmoSec, plain.Boxes.AmmoSec);
}

TEST_F(HudPreviewSceneTest, LongAndAnimatedAuxPanelsWhereTheLayoutAllowsThem)
{
    THudBuilderSettings hud = Build(DefaultLayout);
    // A long suit bar spans both panels: 245 = 266 - 21, from the health panel's left at 21 to the
    // armor panel's right at 154 + 112.
    hud.AuxPower.LongSuitBar = 1;
    hud.SwappedHealthAndArmorPanels = 1;
    EXPECT_EQ(Scene(hud).Boxes.Aux, QRect(21, 95, 245, 10)); // keeps the normal x when swapped

    hud = Build(DefaultLayout);
    hud.AuxPower.AnimatedSuitPowerBar = 1;
    // The animated bar keeps its bottom at 105 and grows upwards: y 95 - 12 = 83, height 10 + 12 =
    // 22.
    const THudPreviewScene animated = Scene(hud);
    EXPECT_TRUE(animated.Animated);
    EXPECT_EQ(animated.Boxes.Aux, QRect(21, 83, 112, 22)); // 22 high, 12 units higher

    // A layout without either changes nothing.
    hud = Build(StackedLayout);
    // The stacked layout's aux box is taken before either flag is set and compared after both are
    // set.
    const QRect plainAux = Scene(hud).Boxes.Aux;
    hud.AuxPower.LongSuitBar = 1;
    hud.AuxPower.AnimatedSuitPowerBar = 1;
    EXPECT_EQ(Scene(hud).Boxes.Aux, plainAux);
    // Animated stays false because this layout has no animated aux panel.
    EXPECT_FALSE(Scene(hud).Animated);
}

TEST_F(HudPreviewSceneTest, AmmoIconsOffTakesThePlainAmmoBoxes)
{
    THudBuilderSettings hud = Build(DefaultLayout);
    hud.AmmoIcons = 0;
    const THudPreviewScene scene = Scene(hud);
    // Without icons, the ammo box is 20 to the right, 13 lower and 13 shorter than the icon
    // version (504, 95, 101, 44), and the secondary box narrows from 51 to 31.
    EXPECT_EQ(scene.Boxes.Ammo, QRect(524, 108, 101, 31));
    EXPECT_EQ(scene.Boxes.AmmoSec, QRect(628, 108, 31, 31));
}

TEST_F(HudPreviewSceneTest, CornerRadiusFollowsTheScreenHeight)
{
    THudBuilderSettings hud = Build(DefaultLayout);
    // A width of 134 gives Hs = 480 x 134 / 640 = 100.5, enough for radius 1; a width of 133 gives
    // 99.75.
    EXPECT_EQ(Scene(hud, QRect(0, 0, 134, 27)).PanelRadius, 1);
    EXPECT_EQ(Scene(hud, QRect(0, 0, 133, 27)).PanelRadius, 0); // Hs below 100
    // With round corners off the radius is 0 even at S = 1.
    hud.RoundCorners = 0;
    EXPECT_EQ(Scene(hud).PanelRadius, 0);
}

TEST_F(HudPreviewSceneTest, EmptyBoundsGiveAnEmptySceneWithoutFailing)
{
    // A null rect, zero width, negative width and a single pixel must each lay out without failing
    // and leave the health box at most one pixel each way.
    for (QRect bounds : {QRect(), QRect(5, 5, 0, 100), QRect(5, 5, -40, 10), QRect(0, 0, 1, 1)}) {
        const THudPreviewScene scene = Scene(Build(FaceViewLayout), bounds);
        EXPECT_LE(scene.Boxes.Health.width(), 1);
        EXPECT_LE(scene.Boxes.Health.height(), 1);
    }
}

TEST_F(HudPreviewSceneTest, UnknownStoredIndexesAreTakenAsTheFirstEntry)
{
    // Layout 99 and numbers font 500 are both past their tables and fall back to entry 0, so the
    // boxes match the default layout and the face is the first numbers font.
    THudBuilderSettings hud = Build(99);
    hud.KvxNumbersFont = 500;
    const THudPreviewScene scene = Scene(hud);
    EXPECT_EQ(scene.Boxes.Health, Scene(Build(DefaultLayout)).Boxes.Health);
    EXPECT_EQ(scene.Numbers.Face, u"KVX_Nmb_R_Hl2Original");
}

// One health preview state: member pointers to the THudColors fields expected to give the number,
// panel and icon colours, and the number shown in that state.
struct StateColorCase {
    std::uint16_t State;
    TRgbaColor THudColors::*Number;
    TRgbaColor THudColors::*Panel;
    TRgbaColor THudColors::*Icon;
    std::u16string_view Sample;
};

TEST_F(HudPreviewSceneTest, HealthStatesPickNumberPanelIconAndFaceColours)
{
    THudBuilderSettings hud = Build(FaceViewLayout);
    // c refers into hud, which the loop leaves unchanged; only the state in Settings varies.
    const THudColors& c = hud.Colors;
    const StateColorCase cases[] = {
        {0, &THudColors::Color_Health, &THudColors::Color_HealthPanel, &THudColors::Color_HealthIcon, u"100"},
        {1, &THudColors::Color_HealthIncr, &THudColors::Color_HealthPanelIncr, &THudColors::Color_HealthIconIncr,
         u"100"},
        {2, &THudColors::Color_HealthDmg, &THudColors::Color_HealthPanelDmg, &THudColors::Color_HealthIconDmg, u"99"},
        {3, &THudColors::Color_HealthPulse, &THudColors::Color_HealthPanelPulse, &THudColors::Color_HealthIconPulse,
         u"15"},
    };
    for (const StateColorCase& k : cases) {
        // The preview state lives in the app settings, not in the HUD build, so the same hud is
        // laid out once per state.
        Settings.HudBuilder.HealthPreviewState = k.State;
        const THudPreviewScene scene = Scene(hud);
        EXPECT_EQ(scene.Colors.HealthNumber, RgbaToArgb(c.*k.Number)) << k.State;
        EXPECT_EQ(scene.Colors.HealthPanel, RgbaToArgb(c.*k.Panel)) << k.State;
        EXPECT_EQ(scene.Colors.HealthIcon, RgbaToArgb(c.*k.Icon)) << k.State;
        // Items[0] is the health number, and it is drawn in the state's number colour.
        EXPECT_EQ(scene.Numbers.Items[0].Text, k.Sample) << k.State;
        EXPECT_EQ(scene.Numbers.Items[0].Color, scene.Colors.HealthNumber);
    }
    // Pulse colours every face layer at once.
    Settings.HudBuilder.HealthPreviewState = 3;
    const THudPreviewScene pulse = Scene(hud);
    EXPECT_EQ(pulse.Colors.FaceIcon, RgbaToArgb(c.Color_FaceIconPulse));
    EXPECT_EQ(pulse.Colors.FaceIcon2, RgbaToArgb(c.Color_FaceIcon2Pulse));
    EXPECT_EQ(pulse.Colors.FaceIconBack, RgbaToArgb(c.Color_FaceIconBackPulse));
    EXPECT_EQ(pulse.Colors.FacePanel, RgbaToArgb(c.Color_FacePanelPulse));

    // A state past the table: opaque black and no number.
    Settings.HudBuilder.HealthPreviewState = 4;
    const THudPreviewScene broken = Scene(hud);
    EXPECT_EQ(broken.Colors.HealthPanel, 0xFF000000u);
    EXPECT_EQ(broken.Colors.FaceIcon, 0xFF000000u);
    EXPECT_TRUE(broken.Numbers.Items[0].Text.empty());
}

TEST_F(HudPreviewSceneTest, NumbersFollowTheirStatesAndTheReserveNever)
{
    const THudBuilderSettings hud = Build(DefaultLayout);
    // Samples are indexed by state 0 to 3: states 0 and 1 show the full value, 2 shows one less,
    // and 3 shows zero.
    const std::u16string_view armor[] = {u"200", u"200", u"199", u"0"};
    const std::u16string_view ammo[] = {u"45", u"45", u"44", u"0"};
    const std::u16string_view secondary[] = {u"3", u"3", u"2", u"0"};
    for (std::uint16_t state = 0; state < 4; ++state) {
        Settings.HudBuilder.ArmorPreviewState = state;
        Settings.HudBuilder.AmmoPreviewState = state;
        Settings.HudBuilder.AmmoSecPreviewState = state;
        const THudPreviewScene scene = Scene(hud);
        EXPECT_EQ(scene.Numbers.Items[1].Text, armor[state]);
        EXPECT_EQ(scene.Numbers.Items[2].Text, ammo[state]);
        // Items[3] is the reserve, which has no preview state of its own and shows 225 in every
        // state.
        EXPECT_EQ(scene.Numbers.Items[3].Text, u"225");
        EXPECT_EQ(scene.Numbers.Items[4].Text, secondary[state]);
    }
}

TEST_F(HudPreviewSceneTest, SecondaryAmmoMainStateBorrowsThePrimaryColours)
{
    THudBuilderSettings hud = Build(DefaultLayout);
    // Distinct values let the borrowed primary colours be told apart from any secondary-ammo
    // defaults.
    hud.Colors.Color_Ammo = {1, 2, 3, 4};
    hud.Colors.Color_AmmoPanel = {5, 6, 7, 8};
    const THudPreviewScene scene = Scene(hud);
    EXPECT_EQ(scene.Colors.AmmoSecNumber, RgbaToArgb(hud.Colors.Color_Ammo));
    EXPECT_EQ(scene.Colors.AmmoSecPanel, RgbaToArgb(hud.Colors.Color_AmmoPanel));
    // State 3 switches the secondary ammo number to its own empty colour.
    Settings.HudBuilder.AmmoSecPreviewState = 3;
    EXPECT_EQ(Scene(hud).Colors.AmmoSecNumber, RgbaToArgb(hud.Colors.Color_AmmoSecEmpty));
}

TEST_F(HudPreviewSceneTest, UserNumbersFontTakesItsHeightsAndCorrectionsScaled)
{
    THudBuilderSettings hud = Build(DefaultLayout);
    hud.NumbersCorrections.HealthCorrection_X = 3;
    hud.NumbersCorrections.HealthCorrection_Y = -2;
    // A width of 1280 gives S = 2, so the heights and offsets below are twice their unit values.
    const QRect wide(0, 0, 1280, 260);

    const THudPreviewScene builtIn = Scene(hud, wide);
    EXPECT_EQ(builtIn.Numbers.Face, u"KVX_Nmb_R_Hl2Original");
    EXPECT_EQ(builtIn.Numbers.MainHeight, 54);
    EXPECT_EQ(builtIn.Numbers.SmallHeight, 26);
    EXPECT_EQ(builtIn.Numbers.Items[0].Pos, QPoint(88, 4)); // digit offset (44, 2) at s = 2

    hud.Numbers.CustomFont_Use = 1;
    hud.Numbers.CustomFont_Name = u"Some Face";
    EXPECT_EQ(Scene(hud, wide).Numbers.Face, u"KVX_Nmb_R_Hl2Original"); // no family loaded: not used
    hud.Numbers.CustomFontFamily = std::make_shared<const TFontFamily>(TFontFamily{u"Some Face"});
    // Once the family is loaded the custom heights apply, scaled by S: 30 x 2 = 60 and 11 x 2 =
    // 22.
    hud.CustomFontMainNumbersTall = 30;
    hud.CustomFontSmallNumbersTall = 11;
    const THudPreviewScene user = Scene(hud, wide);
    EXPECT_EQ(user.Numbers.Face, u"Some Face");
    EXPECT_EQ(user.Numbers.MainHeight, 60);
    EXPECT_EQ(user.Numbers.SmallHeight, 22);
    // The corrections are added to the digit offset before scaling: ((44 + 3) x 2, (2 - 2) x 2) =
    // (94, 0).
    EXPECT_EQ(user.Numbers.Items[0].Pos, QPoint(94, 0));
}

TEST_F(HudPreviewSceneTest, VavudoDuzorLayoutsUseSmallerFontsAndShowCaptions)
{
    const THudPreviewScene scene = Scene(Build(VavudoDuzorLayout));
    // Icons here are 12 high, against 26 in the default layout.
    EXPECT_EQ(scene.IconsHeight, 12);
    EXPECT_EQ(scene.Numbers.MainHeight, 18);
    EXPECT_EQ(scene.Numbers.SmallHeight, 10);
    ASSERT_EQ(scene.Captions.size(), 4u);
    EXPECT_EQ(scene.Captions[0].Text, u"HEALTH");
    EXPECT_EQ(scene.Captions[0].Box, scene.Boxes.Health);
    EXPECT_EQ(scene.Captions[0].Pos, QPoint(19, 12)); // text offset (18, 13) moved by (1, -1)
    EXPECT_EQ(scene.Captions[3].Text, u"ALT");
    // The fourth caption reuses the third's position but belongs to the secondary ammo box, since
    // Pos is taken relative to its Box.
    EXPECT_EQ(scene.Captions[3].Pos, scene.Captions[2].Pos);
    EXPECT_EQ(scene.Captions[3].Box, scene.Boxes.AmmoSec);

    const THudPreviewScene plain = Scene(Build(DefaultLayout));
    EXPECT_EQ(plain.IconsHeight, 26);
    EXPECT_TRUE(plain.Captions.empty());
    // In the default layout, an animated aux panel adds its single caption.
    THudBuilderSettings animated = Build(DefaultLayout);
    animated.AuxPower.AnimatedSuitPowerBar = 1;
    const THudPreviewScene aux = Scene(animated);
    ASSERT_EQ(aux.Captions.size(), 1u);
    EXPECT_EQ(aux.Captions[0].Text, u"AUX POWER");
    EXPECT_EQ(aux.Captions[0].Pos, QPoint(4, 2));
}

TEST_F(HudPreviewSceneTest, FaceGlyphsAreDoubleOnlyWhereTheFaceHasTwo)
{
    THudBuilderSettings hud = Build(FaceViewLayout);
    hud.UseDoubleFaceIcon = 1;
    // With double face icons on, face 5 has two layers: the back glyph comes from
    // HudFaceIconCharIndexed(5), and the two front layers are 'A' and 'B'.
    hud.FaceIcon = 5;
    THudPreviewScene scene = Scene(hud);
    EXPECT_EQ(scene.FaceBackGlyph, HudFaceIconCharIndexed(5));
    EXPECT_EQ(scene.FaceGlyph, u'A');
    EXPECT_EQ(scene.FaceGlyph2, u'B');
    // Face 2 gives the single glyph HudFaceIconChar(2) and 0 for the second layer, even with
    // double icons on.
    hud.FaceIcon = 2;
    scene = Scene(hud);
    EXPECT_EQ(scene.FaceGlyph, HudFaceIconChar(2));
    EXPECT_EQ(scene.FaceGlyph2, 0);
}

TEST_F(HudPreviewSceneTest, GlyphsAreCentredInTheirBoxes)
{
    const THudPreviewScene scene = Scene(Build(DefaultLayout));
    // Icon box 36 x 31, s = 1, cell 26: x = (36 + 1) / 2, y = trunc(15 - 13).
    EXPECT_EQ(scene.HealthIconPos, QPoint(18, 2));
    // The ammo icon's centre is 320 units right of and 240 below its stored place (c-65, r265).
    EXPECT_EQ(scene.AmmoIconPos, QPoint(20 + 320 + 255, 10 + 240 + 215 - 350 - 20));
    EXPECT_EQ(scene.AmmoIconHeight, 40);
    // AmmoIconPos includes the band's (20, 10) origin, but the health and flashlight positions are
    // offsets within their boxes, so the flashlight glyph can sit 8 above its box's top.
    EXPECT_EQ(scene.FlashlightIconPos, QPoint(4, -8));
}

TEST(SuitPowerBarTest, BigBlocksInA102PixelBoxAtOnePixelPerUnit)
{
    // chunk 11, gap 4, side 4: 6 chunks in 94 pixels, 86 used, starting 8 in.
    const QRect aux(100, 50, 102, 10);
    // State 0 is full, so all 6 chunks are lit.
    const std::vector<QRectF> full = SuitPowerBarChunks(aux, 640, BarStyles::BigBlocks, 0, false);
    ASSERT_EQ(full.size(), 6u);
    // x is 100 + 8 and y is 50 + 3, with each chunk 11 wide and 4 high; the 8 is the 4-pixel side
    // plus (94 - 86) / 2 = 4 of centring.
    EXPECT_EQ(full[0], QRectF(108, 53, 11, 4));
    // Chunks repeat every 11 + 4 = 15 pixels.
    EXPECT_EQ(full[5], QRectF(108 + 5 * 15, 53, 11, 4));
    // "< 100 %" lights trunc(6 * 0.7) = 4 of them.
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::BigBlocks, 1, false).size(), 4u);
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::BigBlocks, 2, false).size(), 1u);
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::BigBlocks, 3, false).size(), 3u);
    // The animated panel puts the bar 14 units down.
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::BigBlocks, 0, true)[0].y(), 64);
}

TEST(SuitPowerBarTest, OneRowFillsItsShareOfTheInnerWidth)
{
    const QRect aux(0, 0, 112, 10);
    // The inner width is 112 - 2 x 4 = 104, starting at x = 4; state 2 fills a quarter of it, 26.
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::OneRow, 0, false), std::vector<QRectF>{QRectF(4, 3, 104, 4)});
    EXPECT_EQ(SuitPowerBarChunks(aux, 640, BarStyles::OneRow, 2, false), std::vector<QRectF>{QRectF(4, 3, 26, 4)});
    // Style 4 yields no chunks at all.
    EXPECT_TRUE(SuitPowerBarChunks(aux, 640, 4, 0, false).empty());
}

TEST(SuitPowerBarTest, SmallPreviewsKeepVisibleChunksAndEmptyBoxesHaveNone)
{
    const std::vector<QRectF> tiny = SuitPowerBarChunks(QRect(0, 0, 17, 1), 100, BarStyles::SmallBlocks, 0, false);
    ASSERT_FALSE(tiny.empty());
    // A 17 x 1 box still gets chunks 1.2 wide with 1.5-pixel gaps; the pitch is checked only when
    // a second chunk fits.
    EXPECT_FLOAT_EQ(tiny[0].width(), 1.2f);
    if (tiny.size() > 1) {
        EXPECT_FLOAT_EQ(tiny[1].x() - tiny[0].x(), 1.2f + 1.5f);
    }
    // A zero box yields no chunks.
    EXPECT_TRUE(SuitPowerBarChunks(QRect(0, 0, 0, 0), 0, BarStyles::BigBlocks, 0, false).empty());
}

TEST_F(HudPreviewSceneTest, FlashlightBarIsAlwaysFull)
{
    // Suit power at state 2 lights only part of the aux bar, yet the flashlight bar still shows
    // all 6 chunks.
    Settings.HudBuilder.SuitPowerPreviewState = 2;
    const THudPreviewScene scene = Scene(Build(DefaultLayout));
    // Medium blocks in the 36-unit box: side 5, chunk 2, gap 2: 6 chunks from 7 in.
    ASSERT_EQ(scene.FlashlightChunks.size(), 6u);
    // Relative to the flashlight box at (287, 115), the first chunk is 7 in and 18 down, 2 wide
    // and 3 high.
    EXPECT_EQ(scene.FlashlightChunks[0], QRectF(287 + 7, 115 + 18, 2, 3));
}

} // namespace
