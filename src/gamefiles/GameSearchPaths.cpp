#include "gamefiles/GameSearchPaths.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>

#include <sys/stat.h>

#include "files/HeapSize.h"
#include "files/RegularFile.h"
#include "gamefiles/CustomFolderMounts.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GameInfoPath = "|gameinfo_path|";
constexpr std::string_view EnginePaths = "|all_source_engine_paths|";
constexpr std::string_view AppIdPrefix = "|appid_";

const TKeyValuesEntry* FindIn(const TKeyValuesList& list, std::string_view key)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const TKeyValuesEntry& entry) { return SameKey(entry.Key, key); });
    return found == list.end() ? nullptr : &*found;
}

const TKeyValuesEntry* FileSystemBlock(const TKeyValuesList& gameInfo)
{
    const TKeyValuesEntry* root = FindIn(gameInfo, "GameInfo");
    return root != nullptr && root->IsBlock ? root->Find("FileSystem") : nullptr;
}

// The engine strips the spaces around each path id ("game + mod").
std::string_view WithoutSpacesAround(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct TPathIds {
    bool Game = false;
    bool Mod = false;
};

// The reads a search path key ("game+mod", "platform") serves; "gamebin" or
// "mod_write" alone serve none.
TPathIds PathIdsOf(std::string_view key)
{
    TPathIds ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(key.find('+', start), key.size());
        const std::string_view part = WithoutSpacesAround(key.substr(start, end - start));
        ids.Game = ids.Game || SameKey(part, "game") || SameKey(part, "platform");
        ids.Mod = ids.Mod || SameKey(part, "mod");
        if (end == key.size())
            return ids;
        start = end + 1;
    }
}

bool UnderCustomFolder(const fs::path& relative)
{
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return SameKey(part.string(), "custom"); });
}

bool EndsWithoutCase(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && SameKey(text.substr(text.size() - tail.size()), tail);
}

// A place named again serves the reads of both entries.
void JoinReads(TSearchPath& first, const TSearchPath& again)
{
    first.IsGame = first.IsGame || again.IsGame;
    first.IsMod = first.IsMod || again.IsMod;
}

// Where a folder leads, links followed; as named when it is not there.
std::string WhereItLeads(const fs::path& folder)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(folder, error);
    return error ? folder.native() : resolved.native();
}

// The archive the engine searches first in each loose folder.
constexpr std::string_view FolderPack = "pak01_dir.vpk";

// The archive a mounted folder brings before it, ours or an earlier copy as the folder is.
TSearchPath FolderPackOf(const TSearchPath& folder)
{
    return {.Location = folder.Location / FolderPack,
            .IsArchive = true,
            .IsGame = folder.IsGame,
            .IsMod = folder.IsMod,
            .IsAddon = false,
            .IsOwn = folder.IsOwn,
            .BeforeOurs = folder.BeforeOurs,
            .IsEarlierCopy = folder.IsEarlierCopy};
}

// The search paths in order, each place once, where it was first named.
class TSearchPathList {
public:
    // Where the place stands in the list.
    std::size_t Add(TSearchPath path)
    {
        // Looked up where it will stand, so that the index holds no copy of its text.
        Paths.push_back(std::move(path));
        const auto [known, added] = Index.insert(Paths.size() - 1);
        if (!added) {
            JoinReads(Paths[*known], Paths.back());
            Paths.pop_back();
        }
        return *known;
    }

    // Each place a wildcard entry mounts, once for every entry that lists
    // its folder: a folder named again, or reached again under another name
    // (a link), is not listed again.
    void AddMounted(const fs::path& folder, TPathIds ids, const TListMounted& listMounted)
    {
        const auto [listed, first] = Listed.try_emplace(WhereItLeads(folder));
        if (!first) {
            for (const std::size_t index : listed->second)
                JoinReads(Paths[index], {.IsGame = ids.Game, .IsMod = ids.Mod});
            return;
        }
        std::vector<TSearchPath> mounted = listMounted(folder);
        // Each folder brings its archive: room for both at once.
        Paths.reserve(Paths.size() + 2 * mounted.size());
        for (TSearchPath& place : mounted) {
            place.IsGame = ids.Game;
            place.IsMod = ids.Mod;
            if (!place.IsArchive)
                listed->second.push_back(Add(FolderPackOf(place)));
            listed->second.push_back(Add(std::move(place)));
        }
    }

