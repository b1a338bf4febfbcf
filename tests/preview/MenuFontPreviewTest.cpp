// The menu font previews: the command lines as the main menu shows them, the
// mode and face choices, and the pixels of the icon cell and the font preview.

#include <gtest/gtest.h>

#include "preview/MenuFontPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

// Menu settings with defaults apart from the command list.
TMenuSettings MenuWith(std::vector<TMenuCommand> commands)
{
    TMenuSettings menu;
    menu.Commands = std::move(commands);
    return menu;
}

TEST(MenuCommandLinesTest, LabelsLoseQuotesAndGainTheirSymbol)
{
    // Both kinds of quote are dropped from the labels, and the second command's line takes its
    // second label; the third label is only quotes, so its line is just the four-space indent with
    // no symbol.
    TMenuSettings menu = MenuWith({
        {1, 0, u"Say \"hi\" it's me", u"Привет", 0, u""},
        {2, 1, u"Quit", u"Выход", 0, u""},
        {3, 0, u"\"'\"", u"", 0, u""},
    });
    menu.UseIcons = 1;
    // With icons on, a line is four spaces, the command's symbol from MainMenuSymbolChar, two
    // spaces, then the label.
    const std::u16string first = std::u16string(1, MainMenuSymbolChar(1)) + u"  Say hi its me";
    const std::u16string second = std::u16string(1, MainMenuSymbolChar(2)) + u"  Выход";
    EXPECT_EQ(MenuCommandLines(menu), (std::vector<std::u16string>{u"    " + first, u"    " + second, u"    "}));

    menu.UseIcons = 0;
    // With icons off, only the indent comes before the label.
    EXPECT_EQ(MenuCommandLines(menu)[0], u"    Say hi its me");

    // A custom menu font has no icon glyphs.
    menu.UseIcons = 1;
    menu.MenuFont.CustomFont_Use = 1;
    EXPECT_EQ(MenuCommandLines(menu)[1], u"    Выход");

    // No commands give no lines.
    EXPECT_TRUE(MenuCommandLines(MenuWith({})).empty());
}

TEST(FontPreviewModeTest, FlagsChooseFirstMatchWins)
{
    // GUI text wins over console text, which wins over menu commands; with all three false the
    // mode is the menu font itself.
    EXPECT_EQ(FontPreviewMode(true, true, true), TFontPreviewMode::GuiText);
    EXPECT_EQ(FontPreviewMode(false, true, true), TFontPreviewMode::ConsoleText);
    EXPECT_EQ(FontPreviewMode(false, false, true), TFontPreviewMode::MenuCommands);
    EXPECT_EQ(FontPreviewMode(false, false, false), TFontPreviewMode::MenuFont);
}

