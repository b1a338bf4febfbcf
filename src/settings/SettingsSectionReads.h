#pragma once
// The reading side of "Config.ini" and of the command-list file, one reader
// per settings part, in the order the settings load runs them.
//
// Each reader stores every value it reads at once, so a failure keeps what
// came before it. Enumerated numbers fall back to their default after a
// failed read and the reader goes on; any other failure is thrown on, and
// the caller's guard then skips the rest of that part. Nothing in a file's
// contents is a failure: missing keys, texts that are not numbers and
// numbers out of range all end in a valid value.

#include <filesystem>

#include "files/IniFile.h"
#include "model/AppSettings.h"

namespace NS_KVX {

// The highest command count a command-list file may declare.
inline constexpr std::uint32_t MenuCommandsFileMaxCount = 50;

// The 16 user builds ("HudBuilder_CustomHud1".."16") and "HudBuilder".
void ReadHudSections(const TIniFile& ini, THudSettings& hud);
// "MainMenu": its plain keys and its three fonts (not the command list).
void ReadMainMenuSection(const TIniFile& ini, TMenuSettings& menu);
// The command-list file. No bytes (or no file) gives the default commands;
// a count that cannot be read or lies outside 1..50 leaves the list as it
// is; otherwise the records read up to the count, the end or the first
// damaged one replace the list: more records than the count are ignored.
// False, with the list unchanged, when the file is there but cannot be read.
bool LoadMenuCommandsFile(const std::filesystem::path& path, TMenuCommandList& commands);
// The eight theme slots ("GUI_CustomGuiTheme1".."8"), then "GUI".
void ReadGuiSections(const TIniFile& ini, TGuiSettings& gui);
void ReadChatSection(const TIniFile& ini, TChatSettings& chat);
void ReadScoreboardSection(const TIniFile& ini, TScoreboardSettings& scoreboard);
void ReadSpectatorSection(const TIniFile& ini, TSpectatorSettings& spectator);
void ReadConsoleFilterSection(const TIniFile& ini, TConsoleFilterSettings& filters);
// Never throws: each number falls back to its default on a failed read, and
// a failed "UnpackPath" read leaves the folder as it was.
void ReadInstallationSection(const TIniFile& ini, TInstallationSettings& installation) noexcept;

} // namespace NS_KVX
