/*
 * Tests the GUI theme colour keys. WriteGuiThemeColors writes one eight-digit RRGGBBAA key per
 * entry of GuiThemeColorFields, in that order, and ReadGuiThemeColors reads them back. The tests
 * check an exact round trip, the fallbacks for missing or bad text, and that rewriting keeps
 * foreign keys and yields identical bytes.
 */
#include <gtest/gtest.h>

#include "settings/GuiThemeKeys.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

class GuiThemeKeysTest : public SettingsFolderTest {};

// Every colour different, every byte in use.
TGuiThemeColors SampleTheme()
{
    TGuiThemeColors theme;
    // Entry i gets bytes (i, F0 + i % 16, A5, 255 - i); for the last entry, i = 19, that gives 13
    // F3 A5 EC, as the round-trip test expects.
    for (std::size_t i = 0; i < GuiThemeColorFields.size(); ++i)
        theme.*GuiThemeColorFields[i].Member =
            TRgbaColor{std::uint8_t(i), std::uint8_t(0xF0 + i % 16), std::uint8_t(0xA5), std::uint8_t(255 - i)};
    return theme;
}

TEST_F(GuiThemeKeysTest, ThemeComesBackByteForByte)
{
    {
        TIniFile ini(File("t.ini"));
        EXPECT_TRUE(WriteGuiThemeColors(ini, u"GUI_CustomGuiTheme3", SampleTheme()));
    }
    const std::vector<std::string> lines = SectionLines(File("t.ini"), "GUI_CustomGuiTheme3");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "Color_BorderBright=00F0A5FF");
    EXPECT_EQ(lines.back(), "Color_TextMainMenuSelected=13F3A5EC");
    const TIniFile ini(File("t.ini"));
    TGuiThemeColors theme;
    EXPECT_TRUE(ReadGuiThemeColors(ini, u"GUI_CustomGuiTheme3", theme));
    EXPECT_EQ(theme, SampleTheme());
}

TEST_F(GuiThemeKeysTest, MissingKeysAreOpaqueBlackAndShortTextsKeepAlpha)
{
    // Six digits set red, green and blue and keep the old alpha; "zz" and any missing key give
    // opaque black.
    Put(File("t.ini"), "[T]\r\nColor_Text=FF8000\r\nColor_Btn=zz\r\n");
    const TIniFile ini(File("t.ini"));
    TGuiThemeColors theme = SampleTheme();
    EXPECT_TRUE(ReadGuiThemeColors(ini, u"T", theme));
    EXPECT_EQ(theme.Color_Text, (TRgbaColor{0xFF, 0x80, 0x00, SampleTheme().Color_Text.A}));
    EXPECT_EQ(theme.Color_Btn, (TRgbaColor{0, 0, 0, 255}));
    EXPECT_EQ(theme.Color_BorderBright, (TRgbaColor{0, 0, 0, 255}));
}

TEST_F(GuiThemeKeysTest, WritingKeepsOtherKeysAndRepeatsIdentically)
{
    Put(File("t.ini"), "[T]\r\nMyKey=1\r\nColor_Text=00000000\r\n");
    {
        TIniFile ini(File("t.ini"));
        WriteGuiThemeColors(ini, u"T", SampleTheme());
    }
    // The second write must leave the file byte for byte as the first one did.
    const std::string first = Bytes(File("t.ini"));
    const std::vector<std::string> lines = SectionLines(File("t.ini"), "T");
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "MyKey=1");
    EXPECT_EQ(lines[1], "Color_Text=0DFDA5F2"); // replaced in its place
    {
        TIniFile ini(File("t.ini"));
        WriteGuiThemeColors(ini, u"T", SampleTheme());
    }
    EXPECT_EQ(Bytes(File("t.ini")), first);
}

} // namespace
