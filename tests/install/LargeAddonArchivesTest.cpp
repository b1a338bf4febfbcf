// The install over a game whose player keeps large addon archives beside
// ours: the reader keeps of each archive only the entries the install looks
// up, so an addon of any size gives the files the game reads from it, many
// of them leave no part of ours out, and a file past a bound of ours stops
// the lookup there, never handing it to a place below that the game does
// not read. Judged by the game contract and by python3-vdf.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gamefiles/GameFileMerge.h"
#include "gamefiles/VpkWriter.h"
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

    TPlannedInstall Plan()
    {
        TInstallContext context(Hooks);
        TInstallTransaction install(context);
        return PlanInstall(Games::Hl2Deathmatch, Custom.u16string(), Home, install);
    }

    // The install task into "custom/kvx", and what it asked of the game.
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
};

// An addon archive of 400,001 entries, mounted after ours, most of them in
// the folder of the icon list it holds: the plan leaves nothing out, and the
// install lays our icons over the addon's list, its own icon kept, as the
// game reads the list from that archive.
TEST_F(LargeAddonArchives, AnAddonOfMoreEntriesThanWeKeepGivesItsIconList)
{
    const fs::path addonList = Scratch / "addon_hud_textures.txt";
    WriteFile(addonList, AddonIconList());
    WriteBytes(Custom / "zzz_big.vpk",
               FillerVpkDirectory(MaxVpkEntries, "scripts", "txt", {{HudTextures, ReadFile(addonList)}}));

    const TPlannedInstall planned = Plan();
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    EXPECT_TRUE(planned.Plan.PartsLeftOut.empty());
    TGameFilesUsed used;
    ASSERT_TRUE(Install(used));
    EXPECT_TRUE(used.Unreadable.empty());
    EXPECT_TRUE(used.PastOurBounds.empty());
    EXPECT_EQ(KeptInOurs(addonList), "");
    const std::vector<std::string> ours = IconNames(ReadFile(Custom / "kvx" / HudTextures));
    EXPECT_NE(std::find(ours.begin(), ours.end(), AddonIcon), ours.end());
    EXPECT_EQ(ContractUnmet(), "");
}

// Twenty addon archives of 20,001 entries each in the folder of the
// scripts, mounted after ours and holding none of the files the install
// reads: the game's own files are all found below them.
TEST_F(LargeAddonArchives, ManyLargeAddonArchivesLeaveNoPartOut)
{
    const std::string archive = FillerVpkDirectory(20001, "scripts", "txt");
    for (int i = 0; i < 20; ++i)
        WriteBytes(Custom / ("zz_addon" + std::to_string(100 + i).substr(1) + ".vpk"), archive);

    const TPlannedInstall planned = Plan();
    ASSERT_EQ(planned.Outcome, TPlanOutcome::Ready);
    EXPECT_TRUE(planned.Plan.PartsLeftOut.empty());
    EXPECT_TRUE(planned.Plan.WeaponsLeftOut.empty());
    TGameFilesUsed used;
    ASSERT_TRUE(Install(used));
    EXPECT_TRUE(used.Unreadable.empty());
    EXPECT_EQ(KeptInOurs(Stock / HudTextures), "");
    EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/weapon_pistol.txt"));
    EXPECT_EQ(ContractUnmet(), "");

    // Every file the install looked up is one its reader keeps of the
    // archives from the start: none makes it read them all again.
    const std::vector<std::string> kept = GameFilesMerged();
    std::vector<std::string> asked = used.Unreadable;
    for (const TGameFileRead& read : used.Reads)
        asked.push_back(read.Path);
    for (const TGameFileAsked& miss : used.Misses)
        asked.push_back(miss.Path);
    for (const std::string& path : asked)
        EXPECT_NE(std::find(kept.begin(), kept.end(), path), kept.end()) << path;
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
