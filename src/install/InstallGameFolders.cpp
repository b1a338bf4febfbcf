#include "install/InstallGameFolders.h"

#include <algorithm>
#include <functional>
#include <string>

#include "gamefiles/CustomFolderMounts.h"
#include "install/InstallMarker.h"
#include "install/InstallPlan.h"
#include "install/InstallTargets.h"
#include "install/MergedParts.h"
#include "model/Sha256.h"
#include "steam/SteamAppManifests.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view ModNameHole = u"<GAME>";

// What tells that a folder is the game's: Steam's records (its manifest of
// the game, the game's gameinfo.txt), else, where Steam keeps no record of
// the game in that library, the folder's name alone.
enum class TEvidence { Records, NameOnly };

// A game folder of the library: there (links followed, none to itself),
// inside the library, named as the game names it, and with Steam's records
// holding a gameinfo.txt. A link to the home folder, to "/" or to another
// game is none.
bool IsGameFolderOfLibrary(const fs::path& folder, const fs::path& library,
                           const std::function<bool(const std::string& name)>& namedForGame, TEvidence evidence)
{
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (error || !fs::is_directory(real, error))
        return false;
    const fs::path realLibrary = fs::canonical(library, error);
    if (error)
        return false;
    const fs::path inside = real.lexically_relative(realLibrary);
    return !inside.empty() && *inside.begin() != ".." && *inside.begin() != "." &&
           namedForGame(real.filename().native()) &&
           (evidence == TEvidence::NameOnly || fs::is_regular_file(real / "gameinfo.txt", error));
}

// The first mod folder (by name) in the library's "sourcemods" whose name
// starts with prefix and goes on past it.
std::optional<fs::path> FirstModFolder(const fs::path& library, const fs::path& sourcemods, const std::string& prefix,
                                       TEvidence evidence)
{
    const auto namedForGame = [&prefix](const std::string& name) {
        return name.starts_with(prefix) && name.size() > prefix.size();
    };
    std::error_code error;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(sourcemods, error), end; !error && it != end; it.increment(error)) {
        // Compared as bytes: a name that is not UTF-8 is another folder, never a failure.
        if (namedForGame(it->path().filename().native()) &&
            IsGameFolderOfLibrary(it->path(), library, namedForGame, evidence))
            found.push_back(it->path());
    }
    if (found.empty())
        return std::nullopt;
    return *std::min_element(found.begin(), found.end());
}

// The game's folder in the library: by Steam's records, the one its manifest
// of the game names ("common/<installdir>/hl2mp"), or for a mod, the first in
// "sourcemods" with a gameinfo.txt; by name, the folder of the game's usual
// name where the library has no manifest of the game. None when it is not
// the game's.
std::optional<fs::path> GameFolderIn(const fs::path& library, TGame game, TEvidence evidence)
{
    const std::u16string_view folder = ExampleGameFolder(game);
    const fs::path example(folder);
    const std::size_t hole = folder.find(ModNameHole);
    if (hole != std::u16string_view::npos) {
        const fs::path head = library / "steamapps" / folder.substr(0, hole);
        return FirstModFolder(library, head.parent_path(), head.filename().native(), evidence);
    }
    const fs::path app = SteamAppsIn({library}).AppFolder(GameAppId(game));
    if ((evidence == TEvidence::Records) == app.empty())
        return std::nullopt;
    const fs::path candidate =
        evidence == TEvidence::Records ? app / example.filename() : library / "steamapps" / example;
    const auto namedForGame = [name = example.filename().native()](const std::string& found) { return found == name; };
    if (!IsGameFolderOfLibrary(candidate, library, namedForGame, evidence))
        return std::nullopt;
    return candidate;
}

} // namespace

std::optional<fs::path> FindGameInstallFolder(TGame game, const std::vector<fs::path>& libraries)
{
    if (game >= GameCount)
        return std::nullopt;
    for (const TEvidence evidence : {TEvidence::Records, TEvidence::NameOnly})
        for (const fs::path& library : libraries)
            // A custom folder that leads out of the game is named when chosen, never offered.
            if (std::optional<fs::path> folder = GameFolderIn(library, game, evidence);
                folder && CustomLeadsOutTo(*folder, game).empty())
                return InstallsIntoOwnFolder(game) ? *folder : CustomFolderIn(*folder, game);
    return std::nullopt;
}

