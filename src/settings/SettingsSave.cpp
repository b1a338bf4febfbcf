#include "settings/SettingsSave.h"

#include <system_error>
#include <type_traits>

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

} // namespace

bool SaveSettings(const TAppSettings& settings, const std::filesystem::path& dataFolder)
{
    if (!IsReachableFolder(dataFolder))
        return false;
    try {
        // Every section is composed in memory first and "Config.ini" replaced
        // once, so a save cut short leaves the old file or the new, never a mix.
        TIniFile ini(dataFolder / SettingsFileName);
        bool allWritten = Guarded([&] { return WriteHudSections(ini, settings.HudBuilder); });
        allWritten &= WriteCrosshairSettings(ini, settings.Crosshair);
        const bool mainMenuWritten = Guarded([&] { return WriteMainMenuSection(ini, settings.MainMenu); });
        allWritten &= Guarded([&] { return WriteGuiSections(ini, settings.GUI); });
        allWritten &= Guarded([&] { return WriteChatSection(ini, settings.Chat); });
        allWritten &= Guarded([&] { WriteScoreboardSection(ini, settings.Scoreboard); });
        allWritten &= Guarded([&] { return WriteSpectatorSection(ini, settings.SpectatorMode); });
        allWritten &= Guarded([&] { WriteConsoleFilterSection(ini, settings.ConsoleFilters); });
        allWritten &= Guarded([&] { WriteInstallationSection(ini, settings.Installation); });
        ini.UpdateFile();
        // The command file only follows a "MainMenu" section that reached the disk.
        const bool commandsWritten =
            mainMenuWritten && WriteMenuCommandsFile(dataFolder / MenuCommandsFileName, settings.MainMenu.Commands);
        return allWritten && commandsWritten;
    } catch (...) {
        return false;
    }
}

} // namespace NS_KVX
