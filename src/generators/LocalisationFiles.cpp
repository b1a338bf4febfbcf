#include "generators/LocalisationFiles.h"

#include <string>

#include "generators/GeneratorFrame.h"
#include "packdata/AppData.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

bool CopyLocalisationFiles(const std::filesystem::path& folder, std::string_view prefix, std::uint16_t firstEntry,
                           std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name = std::string(prefix) + std::string(LocalisationLanguages[i]) + ".txt";
        const auto entry = static_cast<std::uint16_t>(firstEntry + i);
        if (!ExtractPackedEntry(TResourceDirFileIndex{entry}, GameFilePath(folder, name), {}))
            return false;
    }
    return true;
}

} // namespace

bool WriteLocalisationFiles(const std::filesystem::path& folder)
{
    if (AppData.Settings.HudBuilder.HudStyle == HudStyles::RezedIdo &&
        !CopyLocalisationFiles(folder, "hl2mp_", FirstHl2mpLocalisationEntry, Hl2mpLocalisationCount))
        return false;
    return CopyLocalisationFiles(folder, "valve_", FirstValveLocalisationEntry, LocalisationLanguages.size());
}

} // namespace NS_KVX
