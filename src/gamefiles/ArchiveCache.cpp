/*
 * Opens VPK archives that keep only the wanted entries, named in lower case with "/".
 * TArchiveDirectories shares one map of opened archives between threads under a mutex and notes
 * each directory file in the read sources. TArchiveCache keeps its own archives by place, or hands
 * opens to the shared set until a path outside that set is looked up.
 */
#include "gamefiles/ArchiveCache.h"

#include <algorithm>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

std::string LookedUpName(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return ToLowerString(std::move(path));
}

// One static result is returned by reference whenever the budget ends an open, so callers get a
// lasting reference and the failed open enters no map.
const TVpkOpenResult BudgetEnded(TVpkOpenError::BudgetPassed);

} // namespace

TArchiveDirectories::TArchiveDirectories(const std::vector<std::string>& wanted, TVpkEntryFilter alsoKeep,
                                         TReadSources* sources)
    : AlsoKeep(std::move(alsoKeep)), Sources(sources)
{
    for (const std::string& path : wanted)
        Wanted.insert(LookedUpName(path));
}

bool TArchiveDirectories::Keeps(std::string_view path) const
{
    return Wanted.contains(path) || (AlsoKeep && AlsoKeep(path));
}

const TVpkOpenResult& TArchiveDirectories::Open(const std::filesystem::path& directoryFile, TReadBudget* budget) const
{
    const std::lock_guard<std::mutex> lock(Opening);
    if (const auto known = Opened.find(directoryFile); known != Opened.end())
        return known->second;
    if (Sources) {
        // The memory of the source entry is paid first. If the budget refuses it, the file is not
        // noted and no open is tried.
        if (budget && !budget->Spend(TReadSources::MemoryOf(directoryFile), TReadCost::Memory))
            return BudgetEnded;
        Sources->Note(directoryFile);
    }
    TVpkOpenResult archive = TVpkArchive::Open(
        directoryFile, [this](std::string_view entry) { return Keeps(entry); }, budget);
    if (archive.Error() == TVpkOpenError::BudgetPassed)
        return BudgetEnded;
    return Opened.emplace(directoryFile, std::move(archive)).first->second;
}

TArchiveCache::TArchiveCache(const std::vector<std::string>& wanted, const TArchiveDirectories* shared) : Shared(shared)
{
    for (const std::string& path : wanted)
        WillLookUp(LookedUpName(path));
}

void TArchiveCache::WillLookUp(std::string_view path)
{
    std::string lower = ToLowerString(std::string(path));
    // Past what the shared archives keep, each is read again with every path.
    if (Shared && !Shared->Keeps(lower))
        Shared = nullptr;
    if (!Wanted.insert(std::move(lower)).second)
        return;
    // A new path means every archive opened so far lacks its entries, so all are dropped and read
    // again with the larger set at the next Open. A path that is already wanted changes nothing.
    Opened.clear();
}

const TVpkOpenResult& TArchiveCache::Open(std::size_t place, const std::filesystem::path& directoryFile,
                                          TReadBudget* budget)
{
    if (Shared)
        return Shared->Open(directoryFile, budget);
    if (const auto known = Opened.find(place); known != Opened.end())
        return known->second;
    TVpkOpenResult archive = TVpkArchive::Open(
        directoryFile, [this](std::string_view entry) { return Wanted.contains(entry); }, budget);
    if (archive.Error() == TVpkOpenError::BudgetPassed)
        return BudgetEnded;
    return Opened.insert_or_assign(place, std::move(archive)).first->second;
}

} // namespace NS_KVX
