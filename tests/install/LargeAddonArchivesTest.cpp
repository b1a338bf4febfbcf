// The install over a game whose player keeps large addon archives beside
// ours, through the plan and the install as the page runs them: the game is
// read once, the plan's reading handed on to the install, and each archive
// keeps only the entries looked up, so addons of any size give the files
// the game reads from them, many of them leave no part of ours out, and a
// file past a bound of ours stops the lookup there, never handing it to a
// place below that the game does not read. Judged by the game contract and
// by python3-vdf.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gamefiles/GameFileMerge.h"
#include "gamefiles/VpkWriter.h"
#include "install/InstallMarker.h"
#include "install/InstallPlan.h"
#include "install/InstallTask.h"
#include "install/InstallTestSupport.h"
#include "install/InstallTransaction.h"
#include "install/MergedParts.h"
#include "model/TextConversions.h"
#include "packdata/PackedTemplates.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const std::string HudTextures = "scripts/hud_textures.txt";
const std::string AddonIcon = "zzz_big_icon";

// What the plan and the install that carried it out gave.
struct TPlannedAndInstalled {
    TPlannedInstall Planned;
    bool Installed = false;
    std::optional<TInstallFailure> Failure;
    std::vector<std::string> Unreadable;
    std::vector<fs::path> PastOurBounds;
    // What the install's marker says it read and missed of the game.
    TMarkerContents Recorded;
};

class LargeAddonArchives : public InstallTest {
protected:
    fs::path Custom;
    fs::path Stock = Scratch / "stock";
    fs::path Home = Scratch / "home";

    void SetUp() override
    {
        InstallTest::SetUp();
        Custom = MakeFakeGame(Scratch / "Steam/steamapps", Games::Hl2Deathmatch, "intact", Stock);
        Settings().Installation.Game = Games::Hl2Deathmatch;
        // The style that merges the most of the game's files.
        Settings().HudBuilder.HudStyle = HudStyles::RezedIdo;
        Settings().Installation.UnpackPath = Custom.u16string();
    }

    // The plan, then the install carrying it out as the page does, every
    // question answered Yes, each within the default bounds.
    TPlannedAndInstalled PlanAndInstall()
    {
        TPlannedAndInstalled result;
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        result.Planned = PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Home, install);
        if (result.Planned.Outcome != TPlanOutcome::Ready)
            return result;
        result.Installed =
            RunInstall(install, std::make_shared<const TInstallPlan>(result.Planned.Plan), Packs(), Settings());
        result.Failure = install.Failure();
        for (const TUnreadableGameFile& file : install.UnreadableGameFiles())
            result.Unreadable.push_back(file.Path);
        result.PastOurBounds = install.GameFilesPastOurBounds();
        result.Recorded = RecordedContents(Custom / "kvx");
        return result;
    }

    // The install task alone into "custom/kvx", and what it asked of the game.
    bool Install(TGameFilesUsed& used)
    {
        TInstallContext context(Hooks);
        TDirectFileWriter out(context);
        const TInstallFolder folder = InstallFolderOf(Custom.u16string(), Games::Hl2Deathmatch);
        return InstallToGame(Packs(), Settings(), folder, folder.Target, out, context, &used);
    }

    // The game's stock icon list with one icon of the addon's own.
    std::string AddonIconList() const
    {
        std::string icons = ReadFile(Stock / HudTextures);
        const std::size_t textureDataEnd = icons.rfind('}', icons.rfind('}') - 1);
        icons.insert(textureDataEnd,
                     "\t\"" + AddonIcon +
                         "\"\n\t\t{\n\t\t\t\"file\"\t\"sprites/640hud1\"\n\t\t\t\"x\"\t\"0\"\n"
                         "\t\t\t\"y\"\t\"0\"\n\t\t\t\"width\"\t\"24\"\n\t\t\t\"height\"\t\"24\"\n\t\t}\n\t");
        return icons;
    }

    // check_merged_files.py: every value of `theirs` is in our installed
    // list under the same keys, but where our own list defines an icon,
    // which replaces theirs whole.
    std::string KeptInOurs(const fs::path& theirs) const
    {
        std::string command = "/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_merged_files.py '" +
                              theirs.string() + "' '" + (Custom / "kvx" / HudTextures).string() + "'";
        const std::string ours = ReadPackedEntryWithReplacements(ShippedPacks(), 0, "HudScripts.kelmsdata",
                                                                 {{"###REPLACE_ME__ADDL_MMOD###", ""}});
        for (const std::string& icon : IconNames(ours))
            command += " 'sprites/hud_textures/texturedata/" + ToLowerString(icon) + "/'";
        return Run(command);
    }

    // check_game_contract.py over the installed tree.
    std::string ContractUnmet() const
    {
        return Run("/usr/bin/python3 -B " KVX_SOURCE_DIR "tests/install/check_game_contract.py " KVX_SOURCE_DIR
                   "tests/install/contract '" +
                   (Custom / "kvx").string() + "' " + std::to_string(Games::Hl2Deathmatch) +
                   " intact " KVX_SOURCE_DIR "tests/install/contract-waivers.tsv");
    }

    // What the command printed when it failed; "" when it passed.
    std::string Run(const std::string& command) const
    {
        const fs::path report = Scratch / "check.report";
        const int status = std::system((command + " > '" + report.string() + "' 2>&1").c_str());
        return status == 0 ? std::string() : ReadFile(report);
    }

    static std::string Said(const std::optional<TInstallFailure>& failure)
    {
        return failure ? std::to_string(int(failure->Action)) + " " + failure->Path.string() + " bound " +
                             std::to_string(int(failure->Bound)) + " by " + std::to_string(int(failure->PassedBy))
                       : "no failure noted";
    }
};

