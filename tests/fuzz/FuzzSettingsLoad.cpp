// The settings load on a folder of fuzzed files never fails in memory, and
// what it read survives a save: saving it again writes the same files.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "settings/SettingsLoad.h"
#include "settings/SettingsNames.h"
#include "settings/SettingsSave.h"

using namespace NS_KVX;

namespace {

struct TSavedFiles {
    std::string Config;
    std::string Commands;
    bool operator==(const TSavedFiles&) const = default;
};

TSavedFiles LoadAndSave(const std::filesystem::path& folder)
{
    TAppSettings settings;
    KvxFuzz::Require(LoadSettings(settings, folder), "regular settings files always load");
    SaveSettings(settings, folder);
    return {KvxFuzz::ReadFile(folder / SettingsFileName), KvxFuzz::ReadFile(folder / MenuCommandsFileName)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = KvxFuzz::SplitSettingsInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::filesystem::path folder = KvxFuzz::EmptyFolder("settings");
    KvxFuzz::WriteFile(folder / SettingsFileName, input.Config);
    KvxFuzz::WriteFile(folder / MenuCommandsFileName, input.Commands);
    const TSavedFiles first = LoadAndSave(folder);
    KvxFuzz::Require(LoadAndSave(folder) == first, "load, save, load, save writes the files of the first save");
    return 0;
}