    std::vector<TSearchPath> Take() { return std::move(Paths); }

private:
    // The index keeps the places' positions, keyed by their text where they stand in the list.
    struct TTextOf {
        const std::vector<TSearchPath>* Paths;
        const std::string& operator()(std::size_t index) const { return (*Paths)[index].Location.native(); }
    };
    struct THash {
        TTextOf Text;
        std::size_t operator()(std::size_t index) const { return std::hash<std::string>()(Text(index)); }
    };
    struct TSame {
        TTextOf Text;
        bool operator()(std::size_t a, std::size_t b) const { return Text(a) == Text(b); }
    };

    std::vector<TSearchPath> Paths;
    std::unordered_set<std::size_t, THash, TSame> Index{0, THash{{&Paths}}, TSame{{&Paths}}};
    std::map<std::string, std::vector<std::size_t>> Listed;
};

// Takes the token off the value's start; the engine knows its tokens in any case.
bool TakeToken(std::string& value, std::string_view token)
{
    if (!SameKey(std::string_view(value).substr(0, token.size()), token))
        return false;
    value.erase(0, token.size());
    return true;
}

// The folder a search path value starts from, with that start taken off the
// value; empty when the start is unknown.
fs::path BaseOf(std::string& value, const fs::path& gameFolder, const fs::path& engineRoot,
                const TSteamAppsInfo& steam)
{
    if (TakeToken(value, GameInfoPath))
        return gameFolder;
    if (TakeToken(value, EnginePaths))
        return engineRoot;
    if (TakeToken(value, AppIdPrefix)) {
        const std::size_t end = value.find('|');
        if (end == std::string::npos)
            return {};
        const std::string appId = value.substr(0, end);
        value.erase(0, end + 1);
        return steam.AppFolder ? steam.AppFolder(appId) : fs::path();
    }
    return value.starts_with('/') ? fs::path("/") : engineRoot;
}

// The places one entry names: a VPK's directory file, or a folder after its "pak01_dir.vpk".
void AddPlaces(TSearchPathList& paths, const fs::path& location, bool isArchive, TPathIds ids)
{
    if (isArchive) {
        std::string stem = location.stem().string();
        if (!EndsWithoutCase(stem, "_dir"))
            stem += "_dir";
        paths.Add({.Location = location.parent_path() / (stem + location.extension().string()),
                   .IsArchive = true,
                   .IsGame = ids.Game,
                   .IsMod = ids.Mod});
        return;
    }
    paths.Add({.Location = location / FolderPack, .IsArchive = true, .IsGame = ids.Game, .IsMod = ids.Mod});
    paths.Add({.Location = location, .IsArchive = false, .IsGame = ids.Game, .IsMod = ids.Mod});
}

// The entry's value with every "_english" made "_<language>"; empty when it names no "_english".
std::string LanguageCopy(std::string_view value, std::string_view language)
{
    constexpr std::string_view English = "_english";
    if (value.find(English) == std::string_view::npos || language.empty() || language == "english")
        return {};
    const std::string replacement = "_" + std::string(language);
    std::string copy(value);
    for (std::size_t at = copy.find(English); at != std::string::npos;
         at = copy.find(English, at + replacement.size()))
        copy.replace(at, English.size(), replacement);
    return copy;
}

// The folder a "folder/*" entry lists; empty for any other entry.
std::string_view WildcardFolder(std::string_view value)
{
    if (!value.ends_with("/*"))
        return {};
    const std::string_view folder = value.substr(0, value.size() - 2);
    return folder.find_first_of("*?") == std::string_view::npos ? folder : std::string_view();
}

void AddEntry(TSearchPathList& paths, std::string value, TPathIds ids, const fs::path& gameFolder,
              const fs::path& engineRoot, const TSteamAppsInfo& steam, const TListMounted& listMounted)
{
    std::replace(value.begin(), value.end(), '\\', '/');
    const fs::path base = BaseOf(value, gameFolder, engineRoot, steam);
    if (const std::string_view folder = WildcardFolder(value); !base.empty() && !folder.empty() && listMounted) {
        paths.AddMounted((base / fs::path(folder).relative_path()).lexically_normal(), ids, listMounted);
        return;
    }
    const fs::path relative = fs::path(value).relative_path().lexically_normal();
    if (base.empty() || value.find_first_of("*?") != std::string::npos || UnderCustomFolder(relative))
        return;
    fs::path location = (base / relative).lexically_normal();
    if (!location.has_filename())
        location = location.parent_path();
    AddPlaces(paths, location, EndsWithoutCase(value, ".vpk"), ids);
}

