// Every stored setting survives a restart: save, load into a fresh record,
// and the record saves to the very same files.

#include <gtest/gtest.h>

#include <string>

#include "model/AppSettings.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsSave.h"
#include "SettingsTestSupport.h"

namespace NS_KVX::testing {
namespace {

// Only the folder helpers are needed; each test builds its own records.
class SettingsRoundTripTest : public SettingsFolderTest {};

// A non-Latin name with spaces checks that UTF-16 text goes through the UTF-8 file and back
// unchanged.
constexpr std::u16string_view CyrillicFontName = u"Шрифт Игры Bold";
constexpr std::u16string_view UnpackPathWithSpaces = u"/home/player/My Games/Half-Life 2 Deathmatch/hl2mp";

// Values come from the seed so that fonts in different slots differ. For seed 3: Weight 1+3%9 = 4,
// Antialias 1, Scanlines 0, OutlineType 1+1 = 2. The alignment is always Right, away from the Left
// defaults.
void SetFont(THl2Font& font, std::uint16_t tall, std::uint16_t tallSecond, std::uint16_t seed)
{
    font.Tall = tall;
    font.TallSecond = tallSecond;
    font.Weight = std::uint16_t(1 + seed % 9);
    font.Antialias = seed % 2;
    font.Scanlines = 1 - seed % 2;
    font.HorzAlignment = FontAligns::Right;
    font.OutlineType = std::uint16_t(1 + seed % 2);
}

void SetFontExt(THl2FontExt& font, std::uint16_t tall, std::uint16_t tallSecond, std::uint16_t seed)
{
    SetFont(font, tall, tallSecond, seed);
    font.CustomFont_Use = 1;
    // The last digit of the seed is appended. Slot 9 therefore gets the name plus u"9", which the
    // round-trip test checks directly.
    font.CustomFont_Name = std::u16string(CyrillicFontName) + char16_t(u'0' + seed % 10);
    font.CustomFont_Tall = std::uint16_t(60 + seed % 12);
    font.CustomFont_TallSecond = std::uint16_t(9 + seed % 50);
}

// Each byte is a simple function of the two indices. For a = 2, b = 3 the colour is {7, 253, 51,
// 12}. The uint8_t casts wrap modulo 256 for large a, which stays deterministic.
TRgbaColor Color(std::size_t a, std::size_t b)
{
    return {std::uint8_t(a * 3 + 1), std::uint8_t(255 - a), std::uint8_t(b * 17), std::uint8_t(a + b + 7)};
}

void SetHudBuild(THudBuilderSettings& hud, std::uint16_t slot)
{
    // Slots 0 to 15 give layouts 5 to 20. Only slots 8 to 10 fall in 13..15, where the icon and
    // number sizes below are set smaller.
    hud.HudLayoutType = slot + 5; // 13..15 among them: the compact layouts with their own sizes
    const bool compact = hud.HudLayoutType >= 13 && hud.HudLayoutType <= 15;
    hud.SwappedHealthAndArmorPanels = 1;
    hud.Resolution = slot;
    hud.HealthIcon = 24;
    hud.HealthIcon_PickUp = std::uint16_t(slot % 25);
    hud.ArmorIcon = 26;
    hud.ArmorIcon_PickUp = std::uint16_t(slot + 3);
    hud.FaceIcon = std::uint16_t(slot % 13);
    hud.UseDoubleFaceIcon = 1;
    SetFont(hud.Icons, compact ? 12 : 26, 30, slot);
    hud.KvxNumbersFont = 23;
    SetFontExt(hud.Numbers, compact ? 18 : 27, compact ? 10 : 13, slot);
    hud.CustomFontMainNumbersTall = 42;
    hud.CustomFontSmallNumbersTall = 8;
    // Sixteen corrections spanning -32 to 32, with the last tied to the slot so that two swapped
    // slots would not match.
    hud.NumbersCorrections = {-32, 32, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, std::int16_t(-slot)};
    hud.UseBlur = 0;
    hud.UseScanlines = 0;
    hud.AuxPower = TAuxPowerSettings(3, 1, 1, 0);
    hud.AmmoIcons = 0;
    hud.Damage = {0, 200, 5000, 1, 1, 100};
    hud.Zoom = {1, 0, 100, 100, std::uint16_t(50 - slot)};
    hud.RoundCorners = 0;
    // Every HUD colour depends on both its index and the slot.
    for (std::size_t k = 0; k < HudColorCount; ++k)
        hud.Colors.At(k) = Color(k, slot);
}

void SetCrosshairElement(TCrosshairElement& element, std::uint16_t seed)
{
    // The modulo keeps the symbol index below CrosshairSymbolCount for any seed.
    element.Symbol = std::uint16_t(seed * 7 % CrosshairSymbolCount);
    element.Color = {std::uint8_t(seed), 0xA0, 0x0B};
    element.Tall = std::uint16_t(41 + seed % 31);
    element.Outline = true;
    element.OutlineAntialias = seed % 2 == 0;
    element.Antialias = true;
    element.Transparency = seed % 3 == 0;
    element.Scanlines = true;
}

// Fills the record with values derived from slot or seed, so a field written under another's key,
// or slots mixed up, would change the saved bytes.
TAppSettings EveryStoredFieldSet()
{
    TAppSettings s;
    for (std::uint16_t slot = 0; slot < CustomHudSlotCount; ++slot)
        SetHudBuild(s.HudBuilder.CustomVeze[slot], slot);
    s.HudBuilder.HudStyle = 3;
    s.HudBuilder.CustomHudIndex = 15;
    s.HudBuilder.UseCustomHud = 1;
    s.HudBuilder.PredefinedHudIndex = 38;
    s.HudBuilder.TooltipsStyle = 0;

    TCrosshairSettings& crosshair = s.Crosshair;
    crosshair.AmmoIconsDisabledOrHiRes = true;
    crosshair.DifferentCrosshairs = true;
    crosshair.MMOD_HitMarkersEnabled = false;
    crosshair.SingleEnabled = {false, true, true, true};
    // The seed keeps counting across the three crosshair arrays, so each element gets its own
    // seed.
    std::uint16_t seed = 1;
    for (TCrosshairElement& element : crosshair.Single)
        SetCrosshairElement(element, seed++);
    for (TCrosshairElement& element : crosshair.MultiCrosshairs) {
        SetCrosshairElement(element, seed++);
        element.OutlineAntialias = false; // not stored for the weapons
    }
    for (TCrosshairElement& element : crosshair.HitMarkers) {
        SetCrosshairElement(element, seed++);
        element.OutlineAntialias = false; // not stored for the hit markers
    }
    SetMultiCrosshairsColor(crosshair, {0x12, 0xAB, 0xEF});

    TMenuSettings& menu = s.MainMenu;
    menu.Background = 10;
    menu.DarkerImages = 1;
    menu.Animation = 0;
    menu.UseIcons = 0;
    menu.KvxMenuFont = 4;
    SetFontExt(menu.MenuFont, 72, 8, 3);
    SetFontExt(menu.DefaultFontsGroup, 9, 70, 4);
    SetFont(menu.ConsoleFont, 8, 72, 5);
    // One command has an empty English label and an empty command text, so empty strings in the
    // command file are covered next to Cyrillic labels.
    menu.Commands = {
        TMenuCommand(31, 0, u"RESUME GAME", u"ПРОДОЛЖИТЬ", 1, u"ResumeGame"),
        TMenuCommand(0, 1, u"", u"ПУСТО", 0, u""),
        TMenuCommand(5, 2, u"QUIT", u"ВЫЙТИ", 0, u"engine quit"),
    };

    TGuiSettings& gui = s.GUI;
    for (std::size_t slot = 0; slot < CustomGuiThemeCount; ++slot)
        for (std::size_t k = 0; k < GuiThemeColorCount; ++k)
            gui.CustomGuiThemes[slot].*GuiThemeColorFields[k].Member = Color(k + 100, slot);
    gui.CustomGuiThemeIndex = 7;
    gui.UseCustomGuiTheme = true;
    gui.PredefinedGuiThemeIndex = 0;
    gui.RoundCorners = true;

    s.Chat.PositionPreset = 4;
    s.Chat.UseCustomPosition = true;
    // X 1000 and width 640 sit at the top of the bounds that RangeAndGarbageValues clamps to, so a
    // round trip at the edge must not move them.
    s.Chat.CustomPosition = {{-175, 1}, {1000, 2}, 640, 100};

    TScoreboardSettings& board = s.Scoreboard;
    board.OverrideStyleFromHud = true;
    board.CustomStyle = 3;
    board.FontSize = 0;
    board.FontBold = false;
    board.LineHeight = 2;
    board.PositionPreset = 6;
    board.UseCustomPosition = true;
    board.CustomPosition = {false, 200};
    board.UseOutline = false;
    board.Colors = {Color(1, 1), Color(2, 2), Color(3, 3), Color(4, 4), Color(5, 5), Color(6, 6)};

    TSpectatorSettings& spectator = s.SpectatorMode;
    SetFontExt(spectator.PlayerName, 40, 41, 6);
    spectator.PlayerName_Hide = true;
    // 80 is the upper bound of PlayerName_Offset.
    spectator.PlayerName_Offset = 80;
    SetFontExt(spectator.MapName, 42, 43, 7);
    spectator.MapName_Hide = true;
    spectator.MapName_Offset = 1;

    s.ConsoleFilters = {false, false, false};
    s.Installation.Game = 6;
    s.Installation.AspectRatio = 3;
    s.Installation.Language = 1;
    s.Installation.UnpackPath = UnpackPathWithSpaces;
    // The answer names two folders: one built on the unpack path with spaces, and one with
    // Cyrillic letters.
    s.Installation.LeadsOutAccepted = {std::u16string(UnpackPathWithSpaces) + u"/custom", u"/home/игрок"};
    return s;
}

// Two stages. The first checks the hardest values directly. The second saves the loaded record
// again and compares bytes, which catches any field the first save wrote but the load dropped.
TEST_F(SettingsRoundTripTest, EveryStoredFieldLoadsBackAsSaved)
{
    const std::filesystem::path first = folder_ / "first";
    const std::filesystem::path second = folder_ / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);

