/*
 * Tests how a TCrosshairSettings is written to and read from a "[Crosshair]" section of a
 * TIniFile, one key group at a time. Each test builds a file in the fixture's folder, either
 * through the write and export functions or by hand with IniWith. It then checks the raw lines
 * with SectionLines or reads them back into a set. Together they pin the key count and order, the
 * ranges and fallbacks a read applies to each element field, the rule that weapons take the common
 * colour, and how a failed key ends only its own group.
 */
#include <gtest/gtest.h>

#include "settings/CrosshairKeys.h"
#include "settings/ExportFiles.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class CrosshairKeysTest : public SettingsFolderTest {
protected:
    // Appends the given text right after the header with nothing added, so each caller ends every
    // line with "\r\n" itself.
    TIniFile IniWith(std::string_view lines)
    {
        Put(File("c.ini"), "[Crosshair]\r\n" + std::string(lines));
        return TIniFile(File("c.ini"));
    }
};

// A set with a value in every field that differs from the defaults.
TCrosshairSettings SampleSet()
{
    // Every field set below must differ from the default-constructed value, so a read that ignored
    // a field would still leave a visible mismatch.
    TCrosshairSettings set;
    set.AmmoIconsDisabledOrHiRes = true;
    set.DifferentCrosshairs = true;
    set.MMOD_HitMarkersEnabled = false;
    // The defaults are {true, false, false, false}, as the export test pins with 1, 0, 0, 0, so
    // every slot changes here.
    set.SingleEnabled = {false, true, false, true};
    // Each Single element carries its own index in Symbol, Tall and the red byte, so a read that
    // swapped two slots would fail.
    for (std::size_t i = 0; i < set.Single.size(); ++i)
        set.Single[i] = TCrosshairElement{std::uint16_t(10 + i),
                                          {std::uint8_t(i), 0x57, 0xB7},
                                          std::uint16_t(41 + i),
                                          false,
                                          true,
                                          true,
                                          false,
                                          true};
    // Weapon colours start empty because the common colour set below replaces them; the round trip
    // needs them equal to it, since a read gives every weapon the common colour.
    for (std::size_t i = 0; i < set.MultiCrosshairs.size(); ++i)
        set.MultiCrosshairs[i] =
            TCrosshairElement{std::uint16_t(100 + i), {}, std::uint16_t(50 + i), true, false, false, true, false};
    for (std::size_t i = 0; i < set.HitMarkers.size(); ++i)
        set.HitMarkers[i] = TCrosshairElement{std::uint16_t(120 + i),
                                              {0xAA, std::uint8_t(i), 0x01},
                                              std::uint16_t(60 + i),
                                              true,
                                              false,
                                              true,
                                              true,
                                              true};
    SetMultiCrosshairsColor(set, TRgbColor{0x12, 0xAB, 0xEF});
    return set;
}

