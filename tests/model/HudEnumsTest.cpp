#include <gtest/gtest.h>

#include "TextTable.h"
#include "model/HudEnums.h"

using namespace NS_KVX;
using kvx_test::ParseTextTable;
using kvx_test::TTextRow;

namespace {

// Cells are written in quotes; "sp" is one space.
std::u16string Cell(const std::string& cell)
{
    if (cell == "sp")
        return u" ";
    const std::string body = cell.size() >= 2 && cell.front() == '"' ? cell.substr(1, cell.size() - 2) : cell;
    return std::u16string(body.begin(), body.end());
}

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// value | display name | face name | resource name
constexpr std::string_view NumbersFontsTable = R"table(
    | 0 | "HL2 Original" | "KVX_Nmb_Hl2Original" | "KVX_Nmb_R_Hl2Original" |
    | 1 | "HL2 Original Bold" | "KVX_Nmb_Hl2OriginalBold" | "KVX_Nmb_R_Hl2OriginalBold" |
    | 2 | "AndroidInsomnia (EZ)" | "KVX_Nmb_AndroidInsomnia" | "KVX_Nmb_R_AndroidInsomnia" |
    | 3 | "BloodyCre" | "KVX_Nmb_BloodyCre" | "KVX_Nmb_R_BloodyCre" |
    | 4 | "BudmoJigglish" | "KVX_Nmb_BudmoJigglish" | "KVX_Nmb_R_BudmoJigglish" |
    | 5 | "Circuit" | "KVX_Nmb_Circuit" | "KVX_Nmb_R_Circuit" |
    | 6 | "CyberwayRiders" | "KVX_Nmb_CyberwayRiders" | "KVX_Nmb_R_CyberwayRiders" |
    | 7 | "Digital" | "KVX_Nmb_Digital" | "KVX_Nmb_R_Digital" |
    | 8 | "Edo" | "KVX_Nmb_Edo" | "KVX_Nmb_R_Edo" |
    | 9 | "Eurocorp" | "KVX_Nmb_Eurocorp" | "KVX_Nmb_R_Eurocorp" |
    | 10 | "Frak (EZ2)" | "KVX_Nmb_Frak" | "KVX_Nmb_R_Frak" |
    | 11 | "Freshman" | "KVX_Nmb_Freshman" | "KVX_Nmb_R_Freshman" |
    | 12 | "JD" | "KVX_Nmb_JD" | "KVX_Nmb_R_JD" |
    | 13 | "KairosSansW1G (QC)" | "KVX_Nmb_KairosSansW1G" | "KVX_Nmb_R_KairosSansW1G" |
    | 14 | "LedDisplaySt" | "KVX_Nmb_LedDisplaySt" | "KVX_Nmb_R_LedDisplaySt" |
    | 15 | "LikeDoomEternal" | "KVX_Nmb_LikeDoomEternal" | "KVX_Nmb_R_LikeDoomEternal" |
    | 16 | "MotorBlock" | "KVX_Nmb_MotorBlock" | "KVX_Nmb_R_MotorBlock" |
    | 17 | "Punk" | "KVX_Nmb_Punk" | "KVX_Nmb_R_Punk" |
    | 18 | "Reflected" | "KVX_Nmb_Reflected" | "KVX_Nmb_R_Reflected" |
    | 19 | "Squartiqa4FLight" | "KVX_Nmb_Squartiqa4FLight" | "KVX_Nmb_R_Squartiqa4FLight" |
    | 20 | "Stoneyard" | "KVX_Nmb_Stoneyard" | "KVX_Nmb_R_Stoneyard" |
    | 21 | "TexasTroupe" | "KVX_Nmb_TexasTroupe" | "KVX_Nmb_R_TexasTroupe" |
    | 22 | "Topers" | "KVX_Nmb_Topers" | "KVX_Nmb_R_Topers" |
    | 23 | "Topersify" | "KVX_Nmb_Topersify" | "KVX_Nmb_R_Topersify" |
)table";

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

