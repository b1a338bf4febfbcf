// A read that fails inside the load costs only its own group of settings:
// an enumerated key falls back to its default, any other failure ends the
// rest of its group, and the groups after it are read as usual.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/AppSettings.h"
#include "settings/SettingsLoad.h"
#include "SettingsTestSupport.h"

namespace NS_KVX::testing {
namespace {

// A Config.ini in which every value differs from its default, and a command file.
const char* const StoredConfig =
    "[HudBuilder_CustomHud1]\r\nHudLayoutType=4\r\n"
    "[HudBuilder_CustomHud16]\r\nHudLayoutType=5\r\n"
    "[HudBuilder]\r\nHudStyle=2\r\nCustomHudIndex=3\r\nUseCustomHud=1\r\nPredefinedHudIndex=20\r\nTooltipsStyle=2\r\n"
    "[Crosshair]\r\nDifferentCrosshairs=1\r\n"
    "[MainMenu]\r\nBackground=2\r\nDarkerImages=1\r\nAnimation=0\r\nUseIcons=0\r\nKvxMenuFont=3\r\n"
    "MenuFont_Tall=30\r\nConsoleFont_Tall=40\r\n"
    "[GUI_CustomGuiTheme1]\r\nColor_Text=11223344\r\n"
    "[GUI]\r\nCustomGuiThemeIndex=4\r\nUseCustomGuiTheme=1\r\nPredefinedGuiThemeIndex=5\r\nRoundCorners=1\r\n"
    "[Chat]\r\nPositionPreset=3\r\nUseCustomPosition=1\r\nCustomPosition_X_Value=-175\r\nCustomPosition_X_Anchor=1\r\n"
    "CustomPosition_Width=300\r\nCustomPosition_Height=200\r\n"
    "[Scoreboard]\r\nCustomStyle=2\r\nFontSize=2\r\nLineHeight=0\r\nPositionPreset=2\r\nCustomPosition_Height=300\r\n"
    "UseOutline=0\r\nColor_Outline=01020304\r\nColor_PlayerLineBg=01020304\r\nColor_GeneralBg=01020304\r\n"
    "Color_Frags=01020304\r\nColor_Deaths=01020304\r\nColor_Ping=01020304\r\n"
    "[SpectatorMode]\r\nPlayerName_Tall=30\r\nPlayerName_Hide=1\r\nPlayerName_Offset=40\r\nMapName_Tall=30\r\n"
    "MapName_Hide=1\r\nMapName_Offset=40\r\n"
    "[\xD0\xA1onfigFiles]\r\nEnableConsoleFilter=0\r\nFilterPlayingSequenceErrors=0\r\nFilterAsyncInputOutputErrors="
    "0\r\n"
    "[Installation]\r\nGame=4\r\nAspectRatio=2\r\nLanguage=1\r\nUnpackPath=/games/hl2 mp\r\n";

// Fixture in which every test starts from StoredConfig and a command file of one record.
// LoadFailingAt makes one key's read throw and returns what the load produced.
class SettingsLoadRecoveryTest : public SettingsFolderTest {
protected:
    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        Put(File("Config.ini"), StoredConfig);
        std::string commands("\x01\x00\x00\x00", 4);
        // Sixteen zero bytes form one record with id 0 and three empty texts.
        commands += std::string(16, '\0'); // one command with empty texts
        Put(File("Config_MainMenuCommands.bin"), commands);
    }