    // SaveSettings writes both Config.ini and Config_MainMenuCommands.bin into first; the byte
    // checks at the end read both.
    const TAppSettings saved = EveryStoredFieldSet();
    ASSERT_TRUE(SaveSettings(saved, first));

    TAppSettings loaded;
    ASSERT_TRUE(LoadSettings(loaded, first));

    // The values the issue singles out, checked directly.
    EXPECT_EQ(loaded.MainMenu.MenuFont.CustomFont_Name, saved.MainMenu.MenuFont.CustomFont_Name);
    EXPECT_EQ(loaded.HudBuilder.CustomVeze[9].Numbers.CustomFont_Name, std::u16string(CyrillicFontName) + u"9");
    EXPECT_EQ(loaded.Installation.UnpackPath, UnpackPathWithSpaces);
    EXPECT_EQ(loaded.Installation.LeadsOutAccepted, saved.Installation.LeadsOutAccepted);
    EXPECT_EQ(loaded.Chat.CustomPosition, saved.Chat.CustomPosition);
    EXPECT_EQ(loaded.MainMenu.Commands, saved.MainMenu.Commands);
    EXPECT_EQ(loaded.Crosshair.Single, saved.Crosshair.Single);
    EXPECT_EQ(loaded.Crosshair.MultiCrosshairs, saved.Crosshair.MultiCrosshairs);
    EXPECT_EQ(loaded.Crosshair.HitMarkers, saved.Crosshair.HitMarkers);
    EXPECT_EQ(loaded.GUI.CustomGuiThemes, saved.GUI.CustomGuiThemes);
    EXPECT_EQ(loaded.Scoreboard.Colors, saved.Scoreboard.Colors);
    EXPECT_EQ(loaded.HudBuilder.CustomVeze[15].Colors, saved.HudBuilder.CustomVeze[15].Colors);
    EXPECT_EQ(loaded.HudBuilder.CustomVeze[15].NumbersCorrections, saved.HudBuilder.CustomVeze[15].NumbersCorrections);

