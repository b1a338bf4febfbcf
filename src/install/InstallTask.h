#pragma once
// The install task: builds the installed folder tree below the target folder
// and writes every game file into it, step by step, on a worker thread, from
// the settings it is handed, to the file writer it is handed.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/FileWriter.h"
#include "gamefiles/GameFileRecorder.h"
#include "install/InstallContext.h"
#include "install/InstallGameFolders.h"
#include "install/InstallTargets.h"
#include "model/AppSettings.h"
#include "packdata/PackSource.h"

namespace NS_KVX {

// The folders of the installed tree, all computed for every game.
struct TInstallFolders {
    std::filesystem::path MaterialsConsole;
    std::filesystem::path MaterialsVgui;
    std::filesystem::path Thumbnails;   // materials/vgui/replay/thumbnails
    std::filesystem::path GfxVgui;      // materials/vgui/gfx/vgui
    std::filesystem::path VguiResource; // materials/vgui/resource
    std::filesystem::path Media;
    std::filesystem::path Cfg;
    std::filesystem::path Resource;
    std::filesystem::path Fonts;       // resource/fonts
    std::filesystem::path GordinFonts; // resource/fonts/kvx_gordin_fixed
    std::filesystem::path ResourceUi;  // resource/ui
    std::filesystem::path Scripts;
    // Where the game's own versions of the files we merge are read.
    const TGameFiles* Game = nullptr;
    // Where the steps read the shipped packs and template parts; the steps
    // need it, the folder checks do not.
    const TPackSource* Pack = nullptr;

    TInstallFolders(const std::filesystem::path& target, const TGameFiles& game, const TPackSource* pack = nullptr);
};

// The folders the install makes for the game, each after its parents, in the
// order it makes them.
std::vector<std::filesystem::path> FoldersMadeFor(const TInstallFolders& folders, TGame game);

// What the steps asked of the game's own files.
struct TGameFilesUsed {
    // The files merged with.
    std::vector<TGameFileRead> Reads;
    // The files looked for that the game has nowhere.
    std::vector<TGameFileAsked> Misses;
    // The files that are there but could not be read, whose part of ours is left out.
    std::vector<std::string> Unreadable;
    // The same, each with where it lies.
    std::vector<TUnreadableGameFile> UnreadableFiles;
    // The files and archives among their places past a bound of ours, not the game's.
    std::vector<std::filesystem::path> PastOurBounds;
    // Of the addons the game loads only once the keep-aside is done, those
    // it loads before ours that hold a file the install writes.
    std::vector<std::filesystem::path> LoadedOnceKeptAsideInsteadOfOurs;
    // Whose files they are: the game the install was made for.
    std::optional<TGame> Game;
    // The unreadable files as asked, each with its search path, for the marker.
    std::vector<TGameFileAsked> UnreadablesAsked{};
    // The weapon scripts left out that the game had before, for the marker.
    std::vector<std::string> WeaponsLeftOut{};
};

// The game as a plan read it, and the entries of "custom" its install moves
// out of the game's sight before it reads, which the install then reads no
// further, and the addons the plan found they drop.
struct TPlannedReading {
    std::shared_ptr<const TGameReading> Reading{};
    std::vector<std::filesystem::path> KeptAside{};
    std::vector<std::filesystem::path> LoadedOnceKeptAside{};
};

// Runs every step the selected game allows, in order, and returns true when
// none failed. The steps build the tree below `tree` (the target, or where it
// is staged), read the shipped packs from `packs` and write their files to
// `out`; folders are made, the progress set and the first failure noted
// through `context`. The game's own files are read from the game's folder of
// `folder`, the one the plan read, through `planned` when the plan's reading
// is of that folder, as the game stands once the kept entries are aside
// (see TGameReading::PathsOnceKeptAside): no archive it read is read again,
// and its places are listed again only when a set kept aside lets others
// in. Files written before a failure stay. An exception of a step leaves the
// task. `used`, when given, gets what the steps asked of the game's files.
bool InstallToGame(const TPackSource& packs, const TAppSettings& settings, const TInstallFolder& folder,
                   const std::filesystem::path& tree, TFileWriter& out, TInstallContext& context,
                   TGameFilesUsed* used = nullptr, const TPlannedReading& planned = {});

} // namespace NS_KVX
