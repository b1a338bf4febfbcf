#pragma once
// The steps of the install task. Each writes its files, from the settings it
// is given, through the writer into the folders it is given, and returns
// false at its first file that could not be written (no later file of the
// step is tried). Steps that set progress values set their own.

#include <filesystem>

#include "gamefiles/GameSearchPaths.h"
#include "install/InstallWriter.h"
#include "model/AppSettings.h"

namespace NS_KVX {

using TFolder = std::filesystem::path;

// Configuration and start-up files.
bool WriteConsoleConfigFiles(const TConsoleFilterSettings& filters, const TFolder& cfg, TInstallWriter& out);
bool WriteStartupVidsFile(const TFolder& media, TInstallWriter& out);

// Main-menu textures, materials and backgrounds, and the loading screen.
bool WriteMainMenuTextures(const TFolder& gfxVgui, const TFolder& vguiResource, TInstallWriter& out);
bool WriteMainMenuMaterials(const TMenuSettings& menu, const TFolder& console, TInstallWriter& out);
bool WriteMenuBackgrounds(const TAppSettings& settings, const TFolder& console, TInstallWriter& out);
bool WriteStartupLoadingTexture(TLanguage language, const TFolder& console, TInstallWriter& out);

// The zoom overlay and the textures of a textured HUD style and scoreboard.
bool WriteHudTextures(const TAppSettings& settings, const TFolder& vgui, const TFolder& thumbnails,
                      TInstallWriter& out);

// Font files: the five text-font weights, then every other font in use.
bool WriteGordinFonts(const TFolder& gordinFonts, TInstallWriter& out);
bool WriteHudFonts(const TAppSettings& settings, const TFolder& fonts, TInstallWriter& out);

// The one rule, shared by the font step and the scheme files, for whether a
// font group names a face of the user's instead of a shipped font file.
bool UsesCustomFont(const THl2FontExt& font);

// Scheme files.
bool WriteGameMenuResource(const TMenuSettings& menu, const TFolder& resource, TInstallWriter& out);
bool WriteSourceScheme(const TAppSettings& settings, const TFolder& resource, TInstallWriter& out);
bool WriteChatScheme(const TAppSettings& settings, const TFolder& resource, TInstallWriter& out);

// Mod, plugin and HUD script files.
bool WriteMmodOptionFiles(const TFolder& resource, TInstallWriter& out);
bool WritePluginFiles(const TFolder& resourceUi, TInstallWriter& out);
// The icon lists are laid over the game's own (see GameFileMerge.h); with no
// game at hand, ours is written only where it alone defines every icon the
// client asks the list for.
bool WriteHudTexturesScript(const TAppSettings& settings, const TFolder& scripts, TInstallWriter& out,
                            const TGameFiles& game = TNoGameFiles());
bool WriteModScripts(const TFolder& scripts, TInstallWriter& out, const TGameFiles& game = TNoGameFiles());

} // namespace NS_KVX
