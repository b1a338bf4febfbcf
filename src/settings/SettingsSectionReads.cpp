/*
 * Fills each settings part from "Config.ini" and loads the main-menu command list from its own
 * binary file. Each reader writes into its target field right after reading that field, so an
 * exception thrown partway keeps the values already read. The number readers from SettingsValues
 * swallow their own failures (ReadIndexOrDefault, ReadClampedOrDefault) or clamp what they get
 * (ReadClampedInteger). The defaults and ranges used when a key is missing or out of range are the
 * constants declared here. The command file is a little-endian 32-bit count followed by packed
 * records, decoded in LoadMenuCommandsFile.
 */
#include "settings/SettingsSectionReads.h"

#include <algorithm>
#include <string>

#include "files/RegularFile.h"
#include "model/MenuCommandLibrary.h"
#include "model/MenuCommandRecord.h"
#include "model/SharedConstants.h"
#include "settings/FontKeys.h"
#include "settings/GuiThemeKeys.h"
#include "settings/HudBuildRead.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsSections.h"
#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// A switch keeps its current value when its key is missing or is no number.
template <typename TFlag>
void ReadSwitch(const TIniFile& ini, std::u16string_view section, std::u16string_view key, TFlag& flag)
{
    // ReadBool gets the current value as its default, so a missing key keeps it; flag != 0 turns
    // any nonzero integer flag into true, and the result is stored back as the flag's type.
    flag = ini.ReadBool(section, key, flag != 0);
}

// --- fonts as the load expects them when their keys are missing ---------------------

constexpr THl2FontDefaults MenuFontDefaults{16, 8, 0, true, FontAligns::Left, FontOutlines::Outline};
// These are the only defaults passed to ReadHl2FontExt with true and DefaultCustomUiFontName; the
// other extended fonts pass false and an empty name.
constexpr THl2FontDefaults DefaultFontsGroupDefaults{16, 16, 4, false, FontAligns::Left, FontOutlines::None};
// Read with ReadHl2Font, the variant that takes neither the switch nor a fallback name.
constexpr THl2FontDefaults ConsoleFontDefaults{18, 16, 5, true, FontAligns::Left, FontOutlines::None};
constexpr THl2FontDefaults PlayerNameFontDefaults{18, 8, 7, true, FontAligns::Left, FontOutlines::None};
constexpr THl2FontDefaults MapNameFontDefaults{8, 8, 7, true, FontAligns::Left, FontOutlines::Dropshadow};

// --- ranges and defaults of the load -------------------------------------------------

constexpr std::int32_t SpectatorOffsetDefaultPlayerName = 12;
// Both spectator offsets are clamped to 0..SpectatorLabelOffsetMax, so these defaults must stay
// inside that range.
constexpr std::int32_t SpectatorOffsetDefaultMapName = 0;

// X and Y defaults go to ReadAnchoredPosition, which clamps the value to -1000..1000.
constexpr std::int32_t ChatXDefault = 2;
constexpr std::int32_t ChatYDefault = 235;
constexpr std::int32_t ChatWidthDefault = 280;
// Width and height are clamped, not reset: a stored width of 50 becomes 100 and 900 becomes 640.
constexpr std::int32_t ChatWidthMin = 100;
constexpr std::int32_t ChatWidthMax = 640;
constexpr std::int32_t ChatHeightDefault = 160;
constexpr std::int32_t ChatHeightMin = 100;
constexpr std::int32_t ChatHeightMax = 480;

// A stored height of 150 becomes 200; a missing key gives 480, the top of the range.
constexpr std::int32_t ScoreboardHeightMin = 200;
constexpr std::int32_t ScoreboardHeightMax = 480; // also the default of a missing key

// Fallback when "PositionPreset" is missing, unreadable or not below
// ScoreboardPositionPresetCount.
constexpr std::uint16_t DefaultScoreboardPositionPreset = 5;

constexpr TAspectRatio DefaultAspectRatio = 1; // 16:9

