// The settings load: what a start-up without files, with a damaged file or
// with hand-written values brings back.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/AppSettings.h"
#include "model/MenuCommandLibrary.h"
#include "settings/SettingsLoad.h"
#include "SettingsTestSupport.h"

namespace NS_KVX::testing {
namespace {

// Fixture over SettingsFolderTest, whose folder_, File and Put every test here uses. LoadIni
// writes Config.ini holding only the given text and loads it into a default-constructed record, so
// each call shows just what that text adds to the load's own defaults.
class SettingsLoadTest : public SettingsFolderTest {
protected:
    // Loads Config.ini made of the given text into a fresh record.
    TAppSettings LoadIni(std::string_view configText)
    {
        Put(File("Config.ini"), configText);
        TAppSettings settings;
        // EXPECT rather than ASSERT is needed here: gtest's ASSERT macros return void, which a
        // function returning a record cannot do. A failed load is still reported, and the caller's
        // checks run on whatever was loaded.
        EXPECT_TRUE(LoadSettings(settings, folder_));
        return settings;
    }
};

// Collects bare file names, not full paths, from one folder level without recursing. The order
// follows directory_iterator, which is unspecified, so callers only test for emptiness or a count.
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries.push_back(entry.path().filename());
    return entries;
}

// Checks the plain font fields against the given values. Antialias is compared as nonzero, so any
// stored nonzero counts as true. Scanlines is always expected to be 0 because no font the load
// tests check has it on by default.
void ExpectFont(const THl2Font& font, std::uint16_t tall, std::uint16_t tallSecond, TFontWeight weight, bool antialias,
                TFontHorzAlignment align, TFontOutlineType outline)
{
    EXPECT_EQ(font.Tall, tall);
    EXPECT_EQ(font.TallSecond, tallSecond);
    EXPECT_EQ(font.Weight, weight);
    EXPECT_EQ(font.Antialias != 0, antialias);
    EXPECT_EQ(font.Scanlines, 0);
    EXPECT_EQ(font.HorzAlignment, align);
    EXPECT_EQ(font.OutlineType, outline);
}

// Checks only the custom-font part of an extended font; pair it with ExpectFont for the plain
// fields. CustomFont_Use is compared as nonzero, like Antialias.
void ExpectCustomFont(const THl2FontExt& font, bool use, std::u16string_view name, std::uint16_t tall,
                      std::uint16_t tallSecond)
{
    EXPECT_EQ(font.CustomFont_Use != 0, use);
    EXPECT_EQ(font.CustomFont_Name, name);
    EXPECT_EQ(font.CustomFont_Tall, tall);
    EXPECT_EQ(font.CustomFont_TallSecond, tallSecond);
}

// An empty folder is not an error. Every field comes back as the load's default, the default
// command list is filled in, and nothing is written to disk.
TEST_F(SettingsLoadTest, NoFilesGiveEveryDefaultAndTheDefaultCommands)
{
    TAppSettings s;
    // Contrast with the later tests: a missing folder or an unreadable file makes the load return
    // false, but missing files do not.
    ASSERT_TRUE(LoadSettings(s, folder_));

    EXPECT_EQ(s.HudBuilder.HudStyle, 0);
    EXPECT_EQ(s.HudBuilder.CustomHudIndex, 0);
    EXPECT_EQ(s.HudBuilder.UseCustomHud, 0);
    EXPECT_EQ(s.HudBuilder.PredefinedHudIndex, 9);
    EXPECT_EQ(s.HudBuilder.TooltipsStyle, 1);
    // The same defaults must hold in each of the custom build slots, not only the first.
    for (const THudBuilderSettings& slot : s.HudBuilder.CustomVeze) {
        // The build reader's own defaults, which differ from a new build's here and there.
        EXPECT_EQ(slot.HealthIcon_PickUp, 0);
        EXPECT_EQ(slot.ArmorIcon_PickUp, 0);
        EXPECT_EQ(slot.Icons.Tall, 26);
        EXPECT_EQ(slot.Icons.TallSecond, 26);
        EXPECT_EQ(slot.Colors.Color_DamageIndicators, (TRgbaColor{255, 0, 0, 255}));
        EXPECT_EQ(slot.Colors.Color_Health, (TRgbaColor{0, 0, 0, 255}));
    }

    // Of the four single crosshairs, only the first is on by default.
    EXPECT_EQ(s.Crosshair.SingleEnabled, (std::array<bool, 4>{true, false, false, false}));

    const TMenuSettings& menu = s.MainMenu;
    EXPECT_EQ(menu.Background, 8);
    EXPECT_EQ(menu.DarkerImages, 0);
    EXPECT_EQ(menu.Animation, 1);
    EXPECT_EQ(menu.UseIcons, 1);
    EXPECT_EQ(menu.KvxMenuFont, 0);
    ExpectFont(menu.MenuFont, 16, 8, 0, true, FontAligns::Left, FontOutlines::Outline);
    ExpectCustomFont(menu.MenuFont, false, u"", 16, 8);
    ExpectFont(menu.DefaultFontsGroup, 16, 16, 4, false, FontAligns::Left, FontOutlines::None);
    ExpectCustomFont(menu.DefaultFontsGroup, true, u"Tahoma", 16, 16);
    ExpectFont(menu.ConsoleFont, 18, 16, 5, true, FontAligns::Left, FontOutlines::None);

    // The size is asserted first so that front() and back() below can never run on an empty list.
    ASSERT_EQ(menu.Commands.size(), 18u);
    // The defaults are compared element by element with the library's default full preset. A
    // change to that preset therefore moves this test with it, while the count of 18 above still
    // pins its length.
    EXPECT_EQ(menu.Commands, MenuCommandLibrary().FullPresets[MenuDefaultPresetIndex].Commands);
    EXPECT_EQ(menu.Commands.front().LabelEn, u"SPECTATORS");
    EXPECT_EQ(menu.Commands.back().LabelEn, u"QUIT");
    for (const TMenuCommand& command : menu.Commands)
        EXPECT_EQ(command.IsRussian, 0);

    // Every colour of every custom GUI theme is reached through the member pointers in
    // GuiThemeColorFields, so a colour added to that table is covered with no change here.
    for (const TGuiThemeColors& theme : s.GUI.CustomGuiThemes)
        for (const TGuiThemeColorField& field : GuiThemeColorFields)
            EXPECT_EQ(theme.*field.Member, (TRgbaColor{0, 0, 0, 255}));
    EXPECT_EQ(s.GUI.CustomGuiThemeIndex, 0);
    EXPECT_FALSE(s.GUI.UseCustomGuiTheme);
    EXPECT_EQ(s.GUI.PredefinedGuiThemeIndex, 39);
    EXPECT_FALSE(s.GUI.RoundCorners);

    EXPECT_EQ(s.Chat.PositionPreset, 0);
    EXPECT_FALSE(s.Chat.UseCustomPosition);
    // The X position is 2 with anchor 0, and the width is 280. RangeAndGarbageValues also expects
    // 280 when the width text cannot be read.
    EXPECT_EQ(s.Chat.CustomPosition, (TChatPositionRect{{2, 0}, {235, 0}, 280, 160}));

    // The expected values come from a record put through ResetToDefaults rather than from
    // literals. The test therefore follows any change to the reset, except for the one field noted
    // below.
    TScoreboardSettings resetScoreboard;
    resetScoreboard.ResetToDefaults();
    EXPECT_EQ(s.Scoreboard.CustomPosition.Tall, 480); // the only value that is not the reset's 380
    EXPECT_EQ(s.Scoreboard.CustomPosition.Centered, resetScoreboard.CustomPosition.Centered);
    EXPECT_EQ(s.Scoreboard.CustomStyle, resetScoreboard.CustomStyle);
    EXPECT_EQ(s.Scoreboard.FontSize, resetScoreboard.FontSize);
    EXPECT_EQ(s.Scoreboard.PositionPreset, 5);
    EXPECT_TRUE(s.Scoreboard.FontBold);
    EXPECT_TRUE(s.Scoreboard.UseOutline);
    EXPECT_EQ(s.Scoreboard.Colors, DefaultScoreboardColors);

    const TSpectatorSettings& spectator = s.SpectatorMode;
    // Both spectator fonts keep their custom tall values equal to the plain ones and leave the
    // custom font unused.
    ExpectFont(spectator.PlayerName, 18, 8, 7, true, FontAligns::Left, FontOutlines::None);
    ExpectCustomFont(spectator.PlayerName, false, u"", 18, 8);
    EXPECT_FALSE(spectator.PlayerName_Hide);
    EXPECT_EQ(spectator.PlayerName_Offset, 12);
    ExpectFont(spectator.MapName, 8, 8, 7, true, FontAligns::Left, FontOutlines::Dropshadow);
    ExpectCustomFont(spectator.MapName, false, u"", 8, 8);
    EXPECT_FALSE(spectator.MapName_Hide);
    EXPECT_EQ(spectator.MapName_Offset, 0);

    EXPECT_TRUE(s.ConsoleFilters.EnableConsoleFilter);
    EXPECT_TRUE(s.ConsoleFilters.FilterPlayingSequenceErrors);
    EXPECT_TRUE(s.ConsoleFilters.FilterAsyncInputOutputErrors);
    EXPECT_EQ(s.Installation.Game, 0);
    EXPECT_EQ(s.Installation.AspectRatio, 1);
    EXPECT_EQ(s.Installation.Language, 0);
    EXPECT_EQ(s.Installation.UnpackPath, u"");

    // A load that wrote default files here would make later loads read those files instead of the
    // built-in defaults.
    EXPECT_TRUE(FolderEntries(folder_).empty()) << "the load must create no file";
}

// A folder that does not exist makes the load fail. Even so, the shared fields are reset (HudStyle
// 2 becomes 0, Background 1 becomes 8), while the custom builds keep what the caller put in them.
TEST_F(SettingsLoadTest, MissingDataFolderFailsWithTheRecordResetAndTheBuildsKept)
{
    TAppSettings s;
    s.HudBuilder.HudStyle = 2;
    s.HudBuilder.CustomVeze[3].HudLayoutType = 7;
    s.MainMenu.Background = 1;
    // folder_ / "missing" is never created, and the last check makes sure the load does not create
    // it either.
    EXPECT_FALSE(LoadSettings(s, folder_ / "missing"));
    EXPECT_EQ(s.HudBuilder.HudStyle, 0);
    EXPECT_EQ(s.MainMenu.Background, 8);
    EXPECT_EQ(s.HudBuilder.CustomVeze[3].HudLayoutType, 7);
    // The fresh record starts with no commands, and this path does not fill in the default list.
    EXPECT_TRUE(s.MainMenu.Commands.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// A directory with the file's name makes Config.ini unreadable with no need to change permissions.
TEST_F(SettingsLoadTest, UnreadableConfigFailsTheLoad)
{
    std::filesystem::create_directory(File("Config.ini"));
    TAppSettings s;
    s.HudBuilder.CustomVeze[0].HudLayoutType = 5;
    EXPECT_FALSE(LoadSettings(s, folder_));
    // The preset layout type 5 must survive, which shows that no build was read over it or reset.
    EXPECT_EQ(s.HudBuilder.CustomVeze[0].HudLayoutType, 5) << "nothing may be read";
}

// The user's commands must not be replaced by the default list on the next
// save just because their file could not be read this time.
TEST_F(SettingsLoadTest, UnreadableCommandFileFailsTheLoadAndKeepsTheList)
{
    // Config.ini itself is readable; only the command file is replaced by a directory.
    Put(File("Config.ini"), "[HudBuilder]\r\nHudStyle=2\r\n");
    std::filesystem::create_directory(File("Config_MainMenuCommands.bin"));
    TAppSettings s;
    // Two commands stand in for the user's list. The failed load must leave them in place instead
    // of the 18 defaults.
    s.MainMenu.Commands.assign(2, TMenuCommand(1, 0, u"MINE", u"", 0, u"quit"));
    EXPECT_FALSE(LoadSettings(s, folder_));
    EXPECT_EQ(s.MainMenu.Commands.size(), 2u);
    // A failure in the command file does not stop Config.ini from being read into the record.
    EXPECT_EQ(s.HudBuilder.HudStyle, 2) << "the rest is still read";
}

// The folder is passed as a string, once without and once with a trailing slash. Both forms must
// find the same Config.ini.
TEST_F(SettingsLoadTest, DataFolderWithOrWithoutTrailingSlashFindsTheFile)
{
    Put(File("Config.ini"), "[HudBuilder]\r\nHudStyle=2\r\n");
    for (const std::string& folder : {folder_.string(), folder_.string() + "/"}) {
        SCOPED_TRACE(folder);
        TAppSettings s;
        ASSERT_TRUE(LoadSettings(s, folder));
        EXPECT_EQ(s.HudBuilder.HudStyle, 2);
    }
}

// The config holds a comment, spaces around a value and an unknown section: things a rewrite could
// drop or normalise. The load must leave both files byte for byte as they were.
TEST_F(SettingsLoadTest, LoadLeavesTheFilesAsTheyAre)
{
    const std::string config = "; user comment\r\n[HudBuilder]\r\nHudStyle = 7 \r\n[Unknown]\r\nx=1\r\n";
    // The length argument is needed. Built from a plain const char*, the string would stop at the
    // first NUL and be empty.
    const std::string commands("\x00\x00\x00\x00", 4);
    Put(File("Config.ini"), config);
    Put(File("Config_MainMenuCommands.bin"), commands);
    // The write time is taken before the load, so a rewrite with identical content is still caught
    // at the end.
    const auto configTime = std::filesystem::last_write_time(File("Config.ini"));

    int writes = 0;
    // The hooks see every INI access made through them. Any access other than Read counts as a
    // write attempt, whatever section and key it names.
    const TIniHooks counting{[&](TIniAccess access, std::u16string_view, std::u16string_view) {
        if (access != TIniAccess::Read)
            ++writes;
    }};
    TAppSettings s;
    // The third argument routes the load's INI accesses through the counting hooks.
    ASSERT_TRUE(LoadSettings(s, folder_, counting));

    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Bytes(File("Config.ini")), config);
    EXPECT_EQ(Bytes(File("Config_MainMenuCommands.bin")), commands);
    EXPECT_EQ(std::filesystem::last_write_time(File("Config.ini")), configTime);
    // Exactly the two files put here, which shows that no backup, lock or default file appeared
    // beside them.
    EXPECT_EQ(FolderEntries(folder_).size(), 2u);
}

// One stored text and the number it must load as.
struct TValueCase {
    // Written as the section header of the one-key config each case loads.
    const char* Section;
    const char* Key;
    const char* Text;
    // The value the field must hold after the load: the parsed text, a clamped bound or the
    // field's default.
    std::int64_t Expected;
    // Reads the one field the case checks. It is widened to int64_t so that signed, unsigned and
    // bool fields all compare against Expected with one type.
    std::function<std::int64_t(const TAppSettings&)> Field;
};

// One line per field read, so the table below stays readable.
// clang-format off
std::int64_t HudStyle(const TAppSettings& s) { return s.HudBuilder.HudStyle; }
std::int64_t CustomHudIndex(const TAppSettings& s) { return s.HudBuilder.CustomHudIndex; }
std::int64_t UseCustomHud(const TAppSettings& s) { return s.HudBuilder.UseCustomHud; }
std::int64_t PredefinedHud(const TAppSettings& s) { return s.HudBuilder.PredefinedHudIndex; }
std::int64_t Tooltips(const TAppSettings& s) { return s.HudBuilder.TooltipsStyle; }
std::int64_t Background(const TAppSettings& s) { return s.MainMenu.Background; }
std::int64_t DarkerImages(const TAppSettings& s) { return s.MainMenu.DarkerImages; }
std::int64_t Animation(const TAppSettings& s) { return s.MainMenu.Animation; }
std::int64_t KvxMenuFont(const TAppSettings& s) { return s.MainMenu.KvxMenuFont; }
std::int64_t MenuFontTall(const TAppSettings& s) { return s.MainMenu.MenuFont.Tall; }
std::int64_t MenuFontOutline(const TAppSettings& s) { return s.MainMenu.MenuFont.OutlineType; }
std::int64_t MenuFontCustomTall(const TAppSettings& s) { return s.MainMenu.MenuFont.CustomFont_Tall; }
std::int64_t DefaultGroupAlign(const TAppSettings& s) { return s.MainMenu.DefaultFontsGroup.HorzAlignment; }
std::int64_t ConsoleTallSecond(const TAppSettings& s) { return s.MainMenu.ConsoleFont.TallSecond; }
std::int64_t ConsoleWeight(const TAppSettings& s) { return s.MainMenu.ConsoleFont.Weight; }
std::int64_t GuiCustomIndex(const TAppSettings& s) { return s.GUI.CustomGuiThemeIndex; }
std::int64_t GuiUseCustom(const TAppSettings& s) { return s.GUI.UseCustomGuiTheme; }
std::int64_t GuiPredefined(const TAppSettings& s) { return s.GUI.PredefinedGuiThemeIndex; }
std::int64_t GuiRoundCorners(const TAppSettings& s) { return s.GUI.RoundCorners; }
std::int64_t ChatPreset(const TAppSettings& s) { return s.Chat.PositionPreset; }
std::int64_t ChatUseCustom(const TAppSettings& s) { return s.Chat.UseCustomPosition; }
// ChatX reads only the value part of the X position; ChatXAnchor reads its anchor.
std::int64_t ChatX(const TAppSettings& s) { return s.Chat.CustomPosition.X.Value; }
std::int64_t ChatXAnchor(const TAppSettings& s) { return s.Chat.CustomPosition.X.Anchor; }
std::int64_t ChatWidth(const TAppSettings& s) { return s.Chat.CustomPosition.Wide; }
std::int64_t ChatHeight(const TAppSettings& s) { return s.Chat.CustomPosition.Tall; }
std::int64_t BoardStyle(const TAppSettings& s) { return s.Scoreboard.CustomStyle; }
std::int64_t BoardFontSize(const TAppSettings& s) { return s.Scoreboard.FontSize; }
std::int64_t BoardLineHeight(const TAppSettings& s) { return s.Scoreboard.LineHeight; }
std::int64_t BoardPreset(const TAppSettings& s) { return s.Scoreboard.PositionPreset; }
// Reads the scoreboard height, whose load default of 480 differs from what the reset gives.
std::int64_t BoardHeight(const TAppSettings& s) { return s.Scoreboard.CustomPosition.Tall; }
std::int64_t BoardOutline(const TAppSettings& s) { return s.Scoreboard.UseOutline; }
std::int64_t PlayerOffset(const TAppSettings& s) { return s.SpectatorMode.PlayerName_Offset; }
std::int64_t MapOffset(const TAppSettings& s) { return s.SpectatorMode.MapName_Offset; }
// The hide flags come back as 0 or 1 once widened.
std::int64_t PlayerHide(const TAppSettings& s) { return s.SpectatorMode.PlayerName_Hide; }
std::int64_t MapHide(const TAppSettings& s) { return s.SpectatorMode.MapName_Hide; }
std::int64_t PlayerTall(const TAppSettings& s) { return s.SpectatorMode.PlayerName.Tall; }
std::int64_t PlayerWeight(const TAppSettings& s) { return s.SpectatorMode.PlayerName.Weight; }
std::int64_t MapOutline(const TAppSettings& s) { return s.SpectatorMode.MapName.OutlineType; }
std::int64_t MapAlign(const TAppSettings& s) { return s.SpectatorMode.MapName.HorzAlignment; }
std::int64_t ConsoleFilter(const TAppSettings& s) { return s.ConsoleFilters.EnableConsoleFilter; }
std::int64_t Game(const TAppSettings& s) { return s.Installation.Game; }
std::int64_t AspectRatio(const TAppSettings& s) { return s.Installation.AspectRatio; }
std::int64_t Language(const TAppSettings& s) { return s.Installation.Language; }
// clang-format on

// "\u0421onfigFiles" in UTF-8.
#define CONSOLE_SECTION "\xD0\xA1onfigFiles"

// Each case loads a config holding a single key and checks one field. Text that is not a number
// gives the field's default, so "yes" yields 0 for HudStyle but 1 for Animation and UseOutline.
// Words such as "true" are not read as flags: MapName_Hide stays 0.
TEST_F(SettingsLoadTest, RangeAndGarbageValues)
{
    // Worked bounds: CustomHudIndex "300" becomes 15, and "0x1F" (31) also becomes 15, so hex is
    // parsed before clamping. Installation Game "0x1F" instead falls back to 0. MenuFont_Tall is
    // held to 8..72, the chat width to 100..640 and the scoreboard height to 200..480. Negative
    // text is clamped for ConsoleFont_TallSecond (-20 becomes 8) but falls back for HudStyle (-1
    // becomes 0).
    const std::vector<TValueCase> cases = {
        // Enumerations fall back to their default; indices and sizes are clamped.
        {"HudBuilder", "HudStyle", "3", 3, HudStyle},
        {"HudBuilder", "HudStyle", "4", 0, HudStyle},
        {"HudBuilder", "HudStyle", "-1", 0, HudStyle},
        {"HudBuilder", "HudStyle", "yes", 0, HudStyle},
        {"HudBuilder", "HudStyle", "0x2", 2, HudStyle},
        {"HudBuilder", "CustomHudIndex", "15", 15, CustomHudIndex},
        {"HudBuilder", "CustomHudIndex", "300", 15, CustomHudIndex},
        {"HudBuilder", "CustomHudIndex", "0x1F", 15, CustomHudIndex},
        {"HudBuilder", "CustomHudIndex", "-2", 0, CustomHudIndex},
        {"HudBuilder", "CustomHudIndex", "yes", 0, CustomHudIndex},
        {"HudBuilder", "UseCustomHud", "7", 1, UseCustomHud},
        {"HudBuilder", "UseCustomHud", "yes", 0, UseCustomHud},
        {"HudBuilder", "PredefinedHudIndex", "38", 38, PredefinedHud},
        {"HudBuilder", "PredefinedHudIndex", "39", 9, PredefinedHud},
        {"HudBuilder", "PredefinedHudIndex", "-1", 9, PredefinedHud},
        {"HudBuilder", "TooltipsStyle", "2", 2, Tooltips},
        {"HudBuilder", "TooltipsStyle", "3", 1, Tooltips},
        {"MainMenu", "Background", "10", 10, Background},
        {"MainMenu", "Background", "11", 8, Background},
        {"MainMenu", "Background", "-1", 8, Background},
        {"MainMenu", "DarkerImages", "2", 1, DarkerImages},
        {"MainMenu", "DarkerImages", "yes", 0, DarkerImages},
        {"MainMenu", "Animation", "yes", 1, Animation},
        {"MainMenu", "KvxMenuFont", "4", 4, KvxMenuFont},
        {"MainMenu", "KvxMenuFont", "5", 0, KvxMenuFont},
        {"MainMenu", "KvxMenuFont", "-2", 0, KvxMenuFont},
        {"MainMenu", "MenuFont_Tall", "100", 72, MenuFontTall},
        {"MainMenu", "MenuFont_Tall", "3", 8, MenuFontTall},
        {"MainMenu", "MenuFont_Tall", "30", 16, MenuFontCustomTall}, // the custom tall keeps its own default
        {"MainMenu", "MenuFont_OutlineType", "3", 1, MenuFontOutline},
        {"MainMenu", "DefaultFontsGroup_HorzAlignment", "-1", 0, DefaultGroupAlign},
        {"MainMenu", "ConsoleFont_TallSecond", "-20", 8, ConsoleTallSecond},
        {"MainMenu", "ConsoleFont_Weight", "10", 5, ConsoleWeight},
        {"GUI", "CustomGuiThemeIndex", "7", 7, GuiCustomIndex},
        {"GUI", "CustomGuiThemeIndex", "65536", 7, GuiCustomIndex},
        {"GUI", "CustomGuiThemeIndex", "0x1F", 7, GuiCustomIndex},
        {"GUI", "CustomGuiThemeIndex", "-1", 0, GuiCustomIndex},
        {"GUI", "UseCustomGuiTheme", "5", 1, GuiUseCustom},
        {"GUI", "PredefinedGuiThemeIndex", "38", 38, GuiPredefined},
        {"GUI", "PredefinedGuiThemeIndex", "40", 39, GuiPredefined},
        {"GUI", "PredefinedGuiThemeIndex", "-1", 39, GuiPredefined},
        {"GUI", "PredefinedGuiThemeIndex", "yes", 39, GuiPredefined},
        {"GUI", "RoundCorners", "yes", 0, GuiRoundCorners},
        {"Chat", "PositionPreset", "4", 4, ChatPreset},
        {"Chat", "PositionPreset", "65536", 0, ChatPreset},
        {"Chat", "PositionPreset", "-1", 0, ChatPreset},
        {"Chat", "UseCustomPosition", "2", 1, ChatUseCustom},
        {"Chat", "CustomPosition_X_Value", "-1001", -1000, ChatX},
        {"Chat", "CustomPosition_X_Value", "5000", 1000, ChatX},
        {"Chat", "CustomPosition_X_Anchor", "2", 2, ChatXAnchor},
        {"Chat", "CustomPosition_X_Anchor", "3", 0, ChatXAnchor},
        {"Chat", "CustomPosition_X_Anchor", "-1", 0, ChatXAnchor},
        {"Chat", "CustomPosition_Width", "99", 100, ChatWidth},
        {"Chat", "CustomPosition_Width", "641", 640, ChatWidth},
        {"Chat", "CustomPosition_Width", "yes", 280, ChatWidth},
        {"Chat", "CustomPosition_Height", "481", 480, ChatHeight},
        {"Scoreboard", "CustomStyle", "3", 3, BoardStyle},
        {"Scoreboard", "CustomStyle", "4", 0, BoardStyle},
        {"Scoreboard", "CustomStyle", "65536", 0, BoardStyle},
        {"Scoreboard", "FontSize", "3", 1, BoardFontSize},
        {"Scoreboard", "LineHeight", "3", 1, BoardLineHeight},
        {"Scoreboard", "PositionPreset", "6", 6, BoardPreset},
        {"Scoreboard", "PositionPreset", "7", 5, BoardPreset},
        {"Scoreboard", "CustomPosition_Height", "150", 200, BoardHeight},
        {"Scoreboard", "CustomPosition_Height", "-20", 200, BoardHeight},
        {"Scoreboard", "CustomPosition_Height", "481", 480, BoardHeight},
        {"Scoreboard", "CustomPosition_Height", "yes", 480, BoardHeight},
        {"Scoreboard", "UseOutline", "2", 1, BoardOutline},
        {"Scoreboard", "UseOutline", "yes", 1, BoardOutline},
        {"SpectatorMode", "PlayerName_Offset", "200", 80, PlayerOffset},
        {"SpectatorMode", "PlayerName_Offset", "-3", 0, PlayerOffset},
        {"SpectatorMode", "PlayerName_Offset", "abc", 12, PlayerOffset},
        {"SpectatorMode", "MapName_Offset", "", 0, MapOffset},
        {"SpectatorMode", "PlayerName_Hide", "5", 1, PlayerHide},
        {"SpectatorMode", "MapName_Hide", "true", 0, MapHide},
        {"SpectatorMode", "PlayerName_Tall", "100", 72, PlayerTall},
        {"SpectatorMode", "PlayerName_Tall", "2", 8, PlayerTall},
        {"SpectatorMode", "PlayerName_Weight", "12", 7, PlayerWeight},
        {"SpectatorMode", "MapName_OutlineType", "3", 2, MapOutline},
        {"SpectatorMode", "MapName_HorzAlignment", "5", 0, MapAlign},
        {CONSOLE_SECTION, "EnableConsoleFilter", "0", 0, ConsoleFilter},
        {CONSOLE_SECTION, "EnableConsoleFilter", "5", 1, ConsoleFilter},
        {CONSOLE_SECTION, "EnableConsoleFilter", "true", 1, ConsoleFilter},
        {"ConfigFiles", "EnableConsoleFilter", "0", 1, ConsoleFilter}, // a Latin C is another section
        {"Installation", "Game", "6", 6, Game},
        {"Installation", "Game", "7", 0, Game},
        {"Installation", "Game", "-1", 0, Game},
        {"Installation", "Game", "0x1F", 0, Game},
        {"Installation", "AspectRatio", "3", 3, AspectRatio},
        {"Installation", "AspectRatio", "9", 1, AspectRatio},
        {"Installation", "Language", "1", 1, Language},
        {"Installation", "Language", "2", 0, Language},
    };
    // Every case loads into its own fresh record, so no value from one case can carry into the
    // next.
    for (const TValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.Section) + " " + c.Key + "=" + c.Text);
        // For the first case the file reads "[HudBuilder]\r\nHudStyle=3\r\n", with CRLF line ends
        // as in the other tests.
        const TAppSettings s = LoadIni("[" + std::string(c.Section) + "]\r\n" + c.Key + "=" + c.Text + "\r\n");
        EXPECT_EQ(c.Field(s), c.Expected);
    }
}

