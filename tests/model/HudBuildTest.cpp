/*
 * Checks the HUD builder settings: the defaults of a new build, how the full constructor maps its
 * arguments and takes the custom numbers sizes from the numbers font, shared ownership of the
 * loaded font family across copies, the correction-pair accessor and the zoom reset. The
 * THudSettings tests cover its defaults, a reset that keeps the user's builds and the weapon-icons
 * font family, and how GetCustomHud keeps the index within the CustomVeze slots.
 */
#include <gtest/gtest.h>

#include "model/HudBuild.h"

using namespace NS_KVX;

TEST(HudBuild, NewBuildDefaults)
{
    const THudBuilderSettings b;
    EXPECT_EQ(b.HudLayoutType, 0);
    EXPECT_EQ(b.Resolution, 26);
    EXPECT_EQ(b.HealthIcon_PickUp, 1);
    EXPECT_EQ(b.ArmorIcon_PickUp, 1);
    EXPECT_EQ(b.UseDoubleFaceIcon, 0);
    // Fonts are compared with their SameFontAs and SameSettingsAs helpers rather than ==. A new
    // build's numbers font has no custom font family loaded.
    EXPECT_TRUE(b.Icons.SameFontAs(THl2Font(26, 8, 0, true, false, FontAligns::Center, FontOutlines::None)));
    EXPECT_TRUE(b.Numbers.SameSettingsAs(
        THl2FontExt(27, 13, 0, true, false, FontAligns::Center, FontOutlines::None, false, u"", 27, 13)));
    EXPECT_EQ(b.Numbers.CustomFontFamily, nullptr);
    // The custom main and small numbers sizes, 27 and 13, match the numbers font's own first two
    // sizes.
    EXPECT_EQ(b.CustomFontMainNumbersTall, 27);
    EXPECT_EQ(b.CustomFontSmallNumbersTall, 13);
    EXPECT_EQ(b.NumbersCorrections, THudNumbersCorrections());
    EXPECT_EQ(b.UseBlur, 1);
    EXPECT_EQ(b.UseScanlines, 1);
    EXPECT_EQ(b.AuxPower, TAuxPowerSettings(1, 0, 0, 1));
    EXPECT_EQ(b.AmmoIcons, 1);
    EXPECT_EQ(b.Damage, (TDamageSettings{1, 36, 500, 0, 0, 2400}));
    EXPECT_EQ(b.Zoom, (TZoomSettings{0, 66, 74, 4, 16}));
    EXPECT_EQ(b.RoundCorners, 1);
    EXPECT_EQ(b.Colors, THudColors());
}

TEST(HudBuild, FullConstructorTakesTheNumbersFontsSizesForTheCustomFont)
{
    // This numbers font has sizes 18 and 10 but custom sizes 40 and 30. LoadFontFamily gives it a
    // family pointer, so the copy into the build can be checked.
    THl2FontExt numbers(18, 10, 3, true, true, FontAligns::Right, FontOutlines::Outline, true, u"Arial", 40, 30);
    numbers.LoadFontFamily(false);
    THudColors colors;
    colors.Color_Ammo = {1, 2, 3, 4};
    const THl2FontExt icons(20, 9, 1, false, true, FontAligns::Left, FontOutlines::Dropshadow, false, u"", 8, 8);
    // No argument sets Resolution, which stays 26. NumbersCorrections, Damage and Zoom come out
    // equal to their types' default-constructed values.
    const THudBuilderSettings b(19, 1, 2, 3, 4, 5, 6, 1, icons, 7, numbers, 0, 0, TAuxPowerSettings(3, 1, 1, 2), 0,
                                0, colors);
    EXPECT_EQ(b.HudLayoutType, 19);
    EXPECT_EQ(b.SwappedHealthAndArmorPanels, 1);
    EXPECT_EQ(b.Resolution, 26);
    EXPECT_EQ(b.HealthIcon, 2);
    EXPECT_EQ(b.ArmorIcon_PickUp, 5);
    EXPECT_EQ(b.FaceIcon, 6);
    EXPECT_EQ(b.UseDoubleFaceIcon, 1);
    EXPECT_TRUE(b.Icons.SameFontAs(icons));
    EXPECT_EQ(b.KvxNumbersFont, 7);
    EXPECT_EQ(b.Numbers.Tall, 18);
    EXPECT_EQ(b.Numbers.CustomFont_Name, u"Arial");
    // The build holds the very same family pointer as the font it was given, not a newly loaded
    // family.
    EXPECT_EQ(b.Numbers.CustomFontFamily, numbers.CustomFontFamily);
    // The font's sizes 18 and 10 replace its custom sizes 40 and 30, both inside the stored font
    // and in the build's own custom-size fields.
    EXPECT_EQ(b.Numbers.CustomFont_Tall, 18);
    EXPECT_EQ(b.Numbers.CustomFont_TallSecond, 10);
    EXPECT_EQ(b.CustomFontMainNumbersTall, 18);
    EXPECT_EQ(b.CustomFontSmallNumbersTall, 10);
    EXPECT_EQ(b.UseBlur, 0);
    EXPECT_EQ(b.AuxPower, TAuxPowerSettings(3, 1, 1, 2));
    EXPECT_EQ(b.AmmoIcons, 0);
    EXPECT_EQ(b.RoundCorners, 0);
    EXPECT_EQ(b.Colors, colors);
    EXPECT_EQ(b.NumbersCorrections, THudNumbersCorrections());
    EXPECT_EQ(b.Damage, TDamageSettings());
    EXPECT_EQ(b.Zoom, TZoomSettings());
}