    // Loads with every read of the key in the section failing.
    TAppSettings LoadFailingAt(std::u16string_view section, std::u16string_view key, bool expectedResult = true)
    {
        // The hook throws for one section/key pair only, so with "none" nothing fails.
        const TIniHooks failing{[section, key](TIniAccess access, std::u16string_view s, std::u16string_view k) {
            if (access == TIniAccess::Read && s == section && k == key)
                throw EIniFileException("test failure");
        }};
        TAppSettings settings;
        // The seeded folder shows whether a failed UnpackPath read keeps the earlier choice.
        settings.Installation.UnpackPath = u"/before";
        // A thrown read must not make the whole load report failure.
        EXPECT_EQ(LoadSettings(settings, folder_, failing), expectedResult);
        return settings;
    }
};

// The groups after a failure are still read.
void ExpectLaterGroupsRead(const TAppSettings& s)
{
    EXPECT_EQ(s.Installation.Game, 4);
    EXPECT_EQ(s.Installation.UnpackPath, u"/games/hl2 mp");
}

TEST_F(SettingsLoadRecoveryTest, NothingFailingLoadsEveryStoredValue)
{
    const TAppSettings s = LoadFailingAt(u"none", u"none");
    // Section HudBuilder_CustomHud16 lands in index 15: section numbers start at 1, array indexes
    // at 0.
    EXPECT_EQ(s.HudBuilder.CustomVeze[15].HudLayoutType, 5);
    EXPECT_EQ(s.HudBuilder.TooltipsStyle, 2);
    EXPECT_TRUE(s.Crosshair.DifferentCrosshairs);
    EXPECT_EQ(s.MainMenu.ConsoleFont.Tall, 40);
    EXPECT_EQ(s.MainMenu.Commands.size(), 1u);
    EXPECT_TRUE(s.GUI.RoundCorners);
    EXPECT_EQ(s.Chat.CustomPosition.Tall, 200);
    EXPECT_EQ(s.Scoreboard.Colors.Color_Ping, (TRgbaColor{1, 2, 3, 4}));
    EXPECT_EQ(s.SpectatorMode.MapName_Offset, 40);
    EXPECT_FALSE(s.ConsoleFilters.FilterAsyncInputOutputErrors);
    EXPECT_EQ(s.Installation.AspectRatio, 2);
    ExpectLaterGroupsRead(s);
}

TEST_F(SettingsLoadRecoveryTest, HudGroup)
{
    TAppSettings s = LoadFailingAt(u"HudBuilder", u"HudStyle");
    EXPECT_EQ(s.HudBuilder.HudStyle, 0);
    EXPECT_EQ(s.HudBuilder.CustomHudIndex, 3) << "the group goes on";
    EXPECT_EQ(s.HudBuilder.TooltipsStyle, 2);

    // Keys before UseCustomHud keep their stored values (HudStyle 2, index 3). Those after it show
    // PredefinedHudIndex 9 and TooltipsStyle 1, not the stored 20 and 2.
    s = LoadFailingAt(u"HudBuilder", u"UseCustomHud");
    EXPECT_EQ(s.HudBuilder.CustomVeze[15].HudLayoutType, 5);
    EXPECT_EQ(s.HudBuilder.HudStyle, 2);
    EXPECT_EQ(s.HudBuilder.CustomHudIndex, 3);
    EXPECT_EQ(s.HudBuilder.UseCustomHud, 0);
    EXPECT_EQ(s.HudBuilder.PredefinedHudIndex, 9);
    EXPECT_EQ(s.HudBuilder.TooltipsStyle, 1);
    EXPECT_TRUE(s.Crosshair.DifferentCrosshairs) << "the crosshair follows";
    ExpectLaterGroupsRead(s);

    // A failed PredefinedHudIndex gives 9, but TooltipsStyle after it is still read as 2.
    s = LoadFailingAt(u"HudBuilder", u"PredefinedHudIndex");
    EXPECT_EQ(s.HudBuilder.PredefinedHudIndex, 9);
    EXPECT_EQ(s.HudBuilder.TooltipsStyle, 2);
}

TEST_F(SettingsLoadRecoveryTest, MainMenuGroup)
{
    TAppSettings s = LoadFailingAt(u"MainMenu", u"Background");
    EXPECT_EQ(s.MainMenu.Background, 8);
    EXPECT_EQ(s.MainMenu.KvxMenuFont, 3);

    s = LoadFailingAt(u"MainMenu", u"KvxMenuFont");
    EXPECT_EQ(s.MainMenu.KvxMenuFont, 0);
    EXPECT_EQ(s.MainMenu.MenuFont.Tall, 30);

    // Background and DarkerImages, read before the failure, keep their stored 2 and 1. The fonts
    // and the command list after it do not take stored values.
    s = LoadFailingAt(u"MainMenu", u"Animation");
    EXPECT_EQ(s.MainMenu.Background, 2);
    EXPECT_EQ(s.MainMenu.DarkerImages, 1);
    EXPECT_EQ(s.MainMenu.Animation, 1) << "reset value";
    EXPECT_EQ(s.MainMenu.UseIcons, 1);
    EXPECT_EQ(s.MainMenu.KvxMenuFont, 0);
    EXPECT_EQ(s.MainMenu.MenuFont.Tall, 16) << "the reset's, not the stored one";
    EXPECT_EQ(s.MainMenu.ConsoleFont.Tall, 18);
    EXPECT_TRUE(s.MainMenu.Commands.empty()) << "no command list at all, not the default one";
    EXPECT_EQ(s.GUI.CustomGuiThemeIndex, 4) << "the GUI group follows";
    ExpectLaterGroupsRead(s);

    // Only ConsoleFont's own height falls back, to 8; the command file is still loaded.
    s = LoadFailingAt(u"MainMenu", u"ConsoleFont_Tall");
    EXPECT_EQ(s.MainMenu.ConsoleFont.Tall, 8) << "a failed font is reset to the font's own values";
    EXPECT_EQ(s.MainMenu.Commands.size(), 1u) << "the font reader contains its failure";
}

TEST_F(SettingsLoadRecoveryTest, GuiGroup)
{
    TAppSettings s = LoadFailingAt(u"GUI", u"PredefinedGuiThemeIndex");
    EXPECT_EQ(s.GUI.PredefinedGuiThemeIndex, 39);
    EXPECT_TRUE(s.GUI.RoundCorners) << "still read";

    // The theme slot read before the failure keeps its colour. PredefinedGuiThemeIndex and
    // RoundCorners after it are 39 and false, not the stored 5 and true.
    s = LoadFailingAt(u"GUI", u"UseCustomGuiTheme");
    EXPECT_EQ(s.GUI.CustomGuiThemes[0].Color_Text, (TRgbaColor{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(s.GUI.CustomGuiThemeIndex, 4);
    EXPECT_FALSE(s.GUI.UseCustomGuiTheme);
    EXPECT_EQ(s.GUI.PredefinedGuiThemeIndex, 39);
    EXPECT_FALSE(s.GUI.RoundCorners);
    EXPECT_EQ(s.Chat.PositionPreset, 3);
    ExpectLaterGroupsRead(s);

    s = LoadFailingAt(u"GUI_CustomGuiTheme1", u"Color_Text");
    EXPECT_EQ(s.GUI.CustomGuiThemeIndex, 4) << "a failed slot costs only that slot";
}

TEST_F(SettingsLoadRecoveryTest, ChatGroup)
{
    TAppSettings s = LoadFailingAt(u"Chat", u"PositionPreset");
    EXPECT_EQ(s.Chat.PositionPreset, 0);
    EXPECT_TRUE(s.Chat.UseCustomPosition);

    // X stays at {2, 0}, not the stored {-175, 1}, while the width after it is still read as 300.
    s = LoadFailingAt(u"Chat", u"CustomPosition_X_Value");
    EXPECT_EQ(s.Chat.CustomPosition.X, (TAnchoredPosition{2, 0})) << "the position stays as it was";
    EXPECT_EQ(s.Chat.CustomPosition.Wide, 300) << "the position pair contains its failure";

    // X, read before the width, keeps {-175, 1}. Width and height become 280 and 160, not the
    // stored 300 and 200.
    s = LoadFailingAt(u"Chat", u"CustomPosition_Width");
    EXPECT_EQ(s.Chat.CustomPosition.X, (TAnchoredPosition{-175, 1}));
    EXPECT_EQ(s.Chat.CustomPosition.Wide, 280);
    EXPECT_EQ(s.Chat.CustomPosition.Tall, 160);
    EXPECT_EQ(s.Scoreboard.CustomStyle, 2);
}

TEST_F(SettingsLoadRecoveryTest, ScoreboardGroup)
{
    // Each enumerated key that fails gets its own default (0, 1, 1 and 5). The other three keep
    // their stored 2, 2, 0 and 2, and the colours are still read.
    for (const char16_t* key : {u"CustomStyle", u"FontSize", u"LineHeight", u"PositionPreset"}) {
        const TAppSettings s = LoadFailingAt(u"Scoreboard", key);
        const TScoreboardSettings& b = s.Scoreboard;
        EXPECT_EQ(b.CustomStyle, key == std::u16string_view(u"CustomStyle") ? 0 : 2);
        EXPECT_EQ(b.FontSize, key == std::u16string_view(u"FontSize") ? 1 : 2);
        EXPECT_EQ(b.LineHeight, key == std::u16string_view(u"LineHeight") ? 1 : 0);
        EXPECT_EQ(b.PositionPreset, key == std::u16string_view(u"PositionPreset") ? 5 : 2);
        EXPECT_EQ(b.Colors.Color_Ping, (TRgbaColor{1, 2, 3, 4}));
    }

    // GeneralBg, read before Frags, keeps 01020304. Frags and the later Ping show the default
    // colours.
    TAppSettings s = LoadFailingAt(u"Scoreboard", u"Color_Frags");
    const TScoreboardColors& colors = s.Scoreboard.Colors;
    EXPECT_EQ(colors.Color_GeneralBg, (TRgbaColor{1, 2, 3, 4}));
    EXPECT_EQ(colors.Color_Frags, DefaultScoreboardColors.Color_Frags);
    EXPECT_EQ(colors.Color_Ping, DefaultScoreboardColors.Color_Ping);
    EXPECT_TRUE(s.SpectatorMode.PlayerName_Hide) << "the spectator group follows";

    // PositionPreset before the height is kept. The height is 380, not the stored 300, and
    // UseOutline is true, not the stored 0.
    s = LoadFailingAt(u"Scoreboard", u"CustomPosition_Height");
    EXPECT_EQ(s.Scoreboard.PositionPreset, 2);
    EXPECT_EQ(s.Scoreboard.CustomPosition.Tall, 380) << "the reset's";
    EXPECT_TRUE(s.Scoreboard.UseOutline);
    ExpectLaterGroupsRead(s);
}

TEST_F(SettingsLoadRecoveryTest, SpectatorGroup)
{
    // PlayerName.Tall before the failure keeps 30. Every spectator value after it differs from the
    // stored one: offsets 12 and 0, hides false, MapName.Tall 8.
    const TAppSettings s = LoadFailingAt(u"SpectatorMode", u"PlayerName_Hide");
    EXPECT_EQ(s.SpectatorMode.PlayerName.Tall, 30);
    EXPECT_FALSE(s.SpectatorMode.PlayerName_Hide);
    EXPECT_EQ(s.SpectatorMode.PlayerName_Offset, 12);
    EXPECT_EQ(s.SpectatorMode.MapName.Tall, 8);
    EXPECT_FALSE(s.SpectatorMode.MapName_Hide);
    EXPECT_EQ(s.SpectatorMode.MapName_Offset, 0);
    EXPECT_FALSE(s.ConsoleFilters.EnableConsoleFilter) << "the console filters follow";
    ExpectLaterGroupsRead(s);
}

TEST_F(SettingsLoadRecoveryTest, ConsoleFilterGroup)
{
    // The escaped section name matches the console filter section of StoredConfig. Keys after the
    // failing one show true, not their stored 0.
    const TAppSettings s = LoadFailingAt(u"\u0421onfigFiles", u"FilterPlayingSequenceErrors");
    EXPECT_FALSE(s.ConsoleFilters.EnableConsoleFilter);
    EXPECT_TRUE(s.ConsoleFilters.FilterPlayingSequenceErrors);
    EXPECT_TRUE(s.ConsoleFilters.FilterAsyncInputOutputErrors);
    ExpectLaterGroupsRead(s);
}

TEST_F(SettingsLoadRecoveryTest, InstallationKeys)
{
    TAppSettings s = LoadFailingAt(u"Installation", u"Game");
    EXPECT_EQ(s.Installation.Game, 0);
    EXPECT_EQ(s.Installation.AspectRatio, 2);

    // A failed AspectRatio gives 1, while Language and UnpackPath after it are still read.
    s = LoadFailingAt(u"Installation", u"AspectRatio");
    EXPECT_EQ(s.Installation.AspectRatio, 1);
    EXPECT_EQ(s.Installation.Language, 1);
    EXPECT_EQ(s.Installation.UnpackPath, u"/games/hl2 mp");

    s = LoadFailingAt(u"Installation", u"UnpackPath");
    EXPECT_EQ(s.Installation.UnpackPath, u"/before") << "the folder chosen before stays";
    EXPECT_EQ(s.Installation.Language, 1);
}

// Words where numbers belong are not read failures: the load returns true and each key reads as 0.
TEST_F(SettingsLoadRecoveryTest, TextsWhereNumbersBelongAreNoFailure)
{
    Put(File("Config.ini"), "[HudBuilder]\r\nHudStyle=two\r\n[GUI]\r\nCustomGuiThemeIndex=x\r\n"
                            "[Installation]\r\nGame=six\r\n");
    TAppSettings s;
    EXPECT_TRUE(LoadSettings(s, folder_));
    EXPECT_EQ(s.HudBuilder.HudStyle, 0);
    EXPECT_EQ(s.GUI.CustomGuiThemeIndex, 0);
    EXPECT_EQ(s.Installation.Game, 0);
}

} // namespace
} // namespace NS_KVX::testing