// Addon archives of 400,001 entries each (about 10 MB of directory),
// mounted after ours, the last of them holding the icon list among its
// other entries: the plan leaves nothing out, and the install lays our
// icons over the addon's list, its own icon kept, as the game reads the list
// from that archive. Read once per archive, four of them stay far within
// the bound; read for each question the plan asked, they passed it.
TEST_F(LargeAddonArchives, AddonsOfMoreEntriesThanWeKeepGiveTheirIconList)
{
    struct TCase {
        const char* What;
        int Archives;
        // Where the archives' other entries lie.
        const char* Folder;
    };
    const TCase cases[] = {
        {"one archive, its other entries in another folder", 1, "materials/big"},
        {"one archive, its other entries beside the list", 1, "scripts"},
        {"four archives", 4, "scripts"},
    };
    const fs::path addonList = Scratch / "addon_hud_textures.txt";
    WriteFile(addonList, AddonIconList());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        std::string last;
        for (int i = 1; i <= c.Archives; ++i) {
            last = "zzz_big" + std::to_string(i) + ".vpk";
            const std::vector<TVpkFile> files =
                i == c.Archives ? std::vector<TVpkFile>{{HudTextures, ReadFile(addonList)}} : std::vector<TVpkFile>{};
            WriteBytes(Custom / last,
                       FillerVpkDirectory(MaxVpkEntries + (files.empty() ? 1 : 0), c.Folder, "txt", files));
        }

        const TPlannedAndInstalled result = PlanAndInstall();
        ASSERT_EQ(result.Planned.Outcome, TPlanOutcome::Ready) << Said(result.Planned.Failure);
        EXPECT_TRUE(result.Planned.Plan.PartsLeftOut.empty());
        ASSERT_TRUE(result.Installed) << Said(result.Failure);
        EXPECT_TRUE(result.Unreadable.empty());
        EXPECT_TRUE(result.PastOurBounds.empty());
        EXPECT_TRUE(
            std::any_of(result.Recorded.GameReads.begin(), result.Recorded.GameReads.end(),
                        [&last](const TGameFileRead& read) { return read.Path == HudTextures && read.Addon == last; }));
        EXPECT_EQ(KeptInOurs(addonList), "");
        const std::vector<std::string> ours = IconNames(ReadFile(Custom / "kvx" / HudTextures));
        EXPECT_NE(std::find(ours.begin(), ours.end(), AddonIcon), ours.end());
        EXPECT_EQ(ContractUnmet(), "");
        for (int i = 1; i <= c.Archives; ++i)
            fs::remove(Custom / ("zzz_big" + std::to_string(i) + ".vpk"));
    }
}

