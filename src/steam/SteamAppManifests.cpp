/*
 * Finds where Steam installed an app, which language the player runs it in, and whether a game
 * runs through Proton. ParseSteamAppManifest takes installdir and UserConfig/language from the
 * AppState block. ReadManifest tries the libraries in order and keeps the first manifest that
 * names a usable folder. SteamAppsIn wraps a shared, mutex-guarded cache of these lookups in two
 * lambdas, so each app id is read at most once. LibrariesOfGame moves the game's own library to
 * the front, and RunsThroughProton looks for launchers in the game's folder below
 * steamapps/common.
 */
#include "steam/SteamAppManifests.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "gamefiles/KeyValuesText.h"
#include "model/TextConversions.h"
#include "steam/SteamLibraries.h"

namespace NS_KVX {

namespace fs = std::filesystem;

namespace {

bool IsAppId(std::string_view id)
{
    // Only one to ten decimal digits count, so an id can never carry a separator or ".." into the
    // manifest file name built from it.
    return !id.empty() && id.size() <= 10 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A folder name below "common" that stays there.
bool IsPlainFolderName(const std::string& name)
{
    // Rejects names that would climb out of "common" or reach deeper, such as ".." or "a/b"; a NUL
    // byte would cut the path short.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

TSteamAppManifest ReadManifest(const std::vector<fs::path>& libraries, std::string_view appId, fs::path* library,
                               TReadBudget* budget)
{
    if (!IsAppId(appId))
        return {};
    for (const fs::path& folder : libraries) {
        // The budget is checked before each library, so once it is spent the remaining libraries
        // are skipped and nothing is found.
        if (budget && !budget->Holds())
            return {};
        const std::optional<std::string> text =
            ReadSteamFile(folder / "steamapps" / ("appmanifest_" + std::string(appId) + ".acf"), budget);
        if (!text)
            continue;
        const TSteamAppManifest manifest = ParseSteamAppManifest(*text);
        // A manifest without a usable installdir is passed over, so a later library can still
        // supply the app.
        if (manifest.InstallDir.empty())
            continue;
        // The library is written only on success; a failed lookup leaves the caller's path as it
        // was, which is empty in TManifestsFound.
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
    // Anything but a first root block keyed AppState, as SameKey compares it, leaves both fields
    // empty.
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

namespace {

// Each app's manifest is looked for once in the libraries, however many
// entries of a gameinfo.txt name the app.
class TManifestsFound {
public:
    explicit TManifestsFound(std::vector<fs::path> libraries) : Libraries(std::move(libraries)) {}

    struct TFound {
        TSteamAppManifest Manifest;
        fs::path Library;
    };
    TFound Of(std::string_view appId, TReadBudget* budget)
    {
        // The lock also covers the file read, so two threads asking for the same id never read its
        // manifest twice.
        const std::lock_guard lock(Lookups);
        const auto known = Found.find(appId);
        if (known != Found.end())
            return known->second;
        TFound found;
        found.Manifest = ReadManifest(Libraries, appId, &found.Library, budget);
        // A failed lookup is stored too, with an empty InstallDir, so it is never retried; the
        // returned copy is the stored entry.
        return Found.emplace(std::string(appId), found).first->second;
    }

private:
    const std::vector<fs::path> Libraries;
    std::mutex Lookups;
    // std::less<> lets find take the string_view without building a std::string.
    std::map<std::string, TFound, std::less<>> Found;
};

} // namespace

TSteamAppsInfo SteamAppsIn(std::vector<fs::path> libraries, TReadBudget* budget)
{
    // Shared so that both lambdas and every copy of them use one cache, which lives as long as any
    // of them does.
    const auto manifests = std::make_shared<TManifestsFound>(std::move(libraries));
    TSteamAppsInfo info;
    info.AppFolder = [manifests, budget](std::string_view appId) {
        const TManifestsFound::TFound found = manifests->Of(appId, budget);
        // For library /g and installdir "Half-Life 2" this gives /g/steamapps/common/Half-Life 2;
        // an unfound app gives an empty path.
        return found.Manifest.InstallDir.empty() ? fs::path()
                                                 : found.Library / "steamapps/common" / found.Manifest.InstallDir;
    };
    info.AppLanguage = [manifests, budget](std::string_view appId) {
        const std::string language = manifests->Of(appId, budget).Manifest.Language;
        // Only a word of a to z is kept: "schinese" stays, while "pt-br" or an empty language
        // becomes "english".
        const bool word = !language.empty() &&
                          std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        return word ? language : std::string("english");
    };
    return info;
}

std::vector<fs::path> LibrariesOfGame(const fs::path& gameFolder, const fs::path& home, TReadBudget* budget)
{
    std::vector<fs::path> libraries = SteamLibraries(home, budget);
    fs::path own;
    // Walks up from the game folder to the nearest "steamapps"; its parent is the library, so
    // /g/steamapps/common/X/hl2 gives /g.
    for (fs::path folder = gameFolder.lexically_normal(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "steamapps") {
            own = folder.parent_path();
            break;
        }
    if (own.empty())
        return libraries;
    // Steam's list holds each library once: the game's own comes first, and out of the rest.
    const auto found = std::find(libraries.begin(), libraries.end(), own);
    if (found != libraries.end())
        std::rotate(libraries.begin(), found, std::next(found));
    else
        libraries.insert(libraries.begin(), own);
    return libraries;
}

fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home != nullptr ? fs::path(home) : fs::path();
}

namespace {

// An app folder's entries are looked at this far.
constexpr std::size_t MaxAppFolderEntries = 4096;

// The folder right below "steamapps/common" that holds the game folder; empty for a mod.
fs::path AppFolderOf(const fs::path& gameFolder)
{
    const fs::path folder = gameFolder.lexically_normal();
    // A path with a trailing slash has an empty filename, so the walk starts at its parent;
    // /g/steamapps/common/Half-Life 2/hl2 gives /g/steamapps/common/Half-Life 2.
    for (fs::path at = folder.has_filename() ? folder : folder.parent_path(); at.has_relative_path();
         at = at.parent_path())
        if (at.parent_path().filename() == "common" && at.parent_path().parent_path().filename() == "steamapps")
            return at;
    return {};
}

// The endings of the launchers the SDK makes for Linux: "hl2_linux",
// "hl2_linux64" since 2025, and the "hl2.sh" script that starts them.
constexpr std::array<std::string_view, 3> LinuxLauncherEndings{"_linux", "_linux64", ".sh"};

bool HoldsOnlyWindowsEngine(const fs::path& appFolder)
{
    bool windows = false;
    std::size_t seen = 0;
    std::error_code error;
    // Stops at an error, at the end, or after MaxAppFolderEntries entries; an unreadable folder
    // therefore counts as not Windows-only.
    for (auto it = fs::directory_iterator(appFolder, error);
         !error && it != fs::directory_iterator() && seen++ < MaxAppFolderEntries; it.increment(error)) {
        const std::string name = ToLowerString(it->path().filename().string());
        // Names are lowercased first, so "HL2.EXE" counts; any Linux launcher settles the answer
        // at once, whatever executables precede it.
        if (std::any_of(LinuxLauncherEndings.begin(), LinuxLauncherEndings.end(),
                        [&name](std::string_view ending) { return name.ends_with(ending); }))
            return false;
        windows = windows || name.ends_with(".exe");
    }
    return windows;
}

} // namespace

bool RunsThroughProton(TGame game, const fs::path& gameFolder)
{
    // The RTX games need no look at the disk.
    if (game == Games::Hl2Rtx || game == Games::PortalRtx)
        return true;
    const fs::path appFolder = AppFolderOf(gameFolder);
    // A folder outside steamapps/common, such as a mod, never counts as running through Proton.
    return !appFolder.empty() && HoldsOnlyWindowsEngine(appFolder);
}

} // namespace NS_KVX
