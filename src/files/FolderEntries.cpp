/*
 * Lists a folder through the error-code overloads of directory_iterator, so a failed open or step
 * ends the loop with error set instead of throwing, and returns the entries read up to that point.
 */
#include "files/FolderEntries.h"

namespace NS_KVX {

std::vector<std::filesystem::directory_entry> FolderEntries(const std::filesystem::path& folder, std::error_code& error,
                                                            TReadBudget* budget)
{
    namespace fs = std::filesystem;
    std::vector<fs::directory_entry> entries;
    error.clear();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // The entry, and room for the list to grow.
        if (budget && !budget->Spend(2 * sizeof(fs::directory_entry) + it->path().native().size(), TReadCost::Memory))
            break;
        entries.push_back(*it);
    }
    return entries;
}

} // namespace NS_KVX
