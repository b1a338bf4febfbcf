/*
 * Checks how an installed folder is judged and planned around. InstalledState compares a folder
 * against the file list its marker records. MarkerText and ParseMarker must round-trip every name
 * and read markers written with fewer or more sections. PlanInstall must name what the game mounts
 * from "custom" beside the install, the folders that stop the game, and the archives it cannot
 * open. Other tests cover TInstallLock and a transaction dropped mid-cleanup. Each case builds its
 * folders in a fresh TScratchFolder, so no case sees another's leftovers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <sys/stat.h>

#include "gamefiles/VpkWriter.h"
#include "install/InstallLock.h"
#include "install/InstallMarker.h"
#include "install/InstallTestSupport.h"
#include "install/SystemFaults.h"
#include "install/InstallTransaction.h"
#include "model/Sha256.h"
#include "packdata/PackTestSupport.h"
#include "common/TimeLimits.h"

namespace {

using namespace NS_KVX;
using KvxTest::WriteFile;
namespace fs = std::filesystem;

// A marker with no file list: the cases below show that such a folder reads as Unchanged when it
// holds only the two files WriteInstalledFolder writes, and as Changed when it holds any other
// file.
const char* const EarlierMarker = "KVX 2.3\nThis folder was installed by KVX; the next install replaces it whole.\n";

// A folder as an install leaves it: two files and the marker listing them.
void WriteInstalledFolder(const fs::path& folder)
{
    fs::create_directories(folder / "scripts");
    // Maps each path, relative to the folder, to its size in bytes and its SHA-256 hex, as filled
    // below.
    TFileList files;
    for (const auto& [path, text] : {std::pair{"scripts/hudlayout.res", "\"Resource/HudLayout.res\" {}"},
                                     std::pair{"resource/clientscheme.res", "Scheme {}"}}) {
        fs::create_directories((folder / path).parent_path());
        WriteFile(folder / path, text);
        // The size comes through string_view because text is a const char*, so the terminator is
        // not counted: "Scheme {}" gives 9, the number that AMarkerReadsAcrossVersions writes for
        // the same file.
        files[path] = {std::string_view(text).size(), Sha256Hex(text)};
    }
    // The file list is the third member of the contents; the first two are left empty.
    WriteFile(folder / InstallMarkerFileName, MarkerText("KVX 2.4\n", {{}, {}, files}));
}

TEST(InstalledFolder, RemovableOnlyWhileItHoldsExactlyTheListedFiles)
{
    struct TCase {
        const char* What;
        std::function<void(const fs::path&)> Change;
        TInstalledState Expected;
    };
    // The table sets the rules: a missing file alone gives PartlyRemoved, but a missing file with
    // any other change gives Changed; an added empty folder changes nothing; a marker that is
    // absent or foreign gives NotOurs.
    const TCase cases[] = {
        {"as installed", [](const fs::path&) {}, TInstalledState::Unchanged},
        {"a file added", [](const fs::path& f) { WriteFile(f / "notes.txt", "mine"); }, TInstalledState::Changed},
        {"a file added deeper", [](const fs::path& f) { fs::create_directories(f / "sub"); WriteFile(f / "sub/autoexec.cfg", "bind"); },
         TInstalledState::Changed},
        {"a byte edited", [](const fs::path& f) { WriteFile(f / "scripts/hudlayout.res", "\"Resource/HudLayout.res\" {!"); },
         TInstalledState::Changed},
        {"a file gone", [](const fs::path& f) { fs::remove(f / "resource/clientscheme.res"); },
         TInstalledState::PartlyRemoved},
        {"a file gone, another edited",
         [](const fs::path& f) {
             fs::remove(f / "resource/clientscheme.res");
             WriteFile(f / "scripts/hudlayout.res", "\"Resource/HudLayout.res\" {!");
         },
         TInstalledState::Changed},
        {"a link in a file's place",
         [](const fs::path& f) {
             // The real file moves outside the folder so that the link resolves to identical
             // bytes; only the link itself can then make the state Changed.
             fs::rename(f / "scripts/hudlayout.res", f / "../hudlayout.res");
             fs::create_symlink(f / "../hudlayout.res", f / "scripts/hudlayout.res");
         },
         TInstalledState::Changed},
        {"an empty folder added", [](const fs::path& f) { fs::create_directories(f / "materials/empty"); },
         TInstalledState::Unchanged},
        {"no marker", [](const fs::path& f) { fs::remove(f / InstallMarkerFileName); }, TInstalledState::NotOurs},
        {"a stranger's marker", [](const fs::path& f) { WriteFile(f / InstallMarkerFileName, "HUD 1\n"); },
         TInstalledState::NotOurs},
        {"an earlier marker, the files an install writes",
         [](const fs::path& f) { WriteFile(f / InstallMarkerFileName, EarlierMarker); }, TInstalledState::Unchanged},
        {"an earlier marker and a file of the player's",
         [](const fs::path& f) {
             WriteFile(f / InstallMarkerFileName, EarlierMarker);
             fs::create_directories(f / "sub");
             WriteFile(f / "sub/autoexec.cfg", "bind");
         },
         TInstalledState::Changed},
        {"an earlier marker and notes",
         [](const fs::path& f) {
             WriteFile(f / InstallMarkerFileName, EarlierMarker);
             WriteFile(f / "notes.txt", "mine");
         },
         TInstalledState::Changed},
    };
    // Each case gets a new scratch folder, so one case's change never carries into the next.
    for (const TCase& c : cases) {
        KvxTest::TScratchFolder scratch;
        const fs::path folder = scratch / "kvx";
        WriteInstalledFolder(folder);
        c.Change(folder);
        EXPECT_EQ(InstalledState(folder), c.Expected) << c.What;
    }
}

TEST(InstalledFolder, ALinkToAnInstallIsNotOne)
{
    KvxTest::TScratchFolder scratch;
    WriteInstalledFolder(scratch / "elsewhere");
    fs::create_symlink(scratch / "elsewhere", scratch / "kvx");
    // The folder the link leads to reads as Unchanged, but going through the link it reads as
    // NotOurs.
    EXPECT_EQ(InstalledState(scratch / "kvx"), TInstalledState::NotOurs);
}

// Every name a marker records reads back whole: a "%" that looks like an
// escape, a space between fields, a newline between records.
TEST(InstalledFolder, MarkerNamesReadBackWholeWhateverTheirBytes)
{
    KvxTest::TScratchFolder scratch;
    const fs::path folder = scratch / "kvx";
    // The last name mixes all three hazards: an escape-like "%41", a space, and a newline, plus a
    // literal "%%".
    const std::string names[] = {"scripts/%41.txt", "resource/with space.res", "materials/new\nline.vmt",
                                 "odd %41 name\n%%.txt"};
    TMarkerContents contents;
    // Files is optional; emplace makes it present and empty, so the marker writes a file list.
    contents.Files.emplace();
    for (const std::string& name : names) {
        const std::string text = "the file " + name;
        fs::create_directories((folder / name).parent_path());
        WriteFile(folder / name, text);
        (*contents.Files)[name] = {text.size(), Sha256Hex(text)};
        // The name goes into every field that holds text, so each record kind has to escape it.
        contents.GameReads.push_back({name, TSearchPathId::Mod, "/games/a b/" + name, Sha256Hex(name), "zz " + name});
        contents.GameMisses.push_back({name, TSearchPathId::Game});
        contents.GameUnreadables.push_back({name, TSearchPathId::Mod, "zz " + name});
        contents.WeaponsLeftOut.push_back(name);
    }
    const std::string marker = MarkerText("KVX 2.4\n", contents);
    WriteFile(folder / InstallMarkerFileName, marker);
    // A failure prints the marker text, so a broken escape can be seen in it.
    EXPECT_EQ(ParseMarker(marker), contents) << marker;
    EXPECT_EQ(ListedFiles(folder), *contents.Files);
    EXPECT_EQ(InstalledState(folder), TInstalledState::Unchanged);
}

// A marker records what the game had unreadable and the addon that listed
// it, and the weapons left out that the game had had; an earlier version's, without that record or without the addons,
// reads as it did. A section this version does not know,
// as a later one may write, is passed over: its lines are neither records nor
// listed files, so the install still reads as unchanged.
TEST(InstalledFolder, AMarkerReadsAcrossVersions)
{
    // 64 characters, the length of a SHA-256 hex digest.
    const std::string hash(64, 'a');
    const std::string game = "Made for the game (its number in KVX):\n1\n\n";
    const std::string reads = "The game's files merged with, names escaped (SHA-256, search path, path, where found, "
                              "addon):\n" +
                              hash + " game scripts/hud_textures.txt |gameinfo_path|hl2mp_pak_dir.vpk \n\n";
    const std::string misses = "The game's files looked for and not found, names escaped (search path, path):\n"
                               "mod scripts/weapon_pistol.txt\n\n";
    const std::string unreadablesWithoutAddons =
        "The game's files found but unreadable, names escaped (search path, path):\nmod scripts/weapon_pistol.ctx\n"
        "game scripts/mod_textures.txt\n\n";
    const std::string unreadables = "The game's files found but unreadable, names escaped (search path, path, "
                                    "addon):\nmod scripts/weapon_pistol.ctx \n"
                                    "game scripts/mod_textures.txt zzz%20addon_dir.vpk\n\n";
    const std::string weaponsLeftOut =
        "Weapon scripts the game had before and lacked, left out, names escaped:\nweapon_357.txt\n\n";
    // Holds one line shaped like a record and one shaped like a file-list entry, so the test shows
    // that neither is taken from an unknown section.
    const std::string later =
        "Something a later version records:\nmod scripts/weapon_smg1.ctx\n" + hash + " 5 x.res\n\n";
    const std::string list = "Files, names escaped (SHA-256, size in bytes, path):\n" + Sha256Hex("Scheme {}") +
                             " 9 resource/clientscheme.res\n";

    TMarkerContents earlier;
    earlier.Game = 1;
    earlier.GameReads.push_back(
        {"scripts/hud_textures.txt", TSearchPathId::Game, "|gameinfo_path|hl2mp_pak_dir.vpk", hash, ""});
    earlier.GameMisses.push_back({"scripts/weapon_pistol.txt", TSearchPathId::Mod});
    earlier.Files = TFileList{{"resource/clientscheme.res", {9, Sha256Hex("Scheme {}")}}};
    // Each expected contents is built from the one before, adding only what that marker version
    // records.
    TMarkerContents withoutAddons = earlier;
    withoutAddons.GameUnreadables = {{"scripts/weapon_pistol.ctx", TSearchPathId::Mod},
                                     {"scripts/mod_textures.txt", TSearchPathId::Game}};
    TMarkerContents today = withoutAddons;
    today.GameUnreadables.back().Addon = "zzz addon_dir.vpk";
    today.WeaponsLeftOut = {"weapon_357.txt"};

    const std::string head = "KVX 2.4\nThis folder was installed by KVX.\n";
    const std::string written = game + reads + misses + unreadables + weaponsLeftOut + list;
    struct TCase {
        const char* What;
        std::string Text;
        TMarkerContents Expected;
        // As this version writes the contents read.
        std::string Rewritten;
    };
    // Rewritten is what MarkerText gives for the parsed contents. Empty unreadable and weapon
    // lists write no section. Unreadables without addons come back with an empty addon column,
    // each line ending in a space. The later version's unknown section is dropped.
    const TCase cases[] = {
        {"an earlier version's", game + reads + misses + list, earlier, game + reads + misses + list},
        {"a version's that recorded no addons", game + reads + misses + unreadablesWithoutAddons + list, withoutAddons,
         game + reads + misses +
             "The game's files found but unreadable, names escaped (search path, path, addon):\n"
             "mod scripts/weapon_pistol.ctx \ngame scripts/mod_textures.txt \n\n" +
             list},
        {"this version's", written, today, written},
        {"a later version's", game + reads + misses + unreadables + weaponsLeftOut + later + list, today, written},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ParseMarker(head + c.Text), c.Expected);
        EXPECT_EQ(MarkerText(head, c.Expected), head + c.Rewritten);
        KvxTest::TScratchFolder scratch;
        const fs::path folder = scratch / "kvx";
        fs::create_directories(folder / "resource");
        WriteFile(folder / "resource/clientscheme.res", "Scheme {}");
        WriteFile(folder / InstallMarkerFileName, head + c.Text);
        // Every case lists only clientscheme.res with its true size and digest, so the folder must
        // read as Unchanged whatever sections surround the list.
        EXPECT_EQ(InstalledState(folder), TInstalledState::Unchanged);
    }
}

// The first entry the plan names: what the game mounts from "custom" beside
// the install, or a player's folder it keeps aside, first in the game's
// order; and a folder named as one of the game's own, which stops the game
// at its start.
TEST(InstalledFolder, ConflictsAreWhatTheGameMountsBesideTheInstall)
{
    struct TCase {
        std::vector<std::string> Folders;
        std::vector<std::string> Files;
        const char* Expected; // "" for none
        const char* Refused;  // "" for none
    };
    // From the cases: dot-named entries and the "KVX." folders are never named. An install of ours
    // at "kvx" is no conflict, but a player's "kvx" is, because it is kept aside. "A_hud" comes
    // before "b_hud". "Materials" is refused although its case differs from the game's folder
    // name.
    const TCase cases[] = {
        {{}, {}, "", ""},
        {{}, {"readme.txt", "vpk", "notes.vpk.txt.bak"}, "notes.vpk.txt.bak", ""},
        {{}, {"pak.VPK"}, "pak.VPK", ""},
        {{".hidden", ".kvx-old-1", ".kvx-staging-5-0"}, {".x.vpk"}, "", ""},
        {{"KVX.old-2", "KVX.staging-1-0", "KVX.replaced-3"}, {}, "", ""},
        {{"kvx"}, {}, "", ""},
        {{"b_hud", "A_hud"}, {}, "A_hud", ""},
        {{"the player's kvx"}, {}, "kvx", ""},
        {{"a_hud", "scripts"}, {}, "a_hud", "scripts"},
        {{"zz", "Materials", "sound"}, {}, "Materials", "Materials"},
        {{".resource", "models.old", "maps_pack"}, {"resource", "maps.vpk"}, "maps.vpk", ""},
    };
    for (const TCase& c : cases) {
        KvxTest::TScratchFolder custom;
        for (const std::string& folder : c.Folders) {
            if (folder == "the player's kvx") {
                fs::create_directories(custom / "kvx");
                WriteFile(custom / "kvx/notes.txt", "mine");
            } else if (folder == "kvx") {
                WriteInstalledFolder(custom / "kvx");
            } else {
                fs::create_directories(custom / folder);
            }
        }
        for (const std::string& file : c.Files)
            WriteFile(custom / file, "x");
        TInstallContext context;
        TInstallTransaction install(context);
        const TPlannedInstall planned =
            PlanInstall(Games::Hl2Deathmatch, custom.Path.u16string(), custom.Path, install);
        ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
        const TInstallPlan& plan = planned.Plan;
        const fs::path kept = plan.KeptNameOf(custom / "kvx");
        // The first entry in LoadedBeside, or, when there is none, "kvx" if the plan keeps a
        // player's folder of that name aside; otherwise an empty path, whose filename compares
        // equal to "".
        const fs::path loaded = plan.LoadedBeside.empty() ? kept.empty() ? fs::path() : custom / "kvx"
                                                          : plan.LoadedBeside.front();
        const fs::path refused = plan.StopsTheGame.empty() ? fs::path() : plan.StopsTheGame.front();
        EXPECT_EQ(loaded.filename().string(), c.Expected)
            << ::testing::PrintToString(c.Folders) << ::testing::PrintToString(c.Files);
        EXPECT_EQ(refused.filename().string(), c.Refused)
            << ::testing::PrintToString(c.Folders) << ::testing::PrintToString(c.Files);
    }
    // A custom folder that does not exist ends the plan with FolderNotFound and never gets as far
    // as Ready.
    TInstallContext context;
    TInstallTransaction install(context);
    EXPECT_EQ(PlanInstall(Games::Hl2Deathmatch, u"/nonexistent/custom", {}, install).Outcome,
              TPlanOutcome::FolderNotFound);
}

// Of the archives beside ours, only those the game cannot open either are
// named as loading nothing: one of more entries than our reader keeps of
// one archive opens all the same.
TEST(InstalledFolder, OnlyArchivesTheGameCannotOpenAreNamedAsLoadingNothing)
{
    KvxTest::TScratchFolder custom;
    WriteFile(custom / "broken.vpk", "x");
    // Holds one entry more than MaxVpkEntries, so the reader keeps only part of it, while the game
    // still opens it.
    KvxTest::WriteBytes(custom / "large_dir.vpk", KvxTest::FillerVpkDirectory(MaxVpkEntries + 1, "materials", "vtf"));
    KvxTest::WriteVpk(custom.Path, "good", {{"scripts/hud_textures.txt", "icons"}});
    TInstallContext context;
    TInstallTransaction install(context);
    const TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.Path.u16string(), custom.Path, install);
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    // All three archives count as mounted beside ours, the broken one included.
    EXPECT_EQ(planned.Plan.LoadedBeside.size(), 3u);
    EXPECT_EQ(planned.Plan.UnopenableArchives, std::vector<fs::path>{custom / "broken.vpk"});
}

// The lock leaves nothing in the folder; an earlier version's lock file goes, anything else there stays and is named.
TEST(InstalledFolder, LockNeverWaitsAndLeavesNothing)
{
    KvxTest::TScratchFolder custom;
    TInstallContext context;
    const fs::path old = custom / OldInstallLockFileName;
    // Each maker puts a pipe, a folder or a link to nothing where the old lock file would be.
    for (const auto& make : KvxTest::NonFileEntryMakers()) {
        ASSERT_TRUE(make(old));
        const auto start = std::chrono::steady_clock::now();
        TInstallLock lock;
        EXPECT_EQ(lock.Take(custom.Path, context), TInstallLock::TResult::OddOldLockEntry);
        // Timed against AtOnce: the lock must refuse at once, never waiting on the odd entry.
        // Opening a pipe for reading blocks until a writer opens it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, KvxTest::AtOnce());
        EXPECT_FALSE(lock.Held());
        // symlink_status is used so that a link to nothing still counts as present; exists through
        // the link would report it missing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(old)));
        fs::remove(old);
    }

    // A plain old lock file is no obstacle: it is taken over, and the empty-folder check below
    // shows it is removed.
    WriteFile(old, "");
    {
        TInstallLock lock;
        ASSERT_EQ(lock.Take(custom.Path, context), TInstallLock::TResult::Taken);
        TInstallLock other;
        // A second lock in the same process is refused while the first is held.
        EXPECT_EQ(other.Take(custom.Path, context), TInstallLock::TResult::HeldElsewhere);
    }
    // Once both locks are gone, nothing is left in the folder, not even the old lock file.
    EXPECT_TRUE(fs::is_empty(custom.Path));
    TInstallLock again;
    EXPECT_EQ(again.Take(custom.Path, context), TInstallLock::TResult::Taken);
}

// A transaction dropped before its commit removes its staging folder; when
// that folder's listing breaks off, nothing escapes the destructor and the
// next plan finds what stayed as a leftover of ours.
TEST(InstalledFolder, ADroppedInstallWhoseListingBreaksOffEndsQuietly)
{
    KvxTest::TScratchFolder scratch;
    const fs::path custom = scratch / "custom";
    fs::create_directories(custom);
    TInstallContext context;
    auto install = std::make_unique<TInstallTransaction>(context);
    TPlannedInstall planned = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), scratch.Path, *install);
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    // Begin gets the plan as a shared const pointer; the transaction and its staging folder exist
    // from here on.
    ASSERT_TRUE(install->Begin(std::make_shared<const TInstallPlan>(std::move(planned.Plan))));
    const fs::path staging = install->TreeRoot();
    for (const char* name : {"resource/clientscheme.res", "scripts/hudlayout.res", "media/startupvids.txt"}) {
        fs::create_directories((staging / name).parent_path());
        ASSERT_TRUE(install->WriteFile(staging / name, "\"Resource\" {}"));
    }
    {
        // While broken is in scope, listing the entries whose names start with ".kvx-staging-"
        // breaks off, and the transaction is destroyed inside that scope.
        const KvxTest::TListingBreaksOff broken(custom, ".kvx-staging-");
        install.reset();
    }
    // The marker still in staging shows that the cleanup stopped part way; if it is gone, the
    // listing never broke off and the test proves nothing.
    EXPECT_TRUE(fs::exists(staging / InstallMarkerFileName)) << "the listing did not break off";
    TInstallTransaction nextInstall(context);
    const TPlannedInstall next = PlanInstall(Games::Hl2Deathmatch, custom.u16string(), scratch.Path, nextInstall);
    // What stayed behind is named as a leftover of ours, not as a player's folder.
    EXPECT_EQ(next.Plan.Leftovers, std::vector<fs::path>{staging});
}

} // namespace