TEST_F(CrosshairKeysTest, ExportOfTheDefaultsIsOneSectionOf164KeysInOrder)
{
    // Both fixtures use default-constructed settings, so every value in the head and the
    // Physcannon slice is a default.
    ASSERT_TRUE(ExportCrosshairToFile(TCrosshairSettings{}, File("cross.ini")));
    EXPECT_EQ(Headers(File("cross.ini")), (std::vector<std::string>{"Crosshair"}));
    const std::vector<std::string> lines = SectionLines(File("cross.ini"), "Crosshair");
    // 164 works out as 3 switches, 4 SingleEnabled keys and 4 Single groups of 8 keys (entries 0
    // to 38), then MultiCrosshairsColor at 39, six-key weapon groups over entries 40 to 135, and
    // seven-key hit-marker groups over 136 to 163.
    ASSERT_EQ(lines.size(), 164u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 15);
    EXPECT_EQ(head, (std::vector<std::string>{"AmmoIconsDisabledOrHiRes=0", "DifferentCrosshairs=0",
                                              "MMOD_HitMarkersEnabled=1", "SingleEnabled1=1", "SingleEnabled2=0",
                                              "SingleEnabled3=0", "SingleEnabled4=0", "Single1_Symbol=29",
                                              "Single1_Color=B40000", "Single1_Tall=40", "Single1_Outline=1",
                                              "Single1_OutlineAntialias=0", "Single1_Antialias=0",
                                              "Single1_Transparency=0", "Single1_Scanlines=0"}));
    EXPECT_EQ(lines[38].substr(0, 18), "Single4_Scanlines=");
    EXPECT_EQ(lines[39].substr(0, 21), "MultiCrosshairsColor=");
    // A weapon group has no Color and no OutlineAntialias key; 96 keys from entry 40 make 16
    // groups, so MMOD_GluonGun starting at 130 is the last of them.
    const std::vector<std::string> physcannon(lines.begin() + 40, lines.begin() + 46);
    EXPECT_EQ(physcannon, (std::vector<std::string>{"Physcannon_Symbol=101", "Physcannon_Tall=72",
                                                    "Physcannon_Outline=0", "Physcannon_Antialias=1",
                                                    "Physcannon_Transparency=0", "Physcannon_Scanlines=0"}));
    EXPECT_EQ(lines[130].substr(0, 21), "MMOD_GluonGun_Symbol=");
    EXPECT_EQ(lines[136].substr(0, 29), "MMOD_HitMarker_Common_Symbol=");
    // Hit markers do store Color but not OutlineAntialias; 28 keys from 136 make four groups,
    // which ends with the Shotgun marker.
    EXPECT_EQ(lines[137].substr(0, 28), "MMOD_HitMarker_Common_Color=");
    EXPECT_EQ(lines[163].substr(0, 33), "MMOD_HitMarker_Shotgun_Scanlines=");
}

TEST_F(CrosshairKeysTest, WrittenSetReadsBackIntoAnotherSet)
{
    {
        // The writer lives only in this scope and is gone before a separate TIniFile reads the
        // file.
        TIniFile ini(File("c.ini"));
        EXPECT_TRUE(WriteCrosshairSettings(ini, SampleSet()));
    }
    const TIniFile ini(File("c.ini"));
    // Starting from the defaults means every field that matches below must have come from the
    // file.
    TCrosshairSettings set; // the defaults
    EXPECT_TRUE(ReadCrosshairSettings(ini, set));
    const TCrosshairSettings expected = SampleSet();
    EXPECT_EQ(set.AmmoIconsDisabledOrHiRes, expected.AmmoIconsDisabledOrHiRes);
    EXPECT_EQ(set.DifferentCrosshairs, expected.DifferentCrosshairs);
    EXPECT_EQ(set.MMOD_HitMarkersEnabled, expected.MMOD_HitMarkersEnabled);
    EXPECT_EQ(set.SingleEnabled, expected.SingleEnabled);
    EXPECT_EQ(set.Single, expected.Single);
    EXPECT_EQ(set.MultiCrosshairsColor, expected.MultiCrosshairsColor);
    // The outline-antialias switch of weapons and hit markers is not stored.
    for (std::size_t i = 0; i < set.MultiCrosshairs.size(); ++i) {
        // Copies the expected element but takes OutlineAntialias from the read one, so only that
        // one field is left out of the comparison.
        TCrosshairElement weapon = expected.MultiCrosshairs[i];
        weapon.OutlineAntialias = set.MultiCrosshairs[i].OutlineAntialias;
        EXPECT_EQ(set.MultiCrosshairs[i], weapon);
    }
    for (std::size_t i = 0; i < set.HitMarkers.size(); ++i) {
        TCrosshairElement marker = expected.HitMarkers[i];
        marker.OutlineAntialias = set.HitMarkers[i].OutlineAntialias;
        EXPECT_EQ(set.HitMarkers[i], marker);
    }
}

