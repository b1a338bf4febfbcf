#pragma once
// The chosen game's folders as the install sees them: where it installs,
// found in Steam's libraries, and the game's own files it reads.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/ReadSources.h"

#include "gamefiles/ArchiveCache.h"
#include "gamefiles/GameSearchPaths.h"
#include "model/Games.h"

namespace NS_KVX {

// The folder the game installs into ("custom" of the game, or the classic
// games' own folder) in the first library that has the game by Steam's
// records: whose manifest of the game names its folder, which holds the
// game's gameinfo.txt (for the MMOD games the first "HL2MMod_" mod by name
// that holds one). Only where no library has it so, the first folder of the
// game's usual name in a library without a manifest of the game. A folder
// that is a link leading out of its library or to another game's folder is
// never the game's, nor is one whose "custom" leads out of it. None when no
// library has it. "custom" need not exist yet: the install makes it.
std::optional<std::filesystem::path> FindGameInstallFolder(TGame game,
                                                           const std::vector<std::filesystem::path>& libraries);

// The search paths of the game in that game folder, as the install reads
// the game's files through them: opened by name as the game opens them (see
// TFileNames), with the player's addons but without our own install, and
// with what Steam records for the user of this home folder. Every step of
// finding them counts toward `budget` and looks at it (see TGameSearchPaths).
// Archives are read through `archives`, when given, which must outlive the
// call. Entries of "custom" in `setAside` are mounted as though gone.
TGameSearchPaths GameSearchPathsIn(const std::filesystem::path& gameFolder, TGame game,
                                   const std::filesystem::path& home, TReadBudget* budget = nullptr,
                                   const TArchiveDirectories* archives = nullptr,
                                   std::vector<std::filesystem::path> setAside = {});

// One reading of the game for the install at `target`: its search paths and
// each archive's directory, read once, with the entries of every question
// the plan and the install ask (the files merged with, an earlier copy's
// marker, the files the install writes that an addon may hold) and those of
// `alsoAsked`. The update check makes it and the plan uses it again while it
// is current; else the plan makes its own. Handed on to the install; a
// thread may ask it after another.
class TGameReading {
public:
    // Every step counts toward `budget` and looks at it, as GameSearchPathsIn.
    TGameReading(const std::filesystem::path& gameFolder, TGame game, const std::filesystem::path& home,
                 const std::filesystem::path& target, TReadBudget* budget,
                 const std::vector<std::string>& alsoAsked = {});
    TGameReading(const TGameReading&) = delete;
    TGameReading& operator=(const TGameReading&) = delete;

    const std::filesystem::path& GameFolder() const { return Folder; }
    const TGameSearchPaths& Paths() const { return SearchPaths; }
    const TArchiveDirectories& Archives() const { return Directories; }
    // The search paths once an install moved these entries of "custom" out
    // of the game's sight: what an archive set among them dropped is then
    // mounted, so the folders are listed again (each archive still read
    // once); without such a set the reading is only narrowed. Counts toward
    // `budget` as GameSearchPathsIn.
    TGameSearchPaths PathsOnceKeptAside(const std::vector<std::filesystem::path>& keptAside,
                                        TReadBudget* budget) const;

    // Whether it is still the reading of that game in that game folder for
    // that home and install: made for them, whole, and nothing it was made
    // from (gameinfo.txt, Steam's records, each custom folder listed, each
    // archive directory opened, our marker) changed since. Stats each; reads nothing.
    bool CurrentFor(const std::filesystem::path& gameFolder, TGame game, const std::filesystem::path& home,
                    const std::filesystem::path& target) const;

private:
    std::filesystem::path Folder;
    TGame Game;
    std::filesystem::path Home;
    std::filesystem::path Target;
    TReadSources Sources;
    TArchiveDirectories Directories;
    TGameSearchPaths SearchPaths;
};

} // namespace NS_KVX