// Twenty addon archives of 20,001 entries each, mounted after ours and
// holding none of the files the install reads, whether their entries lie in
// the folder of the scripts or another: the game's own files are all found
// below them, and none is left out.
TEST_F(LargeAddonArchives, ManyLargeAddonArchivesLeaveNoPartOut)
{
    for (const char* folder : {"materials/big", "scripts"}) {
        SCOPED_TRACE(folder);
        const std::string archive = FillerVpkDirectory(20001, folder, "txt");
        for (int i = 0; i < 20; ++i)
            WriteBytes(Custom / ("zz_addon" + std::to_string(100 + i).substr(1) + ".vpk"), archive);

        const TPlannedAndInstalled result = PlanAndInstall();
        ASSERT_EQ(result.Planned.Outcome, TPlanOutcome::Ready) << Said(result.Planned.Failure);
        EXPECT_TRUE(result.Planned.Plan.PartsLeftOut.empty());
        EXPECT_TRUE(result.Planned.Plan.WeaponsLeftOut.empty());
        ASSERT_TRUE(result.Installed) << Said(result.Failure);
        EXPECT_TRUE(result.Unreadable.empty());
        EXPECT_TRUE(std::any_of(result.Recorded.GameReads.begin(), result.Recorded.GameReads.end(),
                                [](const TGameFileRead& read) { return read.Path == HudTextures; }));
        EXPECT_EQ(KeptInOurs(Stock / HudTextures), "");
        EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/weapon_pistol.txt"));
        EXPECT_EQ(ContractUnmet(), "");

        // Every file the install looked up is one the archives keep from the
        // start: none makes it read them all again.
        const std::vector<std::string> kept = GameFilesMerged();
        std::vector<std::string> asked = result.Unreadable;
        for (const TGameFileRead& read : result.Recorded.GameReads)
            asked.push_back(read.Path);
        for (const TGameFileAsked& miss : result.Recorded.GameMisses)
            asked.push_back(miss.Path);
        for (const std::string& path : asked)
            EXPECT_NE(std::find(kept.begin(), kept.end(), path), kept.end()) << path;
    }
}

// Addon archives whose directories together pass the bound of the plan's
// reading: the plan ends naming the archives' directories as what passed
// it, never the game's files.
TEST_F(LargeAddonArchives, DirectoriesPastTheBoundAreNamedAsSuch)
{
    const std::string archive = FillerVpkDirectory(100000, "materials/big", "txt");
    for (int i = 0; i < 4; ++i)
        WriteBytes(Custom / ("zz_addon" + std::to_string(i) + ".vpk"), archive);
    TInstallContext context(Hooks);
    TInstallTransaction install(context);
    const TPlannedInstall planned =
        PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Home, install, {.MaxBytes = 8u << 20});
    ASSERT_EQ(planned.Outcome, TPlanOutcome::ReadingBound);
    ASSERT_TRUE(planned.Failure.has_value());
    EXPECT_EQ(planned.Failure->Bound, TReadBound::Bytes);
    EXPECT_EQ(planned.Failure->PassedBy, TReadCost::ArchiveDirectories);
}

// An addon whose icon list our reader will not read (its entry passes the
// bound of one file): the install leaves the icons out and names the
// archive, never taking the game's own list below it for what the game
// reads.
TEST_F(LargeAddonArchives, AFilePastOurBoundStopsTheLookupThere)
{
    WriteBytes(Custom / "zzz_big.vpk", OneEntryVpkDirectory("scripts", "hud_textures", "txt", MaxVpkEntrySize + 1));

    TGameFilesUsed used;
    ASSERT_TRUE(Install(used));
    EXPECT_EQ(used.Unreadable, std::vector<std::string>{HudTextures});
    EXPECT_EQ(used.PastOurBounds, std::vector<fs::path>{Custom / "zzz_big.vpk"});
    EXPECT_FALSE(fs::exists(Custom / "kvx" / HudTextures)) << "merged with a list the game does not read";
    for (const TGameFileRead& read : used.Reads)
        EXPECT_NE(read.Path, HudTextures) << read.Source;
}

} // namespace
