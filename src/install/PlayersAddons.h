#pragma once
// The player's other addons in "custom", as the game mounts them beside ours.

#include <filesystem>
#include <string_view>
#include <vector>

#include "gamefiles/ArchiveCache.h"
#include "gamefiles/GameSearchPaths.h"

namespace NS_KVX {

// The addons the game mounts before the install at `target` (sorted before
// it in its folder) that hold a file the install writes: the game uses
// theirs instead of ours. The others come after ours, and the install lays
// its files over theirs. Each walk of an addon looks at `budget`, and what
// it reads counts toward it; once it is passed, no more addons are looked at.
// Archives are taken from `archives`, when given, which must keep the files
// the install writes. With `among`, only those addons are looked at.
std::vector<std::filesystem::path> AddonsUsedInsteadOfOurs(const TGameSearchPaths& game,
                                                           const std::filesystem::path& target,
                                                           TReadBudget* budget = nullptr,
                                                           const TArchiveDirectories* archives = nullptr,
                                                           const std::vector<std::filesystem::path>* among = nullptr);

} // namespace NS_KVX
