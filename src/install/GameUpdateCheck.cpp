#include "install/GameUpdateCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "gamefiles/GameFileReader.h"
#include "install/InstallGameFolders.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/MergedParts.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// The game reads below its search paths only: a path that leaves them was not
// written by an install.
bool StaysInsideGame(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || path.front() == '/')
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (std::string_view(path).substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// A language's texts other than English, which every game has ("resource/valve_russian.txt").
bool IsLanguageText(std::string_view path)
{
    return path.starts_with("resource/") && path.ends_with(".txt") && !path.ends_with("_english.txt");
}

std::string_view StemOf(std::string_view path)
{
    return path.substr(0, path.rfind('.'));
}

class TChecker {
public:
    TChecker(const TGameFileReader& game, const TGameCheckBounds& bounds, TReadBudget& budget)
        : Game(game), Paths(game.SearchPaths()), Bounds(bounds), Budget(budget)
    {
    }

    // False once a bound is passed.
    bool Check(const TMarkerContents& recorded, std::vector<TGameFileChange>& changes)
    {
        for (const TGameFileRead& read : recorded.GameReads) {
            if (!StaysInsideGame(read.Path))
                continue;
            const std::optional<TGameFileRead>* now = Look(read.Path, read.Id);
            if (now == nullptr)
                return false;
            if (now == &Unknown)
                continue;
            if (now == &Unreadable) {
                changes.push_back(UnreadableChange(read.Path, read.Id, true));
                continue;
            }
            if (std::optional<TGameFileChange> change = ChangeOfRead(read, *now))
                changes.push_back(std::move(*change));
        }
        std::set<std::string_view> copiedStems;
        for (const TGameFileRead& read : recorded.GameReads)
            copiedStems.insert(StemOf(read.Path));
        for (const TGameFileAsked& miss : recorded.GameMisses) {
            if (!StaysInsideGame(miss.Path))
                continue;
            const std::optional<TGameFileRead>* now = Look(miss.Path, miss.Id);
            if (now == nullptr)
                return false;
            if (now == &Unreadable)
                changes.push_back(UnreadableChange(miss.Path, miss.Id, copiedStems.contains(StemOf(miss.Path))));
            else if (now != &Unknown && *now)
                changes.push_back(ChangeOfMiss(**now, copiedStems));
        }
        return CheckUnreadables(recorded.GameUnreadables, copiedStems, changes);
    }

private:
    // What the install left out for want of them: still so, the game's file
    // reads now and installing again adds it, or it is found nowhere now and
    // installing again does what it does for any file the game lacks. One
    // whose script the install read under another name is told by that read.
    bool CheckUnreadables(const std::vector<TGameFileAsked>& unreadables, const std::set<std::string_view>& copiedStems,
                          std::vector<TGameFileChange>& changes)
    {
        for (const TGameFileAsked& unreadable : unreadables) {
            if (!StaysInsideGame(unreadable.Path))
                continue;
            const std::optional<TGameFileRead>* now = Look(unreadable.Path, unreadable.Id);
            if (now == nullptr)
                return false;
            if (now == &Unreadable)
                changes.push_back(
                    UnreadableChange(unreadable.Path, unreadable.Id, copiedStems.contains(StemOf(unreadable.Path))));
            else if (now != &Unknown && *now)
                changes.push_back(ReadableNowChange(unreadable, **now));
            else if (now != &Unknown && !copiedStems.contains(StemOf(unreadable.Path)))
                changes.push_back(GoneChange(unreadable));
        }
        return true;
    }

    // An unreadable file found nowhere now, with whether the addon that
    // listed it is gone or only lists it no more.
    TGameFileChange GoneChange(const TGameFileAsked& unreadable) const
    {
        return {.Kind = TGameChange::UnreadableGone,
                .Path = unreadable.Path,
                .Addon = unreadable.Addon,
                .AddonGone = !unreadable.Addon.empty() && RemovalKind(unreadable.Addon) == TGameChange::AddonRemoved};
    }

    // An unreadable file that reads now: where it was unreadable, or, when
    // the addon that listed it gives it no more, from wherever the game reads it now.
    TGameFileChange ReadableNowChange(const TGameFileAsked& unreadable, const TGameFileRead& now) const
    {
        if (unreadable.Addon.empty() || unreadable.Addon == now.Addon)
            return {.Kind = TGameChange::FilesReadableNow, .Path = unreadable.Path, .Addon = now.Addon};
        return {.Kind = TGameChange::UnreadableAddonLeft,
                .Path = unreadable.Path,
                .Addon = unreadable.Addon,
                .AddonGone = RemovalKind(unreadable.Addon) == TGameChange::AddonRemoved};
    }

    // Each path once, however often it is recorded; nothing once a bound is
    // passed; Unknown where a file or archive past a bound of ours hides
    // what the game reads, which is then neither changed nor gone.
    const std::optional<TGameFileRead>* Look(const std::string& path, TSearchPathId id)
    {
        const auto key = std::pair(path, id);
        if (UnreadableFiles.contains(key))
            return &Unreadable;
        if (const auto seen = Seen.find(key); seen != Seen.end())
            return seen->second ? &*seen->second : &Unknown;
        if (Bounds.Testing.BeforeEachFile)
            Bounds.Testing.BeforeEachFile();
        if (!Budget.Holds())
            return nullptr;
        const TGameFileLookup lookup = Game.Look(path, id, &Budget);
        if (!Budget.Holds())
            return nullptr;
        if (lookup.PastOurBoundAt.empty() && !lookup.Found && lookup.Unreadable) {
            UnreadableFiles.emplace(key, Game.UnreadableOf(path, lookup));
            return &Unreadable;
        }
        auto& found = Seen[key];
        if (!lookup.PastOurBoundAt.empty())
            return &Unknown;
        std::optional<TGameFileRead>& now = found.emplace();
        if (lookup.Found)
            now = Game.ReadOf(path, id, *lookup.Found);
        return &now;
    }

    // Listed where the game reads it, but unreadable: neither changed nor
    // gone, and the install would leave it out.
    TGameFileChange UnreadableChange(const std::string& path, TSearchPathId id, bool copied) const
    {
        return {.Kind = TGameChange::FilesUnreadable,
                .Path = path,
                .Addon = UnreadableFiles.at(std::pair(path, id)).Addon,
                .Copied = copied};
    }

    // The whole addon gone, or only the file it gave.
    TGameChange RemovalKind(const std::string& addon) const
    {
        const std::vector<TSearchPath> addons = Paths.MountedAddons();
        const bool there = std::any_of(addons.begin(), addons.end(),
                                       [&addon](const TSearchPath& path) { return path.Location.filename() == addon; });
        return there ? TGameChange::AddonFileRemoved : TGameChange::AddonRemoved;
    }

    TGameChange AddonKind(const std::string& addon) const
    {
        return Paths.AddonMountedBeforeOurs(addon) ? TGameChange::AddonBeforeOurs : TGameChange::AddonAfterOurs;
    }

    std::optional<TGameFileChange> ChangeOfRead(const TGameFileRead& recorded,
                                                const std::optional<TGameFileRead>& now) const
    {
        // An earlier version took an earlier install of ours for an addon and
        // merged with it: ours should hold the game's own values.
        if (!recorded.Addon.empty() && Paths.IsEarlierCopyNamed(recorded.Addon))
            return CopiedChange(TGameChange::MergedWithEarlierCopy, recorded.Path, recorded.Addon);
        // An earlier version merged our copies with an addon mounted before
        // ours: whatever it gives now, ours should take what is below ours.
        if (!recorded.Addon.empty() && Paths.AddonMountedBeforeOurs(recorded.Addon))
            return CopiedChange(TGameChange::AddonBeforeOurs, recorded.Path, recorded.Addon);
        if (!now) {
            if (!recorded.Addon.empty())
                return CopiedChange(RemovalKind(recorded.Addon), recorded.Path, recorded.Addon);
            return CopiedChange(IsLanguageText(recorded.Path) ? TGameChange::LanguageChanged : TGameChange::FilesGone,
                                recorded.Path, {});
        }
        // The same bytes from the game's own places, wherever they lie now, show the same.
        if (now->Sha256 == recorded.Sha256 && now->Addon == recorded.Addon)
            return std::nullopt;
        if (!now->Addon.empty())
            return CopiedChange(AddonKind(now->Addon), recorded.Path, now->Addon);
        // The game's own again where an addon's was.
        if (!recorded.Addon.empty())
            return CopiedChange(RemovalKind(recorded.Addon), recorded.Path, recorded.Addon);
        return CopiedChange(TGameChange::GameUpdated, recorded.Path, {});
    }

    // A change to a file the install read: it wrote a copy of ours from it.
    static TGameFileChange CopiedChange(TGameChange kind, const std::string& path, const std::string& addon)
    {
        return {.Kind = kind, .Path = path, .Addon = addon, .Copied = true};
    }

    // A file looked for in vain may still have had a copy of ours from
    // another of its names (a weapon's ".ctx" where its ".txt" is missing).
    TGameFileChange ChangeOfMiss(const TGameFileRead& now, const std::set<std::string_view>& copiedStems) const
    {
        const bool copied = copiedStems.contains(StemOf(now.Path));
        if (!now.Addon.empty())
            return {.Kind = AddonKind(now.Addon), .Path = now.Path, .Addon = now.Addon, .Copied = copied};
        return {.Kind = IsLanguageText(now.Path) ? TGameChange::LanguageChanged : TGameChange::GameUpdated,
                .Path = now.Path,
                .Copied = copied};
    }

    const TGameFileReader& Game;
    const TGameSearchPaths& Paths;
    const TGameCheckBounds& Bounds;
    TReadBudget& Budget;
    // Empty for a file Unknown.
    std::map<std::pair<std::string, TSearchPathId>, std::optional<std::optional<TGameFileRead>>> Seen;
    std::map<std::pair<std::string, TSearchPathId>, TUnreadableGameFile> UnreadableFiles;
    const std::optional<TGameFileRead> Unknown;
    const std::optional<TGameFileRead> Unreadable;
};

TGameCheck Unfinished(TReadBound bound)
{
    return {false, {}, bound};
}

// The paths the check looks up, so that archives keep only their entries.
std::vector<std::string> PathsLookedUp(const TMarkerContents& recorded)
{
    std::vector<std::string> paths;
    for (const TGameFileRead& read : recorded.GameReads)
        paths.push_back(read.Path);
    for (const TGameFileAsked& miss : recorded.GameMisses)
        paths.push_back(miss.Path);
    for (const TGameFileAsked& unreadable : recorded.GameUnreadables)
        paths.push_back(unreadable.Path);
    return paths;
}

// `archives`, when given, keeps every path the record names.
TGameCheck CheckRecorded(const TMarkerContents& recorded, const TGameSearchPaths& game, const TGameCheckBounds& bounds,
                         TReadBudget& budget, const TArchiveDirectories* archives = nullptr)
{
    // The game reads files from places past those known: none of them is gone.
    if (game.SearchPathsCut())
        return Unfinished(TReadBound::Entries);
    if (game.GameInfoTooLarge())
        return Unfinished(TReadBound::Bytes);
    TGameCheck check;
    // Told first, once each: while one is there the game shows it, not ours.
    if (const fs::path dropper = game.OursDroppedBy(); !dropper.empty())
        check.Changes.push_back({.Kind = TGameChange::OursDropped, .Addon = dropper.filename().string()});
    for (const fs::path& copy : game.EarlierCopiesBeforeOurs())
        check.Changes.push_back(
            {.Kind = TGameChange::EarlierCopyBeforeOurs, .Addon = copy.filename().string(), .Copied = false});
    const TGameFileReader reader(game, nullptr, PathsLookedUp(recorded), archives);
    TChecker checker(reader, bounds, budget);
    if (!checker.Check(recorded, check.Changes))
        return Unfinished(budget.Passed());
    return check;
}

TReadBudget BudgetOf(const TGameCheckBounds& bounds)
{
    TReadBudget budget(bounds.MaxBytes, bounds.MaxTime, bounds.Abandoned, bounds.Testing.Clock);
    budget.TallyIn(bounds.Testing.Tally);
    return budget;
}

// Whether the install of that game reads every file the record names.
bool ReadsAllRecorded(TGame game, const std::vector<std::string>& recorded)
{
    return std::all_of(recorded.begin(), recorded.end(),
                       [game](const std::string& path) { return InstallReadsGameFile(game, path); });
}

// The game an install was made for when that is not `game`: the one its
// marker names; in an earlier version's marker, which names none, one is
// known by the files it recorded that this game's install never reads, and
// is named only when a single game's install reads them all.
std::optional<TGameFileChange> MadeForAnotherGame(const TMarkerContents& recorded, TGame game)
{
    TGameFileChange made{.Kind = TGameChange::MadeForAnotherGame, .Copied = false};
    if (recorded.Game) {
        if (*recorded.Game == game)
            return std::nullopt;
        made.MadeFor = recorded.Game;
        return made;
    }
    std::vector<std::string> paths = PathsLookedUp(recorded);
    std::erase_if(paths, [](const std::string& path) { return !StaysInsideGame(path); });
    if (ReadsAllRecorded(game, paths))
        return std::nullopt;
    std::vector<TGame> readers;
    for (TGame other = 0; other < GameCount; ++other)
        if (ReadsAllRecorded(other, paths))
            readers.push_back(other);
    if (readers.size() == 1)
        made.MadeFor = readers.front();
    return made;
}

} // namespace

