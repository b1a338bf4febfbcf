#pragma once
// Saving every setting: "Config.ini" and "Config_MainMenuCommands.bin" in the
// data folder, once, when the main window closes.

#include <filesystem>

#include "files/IniFile.h"
#include "model/AppSettings.h"

namespace NS_KVX {

// Composes every section of "Config.ini" in its fixed order, keeping sections,
// keys and comments it does not write, and replaces the file once, together
// with the command-list file when "MainMenu" was composed: when the command
// file cannot be written, "Config.ini" is not replaced either. Each section is
// composed on its own: a failure ends that section and the save goes on with
// the next.
// Files are replaced whole or not at all, and a kill at any moment leaves each
// file as one save wrote it. True only when everything was written; false
// when the data folder cannot be reached or any part failed. The hooks go to
// the ini file it composes. Never throws.
bool SaveSettings(const TAppSettings& settings, const std::filesystem::path& dataFolder, const TIniHooks& hooks = {});

} // namespace NS_KVX
