// What Steam's app manifests and app folders tell an install: the folder of
// an app that a gameinfo.txt names by id, the language the game runs in, and
// whether it runs through Proton.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "gamefiles/VpkWriter.h"
#include "packdata/PackTestSupport.h"
#include "steam/SteamAppManifests.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
namespace fs = std::filesystem;

// Builds an appmanifest in KeyValues form with the given id and installdir. A non-empty language
// adds a UserConfig block holding it, and an empty one leaves the block out, which the "no
// language" case relies on.
std::string Manifest(const std::string& appId, const std::string& installDir, const std::string& language = "")
{
    std::string text = "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId + "\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"A game\"\n"
                       "\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"" + installDir + "\"\n";
    if (!language.empty())
        text += "\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"" + language + "\"\n\t}\n";
    return text + "}\n";
}

// An installdir that climbs out of common ("../../elsewhere") or names a folder below a folder
// ("a/b") gives an empty folder and language. So does text whose root is not AppState, or text
// that does not close. "Russian" must come back as "russian", so the language is read without
// regard to case.
TEST(SteamAppManifests, ReadTheFolderAndLanguageOfEachApp)
{
    struct TCase {
        const char* What;
        std::string Text;
        const char* InstallDir;
        const char* Language;
    };
    const TCase cases[] = {
        {"a game run in Russian", Manifest("320", "Half-Life 2 Deathmatch", "Russian"), "Half-Life 2 Deathmatch",
         "russian"},
        {"no language", Manifest("243750", "Source SDK Base 2013 Multiplayer"), "Source SDK Base 2013 Multiplayer", ""},
        {"a folder outside common", Manifest("1", "../../elsewhere"), "", ""},
        {"a folder below a folder", Manifest("1", "a/b"), "", ""},
        {"no manifest", "\"libraryfolders\" { \"installdir\" \"x\" }", "", ""},
        {"not KeyValues", "\"AppState\" {", "", ""},
    };
    for (const TCase& c : cases) {
        // Each case is parsed on its own from text alone, with no files involved.
        const TSteamAppManifest manifest = ParseSteamAppManifest(c.Text);
        EXPECT_EQ(manifest.InstallDir, c.InstallDir) << c.What;
        EXPECT_EQ(manifest.Language, c.Language) << c.What;
    }
}

// App 320 is in both libraries, and the first one's manifest decides its folder and language. App
// 7's manifest in the first library names ".." as its folder, which is refused, so app 7 is still
// found in the second library. A manifest that cannot be used does not hide a later one.
TEST(SteamAppManifests, AppsAreFoundInTheFirstLibraryThatHasThem)
{
    TScratchFolder scratch;
    const fs::path first = scratch / "first", second = scratch / "second";
    WriteBytes(first / "steamapps/appmanifest_320.acf", Manifest("320", "Half-Life 2 Deathmatch", "russian"));
    WriteBytes(second / "steamapps/appmanifest_220.acf", Manifest("220", "Half-Life 2"));
    WriteBytes(second / "steamapps/appmanifest_320.acf", Manifest("320", "Elsewhere", "german"));
    WriteBytes(first / "steamapps/appmanifest_7.acf", "\"AppState\" { \"installdir\" \"..\" }");
    WriteBytes(second / "steamapps/appmanifest_7.acf", Manifest("7", "Seven"));
    // A pipe in a manifest's place is no file: it is passed over, never waited on.
    fs::create_directories(first / "steamapps");
    // The test stops here if the pipe could not be made, since a missing entry would pass the
    // no-wait check without testing it.
    ASSERT_EQ(::mkfifo((first / "steamapps/appmanifest_8.acf").c_str(), 0600), 0);

    // The libraries are given in order, and that order decides which one wins when an id appears
    // twice.
    const TSteamAppsInfo steam = SteamAppsIn({first, second});
    EXPECT_EQ(steam.AppFolder("320"), first / "steamapps/common/Half-Life 2 Deathmatch");
    EXPECT_EQ(steam.AppFolder("220"), second / "steamapps/common/Half-Life 2");
    EXPECT_EQ(steam.AppFolder("7"), second / "steamapps/common/Seven");
    // Ids that have no manifest, the empty id, one with a path in it, and one with a letter all
    // give an empty path. Id "8", the pipe, is among them.
    for (const char* unknown : {"8", "999", "", "../320", "3a"})
        EXPECT_EQ(steam.AppFolder(unknown), fs::path()) << unknown;
    EXPECT_EQ(steam.AppLanguage("320"), "russian");
    // An app whose manifest has no language, and an unknown id, both read as "english".
    EXPECT_EQ(steam.AppLanguage("220"), "english");
    EXPECT_EQ(steam.AppLanguage("999"), "english");
}

// The library is the folder above steamapps: the game folder is steamapps/common/<app>/<game>, so
// climbing three levels from it gives "mnt/Games Library". With no Steam under the given home,
// only that library is found. A game outside any steamapps folder has none.
TEST(SteamAppManifests, TheGamesOwnLibraryComesFirst)
{
    TScratchFolder scratch;
    const fs::path library = scratch / "mnt/Games Library";
    EXPECT_EQ(LibrariesOfGame(library / "steamapps/common/Half-Life 2 Deathmatch/hl2mp", scratch / "nohome"),
              std::vector<fs::path>{library});
    EXPECT_TRUE(LibrariesOfGame(scratch / "loose/hl2mp", scratch / "nohome").empty());
}

// The RTX games run through Proton by their id; any other game when its app
// folder holds a Windows build and no Linux launcher.
TEST(SteamAppManifests, AWindowsBuildWithoutALinuxLauncherRunsThroughProton)
{
    struct TCase {
        const char* What;
        TGame Game;
        const char* GameFolder;             // below steamapps
        std::vector<const char*> Launchers; // in the folder above the game folder
        bool Proton;
    };
    const char* const deathmatch = "common/Half-Life 2 Deathmatch/hl2mp";
    const TCase cases[] = {
        {"a Windows build alone", Games::Hl2Deathmatch, deathmatch, {"hl2.exe"}, true},
        {"a Windows build in capitals", Games::Hl2Update, "common/Half-Life 2 Update/hl2", {"HL2.EXE"}, true},
        {"beside a Linux build", Games::Hl2Deathmatch, deathmatch, {"hl2.exe", "hl2_linux"}, false},
        {"beside a launcher script", Games::Portal, "common/Portal/portal", {"hl2.exe", "hl2.sh"}, false},
        {"no build", Games::Hl2Deathmatch, deathmatch, {}, false},
        {"a mod, which has no app folder", Games::Hl2Mmod, "sourcemods/HL2MMod_Beta", {"hl2.exe"}, false},
        {"an RTX game, by its id", Games::Hl2Rtx, "common/Half-Life 2 RTX/hl2rtx", {"hl2.exe", "hl2_linux"}, true},
    };
    TScratchFolder scratch;
    // Each case gets its own library folder, named by its index, so launchers written for one case
    // never appear in another case's app folder.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        const fs::path gameFolder = scratch / ("library" + std::to_string(i)) / "steamapps" / c.GameFolder;
        fs::create_directories(gameFolder);
        // Empty files are enough, so the check goes by name. "HL2.EXE" still counts as a Windows
        // build. "hl2_linux" or "hl2.sh" beside it keeps a game off Proton, unless it is an RTX
        // game, which runs through Proton by its id.
        for (const char* launcher : c.Launchers)
            WriteBytes(gameFolder.parent_path() / launcher, "");
        EXPECT_EQ(RunsThroughProton(c.Game, gameFolder), c.Proton) << c.What;
    }
}

} // namespace