std::optional<TGame> CustomSharedWith(const TInstallFolder& folder, TGame game)
{
    if (folder.LeadsOutTo.empty() || InstallsIntoOwnFolder(game))
        return std::nullopt;
    const std::optional<TGameFileChange> made = MadeForAnotherGame(RecordedContents(folder.Target), game);
    if (!made)
        return std::nullopt;
    // Known by where the folder leads: a copy made elsewhere is no other game's own.
    for (TGame other = 0; other < GameCount; ++other)
        if (other != game && (!made->MadeFor || *made->MadeFor == other) &&
            !IsFolderMismatch(folder.LeadsOutTo.u16string(), other))
            return other;
    return std::nullopt;
}

TGameCheck CheckGameFiles(const fs::path& installed, const TGameSearchPaths& game, const TGameCheckBounds& bounds)
{
    TReadBudget budget = BudgetOf(bounds);
    return CheckRecorded(RecordedContents(installed), game, bounds, budget);
}

TGameCheck CheckGameFiles(std::u16string_view chosenFolder, TGame game, const fs::path& home,
                          const TGameCheckBounds& bounds)
{
    // Made before anything is looked at, so that every step counts: one left
    // behind before it began touches no disk.
    TReadBudget budget = BudgetOf(bounds);
    if (!budget.Holds())
        return Unfinished(budget.Passed());
    const TInstallFolder folder = InstallFolderOf(chosenFolder, game);
    const TMarkerContents recorded = RecordedContents(folder.Target);
    const auto found = [&folder, game](TGameCheck check) {
        check.GameFolder = folder.GameFolder;
        if (!InstallsIntoOwnFolder(game))
            check.CustomFolder = folder.Workspace;
        return check;
    };
    // Its records are another game's: nothing of this game to compare them with.
    if (std::optional<TGameFileChange> madeFor = MadeForAnotherGame(recorded, game)) {
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(folder.Target, error)))
            madeFor->LinkTo = fs::read_symlink(folder.Target, error);
        if (const std::optional<TGame> sharedWith = CustomSharedWith(folder, game)) {
            madeFor->MadeFor = sharedWith;
            madeFor->SharedCustom = folder.LeadsOutTo;
        }
        TGameCheck check;
        check.Changes.push_back(std::move(*madeFor));
        return found(std::move(check));
    }
    if (recorded.GameReads.empty() && recorded.GameMisses.empty() && recorded.GameUnreadables.empty())
        return {};
    // Each archive's directory read once, for the earlier copies and the
    // lookups alike, and kept for the plan with what it asks too.
    auto reading = std::make_shared<const TGameReading>(folder.GameFolder, game, home, folder.Target, &budget,
                                                        PathsLookedUp(recorded));
    const TGameSearchPaths& paths = reading->Paths();
    // A list too long to read whole is known from gameinfo.txt alone, however
    // long the walk of what was read took.
    if (paths.SearchPathsCut())
        return Unfinished(TReadBound::Entries);
    // None of the game's places known: its files are not gone.
    if (paths.GameInfoTooLarge())
        return Unfinished(TReadBound::Bytes);
    if (!budget.Holds())
        return Unfinished(budget.Passed());
    TGameCheck check = found(CheckRecorded(recorded, paths, bounds, budget, &reading->Archives()));
    if (check.Finished)
        check.Reading = std::move(reading);
    return check;
}

} // namespace NS_KVX
