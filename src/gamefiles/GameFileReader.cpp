/*
 * Finds a game file through the search paths in order: loose files by the game's file-name rules,
 * archives through the reader's cache. Each lookup notes where a file is held but cannot be read,
 * or passes a bound of ours. Look, Locate and ReadFile search below our install; FoundBeforeOurs
 * searches only up to it. A budget, when given, is checked around every place, and passing it ends
 * the lookup with nothing found.
 */
#include "gamefiles/GameFileReader.h"

#include <algorithm>

#include "files/RegularFile.h"
#include "model/Sha256.h"
#include "model/TextConversions.h"

namespace NS_KVX {

namespace fs = std::filesystem;

namespace {

// Its size counts toward the budget before it is read.
std::optional<std::string> ReadLoose(const fs::path& file, TReadBudget* budget)
{
    // Without a budget, only the entry bound limits the read.
    if (!budget)
        return ReadWholeRegularFile(file, MaxVpkEntrySize);
    const TRegularFile open(file);
    std::string bytes;
    // The size at open is spent before reading, so a file over the bound or the budget is never
    // read; a read that still passes the bound fails.
    if (!open.IsOpen() || open.Size() > MaxVpkEntrySize || !budget->Spend(open.Size()) ||
        !open.ReadAll(bytes, MaxVpkEntrySize) || bytes.size() > MaxVpkEntrySize)
        return std::nullopt;
    // A file that grew after it was opened counts its extra bytes too: opened at 100 bytes and
    // read as 120, 20 more are counted.
    if (bytes.size() > open.Size())
        budget->Count(bytes.size() - open.Size());
    return bytes;
}

bool Passed(TReadBudget* budget)
{
    // Without a budget nothing is ever passed.
    return budget && !budget->Holds();
}

} // namespace

namespace {

std::size_t PastTheLastBeforeOurs(const std::vector<TSearchPath>& places)
{
    // Index just past the last place with BeforeOurs, 0 when none: for flags false, true, false,
    // true, false the last true is at 3, so base() gives 4.
    const auto last =
        std::find_if(places.rbegin(), places.rend(), [](const TSearchPath& place) { return place.BeforeOurs; });
    return std::size_t(last.base() - places.begin());
}

} // namespace

TGameFileReader::TGameFileReader(const TGameSearchPaths& paths, TReadBudget* budget,
                                 const std::vector<std::string>& archiveEntriesWanted,
                                 const TArchiveDirectories* sharedArchives)
    : Paths(paths), Budget(budget), Names(paths.Names()), Archives(archiveEntriesWanted, sharedArchives)
{
}

std::optional<TGameFileFound> TGameFileReader::FindInArchive(std::size_t place, const std::string& name,
                                                             TGameFileLookup& lookup, TReadBudget* budget) const
{
    const fs::path& location = Paths.Places()[place].Location;
    const TVpkOpenResult& archive = Archives.Open(place, location, budget);
    if (!archive) {
        // One the engine cannot open either holds nothing of the game's;
        // one past our bounds may hold the file.
        lookup.Unreadable = lookup.Unreadable || !GameLoadsNothingFrom(archive.Error());
        // A noted bound makes Find stop at this place, as the file may be in this archive.
        if (archive.Error() == TVpkOpenError::TooLarge)
            lookup.PastOurBoundAt = location;
        return std::nullopt;
    }
    if (std::optional<std::string> bytes = archive->Read(name, budget))
        return TGameFileFound{std::move(*bytes), location, place};
    // Not listed: the archive lacks the entry and the search goes on.
    if (!archive->Lists(name))
        return std::nullopt;
    // Listed but unreadable: UnreadablePlace set to this index makes Find stop here.
    lookup.Unreadable = true;
    lookup.UnreadablePlace = place;
    lookup.GameReadsUnreadable = archive->HoldsDataOf(name);
    if (archive->SizeOf(name) > MaxVpkEntrySize)
        lookup.PastOurBoundAt = location;
    return std::nullopt;
}

std::optional<TGameFileFound> TGameFileReader::FindLoose(std::size_t place, const std::string& name,
                                                         TGameFileLookup& lookup, TReadBudget* budget) const
{
    // Empty means nothing there under the game's name rules, and the search goes on.
    const fs::path file = Names.Existing(Paths.Places()[place].Location / name);
    if (file.empty())
        return std::nullopt;
    std::optional<std::string> bytes = ReadLoose(file, budget);
    if (!bytes) {
        std::error_code error;
        // A file that cannot be read is noted unreadable only if it exists; the game does not read
        // it either, and unless it passes our bound the search goes on to later places.
        if (fs::exists(file, error)) {
            lookup.Unreadable = true;
            lookup.UnreadablePlace = place;
            lookup.GameReadsUnreadable = false;
        }
        // A size that cannot be taken leaves the bound unnoted.
        if (const std::uintmax_t size = fs::file_size(file, error); !error && size > MaxVpkEntrySize)
            lookup.PastOurBoundAt = file;
        return std::nullopt;
    }
    // A file the search paths report as our own is not the game's version; the search goes on.
    if (Paths.IsOwnFile(file, *bytes))
        return std::nullopt;
    return TGameFileFound{std::move(*bytes), file, place};
}

TGameFileLookup TGameFileReader::Find(std::string_view path, TSearchPathId id, TReach reach, TReadBudget* budget) const
{
    std::string name(path);
    // "Scripts\\Weapon_Pistol.txt" becomes "Scripts/Weapon_Pistol.txt", and with lower-case names
    // then "scripts/weapon_pistol.txt".
    std::replace(name.begin(), name.end(), '\\', '/');
    // The Linux build opens the lower-case name only; Wine finds it in any case.
    if (!Names.AnyCase())
        name = ToLowerString(std::move(name));
    // The name joins the entries the archive cache keeps from each directory it reads.
    Archives.WillLookUp(name);
    TGameFileLookup lookup;
    const std::vector<TSearchPath>& places = Paths.Places();
    // Only UpToOurs cuts the places short; BelowOurs skips places one by one below.
    const std::size_t end = reach == TReach::UpToOurs ? PastTheLastBeforeOurs(places) : places.size();
    for (std::size_t i = 0; i < end; ++i) {
        // A passed budget gives an empty lookup, neither found nor unreadable; Look then marks it
        // unreadable.
        if (Passed(budget))
            return {};
        const TSearchPath& place = places[i];
        if (!(id == TSearchPathId::Mod ? place.IsMod : place.IsGame))
            continue;
        // Below ours leaves out places searched before ours and earlier copies.
        if (reach == TReach::BelowOurs && (place.BeforeOurs || place.IsEarlierCopy))
            continue;
        lookup.Found = place.IsArchive ? FindInArchive(i, name, lookup, budget) : FindLoose(i, name, lookup, budget);
        if (Passed(budget))
            return {};
        if (lookup.Found)
            return {std::move(lookup.Found), false};
        // The engine opens what an archive lists, and goes no further.
        if (!lookup.PastOurBoundAt.empty() || (place.IsArchive && lookup.UnreadablePlace == i))
            return lookup;
    }
    // Nothing found: any unreadable loose file seen on the way stays noted.
    return lookup;
}

TGameFileLookup TGameFileReader::Look(std::string_view path, TSearchPathId id, TReadBudget* budget) const
{
    // Without a budget given, the reader's own is used, which may also be none.
    budget = BudgetOr(budget);
    TGameFileLookup lookup = Find(path, id, TReach::BelowOurs, budget);
    // Cut short, the game may well have it: never taken for a file it lacks.
    if (Passed(budget))
        lookup.Unreadable = true;
    return lookup;
}

TGameFileRead TGameFileReader::ReadOf(std::string_view path, TSearchPathId id, const TGameFileFound& found) const
{
    const TSearchPath& place = Paths.Places()[found.Place];
    // The addon is named by its folder; the game's own places leave it empty.
    return {std::string(path), id, Paths.RelativeSource(found.Source), Sha256Hex(found.Bytes),
            place.IsAddon ? place.Location.filename().string() : std::string()};
}

TUnreadableGameFile TGameFileReader::UnreadableOf(std::string_view path, const TGameFileLookup& lookup) const
{
    TUnreadableGameFile unreadable{std::string(path)};
    // Only the path is given when no place was unreadable, as when our bound stopped an archive
    // from opening.
    if (!lookup.UnreadablePlace)
        return unreadable;
    const TSearchPath& place = Paths.Places()[*lookup.UnreadablePlace];
    unreadable.Source = Paths.RelativeSource(place.Location);
    if (place.IsAddon)
        unreadable.Addon = place.Location.filename().string();
    // A file past our bound is whole on disk, so the game reads it.
    unreadable.GameReadsIt = lookup.GameReadsUnreadable || !lookup.PastOurBoundAt.empty();
    unreadable.PastOurBound = !lookup.PastOurBoundAt.empty();
    return unreadable;
}

std::optional<TGameFileRead> TGameFileReader::Locate(std::string_view path, TSearchPathId id, TReadBudget* budget) const
{
    const TGameFileLookup lookup = Look(path, id, budget);
    if (!lookup.Found || Passed(budget))
        return std::nullopt;
    return ReadOf(path, id, *lookup.Found);
}

TGameFileBytes TGameFileReader::ReadFile(std::string_view path, TSearchPathId id) const
{
    // Reads with the reader's own budget; an unreadable file, a passed budget included, gives no
    // bytes with the unreadable flag set.
    TGameFileLookup lookup = Look(path, id);
    if (!lookup.Found)
        return {std::nullopt, lookup.Unreadable};
    return {std::move(lookup.Found->Bytes), false};
}

bool TGameFileReader::FoundBeforeOurs(std::string_view path) const
{
    // The engine never mounts ours, so every place counts as before it.
    if (Paths.OursUnmounted())
        return true;
    const TGameFileLookup lookup = Find(path, TSearchPathId::Game, TReach::UpToOurs, Budget);
    // UpToOurs may still search places after ours that lie before the last place before ours, so
    // the found place is checked.
    return lookup.Found && Paths.Places()[lookup.Found->Place].BeforeOurs;
}

} // namespace NS_KVX
