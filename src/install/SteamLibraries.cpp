#include "install/SteamLibraries.h"

#include <algorithm>
#include <string>

#include "gamefiles/KeyValuesText.h"
#include "install/InstallTargets.h"
#include "platform/RegularFile.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view ModNameHole = u"<GAME>";

// Steam escapes a backslash of a path by doubling it.
std::string SteamUnescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Adds the library by its real path unless it is there already or has no
// "steamapps"; true when it was added.
bool AddLibrary(std::vector<fs::path>& libraries, const fs::path& candidate)
{
    std::error_code error;
    if (!candidate.is_absolute())
        return false;
    const fs::path library = fs::canonical(candidate, error);
    if (error || !IsFolder(library / "steamapps") ||
        std::find(libraries.begin(), libraries.end(), library) != libraries.end())
        return false;
    libraries.push_back(library);
    return true;
}

// The first folder (by name) in parent whose name starts with prefix and
// goes on past it.
std::optional<fs::path> FirstFolderNamedWith(const fs::path& parent, std::u16string_view prefix)
{
    std::error_code error;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::u16string name = it->path().filename().u16string();
        if (name.starts_with(prefix) && name.size() > prefix.size() && IsFolder(it->path()))
            found.push_back(it->path());
    }
    if (found.empty())
        return std::nullopt;
    return *std::min_element(found.begin(), found.end());
}

// The game's folder ("common/Portal/portal", "sourcemods/HL2MMod_<GAME>")
// in the library's "steamapps", when it is there.
std::optional<fs::path> GameFolderIn(const fs::path& steamapps, TGame game)
{
    const std::u16string_view folder = ExampleGameFolder(game);
    const std::size_t hole = folder.find(ModNameHole);
    if (hole == std::u16string_view::npos) {
        if (IsFolder(steamapps / folder))
            return steamapps / folder;
        return std::nullopt;
    }
    // The mod's folder name is open past its prefix.
    const fs::path head = steamapps / folder.substr(0, hole);
    return FirstFolderNamedWith(head.parent_path(), head.filename().u16string());
}

} // namespace

std::optional<std::string> ReadSteamFile(const fs::path& path)
{
    return ReadWholeRegularFile(path, MaxSteamFileSize);
}

std::vector<fs::path> LibraryFoldersInVdf(std::string_view text)
{
    const std::optional<TKeyValuesList> entries = ParseKeyValues(text);
    if (!entries || entries->empty() || !entries->front().IsBlock)
        return {};
    std::vector<fs::path> folders;
    for (const TKeyValuesEntry& library : entries->front().Children) {
        // Today's layout: a numbered block with a "path"; the older one: a number naming the folder.
        const TKeyValuesEntry* path = library.IsBlock ? library.Find("path") : nullptr;
        if (path && !path->IsBlock && !path->Value.empty())
            folders.emplace_back(SteamUnescaped(path->Value));
        else if (!library.IsBlock && IsNumber(library.Key) && library.Value.starts_with('/'))
            folders.emplace_back(SteamUnescaped(library.Value));
    }
    return folders;
}

std::vector<fs::path> SteamLibraries(const fs::path& home)
{
    std::vector<fs::path> libraries;
    for (const std::string_view place : SteamPlacesBelowHome) {
        const fs::path steam = home / place;
        // A place that is a link to one already read adds nothing new.
        if (!AddLibrary(libraries, steam))
            continue;
        if (const std::optional<std::string> text = ReadSteamFile(steam / "steamapps/libraryfolders.vdf"))
            for (const fs::path& listed : LibraryFoldersInVdf(*text))
                AddLibrary(libraries, listed);
    }
    return libraries;
}

std::optional<fs::path> FindGameInstallFolder(TGame game, const std::vector<fs::path>& libraries)
{
    if (game >= GameCount)
        return std::nullopt;
    for (const fs::path& library : libraries) {
        if (std::optional<fs::path> folder = GameFolderIn(library / "steamapps", game)) {
            if (!InstallsIntoOwnFolder(game))
                *folder += CustomFolderTail;
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace NS_KVX
