/*
 * Tests the value helpers of the settings code against small ini files. It covers colour text and
 * parsing, integer reads with clamping, key prefixes and 16-bit truncation, index limits, and
 * anchored positions stored as key pairs. Files are built with the fixture's Put and read back
 * through TIniFile, optionally with hooks that make one key's access fail.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "settings/SettingsValues.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class SettingsValuesTest : public SettingsFolderTest {
protected:
    // An ini file holding the given lines in the section "S".
    TIniFile IniWith(std::string_view lines, TIniHooks hooks = {})
    {
        // The text always starts with the "[S]" header, so the given lines form that section.
        Put(File("v.ini"), "[S]\r\n" + std::string(lines));
        return TIniFile(File("v.ini"), std::move(hooks));
    }
};

TEST_F(SettingsValuesTest, ColorTextsAreUpperCaseHexInByteOrder)
{
    EXPECT_EQ(ColorText(TRgbaColor{180, 0, 0, 64}), u"B4000040");
    EXPECT_EQ(ColorText(TRgbaColor{221, 221, 221, 255}), u"DDDDDDFF");
    EXPECT_EQ(ColorText(OpaqueBlack), u"000000FF");
    // A colour without alpha is written as six digits.
    EXPECT_EQ(ColorText(TRgbColor{0, 87, 183}), u"0057B7");
}

TEST_F(SettingsValuesTest, ColorReadsTakeLeadingBytesOrFallBack)
{
    const TIniFile ini = IniWith("Full=ff8000ff\r\n"
                                 "Six=FF0000\r\n"
                                 "Two=40\r\n"
                                 "Odd=12345\r\n"
                                 "NotHex=GG0000FF\r\n"
                                 "Empty=\r\n"
                                 "TooLong=FF00000000\r\n");
    // The starting value shows which bytes a read leaves alone.
    const TRgbaColor start{1, 2, 3, 4};
    struct Case {
        const char16_t* key;
        TRgbaColor black; // fallback opaque black
        TRgbaColor red;   // fallback opaque red
    };
    const Case cases[] = {
        {u"Full", {255, 128, 0, 255}, {255, 128, 0, 255}},
        {u"Six", {255, 0, 0, 4}, {255, 0, 0, 4}}, // alpha kept
        {u"Two", {64, 2, 3, 4}, {64, 2, 3, 4}},
        {u"Missing", OpaqueBlack, OpaqueRed},
        {u"Odd", OpaqueBlack, OpaqueRed},
        {u"NotHex", OpaqueBlack, OpaqueRed},
        {u"Empty", OpaqueBlack, OpaqueRed},
        {u"TooLong", OpaqueBlack, OpaqueRed}, // more digits than the colour holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
        TRgbaColor color = start;
        ReadColor(ini, u"S", c.key, color);
        EXPECT_EQ(color, c.black);
        color = start;
        ReadColorKey(ini, u"S", c.key, color, true);
        EXPECT_EQ(color, c.red);
        color = start;
        // Reads from the "Scoreboard" section, which the file does not have, so every key gives
        // the default passed in.
        ReadScoreboardColor(ini, c.key, color, TRgbaColor{9, 9, 9, 9}); // other section: always the default
        EXPECT_EQ(color, (TRgbaColor{9, 9, 9, 9}));
    }
}

TEST_F(SettingsValuesTest, ScoreboardColorsLiveInTheirSectionWithTheCallersDefault)
{
    {
        TIniFile ini(File("s.ini"));
        // Needs no section argument; the key goes under "[Scoreboard]".
        WriteScoreboardColor(ini, u"Color_Frags", TRgbaColor{213, 180, 42, 255});
        // The file is written only by UpdateFile.
        ini.UpdateFile();
    }
    EXPECT_EQ(Lines(File("s.ini")), (std::vector<std::string>{"[Scoreboard]", "Color_Frags=D5B42AFF"}));
    const TIniFile ini(File("s.ini"));
    TRgbaColor color{};
    ReadScoreboardColor(ini, u"Color_Frags", color, OpaqueBlack);
    EXPECT_EQ(color, (TRgbaColor{213, 180, 42, 255}));
    // A missing key takes the default passed in, here light grey, not a fixed fallback.
    ReadScoreboardColor(ini, u"Color_Ping", color, TRgbaColor{221, 221, 221, 255});
    EXPECT_EQ(color, (TRgbaColor{221, 221, 221, 255}));
}

TEST_F(SettingsValuesTest, IntegerReadsHoldTheirRanges)
{
    const TIniFile ini = IniWith("Big=200\r\nNegative=-5\r\nText=abc\r\nHex=0x30\r\n"
                                 "P_Short=-40\r\nP_Hex=0x10\r\nP_Wrap=65536\r\nP_Low=65535\r\n"
                                 "Icon24=24\r\nIcon25=25\r\nIconNeg=-1\r\n");
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Missing", 12, 0, 80), 12);
    // The value is clamped into the range 0 to 80, so 200 gives 80 and -5 gives 0.
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Big", 12, 0, 80), 80);
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Negative", 12, 0, 80), 0);
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Text", 12, 0, 80), 12);
    // The "0x" prefix is read as hex: 0x30 is 48.
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Hex", 12, 0, 80), 48);
    EXPECT_EQ(ReadClampedInteger(ini, u"S", u"Missing", 0, 8, 72), 8); // the default is clamped too

    EXPECT_EQ(ReadPrefixedShort(ini, u"S", u"P_", u"Missing"), 0);
    EXPECT_EQ(ReadPrefixedShort(ini, u"S", u"P_", u"Short"), -32);
    EXPECT_EQ(ReadPrefixedShort(ini, u"S", u"P_", u"Hex"), 16);
    // Only the low 16 bits are kept: 65536 becomes 0 and 65535 becomes -1 as a signed short.
    EXPECT_EQ(ReadPrefixedShort(ini, u"S", u"P_", u"Wrap"), 0); // low 16 bits
    EXPECT_EQ(ReadPrefixedShort(ini, u"S", u"P_", u"Low"), -1);

    // With a limit of 25, 24 is accepted; 25, -1 and text all give the default 3.
    EXPECT_EQ(ReadIndex(ini, u"S", u"Icon24", 25, 3), 24);
    EXPECT_EQ(ReadIndex(ini, u"S", u"Icon25", 25, 3), 3);
    EXPECT_EQ(ReadIndex(ini, u"S", u"IconNeg", 25, 3), 3);
    EXPECT_EQ(ReadIndex(ini, u"S", u"Text", 25, 3), 3);
    // Raising the limit to 27 makes 25 valid.
    EXPECT_EQ(ReadIndex(ini, u"S", u"Icon25", 27, 3), 25);
}

TEST_F(SettingsValuesTest, PrefixedIntegerIsWrittenUnderTheJoinedKey)
{
    {
        TIniFile ini(File("p.ini"));
        // Prefix and name are joined with no separator.
        WritePrefixedInteger(ini, u"S", u"CustomFont_", u"HealthCorrection_X", -5);
        ini.UpdateFile();
    }
    EXPECT_EQ(SectionLines(File("p.ini"), "S"), (std::vector<std::string>{"CustomFont_HealthCorrection_X=-5"}));
}

TEST_F(SettingsValuesTest, AnchoredPositionsAreAKeyPair)
{
    {
        TIniFile ini(File("a.ini"));
        EXPECT_TRUE(WriteAnchoredPosition(ini, u"Chat", u"CustomPosition_X_", TAnchoredPosition{-175, 1}));
    } // flushed by the writer itself
    EXPECT_EQ(SectionLines(File("a.ini"), "Chat"),
              (std::vector<std::string>{"CustomPosition_X_Value=-175", "CustomPosition_X_Anchor=1"}));

    const TIniFile ini = IniWith("A_Value=5000\r\nA_Anchor=3\r\nB_Value=-2000\r\nB_Anchor=-1\r\n"
                                 "C_Value=12\r\nC_Anchor=2\r\n");
    struct Case {
        const char16_t* prefix;
        TAnchoredPosition expected;
    };
    const Case cases[] = {
        {u"A_", {1000, 0}}, {u"B_", {-1000, 0}}, {u"C_", {12, 2}}, {u"Missing_", {1000, 0}}, // default 1500 clamped
    };
    for (const Case& c : cases) {
        TAnchoredPosition position{7, 1};
        ReadAnchoredPosition(ini, u"S", c.prefix, position, 1500);
        EXPECT_EQ(position, c.expected);
    }
}

TEST_F(SettingsValuesTest, AnchoredPositionContainsItsFailures)
{
    const std::string_view lines = "C_Value=12\r\nC_Anchor=2\r\n";
    {
        const TIniFile ini = IniWith(lines, FailAt(TIniAccess::Read, u"C_Value"));
        TAnchoredPosition position{7, 1};
        ReadAnchoredPosition(ini, u"S", u"C_", position, 0);
        // A failure on the value key leaves the whole position as it was.
        EXPECT_EQ(position, (TAnchoredPosition{7, 1}));
    }
    {
        const TIniFile ini = IniWith(lines, FailAt(TIniAccess::Read, u"C_Anchor"));
        TAnchoredPosition position{7, 1};
        ReadAnchoredPosition(ini, u"S", u"C_", position, 0);
        // A failure on the anchor key keeps the value already read and sets the anchor to 0.
        EXPECT_EQ(position, (TAnchoredPosition{12, 0}));
    }
    TIniFile out(File("w.ini"), FailAt(TIniAccess::Write, u"X_Anchor"));
    // The hook fails only "X_Anchor", so writing the Y_ pair succeeds.
    EXPECT_TRUE(WriteAnchoredPosition(out, u"Chat", u"Y_", TAnchoredPosition{1, 1}));
    EXPECT_FALSE(std::filesystem::exists(File("w.ini"))) << "the flush is left to the owner of the ini object";
    // The failure shows up as a false result instead of an exception.
    EXPECT_FALSE(WriteAnchoredPosition(out, u"Chat", u"X_", TAnchoredPosition{2, 2}));
}

} // namespace