const TKeyValuesEntry* SearchPathsBlock(const TKeyValuesList& gameInfo)
{
    const TKeyValuesEntry* fileSystem = FileSystemBlock(gameInfo);
    return fileSystem != nullptr ? fileSystem->Find("SearchPaths") : nullptr;
}

bool NamesMoreThanRead(const TKeyValuesList& gameInfo)
{
    const TKeyValuesEntry* searchPaths = SearchPathsBlock(gameInfo);
    return searchPaths != nullptr && searchPaths->Children.size() > MaxGameInfoSearchPaths;
}

// The entries of the SearchPaths block that game files are read through, at most the first MaxGameInfoSearchPaths.
std::vector<std::pair<std::string, TPathIds>> SearchPathEntries(const TKeyValuesList& gameInfo)
{
    std::vector<std::pair<std::string, TPathIds>> entries;
    const TKeyValuesEntry* searchPaths = SearchPathsBlock(gameInfo);
    if (searchPaths == nullptr)
        return entries;
    const std::size_t count = std::min(searchPaths->Children.size(), MaxGameInfoSearchPaths);
    for (std::size_t i = 0; i < count; ++i) {
        const TKeyValuesEntry& entry = searchPaths->Children[i];
        const TPathIds ids = PathIdsOf(entry.Key);
        if (!entry.IsBlock && (ids.Game || ids.Mod))
            entries.emplace_back(entry.Value, ids);
    }
    return entries;
}

// The folder as the system resolves it (links followed), to compare places.
fs::path Resolved(const fs::path& folder)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(folder, error);
    if (error)
        resolved = folder.lexically_normal();
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

// The app id of an entry that starts "|appid_N|"; empty for any other.
std::string AppIdOfEntry(std::string_view value)
{
    if (!SameKey(value.substr(0, AppIdPrefix.size()), AppIdPrefix))
        return {};
    const std::size_t end = value.find('|', AppIdPrefix.size());
    return end == std::string_view::npos ? std::string()
                                         : std::string(value.substr(AppIdPrefix.size(), end - AppIdPrefix.size()));
}

} // namespace

std::vector<TSearchPath> GameSearchPaths(const TKeyValuesList& gameInfo, const fs::path& gameFolder,
                                         const fs::path& engineRoot, const TSteamAppsInfo& steam,
                                         std::string_view language, const TListMounted& listMounted)
{
    TSearchPathList paths;
    for (const auto& [value, ids] : SearchPathEntries(gameInfo)) {
        if (const std::string copy = LanguageCopy(value, language); !copy.empty())
            AddEntry(paths, copy, ids, gameFolder, engineRoot, steam, listMounted);
        AddEntry(paths, value, ids, gameFolder, engineRoot, steam, listMounted);
    }
    return paths.Take();
}

namespace {

// What one mounted folder or archive holds while the game's places are
// found, as the heap gives it: its text, its place in the walk's list, in
// the game's list with its index entry and position there; a folder brings
// its archive beside it, held the same way.
std::uint64_t MemoryOfMountedPlace(const fs::path& place, bool isArchive)
{
    constexpr std::uint64_t IndexEntry = HeapBlockOf(3 * sizeof(void*)) + 2 * sizeof(void*);
    constexpr std::uint64_t Position = 2 * sizeof(std::size_t);
    // Where it is known by its file's identity once it is found there.
    constexpr std::uint64_t FoundThere = HeapBlockOf(4 * sizeof(void*) + 2 * sizeof(std::uint64_t) + sizeof(std::size_t));
    constexpr std::uint64_t InGameList = sizeof(TSearchPath) + IndexEntry + Position + FoundThere;
    const std::uint64_t folderOrArchive = sizeof(TSearchPath) + InGameList + TextHeapOf(place.native().size());
    if (isArchive)
        return folderOrArchive;
    return folderOrArchive + InGameList + TextHeapOf(place.native().size() + 1 + FolderPack.size());
}

// The names of the entries set aside that lie directly in that folder.
std::vector<std::string> SetAsideIn(const fs::path& folder, const std::vector<fs::path>& entries)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::path& entry : entries)
        if (entry.parent_path().lexically_normal() == folder.lexically_normal() ||
            fs::equivalent(entry.parent_path(), folder, error))
            names.push_back(entry.filename().native());
    return names;
}

} // namespace

