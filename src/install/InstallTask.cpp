#include "install/InstallTask.h"

#include <array>
#include <chrono>
#include <thread>

#include "generators/ChatScoreboardSpectator.h"
#include "generators/ClientScheme.h"
#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"
#include "generators/LocalisationFiles.h"
#include "generators/WeaponScripts.h"
#include "install/InstallFailure.h"
#include "install/InstallGameFolders.h"
#include "install/InstallSteps.h"
#include "install/InstallTargets.h"
#include "packdata/AppData.h"
#include "steam/SteamAppManifests.h"

namespace NS_KVX {

namespace {

enum class TGate { AllGames, Deathmatch, DeathmatchWithBackground, Mmod, NotPortal };

bool GateHolds(TGate gate, const TAppSettings& settings)
{
    const TGame game = settings.Installation.Game;
    switch (gate) {
    case TGate::AllGames: return true;
    case TGate::Deathmatch: return game == Games::Hl2Deathmatch;
    case TGate::DeathmatchWithBackground: return game == Games::Hl2Deathmatch && settings.MainMenu.Background != 0;
    case TGate::Mmod: return game == Games::Hl2Mmod;
    case TGate::NotPortal: return !IsPortalGame(game);
    }
    return false;
}

using TStepRun = bool (*)(const TInstallFolders& folders, TInstallProgressValue* progress);

// Progress that the step writes itself rather than the task after it.
constexpr float OwnProgress = -1.0f;

struct TInstallStep {
    TGate Gate;
    TStepRun Run;
    float ProgressAfter;
};

// Ends at 7 either way: the menu textures write it, or it stands in for them.
bool ConfigAndMenuTextures(const TInstallFolders& f, TInstallProgressValue* p)
{
    if (!WriteConsoleConfigFiles(f.Cfg, p)) {
        SetInstallProgress(p, 7);
        return false;
    }
    return WriteMainMenuTextures(f.GfxVgui, f.VguiResource, p);
}

// Every game passes this point of the order at 8; only Deathmatch has the menu materials.
bool MenuMaterials(const TInstallFolders& f, TInstallProgressValue*)
{
    return AppData.Settings.Installation.Game != Games::Hl2Deathmatch || WriteMainMenuMaterials(f.MaterialsConsole);
}

const std::array<TInstallStep, 21> InstallSteps{{
    {TGate::Deathmatch, ConfigAndMenuTextures, OwnProgress},
    {TGate::AllGames, MenuMaterials, 8},
    {TGate::DeathmatchWithBackground,
     [](const TInstallFolders& f, TInstallProgressValue* p) { return WriteMenuBackgrounds(f.MaterialsConsole, p); },
     OwnProgress},
    {TGate::AllGames,
     [](const TInstallFolders& f, TInstallProgressValue* p) {
         return WriteStartupLoadingTexture(f.MaterialsConsole, p);
     },
     OwnProgress},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue* p) {
         return WriteHudTextures(f.MaterialsVgui, f.Thumbnails, p);
     },
     OwnProgress},
    {TGate::AllGames,
     [](const TInstallFolders& f, TInstallProgressValue* p) { return WriteStartupVidsFile(f.Media, p); }, OwnProgress},
    {TGate::AllGames, [](const TInstallFolders& f, TInstallProgressValue*) { return WriteGordinFonts(f.GordinFonts); },
     40},
    {TGate::AllGames, [](const TInstallFolders& f, TInstallProgressValue*) { return WriteHudFonts(f.Fonts); }, 45},
    {TGate::Deathmatch,
     [](const TInstallFolders& f, TInstallProgressValue*) {
         return WriteChatScoreboardSpectatorRes(AppData.Settings, f.ResourceUi,
                                                OwnTokenLabels(*f.Game, AppData.Settings.Installation.Language));
     },
     50},
    {TGate::Deathmatch,
     [](const TInstallFolders& f, TInstallProgressValue* p) { return WriteGameMenuResource(f.Resource, p); },
     OwnProgress},
    {TGate::AllGames,
     [](const TInstallFolders& f, TInstallProgressValue* p) { return WriteSourceScheme(f.Resource, p); }, OwnProgress},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue* p) { return WriteChatScheme(f.Resource, p); }, OwnProgress},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue*) { return WriteClientScheme(AppData.Settings, f.Resource); },
     70},
    {TGate::Deathmatch,
     [](const TInstallFolders& f, TInstallProgressValue*) {
         return WriteLocalisationFiles(AppData.Settings.HudBuilder.HudStyle, f.Resource, *f.Game);
     },
     73},
    {TGate::Mmod, [](const TInstallFolders& f, TInstallProgressValue*) { return WriteMmodOptionFiles(f.Resource); },
     75},
    {TGate::Deathmatch, [](const TInstallFolders& f, TInstallProgressValue*) { return WritePluginFiles(f.ResourceUi); },
     77},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue*) { return WriteHudTexturesScript(f.Scripts, *f.Game); }, 80},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue*) {
         return GenerateHudAnimations(AppData.Settings, f.Scripts);
     },
     85},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue*) { return GenerateHudLayout(AppData.Settings, f.Scripts); },
     90},
    {TGate::Deathmatch,
     [](const TInstallFolders& f, TInstallProgressValue*) { return WriteModScripts(f.Scripts, *f.Game); }, 95},
    {TGate::NotPortal,
     [](const TInstallFolders& f, TInstallProgressValue*) {
         return WriteWeaponScripts(AppData.Settings, f.Scripts, *f.Game);
     },
     100},
}};

