#pragma once
// The steps of the install task. Each writes its files, from the settings it
// is given, to the file writer into the folders it is given, and returns
// false at its first file that could not be written (no later file of the
// step is tried). Steps that set progress values set their own in the
// install's context.

#include <filesystem>

#include "files/FileWriter.h"
#include "gamefiles/GameFiles.h"
#include "install/InstallContext.h"
#include "model/AppSettings.h"
#include "packdata/PackSource.h"

namespace NS_KVX {

using TFolder = std::filesystem::path;

// Configuration and start-up files.
bool WriteConsoleConfigFiles(const TPackSource& packs, const TConsoleFilterSettings& filters, const TFolder& cfg,
                             TFileWriter& out, TInstallContext& context);
bool WriteStartupVidsFile(const TFolder& media, TFileWriter& out, TInstallContext& context);

// Main-menu textures, materials and backgrounds, and the loading screen.
bool WriteMainMenuTextures(const TPackSource& packs, const TFolder& gfxVgui, const TFolder& vguiResource,
                           TFileWriter& out, TInstallContext& context);
bool WriteMainMenuMaterials(const TPackSource& packs, const TMenuSettings& menu, const TFolder& console,
                            TFileWriter& out);
bool WriteMenuBackgrounds(const TPackSource& packs, const TAppSettings& settings, const TFolder& console,
                          TFileWriter& out, TInstallContext& context);
bool WriteStartupLoadingTexture(const TPackSource& packs, TLanguage language, const TFolder& console, TFileWriter& out,
                                TInstallContext& context);

// The zoom overlay and the textures of a textured HUD style and scoreboard.
bool WriteHudTextures(const TPackSource& packs, const TAppSettings& settings, const TFolder& vgui,
                      const TFolder& thumbnails, TFileWriter& out, TInstallContext& context);

// Font files: the five text-font weights, then every other font in use.
bool WriteGordinFonts(const TPackSource& packs, const TFolder& gordinFonts, TFileWriter& out);
bool WriteHudFonts(const TPackSource& packs, const TAppSettings& settings, const TFolder& fonts, TFileWriter& out);

// The one rule, shared by the font step and the scheme files, for whether a
// font group names a face of the user's instead of a shipped font file.
bool UsesCustomFont(const THl2FontExt& font);

// Scheme files.
bool WriteGameMenuResource(const TMenuSettings& menu, const TFolder& resource, TFileWriter& out,
                           TInstallContext& context);
bool WriteSourceScheme(const TPackSource& packs, const TAppSettings& settings, const TFolder& resource,
                       TFileWriter& out, TInstallContext& context);
bool WriteChatScheme(const TPackSource& packs, const TAppSettings& settings, const TFolder& resource, TFileWriter& out,
                     TInstallContext& context);

// Mod, plugin and HUD script files.
bool WriteMmodOptionFiles(const TPackSource& packs, const TFolder& resource, TFileWriter& out);
bool WritePluginFiles(const TPackSource& packs, const TFolder& resourceUi, TFileWriter& out);
// The icon lists are laid over the game's own (see GameFileMerge.h); with no
// game at hand, ours is written only where it alone defines every icon the
// client asks the list for.
bool WriteHudTexturesScript(const TPackSource& packs, const TAppSettings& settings, const TFolder& scripts,
                            TFileWriter& out, const TGameFiles& game = TNoGameFiles());
bool WriteModScripts(const TPackSource& packs, const TFolder& scripts, TFileWriter& out,
                     const TGameFiles& game = TNoGameFiles());

} // namespace NS_KVX
