/*
 * Checks the HUD enum lookup functions: numbers-font names, faces and resources, the health, armor
 * and face icon glyphs, ammo icon font faces per HUD style, layout names and groups, correction
 * type names, and the small name tables. Face icon expectations come from a text table read by
 * ParseTextTable, and Cell turns each cell into UTF-16. Values past each table are checked to give
 * "Error!" for names and a space for glyphs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TextTable.h"
#include "model/HudEnums.h"

using namespace NS_KVX;
using kvx_test::ParseTextTable;
using kvx_test::TTextRow;

namespace {

// Cells are written in quotes; "sp" is one space.
std::u16string Cell(const std::string& cell)
{
    // The table writes a space glyph as sp.
    if (cell == "sp")
        return u" ";
    // A cell that starts with a quote loses its first and last characters; any other cell is taken
    // as it is.
    const std::string body = cell.size() >= 2 && cell.front() == '"' ? cell.substr(1, cell.size() - 2) : cell;
    // Each byte becomes one UTF-16 unit, so the cells must be ASCII.
    return std::u16string(body.begin(), body.end());
}

// value | single glyph | back glyph | double form | first glyph | second glyph
constexpr std::string_view FaceIconsTable = R"table(
    | 0 | "0" | sp | no | sp | sp |
    | 1 | "1" | "2" | yes | "1" | "3" |
    | 2 | "4" | sp | no | sp | sp |
    | 3 | "5" | sp | no | sp | sp |
    | 4 | "6" | "7" | no | sp | sp |
    | 5 | "8" | "9" | yes | "A" | "B" |
    | 6 | "C" | "D" | yes | "E" | "F" |
    | 7 | "G" | "H" | yes | "I" | "F" |
    | 8 | "J" | "K" | yes | "L" | "M" |
    | 9 | "N" | "P" | no | sp | sp |
    | 10 | "O" | "P" | no | sp | sp |
    | 11 | "Q" | "R" | yes | "S" | "T" |
    | 12 | "U" | "V" | no | sp | sp |
)table";

} // namespace

// Each numbers font has a name of its own in the lists and a face and a
// preview resource of its own (tests/data checks that each is shipped); past
// the table all three say so.
TEST(HudEnums, EveryNumbersFontHasItsOwnNameFaceAndResource)
{
    std::set<std::u16string> names;
    std::set<std::string> faces;
    std::set<std::u16string> resources;
    // Sets drop duplicates, so each size equals KvxNumbersFontCount only if every name, face and
    // resource is distinct.
    for (TKvxNumbersFont font = 0; font < KvxNumbersFontCount; ++font) {
        names.insert(KvxNumbersFontName(font));
        faces.insert(KvxNumbersFontFace(font));
        resources.insert(KvxNumbersFontResource(font));
    }
    EXPECT_EQ(names.size(), KvxNumbersFontCount);
    EXPECT_EQ(faces.size(), KvxNumbersFontCount);
    EXPECT_EQ(resources.size(), KvxNumbersFontCount);
    EXPECT_FALSE(names.count(u"Error!"));
    EXPECT_FALSE(faces.count("Error!"));
    EXPECT_FALSE(resources.count(u"Error!"));
    // Numbers fonts run from 0 to 23, and 24 gives the error text.
    EXPECT_EQ(std::u16string(KvxNumbersFontName(24)), u"Error!");
    EXPECT_EQ(std::string(KvxNumbersFontFace(24)), "Error!");
    EXPECT_EQ(std::u16string(KvxNumbersFontResource(65535)), u"Error!");
}

TEST(HudEnums, HealthAndArmorIconGlyphs)
{
    // Expected glyphs by index: icon i maps to character i of each string.
    const std::u16string health = u"02468ACEFIKLOQSUWYacefijm";
    const std::u16string armor = u"13579BDGHJMNPRTVXZbdghklmno";
    for (THudHealthIcon i = 0; i < HudHealthIconCount; ++i)
        EXPECT_EQ(HudHealthIconChar(i), health[i]) << i;
    for (THudArmorIcon i = 0; i < HudArmorIconCount; ++i)
        EXPECT_EQ(HudArmorIconChar(i), armor[i]) << i;
    // Both tables give 'm' at 24. Health ends there and armor ends at 26, and past either end the
    // glyph is a space.
    EXPECT_EQ(HudHealthIconChar(24), u'm');
    EXPECT_EQ(HudArmorIconChar(24), u'm');
    EXPECT_EQ(HudHealthIconChar(25), u' ');
    EXPECT_EQ(HudArmorIconChar(26), u'o');
    EXPECT_EQ(HudArmorIconChar(27), u' ');
    EXPECT_EQ(HudArmorIconChar(65535), u' ');
}

TEST(HudEnums, FaceIconLayers)
{
    const auto rows = ParseTextTable(FaceIconsTable);
    ASSERT_EQ(rows.size(), HudFaceIconCount);
    for (const TTextRow& row : rows) {
        // The first column gives the icon value, so each row is checked against its own icon
        // whatever its place in the table.
        const auto icon = static_cast<THudFaceIcon>(std::stoi(row[0]));
        SCOPED_TRACE("face icon " + row[0]);
        // Column 1 is the single glyph and column 2 is the glyph from HudFaceIconCharIndexed.
        EXPECT_EQ(std::u16string(1, HudFaceIconChar(icon)), Cell(row[1]));
        EXPECT_EQ(std::u16string(1, HudFaceIconCharIndexed(icon)), Cell(row[2]));
        // Only icons marked yes have a second glyph.
        EXPECT_EQ(HudFaceIconHasSecondGlyph(icon), row[3] == "yes");
        // Icons without a double form give a pair of spaces.
        const TFaceGlyphPair pair = HudFaceIconGlyphPair(icon);
        EXPECT_EQ(std::u16string(1, pair.First), Cell(row[4]));
        EXPECT_EQ(std::u16string(1, pair.Second), Cell(row[5]));
    }
}

TEST(HudEnums, FaceIconsPastTheTableDrawNothing)
{
    // 13 is the first face icon past the table.
    for (const THudFaceIcon icon : {13, 100, 65535}) {
        EXPECT_EQ(HudFaceIconChar(icon), u' ');
        EXPECT_EQ(HudFaceIconCharIndexed(icon), u' ');
        EXPECT_FALSE(HudFaceIconHasSecondGlyph(icon));
        EXPECT_EQ(HudFaceIconGlyphPair(icon), (TFaceGlyphPair{u' ', u' '}));
    }
}

// The HUD builder's ammo icon fonts each have a face and a preview resource
// of their own; a textured style brings its one font whatever the index.
TEST(HudEnums, AmmoIconsFonts)
{
    std::set<std::string> faces;
    std::set<std::u16string> resources;
    for (std::uint16_t index = 0; index < AmmoIconsFontCount; ++index) {
        // Under the HUD builder style the face follows the index, while resources take the index
        // alone.
        faces.insert(AmmoIconsFontFace(HudStyles::HudBuilder, index));
        resources.insert(AmmoIconsFontResource(index));
    }
    EXPECT_EQ(faces.size(), AmmoIconsFontCount);
    EXPECT_EQ(resources.size(), AmmoIconsFontCount);
    EXPECT_FALSE(faces.count("Error!"));
    EXPECT_FALSE(resources.count(u"Error!"));
    // Index 5 is past the ammo icon fonts.
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::HudBuilder, 5)), "Error!");
    EXPECT_EQ(std::u16string(AmmoIconsFontResource(5)), u"Error!");
    // Textured styles bring their own font whatever the layout's index.
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::RezedIdo, 0)), "KVX_HUD_AmmoIcons_RezedIdo");
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::Energy, 9)), "KVX_HUD_AmmoIcons_Energy");
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::DavizovIriro, 4)), "KVX_HUD_AmmoIcons_DavizovIriro");
    // Style 4 is past the styles, so index 0 still gives the error text.
    EXPECT_EQ(std::string(AmmoIconsFontFace(4, 0)), "Error!");
}

// Every layout has a name of its own, and the groups the code tells apart
// are the ones the names tell the user.
TEST(HudEnums, LayoutTypeNamesAndGroups)
{
    std::set<std::u16string> names;
    for (THudLayoutType t = 0; t < HudLayoutTypeCount; ++t) {
        const std::u16string name = HudLayoutTypeName(t);
        names.insert(name);
        // For every layout, membership in each group must match its name prefix.
        EXPECT_EQ(IsFaceViewLayout(t), name.starts_with(u"Face View")) << t;
        EXPECT_EQ(IsBorealAlyphLayout(t), name.starts_with(u"Vavudo Duzor")) << t;
    }
    EXPECT_EQ(names.size(), HudLayoutTypeCount);
    EXPECT_FALSE(names.count(u"Error!"));
    EXPECT_EQ(std::u16string(HudLayoutTypeName(22)), u"Error!");
    // The groups are fixed by number: face-view layouts are 16 to 21, and IsBorealAlyphLayout
    // covers 13 to 15. The loop runs to 29, past the 22 layouts, and IsNotFaceViewLayout stays the
    // exact negation there too.
    for (THudLayoutType t = 0; t < 30; ++t) {
        EXPECT_EQ(IsFaceViewLayout(t), t >= 16 && t <= 21) << t;
        EXPECT_EQ(IsNotFaceViewLayout(t), !(t >= 16 && t <= 21)) << t;
        EXPECT_EQ(IsBorealAlyphLayout(t), t >= 13 && t <= 15) << t;
    }
    // 65535 is not a face-view layout.
    EXPECT_FALSE(IsFaceViewLayout(65535));
}

TEST(HudEnums, EveryCorrectionTypeHasANameOfItsOwn)
{
    std::set<std::u16string> names;
    for (THudNumbersPositionCorrectionType t = 0; t < HudNumbersPositionCorrectionTypeCount; ++t)
        names.insert(HudNumbersPositionCorrectionTypeName(t));
    EXPECT_EQ(names.size(), HudNumbersPositionCorrectionTypeCount);
    EXPECT_FALSE(names.count(u"Error!"));
    // Correction types 0 to 7 have names, and 8 gives the error text.
    EXPECT_EQ(std::u16string(HudNumbersPositionCorrectionTypeName(8)), u"Error!");
}

TEST(HudEnums, SmallNameTables)
{
    const std::u16string error = u"Error!";
    // Spot checks on the names of bars, tooltips, HUD styles and presets, each with its first
    // value past the table.
    EXPECT_EQ(std::u16string(SuitPowerBarStyleName(3)), u"One Row");
    EXPECT_EQ(std::u16string(FlashlightPowerBarStyleName(0)), u"Big Blocks");
    EXPECT_EQ(SuitPowerBarStyleName(4), error);
    EXPECT_EQ(std::u16string(TooltipsStyleName(1)), u"Without background");
    EXPECT_EQ(std::u16string(TooltipsStyleName(2)), u"Fully invisible");
    EXPECT_EQ(TooltipsStyleName(3), error);
    EXPECT_EQ(std::u16string(HudStyleName(0)), u"HUD Builder");
    EXPECT_EQ(std::u16string(HudStyleName(3)), u"DavizovIriro");
    EXPECT_EQ(HudStyleName(4), error);
    EXPECT_EQ(std::u16string(HudBuilderPresetName(38)), u"Spartan 2012");
    EXPECT_EQ(std::u16string(HudBuilderPresetName(27)), u"AcidLime");
    EXPECT_EQ(std::u16string(HudBuilderPresetName(32)), u"CleanWhite");
    EXPECT_EQ(HudBuilderPresetName(39), error);
}

TEST(HudEnums, PreviewStateNames)
{
    EXPECT_EQ(std::u16string(HealthPreviewStateName(2)), u"Preview state: Damage taken");
    EXPECT_EQ(std::u16string(HealthPreviewStateName(3)), u"Preview state: Pulse");
    EXPECT_EQ(std::u16string(ArmorPreviewStateName(3)), u"Preview state: Empty");
    EXPECT_EQ(std::u16string(SuitPowerPreviewStateName(1)), u"Preview state: < 100 %");
    EXPECT_EQ(std::u16string(SuitPowerPreviewStateName(3)), u"Preview state: > 25 %");
    // Ammo and secondary ammo share the same state name for each valid state.
    for (std::uint16_t s = 0; s < PreviewStateCount; ++s)
        EXPECT_EQ(std::u16string(AmmoPreviewStateName(s)), std::u16string(AmmoSecPreviewStateName(s)));
    EXPECT_EQ(std::u16string(AmmoPreviewStateName(2)), u"Preview state: Decreased");
    // State 4 is past each of the five preview-state tables.
    for (auto name : {HealthPreviewStateName, ArmorPreviewStateName, SuitPowerPreviewStateName,
                      AmmoPreviewStateName, AmmoSecPreviewStateName})
        EXPECT_EQ(std::u16string(name(4)), u"Error!");
}
