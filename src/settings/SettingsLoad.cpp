#include "settings/SettingsLoad.h"

#include <system_error>

#include "files/IniFile.h"
#include "settings/CrosshairKeys.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsSectionReads.h"

namespace NS_KVX {

namespace {

// Runs one part of the load; a failure inside it skips the rest of that part only.
template <typename TPart> void ReadGuarded(TPart readPart) noexcept
{
    try {
        readPart();
    } catch (...) {
        // The values read before the failure stay; the rest keep their defaults.
    }
}

bool DataFolderExists(const std::filesystem::path& dataFolder) noexcept
{
    std::error_code error;
    return std::filesystem::exists(dataFolder, error) && !error;
}

} // namespace

bool LoadSettings(TAppSettings& settings, const std::filesystem::path& dataFolder, const TIniHooks& hooks) noexcept
{
    try {
        settings.ResetToDefaults();
        if (!DataFolderExists(dataFolder))
            return false;
        const TIniFile ini(dataFolder / SettingsFileName, hooks);
        ReadGuarded([&] { ReadHudSections(ini, settings.HudBuilder); });
        // The crosshair part has no guard of its own: its reader catches
        // everything it can, and what escapes it fails the load.
        ReadCrosshairSettings(ini, settings.Crosshair);
        bool commandsRead = true;
        ReadGuarded([&] {
            ReadMainMenuSection(ini, settings.MainMenu);
            commandsRead = LoadMenuCommandsFile(dataFolder / MenuCommandsFileName, settings.MainMenu.Commands);
        });
        ReadGuarded([&] { ReadGuiSections(ini, settings.GUI); });
        ReadGuarded([&] { ReadChatSection(ini, settings.Chat); });
        ReadGuarded([&] { ReadScoreboardSection(ini, settings.Scoreboard); });
        ReadGuarded([&] { ReadSpectatorSection(ini, settings.SpectatorMode); });
        ReadGuarded([&] { ReadConsoleFilterSection(ini, settings.ConsoleFilters); });
        ReadInstallationSection(ini, settings.Installation);
        // Like an unreadable "Config.ini": the program must not run, and so
        // never save, on a command list it could not see.
        return commandsRead;
    } catch (...) {
        return false;
    }
}

std::string_view UnreadableSettingsFile(const std::filesystem::path& dataFolder) noexcept
{
    try {
        const TIniFile ini(dataFolder / SettingsFileName);
    } catch (...) {
        return SettingsFileName;
    }
    try {
        TMenuCommandList commands;
        return LoadMenuCommandsFile(dataFolder / MenuCommandsFileName, commands) ? "" : MenuCommandsFileName;
    } catch (...) {
        return MenuCommandsFileName;
    }
}

} // namespace NS_KVX