// index | face name | resource name
constexpr std::string_view AmmoIconsFontsTable = R"table(
    | 0 | "KVX_HUD_AmmoIcons1" | "KVX_HUD_R_AmmoIcons1" |
    | 1 | "KVX_HUD_AmmoIcons1_Mirrored" | "KVX_HUD_R_AmmoIcons1_Mirrored" |
    | 2 | "KVX_HUD_AmmoIcons2" | "KVX_HUD_R_AmmoIcons2" |
    | 3 | "KVX_HUD_AmmoIcons3" | "KVX_HUD_R_AmmoIcons3" |
    | 4 | "KVX_HUD_AmmoIcons_BorealAlyph" | "KVX_HUD_R_AmmoIcons_BorealAlyph" |
)table";

// value | name | value | name
constexpr std::string_view LayoutNamesTable = R"table(
    | 0 | "Default" | 11 | "Compact: Centered" |
    | 1 | "Default: Power under Health" | 12 | "Compact: Right" |
    | 2 | "Basic" | 13 | "Vavudo Duzor" |
    | 3 | "Basic: Power under Health" | 14 | "Vavudo Duzor: Partially Centered" |
    | 4 | "Both Sides" | 15 | "Vavudo Duzor: Centered" |
    | 5 | "Both Sides: Wide Ammo" | 16 | "Face View" |
    | 6 | "Classic Shooter" | 17 | "Face View: Power under Health" |
    | 7 | "Classic Shooter: Power under Health" | 18 | "Face View: Wide Ammo" |
    | 8 | "Centered" | 19 | "Face View: Wide Ammo, Power under Health" |
    | 9 | "Centered: Power under Health" | 20 | "Face View: Centered" |
    | 10 | "Compact: Left" | 21 | "Face View: Centered, Power under Health" |
)table";

// value | name | pair
constexpr std::string_view CorrectionTypesTable = R"table(
    | 0 | "Health" | health |
    | 1 | "Armor" | armor |
    | 2 | "Main Ammo" | main ammo |
    | 3 | "Ammo 2 (clip)" | clip ammo |
    | 4 | "Ammo Secondary" | secondary ammo |
    | 5 | "[If Ammo Icons ENABLED] Main Ammo" | main ammo with ammo icons |
    | 6 | "[If Ammo Icons ENABLED] Ammo 2 (clip)" | clip ammo with ammo icons |
    | 7 | "[If Ammo Icons ENABLED] Ammo Secondary" | secondary ammo with ammo icons |
)table";

} // namespace

TEST(HudEnums, NumbersFonts)
{
    const auto rows = ParseTextTable(NumbersFontsTable);
    ASSERT_EQ(rows.size(), KvxNumbersFontCount);
    for (const TTextRow& row : rows) {
        const auto font = static_cast<TKvxNumbersFont>(std::stoi(row[0]));
        EXPECT_EQ(KvxNumbersFontName(font), Cell(row[1]));
        EXPECT_EQ(KvxNumbersFontFace(font), Narrow(Cell(row[2])));
        EXPECT_EQ(KvxNumbersFontResource(font), Cell(row[3]));
    }
    EXPECT_EQ(std::u16string(KvxNumbersFontName(24)), u"Error!");
    EXPECT_EQ(std::string(KvxNumbersFontFace(24)), "Error!");
    EXPECT_EQ(std::u16string(KvxNumbersFontResource(65535)), u"Error!");
}

TEST(HudEnums, HealthAndArmorIconGlyphs)
{
    const std::u16string health = u"02468ACEFIKLOQSUWYacefijm";
    const std::u16string armor = u"13579BDGHJMNPRTVXZbdghklmno";
    for (THudHealthIcon i = 0; i < HudHealthIconCount; ++i)
        EXPECT_EQ(HudHealthIconChar(i), health[i]) << i;
    for (THudArmorIcon i = 0; i < HudArmorIconCount; ++i)
        EXPECT_EQ(HudArmorIconChar(i), armor[i]) << i;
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
        const auto icon = static_cast<THudFaceIcon>(std::stoi(row[0]));
        SCOPED_TRACE("face icon " + row[0]);
        EXPECT_EQ(std::u16string(1, HudFaceIconChar(icon)), Cell(row[1]));
        EXPECT_EQ(std::u16string(1, HudFaceIconCharIndexed(icon)), Cell(row[2]));
        EXPECT_EQ(HudFaceIconHasSecondGlyph(icon), row[3] == "yes");
        const TFaceGlyphPair pair = HudFaceIconGlyphPair(icon);
        EXPECT_EQ(std::u16string(1, pair.First), Cell(row[4]));
        EXPECT_EQ(std::u16string(1, pair.Second), Cell(row[5]));
    }
}

