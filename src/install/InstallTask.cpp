/*
 * Writes the install's files for the chosen game by running a fixed, ordered table of steps, each
 * gated on the game or the menu settings. InstallToGame lists the game's search paths under a read
 * budget, reusing the plan's reading when it is of the same folder. It wraps the reader in a
 * recorder and then in a phase-reporting layer, and the steps reach the game's files only through
 * that layer via TInstallFolders::Game. It makes the folders, runs each step whose gate holds,
 * checks the budget after each one and sets the progress. When asked, it reports what the steps
 * read of the game's files.
 */
#include "install/InstallTask.h"

#include <array>
#include <vector>

#include "generators/ChatScoreboardSpectator.h"
#include "generators/ClientScheme.h"
#include "generators/HudAnimationsFile.h"
#include "generators/HudLayoutFile.h"
#include "generators/LocalisationFiles.h"
#include "generators/WeaponScripts.h"
#include "install/InstallFiles.h"
#include "install/InstallGameFolders.h"
#include "install/InstallSteps.h"
#include "install/InstallTargets.h"
#include "install/MergedParts.h"
#include "install/PlayersAddons.h"
#include "steam/SteamAppManifests.h"

namespace NS_KVX {

namespace {

enum class TGate { AllGames, Deathmatch, DeathmatchWithBackground, Mmod, NotPortal };

// Each gate tests only the game, except DeathmatchWithBackground, which also needs a nonzero
// MainMenu.Background.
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
    // Reached only by a value outside the listed enumerators, since the switch returns for each of
    // them.
    return false;
}

using TStepRun = bool (*)(const TAppSettings& settings, const TInstallFolders& folders, TFileWriter& out,
                          TInstallContext& context);

// Progress that the step writes itself rather than the task after it.
constexpr float OwnProgress = -1.0f;

// ProgressAfter is the progress the task sets once the step has run, or OwnProgress when the step
// sets its own through the context.
struct TInstallStep {
    TGate Gate;
    TStepRun Run;
    float ProgressAfter;
};

// Ends at 7 either way: the menu textures write it, or it stands in for them.
bool ConfigAndMenuTextures(const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context)
{
    if (!WriteConsoleConfigFiles(*f.Pack, s.ConsoleFilters, f.Cfg, out, context)) {
        context.SetProgress(7);
        return false;
    }
    return WriteMainMenuTextures(*f.Pack, f.GfxVgui, f.VguiResource, out, context);
}

// Every game passes this point of the order at 8; only Deathmatch has the menu materials.
bool MenuMaterials(const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&)
{
    // The step is gated AllGames rather than Deathmatch because the task sets a step's progress
    // only when its gate holds. With a Deathmatch gate, other games would never be set to 8.
    return s.Installation.Game != Games::Hl2Deathmatch ||
           WriteMainMenuMaterials(*f.Pack, s.MainMenu, f.MaterialsConsole, out);
}

// The table's order is the write order, and its fixed progress values rise from 8 to 100. A step
// left out by its gate also skips its progress, so the bar jumps to the next value that applies.
const std::array<TInstallStep, 21> InstallSteps{{
    {TGate::Deathmatch, ConfigAndMenuTextures, OwnProgress},
    {TGate::AllGames, MenuMaterials, 8},
    {TGate::DeathmatchWithBackground,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteMenuBackgrounds(*f.Pack, s, f.MaterialsConsole, out, context);
     },
     OwnProgress},
    {TGate::AllGames,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteStartupLoadingTexture(*f.Pack, s.Installation.Language, f.MaterialsConsole, out, context);
     },
     OwnProgress},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteHudTextures(*f.Pack, s, f.MaterialsVgui, f.Thumbnails, out, context);
     },
     OwnProgress},
    {TGate::AllGames,
     [](const TAppSettings&, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteStartupVidsFile(f.Media, out, context);
     },
     OwnProgress},
    {TGate::AllGames,
     [](const TAppSettings&, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteGordinFonts(*f.Pack, f.GordinFonts, out);
     },
     40},
    {TGate::AllGames,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteHudFonts(*f.Pack, s, f.Fonts, out);
     },
     45},
    {TGate::Deathmatch,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         // The token labels are computed from the packs and the game's files in the install
         // language, before the resource file is written.
         return WriteChatScoreboardSpectatorRes(*f.Pack, s, f.ResourceUi, out,
                                                OwnTokenLabels(*f.Pack, *f.Game, s.Installation.Language));
     },
     50},
    {TGate::Deathmatch,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteGameMenuResource(s.MainMenu, f.Resource, out, context);
     },
     OwnProgress},
    {TGate::AllGames,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteSourceScheme(*f.Pack, s, f.Resource, out, context);
     },
     OwnProgress},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext& context) {
         return WriteChatScheme(*f.Pack, s, f.Resource, out, context);
     },
     OwnProgress},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteClientScheme(*f.Pack, s, f.Resource, out);
     },
     70},
    {TGate::Deathmatch,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         // Only the HUD style of the settings decides the localisation files, which also merge
         // with the game's own versions through *f.Game.
         return WriteLocalisationFiles(*f.Pack, s.HudBuilder.HudStyle, f.Resource, *f.Game, out);
     },
     73},
    {TGate::Mmod,
     [](const TAppSettings&, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteMmodOptionFiles(*f.Pack, f.Resource, out);
     },
     75},
    {TGate::Deathmatch,
     [](const TAppSettings&, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WritePluginFiles(*f.Pack, f.ResourceUi, out);
     },
     77},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteHudTexturesScript(*f.Pack, s, f.Scripts, out, *f.Game);
     },
     80},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return GenerateHudAnimations(*f.Pack, s, f.Scripts, out);
     },
     85},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return GenerateHudLayout(*f.Pack, s, f.Scripts, out);
     },
     90},
    {TGate::Deathmatch,
     [](const TAppSettings&, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteModScripts(*f.Pack, f.Scripts, out, *f.Game);
     },
     95},
    {TGate::NotPortal,
     [](const TAppSettings& s, const TInstallFolders& f, TFileWriter& out, TInstallContext&) {
         return WriteWeaponScripts(*f.Pack, s, f.Scripts, *f.Game, out);
     },
     100},
}};