TEST(HudBuild, CopiesShareTheCustomFontFamily)
{
    THudBuilderSettings original;
    original.Numbers.CustomFont_Use = 1;
    original.Numbers.CustomFont_Name = u"Arial";
    original.Numbers.LoadFontFamily(false);
    // A weak pointer watches the family without keeping it alive, so expired() shows when the last
    // owner lets go.
    const std::weak_ptr<const TFontFamily> family = original.Numbers.CustomFontFamily;
    {
        // Copy construction and copy assignment both end up with the same family pointer.
        THudBuilderSettings first = original;
        THudBuilderSettings second;
        second = original;
        EXPECT_EQ(first.Numbers.CustomFontFamily, second.Numbers.CustomFontFamily);
        // Replacing the original drops its reference, but the two copies keep the family alive
        // until they leave the scope. After that nobody holds it.
        original = THudBuilderSettings();
        EXPECT_FALSE(family.expired());
    }
    EXPECT_TRUE(family.expired());
}

TEST(HudBuild, FontsPageEditsThePairOfItsCorrectionType)
{
    THudNumbersCorrections c;
    const std::vector<std::pair<std::int16_t*, std::int16_t*>> expected = {
        {&c.HealthCorrection_X, &c.HealthCorrection_Y},
        {&c.ArmorCorrection_X, &c.ArmorCorrection_Y},
        {&c.AmmoCorrection_X, &c.AmmoCorrection_Y},
        {&c.Ammo2Correction_X, &c.Ammo2Correction_Y},
        {&c.AmmoSecCorrection_X, &c.AmmoSecCorrection_Y},
        {&c.AmmoCorrection_X_AmmoIcons, &c.AmmoCorrection_Y_AmmoIcons},
        {&c.Ammo2Correction_X_AmmoIcons, &c.Ammo2Correction_Y_AmmoIcons},
        {&c.AmmoSecCorrection_X_AmmoIcons, &c.AmmoSecCorrection_Y_AmmoIcons},
    };
    // Types 0 to 7 map in order to the health, armor, ammo, ammo 2 and secondary-ammo pairs, then
    // to the three pairs used with ammo icons.
    for (THudNumbersPositionCorrectionType t = 0; t < HudNumbersPositionCorrectionTypeCount; ++t) {
        const TCorrectionPairRef pair = NumbersCorrectionPair(c, t);
        EXPECT_EQ(&pair.X, expected[t].first) << t;
        EXPECT_EQ(&pair.Y, expected[t].second) << t;
    }
    // Type 8 is past the table and falls back to the health pair.
    EXPECT_EQ(&NumbersCorrectionPair(c, 8).X, &c.HealthCorrection_X);
    // The pair refers into the struct itself, so this write changes Ammo2Correction_X and no other
    // field.
    NumbersCorrectionPair(c, 3).X = -7;
    EXPECT_EQ(c.Ammo2Correction_X, -7);
    EXPECT_EQ(c.AmmoCorrection_X_AmmoIcons, 0);
    // ResetNumbersCorrections brings the struct back to its default-constructed value.
    ResetNumbersCorrections(c);
    EXPECT_EQ(c, THudNumbersCorrections());
}

