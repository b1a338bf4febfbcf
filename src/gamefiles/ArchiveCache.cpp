#include "gamefiles/ArchiveCache.h"

#include <algorithm>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

// "scripts" of "scripts/hud_textures.txt"; empty for a file at the top.
std::string_view FolderOfEntry(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

} // namespace

TArchiveCache::TArchiveCache(const std::vector<std::string>& onlyEntriesOf) : OnlyListed(true)
{
    for (std::string path : onlyEntriesOf) {
        std::replace(path.begin(), path.end(), '\\', '/');
        Wanted.insert(ToLowerString(std::move(path)));
    }
}

void TArchiveCache::WillLookUp(std::string_view path)
{
    if (OnlyListed || !Wanted.insert(ToLowerString(std::string(FolderOfEntry(path)))).second)
        return;
    // Those opened keep too little now: each is read again when it is next searched.
    Opened.clear();
}

bool TArchiveCache::Keeps(std::string_view entry) const
{
    return Wanted.contains(OnlyListed ? entry : FolderOfEntry(entry));
}

const TVpkOpenResult& TArchiveCache::Open(std::size_t place, const std::filesystem::path& directoryFile,
                                          TReadBudget* budget)
{
    if (const auto known = Opened.find(place); known != Opened.end())
        return known->second;
    static const TVpkOpenResult BudgetEnded(TVpkOpenError::BudgetPassed);
    TVpkOpenResult archive =
        TVpkArchive::Open(directoryFile, [this](std::string_view entry) { return Keeps(entry); }, budget);
    if (archive.Error() == TVpkOpenError::BudgetPassed)
        return BudgetEnded;
    return Opened.insert_or_assign(place, std::move(archive)).first->second;
}

} // namespace NS_KVX
