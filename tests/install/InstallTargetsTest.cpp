#include <gtest/gtest.h>

#include "install/InstallTargets.h"
#include "packdata/PackTestSupport.h"

namespace {

using namespace NS_KVX;

TEST(InstallTargets, FolderMatchesItsGameOnlyWithTheExpectedPartAndTail)
{
    struct Case {
        TGame game;
        std::u16string folder;
        bool mismatch;
    };
    const std::u16string steam = u"/home/p/.local/share/Steam/steamapps/";
    const Case cases[] = {
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom", false},
        // One trailing "/" is ignored, two are not.
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom/", false},
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom//", true},
        {0, steam + u"common/half-life 2 deathmatch/hl2mp/custom", true},
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp", true},
        {1, steam + u"common/Half-Life 2/hl2_complete", false},
        {1, steam + u"common/Half-Life 2/hl2_complete/custom", false},
        {1, steam + u"common/Half-Life 2/hl2", true},
        {2, steam + u"common/Half-Life 2 RTX/hl2rtx/custom", false},
        {3, steam + u"common/Half-Life 2 Update/hl2/custom", false},
        {3, steam + u"common/Half-Life 2 RTX/hl2rtx/custom", true},
        {4, steam + u"sourcemods/HL2MMod_Example/custom", false},
        {4, steam + u"sourcemods/HL2MMod_Example", true},
        {5, steam + u"common/Portal/portal/custom", false},
        {6, steam + u"common/PortalRTX/portal_rtx/custom", false},
        {6, steam + u"common/Portal/portal/custom", true},
        // Too short for any game, whatever it holds.
        {0, u"/", true},
        {1, u"/", true},
        {7, u"/x/custom", false},
        {7, u"/x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFolderMismatch(c.folder, c.game), c.mismatch)
            << c.game << " " << std::string(c.folder.begin(), c.folder.end());
}

TEST(InstallTargets, QuestionQuotesTheWholeRequiredEnding)
{
    EXPECT_EQ(RequiredFolderEnding(0), u"common/Half-Life 2 Deathmatch/hl2mp/custom");
    EXPECT_EQ(RequiredFolderEnding(1), u"/common/Half-Life 2/hl2_complete");
    EXPECT_EQ(RequiredFolderEnding(2), u"/common/Half-Life 2 RTX/hl2rtx/custom");
    EXPECT_EQ(RequiredFolderEnding(4), u"/sourcemods/HL2MMod_<GAME>/custom");
    EXPECT_EQ(RequiredFolderEnding(6), u"/common/PortalRTX/portal_rtx/custom");
    // Every game's own example folder passes its test.
    for (TGame game = 0; game < GameCount; ++game) {
        std::u16string folder = u"/s/steamapps/" + std::u16string(ExampleGameFolder(game));
        if (game == Games::Hl2Mmod)
            folder.replace(folder.find(u"<GAME>"), 6, u"Test");
        if (!InstallsIntoOwnFolder(game))
            folder += u"/custom";
        EXPECT_FALSE(IsFolderMismatch(folder, game)) << game;
    }
}

TEST(InstallTargets, ClassicGamesInstallIntoTheirFolderOthersIntoKvx)
{
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2_complete", 1), std::filesystem::path("/g/hl2_complete"));
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2mp/custom", 0), std::filesystem::path("/g/hl2mp/custom/kvx"));
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2mp/custom/", 0), std::filesystem::path("/g/hl2mp/custom/kvx"));
    EXPECT_EQ(InstallTargetFolder(u"/g/portal/custom", 5), std::filesystem::path("/g/portal/custom/kvx"));
}

TEST(InstallTargets, TheGameFolderHoldsTheChosenCustomFolderOrIsTheChosenFolder)
{
    struct Case {
        const char16_t* Chosen;
        TGame Game;
        const char* GameFolder;
    };
    for (const Case& c : {Case{u"/s/common/Half-Life 2 Deathmatch/hl2mp/custom", 0, "/s/common/Half-Life 2 Deathmatch/hl2mp"},
                          Case{u"/s/common/Half-Life 2 Deathmatch/hl2mp/custom//", 0,
                               "/s/common/Half-Life 2 Deathmatch/hl2mp"},
                          Case{u"/s/common/Half-Life 2/hl2_complete", 1, "/s/common/Half-Life 2/hl2_complete"},
                          Case{u"/s/common/Half-Life 2/hl2_complete/", 1, "/s/common/Half-Life 2/hl2_complete"},
                          Case{u"/s/sourcemods/HL2MMod_x/custom", 4, "/s/sourcemods/HL2MMod_x"},
                          Case{u"/s/common/Portal/portal/custom", 5, "/s/common/Portal/portal"},
                          Case{u"/s/common/Portal/portal", 5, ""}, Case{u"", 0, ""}})
        EXPECT_EQ(GameFolderOf(c.Chosen, c.Game), std::filesystem::path(c.GameFolder))
            << std::filesystem::path(std::u16string(c.Chosen));
}

} // namespace
