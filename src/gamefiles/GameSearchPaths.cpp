#include "gamefiles/GameSearchPaths.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "model/HexAndFiles.h"

namespace NS_KVX {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MaxGameInfoSize = 1024 * 1024;

struct TSdkBase {
    std::string_view SteamAppId;
    std::string_view Folder;
};

// The engines a mod in "sourcemods" runs on, by the SteamAppId of its gameinfo.
constexpr std::array<TSdkBase, 2> SdkBases{{
    {"243730", "Source SDK Base 2013 Singleplayer"},
    {"243750", "Source SDK Base 2013 Multiplayer"},
}};

std::optional<std::string> ReadSmallFile(const fs::path& path, std::uintmax_t limit)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > limit)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

// The path itself when it exists, else the same path with each missing
// component matched without regard to case in its folder.
std::optional<fs::path> ResolveWithoutCase(const fs::path& path, int depth = 0)
{
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    if (!path.has_relative_path() || depth > 64)
        return std::nullopt;
    const std::optional<fs::path> parent = ResolveWithoutCase(path.parent_path(), depth + 1);
    if (!parent)
        return std::nullopt;
    const std::string wanted = path.filename().string();
    for (fs::directory_iterator it(*parent, error), end; !error && it != end; it.increment(error))
        if (SameKey(it->path().filename().string(), wanted))
            return it->path();
    return std::nullopt;
}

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

// Whether a search path key ("game+mod", "platform") names a path that game files are read from.
bool ReadsGameFiles(std::string_view key)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(key.find('+', start), key.size());
        const std::string_view part = key.substr(start, end - start);
        if (SameKey(part, "game") || SameKey(part, "mod") || SameKey(part, "platform"))
            return true;
        if (end == key.size())
            return false;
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

void AddOnce(std::vector<TSearchPath>& paths, TSearchPath path)
{
    if (std::find(paths.begin(), paths.end(), path) == paths.end())
        paths.push_back(std::move(path));
}

} // namespace

std::vector<TSearchPath> GameSearchPaths(const TKeyValuesList& gameInfo, const fs::path& gameFolder,
                                         const fs::path& engineRoot)
{
    constexpr std::string_view GameInfoPath = "|gameinfo_path|";
    constexpr std::string_view EnginePaths = "|all_source_engine_paths|";
    std::vector<TSearchPath> paths;
    const TKeyValuesEntry* fileSystem = FileSystemBlock(gameInfo);
    const TKeyValuesEntry* searchPaths = fileSystem != nullptr ? fileSystem->Find("SearchPaths") : nullptr;
    if (searchPaths == nullptr)
        return paths;
    for (const TKeyValuesEntry& entry : searchPaths->Children) {
        if (entry.IsBlock || !ReadsGameFiles(entry.Key))
            continue;
        std::string value = entry.Value;
        std::replace(value.begin(), value.end(), '\\', '/');
        fs::path base = engineRoot;
        if (value.starts_with(GameInfoPath)) {
            base = gameFolder;
            value.erase(0, GameInfoPath.size());
        } else if (value.starts_with(EnginePaths)) {
            value.erase(0, EnginePaths.size());
        } else if (value.starts_with('/')) {
            base = "/";
        }
        const fs::path relative = fs::path(value).relative_path().lexically_normal();
        if (base.empty() || value.find('*') != std::string::npos || UnderCustomFolder(relative))
            continue;
        fs::path location = (base / relative).lexically_normal();
        if (!location.has_filename())
            location = location.parent_path();
        if (EndsWithoutCase(value, ".vpk")) {
            std::string stem = location.stem().string();
            if (!EndsWithoutCase(stem, "_dir"))
                stem += "_dir";
            AddOnce(paths, {location.parent_path() / (stem + location.extension().string()), true});
        } else {
            AddOnce(paths, {location / "pak01_dir.vpk", true});
            AddOnce(paths, {location, false});
        }
    }
    return paths;
}

fs::path EngineRootOf(const TKeyValuesList& gameInfo, const fs::path& gameFolder)
{
    const fs::path folder = gameFolder.lexically_normal();
    const fs::path parent = (folder.has_filename() ? folder : folder.parent_path()).parent_path();
    if (!SameKey(parent.filename().string(), "sourcemods"))
        return parent;
    const TKeyValuesEntry* fileSystem = FileSystemBlock(gameInfo);
    const TKeyValuesEntry* appId = fileSystem != nullptr ? fileSystem->Find("SteamAppId") : nullptr;
    for (const TSdkBase& sdk : SdkBases)
        if (appId != nullptr && appId->Value == sdk.SteamAppId)
            return parent.parent_path() / "common" / sdk.Folder;
    return {};
}

std::optional<fs::path> FindWithoutCase(const fs::path& base, std::string_view relative)
{
    return ResolveWithoutCase((base / fs::path(relative).relative_path()).lexically_normal());
}

TGameSearchFiles::TGameSearchFiles(const fs::path& gameFolder)
{
    if (gameFolder.empty())
        return;
    const std::optional<fs::path> file = FindWithoutCase(gameFolder, "gameinfo.txt");
    const std::optional<std::string> text = file ? ReadSmallFile(*file, MaxGameInfoSize) : std::nullopt;
    const std::optional<TKeyValuesList> gameInfo = text ? ParseKeyValues(*text) : std::nullopt;
    if (!gameInfo)
        return;
    Paths = GameSearchPaths(*gameInfo, gameFolder, EngineRootOf(*gameInfo, gameFolder));
    Archives.resize(Paths.size());
}

const TVpkArchive* TGameSearchFiles::Archive(std::size_t index) const
{
    if (!Archives[index]) {
        const std::optional<fs::path> file = ResolveWithoutCase(Paths[index].Location);
        Archives[index] = file ? TVpkArchive::Open(*file) : std::nullopt;
    }
    return Archives[index]->has_value() ? &**Archives[index] : nullptr;
}

std::optional<std::string> TGameSearchFiles::Read(std::string_view path) const
{
    for (std::size_t i = 0; i < Paths.size(); ++i) {
        if (Paths[i].IsArchive) {
            const TVpkArchive* archive = Archive(i);
            if (archive == nullptr)
                continue;
            if (std::optional<std::string> bytes = archive->Read(path))
                return bytes;
        } else if (const std::optional<fs::path> file = FindWithoutCase(Paths[i].Location, path)) {
            if (std::optional<std::string> bytes = ReadSmallFile(*file, MaxVpkEntrySize))
                return bytes;
        }
    }
    return std::nullopt;
}

} // namespace NS_KVX
