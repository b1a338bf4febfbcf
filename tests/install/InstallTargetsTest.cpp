/*
 * Tests the functions that turn a folder chosen for a game into install folders. They cover
 * whether the folder's ending fits the game, the ending quoted back to the user, and the target
 * folder (the chosen folder itself, or its "kvx" subfolder). They also check that the game folder
 * is found and that every spelling with extra "/" gives the same results. The later tests build
 * real trees under a scratch folder, with gameinfo.txt files, case variants and directory
 * symlinks, and check which redirection InstallFolderOf names and that its chosen folder read back
 * gives itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "install/InstallTargets.h"
#include "packdata/PackTestSupport.h"

namespace {

using namespace NS_KVX;

// Each row pairs a game number and a folder with the expected mismatch result. A tail one folder
// too deep, a missing "custom" or different letter case all count as mismatches. Game 1 accepts
// hl2_complete both with and without "/custom".
TEST(InstallTargets, FolderMatchesItsGameOnlyWithTheExpectedPartAndTail)
{
    struct Case {
        TGame game;
        std::u16string folder;
        bool mismatch;
    };
    // Every row but the last four shares this prefix, so only the tail decides the result; game 7
    // passes with any folder ending in "custom".
    const std::u16string steam = u"/home/p/.local/share/Steam/steamapps/";
    const Case cases[] = {
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom", false},
        // Read in its text form: extra "/" are no other folder.
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom/", false},
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom//", false},
        {0, steam + u"common/Half-Life 2 Deathmatch//hl2mp/custom", false},
        {0, steam + u"common/Half-Life 2 Deathmatch/hl2mp/custom/x", true},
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
    // The folder is narrowed one char16_t at a time for the failure message, which reads correctly
    // for these ASCII paths only.
    for (const Case& c : cases)
        EXPECT_EQ(IsFolderMismatch(c.folder, c.game), c.mismatch)
            << c.game << " " << std::string(c.folder.begin(), c.folder.end());
}

// Game 0's ending is quoted without a leading "/", and game 1's stops at hl2_complete. Game 4's
// keeps the <GAME> placeholder for the user to read.
TEST(InstallTargets, QuestionQuotesTheWholeRequiredEnding)
{
    EXPECT_EQ(RequiredFolderEnding(0), u"common/Half-Life 2 Deathmatch/hl2mp/custom");
    EXPECT_EQ(RequiredFolderEnding(1), u"/common/Half-Life 2/hl2_complete");
    EXPECT_EQ(RequiredFolderEnding(2), u"/common/Half-Life 2 RTX/hl2rtx/custom");
    EXPECT_EQ(RequiredFolderEnding(4), u"/sourcemods/HL2MMod_<GAME>/custom");
    EXPECT_EQ(RequiredFolderEnding(6), u"/common/PortalRTX/portal_rtx/custom");
    // Every game's own example folder passes its test.
    for (TGame game = 0; game < GameCount; ++game) {
        // ExampleGameFolder gives the part below steamapps, so any prefix ending in "steamapps/"
        // makes a full folder.
        std::u16string folder = u"/s/steamapps/" + std::u16string(ExampleGameFolder(game));
        // Hl2Mmod's example still holds the placeholder; 6 is the length of "<GAME>", so
        // "HL2MMod_<GAME>" becomes "HL2MMod_Test".
        if (game == Games::Hl2Mmod)
            folder.replace(folder.find(u"<GAME>"), 6, u"Test");
        // For games whose example is the game folder rather than the folder chosen, the folder to
        // choose is its custom subfolder.
        if (!InstallsIntoOwnFolder(game))
            folder += u"/custom";
        EXPECT_FALSE(IsFolderMismatch(folder, game)) << game;
    }
}

// Game 1 installs straight into the chosen folder. Games 0 and 5 get "kvx" appended, and a
// trailing "/" adds no empty element before it.
TEST(InstallTargets, ClassicGamesInstallIntoTheirFolderOthersIntoKvx)
{
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2_complete", 1), std::filesystem::path("/g/hl2_complete"));
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2mp/custom", 0), std::filesystem::path("/g/hl2mp/custom/kvx"));
    EXPECT_EQ(InstallTargetFolder(u"/g/hl2mp/custom/", 0), std::filesystem::path("/g/hl2mp/custom/kvx"));
    EXPECT_EQ(InstallTargetFolder(u"/g/portal/custom", 5), std::filesystem::path("/g/portal/custom/kvx"));
}

// GameFolder is the chosen folder without its last "custom", or the chosen folder itself for game
// 1. A Portal folder with no custom part, like the empty input, gives an empty path.
TEST(InstallTargets, TheGameFolderHoldsTheChosenCustomFolderOrIsTheChosenFolder)
{
    struct Case {
        const char16_t* Chosen;
        TGame Game;
        const char* GameFolder;
    };
    for (const Case& c :
         {Case{u"/s/common/Half-Life 2 Deathmatch/hl2mp/custom", 0, "/s/common/Half-Life 2 Deathmatch/hl2mp"},
          Case{u"/s/common/Half-Life 2 Deathmatch/hl2mp/custom//", 0, "/s/common/Half-Life 2 Deathmatch/hl2mp"},
          Case{u"/s/common/Half-Life 2/hl2_complete", 1, "/s/common/Half-Life 2/hl2_complete"},
          Case{u"/s/common/Half-Life 2/hl2_complete/", 1, "/s/common/Half-Life 2/hl2_complete"},
          Case{u"/s/sourcemods/HL2MMod_x/custom", 4, "/s/sourcemods/HL2MMod_x"},
          Case{u"/s/common/Portal/portal/custom", 5, "/s/common/Portal/portal"},
          Case{u"/s/common/Portal/portal", 5, ""}, Case{u"", 0, ""}})
        EXPECT_EQ(InstallFolderOf(c.Chosen, c.Game).GameFolder, std::filesystem::path(c.GameFolder))
            << std::filesystem::path(std::u16string(c.Chosen));
}

// Extra "/" anywhere, and at the end: the same folder to every reader of a
// chosen folder, as the page saves one spelling and the checks see another.
std::vector<std::u16string> SpellingsOf(const std::u16string& folder)
{
    std::u16string doubled;
    // Every "/" becomes "//", so "/a/b" turns into "//a//b".
    for (const char16_t c : folder)
        doubled += c == u'/' ? std::u16string(u"//") : std::u16string(1, c);
    // Four spellings: one and two trailing "/", every separator doubled, and doubled with three
    // more at the end.
    return {folder + u"/", folder + u"//", doubled, doubled + u"///"};
}

// Each game's folder with the gameinfo.txt that makes it one.
void MakeGameFolders(std::initializer_list<std::filesystem::path> games)
{
    for (const std::filesystem::path& game : games) {
        std::filesystem::create_directories(game);
        KvxTest::WriteFile(game / "gameinfo.txt", "\"GameInfo\" { }");
    }
}

TEST(InstallTargets, EverySpellingOfAChosenFolderGivesTheSameFolders)
{
    namespace fs = std::filesystem;
    const KvxTest::TScratchFolder scratch;
    const fs::path common = scratch / "steamapps/common";
    const fs::path deathmatch = common / "Half-Life 2 Deathmatch/hl2mp";
    const fs::path rtx = common / "Half-Life 2 RTX/hl2rtx";
    const fs::path classic = common / "Half-Life 2/hl2_complete";
    const fs::path portal = common / "Portal/portal";
    // Deathmatch gets a lowercase custom folder and RTX an uppercase one. Portal gets none, so the
    // "not made yet" case chooses a folder that does not exist.
    MakeGameFolders({deathmatch, rtx, classic, portal});
    fs::create_directories(deathmatch / "custom");
    fs::create_directories(rtx / "Custom");
    struct Case {
        const char* What;
        TGame Game;
        fs::path Plain;
        // The chosen folder as the install takes it.
        fs::path Chosen;
    };
    // Given the game folder or custom/kvx, the chosen folder is custom. Any other folder, even
    // another game's custom, stays as given.
    const Case cases[] = {
        {"the custom folder", Games::Hl2Deathmatch, deathmatch / "custom", deathmatch / "custom"},
        {"the game's folder", Games::Hl2Deathmatch, deathmatch, deathmatch / "custom"},
        {"custom/kvx", Games::Hl2Deathmatch, deathmatch / "custom/kvx", deathmatch / "custom"},
        {"Custom under Proton", Games::Hl2Rtx, rtx / "Custom", rtx / "Custom"},
        {"the classic game's folder", Games::Hl2Classic, classic, classic},
        {"a custom folder not made yet", Games::Portal, portal / "custom", portal / "custom"},
        {"another game's custom folder", Games::Portal, deathmatch / "custom", deathmatch / "custom"},
    };
    for (const Case& c : cases) {
        const std::u16string plain = c.Plain.u16string();
        // The plain spelling sets the expected fields, and each other spelling must match it field
        // by field.
        const TInstallFolder expected = InstallFolderOf(plain, c.Game);
        ASSERT_EQ(expected.Chosen, c.Chosen.u16string()) << c.What;
        for (const std::u16string& spelled : SpellingsOf(plain)) {
            SCOPED_TRACE(std::string(c.What) + ": " + fs::path(spelled).string());
            const TInstallFolder folder = InstallFolderOf(spelled, c.Game);
            EXPECT_EQ(folder.Chosen, expected.Chosen);
            // native() compares the raw text, so a doubled or trailing separator left in a field
            // fails here, while path's own == would pass over a doubled one.
            EXPECT_EQ(folder.Target.native(), expected.Target.native());
            EXPECT_EQ(folder.Workspace.native(), expected.Workspace.native());
            EXPECT_EQ(folder.GameFolder.native(), expected.GameFolder.native());
            EXPECT_EQ(folder.FitsGame, expected.FitsGame);
            EXPECT_EQ(folder.LeadsOutTo, expected.LeadsOutTo);
            EXPECT_EQ(MissingCustomFolder(folder, c.Game), MissingCustomFolder(expected, c.Game));
            EXPECT_EQ(IsFolderMismatch(spelled, c.Game), IsFolderMismatch(plain, c.Game));
            // Every game is tried as "another", so a spelling cannot change the answer for any
            // game number.
            for (TGame other = 0; other < GameCount; ++other)
                EXPECT_EQ(IsAnotherGamesFolder(spelled, other), IsAnotherGamesFolder(plain, other)) << int(other);
            EXPECT_EQ(InstallTargetFolder(spelled, c.Game).native(), InstallTargetFolder(plain, c.Game).native());
            EXPECT_EQ(CustomFolderInGameFolder(spelled, c.Game), CustomFolderInGameFolder(plain, c.Game));
        }
    }
}

// Each way the install goes elsewhere than the folder chosen is decided here
// once, with what its line under the path names: the choice as given, and
// where a link leads.
TEST(InstallTargets, EachRedirectionOfTheChosenFolderIsNamedOnce)
{
    namespace fs = std::filesystem;
    const KvxTest::TScratchFolder scratch;
    const fs::path common = scratch / "steamapps/common";
    const fs::path deathmatch = common / "Half-Life 2 Deathmatch/hl2mp";
    const fs::path rtx = common / "Half-Life 2 RTX/hl2rtx";
    MakeGameFolders({deathmatch, rtx});
    // custom/kvx exists so that choosing it can be seen as choosing the install's own folder.
    fs::create_directories(deathmatch / "custom/kvx");
    fs::create_directories(rtx / "Custom");
    // RTX has both Custom and custom, so choosing Custom redirects to the lowercase one.
    fs::create_directories(rtx / "custom");
    // create_directory_symlink takes the target first: my-hud-folder is the link and leads to
    // deathmatch/custom.
    fs::create_directory_symlink(deathmatch / "custom", scratch / "my-hud-folder");
    struct Case {
        const char* What;
        TGame Game;
        fs::path Given;
        TFolderRedirect Redirect;
        fs::path Chosen;
    };
    const Case cases[] = {
        {"the custom folder", Games::Hl2Deathmatch, deathmatch / "custom", TFolderRedirect::None,
         deathmatch / "custom"},
        {"the game's folder", Games::Hl2Deathmatch, deathmatch, TFolderRedirect::GameFolder, deathmatch / "custom"},
        {"custom/kvx", Games::Hl2Deathmatch, deathmatch / "custom/kvx", TFolderRedirect::InstalledFolder,
         deathmatch / "custom"},
        {"Custom beside custom under Proton", Games::Hl2Rtx, rtx / "Custom", TFolderRedirect::CustomInAnotherCase,
         rtx / "custom"},
        {"custom under Proton", Games::Hl2Rtx, rtx / "custom", TFolderRedirect::None, rtx / "custom"},
        {"a link to custom", Games::Hl2Deathmatch, scratch / "my-hud-folder", TFolderRedirect::Link,
         scratch / "my-hud-folder"},
        {"the classic game's folder", Games::Hl2Classic, common / "Half-Life 2/hl2_complete", TFolderRedirect::None,
         common / "Half-Life 2/hl2_complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The trailing "/" is added only to the input. Given is still expected to equal the path
        // without it, since path == counts a trailing "/" as an extra empty element.
        const TInstallFolder folder = InstallFolderOf(c.Given.u16string() + u"/", c.Game);
        EXPECT_EQ(int(folder.Redirect), int(c.Redirect));
        EXPECT_EQ(fs::path(folder.Given), c.Given);
        EXPECT_EQ(fs::path(folder.Chosen), c.Chosen);
        // LinkLeadsTo is filled only for a link, and with the canonical target, which also
        // resolves any link inside the scratch folder's own path.
        EXPECT_EQ(folder.LinkLeadsTo,
                  c.Redirect == TFolderRedirect::Link ? fs::canonical(deathmatch / "custom") : fs::path());
    }
}

// A folder named "custom" is the game's custom folder whatever it holds: an
// addon's gameinfo.txt unpacked into it, or the game's own seen through a
// link back to the game's folder. Read back, the chosen folder gives itself.
TEST(InstallTargets, TheChosenFolderReadBackGivesItself)
{
    namespace fs = std::filesystem;
    const KvxTest::TScratchFolder scratch;
    const fs::path common = scratch / "steamapps/common";
    struct Case {
        const char* What;
        std::function<void(const fs::path& game)> Make;
        std::string Chosen; // below the game's folder
        std::string Expected;
    };
    const Case cases[] = {
        {"a stray gameinfo.txt in custom",
         [](const fs::path& game) {
             fs::create_directories(game / "custom/some_map_pack");
             KvxTest::WriteFile(game / "custom/gameinfo.txt", "\"GameInfo\" { game \"Some Map Pack\" }");
         },
         "custom", "custom"},
        {"custom a link to its own game folder",
         [](const fs::path& game) { fs::create_directory_symlink(".", game / "custom"); }, "custom", "custom"},
        {"the game's folder whose custom leads back to it",
         [](const fs::path& game) { fs::create_directory_symlink(".", game / "custom"); }, "", "custom"},
        {"custom/kvx through a custom that leads back to the game's folder",
         [](const fs::path& game) { fs::create_directory_symlink(".", game / "custom"); }, "custom/kvx", "custom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path game = common / "Half-Life 2 Deathmatch/hl2mp";
        // Each case starts from an empty tree, so a link or stray file from the case before cannot
        // leak into it.
        fs::remove_all(common);
        fs::create_directories(game);
        KvxTest::WriteFile(game / "gameinfo.txt", "\"GameInfo\" { game \"Half-Life 2 Deathmatch\" FileSystem { "
                                                  "SteamAppId 320 SearchPaths { game+mod hl2mp/custom/* } } }");
        c.Make(game);
        // An empty Chosen stands for the game folder itself.
        const fs::path chosen = c.Chosen.empty() ? game : game / c.Chosen;
        const TInstallFolder folder = InstallFolderOf(chosen.u16string(), Games::Hl2Deathmatch);
        EXPECT_EQ(fs::path(folder.Chosen), game / c.Expected);
        // Target is always the resolved chosen folder plus "kvx", even when custom is a link back
        // to the game folder.
        EXPECT_EQ(folder.Target, game / c.Expected / "kvx");
        EXPECT_EQ(folder.GameFolder, game);
        // Feeding Chosen back in, again and again, must return it unchanged, so a saved choice
        // does not drift on each read.
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(InstallFolderOf(folder.Chosen, Games::Hl2Deathmatch).Chosen, folder.Chosen) << again;
    }
}

} // namespace
