/*
 * Checks how SaveSettings writes Config.ini and Config_MainMenuCommands.bin into a data folder. It
 * covers section order and exact key texts, keeping hand-added lines, byte-identical repeat saves,
 * and failure cases. In those failure cases the old files stay whole and no temporary file
 * remains. Each test starts from the empty folder that SettingsFolderTest makes and reads the
 * results back with its line and section helpers. SampleSettings and TTwoSaves supply records
 * whose written text is known, and the last test forks a child that saves in a loop until it is
 * killed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "SettingsTestSupport.h"

using namespace NS_KVX;
using namespace NS_KVX::testing;

namespace {

// Adds the two file paths a save produces and a sorted folder listing, so the failure tests can
// assert that nothing but those two names is left behind.
class SettingsSaveTest : public SettingsFolderTest {
protected:
    std::filesystem::path Config() const { return File("Config.ini"); }
    std::filesystem::path Commands() const { return File("Config_MainMenuCommands.bin"); }
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            entries.push_back(entry.path().filename().string());
        // The directory iterator gives no fixed order, so the entries are sorted before any
        // comparison.
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// Section names as they stand in the file, "СonfigFiles" with its Cyrillic first letter.
std::vector<std::string> SectionOrder()
{
    // 16 HUD slots, then 3 sections, then 8 GUI theme slots, then 6 sections, for 33 headers in
    // all; the slot sections come before the section that selects among them.
    std::vector<std::string> order;
    for (int n = 1; n <= 16; ++n)
        order.push_back("HudBuilder_CustomHud" + std::to_string(n));
    order.insert(order.end(), {"HudBuilder", "Crosshair", "MainMenu"});
    for (int n = 1; n <= 8; ++n)
        order.push_back("GUI_CustomGuiTheme" + std::to_string(n));
    order.insert(order.end(), {"GUI", "Chat", "Scoreboard", "SpectatorMode", "\xD0\xA1onfigFiles", "Installation"});
    return order;
}

// A record whose saved values show every value form: flags held in a byte
// as 2, unsigned 65535, negative numbers, colours, non-ASCII text.
TAppSettings SampleSettings()
{
    // Starts from the default-constructed record, so every field not set here is written with its
    // constructor value.
    TAppSettings s;
    s.HudBuilder.HudStyle = 2;
    s.HudBuilder.CustomHudIndex = 15;
    // Written back as "UseCustomHud=1", as DarkerImages=2 below is written as 1: a flag byte is
    // saved as 0 or 1.
    s.HudBuilder.UseCustomHud = 2;
    s.HudBuilder.PredefinedHudIndex = 38;
    s.HudBuilder.TooltipsStyle = 0;
    s.MainMenu.Background = 300;
    s.MainMenu.DarkerImages = 2;
    s.MainMenu.Animation = 0;
    s.MainMenu.KvxMenuFont = 65535;
    // The command's strings are 4, 5 and 11 UTF-16 units long, which the size check at the end of
    // the first test counts at two bytes each.
    s.MainMenu.Commands = {TMenuCommand(3, 0, u"QUIT", u"ВЫЙТИ", 0, u"engine quit")};
    s.GUI.CustomGuiThemeIndex = 65535;
    s.GUI.UseCustomGuiTheme = true;
    s.GUI.PredefinedGuiThemeIndex = 45;
    // Index 7 is the eighth theme, so it lands in the section "GUI_CustomGuiTheme8".
    s.GUI.CustomGuiThemes[7].Color_Text = TRgbaColor{0xD5, 0xB4, 0x2A, 0xFF};
    s.Chat.PositionPreset = 3;
    s.Chat.UseCustomPosition = true;
    // Written as X value and anchor, Y value and anchor, then width and height, in that key order.
    s.Chat.CustomPosition = TChatPositionRect{{-175, 1}, {208, 2}, 280, 160};
    s.Scoreboard.OverrideStyleFromHud = true;
    s.Scoreboard.CustomStyle = 7;
    s.Scoreboard.FontBold = false;
    s.Scoreboard.CustomPosition = TScoreboardSize{true, -5};
    s.Scoreboard.Colors.Color_Outline = TRgbaColor{180, 0, 0, 64};
    // No Scoreboard key carries this colour, so it never shows in the file; the last checks only
    // see it unchanged in the record.
    s.Scoreboard.Color_PreviewBg = TRgbaColor{1, 2, 3, 4};
    s.SpectatorMode.PlayerName_Offset = 65535;
    s.SpectatorMode.MapName.CustomFont_Name = u"Шрифт";
    // Saved under the section with the Cyrillic first letter, not under a Latin "ConfigFiles".
    s.ConsoleFilters.FilterPlayingSequenceErrors = false;
    s.Installation.Game = 9;
    // The explicit length 29 keeps the embedded NUL and "tail" in the string; the written
    // UnpackPath stops at the NUL, so "tail" never reaches the file.
    s.Installation.UnpackPath = std::u16string(u"/home/игрок/My Games/hl2\0tail", 29);
    return s;
}

TEST_F(SettingsSaveTest, FreshSaveWritesEverySectionInOrderWithExactTexts)
{
    ASSERT_TRUE(SaveSettings(SampleSettings(), folder_));
    EXPECT_EQ(Headers(Config()), SectionOrder());
    const auto section = [&](std::string_view name) { return SectionLines(Config(), name); };
    // The flag stored as 2 comes out as 1.
    EXPECT_EQ(section("HudBuilder"), (std::vector<std::string>{"HudStyle=2", "CustomHudIndex=15", "UseCustomHud=1",
                                                               "PredefinedHudIndex=38", "TooltipsStyle=0"}));
    // Only the counts of the large slot and crosshair sections are checked: 139 keys per HUD slot
    // and 164 for Crosshair.
    EXPECT_EQ(section("HudBuilder_CustomHud16").size(), 139u);
    EXPECT_EQ(section("Crosshair").size(), 164u);
    const std::vector<std::string> menu = section("MainMenu");
    // Five plain keys, then eleven MenuFont_ keys, eleven DefaultFontsGroup_ keys and seven
    // ConsoleFont_ keys, which gives 34 lines.
    ASSERT_EQ(menu.size(), 5u + 11u + 11u + 7u);
    EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 6),
              (std::vector<std::string>{"Background=300", "DarkerImages=1", "Animation=0", "UseIcons=1",
                                        "KvxMenuFont=65535", "MenuFont_Tall=16"}));
    // A default-constructed record writes 8 here, while a load with no file gives 16 (see the next
    // test).
    EXPECT_EQ(menu[5 + 11], "DefaultFontsGroup_Tall=8");
    EXPECT_EQ(menu[5 + 22], "ConsoleFont_Tall=18");
    EXPECT_EQ(section("GUI_CustomGuiTheme8")[13], "Color_Text=D5B42AFF");
    EXPECT_EQ(section("GUI"), (std::vector<std::string>{"CustomGuiThemeIndex=65535", "UseCustomGuiTheme=1",
                                                        "PredefinedGuiThemeIndex=45", "RoundCorners=0"}));
    EXPECT_EQ(section("Chat"), (std::vector<std::string>{"PositionPreset=3", "UseCustomPosition=1",
                                                         "CustomPosition_X_Value=-175", "CustomPosition_X_Anchor=1",
                                                         "CustomPosition_Y_Value=208", "CustomPosition_Y_Anchor=2",
                                                         "CustomPosition_Width=280", "CustomPosition_Height=160"}));
    EXPECT_EQ(section("Scoreboard"),
              (std::vector<std::string>{
                  "OverrideStyleFromHud=1", "CustomStyle=7", "FontSize=1", "FontBold=0", "LineHeight=1",
                  "PositionPreset=5", "UseCustomPosition=0", "CustomPosition_Centered=1", "CustomPosition_Height=-5",
                  "UseOutline=1", "Color_Outline=B4000040", "Color_PlayerLineBg=90201080", "Color_GeneralBg=000000C0",
                  "Color_Frags=D5B42AFF", "Color_Deaths=B40000FF", "Color_Ping=DDDDDDFF"}));
    const std::vector<std::string> spectator = section("SpectatorMode");
    ASSERT_EQ(spectator.size(), 26u);
    EXPECT_EQ(spectator[11], "PlayerName_Hide=0");
    EXPECT_EQ(spectator[12], "PlayerName_Offset=65535");
    // The byte escapes pin the exact UTF-8 form the non-ASCII font name must take, whatever the
    // source file's own encoding.
    EXPECT_EQ(spectator[21], "MapName_CustomFont_Name=\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82");
    EXPECT_EQ(section("\xD0\xA1onfigFiles"),
              (std::vector<std::string>{"EnableConsoleFilter=1", "FilterPlayingSequenceErrors=0",
                                        "FilterAsyncInputOutputErrors=1"}));
    EXPECT_EQ(section("Installation"),
              (std::vector<std::string>{"Game=9", "AspectRatio=1", "Language=0",
                                        "UnpackPath=/home/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA/My Games/hl2"}));
    // 4 + 16 fixed bytes plus 2 * 20 string bytes gives a 60-byte command file for the single
    // command.
    EXPECT_EQ(Bytes(Commands()).size(), 4u + 16u + 2u * (4 + 5 + 11));
}

// The main menu's keys as a player's Config.ini gets them on a first start
// (no file yet: every key's default on load) and after the settings are reset.
TEST_F(SettingsSaveTest, TheMenuDefaultsAPlayerGetsAreWrittenAsTheyAre)
{
    using TKeys = std::map<std::string, std::string>;
    // Prefixes every key of one font group, so the three groups can be merged into one map without
    // clashing.
    const auto font = [](const std::string& prefix, TKeys values) {
        TKeys keys;
        for (auto& [key, value] : values)
            keys[prefix + key] = value;
        return keys;
    };
    struct TCase {
        const char* What;
        std::function<TAppSettings(const std::filesystem::path& folder)> Make;
        TKeys Expected;
    };
    // The five top keys are the same after a first start and after a reset; only the font groups
    // differ.
    const TKeys first = {{"Background", "8"}, {"DarkerImages", "0"}, {"Animation", "1"}, {"UseIcons", "1"},
                         {"KvxMenuFont", "0"}};
    TKeys firstStart = first;
    // After a first start, MenuFont_ is written with HorzAlignment 0 and OutlineType 1; after a
    // reset it is written with 1 and 0.
    firstStart.merge(font("MenuFont_", {{"Tall", "16"}, {"TallSecond", "8"}, {"Weight", "0"}, {"Antialias", "1"},
                                        {"Scanlines", "0"}, {"HorzAlignment", "0"}, {"OutlineType", "1"},
                                        {"CustomFont_Use", "0"}, {"CustomFont_Name", ""}, {"CustomFont_Tall", "16"},
                                        {"CustomFont_TallSecond", "8"}}));
    firstStart.merge(font("DefaultFontsGroup_", {{"Tall", "16"}, {"TallSecond", "16"}, {"Weight", "4"},
                                                 {"Antialias", "0"}, {"Scanlines", "0"}, {"HorzAlignment", "0"},
                                                 {"OutlineType", "0"}, {"CustomFont_Use", "1"},
                                                 {"CustomFont_Name", "Tahoma"}, {"CustomFont_Tall", "16"},
                                                 {"CustomFont_TallSecond", "16"}}));
    firstStart.merge(font("ConsoleFont_", {{"Tall", "18"}, {"TallSecond", "16"}, {"Weight", "5"}, {"Antialias", "1"},
                                           {"Scanlines", "0"}, {"HorzAlignment", "0"}, {"OutlineType", "0"}}));
    TKeys reset = first;
    reset.merge(font("MenuFont_", {{"Tall", "16"}, {"TallSecond", "8"}, {"Weight", "0"}, {"Antialias", "1"},
                                   {"Scanlines", "0"}, {"HorzAlignment", "1"}, {"OutlineType", "0"},
                                   {"CustomFont_Use", "0"}, {"CustomFont_Name", ""}, {"CustomFont_Tall", "16"},
                                   {"CustomFont_TallSecond", "8"}}));
    // After a reset, DefaultFontsGroup_ is written with 8 for Tall, TallSecond and both custom
    // sizes; after a first start these are 16.
    reset.merge(font("DefaultFontsGroup_", {{"Tall", "8"}, {"TallSecond", "8"}, {"Weight", "4"}, {"Antialias", "0"},
                                            {"Scanlines", "0"}, {"HorzAlignment", "1"}, {"OutlineType", "0"},
                                            {"CustomFont_Use", "1"}, {"CustomFont_Name", "Tahoma"},
                                            {"CustomFont_Tall", "8"}, {"CustomFont_TallSecond", "8"}}));
    reset.merge(font("ConsoleFont_", {{"Tall", "18"}, {"TallSecond", "8"}, {"Weight", "5"}, {"Antialias", "1"},
                                      {"Scanlines", "0"}, {"HorzAlignment", "1"}, {"OutlineType", "0"}}));
    const TCase cases[] = {
        {"a first start",
         [](const std::filesystem::path& folder) {
             TAppSettings settings;
             // The folder is empty, so the load finds no Config.ini and every field takes its load
             // default.
             EXPECT_TRUE(LoadSettings(settings, folder));
             return settings;
         },
         firstStart},
        {"the settings reset",
         [](const std::filesystem::path&) {
             TAppSettings settings;
             settings.MainMenu.Background = 3;
             settings.MainMenu.DefaultFontsGroup.CustomFont_Name = u"Verdana";
             settings.MainMenu.ConsoleFont.Tall = 30;
             // Background, the font name and the console size set above must all be gone after the
             // reset; the expected map holds only default values.
             settings.ResetToDefaults();
             return settings;
         },
         reset},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        // Each case gets a new empty folder, so the first-start load never sees a file that the
        // other case saved.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(SaveSettings(test.Make(folder_), folder_));
        TKeys written;
        for (const std::string& line : SectionLines(Config(), "MainMenu"))
            written[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        EXPECT_EQ(written, test.Expected);
    }
}

TEST_F(SettingsSaveTest, SecondSaveLeavesTheFilesByteIdentical)
{
    ASSERT_TRUE(SaveSettings(SampleSettings(), folder_));
    const std::string config = Bytes(Config());
    const std::string commands = Bytes(Commands());
    // The second save rewrites over the first one's file. Equal bytes mean no key is added twice,
    // no key moves, and nothing else in the text changes.
    ASSERT_TRUE(SaveSettings(SampleSettings(), folder_));
    EXPECT_EQ(Bytes(Config()), config);
    EXPECT_EQ(Bytes(Commands()), commands);
}

TEST_F(SettingsSaveTest, HandAddedLinesSurviveASave)
{
    // The earlier sections hold keys the save never writes, and the text ends with a section the
    // save does not know.
    Put(Config(), "; my notes\r\n"
                  "[Chat]\r\n"
                  "PositionPreset=0\r\n"
                  "OldKey=kept\r\n"
                  "\r\n"
                  "[ConfigFiles]\r\n" // Latin C: not the console-filter section
                  "EnableConsoleFilter=0\r\n"
                  "[MyTools]\r\n"
                  "Path=/opt/x ; comment\r\n");
    ASSERT_TRUE(SaveSettings(SampleSettings(), folder_));
    const std::vector<std::string> lines = Lines(Config());
    // A comment line before the first header keeps its place at the top.
    EXPECT_EQ(lines[0], "; my notes");
    EXPECT_EQ(SectionLines(Config(), "Chat")[0], "PositionPreset=3"); // replaced in place
    EXPECT_EQ(SectionLines(Config(), "Chat")[1], "OldKey=kept");
    EXPECT_EQ(SectionLines(Config(), "ConfigFiles"), (std::vector<std::string>{"EnableConsoleFilter=0"}));
    // The ';' inside the value is kept as text, not dropped as a trailing comment.
    EXPECT_EQ(SectionLines(Config(), "MyTools"), (std::vector<std::string>{"Path=/opt/x ; comment"}));
    // The sections the save adds follow the user's, in save order.
    const std::vector<std::string> headers = Headers(Config());
    EXPECT_EQ(std::vector<std::string>(headers.begin(), headers.begin() + 4),
              (std::vector<std::string>{"Chat", "ConfigFiles", "MyTools", "HudBuilder_CustomHud1"}));
    // "Chat" already exists and is not added again, so only the two user sections come on top of
    // the 33 of a fresh save.
    EXPECT_EQ(headers.size(), SectionOrder().size() + 2);
}

TEST_F(SettingsSaveTest, DataFolderThatCannotHoldTheFilesFailsTheSave)
{
    // A missing data folder is not created by the save.
    EXPECT_FALSE(SaveSettings(SampleSettings(), folder_ / "missing"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));

    Put(File("blocker"), "a file");
    // A regular file given as the folder fails the save, and its contents stay untouched.
    EXPECT_FALSE(SaveSettings(SampleSettings(), File("blocker")));
    EXPECT_EQ(Bytes(File("blocker")), "a file");
}

TEST_F(SettingsSaveTest, FullDiskLeavesTheOldFilesWhole)
{
    // Over 5000 bytes, so the old file is already larger than the 4096-byte limit set below.
    const std::string oldConfig = "[Chat]\r\nPositionPreset=1\r\n; " + std::string(5000, 'n') + "\r\n";
    Put(Config(), oldConfig);
    Put(Commands(), "old commands");

    // A file size limit below the old file makes every replacement fail, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Without ignoring SIGXFSZ, a write past the limit would kill the test process instead of
    // failing inside the save.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Writes past 4096 bytes now fail, so no new Config.ini can be written out in full.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved_ok = SaveSettings(SampleSettings(), folder_);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(Bytes(Config()), oldConfig);
    // The command file is only replaced after "MainMenu" is in a saved Config.ini, so this failure
    // must leave it alone too.
    EXPECT_EQ(Bytes(Commands()), "old commands"); // not rewritten after a "MainMenu" that did not reach the disk
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Config.ini", "Config_MainMenuCommands.bin"}))
        << "no temporary file is left";
}

// The two files are one save: "Config.ini" never holds settings whose
// command list did not reach the disk.
TEST_F(SettingsSaveTest, CommandFileThatCannotBeWrittenKeepsBothFiles)
{
    const std::string oldConfig = "[Chat]\r\nPositionPreset=1\r\n";
    const auto readOnly = [&] {
        Put(Commands(), "old commands");
        std::filesystem::permissions(Commands(), std::filesystem::perms::owner_read);
    };
    // A directory at the command file's path makes replacing that file fail, even for root.
    const auto aFolder = [&] { std::filesystem::create_directory(Commands()); };
    std::vector<std::function<void()>> blocks = {aFolder};
    if (::geteuid() != 0) // root may write a read-only file
        blocks.push_back(readOnly);
    for (const auto& block : blocks) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Put(Config(), oldConfig);
        block();
        // In the directory case there are no old command bytes to compare.
        const bool wasFile = std::filesystem::is_regular_file(Commands());
        EXPECT_FALSE(SaveSettings(SampleSettings(), folder_));
        EXPECT_EQ(Bytes(Config()), oldConfig);
        if (wasFile) {
            EXPECT_EQ(Bytes(Commands()), "old commands");
        }
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Config.ini", "Config_MainMenuCommands.bin"}))
            << "no temporary file is left";
        // Makes the read-only file writable again so the next round's remove_all and TearDown can
        // delete it.
        std::filesystem::permissions(Commands(), std::filesystem::perms::owner_all);
    }
}

TEST_F(SettingsSaveTest, FailedSectionCostsOnlyItsOwnKeys)
{
    // "FontSize" is the third Scoreboard key, so the failure stops that section after two keys
    // while every later section is still written in full.
    EXPECT_FALSE(SaveSettings(SampleSettings(), folder_, FailAt(TIniAccess::Write, u"FontSize")));
    EXPECT_EQ(Headers(Config()), SectionOrder());
    EXPECT_EQ(SectionLines(Config(), "Scoreboard"),
              (std::vector<std::string>{"OverrideStyleFromHud=1", "CustomStyle=7"}));
    EXPECT_EQ(SectionLines(Config(), "Installation").size(), 4u);

    // A failing "MainMenu" key keeps the old command file.
    Put(Commands(), "old commands");
    // The failing key is in "MainMenu", so the command file keeps its old bytes, while "GUI" after
    // it is still written.
    EXPECT_FALSE(SaveSettings(SampleSettings(), folder_, FailAt(TIniAccess::Write, u"KvxMenuFont")));
    EXPECT_EQ(Bytes(Commands()), "old commands");
    EXPECT_EQ(SectionLines(Config(), "GUI").size(), 4u);
}

TEST_F(SettingsSaveTest, FailedSlotStillWritesTheNextSlots)
{
    // Throws only for one key of the third HUD slot, so that slot and the slots after it can be
    // told apart.
    const TIniHooks failing{[](TIniAccess access, std::u16string_view section, std::u16string_view key) {
        if (access == TIniAccess::Write && section == u"HudBuilder_CustomHud3" && key == u"UseBlur")
            throw EIniFileException("test failure");
    }};
    EXPECT_FALSE(SaveSettings(SampleSettings(), folder_, failing));
    // The 41 keys before "UseBlur" stay; the rest of slot 3 is dropped.
    EXPECT_EQ(SectionLines(Config(), "HudBuilder_CustomHud3").size(), 41u);
    // The next slot still gets all 139 keys.
    EXPECT_EQ(SectionLines(Config(), "HudBuilder_CustomHud4").size(), 139u);
    EXPECT_EQ(SectionLines(Config(), "HudBuilder").size(), 5u);
}

TEST_F(SettingsSaveTest, SaveLeavesTheRecordUnchanged)
{
    // Checks the fields a save could most plausibly change: the NUL-holding path, the colour no
    // key writes, and the command list.
    const TAppSettings before = SampleSettings();
    TAppSettings settings = SampleSettings();
    ASSERT_TRUE(SaveSettings(settings, folder_));
    EXPECT_EQ(settings.Installation.UnpackPath, before.Installation.UnpackPath);
    EXPECT_EQ(settings.Scoreboard.Color_PreviewBg, before.Scoreboard.Color_PreviewBg);
    EXPECT_EQ(settings.MainMenu.Commands.size(), 1u);
}

TEST_F(SettingsSaveTest, ASaveReplacesConfigOnce)
{
    int flushes = 0;
    // Counts only Flush accesses; reads and writes of single keys are ignored.
    const TIniHooks counting{[&](TIniAccess access, std::u16string_view, std::u16string_view) {
        flushes += access == TIniAccess::Flush ? 1 : 0;
    }};
    TAppSettings defaults;
    defaults.ResetToDefaults();
    ASSERT_TRUE(SaveSettings(defaults, folder_, counting));
    // One flush means all sections of Config.ini are replaced in one go, not once per section.
    EXPECT_EQ(flushes, 1);
}

// Two records whose files differ in both files and in size.
struct TTwoSaves {
    // Record 0 is the sample as it stands; the constructor changes record 1. Config and Commands
    // stay empty until the test fills them with each record's file bytes.
    TAppSettings Records[2] = {SampleSettings(), SampleSettings()};
    std::string Config[2];
    std::string Commands[2];

    TTwoSaves()
    {
        // A 20000-unit path makes record 1's Config.ini much larger than record 0's, so a torn or
        // mixed file cannot match either one.
        Records[1].Installation.UnpackPath = std::u16string(20000, u'p');
        Records[1].Chat.PositionPreset = 1;
        // A second command makes the two command files differ.
        Records[1].MainMenu.Commands.push_back(TMenuCommand(5, 1, u"OPTIONS", u"НАСТРОЙКИ", 0, u"gamemenucommand x"));
    }
};

// A child saves two records in turn until it is killed at a random moment.
// Each file is always whole and one save's, and the next save leaves no
// temporary file of the killed ones.
TEST_F(SettingsSaveTest, AKilledSaveLeavesEachFileAsOneSaveWroteIt)
{
    TTwoSaves saves;
    // The third save writes record 0 over record 1's files and must reproduce record 0's first
    // bytes; so the file depends only on the record, and either reference can be matched after any
    // kill.
    for (int i : {0, 1, 0}) {
        ASSERT_TRUE(SaveSettings(saves.Records[i], folder_));
        if (!saves.Config[i].empty()) {
            ASSERT_EQ(Bytes(Config()), saves.Config[i]) << "a save over the other record writes the same bytes";
        }
        saves.Config[i] = Bytes(Config());
        saves.Commands[i] = Bytes(Commands());
    }
    ASSERT_NE(saves.Config[0], saves.Config[1]);
    ASSERT_NE(saves.Commands[0], saves.Commands[1]);

    // A fixed seed gives the same 40 kill delays on every run.
    std::mt19937 random(25);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it only stops at the SIGKILL and never runs the
            // test's checks.
            for (unsigned n = 0;; ++n)
                SaveSettings(saves.Records[n % 2], folder_);
        }
        // Up to 30 ms, so some kills land inside a save and some before the first one ends.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string config = Bytes(Config());
        EXPECT_TRUE(config == saves.Config[0] || config == saves.Config[1]) << config.size() << " bytes";
        const std::string commands = Bytes(Commands());
        EXPECT_TRUE(commands == saves.Commands[0] || commands == saves.Commands[1]) << commands.size() << " bytes";
    }
    // The save after the kills must sweep away any temporary files the killed children left
    // behind.
    ASSERT_TRUE(SaveSettings(saves.Records[0], folder_));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Config.ini", "Config_MainMenuCommands.bin"}));
}

} // namespace
