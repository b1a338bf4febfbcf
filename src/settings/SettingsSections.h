#pragma once
// The sections of "Config.ini", one writer per settings part, and the file of
// the user's main-menu commands. Each section writer writes its keys and
// flushes; it throws EIniFileException when a key of its own or its flush
// fails (the caller's guard then skips the rest of that section), and
// returns false when a self-contained group inside it (a font, a theme slot,
// a position) could not be written while the rest went on.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/IniFile.h"
#include "model/Chat.h"
#include "model/GuiTheme.h"
#include "model/HudBuild.h"
#include "model/Language.h"
#include "model/MenuCommands.h"
#include "model/MenuSettings.h"
#include "model/Scoreboard.h"
#include "model/Spectator.h"
#include "settings/SettingsNames.h"

namespace NS_KVX {

// The six saved scoreboard colours in key order ("Color_PreviewBg" is never saved).
struct TScoreboardColorKey {
    std::u16string_view Key;
    TRgbaColor TScoreboardColors::*Member;
};
inline constexpr std::array<TScoreboardColorKey, 6> ScoreboardColorKeys = {{
    {u"Color_Outline", &TScoreboardColors::Color_Outline},
    {u"Color_PlayerLineBg", &TScoreboardColors::Color_PlayerLineBg},
    {u"Color_GeneralBg", &TScoreboardColors::Color_GeneralBg},
    {u"Color_Frags", &TScoreboardColors::Color_Frags},
    {u"Color_Deaths", &TScoreboardColors::Color_Deaths},
    {u"Color_Ping", &TScoreboardColors::Color_Ping},
}};

// The 16 HUD build slots, then "HudBuilder".
bool WriteHudSections(TIniFile& ini, const THudSettings& hud);
// "MainMenu": its plain keys, then the fonts "MenuFont_", "DefaultFontsGroup_", "ConsoleFont_".
bool WriteMainMenuSection(TIniFile& ini, const TMenuSettings& menu);
// The command list file: a u32 count and the packed records (a count of 0
// for an empty list, so that it stays empty at the next start); the old file
// is replaced whole or not at all.
bool WriteMenuCommandsFile(const std::filesystem::path& path, const TMenuCommandList& commands);
// Those bytes.
std::string MenuCommandsFileBytes(const TMenuCommandList& commands);
// The eight theme slots, then "GUI".
bool WriteGuiSections(TIniFile& ini, const TGuiSettings& gui);
bool WriteChatSection(TIniFile& ini, const TChatSettings& chat);
void WriteScoreboardSection(TIniFile& ini, const TScoreboardSettings& scoreboard);
bool WriteSpectatorSection(TIniFile& ini, const TSpectatorSettings& spectator);
void WriteConsoleFilterSection(TIniFile& ini, const TConsoleFilterSettings& filters);
void WriteInstallationSection(TIniFile& ini, const TInstallationSettings& installation);

} // namespace NS_KVX