// Byte 0 is the lowest: bytes 2C 01 00 00 give 0x12C = 300, the order AppendU32 writes.
std::uint32_t LittleEndianU32(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

} // namespace

// The slot sections are read before "HudBuilder"; an exception from a slot reader skips every
// later slot and the "HudBuilder" keys.
void ReadHudSections(const TIniFile& ini, THudSettings& hud)
{
    // Slot 0 reads the section named with suffix "1" (see SlotSectionName).
    for (std::size_t slot = 0; slot < hud.CustomVeze.size(); ++slot)
        ReadHudBuilderSettings(ini, SlotSectionName(SettingsSections::HudSlotBase, slot), hud.CustomVeze[slot]);

    constexpr std::u16string_view section = SettingsSections::Hud;
    hud.HudStyle = ReadIndexOrDefault(ini, section, u"HudStyle", HudStyleCount, HudStyles::HudBuilder);
    // Out-of-range values are clamped rather than reset: if CustomHudSlotCount is 16, a stored 40
    // gives 15 and -3 gives 0.
    hud.CustomHudIndex = ReadClampedOrDefault(ini, section, u"CustomHudIndex", 0, 0, CustomHudSlotCount - 1);
    ReadSwitch(ini, section, u"UseCustomHud", hud.UseCustomHud);
    hud.PredefinedHudIndex =
        ReadIndexOrDefault(ini, section, u"PredefinedHudIndex", HudBuilderPresetCount, HudBuilderPresets::Freeman20);
    hud.TooltipsStyle =
        ReadIndexOrDefault(ini, section, u"TooltipsStyle", TooltipsStyleCount, TooltipsStyles::WithoutBackground);
}

void ReadMainMenuSection(const TIniFile& ini, TMenuSettings& menu)
{
    constexpr std::u16string_view section = SettingsSections::MainMenu;
    // Any stored number not below MenuThemePresetCount, or a failed read, gives
    // DefaultMenuThemePreset.
    menu.Background = ReadIndexOrDefault(ini, section, u"Background", MenuThemePresetCount, DefaultMenuThemePreset);
    ReadSwitch(ini, section, u"DarkerImages", menu.DarkerImages);
    ReadSwitch(ini, section, u"Animation", menu.Animation);
    ReadSwitch(ini, section, u"UseIcons", menu.UseIcons);
    menu.KvxMenuFont = ReadIndexOrDefault(ini, section, u"KvxMenuFont", KvxMenuFontCount, 0);
    ReadHl2FontExt(ini, section, u"MenuFont_", menu.MenuFont, MenuFontDefaults, false, u"");
    ReadHl2FontExt(ini, section, u"DefaultFontsGroup_", menu.DefaultFontsGroup, DefaultFontsGroupDefaults, true,
                   DefaultCustomUiFontName);
    ReadHl2Font(ini, section, u"ConsoleFont_", menu.ConsoleFont, ConsoleFontDefaults);
}

// Far above any list the program writes; a larger file is not a command list.
constexpr std::uint64_t MenuCommandsFileMaxSize = 0xFFFFFFFFu;

// Returns false only when the file exists but could not be read, and then the list is not touched.
// A missing or empty file gives the default list. Any other damage returns true and leaves the
// list as passed in.
bool LoadMenuCommandsFile(const std::filesystem::path& path, TMenuCommandList& commands)
{
    constexpr std::size_t countSize = 4;
    // A file that is there but cannot be read is not "no list": taking the
    // default list would let the next save replace the user's commands.
    const TRegularFile file(path);
    std::string bytes;
    // The size is checked before ReadAll, so a file larger than MenuCommandsFileMaxSize is never
    // read into memory.
    const bool readable = file.IsOpen() && file.Size() <= MenuCommandsFileMaxSize && file.ReadAll(bytes);
    // A missing file falls through with bytes still empty and so ends in the default list below.
    if (!readable && file.Error() != TFileOpenError::Missing)
        return false;
    // A file that exists but holds no bytes also gives the defaults.
    if (bytes.empty()) {
        commands = DefaultMenuCommands();
        return true;
    }
    // Too short to hold its count: as damaged as a count out of range.
    if (bytes.size() < countSize)
        return true;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint32_t count = LittleEndianU32(data);
    // A count of 0 or above 50 leaves the list as passed in, even though the data after the count
    // is never looked at.
    if (count == 0 || count > MenuCommandsFileMaxCount)
        return true;
    // Up to the count, or fewer when the data ends first: records past it
    // would make a list longer than the next start accepts.
    commands = ReadMenuCommandRecords(data + countSize, bytes.size() - countSize, count);
    return true;
}

