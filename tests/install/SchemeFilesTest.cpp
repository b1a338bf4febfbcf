/*
 * Checks the scheme and menu resource files the install writes into the game's resource folder.
 * Each test changes the fixture's settings, runs one write step and reads values back out of the
 * written text with ValueIn. The tests also check where the step leaves the progress bar, even
 * when the step fails. Where fonts are named, the shipped font files are then installed the same
 * way the install does it, and CheckInstalledTree must find nothing to report.
 */
#include "install/InstallSteps.h"
#include "install/InstallTestSupport.h"
#include "model/GameMenuWriter.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

class SchemeFiles : public InstallTest {
protected:
    fs::path Resource() { return Target / "resource"; }

    std::string SourceScheme()
    {
        fs::create_directories(Resource());
        // The step sets the bar to 60 on return, so every call through this helper is also checked
        // for where it leaves the progress.
        EXPECT_TRUE(WriteSourceScheme(Packs(), Settings(), Resource(), Out(), Context()));
        EXPECT_EQ(Progress, 60);
        return ReadFile(Resource() / "sourcescheme.res");
    }

    // The value of a key inside the named block of the text.
    static std::string ValueIn(const std::string& text, const std::string& block, const std::string& key)
    {
        // A block's name is looked for first in quotes and then bare on a line of its own after a
        // tab. For example, in "MainMenuFont" { "tall" "24" }, start lands on MainMenuFont, at
        // lands on "tall", and the value 24 is returned.
        std::size_t start = text.find("\"" + block + "\"");
        if (start == std::string::npos)
            start = text.find("\t" + block + "\n");
        // Searching from npos also yields npos, so a missing block ends in "<missing>" just as a
        // missing key does.
        const std::size_t at = text.find("\"" + key + "\"", start);
        if (start == std::string::npos || at == std::string::npos)
            return "<missing>";
        // The key.size() + 2 skips the key and its two quotes, so the next quote is the one that
        // opens the value.
        const std::size_t open = text.find('"', at + key.size() + 2);
        return text.substr(open + 1, text.find('"', open + 1) - open - 1);
    }

    // The fonts the scheme names are installed the way the install does it.
    void InstallFonts()
    {
        fs::create_directories(Resource() / "fonts/kvx_gordin_fixed");
        ASSERT_TRUE(WriteGordinFonts(Packs(), Resource() / "fonts/kvx_gordin_fixed", Out()));
        ASSERT_TRUE(WriteHudFonts(Packs(), Settings(), Resource() / "fonts", Out()));
    }
};

TEST_F(SchemeFiles, MenuAndConsoleSizesFollowTheGame)
{
    struct Case {
        TGame game;
        std::uint16_t menuTall;
        const char* fontTall;
        const char* itemHeight;
        const char* consoleTall;
    };
    // For the first three rows the menu font keeps the size that was set and the console stays at
    // the 18 set below. For the later game values both sizes are written larger, and the item
    // height falls short of the font height.
    const Case cases[] = {
        {0, 16, "16", "14", "18"}, {0, 24, "24", "22", "18"}, {1, 16, "16", "14", "18"},
        {2, 16, "40", "36", "24"}, {3, 30, "54", "50", "24"}, {6, 60, "72", "68", "24"},
    };
    for (const Case& c : cases) {
        Settings().Installation.Game = c.game;
        Settings().MainMenu.MenuFont.Tall = c.menuTall;
        Settings().MainMenu.ConsoleFont.Tall = 18;
        const std::string scheme = SourceScheme();
        // The streamed game and size name the row that failed, since the loop runs every case in
        // one test.
        EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "tall"), c.fontTall) << c.game << " " << c.menuTall;
        EXPECT_EQ(ValueIn(scheme, "BaseSettings", "MainMenu.MenuItemHeight"), c.itemHeight);
        EXPECT_EQ(ValueIn(scheme, "ConsoleText", "tall"), c.consoleTall);
    }
}

