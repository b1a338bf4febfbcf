/*
 * Checks MakeThemeIconSvg, which draws a 512 by 512 SVG of four squares. Each square is filled
 * from one GUI theme colour, using only its RGB.
 */
#include <gtest/gtest.h>

#include <string>

#include "generators/ThemeIcon.h"

using namespace NS_KVX;

TEST(ThemeIcon, FourOpaqueSquaresInTheFourThemeColours)
{
    TGuiThemeColors theme;
    theme.Color_ActionElemBg = {255, 128, 0, 17};
    theme.Color_ActionElemBgSelected = {171, 205, 239, 255};
    theme.Color_TextMainMenu = {0, 0, 0, 0};
    theme.Color_TextMainMenuSelected = {1, 2, 3, 4};
    // Each fill is the RGB as six upper-case hex digits with alpha dropped: 255, 128, 0 gives
    // #FF8000. Top left to bottom right, the squares take the action background, its selected
    // form, the main menu text and its selected form. Because the digit count is fixed, the length
    // is 321 whatever the colours.
    EXPECT_EQ(MakeThemeIconSvg(theme), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">"
                                       "<path fill=\"#FF8000\" d=\"M48.5 152.25V48.5H256V256H48.5Zm0 0\"/>"
                                       "<path fill=\"#ABCDEF\" d=\"M256 152.25V48.5h207.5V256H256Zm0 0\"/>"
                                       "<path fill=\"#000000\" d=\"M48.5 359.75V256H256v207.5H48.5Zm0 0\"/>"
                                       "<path fill=\"#010203\" d=\"M256 359.75V256h207.5v207.5H256Zm0 0\"/>"
                                       "</svg>");
    EXPECT_EQ(MakeThemeIconSvg(theme).size(), 321u);
}

TEST(ThemeIcon, OtherColoursAndAlphaDoNotChangeThePicture)
{
    const std::string original = MakeThemeIconSvg(TGuiThemeColors{});
    TGuiThemeColors changed;
    changed.Color_Text = {1, 2, 3, 4};
    changed.Color_BorderBright = {9, 9, 9, 9};
    changed.Color_ActionElemBg.A = 0;
    changed.Color_TextMainMenuSelected.A = 1;
    // Changes to other theme fields or to alpha must leave the picture byte for byte the same.
    EXPECT_EQ(MakeThemeIconSvg(changed), original);
    EXPECT_EQ(original.size(), 321u);
}