// Parents are made as needed; a folder that exists already counts as made.
// False, the failure noted, when one cannot be made (a file in its place, no
// permission).
bool MakeInstallFolders(const TInstallFolders& f, TGame game, TInstallContext& context)
{
    // The first folder that cannot be made stops the loop; folders made before it stay on disk.
    for (const std::filesystem::path& folder : FoldersMadeFor(f, game))
        if (!InstallFiles::MakeFolders(folder, context))
            return false;
    return true;
}

// The game's files as the steps read them, each read told as a phase of its own.
class TPhasedGameFiles final : public TGameFiles {
public:
    // Holds references only, so the game files and the context must outlive it; in InstallToGame
    // both live for the whole call.
    TPhasedGameFiles(const TGameFiles& game, const TInstallContext& context) : Game(game), Context(context) {}
    using TGameFiles::ReadFile;
    TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const override
    {
        // Reads happen inside write steps, so the phase is switched back to Writing afterwards,
        // not restored to its earlier value.
        Context.BeginPhase(TInstallPhase::ReadingGame);
        TGameFileBytes bytes = Game.ReadFile(path, id);
        Context.BeginPhase(TInstallPhase::Writing);
        return bytes;
    }
    bool FoundBeforeOurs(std::string_view path) const override
    {
        Context.BeginPhase(TInstallPhase::ReadingGame);
        const bool found = Game.FoundBeforeOurs(path);
        Context.BeginPhase(TInstallPhase::Writing);
        return found;
    }

private:
    const TGameFiles& Game;
    const TInstallContext& Context;
};

} // namespace

// Example: Deathmatch gets 11 folders (both materials folders, Thumbnails, the four
// Deathmatch-only ones, Media, both font folders, Scripts). A Portal game gets 5 (both materials
// folders, Media, Fonts, GordinFonts). Resource itself is not listed and is made as a parent.
std::vector<std::filesystem::path> FoldersMadeFor(const TInstallFolders& f, TGame game)
{
    std::vector<std::filesystem::path> folders{f.MaterialsConsole, f.MaterialsVgui};
    if (!IsPortalGame(game)) {
        folders.push_back(f.Thumbnails);
        if (game == Games::Hl2Deathmatch)
            folders.insert(folders.end(), {f.VguiResource, f.GfxVgui, f.Cfg, f.ResourceUi});
    }
    folders.insert(folders.end(), {f.Media, f.Fonts, f.GordinFonts});
    if (!IsPortalGame(game))
        folders.push_back(f.Scripts);
    return folders;
}