// Parents are made as needed; a folder that exists already counts as made.
// Throws when one cannot be made (a file in its place, no permission).
void CreateInstallFolders(const TInstallFolders& f, TGame game)
{
    namespace fs = std::filesystem;
    fs::create_directories(f.MaterialsConsole);
    fs::create_directories(f.MaterialsVgui);
    if (!IsPortalGame(game)) {
        fs::create_directories(f.Thumbnails);
        if (game == Games::Hl2Deathmatch) {
            fs::create_directories(f.VguiResource);
            fs::create_directories(f.GfxVgui);
            fs::create_directories(f.Cfg);
            fs::create_directories(f.ResourceUi);
        }
    }
    fs::create_directories(f.Media);
    fs::create_directories(f.Fonts);
    fs::create_directories(f.GordinFonts);
    if (!IsPortalGame(game))
        fs::create_directories(f.Scripts);
}

} // namespace

TInstallOptions& InstallOptions()
{
    static TInstallOptions options;
    return options;
}

void InstallPause()
{
    if (InstallOptions().Pauses)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

void SetInstallProgress(TInstallProgressValue* progress, float value)
{
    progress->store(value);
    if (InstallOptions().ProgressWritten)
        InstallOptions().ProgressWritten(value);
}

std::uint16_t ClampedIndex(std::uint16_t value, std::uint16_t count)
{
    return value < count ? value : std::uint16_t(count - 1);
}

TInstallFolders::TInstallFolders(const std::filesystem::path& target, const TGameFiles& game)
    : MaterialsConsole(target / "materials/console"), MaterialsVgui(target / "materials/vgui"),
      Thumbnails(target / "materials/vgui/replay/thumbnails"), GfxVgui(target / "materials/vgui/gfx/vgui"),
      VguiResource(target / "materials/vgui/resource"), Media(target / "media"), Cfg(target / "cfg"),
      Resource(target / "resource"), Fonts(Resource / "fonts"), GordinFonts(Fonts / "kvx_gordin_fixed"),
      ResourceUi(Resource / "ui"), Scripts(target / "scripts"), Game(&game)
{
}

bool InstallToGame(std::filesystem::path target, TInstallProgressValue* progress,
                   std::vector<TGameFileRead>* gameReads, std::vector<std::string>* unreadable)
{
    SetInstallProgress(progress, 0);
    const TAppSettings& settings = AppData.Settings;
    const std::filesystem::path gameFolder = GameFolderOf(settings.Installation.UnpackPath, settings.Installation.Game);
    const TGameSearchFiles game = GameFilesIn(gameFolder, settings.Installation.Game, HomeFolder());
    const TInstallFolders folders(target, game);
    try {
        CreateInstallFolders(folders, settings.Installation.Game);
    } catch (const std::filesystem::filesystem_error& error) {
        NoteFailure(TFileAction::MakeFolder, error.path1(), error.code().value());
        return false;
    } catch (...) {
        return false;
    }

    for (const TInstallStep& step : InstallSteps) {
        if (!GateHolds(step.Gate, settings))
            continue;
        const bool written = step.Run(folders, progress);
        if (step.ProgressAfter != OwnProgress)
            SetInstallProgress(progress, step.ProgressAfter);
        if (step.ProgressAfter == 100)
            InstallPause();
        if (!written)
            return false;
    }
    if (gameReads != nullptr)
        *gameReads = game.ReadsMade();
    if (unreadable != nullptr)
        *unreadable = game.UnreadableReads();
    return true;
}

} // namespace NS_KVX