// The text is read as hex byte pairs in R, G, B, A order, in either case. Fewer pairs replace only
// the leading bytes: "FF00" gives R 255 and G 0, keeping B 42 and A 255. Too many pairs, an odd
// digit count, a non-hex digit or a 0x prefix leave the whole default.
TEST_F(SettingsLoadTest, ColourTexts)
{
    struct TColorCase {
        const char* Text;
        TRgbaColor Expected;
    };
    // The default of Color_Frags; the first case writes the same colour out in full.
    const TRgbaColor fragsDefault{213, 180, 42, 255};
    const std::vector<TColorCase> cases = {
        {"D5B42AFF", {213, 180, 42, 255}},
        {"ff8000ff", {255, 128, 0, 255}}, // lower case
        {"FF00", {255, 0, 42, 255}},      // short: only the leading bytes
        {"FF8000FF00", fragsDefault},     // longer than the colour
        {"FF800", fragsDefault},          // odd
        {"", fragsDefault},
        {"FF80G0FF", fragsDefault},
        {"0x1F", fragsDefault},
    };
    for (const TColorCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TAppSettings s = LoadIni(std::string("[Scoreboard]\r\nColor_Frags=") + c.Text + "\r\n");
        EXPECT_EQ(s.Scoreboard.Colors.Color_Frags, c.Expected);
    }
    // Section GUI_CustomGuiTheme3 lands in index 2, so the theme sections count from one. A key
    // missing from the section leaves that colour at the theme default.
    const TAppSettings s = LoadIni("[GUI_CustomGuiTheme3]\r\nColor_Text=d5b42aff\r\nColor_Btn=12\r\n");
    EXPECT_EQ(s.GUI.CustomGuiThemes[2].Color_Text, (TRgbaColor{213, 180, 42, 255}));
    // The expectation starts from a default record's colour, so only the byte that "12" sets is
    // spelled out.
    TRgbaColor shortText = TAppSettings().GUI.CustomGuiThemes[2].Color_Btn;
    shortText.R = 0x12; // the other bytes stay as they were
    EXPECT_EQ(s.GUI.CustomGuiThemes[2].Color_Btn, shortText);
    EXPECT_EQ(s.GUI.CustomGuiThemes[2].Color_Slider, (TRgbaColor{0, 0, 0, 255}));
}

