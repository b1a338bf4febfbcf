/*
 * Tests the colour block that WriteClientSchemeColors writes for the client, source and chat
 * scheme kinds. The tests compare the default theme's block with a reference text and count lines.
 * They check which keys the chat kind changes and how the tip colours derive from the action
 * colours. They also check that every value starts in one column, for default, zeroed and filled
 * themes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "generators/SchemeColors.h"

using namespace NS_KVX;
using KvxTest::Lines;

namespace {

// Marks a colour whose value the writer derived or altered instead of copying it from the theme.
const std::string Comment = " // custom for this scheme, see source in SourceScheme.res";

// The default theme is "RezedIdo Original".
const char* const DefaultThemeClientSchemeBlock =
    "\tColors\n"
    "\t{\n"
    "\t\tColor_Debug                 \"255 0 255 255\"\n"
    "\t\tColor_Blank                 \"0 0 0 0\"\n"
    "\n"
    "\t\tColor_BorderBright          \"40 40 40 255\"\n"
    "\t\tColor_BorderDark            \"0 0 0 255\"\n"
    "\n"
    "\t\tColor_ActiveWindow          \"32 32 32 255\"\n"
    "\t\tColor_InactiveWindow        \"32 32 32 210\"\n"
    "\t\tColor_PanelBg               \"0 0 0 100\"\n"
    "\n"
    "\t\tColor_Btn                   \"26 26 26 255\"\n"
    "\t\tColor_BtnFocused            \"22 22 22 255\"\n"
    "\t\tColor_BtnPressed            \"18 18 18 255\"\n"
    "\n"
    "\t\tColor_Slider                \"26 26 26 255\"\n"
    "\t\tColor_SliderTrack           \"0 0 0 115\"\n"
    "\n"
    "\t\tColor_ActionElemBg          \"50 16 16 255\"\n"
    "\t\tColor_ActionElemBgSelected  \"100 16 16 255\"\n"
    "\t\tColor_ActionElemBgDisabled  \"40 40 40 255\"\n"
    "\n"
    "\t\tColor_Text                  \"192 192 192 255\"\n"
    "\t\tColor_TextFocused           \"255 50 50 255\"\n"
    "\t\tColor_TextSelected          \"230 180 10 255\"\n"
    "\t\tColor_TextDisabled1         \"100 100 100 255\"\n"
    "\t\tColor_TextDisabled2         \"50 50 50 255\"\n"
    "\t\tColor_TextMainMenu          \"180 0 0 255\"\n"
    "\t\tColor_TextMainMenuSelected  \"230 180 10 255\"\n"
    "\n"
    "\t\tColor_TipBg                 \"50 16 16 100\" // custom for this scheme, see source in SourceScheme.res\n"
    "\t\tColor_TipFlashedBg          \"100 16 16 150\" // custom for this scheme, see source in SourceScheme.res\n"
    "\t}\n";

} // namespace

TEST(GuiThemeColorBlock, ClientSchemeKindIsTheWholeThirtyFourLineSection)
{
    const std::string text = WriteClientSchemeColors(TGuiThemeColors{}, SchemeColorsKinds::ClientScheme);
    // The block must equal the reference byte for byte. Its 34 lines include the blank separator
    // lines, the braces and the two tip colours.
    EXPECT_EQ(text, DefaultThemeClientSchemeBlock);
    EXPECT_EQ(Lines(text).size(), 34u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(GuiThemeColorBlock, SourceAndChatKindsHaveThirtyOneLinesAndNoTips)
{
    for (TSchemeColorsKind kind : {SchemeColorsKinds::SourceScheme, SchemeColorsKinds::ChatScheme}) {
        const std::string text = WriteClientSchemeColors(TGuiThemeColors{}, kind);
        // 31 is the 34 lines minus the two tip lines and the blank line before them. So the block
        // ends right after Color_TextMainMenuSelected, whose default value the ends_with check
        // matches.
        EXPECT_EQ(Lines(text).size(), 31u) << kind;
        EXPECT_EQ(text.find("Color_TipBg"), std::string::npos) << kind;
        EXPECT_TRUE(text.ends_with("\"230 180 10 255\"\n\t}\n")) << kind;
    }
}

TEST(GuiThemeColorBlock, ChatKindMakesSixColoursTranslucentAndSaysSo)
{
    TGuiThemeColors theme;
    theme.Color_Btn = {10, 20, 30, 255};
    const std::string chat = WriteClientSchemeColors(theme, SchemeColorsKinds::ChatScheme);
    // Chat sets the alpha to 50 and adds the comment, so {10,20,30,255} becomes "10 20 30 50". The
    // 19 spaces pad the 9-character Color_Btn out to the value column.
    EXPECT_NE(chat.find("\t\tColor_Btn" + std::string(19, ' ') + "\"10 20 30 50\"" + Comment + "\n"),
              std::string::npos);

    const std::vector<std::string> source = Lines(WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme));
    const std::vector<std::string> chatLines = Lines(chat);
    ASSERT_EQ(source.size(), chatLines.size());
    std::vector<std::string> changedKeys;
    // The lines are compared pairwise, so the chat kind must keep every key in the same order and
    // change only some values.
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == chatLines[i])
            continue;
        EXPECT_TRUE(chatLines[i].ends_with("50\"" + Comment)) << chatLines[i];
        // The key is the text between the two tabs and the first space.
        changedKeys.push_back(chatLines[i].substr(2, chatLines[i].find(' ') - 2));
    }
    const std::vector<std::string> expected = {"Color_Btn",    "Color_BtnFocused",  "Color_BtnPressed",
                                               "Color_Slider", "Color_SliderTrack", "Color_ActionElemBg"};
    EXPECT_EQ(changedKeys, expected);
}

TEST(GuiThemeColorBlock, ClientKindDerivesTheTipColoursAndKeepsTheirSources)
{
    TGuiThemeColors theme;
    theme.Color_ActionElemBg = {1, 2, 3, 4};
    theme.Color_ActionElemBgSelected = {5, 6, 7, 8};
    const std::string text = WriteClientSchemeColors(theme, SchemeColorsKinds::ClientScheme);
    EXPECT_NE(text.find("Color_ActionElemBg          \"1 2 3 4\"\n"), std::string::npos);
    EXPECT_NE(text.find("Color_ActionElemBgSelected  \"5 6 7 8\"\n"), std::string::npos);
    // TipBg takes ActionElemBg's RGB with alpha 100, and TipFlashedBg takes ActionElemBgSelected's
    // RGB with alpha 150. So {1,2,3,4} gives "1 2 3 100", while the source lines keep their own
    // alphas 4 and 8.
    EXPECT_NE(text.find("Color_TipBg                 \"1 2 3 100\"" + Comment), std::string::npos);
    EXPECT_NE(text.find("Color_TipFlashedBg          \"5 6 7 150\"" + Comment), std::string::npos);
    // Only the two derived lines carry the comment.
    std::size_t comments = 0;
    // Searching again from at + 1 counts each match once.
    for (std::size_t at = text.find(Comment); at != std::string::npos; at = text.find(Comment, at + 1))
        ++comments;
    EXPECT_EQ(comments, 2u);
}

TEST(GuiThemeColorBlock, UnknownKindsGiveTheSourceSchemeText)
{
    const std::string source = WriteClientSchemeColors(TGuiThemeColors{}, SchemeColorsKinds::SourceScheme);
    // 3 and 65535 are not among the three kinds, and both fall back to the source text.
    EXPECT_EQ(WriteClientSchemeColors(TGuiThemeColors{}, 3), source);
    EXPECT_EQ(WriteClientSchemeColors(TGuiThemeColors{}, 65535), source);
}

TEST(GuiThemeColorBlock, EveryValueStartsInTheBlocksColumnWithPlainNumbers)
{
    TGuiThemeColors zero;
    // The all-zero and all-ones themes give the shortest and the longest numbers, so the column
    // must hold for both.
    zero.SetAll({});
    TGuiThemeColors full;
    full.SetAll([] {
        std::array<std::uint32_t, GuiThemeColorCount> words{};
        words.fill(0xFFFFFFFF);
        return words;
    }());
    for (const auto& [theme, value] : {std::pair{zero, "\"0 0 0 0\""}, std::pair{full, "\"255 255 255 255\""}}) {
        for (const std::string& line : Lines(WriteClientSchemeColors(theme, SchemeColorsKinds::SourceScheme))) {
            if (!line.starts_with("\t\tColor_"))
                continue;
            // Two tabs count one character each: values start at the 31st.
            ASSERT_GE(line.size(), 31u);
            EXPECT_EQ(line[30], '"') << line;
            // Index 30 holds the quote and indexes 28 and 29 hold spaces, so even the longest key
            // keeps two spaces before its value.
            EXPECT_EQ(line.substr(28, 2), "  ") << line;
            // Debug and Blank keep their fixed values whatever the theme, so only the other lines
            // must show the theme's value.
            const bool fixedLine = line.starts_with("\t\tColor_Debug") || line.starts_with("\t\tColor_Blank");
            if (!fixedLine) {
                EXPECT_EQ(line.substr(30), value) << line;
            }
        }
    }
    const std::string text = WriteClientSchemeColors(zero, SchemeColorsKinds::SourceScheme);
    // These keys are 26 characters long, the longest in the block: 2 tabs + 26 + 2 spaces = 30.
    for (const char* key : {"Color_ActionElemBgSelected", "Color_ActionElemBgDisabled", "Color_TextMainMenuSelected"})
        EXPECT_NE(text.find(std::string(key) + "  \""), std::string::npos) << key;
}

TEST(GuiThemeColorBlock, ColourLineValuePart)
{
    // Only the value and the line feed are written. With the flag false the alpha argument 99 is
    // ignored. With it true, 99 replaces the colour's alpha and the comment follows.
    EXPECT_EQ(WriteSchemeColorLine({1, 2, 3, 4}, false, 99), "\"1 2 3 4\"\n");
    EXPECT_EQ(WriteSchemeColorLine({1, 2, 3, 4}, true, 99), "\"1 2 3 99\"" + Comment + "\n");
}
