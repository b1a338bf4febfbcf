/*
 * Writes each settings part into an open TIniFile and builds the binary command-list file that
 * LoadMenuCommandsFile reads back. Section writers use the same key names, prefixes and order as
 * the readers. Plain keys are written straight away, so an ini exception ends the section.
 * Self-contained groups (HUD slots, theme slots, fonts, anchored positions) report failure by
 * returning false; the writer combines these results with &= so every group is still attempted.
 * SlotSectionName is the one place where slot sections are named, shared by both sides.
 */
#include "settings/SettingsSections.h"

#include <string>
#include <vector>

#include "files/AtomicFile.h"
#include "model/MenuCommandRecord.h"
#include "settings/FontKeys.h"
#include "settings/GuiThemeKeys.h"
#include "settings/HudBuildKeys.h"
#include "settings/SettingsValues.h"

namespace NS_KVX {

namespace {

// Lowest byte first: 300 becomes 2C 01 00 00, the order LittleEndianU32 reads back.
void AppendU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(std::uint8_t(value >> shift));
}

// The text up to its first NUL, as the settings always stored it.
std::u16string_view UpToNul(const std::u16string& text)
{
    // find returns npos when there is no NUL, and substr(0, npos) keeps the whole text; "ab\0cd"
    // gives "ab".
    return std::u16string_view(text).substr(0, text.find(u'\0'));
}

// The Yes kept to a folder leading out of its game: its keys only while one
// is kept, after the keys every version reads. One that cannot be stored (a
// line break in a path) is asked again, never a failed save.
void WriteLeadsOutAnswer(TIniFile& ini, std::u16string_view section, const TLeadsOutAnswer& accepted)
{
    // Both keys go together, so a pair is never left half written.
    const auto forget = [&] {
        ini.DeleteKey(section, LeadsOutAcceptedFolderKey);
        ini.DeleteKey(section, LeadsOutAcceptedToKey);
    };
    // An empty LeadsTo means no answer is kept; the Folder text is then ignored and the stale keys
    // are deleted.
    if (accepted.LeadsTo.empty())
        return forget();
    // If the first write succeeds and the second throws, forget() deletes the first key as well.
    // Only EIniFileException is caught; anything else propagates to the section's caller.
    try {
        ini.WriteString(section, LeadsOutAcceptedFolderKey, UpToNul(accepted.Folder));
        ini.WriteString(section, LeadsOutAcceptedToKey, UpToNul(accepted.LeadsTo));
    } catch (const EIniFileException&) {
        forget();
    }
}

} // namespace

// Slot indexes are 0-based, names 1-based: slot 0 gives base + "1", slot 15 gives base + "16".
// to_string yields only ASCII digits, so widening each char to char16_t is exact.
std::u16string SlotSectionName(std::u16string_view base, std::size_t slotIndex)
{
    const std::string number = std::to_string(slotIndex + 1);
    return std::u16string(base) + std::u16string(number.begin(), number.end());
}

bool WriteHudSections(TIniFile& ini, const THudSettings& hud)
{
    bool slotsWritten = true;
    // &= rather than && keeps calling the writer after a failed slot, so every slot is attempted
    // and the "HudBuilder" keys are still written.
    for (std::size_t slot = 0; slot < hud.CustomVeze.size(); ++slot)
        slotsWritten &=
            WriteHudBuilderSettings(ini, SlotSectionName(SettingsSections::HudSlotBase, slot), hud.CustomVeze[slot]);
    constexpr std::u16string_view section = SettingsSections::Hud;
    ini.WriteInteger(section, u"HudStyle", hud.HudStyle);
    ini.WriteInteger(section, u"CustomHudIndex", hud.CustomHudIndex);
    ini.WriteBool(section, u"UseCustomHud", hud.UseCustomHud != 0);
    ini.WriteInteger(section, u"PredefinedHudIndex", hud.PredefinedHudIndex);
    ini.WriteInteger(section, u"TooltipsStyle", hud.TooltipsStyle);
    return slotsWritten;
}

bool WriteMainMenuSection(TIniFile& ini, const TMenuSettings& menu)
{
    constexpr std::u16string_view section = SettingsSections::MainMenu;
    ini.WriteInteger(section, u"Background", menu.Background);
    ini.WriteBool(section, u"DarkerImages", menu.DarkerImages != 0);
    ini.WriteBool(section, u"Animation", menu.Animation != 0);
    ini.WriteBool(section, u"UseIcons", menu.UseIcons != 0);
    ini.WriteInteger(section, u"KvxMenuFont", menu.KvxMenuFont);
    // The three fonts come after the plain keys and are each attempted even when an earlier one
    // failed.
    bool fontsWritten = WriteHl2FontExt(ini, section, u"MenuFont_", menu.MenuFont);
    fontsWritten &= WriteHl2FontExt(ini, section, u"DefaultFontsGroup_", menu.DefaultFontsGroup);
    fontsWritten &= WriteHl2Font(ini, section, u"ConsoleFont_", menu.ConsoleFont);
    return fontsWritten;
}

std::string MenuCommandsFileBytes(const TMenuCommandList& commands)
{
    // An empty list is a count of 0, which reads back as no commands; a file
    // of no bytes would read back as the default list.
    std::vector<std::uint8_t> bytes;
    // Count first, as a 32-bit little-endian value, then the records; a list of 3 commands starts
    // 03 00 00 00.
    AppendU32(bytes, std::uint32_t(commands.size()));
    AppendMenuCommandRecords(commands, bytes);
    return std::string(bytes.begin(), bytes.end());
}

