// The menu font previews: the command lines as the main menu shows them, the
// mode and face choices, and the pixels of the icon cell and the font preview.

#include <gtest/gtest.h>

#include "preview/MenuFontPreview.h"

namespace {

using namespace NS_KVX;

TMenuSettings MenuWith(std::vector<TMenuCommand> commands)
{
    TMenuSettings menu;
    menu.Commands = std::move(commands);
    return menu;
}

TEST(MenuCommandLinesTest, LabelsLoseQuotesAndGainTheirSymbol)
{
    TMenuSettings menu = MenuWith({
        {1, 0, u"Say \"hi\" it's me", u"Привет", 0, u""},
        {2, 1, u"Quit", u"Выход", 0, u""},
        {3, 0, u"\"'\"", u"", 0, u""},
    });
    menu.UseIcons = 1;
    const std::u16string first = std::u16string(1, MainMenuSymbolChar(1)) + u"  Say hi its me";
    const std::u16string second = std::u16string(1, MainMenuSymbolChar(2)) + u"  Выход";
    EXPECT_EQ(MenuCommandLines(menu), (std::vector<std::u16string>{u"    " + first, u"    " + second, u"    "}));

    menu.UseIcons = 0;
    EXPECT_EQ(MenuCommandLines(menu)[0], u"    Say hi its me");

    // A custom menu font has no icon glyphs.
    menu.UseIcons = 1;
    menu.MenuFont.CustomFont_Use = 1;
    EXPECT_EQ(MenuCommandLines(menu)[1], u"    Выход");

    EXPECT_TRUE(MenuCommandLines(MenuWith({})).empty());
}

TEST(FontPreviewModeTest, FlagsChooseFirstMatchWins)
{
    EXPECT_EQ(FontPreviewMode(true, true, true), TFontPreviewMode::GuiText);
    EXPECT_EQ(FontPreviewMode(false, true, true), TFontPreviewMode::ConsoleText);
    EXPECT_EQ(FontPreviewMode(false, false, true), TFontPreviewMode::MenuCommands);
    EXPECT_EQ(FontPreviewMode(false, false, false), TFontPreviewMode::MenuFont);
}

TEST(FontPreviewFacesTest, UserFaceOnlyWhenItsFamilyIsLoaded)
{
    TMenuSettings menu;
    menu.KvxMenuFont = 2;
    EXPECT_EQ(MenuTextFace(menu), u"KVX_Menu_R_Furore");
    EXPECT_EQ(GuiTextFace(menu), u"KVX_Gui_R_GorDIN-SemiBold");

    menu.MenuFont.CustomFont_Use = 1;
    menu.MenuFont.CustomFont_Name = u"DejaVu Serif";
    menu.DefaultFontsGroup.CustomFont_Use = 1;
    menu.DefaultFontsGroup.CustomFont_Name = u"DejaVu Serif";
    EXPECT_EQ(MenuTextFace(menu), u"KVX_Menu_R_Furore"); // not loaded yet
    menu.MenuFont.CustomFontFamily = std::make_shared<TFontFamily>(TFontFamily{u"DejaVu Serif"});
    menu.DefaultFontsGroup.CustomFontFamily = menu.MenuFont.CustomFontFamily;
    EXPECT_EQ(MenuTextFace(menu), u"DejaVu Serif");
    EXPECT_EQ(GuiTextFace(menu), u"DejaVu Serif");
}

TEST(FontSampleLinesTest, EightLinesWithTheGraveAccentInTheSymbols)
{
    const auto lines = FontSampleLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], u"()[]{}|\\_.,:;!?\u0060~^");
    EXPECT_EQ(lines[2].size(), 33u);
}

} // namespace
