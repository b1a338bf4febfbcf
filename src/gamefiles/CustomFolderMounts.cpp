#include "gamefiles/CustomFolderMounts.h"

#include <algorithm>
#include <iterator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/HeapSize.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

constexpr std::string_view DirVpkTail = "_dir.vpk";

// Where "_dir.vpk" first stands in the name, in any case, as the engine
// looks for it; npos when nowhere.
std::size_t DirVpkAt(const std::string& name)
{
    return ToLowerString(name).find(DirVpkTail);
}

bool StartsWithoutCase(const std::string& name, const std::string& lowerPrefix)
{
    return name.size() >= lowerPrefix.size() && ToLowerString(name.substr(0, lowerPrefix.size())) == lowerPrefix;
}

// The folders the engine refuses in a custom folder (filesystem_init.cpp).
constexpr std::string_view MistakenFolderNames[] = {"materials", "maps", "resource", "scripts", "sound", "models"};

bool IsMistakenFolder(const TFolderEntry& entry)
{
    const std::string lower = ToLowerString(entry.Name);
    return !entry.IsArchive && std::find(std::begin(MistakenFolderNames), std::end(MistakenFolderNames), lower) !=
                                   std::end(MistakenFolderNames);
}

struct TFolderHandle {
    DIR* Handle = nullptr;
    ~TFolderHandle()
    {
        if (Handle != nullptr)
            ::closedir(Handle);
    }
};

} // namespace

bool DropsEntriesBeforeIt(const std::string& name)
{
    return DirVpkAt(name) != std::string::npos;
}

bool MountsBefore(const std::string& a, const std::string& b)
{
    return ToLowerString(a) < ToLowerString(b);
}

std::vector<TFolderEntry> MountableEntries(const std::filesystem::path& folder, TReadBudget* budget)
{
    std::vector<TFolderEntry> entries;
    if (budget)
        budget->Note(folder);
    // Read without following the folder's own link twice and without a
    // throwing iterator: a name that is not UTF-8 or an entry that vanished
    // is simply passed over.
    TFolderHandle folderHandle{::opendir(folder.c_str())};
    if (folderHandle.Handle == nullptr)
        return entries;
    const int folderFd = ::dirfd(folderHandle.Handle);
    std::size_t listed = 0;
    while (const dirent* entry = ::readdir(folderHandle.Handle)) {
        if (++listed > MaxMountListedEntries || (budget && !budget->Holds()))
            break;
        const std::string name = entry->d_name;
        if (name.starts_with('.'))
            continue;
        struct stat status {};
        if (::fstatat(folderFd, name.c_str(), &status, 0) != 0)
            continue;
        const bool isArchive = !S_ISDIR(status.st_mode);
        if (isArchive && ToLowerString(name).find(".vpk") == std::string::npos)
            continue;
        // The entry, and room for the list to grow.
        if (budget && !budget->Spend(2 * sizeof(TFolderEntry) + TextHeapOf(name.size()), TReadCost::Memory))
            break;
        entries.push_back({name, isArchive, {}});
    }
    return entries;
}

std::vector<TFolderEntry> EngineMountOrder(std::vector<TFolderEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TFolderEntry& a, const TFolderEntry& b) { return MountsBefore(a.Name, b.Name); });
    // From the last entry down: a "<p>_dir.vpk" drops the run of entries
    // just before it that start with "<p>", and the walk goes on before that run.
    std::size_t index = entries.size();
    while (index > 1) {
        const TFolderEntry& dirVpk = entries[--index];
        const std::size_t at = DirVpkAt(dirVpk.Name);
        if (at == std::string::npos)
            continue;
        const std::string prefix = ToLowerString(dirVpk.Name.substr(0, at));
        const std::string by = dirVpk.Name;
        while (index > 0 && StartsWithoutCase(entries[index - 1].Name, prefix))
            entries[--index].DroppedBy = by;
    }
    return entries;
}

TCustomFolderWalk WalkCustomFolder(const std::filesystem::path& folder, const TOursInFolder& ours,
                                   TReadBudget* budget)
{
    std::vector<TFolderEntry> entries = MountableEntries(folder, budget);
    std::erase_if(entries, [&ours](const TFolderEntry& entry) {
        return std::find(ours.SetAside.begin(), ours.SetAside.end(), entry.Name) != ours.SetAside.end();
    });
    // Past a bound, or abandoned, it looks at the disk no more.
    if (budget && !budget->Holds())
        return {};
    std::error_code error;
    const bool holdsOurs =
        !ours.OwnInstall.empty() && std::filesystem::equivalent(ours.OwnInstall.parent_path(), folder, error);
    const std::string ownName = holdsOurs ? ours.OwnInstall.filename().native() : std::string();
    if (holdsOurs && std::none_of(entries.begin(), entries.end(),
                                  [&](const TFolderEntry& entry) { return entry.Name == ownName; }))
        entries.push_back({ownName, false, {}});
    TCustomFolderWalk walk;
    walk.Entries.reserve(entries.size());
    bool beforeOurs = holdsOurs;
    for (TFolderEntry& entry : EngineMountOrder(std::move(entries))) {
        // Each entry is looked at on the disk, and kept; its name moves with it.
        if (budget && !budget->Spend(sizeof(TCustomMount), TReadCost::Memory))
            break;
        if (IsMistakenFolder(entry))
            walk.StopsTheEngine.push_back(entry.Name);
        const std::filesystem::path place = folder / entry.Name;
        TCustomMount mount{.Entry = std::move(entry), .BeforeOurs = beforeOurs};
        if (holdsOurs && mount.Entry.Name == ownName) {
            mount.As = TMountedAs::Ours;
            mount.BeforeOurs = false;
            beforeOurs = false;
            if (!mount.Entry.Mounted())
                walk.DropsOurs = mount.Entry.DroppedBy;
        } else if (!mount.Entry.Mounted()) {
            mount.As = TMountedAs::Addon;
        } else if (holdsOurs && !mount.Entry.IsArchive && std::filesystem::equivalent(place, ours.OwnInstall, error)) {
            // A link to our install brings it where the link sorts.
            mount.As = TMountedAs::Ours;
            mount.BeforeOurs = false;
            beforeOurs = false;
        } else if (ours.IsOwnEntry && ours.IsOwnEntry(place)) {
            mount.As = TMountedAs::OwnEntry;
        } else if (ours.IsEarlierCopy && ours.IsEarlierCopy(place, budget)) {
            mount.As = TMountedAs::EarlierCopy;
        }
        walk.Entries.push_back(std::move(mount));
    }
    return walk;
}

std::vector<std::string> SortedEntryNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator() && names.size() < MaxMountListedEntries;
         it.increment(error))
        names.push_back(it->path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

std::string EntryInAnyCase(const std::vector<std::string>& sortedNames, std::string_view name)
{
    if (std::binary_search(sortedNames.begin(), sortedNames.end(), name))
        return std::string(name);
    const std::string lower = ToLowerString(std::string(name));
    const auto found = std::find_if(sortedNames.begin(), sortedNames.end(),
                                    [&lower](const std::string& entry) { return ToLowerString(entry) == lower; });
    return found == sortedNames.end() ? std::string() : *found;
}

} // namespace NS_KVX