bool WriteMenuCommandsFile(const std::filesystem::path& path, const TMenuCommandList& commands)
{
    // The file is replaced as a whole; the bool reports whether that replacement happened.
    return WriteFileAtomically(path, MenuCommandsFileBytes(commands));
}

bool WriteGuiSections(TIniFile& ini, const TGuiSettings& gui)
{
    bool slotsWritten = true;
    for (std::size_t slot = 0; slot < gui.CustomGuiThemes.size(); ++slot)
        slotsWritten &= WriteGuiThemeColors(ini, SlotSectionName(SettingsSections::GuiThemeSlotBase, slot),
                                            gui.CustomGuiThemes[slot]);
    constexpr std::u16string_view section = SettingsSections::Gui;
    ini.WriteInteger(section, u"CustomGuiThemeIndex", gui.CustomGuiThemeIndex);
    ini.WriteBool(section, u"UseCustomGuiTheme", gui.UseCustomGuiTheme);
    ini.WriteInteger(section, u"PredefinedGuiThemeIndex", gui.PredefinedGuiThemeIndex);
    ini.WriteBool(section, u"RoundCorners", gui.RoundCorners);
    return slotsWritten;
}

bool WriteChatSection(TIniFile& ini, const TChatSettings& chat)
{
    constexpr std::u16string_view section = SettingsSections::Chat;
    ini.WriteInteger(section, u"PositionPreset", chat.PositionPreset);
    ini.WriteBool(section, u"UseCustomPosition", chat.UseCustomPosition);
    // WriteAnchoredPosition catches its own failures, so a failed X still lets Y, width and height
    // be written; the section then returns false.
    bool positionsWritten = WriteAnchoredPosition(ini, section, u"CustomPosition_X_", chat.CustomPosition.X);
    positionsWritten &= WriteAnchoredPosition(ini, section, u"CustomPosition_Y_", chat.CustomPosition.Y);
    ini.WriteInteger(section, u"CustomPosition_Width", chat.CustomPosition.Wide);
    ini.WriteInteger(section, u"CustomPosition_Height", chat.CustomPosition.Tall);
    return positionsWritten;
}

// No self-contained group here, so nothing to report: a failed key or colour throws to the caller.
void WriteScoreboardSection(TIniFile& ini, const TScoreboardSettings& scoreboard)
{
    constexpr std::u16string_view section = SettingsSections::Scoreboard;
    ini.WriteBool(section, u"OverrideStyleFromHud", scoreboard.OverrideStyleFromHud);
    ini.WriteInteger(section, u"CustomStyle", scoreboard.CustomStyle);
    ini.WriteInteger(section, u"FontSize", scoreboard.FontSize);
    ini.WriteBool(section, u"FontBold", scoreboard.FontBold);
    ini.WriteInteger(section, u"LineHeight", scoreboard.LineHeight);
    ini.WriteInteger(section, u"PositionPreset", scoreboard.PositionPreset);
    ini.WriteBool(section, u"UseCustomPosition", scoreboard.UseCustomPosition);
    ini.WriteBool(section, u"CustomPosition_Centered", scoreboard.CustomPosition.Centered);
    ini.WriteInteger(section, u"CustomPosition_Height", scoreboard.CustomPosition.Tall);
    ini.WriteBool(section, u"UseOutline", scoreboard.UseOutline);
    // Same key order and member pointers as ReadScoreboardSection, so each colour goes back to the
    // key it was read from.
    for (const TScoreboardColorKey& color : ScoreboardColorKeys)
        WriteScoreboardColor(ini, color.Key, scoreboard.Colors.*color.Member);
}

bool WriteSpectatorSection(TIniFile& ini, const TSpectatorSettings& spectator)
{
    constexpr std::u16string_view section = SettingsSections::SpectatorMode;
    bool fontsWritten = WriteHl2FontExt(ini, section, u"PlayerName_", spectator.PlayerName);
    ini.WriteBool(section, u"PlayerName_Hide", spectator.PlayerName_Hide);
    ini.WriteInteger(section, u"PlayerName_Offset", spectator.PlayerName_Offset);
    fontsWritten &= WriteHl2FontExt(ini, section, u"MapName_", spectator.MapName);
    ini.WriteBool(section, u"MapName_Hide", spectator.MapName_Hide);
    ini.WriteInteger(section, u"MapName_Offset", spectator.MapName_Offset);
    return fontsWritten;
}

void WriteConsoleFilterSection(TIniFile& ini, const TConsoleFilterSettings& filters)
{
    constexpr std::u16string_view section = SettingsSections::ConsoleFilters;
    ini.WriteBool(section, u"EnableConsoleFilter", filters.EnableConsoleFilter);
    ini.WriteBool(section, u"FilterPlayingSequenceErrors", filters.FilterPlayingSequenceErrors);
    ini.WriteBool(section, u"FilterAsyncInputOutputErrors", filters.FilterAsyncInputOutputErrors);
}

void WriteInstallationSection(TIniFile& ini, const TInstallationSettings& installation)
{
    constexpr std::u16string_view section = SettingsSections::Installation;
    ini.WriteInteger(section, u"Game", installation.Game);
    ini.WriteInteger(section, u"AspectRatio", installation.AspectRatio);
    ini.WriteInteger(section, u"Language", installation.Language);
    // Stored only up to its first NUL, matching how the reader gets it back.
    ini.WriteString(section, u"UnpackPath", UpToNul(installation.UnpackPath));
    // Written last; its own failures are absorbed inside WriteLeadsOutAnswer and never end the
    // section.
    WriteLeadsOutAnswer(ini, section, installation.LeadsOutAccepted);
}

} // namespace NS_KVX
