/*
 * Checks the game font records: the defaults, and the weight, alignment and outline tables with
 * their out-of-range answers. It also checks how the extended record's custom face and its shared
 * font family handle behave across reset, reloads and copies.
 */
#include <gtest/gtest.h>

#include "model/GameFonts.h"

using namespace NS_KVX;

TEST(GameFonts, Defaults)
{
    const THl2Font f;
    EXPECT_EQ(f.Tall, 8);
    EXPECT_EQ(f.TallSecond, 8);
    EXPECT_EQ(f.Weight, 0);
    EXPECT_EQ(f.Antialias, 1);
    EXPECT_EQ(f.Scanlines, 0);
    EXPECT_EQ(f.HorzAlignment, FontAligns::Center);
    EXPECT_EQ(f.OutlineType, FontOutlines::None);
    const THl2FontExt e;
    EXPECT_EQ(e.CustomFont_Use, 0);
    EXPECT_TRUE(e.CustomFont_Name.empty());
    EXPECT_EQ(e.CustomFontFamily, nullptr);
    EXPECT_EQ(e.CustomFont_Tall, 8);
    EXPECT_EQ(e.CustomFont_TallSecond, 8);
}

TEST(GameFonts, EnumerationTables)
{
    // A weight index is a hundredth of the weight, so 9 gives 900. Index 10 is past the table and
    // gives 0 and the "Error!" name.
    EXPECT_EQ(FontWeightValue(0), 0);
    EXPECT_EQ(FontWeightValue(9), 900);
    EXPECT_EQ(FontWeightValue(10), 0);
    EXPECT_EQ(std::u16string(FontWeightName(2)), u"Extra Light (200)");
    EXPECT_EQ(std::u16string(FontWeightName(10)), u"Error!");
    EXPECT_EQ(std::u16string(FontHorzAlignmentName(2)), u"Right");
    EXPECT_EQ(std::u16string(FontHorzAlignmentName(3)), u"Error!");
    EXPECT_EQ(std::u16string(FontOutlineTypeName(2)), u"Dropshadow");
    EXPECT_EQ(std::u16string(FontOutlineTypeName(3)), u"Error!");
    EXPECT_EQ(HorzAlignmentToTextAlign(FontAligns::Left), 0u);
    EXPECT_EQ(HorzAlignmentToTextAlign(FontAligns::Center), 6u);
    EXPECT_EQ(HorzAlignmentToTextAlign(FontAligns::Right), 2u);
    // An alignment code outside the table gets the Left value 0.
    EXPECT_EQ(HorzAlignmentToTextAlign(7), 0u);
}

namespace {
// Builds a record with the caller's custom face name and the custom face switched on. The reload
// checks below depend on that switch being on.
THl2FontExt CustomFont(const std::u16string& name)
{
    return THl2FontExt(27, 13, 7, true, true, FontAligns::Right, FontOutlines::Outline, true, name, 30, 14);
}
} // namespace

TEST(GameFonts, ResetKeepsTheChosenFaceButTurnsItOff)
{
    THl2FontExt f = CustomFont(u"Arial");
    f.LoadFontFamily(true);
    ASSERT_TRUE(f.HasFontFamily());
    const auto family = f.CustomFontFamily;

    // Reset returns the base settings and both custom heights to their defaults and turns the
    // custom face off, but keeps the face name and the family handle. HasFontFamily still answers
    // false, so it depends on the face being in use and not only on the handle.
    f.Reset();
    EXPECT_TRUE(f.SameFontAs(THl2Font()));
    EXPECT_EQ(f.CustomFont_Use, 0);
    EXPECT_EQ(f.CustomFont_Tall, 8);
    EXPECT_EQ(f.CustomFont_TallSecond, 8);
    EXPECT_EQ(f.CustomFont_Name, u"Arial");
    EXPECT_EQ(f.CustomFontFamily, family);
    EXPECT_FALSE(f.IsCustomFontUsed());
    EXPECT_FALSE(f.HasFontFamily());
}

TEST(GameFonts, ResetThroughTheBaseReachesTheExtension)
{
    THl2FontExt f = CustomFont(u"Arial");
    THl2Font& base = f;
    // Reset called through a THl2Font reference must still clear the extension's custom switch.
    base.Reset();
    EXPECT_EQ(f.CustomFont_Use, 0);
}

TEST(GameFonts, LoadFontFamily)
{
    THl2FontExt f = CustomFont(u"Arial");
    f.LoadFontFamily(true);
    const auto first = f.CustomFontFamily;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, u"Arial");
    // Loading again with true and an unchanged name keeps the same handle. Loading with false
    // after a name change makes a new family.
    f.LoadFontFamily(true);
    EXPECT_EQ(f.CustomFontFamily, first);

    f.CustomFont_Name = u"Verdana";
    f.LoadFontFamily(false);
    ASSERT_NE(f.CustomFontFamily, first);
    EXPECT_EQ(f.CustomFontFamily->Name, u"Verdana");

    const auto held = f.CustomFontFamily;
    f.CustomFont_Use = 0;
    // With the custom face off, or with an empty name, loading leaves the held handle unchanged.
    f.LoadFontFamily(false);
    EXPECT_EQ(f.CustomFontFamily, held);
    f.CustomFont_Use = 1;
    f.CustomFont_Name.clear();
    f.LoadFontFamily(false);
    EXPECT_EQ(f.CustomFontFamily, held);
}

TEST(GameFonts, CopiesShareOneFamily)
{
    auto original = std::make_unique<THl2FontExt>(CustomFont(u"Arial"));
    original->LoadFontFamily(true);
    THl2FontExt copy = *original;
    EXPECT_EQ(copy.CustomFontFamily, original->CustomFontFamily);
    EXPECT_TRUE(copy.SameSettingsAs(*original));
    original.reset();
    ASSERT_NE(copy.CustomFontFamily, nullptr);
    EXPECT_EQ(copy.CustomFontFamily->Name, u"Arial");
    // Copies share one family handle. Once the original is gone, the copy holds the only reference
    // and the family still names Arial.
    EXPECT_EQ(copy.CustomFontFamily.use_count(), 1);
}
