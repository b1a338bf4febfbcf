#pragma once
// The install task: builds the installed folder tree below the target folder
// and writes every game file into it, step by step, on a worker thread.
//
// It reads the settings record, the template parts and the packs of AppData
// while the install page keeps the user interface disabled, and writes only
// files and the progress value that the page's timer reads.

#include <atomic>
#include <filesystem>
#include <functional>
#include <vector>

#include "gamefiles/GameSearchPaths.h"

namespace NS_KVX {

// The percentage, 0 to 100, that the task writes and the install page reads.
using TInstallProgressValue = std::atomic<float>;

// How the install behaves apart from the settings; tests change it.
struct TInstallOptions {
    // The one-second pauses (after 100, and after the old install was
    // removed) give the player time to see the bar full and the disk settle.
    bool Pauses = true;
    // Called with every progress value the task writes, on the task's thread.
    std::function<void(float)> ProgressWritten;
    // Asked before each file an install writes through its transaction; true
    // makes that write fail halfway, as on a disk that fills up.
    std::function<bool(const std::filesystem::path&)> FailWrite;
};
TInstallOptions& InstallOptions();

// Sleeps one second unless the pauses are off.
void InstallPause();

// Writes a progress value and tells the observer, if any.
void SetInstallProgress(TInstallProgressValue* progress, float value);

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

    TInstallFolders(const std::filesystem::path& target, const TGameFiles& game);
};

// Runs every step the selected game allows, in order, and returns true when
// none failed. The game's own files are read from the game folder of the
// chosen folder of the settings. Files written before a failure stay. An exception of a step
// other than the folder creation leaves the task. `gameReads`, when given,
// gets the game's files the steps merged with; `unreadable`, the game's files
// that are there but could not be read, whose part of ours is left out.
bool InstallToGame(std::filesystem::path target, TInstallProgressValue* progress,
                   std::vector<TGameFileRead>* gameReads = nullptr, std::vector<std::string>* unreadable = nullptr);

} // namespace NS_KVX