TEST_F(CrosshairKeysTest, ElementKeysFallBackToTheCurrentValues)
{
    // Each prefix is a group holding just one crafted key; every other key of that group is
    // missing and must leave its field alone.
    const TIniFile ini = IniWith("T30_Tall=30\r\nT100_Tall=100\r\nTNeg_Tall=-5\r\nTHex_Tall=0x30\r\nTText_Tall=abc\r\n"
                                 "S129_Symbol=129\r\nS130_Symbol=130\r\nSNeg_Symbol=-1\r\nSText_Symbol=x\r\n"
                                 "CLow_Color=0a0b0c\r\nCFour_Color=1122\r\nCThree_Color=123\r\nCEmpty_Color=\r\n"
                                 "CBad_Color=12345Z\r\nCEight_Color=112233FF\r\n"
                                 "B_Outline=2\r\nB_Antialias=yes\r\nB_OutlineAntialias=1\r\n");
    // Tall 55 lies inside the accepted range and Antialias starts on, so both a clamp and a
    // needless overwrite would show.
    const TCrosshairElement start{5, {1, 2, 3}, 55, false, false, true, false, false};
    struct Case {
        const char16_t* prefix;
        TCrosshairElement expected;
    };
    // Tall is held to 40..72: 30 and -5 become 40, 100 becomes 72, "0x30" is taken as hex 48, and
    // text keeps 55. Symbol 129 is accepted, while 130, -1 and text are refused. A colour with six
    // digits sets all three bytes and one with four sets only the first two; three digits, an
    // empty value, a bad digit or eight digits are refused. Outline=2 reads as on.
    const Case cases[] = {
        {u"Missing_", start},
        {u"T30_", {5, {1, 2, 3}, 40, false, false, true, false, false}},
        {u"T100_", {5, {1, 2, 3}, 72, false, false, true, false, false}},
        {u"TNeg_", {5, {1, 2, 3}, 40, false, false, true, false, false}},
        {u"THex_", {5, {1, 2, 3}, 48, false, false, true, false, false}},
        {u"TText_", start},
        {u"S129_", {129, {1, 2, 3}, 55, false, false, true, false, false}},
        {u"S130_", start},
        {u"SNeg_", start},
        {u"SText_", start},
        {u"CLow_", {5, {10, 11, 12}, 55, false, false, true, false, false}},
        {u"CFour_", {5, {0x11, 0x22, 3}, 55, false, false, true, false, false}},
        {u"CThree_", start},
        {u"CEmpty_", start},
        {u"CBad_", start},
        {u"CEight_", start}, // more digits than the colour holds
        {u"B_", {5, {1, 2, 3}, 55, true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE wants a narrow string, so the char16_t prefix is copied one unit per char,
        // which keeps the ASCII prefixes readable.
        SCOPED_TRACE(std::string(c.prefix, c.prefix + std::char_traits<char16_t>::length(c.prefix)));
        TCrosshairElement element = start;
        // Both switches are true, so this read also takes the Color and OutlineAntialias keys that
        // weapon groups leave out.
        EXPECT_TRUE(ReadCrosshairElement(ini, u"Crosshair", c.prefix, element, true, true));
        EXPECT_EQ(element, c.expected);
    }
    // A size below the range is raised even when the group has no keys.
    TCrosshairElement small = start;
    small.Tall = 30;
    // The result is ignored; only the clamp matters: Tall 30 with no Tall key still comes out as
    // 40.
    ReadCrosshairElement(ini, u"Crosshair", u"Missing_", small, false, false);
    EXPECT_EQ(small.Tall, 40);
    // Without the switches the optional keys are ignored.
    TCrosshairElement plain = start;
    // With both switches off, CLow_Color and B_OutlineAntialias=1 are skipped, while the other
    // keys of those groups would still apply.
    ReadCrosshairElement(ini, u"Crosshair", u"CLow_", plain, false, false);
    ReadCrosshairElement(ini, u"Crosshair", u"B_", plain, false, false);
    EXPECT_EQ(plain.Color, start.Color);
    EXPECT_FALSE(plain.OutlineAntialias);
}

TEST_F(CrosshairKeysTest, ElementGroupsCarryTheirOptionalKeysOnly)
{
    const TCrosshairElement element{7, {1, 2, 3}, 30, false, true, false, false, false};
    {
        TIniFile ini(File("e.ini"));
        // Group A gets the six keys a weapon group has; group B adds Color after Symbol and
        // OutlineAntialias after Outline.
        WriteCrosshairElement(ini, u"S", u"A_", element, false, false);
        WriteCrosshairElement(ini, u"S", u"B_", element, true, true);
    }
    EXPECT_EQ(SectionLines(File("e.ini"), "S"),
              (std::vector<std::string>{"A_Symbol=7", "A_Tall=30", "A_Outline=0", "A_Antialias=0", "A_Transparency=0",
                                        "A_Scanlines=0", "B_Symbol=7", "B_Color=010203", "B_Tall=30", "B_Outline=0",
                                        "B_OutlineAntialias=1", "B_Antialias=0", "B_Transparency=0", "B_Scanlines=0"}));
}

TEST_F(CrosshairKeysTest, SectionWithoutKeysKeepsTheSetButTheLayerSwitches)
{
    // The section exists but has no keys at all.
    const TIniFile ini = IniWith("");
    TCrosshairSettings set = SampleSet();
    // One weapon is put out of line so the test shows that a read puts the common colour back even
    // when no colour key exists.
    set.MultiCrosshairs[3].Color = {9, 9, 9}; // out of line with the common colour
    EXPECT_TRUE(ReadCrosshairSettings(ini, set));
    const TCrosshairSettings expected = SampleSet();
    EXPECT_TRUE(set.AmmoIconsDisabledOrHiRes);
    EXPECT_TRUE(set.DifferentCrosshairs);
    EXPECT_FALSE(set.MMOD_HitMarkersEnabled);
    // The missing SingleEnabled keys do not keep the sample's {false, true, false, true}; they
    // come back as the defaults.
    EXPECT_EQ(set.SingleEnabled, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(set.MultiCrosshairsColor, expected.MultiCrosshairsColor);
    EXPECT_EQ(set.MultiCrosshairs[3].Color, expected.MultiCrosshairsColor);
    EXPECT_EQ(set.HitMarkers, expected.HitMarkers);
}

TEST_F(CrosshairKeysTest, CommonColourRulesAndHandEditedKeys)
{
    struct Case {
        const char* value;
        TRgbColor expected; // from the common colour 12ABEF
    };
    // From the common colour 12ABEF, six digits replace it fully and four replace red and green
    // but keep blue EF. Five digits, an empty value, a bad digit or eight digits all keep 12ABEF.
    const Case cases[] = {
        {"a0b0c0", {0xA0, 0xB0, 0xC0}}, {"A0B0", {0xA0, 0xB0, 0xEF}},   {"A0B0C", {0x12, 0xAB, 0xEF}},
        {"", {0x12, 0xAB, 0xEF}},       {"A0B0CX", {0x12, 0xAB, 0xEF}}, {"A0B0C0FF", {0x12, 0xAB, 0xEF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const TIniFile ini =
            IniWith(std::string("MultiCrosshairsColor=") + c.value + "\r\nPistol_Color=FFFFFF\r\nSingleEnabled1=0\r\n");
        TCrosshairSettings set = SampleSet();
        EXPECT_TRUE(ReadCrosshairSettings(ini, set));
        EXPECT_EQ(set.MultiCrosshairsColor, c.expected);
        EXPECT_EQ(set.MultiCrosshairs[CrosshairWeapons::Pistol].Color, c.expected);      // its own key is ignored
        EXPECT_EQ(set.SingleEnabled, (std::array<bool, 4>{false, false, false, false})); // no layer comes back on
    }
}

TEST_F(CrosshairKeysTest, FailedElementMakesTheSectionWriteFalseButTheRestIsWritten)
{
    {
        // FailAt makes the write of the key Pistol_Tall fail.
        TIniFile ini(File("c.ini"), FailAt(TIniAccess::Write, u"Pistol_Tall"));
        // The failure ends the Pistol group only; the write still reports false, yet every group
        // after it is written.
        EXPECT_FALSE(WriteCrosshairSettings(ini, SampleSet()));
    }
    const std::vector<std::string> lines = SectionLines(File("c.ini"), "Crosshair");
    EXPECT_EQ(lines.size(), 164u - 5u); // Pistol_Tall and the four keys after it in that group
    EXPECT_EQ(lines.back().substr(0, 33), "MMOD_HitMarker_Shotgun_Scanlines=");
}

} // namespace