TGameSearchPaths GameSearchPathsIn(const fs::path& gameFolder, TGame game, const fs::path& home, TReadBudget* budget,
                                   const TArchiveDirectories* archives, std::vector<fs::path> setAside)
{
    TGameFilesOptions options;
    options.Names = RunsThroughProton(game, gameFolder) ? TFileNames::AnyCase : TFileNames::LowerCase;
    const fs::path folder = gameFolder.has_filename() ? gameFolder : gameFolder.parent_path();
    const TOursInFolder ours = OursIn(
        InstallsIntoOwnFolder(game) ? folder : CustomFolderIn(folder, game) / std::u16string(InstalledFolderName),
        archives);
    options.OwnInstall = ours.OwnInstall;
    options.IsOwnEntry = ours.IsOwnEntry;
    options.IsEarlierCopy = ours.IsEarlierCopy;
    options.SetAside = std::move(setAside);
    if (budget && InstallsIntoOwnFolder(game))
        budget->Note(gameFolder / InstallMarkerFileName);
    // Into the game's own folder an earlier install left its files among the
    // game's; those still as it wrote them are not the game's.
    if (InstallsIntoOwnFolder(game))
        options.IsOwnFile = [gameFolder, listed = ListedFiles(gameFolder)](const fs::path& file,
                                                                          std::string_view bytes) {
            const auto found = listed.find(file.lexically_relative(gameFolder).generic_string());
            return found != listed.end() && found->second.Sha256 == Sha256Hex(bytes);
        };
    return TGameSearchPaths(gameFolder, SteamAppsIn(LibrariesOfGame(gameFolder, home, budget), budget),
                            std::move(options), budget);
}

namespace {

// The paths every question of a plan and its install keeps of an archive,
// and those asked besides.
std::vector<std::string> EntriesAskedAbout(const std::vector<std::string>& alsoAsked)
{
    std::vector<std::string> paths = GameFilesMerged();
    paths.emplace_back(InstallMarkerFileName);
    paths.insert(paths.end(), alsoAsked.begin(), alsoAsked.end());
    return paths;
}

// What the install at `target` writes, by its marker, which is noted as read.
TVpkEntryFilter WritesNoted(const fs::path& target, TReadSources& sources)
{
    sources.Note(target / InstallMarkerFileName);
    return FilesInstallWrites(target);
}

// The search paths, each thing read for them noted in `sources`.
TGameSearchPaths NotedSearchPaths(const fs::path& gameFolder, TGame game, const fs::path& home, TReadBudget* budget,
                                  const TArchiveDirectories& archives, TReadSources& sources)
{
    if (!budget) {
        sources.Spoil();
        return GameSearchPathsIn(gameFolder, game, home, budget, &archives);
    }
    struct TNoting {
        TReadBudget& Budget;
        ~TNoting() { Budget.NoteSourcesIn(nullptr); }
    } noting{*budget};
    budget->NoteSourcesIn(&sources);
    TGameSearchPaths paths = GameSearchPathsIn(gameFolder, game, home, budget, &archives);
    // Cut short: not the game's whole reading, never used again.
    if (!budget->Holds())
        sources.Spoil();
    return paths;
}

} // namespace

TGameReading::TGameReading(const fs::path& gameFolder, TGame game, const fs::path& home, const fs::path& target,
                           TReadBudget* budget, const std::vector<std::string>& alsoAsked)
    : Folder(gameFolder), Game(game), Home(home), Target(target),
      Directories(EntriesAskedAbout(alsoAsked), WritesNoted(target, Sources), &Sources),
      SearchPaths(NotedSearchPaths(gameFolder, game, home, budget, Directories, Sources))
{
}

bool TGameReading::CurrentFor(const fs::path& gameFolder, TGame game, const fs::path& home,
                              const fs::path& target) const
{
    return gameFolder == Folder && game == Game && home == Home && target == Target && Sources.Unchanged();
}

TGameSearchPaths TGameReading::PathsOnceKeptAside(const std::vector<fs::path>& keptAside, TReadBudget* budget) const
{
    // Only the going of an entry that drops others lets any in.
    const bool dropsEntries = std::any_of(keptAside.begin(), keptAside.end(), [](const fs::path& entry) {
        return DropsEntriesBeforeIt(entry.filename().native());
    });
    if (!dropsEntries)
        return SearchPaths.Without(keptAside);
    return GameSearchPathsIn(Folder, Game, Home, budget, &Directories, keptAside).Without(keptAside);
}

} // namespace NS_KVX
