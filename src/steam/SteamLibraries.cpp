/*
 * Finds the Steam libraries below a home folder and reads Steam's text files within a size limit
 * and an optional read budget. SteamLibraries resolves each Steam place below home to a canonical
 * folder holding "steamapps", then reads each Steam's libraryfolders.vdf and adds every listed
 * library that also resolves. TPathsOnce keeps the order in which paths were first seen and drops
 * repeats. With a budget, ReadSteamFile notes each path and counts its bytes, and it finds nothing
 * once the budget is spent.
 */
#include "steam/SteamLibraries.h"

#include <algorithm>
#include <set>
#include <string>

#include "files/RegularFile.h"
#include "gamefiles/KeyValuesText.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// Steam escapes a backslash of a path by doubling it.
std::string SteamUnescaped(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash is dropped and the character after it kept, so the text a\\b becomes a\b; a
        // lone trailing backslash stays.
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

// The real path of a library folder, when it is one (it holds "steamapps").
std::optional<fs::path> RealLibraryPath(const fs::path& candidate, TReadBudget* budget)
{
    std::error_code error;
    // Relative paths are refused, so nothing is resolved against the current directory.
    if (!candidate.is_absolute())
        return std::nullopt;
    if (budget)
        budget->Note(candidate / "steamapps", TSourceUse::Presence);
    // canonical resolves links, so two places that lead to the same Steam compare equal in
    // TPathsOnce.
    fs::path library = fs::canonical(candidate, error);
    if (error || !IsFolder(library / "steamapps"))
        return std::nullopt;
    return library;
}

// Paths in the order first given, each once; a Steam may list thousands.
class TPathsOnce {
public:
    void Add(const fs::path& path)
    {
        // insert reports false for a repeat, which is then not listed again.
        if (Seen.insert(path).second)
            Paths.push_back(path);
    }
    const std::vector<fs::path>& List() const { return Paths; }
    std::vector<fs::path> Take() { return std::move(Paths); }

private:
    std::vector<fs::path> Paths;
    std::set<fs::path> Seen;
};

} // namespace

std::optional<std::string> ReadSteamFile(const fs::path& path)
{
    return ReadWholeRegularFile(path, MaxSteamFileSize);
}

std::vector<fs::path> LibraryFoldersInVdf(std::string_view text)
{
    const std::optional<TKeyValuesList> entries = ParseKeyValues(text, TKeyValuesEscapes::Backslash);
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

std::optional<std::string> ReadSteamFile(const fs::path& path, TReadBudget* budget)
{
    // A spent budget reads nothing and notes nothing.
    if (budget && !budget->Holds())
        return std::nullopt;
    if (budget)
        budget->Note(path);
    std::optional<std::string> text = ReadSteamFile(path);
    // The bytes are counted after the read; if Count refuses them, the text is dropped.
    if (text && budget && !budget->Count(text->size()))
        return std::nullopt;
    return text;
}

std::vector<fs::path> SteamLibraries(const fs::path& home, TReadBudget* budget)
{
    // Without a budget every step may go ahead.
    const auto holds = [budget] { return !budget || budget->Holds(); };
    TPathsOnce libraries;
    TPathsOnce steams; // each Steam once, though several places may lead to it
    for (const std::string_view place : SteamPlacesBelowHome)
        if (const std::optional<fs::path> steam = holds() ? RealLibraryPath(home / place, budget) : std::nullopt)
            steams.Add(*steam);
    for (const fs::path& steam : steams.List()) {
        // Each Steam is itself a library and comes before the libraries its vdf lists.
        libraries.Add(steam);
        if (const std::optional<std::string> text = ReadSteamFile(steam / "steamapps/libraryfolders.vdf", budget))
            for (const fs::path& listed : LibraryFoldersInVdf(*text))
                if (const std::optional<fs::path> library = holds() ? RealLibraryPath(listed, budget) : std::nullopt)
                    libraries.Add(*library);
    }
    return libraries.Take();
}

} // namespace NS_KVX
