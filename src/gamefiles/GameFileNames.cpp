/*
 * Resolves a path as the game's file names find it: an exact stat first, then, for any-case names
 * only, part by part down from the root, with each part not there as spelled matched in its
 * folder's cached listing.
 */
#include "gamefiles/GameFileNames.h"

#include <sys/stat.h>

#include "gamefiles/CustomFolderMounts.h"

namespace NS_KVX {

namespace fs = std::filesystem;

fs::path TGameFileNames::Existing(const fs::path& path)
{
    struct stat status {};
    // The Linux build's path is returned as given even when stat finds nothing there.
    if (!AnyCase() || ::stat(path.c_str(), &status) == 0)
        return path;
    fs::path found = path.root_path();
    for (const fs::path& part : path.relative_path()) {
        struct stat partStatus {};
        if (::stat((found / part).c_str(), &partStatus) == 0) {
            found /= part;
            continue;
        }
        const std::string name = EntryInAnyCase(found, part.string());
        // A part with no match in any case ends the lookup with an empty path.
        if (name.empty())
            return {};
        found /= name;
    }
    return found;
}

std::string TGameFileNames::EntryInAnyCase(const fs::path& folder, const std::string& name)
{
    // Each folder is listed once; later lookups reuse its listing.
    auto [listing, added] = Listings.try_emplace(folder);
    if (added)
        listing->second = SortedEntryNames(folder);
    return NS_KVX::EntryInAnyCase(listing->second, name);
}

} // namespace NS_KVX
