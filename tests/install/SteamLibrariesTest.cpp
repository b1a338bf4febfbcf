// Finding the game's folder in the Steam libraries of this machine, and the
// install page that starts with it.

#include <QLineEdit>

#include "install/InstallTestSupport.h"
#include "install/SteamLibraries.h"
#include "install/U_InstallToGame.h"
#include "platform/FakeDialogs.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

struct TVdfCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> Folders;
};

const TVdfCase VdfCases[] = {
    {"current layout",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/me/.local/share/Steam\"\n\t\t\"label\"\t\t\"\"\n"
     "\t\t\"apps\"\n\t\t{\n\t\t\t\"220\"\t\t\"4\"\n\t\t}\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam "
     "Library\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"320\"\t\t\"1\"\n\t\t}\n\t}\n}\n",
     {"/home/me/.local/share/Steam", "/mnt/games/Steam Library"}},
    {"older layout", "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"1\"\t\t\"/mnt/ssd/SteamLibrary\"\n}\n",
     {"/mnt/ssd/SteamLibrary"}},
    {"escaped backslashes and a comment",
     "// written by Steam\n\"libraryfolders\" { \"1\" { \"path\" \"/mnt/odd\\\\name\" } }", {"/mnt/odd\\name"}},
    {"a path key deeper down is not a library", "\"libraryfolders\" { \"1\" { \"apps\" { \"path\" \"/nope\" } } }", {}},
    {"not KeyValues", "}}} \"path\" \"/nope\"", {}},
    {"empty file", "", {}},
};

TEST(SteamLibraries, ReadsTheLibraryFoldersOfBothLayouts)
{
    for (const TVdfCase& test : VdfCases) {
        std::vector<std::string> found;
        for (const std::filesystem::path& folder : LibraryFoldersInVdf(test.Text))
            found.push_back(folder.string());
        EXPECT_EQ(found, test.Folders) << test.Name;
    }
}

class SteamLibrariesOnDisk : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        Home = Scratch / "home";
        Default = Home / ".local/share/Steam";
        Second = Scratch / "disk2/SteamLibrary";
        fs::create_directories(Default / "steamapps");
        fs::create_directories(Second / "steamapps");
        // The second library twice and one that is gone: each library once, only those there.
        WriteFile(Default / "steamapps/libraryfolders.vdf",
                  "\"libraryfolders\"\n{\n\t\"0\" { \"path\" \"" + Default.string() + "\" }\n\t\"1\" { \"path\" \"" +
                      Second.string() + "\" }\n\t\"2\" { \"path\" \"" + Second.string() + "/\" }\n\t\"3\" { \"path\" \"" +
                      (Scratch / "unplugged").string() + "\" }\n}\n");
    }

    fs::path Home, Default, Second;
};

TEST_F(SteamLibrariesOnDisk, FindsEachGameInTheLibraryThatHasIt)
{
    EXPECT_EQ(SteamLibraries(Home), (std::vector<fs::path>{Default, Second}));
    EXPECT_EQ(SteamLibraries(Scratch / "nobody"), std::vector<fs::path>{});

    struct TGameCase {
        TGame Game;
        fs::path Library;
        const char* Folder;  // made below steamapps
        const char* Found;   // expected below steamapps; null: none
    };
    const TGameCase cases[] = {
        {Games::Hl2Deathmatch, Second, "common/Half-Life 2 Deathmatch/hl2mp/custom",
         "common/Half-Life 2 Deathmatch/hl2mp/custom"},
        {Games::Hl2Classic, Default, "common/Half-Life 2/hl2_complete", "common/Half-Life 2/hl2_complete"},
        {Games::Portal, Default, "common/Portal/portal", nullptr},  // no "custom" folder yet
        {Games::PortalRtx, Second, "common/PortalRTX/portal_rtx/custom", "common/PortalRTX/portal_rtx/custom"},
        {Games::Hl2Mmod, Default, "sourcemods/HL2MMod_Beta/custom", "sourcemods/HL2MMod_Beta/custom"},
    };
    for (const TGameCase& test : cases) {
        fs::create_directories(test.Library / "steamapps" / test.Folder);
        const auto found = FindGameInstallFolder(test.Game, SteamLibraries(Home));
        if (test.Found)
            EXPECT_EQ(found, std::optional<fs::path>(test.Library / "steamapps" / test.Found)) << test.Folder;
        else
            EXPECT_EQ(found, std::nullopt) << test.Folder;
    }
    // Of two MMOD games the first by name; a mod folder without "custom" does not count.
    fs::create_directories(Default / "steamapps/sourcemods/HL2MMod_Alpha");
    fs::create_directories(Second / "steamapps/sourcemods/HL2MMod_Aaa/custom");
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Mmod, SteamLibraries(Home)),
              std::optional<fs::path>(Default / "steamapps/sourcemods/HL2MMod_Beta/custom"));
    EXPECT_EQ(FindGameInstallFolder(Games::Hl2Rtx, SteamLibraries(Home)), std::nullopt);
}

TEST_F(SteamLibrariesOnDisk, InstallPageStartsWithTheFolderFoundWhenNoneIsStored)
{
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Home.string()));
    Dialogs::TFakeDialogsScope dialogs;
    const fs::path custom = Second / "steamapps/common/Half-Life 2 Update/hl2/custom";
    fs::create_directories(custom);
    Settings().Installation.Game = Games::Hl2Update;

    Settings().Installation.UnpackPath.clear();
    auto page = std::make_unique<TF_InstallToGame>(nullptr);
    page->show();
    EXPECT_EQ(page->TE_Path->text().toStdString(), custom.string());
    EXPECT_EQ(Settings().Installation.UnpackPath, custom.u16string());

    // A stored folder is the player's choice and stays.
    const fs::path own = Scratch / "my games/hl2/custom";
    Settings().Installation.UnpackPath = own.u16string();
    page = std::make_unique<TF_InstallToGame>(nullptr);
    page->show();
    EXPECT_EQ(page->TE_Path->text().toStdString(), own.string());
    EXPECT_TRUE(dialogs->Calls().empty());
    page.reset();
    qputenv("HOME", savedHome);
}

} // namespace
