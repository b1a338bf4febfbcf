/*
 * Wraps the ini readers and writers for export and import files. WriteIniFile and ReadIniFile hold
 * the shared steps: the extension test, opening the file, the call, and the flush or the size
 * checks. Each public save, export or import passes its one reader or writer through them. Imports
 * go through ImportIniRecord, so a failed read leaves the record unchanged.
 */
#include "settings/ExportFiles.h"

#include <string>
#include <utility>

#include "files/RegularFile.h"
#include "settings/CrosshairKeys.h"
#include "settings/GuiThemeKeys.h"
#include "settings/HudBuildKeys.h"
#include "settings/SettingsNames.h"

namespace NS_KVX {

bool IsIniFileName(const std::filesystem::path& path)
{
    // "a.ini" and ".ini" pass, while "a.INI" and "a.ini.bak" fail.
    const std::string name = path.filename().native();
    if (name == "." || name == "..")
        return false;
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && std::string_view(name).substr(dot) == ".ini";
}

bool WriteIniFile(const std::filesystem::path& path, const std::function<bool(TIniFile&)>& write) noexcept
{
    if (!IsIniFileName(path))
        return false;
    try {
        TIniFile ini(path);
        const bool written = write(ini);
        // The file is flushed even when write reports false, so the keys written before a failure
        // are kept.
        ini.UpdateFile();
        return written;
    } catch (...) {
        return false;
    }
}

bool ReadIniFile(const std::filesystem::path& path, std::u16string_view section,
                 const std::function<bool(const TIniFile&)>& read, const TIniHooks& hooks) noexcept
{
    if (!IsIniFileName(path))
        return false;
    try {
        const TRegularFile file(path);
        std::string bytes;
        // The size is checked before reading and again on what was read, so a file that grows
        // between the two is still refused.
        if (!file.IsOpen() || file.Size() > IniImportMaxBytes || !file.ReadAll(bytes, IniImportMaxBytes) ||
            bytes.size() > IniImportMaxBytes)
            return false;
        const TIniFile ini(path, std::move(bytes), hooks);
        // Without the section, read is never called and the result is false.
        return ini.SectionExists(section) && read(ini);
    } catch (...) {
        return false;
    }
}

bool SaveHudToFile(const THudBuilderSettings& hud, const std::filesystem::path& path, std::u16string_view section)
{
    return WriteIniFile(path, [&](TIniFile& ini) { return WriteHudBuilderSettings(ini, section, hud); });
}

bool ExportCrosshairToFile(const TCrosshairSettings& crosshair, const std::filesystem::path& path)
{
    return WriteIniFile(path, [&](TIniFile& ini) { return WriteCrosshairSettings(ini, crosshair); });
}

bool ImportCrosshairFromFile(TCrosshairSettings& crosshair, const std::filesystem::path& path)
{
    // ReadCrosshairSettings fills a copy, which replaces crosshair only when the whole import
    // succeeds.
    return ImportIniRecord(path, SettingsSections::Crosshair, crosshair, ReadCrosshairSettings);
}

bool SaveGuiThemeToFile(const TGuiThemeColors& theme, const std::filesystem::path& path, std::u16string_view section)
{
    return WriteIniFile(path, [&](TIniFile& ini) { return WriteGuiThemeColors(ini, section, theme); });
}

bool LoadGuiThemeFromFile(TGuiThemeColors& theme, const std::filesystem::path& path, std::u16string_view section)
{
    // The theme reader needs the section, so the lambda captures it to fit the (ini, record) shape
    // ImportIniRecord calls.
    return ImportIniRecord(path, section, theme, [section](const TIniFile& ini, TGuiThemeColors& copy) {
        return ReadGuiThemeColors(ini, section, copy);
    });
}

} // namespace NS_KVX
