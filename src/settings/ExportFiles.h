#pragma once
// Export and import files: one HUD build, the crosshair set or one GUI theme
// in an .ini file of the user's choice, in the same section layout as
// "Config.ini". Only a name whose extension is exactly ".ini" is accepted.
// Exporting into an existing file replaces the record's keys and keeps the
// rest of the file. Importing reads into a copy and changes the record only
// when the file is a regular file that holds the section and was read whole.
// None of these throws; false means nothing was saved or nothing loaded.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "files/IniFile.h"
#include "model/Crosshair.h"
#include "model/GuiTheme.h"
#include "model/HudBuild.h"

namespace NS_KVX {

// The import counterpart of a HUD build goes with its reader:
// ImportIniRecord(path, section, hud, <reader of the build>).
bool SaveHudToFile(const THudBuilderSettings& hud, const std::filesystem::path& path, std::u16string_view section);
bool ExportCrosshairToFile(const TCrosshairSettings& crosshair, const std::filesystem::path& path);
bool ImportCrosshairFromFile(TCrosshairSettings& crosshair, const std::filesystem::path& path);
bool SaveGuiThemeToFile(const TGuiThemeColors& theme, const std::filesystem::path& path, std::u16string_view section);
bool LoadGuiThemeFromFile(TGuiThemeColors& theme, const std::filesystem::path& path, std::u16string_view section);

// Larger files are refused unread: an export is a few kilobytes, and the
// reader keeps several copies of what it reads.
inline constexpr std::uint64_t IniImportMaxBytes = 1024 * 1024;

// The extension test: the text from the last "." of the last path element
// equals ".ini", letter case included (".ini" alone passes; "." and ".." have none).
bool IsIniFileName(const std::filesystem::path& path);

// The path form shared by every export: the extension test, an ini file on
// the path, write(ini), then a flush. False when any step fails.
bool WriteIniFile(const std::filesystem::path& path, const std::function<bool(TIniFile&)>& write) noexcept;
// The path form shared by every import: the extension test, a regular file
// of at most IniImportMaxBytes that holds the section, then read(ini), the
// ini file given the hooks. False when any step fails.
bool ReadIniFile(const std::filesystem::path& path, std::u16string_view section,
                 const std::function<bool(const TIniFile&)>& read, const TIniHooks& hooks = {}) noexcept;

// ReadIniFile into a copy of the record, which replaces the record only on success.
template <typename TRecord, typename TReader>
bool ImportIniRecord(const std::filesystem::path& path, std::u16string_view section, TRecord& record, TReader read,
                     const TIniHooks& hooks = {}) noexcept
{
    try {
        TRecord copy = record;
        const auto readCopy = [&](const TIniFile& ini) { return read(ini, copy); };
        if (!ReadIniFile(path, section, readCopy, hooks))
            return false;
        record = std::move(copy);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace NS_KVX