TEST(HudEnums, FaceIconsPastTheTableDrawNothing)
{
    for (const THudFaceIcon icon : {13, 100, 65535}) {
        EXPECT_EQ(HudFaceIconChar(icon), u' ');
        EXPECT_EQ(HudFaceIconCharIndexed(icon), u' ');
        EXPECT_FALSE(HudFaceIconHasSecondGlyph(icon));
        EXPECT_EQ(HudFaceIconGlyphPair(icon), (TFaceGlyphPair{u' ', u' '}));
    }
}

TEST(HudEnums, AmmoIconsFonts)
{
    const auto rows = ParseTextTable(AmmoIconsFontsTable);
    ASSERT_EQ(rows.size(), AmmoIconsFontCount);
    for (const TTextRow& row : rows) {
        const auto index = static_cast<std::uint16_t>(std::stoi(row[0]));
        EXPECT_EQ(AmmoIconsFontFace(HudStyles::HudBuilder, index), Narrow(Cell(row[1])));
        EXPECT_EQ(AmmoIconsFontResource(index), Cell(row[2]));
    }
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::HudBuilder, 5)), "Error!");
    EXPECT_EQ(std::u16string(AmmoIconsFontResource(5)), u"Error!");
    // Textured styles bring their own font whatever the layout's index.
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::RezedIdo, 0)), "KVX_HUD_AmmoIcons_RezedIdo");
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::Energy, 9)), "KVX_HUD_AmmoIcons_Energy");
    EXPECT_EQ(std::string(AmmoIconsFontFace(HudStyles::DavizovIriro, 4)), "KVX_HUD_AmmoIcons_DavizovIriro");
    EXPECT_EQ(std::string(AmmoIconsFontFace(4, 0)), "Error!");
}

TEST(HudEnums, LayoutTypeNamesAndGroups)
{
    std::size_t named = 0;
    for (const TTextRow& row : ParseTextTable(LayoutNamesTable)) {
        for (std::size_t half = 0; half + 1 < row.size(); half += 2) {
            EXPECT_EQ(HudLayoutTypeName(static_cast<THudLayoutType>(std::stoi(row[half]))), Cell(row[half + 1]));
            ++named;
        }
    }
    EXPECT_EQ(named, HudLayoutTypeCount);
    EXPECT_EQ(std::u16string(HudLayoutTypeName(22)), u"Error!");
    for (THudLayoutType t = 0; t < 30; ++t) {
        EXPECT_EQ(IsFaceViewLayout(t), t >= 16 && t <= 21) << t;
        EXPECT_EQ(IsNotFaceViewLayout(t), !(t >= 16 && t <= 21)) << t;
        EXPECT_EQ(IsBorealAlyphLayout(t), t >= 13 && t <= 15) << t;
    }
    EXPECT_FALSE(IsFaceViewLayout(65535));
}

TEST(HudEnums, CorrectionTypeNames)
{
    const auto rows = ParseTextTable(CorrectionTypesTable);
    ASSERT_EQ(rows.size(), HudNumbersPositionCorrectionTypeCount);
    for (const TTextRow& row : rows)
        EXPECT_EQ(HudNumbersPositionCorrectionTypeName(static_cast<std::uint16_t>(std::stoi(row[0]))),
                  Cell(row[1]));
    EXPECT_EQ(std::u16string(HudNumbersPositionCorrectionTypeName(8)), u"Error!");
}

TEST(HudEnums, SmallNameTables)
{
    const std::u16string error = u"Error!";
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
    for (std::uint16_t s = 0; s < PreviewStateCount; ++s)
        EXPECT_EQ(std::u16string(AmmoPreviewStateName(s)), std::u16string(AmmoSecPreviewStateName(s)));
    EXPECT_EQ(std::u16string(AmmoPreviewStateName(2)), u"Preview state: Decreased");
    for (auto name : {HealthPreviewStateName, ArmorPreviewStateName, SuitPowerPreviewStateName,
                      AmmoPreviewStateName, AmmoSecPreviewStateName})
        EXPECT_EQ(std::u16string(name(4)), u"Error!");
}