    // Everything else: the loaded record saves to the same bytes.
    ASSERT_TRUE(SaveSettings(loaded, second));
    EXPECT_EQ(Bytes(second / "Config.ini"), Bytes(first / "Config.ini"));
    EXPECT_EQ(Bytes(second / "Config_MainMenuCommands.bin"), Bytes(first / "Config_MainMenuCommands.bin"));
}

// The Yes to a chosen folder leading out of its game is kept beside
// "UnpackPath", after the keys every version reads; without one (a file an
// earlier version saved) the folder loads as before and nothing is kept.
TEST_F(SettingsRoundTripTest, TheKeptLeadsOutAnswerStandsBesideTheFolderAndGoesWithIt)
{
    TAppSettings kept;
    kept.Installation.UnpackPath = u"/games/hl2mp/custom";
    kept.Installation.LeadsOutAccepted = {u"/games/hl2mp/custom", u"/home/player"};
    // The expected lines show the two answer keys written after the four Installation keys that
    // come before them.
    ASSERT_TRUE(SaveSettings(kept, folder_));
    EXPECT_EQ(SectionLines(File("Config.ini"), "Installation"),
              (std::vector<std::string>{"Game=0", "AspectRatio=1", "Language=0", "UnpackPath=/games/hl2mp/custom",
                                        "LeadsOutAccepted_Folder=/games/hl2mp/custom",
                                        "LeadsOutAccepted_LeadsTo=/home/player"}));
    TAppSettings loaded;
    ASSERT_TRUE(LoadSettings(loaded, folder_));
    EXPECT_EQ(loaded.Installation.LeadsOutAccepted, kept.Installation.LeadsOutAccepted);

    // No longer kept: the keys go, and nothing comes back at the next start.
    loaded.Installation.LeadsOutAccepted = {};
    ASSERT_TRUE(SaveSettings(loaded, folder_));
    EXPECT_EQ(SectionLines(File("Config.ini"), "Installation"),
              (std::vector<std::string>{"Game=0", "AspectRatio=1", "Language=0", "UnpackPath=/games/hl2mp/custom"}));
    // The load goes into the record that still holds the old answer. An empty result therefore
    // proves the load clears the field rather than leaving it as it was.
    ASSERT_TRUE(LoadSettings(kept, folder_));
    EXPECT_EQ(kept.Installation.LeadsOutAccepted, TLeadsOutAnswer{});
    EXPECT_EQ(kept.Installation.UnpackPath, u"/games/hl2mp/custom");

    // One that cannot be stored (a line break in where it leads) is only
    // asked again: the save goes on without it.
    kept.Installation.LeadsOutAccepted = {u"/games/hl2mp/custom", u"/home/a\nb"};
    // The save still returns true; only the answer's two keys are left out of the section.
    ASSERT_TRUE(SaveSettings(kept, folder_));
    EXPECT_EQ(SectionLines(File("Config.ini"), "Installation"),
              (std::vector<std::string>{"Game=0", "AspectRatio=1", "Language=0", "UnpackPath=/games/hl2mp/custom"}));
}

// Chain: load with no files, save, load, save again. The two saves must match, so the load's
// defaults survive a save unchanged.
TEST_F(SettingsRoundTripTest, DefaultsLoadBackAsDefaults)
{
    TAppSettings fresh;
    // The first load writes nothing, so the saves go to their own subfolders and are not read back
    // by this load.
    ASSERT_TRUE(LoadSettings(fresh, folder_)); // no files: the defaults of the load
    const std::filesystem::path saved = folder_ / "saved";
    std::filesystem::create_directories(saved);
    ASSERT_TRUE(SaveSettings(fresh, saved));
    TAppSettings loaded;
    ASSERT_TRUE(LoadSettings(loaded, saved));
    const std::filesystem::path again = folder_ / "again";
    std::filesystem::create_directories(again);
    ASSERT_TRUE(SaveSettings(loaded, again));
    EXPECT_EQ(Bytes(again / "Config.ini"), Bytes(saved / "Config.ini"));
    // The 18 default commands pass through the command file and come back at full length.
    EXPECT_EQ(loaded.MainMenu.Commands.size(), 18u);
}

} // namespace
} // namespace NS_KVX::testing