// Same order as the HUD: the eight theme slots first, then the "GUI" keys.
void ReadGuiSections(const TIniFile& ini, TGuiSettings& gui)
{
    for (std::size_t slot = 0; slot < gui.CustomGuiThemes.size(); ++slot)
        ReadGuiThemeColors(ini, SlotSectionName(SettingsSections::GuiThemeSlotBase, slot), gui.CustomGuiThemes[slot]);

    constexpr std::u16string_view section = SettingsSections::Gui;
    // Clamped into 0..CustomGuiThemeCount-1, so a stored index past the last slot selects the last
    // slot.
    gui.CustomGuiThemeIndex = ReadClampedOrDefault(ini, section, u"CustomGuiThemeIndex", 0, 0, CustomGuiThemeCount - 1);
    ReadSwitch(ini, section, u"UseCustomGuiTheme", gui.UseCustomGuiTheme);
    gui.PredefinedGuiThemeIndex =
        ReadIndexOrDefault(ini, section, u"PredefinedGuiThemeIndex", GuiThemePresetCount, GuiThemes::LambdaDrop);
    ReadSwitch(ini, section, u"RoundCorners", gui.RoundCorners);
}

void ReadChatSection(const TIniFile& ini, TChatSettings& chat)
{
    constexpr std::u16string_view section = SettingsSections::Chat;
    chat.PositionPreset =
        ReadIndexOrDefault(ini, section, u"PositionPreset", ChatPositionPresetCount, ChatPositions::Default);
    ReadSwitch(ini, section, u"UseCustomPosition", chat.UseCustomPosition);
    // Each axis is a Value/Anchor key pair under this prefix, read by ReadAnchoredPosition, which
    // catches its own failures.
    ReadAnchoredPosition(ini, section, u"CustomPosition_X_", chat.CustomPosition.X, ChatXDefault);
    ReadAnchoredPosition(ini, section, u"CustomPosition_Y_", chat.CustomPosition.Y, ChatYDefault);
    chat.CustomPosition.Wide =
        ReadClampedInteger(ini, section, u"CustomPosition_Width", ChatWidthDefault, ChatWidthMin, ChatWidthMax);
    chat.CustomPosition.Tall =
        ReadClampedInteger(ini, section, u"CustomPosition_Height", ChatHeightDefault, ChatHeightMin, ChatHeightMax);
}

void ReadScoreboardSection(const TIniFile& ini, TScoreboardSettings& scoreboard)
{
    constexpr std::u16string_view section = SettingsSections::Scoreboard;
    ReadSwitch(ini, section, u"OverrideStyleFromHud", scoreboard.OverrideStyleFromHud);
    scoreboard.CustomStyle = ReadIndexOrDefault(ini, section, u"CustomStyle", ScoreboardStyleCount, 0);
    scoreboard.FontSize = ReadIndexOrDefault(ini, section, u"FontSize", ScoreboardFontSizeCount, 1);
    ReadSwitch(ini, section, u"FontBold", scoreboard.FontBold);
    scoreboard.LineHeight = ReadIndexOrDefault(ini, section, u"LineHeight", ScoreboardLineHeightCount, 1);
    scoreboard.PositionPreset = ReadIndexOrDefault(ini, section, u"PositionPreset", ScoreboardPositionPresetCount,
                                                   DefaultScoreboardPositionPreset);
    ReadSwitch(ini, section, u"UseCustomPosition", scoreboard.UseCustomPosition);
    ReadSwitch(ini, section, u"CustomPosition_Centered", scoreboard.CustomPosition.Centered);
    // The maximum doubles as the default, so a missing key gives the tallest scoreboard.
    scoreboard.CustomPosition.Tall = ReadClampedInteger(ini, section, u"CustomPosition_Height", ScoreboardHeightMax,
                                                        ScoreboardHeightMin, ScoreboardHeightMax);
    ReadSwitch(ini, section, u"UseOutline", scoreboard.UseOutline);
    // Walks the six colour keys through their member pointers; each colour that cannot be decoded
    // takes the matching member of DefaultScoreboardColors.
    for (const TScoreboardColorKey& color : ScoreboardColorKeys)
        ReadScoreboardColor(ini, color.Key, scoreboard.Colors.*color.Member, DefaultScoreboardColors.*color.Member);
}

