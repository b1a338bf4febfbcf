#pragma once
// What the tests of the bounded reading of the game share: a fake game
// chosen in the settings, and the heap the reading holds.

#include <cstddef>
#include <string>
#include <vector>

#include <malloc.h>

#include "gamefiles/VpkWriter.h"
#include "install/InstallPlan.h"
#include "install/InstallTestSupport.h"
#include "install/InstallTransaction.h"

namespace KvxTest {

// What the process holds on its heap now, large blocks included.
inline std::size_t HeapInUse()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Half-Life 2: Deathmatch as fake_game.py writes it into a Steam library,
// its "custom" folder the one the settings install into.
class FakeGameInstallTest : public InstallTest {
protected:
    fs::path Custom;
    fs::path Home = Scratch / "home";

    void SetUp() override
    {
        InstallTest::SetUp();
        Custom = MakeFakeGame(Scratch / "Steam/steamapps", NS_KVX::Games::Hl2Deathmatch);
        Settings().Installation.Game = NS_KVX::Games::Hl2Deathmatch;
        Settings().Installation.UnpackPath = Custom.u16string();
    }

    // The install's plan for the game, read within `bounds`.
    NS_KVX::TPlannedInstall Plan(const NS_KVX::TGameReadBounds& bounds = {})
    {
        NS_KVX::TInstallContext context(Hooks);
        NS_KVX::TInstallTransaction install(context);
        return NS_KVX::PlanInstall(NS_KVX::Games::Hl2Deathmatch, Custom.u16string(), Home, install, bounds);
    }

    // The game's gameinfo.txt with these entries ahead of its own.
    void PutSearchPathsFirst(const std::string& entries)
    {
        const fs::path gameInfo = Custom.parent_path() / "gameinfo.txt";
        std::string text = ReadFile(gameInfo);
        const std::size_t block = text.find('{', text.find("SearchPaths"));
        ASSERT_NE(block, std::string::npos);
        text.insert(block + 1, "\n" + entries);
        WriteFile(gameInfo, text);
    }
};

} // namespace KvxTest
