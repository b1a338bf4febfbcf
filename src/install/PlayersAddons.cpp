#include "install/PlayersAddons.h"

#include <functional>
#include <string>

#include "gamefiles/KeyValuesText.h"
#include "install/InstallMarker.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// An addon's files are looked at this far.
constexpr std::size_t MaxAddonEntries = 20000;

bool BesideAndBefore(const fs::path& addon, const fs::path& target)
{
    std::error_code error;
    return fs::equivalent(addon.parent_path(), target.parent_path(), error) &&
           MountedBeforeOurs(addon.filename().string(), target);
}

using TWrites = std::function<bool(std::string_view)>;

bool FolderHoldsWrittenFile(const fs::path& addon, const TWrites& writes, bool anyCase)
{
    std::error_code error;
    std::size_t seen = 0;
    for (auto it = fs::recursive_directory_iterator(addon, error);
         !error && it != fs::recursive_directory_iterator() && seen++ < MaxAddonEntries; it.increment(error)) {
        std::string relative = it->path().lexically_relative(addon).generic_string();
        if (anyCase)
            relative = ToLowerString(std::move(relative));
        if (it->is_regular_file(error) && writes(relative))
            return true;
    }
    return false;
}

bool HoldsWrittenFile(const fs::path& addon, const TWrites& writes, bool anyCase)
{
    std::error_code error;
    if (fs::is_directory(addon, error))
        return FolderHoldsWrittenFile(addon, writes, anyCase) ||
               HoldsWrittenFile(addon / "pak01_dir.vpk", writes, anyCase);
    const std::optional<TVpkArchive> archive = TVpkArchive::Open(addon);
    return archive && archive->AnyEntry([&writes](const std::string& path) { return writes(path); });
}

} // namespace

bool MountedBeforeOurs(std::string_view addonName, const fs::path& target)
{
    return ToLowerString(std::string(addonName)) < ToLowerString(target.filename().string());
}

std::vector<fs::path> AddonsUsedInsteadOfOurs(const TGameSearchFiles& game, const fs::path& target)
{
    const TWrites writes = FilesInstallWrites(target);
    std::vector<fs::path> addons;
    for (const fs::path& addon : game.MountedAddons())
        if (BesideAndBefore(addon, target) && HoldsWrittenFile(addon, writes, game.NamesInAnyCase()))
            addons.push_back(addon);
    return addons;
}

} // namespace NS_KVX