TEST(HudBuild, ResetZoomSizesKeepsTheVignetteChoice)
{
    TZoomSettings zoom{1, 10, 20, 30, 40};
    // The four sizes go back to 66, 74, 4 and 16, while the first field, the vignette choice,
    // keeps 1.
    ResetZoomSizes(zoom);
    EXPECT_EQ(zoom, (TZoomSettings{1, 66, 74, 4, 16}));
}

TEST(HudSettings, Defaults)
{
    const THudSettings s;
    EXPECT_EQ(s.WeaponIconsFontFamily, nullptr);
    EXPECT_EQ(s.HudStyle, HudStyles::HudBuilder);
    EXPECT_EQ(s.CustomHudIndex, 0);
    EXPECT_EQ(s.UseCustomHud, 0);
    EXPECT_EQ(s.PredefinedHudIndex, 9);
    EXPECT_EQ(s.PreviewBackgroundColor, (TRgbaColor{128, 128, 128, 255}));
    EXPECT_EQ(s.TooltipsStyle, TooltipsStyles::WithoutBackground);
    // Every custom build slot starts with the default HUD colours.
    for (const THudBuilderSettings& slot : s.CustomVeze)
        EXPECT_EQ(slot.Colors, THudColors());
}

TEST(HudSettings, ResetLeavesTheUsersBuildsAndTheFontFamily)
{
    THudSettings s;
    s.CustomVeze[7].HudLayoutType = 12;
    s.CustomVeze[7].Colors.Color_Health = {1, 2, 3, 4};
    s.WeaponIconsFontFamily = std::make_shared<const TFontFamily>(TFontFamily{u"KVX_HUD_R_WeaponIcons"});
    s.HudStyle = 2;
    s.CustomHudIndex = 7;
    s.UseCustomHud = 1;
    s.PredefinedHudIndex = 30;
    s.PreviewBackgroundColor = {0, 0, 0, 0};
    s.HealthPreviewState = 3;
    s.AmmoSecPreviewState = 2;
    s.TooltipsStyle = 2;

    // The reset restores the style, the indexes, the preview colour, the preview states and the
    // tooltips style. CustomVeze and WeaponIconsFontFamily keep what they held.
    s.ResetToDefaults();
    EXPECT_EQ(s.CustomVeze[7].HudLayoutType, 12);
    EXPECT_EQ(s.CustomVeze[7].Colors.Color_Health, (TRgbaColor{1, 2, 3, 4}));
    ASSERT_NE(s.WeaponIconsFontFamily, nullptr);
    EXPECT_EQ(s.HudStyle, 0);
    EXPECT_EQ(s.CustomHudIndex, 0);
    EXPECT_EQ(s.UseCustomHud, 0);
    EXPECT_EQ(s.PredefinedHudIndex, 9);
    EXPECT_EQ(s.PreviewBackgroundColor, (TRgbaColor{128, 128, 128, 255}));
    EXPECT_EQ(s.HealthPreviewState, 0);
    EXPECT_EQ(s.AmmoSecPreviewState, 0);
    EXPECT_EQ(s.TooltipsStyle, 1);
}

TEST(HudSettings, GetCustomHudStaysWithinTheSlots)
{
    THudSettings s;
    s.CustomHudIndex = 15;
    EXPECT_EQ(&s.GetCustomHud(), &s.CustomVeze[15]);
    const THudSettings& constSettings = s;
    EXPECT_EQ(&constSettings.GetCustomHud(), &s.CustomVeze[15]);
    // Index 15 is the last one kept. From 16 up to 65535, both overloads fall back to slot 0.
    for (const std::uint16_t stale : {16, 200, 65535}) {
        s.CustomHudIndex = stale;
        EXPECT_EQ(&s.GetCustomHud(), &s.CustomVeze[0]) << stale;
        EXPECT_EQ(&constSettings.GetCustomHud(), &s.CustomVeze[0]) << stale;
    }
}