std::vector<TSearchPath> MountedEntries(const fs::path& folder, const TGameFilesOptions& options, TReadBudget* budget,
                                        fs::path* dropsOurs)
{
    const TCustomFolderWalk walk = WalkCustomFolder(
        folder, {options.OwnInstall, options.IsOwnEntry, options.IsEarlierCopy, SetAsideIn(folder, options.SetAside)},
        budget);
    if (dropsOurs && !walk.DropsOurs.empty())
        *dropsOurs = folder / walk.DropsOurs;
    std::vector<TSearchPath> mounted;
    mounted.reserve(walk.Entries.size());
    for (const TCustomMount& mount : walk.Entries) {
        if (!mount.Entry.Mounted() || mount.As == TMountedAs::OwnEntry)
            continue;
        const fs::path place = folder / mount.Entry.Name;
        // Each entry is looked at on the disk, and its place kept.
        if (budget && !budget->Spend(MemoryOfMountedPlace(place, mount.Entry.IsArchive), TReadCost::Memory))
            break;
        mounted.push_back({.Location = place,
                           .IsArchive = mount.Entry.IsArchive,
                           .IsGame = true,
                           .IsMod = false,
                           .IsAddon = mount.As == TMountedAs::Addon,
                           .IsOwn = mount.As == TMountedAs::Ours,
                           .IsEarlierCopy = mount.As == TMountedAs::EarlierCopy});
    }
    return mounted;
}

std::string SteamAppIdOf(const TKeyValuesList& gameInfo)
{
    const TKeyValuesEntry* fileSystem = FileSystemBlock(gameInfo);
    const TKeyValuesEntry* appId = fileSystem != nullptr ? fileSystem->Find("SteamAppId") : nullptr;
    return appId != nullptr ? appId->Value : std::string();
}

fs::path EngineRootOf(const TKeyValuesList& gameInfo, const fs::path& gameFolder, const TSteamAppsInfo& steam)
{
    const fs::path folder = gameFolder.lexically_normal();
    const fs::path parent = (folder.has_filename() ? folder : folder.parent_path()).parent_path();
    if (!SameKey(parent.filename().string(), "sourcemods"))
        return parent;
    const std::string appId = SteamAppIdOf(gameInfo);
    return appId.empty() || !steam.AppFolder ? fs::path() : steam.AppFolder(appId);
}

TGameSearchPaths::TGameSearchPaths(const fs::path& gameFolder, const TSteamAppsInfo& steam, TGameFilesOptions options,
                                   TReadBudget* budget)
    : Options(std::move(options))
{
    const auto holds = [budget] { return !budget || budget->Holds(); };
    if (gameFolder.empty() || !holds())
        return;
    TGameFileNames names(Options.Names);
    const fs::path gameInfoFile = names.Existing(gameFolder / "gameinfo.txt");
    if (budget)
        budget->Note(gameInfoFile.empty() ? gameFolder / "gameinfo.txt" : gameInfoFile);
    std::optional<std::string> text;
    if (!gameInfoFile.empty()) {
        const TRegularFile file(gameInfoFile);
        std::string bytes;
        GameInfoPastBound = file.IsOpen() && file.Size() > MaxGameInfoSize;
        if (file.IsOpen() && !GameInfoPastBound && file.ReadAll(bytes, MaxGameInfoSize)) {
            // It may have grown since it was opened.
            GameInfoPastBound = bytes.size() > MaxGameInfoSize;
            if (!GameInfoPastBound)
                text = std::move(bytes);
        }
    }
    if (text && budget && !budget->Count(text->size()))
        return;
    const std::optional<TKeyValuesList> gameInfo = text ? ParseKeyValues(*text) : std::nullopt;
    if (!gameInfo)
        return;
    GameInfoRead = true;
    ListCut = NamesMoreThanRead(*gameInfo);
    const std::string appId = SteamAppIdOf(*gameInfo);
    const std::string language = steam.AppLanguage ? steam.AppLanguage(appId) : std::string("english");
    const fs::path engineRoot = EngineRootOf(*gameInfo, gameFolder, steam);
    GameRoot = Resolved(gameFolder);
    EngineRoot = engineRoot.empty() ? fs::path() : Resolved(engineRoot);
    Paths = GameSearchPaths(*gameInfo, gameFolder, engineRoot, steam, language,
                            [this, &names, holds, budget](const fs::path& folder) {
                                const fs::path existing = holds() ? names.Existing(folder) : fs::path();
                                return existing.empty() ? std::vector<TSearchPath>()
                                                        : MountedEntries(existing, Options, budget, &OursDropper);
                            });
    // Cut short: what is known is not the game's list, and is not looked at further.
    if (!holds()) {
        Paths.clear();
        return;
    }
    MarkThoseBeforeOurs();
    KeepThoseThatExist(names, budget);
    RememberLooseMounts(*gameInfo, gameFolder, engineRoot, steam, budget);
    const auto first =
        std::find_if(Mounts.begin(), Mounts.end(), [](const TLooseMount& mount) { return mount.Subfolders; });
    if (first != Mounts.end()) {
        // Named as it is on disk ("Custom" of a Windows depot under Proton).
        const fs::path existing = names.Existing(first->Folder);
        FirstSubfolders = existing.empty() ? first->Folder : existing;
    }
}

