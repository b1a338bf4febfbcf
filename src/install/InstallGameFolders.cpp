#include "install/InstallGameFolders.h"

#include <algorithm>
#include <string>

#include "install/InstallMarker.h"
#include "install/InstallPlan.h"
#include "install/InstallTargets.h"
#include "model/Sha256.h"
#include "steam/SteamAppManifests.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view ModNameHole = u"<GAME>";

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// The first folder (by name) in parent whose name starts with prefix and
// goes on past it.
std::optional<fs::path> FirstFolderNamedWith(const fs::path& parent, const std::string& prefix)
{
    std::error_code error;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        // Compared as bytes: a name that is not UTF-8 is another folder, never a failure.
        const std::string name = it->path().filename().native();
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
    return FirstFolderNamedWith(head.parent_path(), head.filename().native());
}

} // namespace

std::optional<fs::path> FindGameInstallFolder(TGame game, const std::vector<fs::path>& libraries)
{
    if (game >= GameCount)
        return std::nullopt;
    for (const fs::path& library : libraries) {
        if (std::optional<fs::path> folder = GameFolderIn(library / "steamapps", game)) {
            if (!InstallsIntoOwnFolder(game))
                return CustomFolderIn(*folder, game);
            return folder;
        }
    }
    return std::nullopt;
}

TGameSearchFiles GameFilesIn(const fs::path& gameFolder, TGame game, const fs::path& home)
{
    TGameFilesOptions options;
    options.Names = RunsThroughProton(game, gameFolder) ? TFileNames::AnyCase : TFileNames::LowerCase;
    options.IsOwnEntry = IsOwnCustomEntry;
    if (!InstallsIntoOwnFolder(game))
        options.OwnInstall = CustomFolderIn(gameFolder, game) / std::u16string(InstalledFolderName);
    // Into the game's own folder an earlier install left its files among the
    // game's; those still as it wrote them are not the game's.
    if (InstallsIntoOwnFolder(game))
        options.IsOwnFile = [gameFolder, listed = ListedFiles(gameFolder)](const fs::path& file,
                                                                          std::string_view bytes) {
            const auto found = listed.find(file.lexically_relative(gameFolder).generic_string());
            return found != listed.end() && found->second.Sha256 == Sha256Hex(bytes);
        };
    return TGameSearchFiles(gameFolder, SteamAppsIn(LibrariesOfGame(gameFolder, home)), std::move(options));
}

} // namespace NS_KVX
