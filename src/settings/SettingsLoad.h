#pragma once
// Brings every stored setting back at start-up from "Config.ini" and
// "Config_MainMenuCommands.bin" in the data folder.

#include <filesystem>
#include <string_view>

#include "files/IniFile.h"
#include "model/AppSettings.h"

namespace NS_KVX {

// Resets the record's choices to their defaults, then reads both files into
// it part by part, in the order the save writes them. A failure inside one
// part costs only the rest of that part; the parts after it are still read.
// False when the data folder does not exist, or when "Config.ini" or the
// command-list file exists but cannot be read; the record then holds what
// was read. Only reads: creates, changes and flushes no file. The hooks go to
// the ini file it reads. Never throws.
bool LoadSettings(TAppSettings& settings, const std::filesystem::path& dataFolder,
                  const TIniHooks& hooks = {}) noexcept;

// The name of the settings file in the data folder that is there but cannot
// be read ("Config.ini" before the command-list file), or "" when both can:
// the file a failed load names to the user. Never throws.
std::string_view UnreadableSettingsFile(const std::filesystem::path& dataFolder) noexcept;

} // namespace NS_KVX
