#include "install/SteamLibraries.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "install/InstallTargets.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view ModNameHole = u"<GAME>";

// The quoted strings and braces of a KeyValues text, in order; a brace is
// kept as the one-character token "{" or "}" with Quoted false.
struct TVdfToken {
    std::string Text;
    bool Quoted = false;
};

std::vector<TVdfToken> VdfTokens(std::string_view text)
{
    std::vector<TVdfToken> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') {
            tokens.push_back({std::string(1, c), false});
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '"') {
            std::string value;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steam writes a backslash of a path doubled.
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                value += text[i];
            }
            tokens.push_back({std::move(value), true});
        }
    }
    return tokens;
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
    const std::vector<TVdfToken> tokens = VdfTokens(text);
    std::vector<fs::path> folders;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TVdfToken& token = tokens[i];
        if (!token.Quoted) {
            depth += token.Text == "{" ? 1 : -1;
            if (depth < 0)
                return {};
            continue;
        }
        const bool hasValue = i + 1 < tokens.size() && tokens[i + 1].Quoted;
        if (!hasValue)
            continue;
        const std::string& value = tokens[i + 1].Text;
        const bool pathKey = depth == 2 && token.Text == "path";
        const bool numberedFolder = depth == 1 && IsNumber(token.Text) && !value.empty() && value.front() == '/';
        if ((pathKey || numberedFolder) && !value.empty())
            folders.emplace_back(value);
        ++i;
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
