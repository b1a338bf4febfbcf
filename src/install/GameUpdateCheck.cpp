#include "install/GameUpdateCheck.h"

#include <algorithm>
#include <map>
#include <optional>

#include "install/InstallGameFolders.h"
#include "install/InstallMarker.h"
#include "install/InstallTargets.h"
#include "install/PlayersAddons.h"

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

class TChecker {
public:
    TChecker(const fs::path& installed, const TGameSearchFiles& game, const TGameCheckBounds& bounds)
        : Installed(installed), Game(game), Bounds(bounds), Budget(bounds.MaxBytes, bounds.MaxTime, bounds.Abandoned)
    {
    }

    TReadBound EndedBy() const { return Budget.Passed(); }

    // False once a bound is passed.
    bool Check(const TMarkerContents& recorded, std::vector<TGameFileChange>& changes)
    {
        for (const TGameFileRead& read : recorded.GameReads) {
            if (!StaysInsideGame(read.Path))
                continue;
            const std::optional<TGameFileRead>* now = Look(read.Path, read.Id);
            if (now == nullptr)
                return false;
            if (std::optional<TGameFileChange> change = ChangeOfRead(read, *now))
                changes.push_back(std::move(*change));
        }
        for (const TGameFileAsked& miss : recorded.GameMisses) {
            if (!StaysInsideGame(miss.Path))
                continue;
            const std::optional<TGameFileRead>* now = Look(miss.Path, miss.Id);
            if (now == nullptr)
                return false;
            if (*now)
                changes.push_back(ChangeOfMiss(**now));
        }
        return true;
    }

private:
    // Each path once, however often it is recorded; nothing once a bound is passed.
    const std::optional<TGameFileRead>* Look(const std::string& path, TSearchPathId id)
    {
        const auto key = std::pair(path, id);
        if (const auto seen = Seen.find(key); seen != Seen.end())
            return &seen->second;
        if (Bounds.BeforeEachFile)
            Bounds.BeforeEachFile();
        if (!Budget.Holds())
            return nullptr;
        auto& found = Seen[key] = Game.Locate(path, id, &Budget);
        return Budget.Holds() ? &found : nullptr;
    }

    TGameChange AddonKind(const std::string& addon) const
    {
        return MountedBeforeOurs(addon, Installed) ? TGameChange::AddonBeforeOurs : TGameChange::AddonAfterOurs;
    }

    std::optional<TGameFileChange> ChangeOfRead(const TGameFileRead& recorded,
                                                const std::optional<TGameFileRead>& now) const
    {
        if (!now) {
            if (!recorded.Addon.empty())
                return TGameFileChange{AddonKind(recorded.Addon), recorded.Path, recorded.Addon};
            return TGameFileChange{IsLanguageText(recorded.Path) ? TGameChange::LanguageChanged
                                                                 : TGameChange::FilesGone,
                                   recorded.Path, {}};
        }
        // The same bytes from the game's own places, wherever they lie now, show the same.
        if (now->Sha256 == recorded.Sha256 && now->Addon == recorded.Addon)
            return std::nullopt;
        const std::string& addon = now->Addon.empty() ? recorded.Addon : now->Addon;
        if (!addon.empty())
            return TGameFileChange{AddonKind(addon), recorded.Path, addon};
        return TGameFileChange{TGameChange::GameUpdated, recorded.Path, {}};
    }

    TGameFileChange ChangeOfMiss(const TGameFileRead& now) const
    {
        if (!now.Addon.empty())
            return {AddonKind(now.Addon), now.Path, now.Addon};
        return {IsLanguageText(now.Path) ? TGameChange::LanguageChanged : TGameChange::GameUpdated, now.Path, {}};
    }

    const fs::path& Installed;
    const TGameSearchFiles& Game;
    const TGameCheckBounds& Bounds;
    TReadBudget Budget;
    std::map<std::pair<std::string, TSearchPathId>, std::optional<TGameFileRead>> Seen;
};

TGameCheck CheckRecorded(const fs::path& installed, const TMarkerContents& recorded, const TGameSearchFiles& game,
                         const TGameCheckBounds& bounds)
{
    TGameCheck check;
    TChecker checker(installed, game, bounds);
    if (!checker.Check(recorded, check.Changes))
        return {false, {}, checker.EndedBy()};
    return check;
}

bool IsAbandoned(const TGameCheckBounds& bounds)
{
    return bounds.Abandoned && bounds.Abandoned->load();
}

// The paths the check looks up, so that archives keep only their entries.
std::vector<std::string> PathsLookedUp(const TMarkerContents& recorded)
{
    std::vector<std::string> paths;
    for (const TGameFileRead& read : recorded.GameReads)
        paths.push_back(read.Path);
    for (const TGameFileAsked& miss : recorded.GameMisses)
        paths.push_back(miss.Path);
    return paths;
}

} // namespace

TGameCheck CheckGameFiles(const fs::path& installed, const TGameSearchFiles& game, const TGameCheckBounds& bounds)
{
    return CheckRecorded(installed, RecordedContents(installed), game, bounds);
}

TGameCheck CheckGameFiles(std::u16string_view chosenFolder, TGame game, const fs::path& home,
                          const TGameCheckBounds& bounds)
{
    // One left behind before it began touches no disk.
    if (IsAbandoned(bounds))
        return {false, {}, TReadBound::Abandoned};
    const fs::path installed = InstallTargetFolder(chosenFolder, game);
    const TMarkerContents recorded = RecordedContents(installed);
    if (recorded.GameReads.empty() && recorded.GameMisses.empty())
        return {};
    if (IsAbandoned(bounds))
        return {false, {}, TReadBound::Abandoned};
    TGameSearchFiles files = GameFilesIn(GameFolderOf(chosenFolder, game), game, home);
    files.KeepArchiveEntriesOf(PathsLookedUp(recorded));
    return CheckRecorded(installed, recorded, files, bounds);
}

} // namespace NS_KVX
