/*
 * Finds where a Steam app is installed and which language it is set to. ParseSteamAppManifest
 * takes installdir and the UserConfig language from the AppState block. ReadManifest tries
 * "appmanifest_<id>.acf" in each library's steamapps and keeps the first one that names an install
 * folder. SteamAppsIn wraps that in two lookups that share one library list. LibrariesOfGame puts
 * the library holding the game's folder first, then each other Steam library once.
 */
#include "install/SteamAppManifests.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "model/HexAndFiles.h"
#include "install/SteamLibraries.h"

namespace NS_KVX {

namespace fs = std::filesystem;

namespace {

// At most ten ASCII digits, so the id puts only digits into the manifest's file name.
bool IsAppId(std::string_view id)
{
    return !id.empty() && id.size() <= 10 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A folder name below "common" that stays there.
bool IsPlainFolderName(const std::string& name)
{
    // Rejecting '/', "." and ".." keeps "steamapps/common/<name>" exactly one level below common.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

TSteamAppManifest ReadManifest(const std::vector<fs::path>& libraries, std::string_view appId, fs::path* library)
{
    if (!IsAppId(appId))
        return {};
    // A library whose manifest is unreadable, or parses without an install folder, is skipped and
    // the next one is tried.
    for (const fs::path& folder : libraries) {
        const std::optional<std::string> text =
            ReadSteamFile(folder / "steamapps" / ("appmanifest_" + std::string(appId) + ".acf"));
        if (!text)
            continue;
        const TSteamAppManifest manifest = ParseSteamAppManifest(*text);
        if (manifest.InstallDir.empty())
            continue;
        if (library != nullptr)
            *library = folder;
        return manifest;
    }
    return {};
}

} // namespace

TSteamAppManifest ParseSteamAppManifest(std::string_view text)
{
    TSteamAppManifest manifest;
    const std::optional<TKeyValuesList> roots = ParseKeyValues(text, TKeyValuesEscapes::Backslash);
    // Any text whose first root is not an AppState block (compared with SameKey) gives an empty
    // manifest, which ReadManifest skips.
    if (!roots || roots->empty() || !roots->front().IsBlock || !SameKey(roots->front().Key, "AppState"))
        return manifest;
    const TKeyValuesEntry& state = roots->front();
    if (const TKeyValuesEntry* dir = state.Find("installdir");
        dir != nullptr && !dir->IsBlock && IsPlainFolderName(dir->Value))
        manifest.InstallDir = dir->Value;
    if (const TKeyValuesEntry* config = state.Find("UserConfig"); config != nullptr && config->IsBlock)
        if (const TKeyValuesEntry* language = config->Find("language"); language != nullptr && !language->IsBlock)
            manifest.Language = ToLowerString(language->Value);
    return manifest;
}

TSteamAppsInfo SteamAppsIn(std::vector<fs::path> libraries)
{
    // The list is held by a shared pointer, so both lookups, and any copies of the info, read the
    // same libraries.
    const auto shared = std::make_shared<const std::vector<fs::path>>(std::move(libraries));
    TSteamAppsInfo info;
    info.AppFolder = [shared](std::string_view appId) {
        fs::path library;
        const TSteamAppManifest manifest = ReadManifest(*shared, appId, &library);
        return manifest.InstallDir.empty() ? fs::path() : library / "steamapps/common" / manifest.InstallDir;
    };
    info.AppLanguage = [shared](std::string_view appId) {
        const std::string language = ReadManifest(*shared, appId, nullptr).Language;
        // Only a plain lowercase word is kept. "schinese" stays as it is, while an empty or
        // missing value, or "pt-br", gives "english".
        const bool word = !language.empty() &&
                          std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        return word ? language : std::string("english");
    };
    return info;
}

std::vector<fs::path> LibrariesOfGame(const fs::path& gameFolder, const fs::path& home)
{
    std::vector<fs::path> libraries;
    // Walks up from the game's folder, and the nearest ancestor named steamapps gives the library.
    // For example, "/lib/steamapps/common/Portal" yields "/lib". The loop ends at the root.
    for (fs::path folder = gameFolder.lexically_normal(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "steamapps") {
            libraries.push_back(folder.parent_path());
            break;
        }
    // Libraries are compared as exact paths, so the game's own library is not added a second time.
    for (const fs::path& library : SteamLibraries(home))
        if (std::find(libraries.begin(), libraries.end(), library) == libraries.end())
            libraries.push_back(library);
    return libraries;
}

fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    // Without HOME set, the home folder is an empty path.
    return home != nullptr ? fs::path(home) : fs::path();
}

TGameSearchFiles GameFilesIn(const fs::path& gameFolder, const fs::path& home)
{
    return TGameSearchFiles(gameFolder, SteamAppsIn(LibrariesOfGame(gameFolder, home)));
}

} // namespace NS_KVX