// Every loose folder an entry mounts, custom folders and wildcards included.
void TGameSearchPaths::RememberLooseMounts(const TKeyValuesList& gameInfo, const fs::path& gameFolder,
                                           const fs::path& engineRoot, const TSteamAppsInfo& steam,
                                           TReadBudget* budget)
{
    for (auto [value, ids] : SearchPathEntries(gameInfo)) {
        if (budget && !budget->Holds())
            return;
        std::replace(value.begin(), value.end(), '\\', '/');
        const std::string appId = AppIdOfEntry(value);
        const fs::path base = BaseOf(value, gameFolder, engineRoot, steam);
        if (base.empty() && !appId.empty() &&
            std::find(UnknownApps.begin(), UnknownApps.end(), appId) == UnknownApps.end())
            UnknownApps.push_back(appId);
        const bool subfolders = value.ends_with("/*");
        if (subfolders)
            value.resize(value.size() - 2);
        if (!base.empty() && value.find('*') == std::string::npos && !EndsWithoutCase(value, ".vpk"))
            Mounts.push_back({Resolved(base / fs::path(value).relative_path()), subfolders});
    }
}

// Places that are not there are dropped, and one file or folder reached by
// several names (links, spellings) is searched once, where first named.
void TGameSearchPaths::KeepThoseThatExist(TGameFileNames& names, TReadBudget* budget)
{
    std::map<std::pair<dev_t, ino_t>, std::size_t> seen;
    // Kept in place: a second list of many thousand addons would hold as much again.
    std::size_t kept = 0;
    for (TSearchPath& path : Paths) {
        if (budget && !budget->Holds())
            break;
        const fs::path named = path.Location;
        path.Location = names.Existing(named);
        // An entry of a custom folder comes and goes with the folder's listing, noted as that.
        if (budget && !path.IsAddon && !path.IsOwn && !path.IsEarlierCopy)
            budget->Note(path.Location.empty() ? named : path.Location.Path(), TSourceUse::Presence);
        struct stat status {};
        if (path.Location.empty() || ::stat(path.Location.c_str(), &status) != 0 ||
            (path.IsArchive ? !S_ISREG(status.st_mode) : !S_ISDIR(status.st_mode)))
            continue;
        const auto [known, added] = seen.emplace(std::pair(status.st_dev, status.st_ino), kept);
        if (!added)
            JoinReads(Paths[known->second], path);
        else if (&Paths[kept++] != &path)
            Paths[kept - 1] = std::move(path);
    }
    Paths.resize(kept);
}

bool TGameSearchPaths::LoadsFolder(const fs::path& folder) const
{
    const fs::path resolved = Resolved(folder);
    const bool anyCase = Options.Names == TFileNames::AnyCase;
    const auto same = [anyCase](const fs::path& a, const fs::path& b) {
        return anyCase ? SameKey(a.generic_string(), b.generic_string()) : a == b;
    };
    // An entry of a "custom/*" folder is mounted wherever it leads, a link included.
    const fs::path holder = Resolved(folder.lexically_normal().parent_path());
    return std::any_of(Mounts.begin(), Mounts.end(), [&](const TLooseMount& mount) {
        return mount.Subfolders ? same(holder, mount.Folder) : same(resolved, mount.Folder);
    });
}

