#include "files/FolderEntries.h"

namespace NS_KVX {

std::vector<std::filesystem::directory_entry> FolderEntries(const std::filesystem::path& folder, std::error_code& error)
{
    namespace fs = std::filesystem;
    std::vector<fs::directory_entry> entries;
    error.clear();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    return entries;
}

} // namespace NS_KVX
