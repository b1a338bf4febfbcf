// A gameinfo.txt past the size KVX reads is known as such, not as missing:
// the game reads it, and where its files lie is not known here.

#include <gtest/gtest.h>

#include <string>

#include "gamefiles/GameFilesTestSupport.h"
#include "gamefiles/GameSearchPaths.h"

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

namespace {

using GameInfoBound = GameFilesTest;

TEST_F(GameInfoBound, AGameInfoPastOurBoundIsToldApartFromNone)
{
    const std::string head = "\"GameInfo\" { FileSystem { SearchPaths { game |gameinfo_path|. } } }\n";
    struct TCase {
        const char* Name;
        std::uint64_t Size; // 0: no gameinfo.txt
        bool Read;
        bool TooLarge;
    };
    const TCase cases[] = {
        {"none", 0, false, false},
        {"at the bound", MaxGameInfoSize, true, false},
        {"one byte past it", MaxGameInfoSize + 1, false, true},
        {"5 MB", 5 * 1000 * 1000, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path game = Scratch / c.Name;
        fs::create_directories(game);
        if (c.Size > 0)
            // Comment lines fill it up, as a long list of search paths would.
            WriteFile(game / "gameinfo.txt", head + std::string(c.Size - head.size() - 1, '/') + "\n");
        const TGameSearchPaths paths(game);
        EXPECT_EQ(paths.HasGameInfo(), c.Read);
        EXPECT_EQ(paths.GameInfoTooLarge(), c.TooLarge);
        EXPECT_EQ(paths.Places().size(), c.Read ? 1u : 0u);
    }
}

} // namespace