TEST(FontPreviewFacesTest, UserFaceOnlyWhenItsFamilyIsLoaded)
{
    TMenuSettings menu;
    menu.KvxMenuFont = 2;
    // Index 2 names one built-in face for the menu and another for GUI text.
    EXPECT_EQ(MenuTextFace(menu), u"KVX_Menu_R_Furore");
    EXPECT_EQ(GuiTextFace(menu), u"KVX_Gui_R_GorDIN-SemiBold");
    menu.KvxMenuFont = 40;
    EXPECT_EQ(MenuTextFace(menu), u"KVX_Menu_R_Simpler"); // past the table: the last font
    menu.KvxMenuFont = 2;

    // Naming a user font is not enough: until a family is attached, the built-in face is kept.
    menu.MenuFont.CustomFont_Use = 1;
    menu.MenuFont.CustomFont_Name = u"DejaVu Serif";
    menu.DefaultFontsGroup.CustomFont_Use = 1;
    menu.DefaultFontsGroup.CustomFont_Name = u"DejaVu Serif";
    EXPECT_EQ(MenuTextFace(menu), u"KVX_Menu_R_Furore"); // not loaded yet
    menu.MenuFont.CustomFontFamily = std::make_shared<TFontFamily>(TFontFamily{u"DejaVu Serif"});
    // Both groups share the loaded family, and both faces then switch to it.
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

using KvxTest::Canvas;
using KvxTest::InkBounds;
using KvxTest::IsColor;
using KvxTest::Near;
using KvxTest::PaintOn;

// The colour of menu text and symbols in these previews; console mode draws light grey instead.
const QColor Orange(255, 168, 0);

class MenuFontPaintTest : public KvxTest::PreviewSettingsFixture {
protected:
    void SetUp() override { KvxTest::LoadBuiltPrivateFonts(); }

    static QImage IconCell(int value)
    {
        // The edit bounds sit 2 pixels inside the 80 x 60 client bounds.
        TPreviewCell cell;
        cell.ClientBounds = QRect(0, 0, 80, 60);
        cell.EditBounds = QRect(2, 2, 76, 56);
        cell.Value = value;
        // A blue canvas under a white brush: any blue left over would show a part of the cell that
        // was not filled.
        QImage image = Canvas(80, 60, Qt::blue);
        PaintOn(image, [&](QPainter& p) {
            p.setBrush(Qt::white);
            DrawMenuCommandIconCell(p, cell, 1.0f);
        });
        return image;
    }

    QImage Preview(bool gui, bool console, bool commands)
    {
        QImage image = Canvas(600, 400);
        PaintOn(image, [&](QPainter& p) {
            // The fourth flag is true only when the other three are false, which selects the menu
            // font mode, as FontPreviewMode would.
            DrawFontAlphabetPreview(p, QRect(0, 0, 600, 400), Settings().MainMenu, gui, console,
                                    !gui && !console && !commands, commands);
        });
        return image;
    }
};

TEST_F(MenuFontPaintTest, IconCellShowsTheSymbolOutlinedAndCentred)
{
    const QImage image = IconCell(5);
    // The whole client area, corner included, is filled with the brush, not just the edit bounds.
    EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::white));
    const QRect glyph = InkBounds(image, IsColor(Orange, 30));
    ASSERT_FALSE(glyph.isEmpty());
    EXPECT_NEAR(glyph.center().x(), 40, 6);
    EXPECT_NEAR(glyph.center().y(), 30, 8);
    EXPECT_FALSE(InkBounds(image, [](QColor c) { return KvxTest::IsDark(c); }).isEmpty()); // the black outline
}

TEST_F(MenuFontPaintTest, IconCellWithoutSymbolIsOnlyFilled)
{
    // Values 0, 32 and 0x10000 give no symbol, so the image equals a plain white canvas pixel for
    // pixel.
    for (const int value : {0, 32, 0x10000})
        EXPECT_EQ(IconCell(value), Canvas(80, 60, Qt::white)) << value;
}

TEST_F(MenuFontPaintTest, EachModeDrawsItsTextFromTheTopLeftCorner)
{
    // One command gives the commands mode a line to draw.
    Settings().MainMenu.Commands = {{1, 0, u"Play", u"", 0, u""}};
    const struct {
        bool Gui, Console, Commands;
        QColor Color;
    } cases[] = {{false, false, false, Orange},
                 {false, false, true, Orange},
                 {true, false, false, Orange},
                 {false, true, false, QColor(192, 192, 192)}};
    for (const auto& c : cases) {
        const QImage image = Preview(c.Gui, c.Console, c.Commands);
        // Only the commands mode is checked for (64, 64, 64) three pixels above the bottom edge;
        // the other modes pass this check.
        EXPECT_TRUE(Near(image.pixelColor(300, 399 - 3), QColor(64, 64, 64)) || !c.Commands);
        const QRect text = InkBounds(image, IsColor(c.Color, 30));
        ASSERT_FALSE(text.isEmpty()) << c.Gui << c.Console << c.Commands;
        EXPECT_GE(text.left(), 5);
        EXPECT_GE(text.top(), 5);
        // In every mode the top-left corner is black and the bottom-right is (80, 80, 80), the
        // frame's two edges.
        EXPECT_TRUE(Near(image.pixelColor(0, 0), Qt::black));
        EXPECT_TRUE(Near(image.pixelColor(599, 399), QColor(80, 80, 80)));
    }
}

TEST_F(MenuFontPaintTest, EmptyCommandListShowsOnlyBackgroundAndFrame)
{
    Settings().MainMenu.Commands.clear();
    const QImage image = Preview(false, false, true);
    // No orange at all, while the dark grey at the centre shows the commands mode's background was
    // still drawn.
    EXPECT_TRUE(InkBounds(image, IsColor(Orange, 60)).isEmpty());
    EXPECT_TRUE(Near(image.pixelColor(300, 200), QColor(64, 64, 64)));
}

} // namespace