// Our install is searched where the engine first mounts it (a link to it
// mounted earlier brings it there): as an entry of "custom", never read, or,
// installed into the game's own folder, that folder, whose other files stay
// the game's.
void TGameSearchPaths::MarkThoseBeforeOurs()
{
    if (Options.OwnInstall.empty())
        return;
    auto first = std::find_if(Paths.begin(), Paths.end(), [](const TSearchPath& path) { return path.IsOwn; });
    if (first == Paths.end())
        first = std::find_if(Paths.begin(), Paths.end(), [this](const TSearchPath& path) {
            return !path.IsArchive && IsOwnInstall(path.Location);
        });
    OursMounted = first != Paths.end();
    // Unmounted (a "kvx_dir.vpk" drops it, or its folder is not there yet),
    // ours hides nothing and nothing hides it from the reads.
    if (OursMounted)
        for (auto it = Paths.begin(); it != first; ++it)
            it->BeforeOurs = true;
    std::erase_if(Paths, [](const TSearchPath& path) { return path.IsOwn; });
}

bool TGameSearchPaths::IsOwnInstall(const fs::path& folder) const
{
    std::error_code error;
    return folder.lexically_normal() == Options.OwnInstall.lexically_normal() ||
           fs::equivalent(folder, Options.OwnInstall, error);
}

const TSearchPath* TGameSearchPaths::FirstAddonNamed(std::string_view name) const
{
    const auto addon = std::find_if(Paths.begin(), Paths.end(), [name](const TSearchPath& path) {
        return path.IsAddon && path.Location.filename().native() == name;
    });
    return addon == Paths.end() ? nullptr : &*addon;
}

bool TGameSearchPaths::AddonMountedBeforeOurs(const TSearchPath& addon) const
{
    return addon.IsAddon && addon.BeforeOurs;
}

bool TGameSearchPaths::AddonMountedBeforeOurs(std::string_view name) const
{
    const TSearchPath* addon = FirstAddonNamed(name);
    return addon != nullptr && AddonMountedBeforeOurs(*addon);
}

std::vector<fs::path> TGameSearchPaths::EarlierCopiesBeforeOurs() const
{
    std::vector<fs::path> copies;
    for (const TSearchPath& path : Paths)
        if (path.IsEarlierCopy && path.BeforeOurs)
            copies.push_back(path.Location);
    return copies;
}

TGameSearchPaths TGameSearchPaths::Without(const std::vector<fs::path>& entries) const
{
    // The entries are gone from where they were: compared by name, in the same folder.
    const auto sameEntry = [](const fs::path& a, const fs::path& b) {
        std::error_code error;
        return a.filename() == b.filename() &&
               (a.parent_path().lexically_normal() == b.parent_path().lexically_normal() ||
                fs::equivalent(a.parent_path(), b.parent_path(), error));
    };
    TGameSearchPaths rest = *this;
    std::erase_if(rest.Paths, [&](const TSearchPath& place) {
        return std::any_of(entries.begin(), entries.end(), [&](const fs::path& entry) {
            return sameEntry(place.Location, entry) || sameEntry(place.Location.parent_path(), entry);
        });
    });
    return rest;
}

bool TGameSearchPaths::IsEarlierCopyNamed(std::string_view name) const
{
    return std::any_of(Paths.begin(), Paths.end(), [name](const TSearchPath& path) {
        return path.IsEarlierCopy && path.Location.filename().native() == name;
    });
}

std::vector<TSearchPath> TGameSearchPaths::MountedAddons() const
{
    std::vector<TSearchPath> addons;
    for (const TSearchPath& path : Paths)
        if (path.IsAddon)
            addons.push_back(path);
    return addons;
}

bool TGameSearchPaths::IsOwnFile(const fs::path& file, std::string_view bytes) const
{
    return Options.IsOwnFile && Options.IsOwnFile(file, bytes);
}

std::string TGameSearchPaths::RelativeSource(const fs::path& source) const
{
    const fs::path resolved = Resolved(source);
    const std::pair<const fs::path*, std::string_view> bases[] = {{&GameRoot, GameInfoPath},
                                                                  {&EngineRoot, EnginePaths}};
    for (const auto& [base, name] : bases) {
        if (base->empty())
            continue;
        const fs::path relative = resolved.lexically_relative(*base);
        if (!relative.empty() && *relative.begin() != "..")
            return std::string(name) + relative.generic_string();
    }
    return source.string();
}

} // namespace NS_KVX
