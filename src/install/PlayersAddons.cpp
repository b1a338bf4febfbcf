#include "install/PlayersAddons.h"

#include <algorithm>
#include <functional>
#include <string>

#include "gamefiles/CustomFolderMounts.h"
#include "gamefiles/KeyValuesText.h"
#include "gamefiles/VpkArchive.h"
#include "install/InstallMarker.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// An addon's files are looked at this far.
constexpr std::size_t MaxAddonEntries = 20000;

// The walk names each entry as the addon's path, then its own below it: the
// part below is cut from that name, never worked out element by element.
std::string RelativeBelow(const fs::path& entry, const fs::path& addon)
{
    const std::string& name = entry.native();
    if (!name.starts_with(addon.native()))
        return entry.lexically_relative(addon).generic_string();
    const std::size_t below = name.find_first_not_of('/', addon.native().size());
    return below == std::string::npos ? std::string() : name.substr(below);
}

// A subfolder that cannot be read is passed over, never the end of the
// walk: the files the game uses may lie in the next one. One that holds no
// file the install writes (an addon's own models, maps, sounds) is not entered.
bool FolderHoldsWrittenFile(const fs::path& addon, const TInstallWrites& writes, bool anyCase, TReadBudget* budget)
{
    std::error_code error;
    std::size_t seen = 0;
    fs::recursive_directory_iterator it(addon, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator() && seen++ < MaxAddonEntries;) {
        if (budget && !budget->Holds())
            return false;
        std::string relative = RelativeBelow(it->path(), addon);
        if (anyCase)
            relative = ToLowerString(std::move(relative));
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            if (!writes.MayHoldFile(relative + '/'))
                it.disable_recursion_pending();
        } else if (it->is_regular_file(typeError) && writes.File(relative)) {
            return true;
        }
        it.increment(error);
        if (error && it != fs::recursive_directory_iterator()) {
            // The entry that failed to open: step past it and go on.
            it.disable_recursion_pending();
            error.clear();
            it.increment(error);
        }
    }
    return false;
}

bool HoldsWrittenFile(const fs::path& addon, const TInstallWrites& writes, bool anyCase, TReadBudget* budget,
                      const TArchiveDirectories* archives)
{
    std::error_code error;
    if (fs::is_directory(addon, error))
        return FolderHoldsWrittenFile(addon, writes, anyCase, budget) ||
               HoldsWrittenFile(addon / "pak01_dir.vpk", writes, anyCase, budget, archives);
    if (archives) {
        const TVpkOpenResult& archive = archives->Open(addon, budget);
        return archive && archive->ListsAnyOf(writes.File);
    }
    // Only the entries asked about are kept: an addon's archive may list many.
    const TVpkOpenResult archive = TVpkArchive::Open(addon, writes.File, budget);
    return archive && archive->EntryCount() > 0;
}

} // namespace

std::vector<fs::path> AddonsUsedInsteadOfOurs(const TGameSearchPaths& game, const fs::path& target, TReadBudget* budget,
                                              const TArchiveDirectories* archives, const std::vector<fs::path>* among)
{
    const TInstallWrites writes = WritesOfInstall(target);
    const auto asked = [among](const fs::path& addon) {
        std::error_code error;
        return among == nullptr || std::any_of(among->begin(), among->end(), [&](const fs::path& named) {
                   return named.filename() == addon.filename() && fs::equivalent(named, addon, error);
               });
    };
    std::vector<fs::path> addons;
    for (const TSearchPath& addon : game.MountedAddons()) {
        if (budget && !budget->Holds())
            break;
        if (asked(addon.Location) && game.AddonMountedBeforeOurs(addon) &&
            HoldsWrittenFile(addon.Location, writes, game.NamesInAnyCase(), budget, archives))
            addons.push_back(addon.Location);
    }
    return addons;
}

} // namespace NS_KVX
