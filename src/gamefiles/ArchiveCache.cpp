#include "gamefiles/ArchiveCache.h"

#include <algorithm>

#include "model/TextConversions.h"

namespace NS_KVX {

TArchiveCache::TArchiveCache(const std::vector<std::string>& wanted)
{
    for (std::string path : wanted) {
        std::replace(path.begin(), path.end(), '\\', '/');
        Wanted.insert(ToLowerString(std::move(path)));
    }
}

void TArchiveCache::WillLookUp(std::string_view path)
{
    if (Wanted.insert(ToLowerString(std::string(path))).second)
        Opened.clear();
}

const TVpkOpenResult& TArchiveCache::Open(std::size_t place, const std::filesystem::path& directoryFile,
                                          TReadBudget* budget)
{
    if (const auto known = Opened.find(place); known != Opened.end())
        return known->second;
    static const TVpkOpenResult BudgetEnded(TVpkOpenError::BudgetPassed);
    TVpkOpenResult archive = TVpkArchive::Open(
        directoryFile, [this](std::string_view entry) { return Wanted.contains(entry); }, budget);
    if (archive.Error() == TVpkOpenError::BudgetPassed)
        return BudgetEnded;
    return Opened.insert_or_assign(place, std::move(archive)).first->second;
}

} // namespace NS_KVX