void ReadSpectatorSection(const TIniFile& ini, TSpectatorSettings& spectator)
{
    constexpr std::u16string_view section = SettingsSections::SpectatorMode;
    constexpr std::int32_t offsetMax = SpectatorLabelOffsetMax;
    ReadHl2FontExt(ini, section, u"PlayerName_", spectator.PlayerName, PlayerNameFontDefaults, false, u"");
    // Unlike ReadSwitch, a missing "Hide" key resets the flag to false instead of keeping the
    // current value.
    spectator.PlayerName_Hide = ini.ReadBool(section, u"PlayerName_Hide", false);
    spectator.PlayerName_Offset =
        ReadClampedOrDefault(ini, section, u"PlayerName_Offset", SpectatorOffsetDefaultPlayerName, 0, offsetMax);
    ReadHl2FontExt(ini, section, u"MapName_", spectator.MapName, MapNameFontDefaults, false, u"");
    spectator.MapName_Hide = ini.ReadBool(section, u"MapName_Hide", false);
    spectator.MapName_Offset =
        ReadClampedOrDefault(ini, section, u"MapName_Offset", SpectatorOffsetDefaultMapName, 0, offsetMax);
}

void ReadConsoleFilterSection(const TIniFile& ini, TConsoleFilterSettings& filters)
{
    constexpr std::u16string_view section = SettingsSections::ConsoleFilters;
    ReadSwitch(ini, section, u"EnableConsoleFilter", filters.EnableConsoleFilter);
    ReadSwitch(ini, section, u"FilterPlayingSequenceErrors", filters.FilterPlayingSequenceErrors);
    ReadSwitch(ini, section, u"FilterAsyncInputOutputErrors", filters.FilterAsyncInputOutputErrors);
}

// noexcept holds because every number goes through ReadIndexOrDefault and both string reads sit in
// their own try blocks.
void ReadInstallationSection(const TIniFile& ini, TInstallationSettings& installation) noexcept
{
    constexpr std::u16string_view section = SettingsSections::Installation;
    installation.Game = ReadIndexOrDefault(ini, section, u"Game", GameCount, Games::Hl2Deathmatch);
    installation.AspectRatio = ReadIndexOrDefault(ini, section, u"AspectRatio", AspectRatioCount, DefaultAspectRatio);
    installation.Language = ReadIndexOrDefault(ini, section, u"Language", LanguageCount, Languages::English);
    try {
        // Assigned only after ReadString returns, so a throw leaves the old folder in place.
        installation.UnpackPath = ini.ReadString(section, u"UnpackPath", u"");
    } catch (...) {
        // The folder chosen before stays.
    }
    try {
        // Both strings are read before the pair is assigned; if either read throws, the catch
        // clears both, so one key is never kept without the other.
        installation.LeadsOutAccepted = {ini.ReadString(section, LeadsOutAcceptedFolderKey, u""),
                                         ini.ReadString(section, LeadsOutAcceptedToKey, u"")};
    } catch (...) {
        // Nothing kept: the question is asked again.
        installation.LeadsOutAccepted = {};
    }
}

} // namespace NS_KVX
