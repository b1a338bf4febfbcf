#include "install/SteamLibraries.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "gamefiles/KeyValuesText.h"
#include "install/InstallTargets.h"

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

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The game's install folder below "steamapps" as a path, with the mod name
// hole of the MMOD games left in.
std::u16string InstallFolderBelowSteamapps(TGame game)
{
    std::u16string folder(ExampleGameFolder(game));
    if (!InstallsIntoOwnFolder(game))
        folder += CustomFolderTail;
    return folder;
}

// The first folder (by name) in parent whose name starts with prefix and
// that holds rest.
std::optional<fs::path> FirstMatchingFolder(const fs::path& parent, const std::u16string& prefix,
                                            const std::u16string& rest)
{
    std::error_code error;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::u16string name = it->path().filename().u16string();
        if (name.starts_with(prefix) && name.size() > prefix.size() && IsFolder(it->path() / rest))
            found.push_back(it->path() / rest);
    }
    if (found.empty())
        return std::nullopt;
    return *std::min_element(found.begin(), found.end());
}

} // namespace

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
    const fs::path steam = home / ".local/share/Steam";
    std::vector<fs::path> candidates{steam};
    const std::vector<fs::path> listed = LibraryFoldersInVdf(ReadText(steam / "steamapps/libraryfolders.vdf"));
    candidates.insert(candidates.end(), listed.begin(), listed.end());

    std::vector<fs::path> libraries;
    for (const fs::path& candidate : candidates) {
        const fs::path library = candidate.lexically_normal();
        const auto same = [&library](const fs::path& known) {
            std::error_code error;
            return known == library || fs::equivalent(known, library, error);
        };
        if (IsFolder(library / "steamapps") && std::none_of(libraries.begin(), libraries.end(), same))
            libraries.push_back(library);
    }
    return libraries;
}

std::optional<fs::path> FindGameInstallFolder(TGame game, const std::vector<fs::path>& libraries)
{
    if (game >= GameCount)
        return std::nullopt;
    const std::u16string below = InstallFolderBelowSteamapps(game);
    const std::size_t hole = below.find(ModNameHole);
    for (const fs::path& library : libraries) {
        const fs::path steamapps = library / "steamapps";
        if (hole == std::u16string::npos) {
            if (IsFolder(steamapps / below))
                return steamapps / below;
            continue;
        }
        // "sourcemods/HL2MMod_<GAME>/custom": the mod's folder name is open.
        const std::u16string head = below.substr(0, hole);
        const std::size_t slash = head.rfind(u'/');
        const std::u16string rest = below.substr(hole + ModNameHole.size() + 1);
        if (auto found = FirstMatchingFolder(steamapps / head.substr(0, slash), head.substr(slash + 1), rest))
            return found;
    }
    return std::nullopt;
}

} // namespace NS_KVX
