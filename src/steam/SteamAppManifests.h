#pragma once
// What Steam records of the apps it installed: each library's
// "steamapps/appmanifest_<id>.acf" names the app's folder below
// "steamapps/common" ("installdir") and the language the player runs it in
// ("UserConfig"/"language"). The game's gameinfo.txt names other apps by id.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/GameSearchPaths.h"
#include "model/Games.h"

namespace NS_KVX {

struct TSteamAppManifest {
    std::string InstallDir; // empty when the manifest names none
    std::string Language;   // lower case; empty when the manifest names none
};

// The fields of an appmanifest's text; empty ones where it is no manifest.
TSteamAppManifest ParseSteamAppManifest(std::string_view text);

// The app's install folder and the game's language, looked up in the
// manifests of these libraries (folders holding "steamapps"), first first.
// Every manifest read counts toward `budget`, looked at at each library;
// once it is passed nothing is found. It must outlive the info.
TSteamAppsInfo SteamAppsIn(std::vector<std::filesystem::path> libraries, TReadBudget* budget = nullptr);

// The libraries an install into that game folder consults: the one that holds
// the game folder, then Steam's own under the home folder (see SteamLibraries).
std::vector<std::filesystem::path> LibrariesOfGame(const std::filesystem::path& gameFolder,
                                                   const std::filesystem::path& home, TReadBudget* budget = nullptr);

// The user's home folder ($HOME), where Steam lives; empty when unset.
std::filesystem::path HomeFolder();

// Whether the game runs through Proton: the RTX games always; another when
// its app folder (the one in "steamapps/common" above the game folder) holds
// a Windows executable ("*.exe") and no Linux one (a name ending "_linux",
// "_linux64" or a ".sh" launcher).
bool RunsThroughProton(TGame game, const std::filesystem::path& gameFolder);

} // namespace NS_KVX