// Sections 1 to 16 map to indices 0 to 15. Names such as 0, 17 or 01 with a leading zero match no
// slot, so their FaceIcon 3 never lands anywhere.
TEST_F(SettingsLoadTest, OnlyTheSixteenSlotSectionsAreRead)
{
    std::string config;
    for (int slot = 1; slot <= 16; ++slot)
        if (slot != 5)
            config +=
                "[HudBuilder_CustomHud" + std::to_string(slot) + "]\r\nHudLayoutType=" + std::to_string(slot) + "\r\n";
    config += "[HudBuilder_CustomHud0]\r\nFaceIcon=3\r\n[HudBuilder_CustomHud17]\r\nFaceIcon=3\r\n"
              "[HudBuilder_CustomHud01]\r\nFaceIcon=3\r\n";
    TAppSettings s;
    for (THudBuilderSettings& slot : s.HudBuilder.CustomVeze)
        slot.HudLayoutType = 21;
    Put(File("Config.ini"), config);
    ASSERT_TRUE(LoadSettings(s, folder_));
    for (std::size_t slot = 0; slot < 16; ++slot) {
        SCOPED_TRACE(slot);
        // Index 4 (section 5) gets the reader's default layout of 0; every other index gets its
        // section number, that is, index plus one.
        EXPECT_EQ(s.HudBuilder.CustomVeze[slot].HudLayoutType, slot == 4 ? 0u : slot + 1);
        EXPECT_EQ(s.HudBuilder.CustomVeze[slot].FaceIcon, 0);
    }
}