// Fonts, GordinFonts and ResourceUi are built from members initialised before them. This relies on
// the header declaring Resource, then Fonts, then GordinFonts and ResourceUi in that order, so
// reordering the fields would read unset paths.
TInstallFolders::TInstallFolders(const std::filesystem::path& target, const TGameFiles& game, const TPackSource* pack)
    : MaterialsConsole(target / "materials/console"), MaterialsVgui(target / "materials/vgui"),
      Thumbnails(target / "materials/vgui/replay/thumbnails"), GfxVgui(target / "materials/vgui/gfx/vgui"),
      VguiResource(target / "materials/vgui/resource"), Media(target / "media"), Cfg(target / "cfg"),
      Resource(target / "resource"), Fonts(Resource / "fonts"), GordinFonts(Fonts / "kvx_gordin_fixed"),
      ResourceUi(Resource / "ui"), Scripts(target / "scripts"), Game(&game), Pack(pack)
{
}

bool InstallToGame(const TPackSource& packs, const TAppSettings& settings, const TInstallFolder& folder,
                   const std::filesystem::path& tree, TFileWriter& out, TInstallContext& context, TGameFilesUsed* used,
                   const TPlannedReading& planned)
{
    context.SetProgress(0);
    context.BeginPhase(TInstallPhase::ReadingGame);
    // One budget is shared by the search-path listing, the reader and the closing addon check;
    // readingHolds inspects it after each reading stage.
    TReadBudget budget = context.GameReadBounds().Budget();
    // The plan's reading, and with it its archive directories, is reused only when it read this
    // same game folder. Otherwise the paths are listed afresh and no archives are passed on.
    const TGameReading* read =
        planned.Reading && planned.Reading->GameFolder() == folder.GameFolder ? planned.Reading.get() : nullptr;
    const TArchiveDirectories* archives = read ? &read->Archives() : nullptr;
    const TGameSearchPaths paths =
        read ? read->PathsOnceKeptAside(planned.KeptAside, &budget)
             : GameSearchPathsIn(folder.GameFolder, settings.Installation.Game, HomeFolder(), &budget);
    // Reader, recorder, phased layer: each read a step makes goes through all three, so it is both
    // recorded for `used` and shown as a ReadingGame phase.
    const TGameFileReader reader(paths, &budget, GameFilesMerged(), archives);
    const TGameFileRecorder game(reader);
    const TPhasedGameFiles phased(game, context);
    const TInstallFolders folders(tree, phased, &packs);
    // What was read past a bound is not the game's: nothing of it is
    // written. Only a reading passes it, never the writing between them.
    const auto readingHolds = [&] {
        if (budget.Passed() == TReadBound::None)
            return true;
        // Each failed check notes the folder, which bound was passed and by how much, then makes
        // the caller stop.
        context.NoteReadingBound(folder.GameFolder, budget.Passed(), budget.PassedBy());
        return false;
    };
    context.BeginPhase(TInstallPhase::Writing);
    // Checked before any folder is made, because listing the search paths alone may already have
    // passed a bound.
    if (!readingHolds() || !MakeInstallFolders(folders, settings.Installation.Game, context))
        return false;

    for (const TInstallStep& step : InstallSteps) {
        if (!GateHolds(step.Gate, settings))
            continue;
        // The step runs first and the budget is checked after it, so a bound passed during the
        // step still fails that step.
        const bool written = step.Run(settings, folders, out, context) && readingHolds();
        // Progress is set even for a failed step, before returning, so the bar shows where the
        // install stopped.
        if (step.ProgressAfter != OwnProgress)
            context.SetProgress(step.ProgressAfter);
        // Only the step whose fixed progress is 100 pauses here; steps that set their own progress
        // never do.
        if (step.ProgressAfter == 100)
            context.Pause();
        if (!written)
            return false;
    }
    // Without `used` the task ends here, and the closing addon reading is never made.
    if (used == nullptr)
        return true;
    // Looked at as the plan looked at the addons it loads before ours.
    std::vector<std::filesystem::path> uncovered;
    context.BeginPhase(TInstallPhase::ReadingGame);
    // The addon check runs only when the plan's reading was reused and the plan found addons
    // loaded once entries are kept aside; otherwise `uncovered` stays empty.
    if (read && !planned.LoadedOnceKeptAside.empty())
        uncovered = AddonsUsedInsteadOfOurs(paths, folder.Target, &budget, archives, &planned.LoadedOnceKeptAside);
    *used = {game.ReadsMade(),           game.MissesMade(), game.UnreadableReads(), game.UnreadableFiles(),
             game.PlacesPastOurBounds(), std::move(uncovered), settings.Installation.Game, game.UnreadablesAsked()};
    return true;
}

} // namespace NS_KVX
