#include "settings/SettingsSave.h"

#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

#include "files/AtomicFile.h"
#include "settings/CrosshairKeys.h"
#include "settings/SettingsSections.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

bool IsReachableFolder(const fs::path& folder)
{
    std::error_code error;
    const fs::file_type type = fs::status(folder, error).type();
    return !error && type != fs::file_type::not_found && type != fs::file_type::none && type != fs::file_type::unknown;
}

// Runs one section writer under its own guard; false when it failed in any way.
template <typename TWrite> bool Guarded(TWrite write) noexcept
{
    try {
        if constexpr (std::is_void_v<decltype(write())>) {
            write();
            return true;
        } else {
            return write();
        }
    } catch (...) {
        return false;
    }
}

// The file's bytes, or nothing when there is no file.
std::optional<std::string> ExistingFileBytes(const fs::path& path)
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return std::nullopt;
    return TIniFile::ReadFileBytes(path);
}

// Puts back the file as it was before the save: those bytes, or no file.
void RestoreFile(const fs::path& path, const std::optional<std::string>& bytes) noexcept
{
    std::error_code ignored;
    if (bytes)
        WriteFileAtomically(path, *bytes);
    else
        fs::remove(path, ignored);
}

} // namespace

bool SaveSettings(const TAppSettings& settings, const std::filesystem::path& dataFolder, const TIniHooks& hooks)
{
    if (!IsReachableFolder(dataFolder))
        return false;
    try {
        // Every section is composed in memory first and "Config.ini" replaced
        // once, so a save cut short leaves the old file or the new, never a mix.
        const fs::path configPath = dataFolder / SettingsFileName;
        const std::optional<std::string> oldConfig = ExistingFileBytes(configPath);
        TIniFile ini(configPath, oldConfig.value_or(std::string()), hooks);
        bool allWritten = Guarded([&] { return WriteHudSections(ini, settings.HudBuilder); });
        allWritten &= WriteCrosshairSettings(ini, settings.Crosshair);
        const bool mainMenuWritten = Guarded([&] { return WriteMainMenuSection(ini, settings.MainMenu); });
        allWritten &= Guarded([&] { return WriteGuiSections(ini, settings.GUI); });
        allWritten &= Guarded([&] { return WriteChatSection(ini, settings.Chat); });
        allWritten &= Guarded([&] { WriteScoreboardSection(ini, settings.Scoreboard); });
        allWritten &= Guarded([&] { return WriteSpectatorSection(ini, settings.SpectatorMode); });
        allWritten &= Guarded([&] { WriteConsoleFilterSection(ini, settings.ConsoleFilters); });
        allWritten &= Guarded([&] { WriteInstallationSection(ini, settings.Installation); });
        // The command file only follows a "MainMenu" section that was composed,
        // and the two are saved as one: a command file that cannot be written
        // keeps the old "Config.ini" too.
        TPendingFile commands;
        if (mainMenuWritten &&
            !commands.Prepare(dataFolder / MenuCommandsFileName, MenuCommandsFileBytes(settings.MainMenu.Commands))) {
            ini.DiscardChanges();
            return false;
        }
        ini.UpdateFile();
        if (mainMenuWritten && !commands.Commit()) {
            RestoreFile(configPath, oldConfig);
            return false;
        }
        return allWritten && mainMenuWritten;
    } catch (...) {
        return false;
    }
}

} // namespace NS_KVX
