// The imports take any file: they either leave the record as it was or fill
// it with what the file holds, and an export of what was imported imports
// back the same.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "settings/ExportFiles.h"
#include "settings/HudBuildRead.h"

using namespace NS_KVX;

namespace {

// Checks an import and export pair on one file. TRecord must be default-constructible and
// comparable by the bytes its export writes.
template <typename TRecord, typename TImport, typename TExport>
void CheckImport(const std::filesystem::path& file, TImport import, TExport exportTo)
{
    // Value-initialised, so an import that fills only some fields leaves the rest at zero or
    // default.
    TRecord record{};
    // A file the import refuses ends the check; nothing more is asked of it.
    if (!import(record, file))
        return;
    // The copy goes in a folder of its own, emptied on each call, so no old file is read back.
    const std::filesystem::path copy = KvxFuzz::EmptyFolder("import-copy") / "copy.ini";
    KvxFuzz::Require(exportTo(record, copy), "an imported record exports");
    TRecord again{};
    KvxFuzz::Require(import(again, copy), "an exported record imports");
    // The lambda exports the re-imported record over the same copy and returns its bytes, which
    // must equal the bytes the file held from the first export.
    KvxFuzz::Require(
        KvxFuzz::ReadFile(copy) ==
            [&] {
                exportTo(again, copy);
                return KvxFuzz::ReadFile(copy);
            }(),
        "an export of what was imported writes the same file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzz input is written as an ini file, since the imports read only from paths.
    const std::filesystem::path file = KvxFuzz::EmptyFolder("import") / "import.ini";
    KvxFuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    CheckImport<TCrosshairSettings>(file, ImportCrosshairFromFile, ExportCrosshairToFile);
    CheckImport<TGuiThemeColors>(
        file,
        [](TGuiThemeColors& theme, const auto& path) {
            // Theme colours are read from and written to the one named section.
            return LoadGuiThemeFromFile(theme, path, u"GUI_CustomGuiTheme");
        },
        [](const TGuiThemeColors& theme, const auto& path) {
            return SaveGuiThemeToFile(theme, path, u"GUI_CustomGuiTheme");
        });
    CheckImport<THudBuilderSettings>(
        file,
        [](THudBuilderSettings& hud, const auto& path) {
            // The HUD record is read through ImportIniRecord, with a lambda that fills it from the
            // named section of the opened ini.
            return ImportIniRecord(path, u"HudBuilder_CustomHud", hud, [](const TIniFile& ini, THudBuilderSettings& h) {
                return ReadHudBuilderSettings(ini, u"HudBuilder_CustomHud", h);
            });
        },
        [](const THudBuilderSettings& hud, const auto& path) {
            return SaveHudToFile(hud, path, u"HudBuilder_CustomHud");
        });
    return 0;
}