TEST_F(SchemeFiles, FontEffectsAndCornersBecomeTheGamesFlags)
{
    Settings().MainMenu.MenuFont.Weight = 7;
    Settings().MainMenu.MenuFont.OutlineType = FontOutlines::Dropshadow;
    Settings().MainMenu.MenuFont.Scanlines = 1;
    Settings().MainMenu.MenuFont.Antialias = 0;
    Settings().MainMenu.ConsoleFont.OutlineType = FontOutlines::Outline;
    Settings().MainMenu.ConsoleFont.Weight = 0;
    Settings().GUI.RoundCorners = true;
    const std::string scheme = SourceScheme();
    // A stored weight of 7 is written as 700. Dropshadow turns on only dropshadow, with outline 0,
    // and a scanline setting of 1 is written as 2.
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "weight"), "700");
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "outline"), "0");
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "dropshadow"), "1");
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "scanlines"), "2");
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "antialias"), "0");
    EXPECT_EQ(ValueIn(scheme, "ConsoleText", "outline"), "1");
    EXPECT_EQ(ValueIn(scheme, "ConsoleText", "dropshadow"), "0");
    EXPECT_EQ(ValueIn(scheme, "ConsoleText", "weight"), "0");
    // Round corners set the frame's background type to 2 in both the source scheme and the chat
    // scheme.
    EXPECT_EQ(ValueIn(scheme, "BaseSettings", "Frame.PaintBackgroundType"), "2");
    // No "###" may be left anywhere in the written text.
    EXPECT_EQ(scheme.find("###"), std::string::npos);

    ASSERT_TRUE(WriteChatScheme(Packs(), Settings(), Resource(), Out(), Context()));
    // The chat scheme step moves the bar on to 65 after the source scheme's 60.
    EXPECT_EQ(Progress, 65);
    const std::string chat = ReadFile(Resource() / "chatscheme.res");
    EXPECT_EQ(ValueIn(chat, "BaseSettings", "Frame.PaintBackgroundType"), "2");
    EXPECT_NE(chat.find("// custom for this scheme, see source in SourceScheme.res"), std::string::npos);
    EXPECT_EQ(chat.find("###"), std::string::npos);
}

TEST_F(SchemeFiles, ShippedMenuFontIsNamedByItsInstalledFile)
{
    Settings().MainMenu.KvxMenuFont = 2;
    Settings().MainMenu.MenuFont.CustomFont_Use = 0;
    Settings().MainMenu.DefaultFontsGroup.CustomFont_Use = 0;
    std::string scheme = SourceScheme();
    // With no custom font in use, shipped menu font 2 is named by its installed name and its ttf
    // path under resource/fonts. The default group takes the shipped GorDIN and writes no
    // DefaultVerySmall block.
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "name"), "KVX_Menu_Furore");
    EXPECT_NE(scheme.find("\"resource/fonts/kvx_menu_furore.ttf\""), std::string::npos);
    EXPECT_EQ(ValueIn(scheme, "Default", "name"), "KVX_GorDIN");
    EXPECT_EQ(scheme.find("\"DefaultVerySmall\""), std::string::npos);
    InstallFonts();
    EXPECT_EQ(CheckInstalledTree(Target), "");
}

TEST_F(SchemeFiles, UsersOwnFontsReplaceTheShippedOnes)
{
    Settings().MainMenu.MenuFont.CustomFont_Use = 1;
    Settings().MainMenu.MenuFont.CustomFont_Name = u"Arial \"Narrow\"";
    Settings().MainMenu.DefaultFontsGroup.CustomFont_Use = 1;
    Settings().MainMenu.DefaultFontsGroup.CustomFont_Name = u"Tahoma $&";
    const std::string scheme = SourceScheme();
    // Double quotes are dropped from a custom name so that it cannot end the value early.
    // Characters such as $ and & pass through unchanged.
    EXPECT_EQ(ValueIn(scheme, "MainMenuFont", "name"), "Arial Narrow");
    // A custom font has no file of its own, so the font key carries this filler instead of a path.
    EXPECT_NE(scheme.find("\"font\" \"__FILLER_NOT_AN_ERROR__\""), std::string::npos);
    EXPECT_EQ(ValueIn(scheme, "Default", "name"), "Tahoma $&");
    // Unlike the shipped font, the player's default font also gets a DefaultVerySmall block.
    EXPECT_EQ(ValueIn(scheme, "DefaultVerySmall", "name"), "Tahoma $&");
    InstallFonts();
    EXPECT_EQ(CheckInstalledTree(Target), "");
}

TEST_F(SchemeFiles, GameMenuIsWrittenAsUtf8)
{
    fs::create_directories(Resource());
    Settings().MainMenu.Commands.clear();
    ASSERT_TRUE(WriteGameMenuResource(Settings().MainMenu, Resource(), Out(), Context()));
    EXPECT_EQ(Progress, 55);
    // With no commands set, the written file must equal WriteGameMenuFile's output byte for byte.
    EXPECT_EQ(ReadFile(Resource() / "gamemenu.res"), WriteGameMenuFile(Settings().MainMenu));
}

TEST_F(SchemeFiles, MissingTemplateFailsButStillMovesTheBar)
{
    // With no packs, both steps lack their template and fail, yet each still sets the bar and
    // writes nothing.
    UseFakePacks({});
    fs::create_directories(Resource());
    EXPECT_FALSE(WriteSourceScheme(Packs(), Settings(), Resource(), Out(), Context()));
    EXPECT_EQ(Progress, 60);
    EXPECT_FALSE(WriteChatScheme(Packs(), Settings(), Resource(), Out(), Context()));
    EXPECT_EQ(Progress, 65);
    EXPECT_TRUE(fs::is_empty(Resource()));
}

} // namespace