// A missing name key keeps the default "Tahoma" even when another key of the same group is
// present. A key present with an empty value loads as empty instead of falling back.
TEST_F(SettingsLoadTest, CustomFontNamesMissingOrEmpty)
{
    TAppSettings s = LoadIni("[MainMenu]\r\nDefaultFontsGroup_Tall=20\r\n");
    EXPECT_EQ(s.MainMenu.DefaultFontsGroup.CustomFont_Name, u"Tahoma");
    s = LoadIni("[MainMenu]\r\nDefaultFontsGroup_CustomFont_Name=\r\n");
    EXPECT_EQ(s.MainMenu.DefaultFontsGroup.CustomFont_Name, u"");
}

TEST_F(SettingsLoadTest, UnpackPathComesBackAsStored)
{
    TAppSettings s;
    // The stored empty value must replace "/old" rather than be skipped as absent.
    s.Installation.UnpackPath = u"/old";
    Put(File("Config.ini"), "[Installation]\r\nUnpackPath=\r\n");
    ASSERT_TRUE(LoadSettings(s, folder_));
    EXPECT_EQ(s.Installation.UnpackPath, u"");
    // Spaces inside the path are kept whole, with no splitting or quoting.
    const TAppSettings loaded = LoadIni("[Installation]\r\nUnpackPath=/home/a b/Steam games/hl2mp\r\n");
    EXPECT_EQ(loaded.Installation.UnpackPath, u"/home/a b/Steam games/hl2mp");
}

} // namespace
} // namespace NS_KVX::testing
