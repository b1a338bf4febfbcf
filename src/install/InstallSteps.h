#pragma once
// The steps of the install task. Each reads the settings of AppData, writes
// its files into the folders it is given and returns false at its first file
// that could not be written (no later file of the step is tried). Steps that
// take the progress write their own values into it.

#include <filesystem>

#include "gamefiles/GameSearchPaths.h"
#include "install/InstallTask.h"
#include "model/AppSettings.h"

namespace NS_KVX {

using TFolder = std::filesystem::path;

// Configuration and start-up files.
bool WriteConsoleConfigFiles(const TFolder& cfg, TInstallProgressValue* progress);
bool WriteStartupVidsFile(const TFolder& media, TInstallProgressValue* progress);

// Main-menu textures, materials and backgrounds, and the loading screen.
bool WriteMainMenuTextures(const TFolder& gfxVgui, const TFolder& vguiResource, TInstallProgressValue* progress);
bool WriteMainMenuMaterials(const TFolder& console);
bool WriteMenuBackgrounds(const TFolder& console, TInstallProgressValue* progress);
bool WriteStartupLoadingTexture(const TFolder& console, TInstallProgressValue* progress);

// The zoom overlay and the textures of a textured HUD style and scoreboard.
bool WriteHudTextures(const TFolder& vgui, const TFolder& thumbnails, TInstallProgressValue* progress);

// Font files: the five text-font weights, then every other font in use.
bool WriteGordinFonts(const TFolder& gordinFonts);
bool WriteHudFonts(const TFolder& fonts);

// The one rule, shared by the font step and the scheme files, for whether a
// font group names a face of the user's instead of a shipped font file.
bool UsesCustomFont(const THl2FontExt& font);

// Scheme files.
bool WriteGameMenuResource(const TFolder& resource, TInstallProgressValue* progress);
bool WriteSourceScheme(const TFolder& resource, TInstallProgressValue* progress);
bool WriteChatScheme(const TFolder& resource, TInstallProgressValue* progress);

// Mod, plugin and HUD script files.
bool WriteMmodOptionFiles(const TFolder& resource);
bool WritePluginFiles(const TFolder& resourceUi);
// The icon lists are laid over the game's own (see GameFileMerge.h); with no
// game at hand, ours is written only where it alone defines every icon the
// client asks the list for.
bool WriteHudTexturesScript(const TFolder& scripts, const TGameFiles& game = TNoGameFiles());
bool WriteModScripts(const TFolder& scripts, const TGameFiles& game = TNoGameFiles());

// Stored indexes past their tables pick the last entry instead of reading beyond it.
std::uint16_t ClampedIndex(std::uint16_t value, std::uint16_t count);

} // namespace NS_KVX
