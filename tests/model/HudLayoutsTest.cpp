/*
 * Checks the fixed table of HUD layouts that HudLayouts() returns, entry by entry and field by
 * field, together with the helpers that look values up in it. Positions are compared as the text
 * that AnchoredPositionToString produces. The expected text sits in pipe tables that
 * ParseTextTable turns into rows, and the first cell of each row is the layout index. Other tests
 * group layouts into families that share panel sizes, or check relations that must hold between
 * fields, such as swapped places mirroring the unswapped ones. The lookup helpers are also fed
 * indexes past the table's end, to pin down which entry or default they fall back to. Every test
 * only reads the shared table, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "TextTable.h"
#include "model/HudLayouts.h"

using namespace NS_KVX;
using kvx_test::ParseTextTable;
using kvx_test::SplitPair;

namespace {

// Turns a position into the same text the tables hold, such as "1", "r32" or "c-122", so that a
// failure prints both sides in readable form.
std::string Text(const TAnchoredPosition& p) { return AnchoredPositionToString(p); }

// Fills TAuxBarMetrics by aggregate initialisation in the order its members are declared, so the
// argument order here must follow that declaration.
TAuxBarMetrics Bar(std::uint16_t inset, std::uint16_t width, std::uint16_t chunk, std::uint16_t gap)
{
    return {inset, width, chunk, gap};
}

// # | HealthX | HealthY | ArmorX | ArmorY | AuxX | AuxY | AuxPanelWide / AuxPanelWideLong |
//   AnimatedAuxAllowed / LongAuxAllowed | FlashlightX | FlashlightY | FaceX, FaceY
constexpr std::string_view PanelsTable = R"table(
    | 0 | 1 | r32 | 134 | r32 | 1 | r45 | 112 / 245 | 1 / 1 | 267 | r25 | - |
    | 1 | 1 | r45 | 134 | r45 | 1 | r11 | 112 / 245 | 0 / 1 | 267 | r38 | - |
    | 2 | 1 | r32 | 134 | r32 | 1 | r45 | 112 / 245 | 1 / 1 | 267 | r25 | - |
    | 3 | 1 | r45 | 134 | r45 | 1 | r11 | 112 / 245 | 0 / 1 | 267 | r38 | - |
    | 4 | 1 | r45 | 1 | r79 | 1 | r11 | 112 / 0 | 0 / 0 | 1 | r106 | - |
    | 5 | 1 | r45 | 1 | r79 | 1 | r11 | 112 / 0 | 0 / 0 | 1 | r106 | - |
    | 6 | c-122 | r32 | c10 | r32 | c-122 | r45 | 112 / 244 | 1 / 1 | c125 | r25 | - |
    | 7 | c-122 | r45 | c10 | r45 | c-122 | r11 | 112 / 244 | 0 / 1 | c125 | r38 | - |
    | 8 | c-174 | r32 | c-59 | r32 | c-174 | r45 | 112 / 227 | 1 / 1 | c-213 | r25 | - |
    | 9 | c-174 | r45 | c-59 | r45 | c-174 | r11 | 112 / 227 | 0 / 1 | c-213 | r45 | - |
    | 10 | 1 | r45 | 1 | r79 | 1 | r11 | 112 / 0 | 0 / 0 | 1 | r106 | - |
    | 11 | c-113 | r45 | c-113 | r79 | c-113 | r11 | 112 / 0 | 0 / 0 | c-152 | r45 | - |
    | 12 | r113 | r45 | r113 | r79 | r113 | r11 | 112 / 0 | 0 / 0 | r256 | r45 | - |
    | 13 | 27 | r64 | 142 | r64 | 27 | r37 | 112 / 227 | 0 / 1 | 257 | r64 | - |
    | 14 | c-114 | r64 | c1 | r64 | c-114 | r37 | 112 / 227 | 0 / 1 | c-153 | r64 | - |
    | 15 | c-189 | r64 | c-74 | r64 | c-189 | r37 | 112 / 227 | 0 / 1 | c-228 | r64 | - |
    | 16 | c-106 | r32 | c34 | r32 | c-106 | r45 | 72 / 0 | 0 / 0 | c-145 | r25 | c-24, r49 |
    | 17 | c-106 | r45 | c34 | r45 | c-106 | r11 | 72 / 0 | 0 / 0 | c-145 | r38 | c-24, r49 |
    | 18 | c-106 | r32 | c34 | r32 | c-106 | r45 | 72 / 0 | 0 / 0 | c-145 | r25 | c-24, r49 |
    | 19 | c-106 | r45 | c34 | r45 | c-106 | r11 | 72 / 0 | 0 / 0 | c-145 | r38 | c-24, r49 |
    | 20 | c-166 | r32 | c-26 | r32 | c-166 | r45 | 72 / 0 | 0 / 0 | c-205 | r25 | c-84, r49 |
    | 21 | c-166 | r45 | c-26 | r45 | c-166 | r11 | 72 / 0 | 0 / 0 | c-205 | r38 | c-84, r49 |
)table";

// # | AmmoX | AmmoY | AmmoX_AmmoIcons | AmmoY_AmmoIcons | AmmoSecX | AmmoSecY | AmmoSecX_AmmoIcons |
//   AmmoSecY_AmmoIcons | AmmoIconsFont | AmmoIconsX | AmmoIconsY
constexpr std::string_view AmmoTable = R"table(
    | 0 | r136 | r32 | r156 | r45 | r32 | r32 | r52 | r32 | 2 | c-65 | r265 |
    | 1 | r136 | r45 | r156 | r45 | r32 | r45 | r52 | r45 | 3 | c-65 | r268 |
    | 2 | r102 | r32 | r102 | r45 | r32 | r66 | r52 | r79 | 0 | c-24 | r288 |
    | 3 | r102 | r45 | r102 | r45 | r32 | r79 | r52 | r79 | 0 | c-24 | r288 |
    | 4 | r102 | r45 | r102 | r45 | r32 | r79 | r52 | r79 | 0 | c-24 | r288 |
    | 5 | r136 | r45 | r156 | r45 | r32 | r45 | r52 | r45 | 3 | c-65 | r268 |
    | 6 | r102 | r32 | r102 | r45 | r32 | r66 | r52 | r79 | 0 | c-24 | r288 |
    | 7 | r102 | r45 | r102 | r45 | r32 | r79 | r52 | r79 | 0 | c-24 | r288 |
    | 8 | c73 | r32 | c73 | r45 | c177 | r32 | c177 | r32 | 2 | 164 | r265 |
    | 9 | c73 | r45 | c73 | r45 | c177 | r45 | c177 | r45 | 3 | 164 | r268 |
    | 10 | 116 | r45 | 116 | r45 | 116 | r79 | 116 | r79 | 1 | by resolution | r288 |
    | 11 | c2 | r45 | c2 | r45 | c2 | r79 | c2 | r79 | 1 | 25 | r288 |
    | 12 | r217 | r45 | r217 | r45 | r147 | r79 | r167 | r79 | 0 | c-139 | r288 |
    | 13 | r151 | r64 | r151 | r64 | r77 | r37 | r77 | r37 | 4 | c-92 | r283 |
    | 14 | r151 | r64 | r151 | r64 | r77 | r37 | r77 | r37 | 4 | c-92 | r283 |
    | 15 | c65 | r64 | c65 | r64 | c139 | r37 | c139 | r37 | 4 | 124 | r283 |
    | 16 | r102 | r32 | r102 | r45 | r32 | r66 | r52 | r79 | 0 | c-24 | r288 |
    | 17 | r102 | r45 | r102 | r45 | r32 | r79 | r52 | r79 | 0 | c-24 | r288 |
    | 18 | r136 | r32 | r156 | r45 | r32 | r32 | r52 | r32 | 2 | c-65 | r265 |
    | 19 | r136 | r45 | r156 | r45 | r32 | r45 | r52 | r45 | 3 | c-65 | r268 |
    | 20 | c66 | r32 | c66 | r45 | c170 | r32 | c170 | r32 | 2 | 157 | r265 |
    | 21 | c66 | r45 | c66 | r45 | c170 | r45 | c170 | r45 | 3 | 157 | r268 |
)table";

} // namespace

// Each entry's HudLayoutType must equal its index. Code can then index the table with a stored
// type, and a reordered table fails here.
TEST(HudLayouts, EveryEntryCarriesItsOwnType)
{
    const auto& layouts = HudLayouts();
    for (std::size_t i = 0; i < layouts.size(); ++i)
        EXPECT_EQ(layouts[i].HudLayoutType, i);
}

TEST(HudLayouts, PanelsSuitPowerAndFlashlight)
{
    const auto rows = ParseTextTable(PanelsTable);
    // ASSERT stops the test when the row count differs from HudLayoutTypeCount, so a missing or
    // extra row is reported once instead of as many field mismatches.
    ASSERT_EQ(rows.size(), HudLayoutTypeCount);
    for (const auto& row : rows) {
        // Rows are found by their first cell rather than by their order in the table, so the
        // table's row order does not affect the result.
        const THudLayout& l = HudLayouts()[std::stoul(row[0])];
        SCOPED_TRACE("layout " + row[0]);
        EXPECT_EQ(Text(l.HealthX), row[1]);
        EXPECT_EQ(Text(l.HealthY), row[2]);
        EXPECT_EQ(Text(l.ArmorX), row[3]);
        EXPECT_EQ(Text(l.ArmorY), row[4]);
        EXPECT_EQ(Text(l.AuxX), row[5]);
        EXPECT_EQ(Text(l.AuxY), row[6]);
        // A cell such as "112 / 245" holds the normal and long aux panel widths. Both halves are
        // compared with std::to_string output, so they must come back without the spaces around
        // the slash.
        const auto [wide, wideLong] = SplitPair(row[7], '/');
        EXPECT_EQ(std::to_string(l.AuxPanelWide), wide);
        EXPECT_EQ(std::to_string(l.AuxPanelWideLong), wideLong);
        const auto [animated, longBar] = SplitPair(row[8], '/');
        // The flags are compared as decimal text, so "0 / 1" means the animated bar is not allowed
        // and the long bar is.
        EXPECT_EQ(std::to_string(l.AnimatedAuxAllowed), animated);
        EXPECT_EQ(std::to_string(l.LongAuxAllowed), longBar);
        EXPECT_EQ(Text(l.FlashlightX), row[9]);
        EXPECT_EQ(Text(l.FlashlightY), row[10]);
        // "-" marks the layouts without a face panel (0 to 15). For these, both face coordinates
        // must equal a default-constructed position instead of being compared as text.
        if (row[11] == "-") {
            EXPECT_EQ(l.FaceX, TAnchoredPosition());
            EXPECT_EQ(l.FaceY, TAnchoredPosition());
        } else {
            // Layouts 16 to 21 give the face as "X, Y" in one cell. For example, layout 16 needs
            // FaceX "c-24" and FaceY "r49".
            const auto [faceX, faceY] = SplitPair(row[11], ',');
            EXPECT_EQ(Text(l.FaceX), faceX);
            EXPECT_EQ(Text(l.FaceY), faceY);
        }
    }
}

TEST(HudLayouts, AmmoSecondaryAmmoAndAmmoIcons)
{
    const auto rows = ParseTextTable(AmmoTable);
    // The ammo table also needs exactly one row per layout type before any row is checked.
    ASSERT_EQ(rows.size(), HudLayoutTypeCount);
    for (const auto& row : rows) {
        const THudLayout& l = HudLayouts()[std::stoul(row[0])];
        SCOPED_TRACE("layout " + row[0]);
        EXPECT_EQ(Text(l.AmmoX), row[1]);
        EXPECT_EQ(Text(l.AmmoY), row[2]);
        EXPECT_EQ(Text(l.AmmoX_AmmoIcons), row[3]);
        EXPECT_EQ(Text(l.AmmoY_AmmoIcons), row[4]);
        EXPECT_EQ(Text(l.AmmoSecX), row[5]);
        EXPECT_EQ(Text(l.AmmoSecY), row[6]);
        EXPECT_EQ(Text(l.AmmoSecX_AmmoIcons), row[7]);
        EXPECT_EQ(Text(l.AmmoSecY_AmmoIcons), row[8]);
        EXPECT_EQ(std::to_string(l.AmmoIconsFont), row[9]);
        // Only layout 10's row reads "by resolution". For that layout the X array is not compared
        // with a single value. For every other layout, each element of AmmoIconsX must hold the
        // same text, whichever resolution it belongs to.
        if (row[10] != "by resolution") {
            for (const TAnchoredPosition& x : l.AmmoIconsX)
                EXPECT_EQ(Text(x), row[10]);
        }
        EXPECT_EQ(Text(l.AmmoIconsY), row[11]);
        // The per-resolution flag must be set exactly for the "by resolution" row and clear for
        // all the others.
        EXPECT_EQ(l.AmmoIconsXByResolution, row[10] == "by resolution");
    }
}

TEST(HudLayouts, CompactLeftPlacesAmmoIconsByResolution)
{
    // X of the ammo icons from the left edge, resolution 0 to 30.
    const std::array<int, ResolutionCount> expected = {-221, -288, -262, -288, -237, -75,  -162, -162,
                                                       -181, -182, -182, -182, -181, -182, -181, -181,
                                                       -181, -182, -246, -246, -246, -245, -246, -288,
                                                       -289, -288, -288, -288, -288, -430, -431};
    // Each of the 31 resolution indexes must give its own value from the array, and always with
    // the Default anchor.
    const THudLayout& l = HudLayouts()[HudLayoutTypes::CompactLeft];
    for (TResolution r = 0; r < ResolutionCount; ++r)
        EXPECT_EQ(AmmoIconsXFor(l, r), TAnchoredPosition(expected[r], PosAnchors::Default)) << r;
    // A spot check outside the loop: resolution 29 gives -430, one of the two values far from the
    // rest.
    EXPECT_EQ(AmmoIconsXFor(l, 29).Value, -430);
    // The preview resolution must read -181, the value shared by several middle entries of the
    // array.
    EXPECT_EQ(AmmoIconsXFor(l, PreviewResolution).Value, -181);
}

TEST(HudLayouts, AmmoIconsXForAnUnknownResolutionIsTheDefaultResolutions)
{
    const THudLayout& l = HudLayouts()[HudLayoutTypes::CompactLeft];
    // ResolutionCount is the first index past the array. Instead of reading past the end, the
    // helper must answer as it does for DefaultResolution.
    EXPECT_EQ(AmmoIconsXFor(l, ResolutionCount), AmmoIconsXFor(l, DefaultResolution));
    // Even the largest 16-bit index falls back, which shows that the default resolution's entry is
    // -288.
    EXPECT_EQ(AmmoIconsXFor(l, 65535).Value, -288);
}

// One family's expected health and armor panel geometry. Entries lists the layout indexes that
// share it, and every other field applies to both panels.
struct TFamilySizes {
    std::vector<int> Entries;
    std::uint16_t PanelWide, PanelTall;
    std::int16_t TextX, TextY, DigitX, DigitY;
    std::uint16_t IconWide, IconTall;
};

TEST(HudLayouts, PanelSizesAndOffsetsByFamily)
{
    // The three families cover layouts 0–12, 13–15 and 16–21, which is every one of the 22
    // layouts. The first and third families agree on text offsets (-300, -300) and panel height
    // (31), but differ in width, digit X and icon panel size.
    const std::vector<TFamilySizes> families = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 112, 31, -300, -300, 44, 2, 36, 31},
        {{13, 14, 15}, 112, 24, 18, 13, 67, 3, 18, 18},
        {{16, 17, 18, 19, 20, 21}, 72, 31, -300, -300, 4, 2, 0, 0},
    };
    for (const TFamilySizes& f : families) {
        for (const int i : f.Entries) {
            const THudLayout& l = HudLayouts()[i];
            SCOPED_TRACE("layout " + std::to_string(i));
            // std::tie builds one tuple of references for health and one for armor. The loop
            // therefore checks both panels against the same family row without copying any fields.
            for (const auto& [wide, tall, textX, textY, digitX, digitY, iconWide, iconTall] :
                 {std::tie(l.HealthPanelWide, l.HealthPanelTall, l.HealthTextXPos, l.HealthTextYPos,
                           l.HealthDigitXPos, l.HealthDigitYPos, l.HealthIconPanelWide, l.HealthIconPanelTall),
                  std::tie(l.ArmorPanelWide, l.ArmorPanelTall, l.ArmorTextXPos, l.ArmorTextYPos, l.ArmorDigitXPos,
                           l.ArmorDigitYPos, l.ArmorIconPanelWide, l.ArmorIconPanelTall)}) {
                EXPECT_EQ(wide, f.PanelWide);
                EXPECT_EQ(tall, f.PanelTall);
                EXPECT_EQ(textX, f.TextX);
                EXPECT_EQ(textY, f.TextY);
                EXPECT_EQ(digitX, f.DigitX);
                EXPECT_EQ(digitY, f.DigitY);
                EXPECT_EQ(iconWide, f.IconWide);
                EXPECT_EQ(iconTall, f.IconTall);
            }
        }
    }
}

TEST(HudLayouts, IconPlaces)
{
    // In layouts 0 to 12 the health and armor icons sit exactly where their panels sit.
    for (int i = 0; i <= 12; ++i) {
        const THudLayout& l = HudLayouts()[i];
        EXPECT_EQ(l.HealthIconX, l.HealthX) << i;
        EXPECT_EQ(l.HealthIconY, l.HealthY) << i;
        EXPECT_EQ(l.ArmorIconX, l.ArmorX) << i;
        EXPECT_EQ(l.ArmorIconY, l.ArmorY) << i;
    }
    // In layouts 13 to 15 the icons share the panel X but use their own Y, "r58", instead of the
    // panel's "r64".
    for (int i = 13; i <= 15; ++i) {
        const THudLayout& l = HudLayouts()[i];
        EXPECT_EQ(l.HealthIconX, l.HealthX) << i;
        EXPECT_EQ(l.ArmorIconX, l.ArmorX) << i;
        EXPECT_EQ(Text(l.HealthIconY), "r58") << i;
        EXPECT_EQ(Text(l.ArmorIconY), "r58") << i;
    }
    // Layouts 16 to 21 place no icons. Every listed icon position, the swapped ones included,
    // stays at the default-constructed value.
    for (int i = 16; i <= 21; ++i) {
        const THudLayout& l = HudLayouts()[i];
        for (const TAnchoredPosition* p : {&l.HealthIconX, &l.HealthIconY, &l.ArmorIconX, &l.ArmorIconY,
                                           &l.HealthIconX_Swapped, &l.ArmorIconY_Swapped})
            EXPECT_EQ(*p, TAnchoredPosition()) << i;
    }
}

// Expected ammo and secondary-ammo panel geometry shared by a family of layouts. Entries lists the
// indexes, and the WithIcons fields apply when ammo icons are shown.
struct TAmmoSizes {
    std::vector<int> Entries;
    std::uint16_t Wide, Tall, TallWithIcons;
    std::int16_t TextX, TextY;
    std::int16_t Digit[4], DigitWithIcons[4];  // main X, Y, clip X, Y
    std::uint16_t SecWide, SecWideWithIcons, SecTall;
    std::int16_t SecDigit[2];
};

TEST(HudLayouts, AmmoSizesAndOffsetsByFamily)
{
    // Layouts 10 and 11 differ from the large first family only in the main digits' X, (54, 8)
    // instead of (5, 62). Layouts 13 to 15 differ in nearly every value.
    const std::vector<TAmmoSizes> families = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 18, 19, 20, 21}, 101, 31, 44, -300, -300, {5, 2, 62, 9},
         {5, 15, 62, 25}, 31, 51, 31, {5, 2}},
        {{10, 11}, 101, 31, 44, -300, -300, {54, 2, 8, 9}, {54, 15, 8, 25}, 31, 51, 31, {5, 2}},
        {{13, 14, 15}, 124, 24, 24, 3, 13, {57, 3, 97, 10}, {57, 3, 97, 10}, 50, 50, 24, {33, 3}},
    };
    for (const TAmmoSizes& f : families) {
        for (const int i : f.Entries) {
            const THudLayout& l = HudLayouts()[i];
            SCOPED_TRACE("layout " + std::to_string(i));
            EXPECT_EQ(l.AmmoPanelWide, f.Wide);
            EXPECT_EQ(l.AmmoPanelTall, f.Tall);
            EXPECT_EQ(l.AmmoPanelTall_AmmoIcons, f.TallWithIcons);
            EXPECT_EQ(l.AmmoTextXPos, f.TextX);
            EXPECT_EQ(l.AmmoTextYPos, f.TextY);
            EXPECT_EQ(l.AmmoDigitXPos, f.Digit[0]);
            EXPECT_EQ(l.AmmoDigitYPos, f.Digit[1]);
            EXPECT_EQ(l.AmmoDigit2XPos, f.Digit[2]);
            EXPECT_EQ(l.AmmoDigit2YPos, f.Digit[3]);
            EXPECT_EQ(l.AmmoDigitXPos_AmmoIcons, f.DigitWithIcons[0]);
            EXPECT_EQ(l.AmmoDigitYPos_AmmoIcons, f.DigitWithIcons[1]);
            EXPECT_EQ(l.AmmoDigit2XPos_AmmoIcons, f.DigitWithIcons[2]);
            EXPECT_EQ(l.AmmoDigit2YPos_AmmoIcons, f.DigitWithIcons[3]);
            EXPECT_EQ(l.AmmoSecPanelWide, f.SecWide);
            EXPECT_EQ(l.AmmoSecPanelWide_AmmoIcons, f.SecWideWithIcons);
            EXPECT_EQ(l.AmmoSecPanelTall, f.SecTall);
            EXPECT_EQ(l.AmmoSecDigitXPos, f.SecDigit[0]);
            EXPECT_EQ(l.AmmoSecDigitYPos, f.SecDigit[1]);
            // The bool converts to 0 or 1, so this reads 3 for layouts 13 to 15 and 2 for every
            // other layout.
            EXPECT_EQ(l.AmmoSecDigitYPos_AmmoIcons, 2 + (i >= 13 && i <= 15));
            // The alternative ammo-text flag is set only for layouts 13 to 15, the same family
            // whose ammo panel is 124 wide.
            EXPECT_EQ(l.UseAltAmmoTextSimulation, i >= 13 && i <= 15);
        }
    }
    // The secondary digit moves right with ammo icons where the panel widens beside it.
    for (int i = 0; i < HudLayoutTypeCount; ++i) {
        const bool moves = std::set<int>{0, 1, 5, 8, 9, 10, 11, 18, 19, 20, 21}.count(i) > 0;
        const bool boreal = i >= 13 && i <= 15;
        // The choice runs in order: layouts 13 to 15 give 33, the listed set gives 25, and every
        // remaining layout gives 5. For example, layout 2 is not in the set and must read 5.
        EXPECT_EQ(HudLayouts()[i].AmmoSecDigitXPos_AmmoIcons, boreal ? 33 : moves ? 25 : 5) << i;
    }
}

TEST(HudLayouts, AlternativeAmmoTextOfTheVavudoDuzorLayouts)
{
    // Only layouts 13 to 15 set the alternative ammo text place. Two of them use an "r" X and
    // layout 15 uses a "c" X, matching the way their AmmoX cells differ.
    EXPECT_EQ(Text(HudLayouts()[13].AltAmmoTextX), "r74");
    EXPECT_EQ(Text(HudLayouts()[14].AltAmmoTextX), "r74");
    EXPECT_EQ(Text(HudLayouts()[15].AltAmmoTextX), "c142");
    // The secondary panel's top (r37) plus the ammo caption's 13 units down.
    for (int i = 13; i <= 15; ++i)
        EXPECT_EQ(Text(HudLayouts()[i].AltAmmoTextY), "r24");
    // Layout 12 stands for the layouts without the alternative text, whose X stays
    // default-constructed.
    EXPECT_EQ(HudLayouts()[12].AltAmmoTextX, TAnchoredPosition());
}

TEST(HudLayouts, LongSuitPowerBarRows)
{
    // Each array gives four rows of the long suit power bar, one per bar style index. The three
    // groups differ in inset and in the widths of the last two rows.
    const std::array<TAuxBarMetrics, 4> sideBySide = {Bar(4, 240, 12, 4), Bar(4, 240, 4, 4), Bar(5, 236, 1, 1),
                                                      Bar(5, 235, 1, 0)};
    const std::array<TAuxBarMetrics, 4> classic = {Bar(4, 240, 12, 4), Bar(4, 240, 4, 4), Bar(4, 238, 1, 1),
                                                   Bar(4, 236, 1, 0)};
    const std::array<TAuxBarMetrics, 4> narrow = {Bar(4, 224, 12, 4), Bar(4, 224, 4, 4), Bar(4, 221, 1, 1),
                                                  Bar(4, 220, 1, 0)};
    // Value-initialised, so layouts without a long bar must hold all-zero metrics.
    const std::array<TAuxBarMetrics, 4> none{};
    for (int i = 0; i < HudLayoutTypeCount; ++i) {
        // Layouts 0–3, 6–9 and 13–15 get non-zero rows. These are exactly the layouts whose
        // LongAuxAllowed flag is 1 in the panels table.
        const auto& expected = i <= 3                                        ? sideBySide
                               : (i == 6 || i == 7)                          ? classic
                               : (i == 8 || i == 9 || (i >= 13 && i <= 15)) ? narrow
                                                                             : none;
        EXPECT_EQ(HudLayouts()[i].LongAuxBar, expected) << i;
    }
}

TEST(HudLayouts, SwappedPlacesAndTeamPanelHoldInEveryLayout)
{
    // These relations hold for every layout. Health and armor trade places and icon places, the
    // aux panel takes armor's X but keeps its own Y, and the team panel sits at (1, 12) with the
    // Default anchor.
    for (const THudLayout& l : HudLayouts()) {
        SCOPED_TRACE("layout " + std::to_string(l.HudLayoutType));
        EXPECT_EQ(l.HealthX_Swapped, l.ArmorX);
        EXPECT_EQ(l.HealthY_Swapped, l.ArmorY);
        EXPECT_EQ(l.ArmorX_Swapped, l.HealthX);
        EXPECT_EQ(l.ArmorY_Swapped, l.HealthY);
        EXPECT_EQ(l.HealthIconX_Swapped, l.ArmorIconX);
        EXPECT_EQ(l.HealthIconY_Swapped, l.ArmorIconY);
        EXPECT_EQ(l.ArmorIconX_Swapped, l.HealthIconX);
        EXPECT_EQ(l.ArmorIconY_Swapped, l.HealthIconY);
        EXPECT_EQ(l.AuxX_Swapped, l.ArmorX);
        EXPECT_EQ(l.AuxY_Swapped, l.AuxY);
        EXPECT_EQ(l.TeamX, TAnchoredPosition(1, PosAnchors::Default));
        EXPECT_EQ(l.TeamY, TAnchoredPosition(12, PosAnchors::Default));
    }
}

TEST(HudLayouts, DefaultLayoutSwapped)
{
    const THudLayout& l = HudLayouts()[0];
    // From layout 0's row: armor sits at "134 r32", so health moves there, and armor takes
    // health's "1 r32". The aux panel becomes armor's X, 134, paired with its own Y, r45.
    EXPECT_EQ(AnchoredPairToString(l.HealthX_Swapped, l.HealthY_Swapped), "134 r32");
    EXPECT_EQ(AnchoredPairToString(l.ArmorX_Swapped, l.ArmorY_Swapped), "1 r32");
    EXPECT_EQ(AnchoredPairToString(l.AuxX_Swapped, l.AuxY_Swapped), "134 r45");
}

TEST(HudLayouts, CompactCentredDiffersFromCompactLeftOnlyInWhatItMoves)
{
    // A copy, so that its members can be overwritten while the shared table stays untouched.
    THudLayout left = HudLayouts()[10];
    const THudLayout& centred = HudLayouts()[11];
    // Both compact layouts belong to the ammo family with digit X positions 54 and 8, so these
    // members need no copying below.
    EXPECT_EQ(centred.AmmoDigitXPos, 54);
    EXPECT_EQ(centred.AmmoDigit2XPos, 8);
    // Move entry 10's moved members over; then the two must be equal.
    left.HudLayoutType = centred.HudLayoutType;
    // Every pointer in the list points to a TAnchoredPosition member, which lets the braced list
    // deduce one element type. These are the positions the centred layout moves.
    for (auto member : {&THudLayout::HealthX, &THudLayout::HealthIconX, &THudLayout::ArmorX, &THudLayout::ArmorIconX,
                        &THudLayout::AuxX, &THudLayout::HealthX_Swapped, &THudLayout::HealthIconX_Swapped,
                        &THudLayout::ArmorX_Swapped, &THudLayout::ArmorIconX_Swapped, &THudLayout::AuxX_Swapped,
                        &THudLayout::FlashlightX, &THudLayout::FlashlightY, &THudLayout::AmmoX,
                        &THudLayout::AmmoX_AmmoIcons, &THudLayout::AmmoSecX, &THudLayout::AmmoSecX_AmmoIcons})
        left.*member = centred.*member;
    left.AmmoIconsXByResolution = centred.AmmoIconsXByResolution;
    // Copied separately: entry 10 takes its X by resolution while entry 11 uses the fixed value
    // "c2", so both the flag and the whole array must follow.
    left.AmmoIconsX = centred.AmmoIconsX;
    // Whole-struct equality proves that no member outside the copied list differs between the two
    // layouts.
    EXPECT_EQ(left, centred);
}

TEST(HudLayouts, LookupByAStoredTypeStaysInTheTable)
{
    // An index inside the table returns a reference to that very entry, not to a copy of it.
    EXPECT_EQ(&HudLayoutFor(21), &HudLayouts()[21]);
    // 22 is HudLayoutTypeCount, the first index past the end, and it falls back to entry 0. The
    // largest 16-bit value does the same.
    EXPECT_EQ(&HudLayoutFor(22), &HudLayouts()[0]);
    EXPECT_EQ(&HudLayoutFor(65535), &HudLayouts()[0]);
}

TEST(HudLayouts, RaisedSuitPowerPanelOfTheAnimatedBar)
{
    // For layout 0 the result is "r57", which equals its AuxY r45 plus 12. The boolean argument
    // does not change it.
    EXPECT_EQ(Text(HudLayout_PanelPosMinus12(HudLayouts()[0], false)), "r57");
    EXPECT_EQ(Text(HudLayout_PanelPosMinus12(HudLayouts()[0], true)), "r57");
    // Layout 4 shows the same relation: its AuxY r11 plus 12 gives "r23".
    EXPECT_EQ(Text(HudLayout_PanelPosMinus12(HudLayouts()[4], false)), "r23");
}

TEST(HudLayouts, ScalingToPixels)
{
    // The value is scaled by width/640: 320 × 1280 / 640 = 640. The Y version scales by
    // height/480: 240 × 960 / 480 = 480.
    EXPECT_FLOAT_EQ(ScaleX640(1280, 320), 640.0f);
    EXPECT_FLOAT_EQ(ScaleY480(960, 240), 480.0f);
    // Negative values scale the same way, -64 × 100 / 640 = -10. At a height of exactly 480 the Y
    // value comes back unchanged.
    EXPECT_FLOAT_EQ(ScaleX640(100, -64), -10.0f);
    EXPECT_FLOAT_EQ(ScaleY480(480, -1000), -1000.0f);
}

TEST(HudLayouts, SuitPowerBarGeometryOfABuild)
{
    THudBuilderSettings build;
    build.HudLayoutType = 0;
    build.AuxPower.SuitPowerBarStyle = BarStyles::SmallBlocks;
    // Layout 0 without the long bar gives the general AuxBarMetrics row for the style.
    EXPECT_EQ(SuitPowerBarMetricsFor(build), AuxBarMetrics[2]);
    build.AuxPower.LongSuitBar = 1;
    // With the long bar on, the same style gives the layout's own long row, sideBySide[2] from
    // LongSuitBarRows.
    EXPECT_EQ(SuitPowerBarMetricsFor(build), Bar(5, 236, 1, 1));
    // Face View layouts have no long bar; they use their own short rows.
    build.HudLayoutType = 18;
    // Layout 18 does not allow the long bar, so the flag is ignored. The same style that gave row
    // 2 on layout 0 gives row 6 here.
    EXPECT_EQ(SuitPowerBarMetricsFor(build), AuxBarMetrics[6]);
    build.AuxPower.LongSuitBar = 0;
    build.AuxPower.SuitPowerBarStyle = 4;
    // With style 4 and no long bar, row 4 is chosen.
    EXPECT_EQ(SuitPowerBarMetricsFor(build), AuxBarMetrics[4]);
    build.HudLayoutType = 40;
    // Layout 40 lies past the table's end and gives row 0.
    EXPECT_EQ(SuitPowerBarMetricsFor(build), AuxBarMetrics[0]);
    EXPECT_EQ(FlashlightBarMetricsFor(3), FlashlightBarMetrics[3]);
    // Flashlight style 4 lies outside FlashlightBarMetrics, so row 0 is returned, while style 3
    // reads its own row.
    EXPECT_EQ(FlashlightBarMetricsFor(4), FlashlightBarMetrics[0]);
}
