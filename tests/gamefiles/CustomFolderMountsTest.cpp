// The engine's own order for a "folder/*" search path, as filesystem_init.cpp
// mounts it: names sorted with ASCII letters in any case, and every entry
// sorted just before a "<p>_dir.vpk" whose name starts with "<p>" dropped.

#include <gtest/gtest.h>

#include "gamefiles/CustomFolderMounts.h"
#include "packdata/PackTestSupport.h"

namespace {

using namespace NS_KVX;

std::vector<TFolderEntry> Entries(std::initializer_list<const char*> names)
{
    std::vector<TFolderEntry> entries;
    for (const char* name : names) {
        const std::string text = name;
        entries.push_back({text, text.find(".vpk") != std::string::npos, {}});
    }
    return entries;
}

std::string MountedNames(const std::vector<TFolderEntry>& order)
{
    std::string names;
    for (const TFolderEntry& entry : order)
        if (entry.Mounted())
            names += (names.empty() ? "" : " ") + entry.Name;
    return names;
}

TEST(EngineMountOrder, SortsWithoutCaseAndDropsWhatSortsJustBeforeADirVpk)
{
    const struct {
        std::vector<TFolderEntry> Listed;
        std::string Mounted;
    } cases[] = {
        // Its numbered parts, but also a folder of its name or one going on past it.
        {Entries({"zzz_hud_dir.vpk", "zzz_hud", "zzz_hud_000.vpk", "aaa"}), "aaa zzz_hud_dir.vpk"},
        {Entries({"hud2", "hud_dir.vpk", "kvx"}), "hud_dir.vpk kvx"},
        // A player's archive named like ours leaves ours out, and whatever starts with "kvx" before it.
        {Entries({"kvx", "kvx.fixes", "kvx_dir.vpk", "zeta"}), "kvx_dir.vpk zeta"},
        // Only names that start with the stem: "hua" sorts before and stays.
        {Entries({"hud", "hua", "hud_dir.vpk"}), "hua hud_dir.vpk"},
        {Entries({"Hud_000.vpk", "HUD_DIR.VPK"}), "HUD_DIR.VPK"},
        // ASCII letters in any case, other characters by their code: "_" sorts after capitals' lower case.
        {Entries({"Zeta", "beta", "alpha_dir.vpk", "Alpha"}), "alpha_dir.vpk beta Zeta"},
        {Entries({"kvx", "<h1>Big"}), "<h1>Big kvx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountedNames(EngineMountOrder(c.Listed)), c.Mounted);
}

TEST(EngineMountOrder, EachDroppedEntryNamesTheArchiveThatDropsIt)
{
    const std::vector<TFolderEntry> order = EngineMountOrder(Entries({"kvx_dir.vpk", "kvx", "aaa"}));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1].Name, "kvx");
    EXPECT_EQ(order[1].DroppedBy, "kvx_dir.vpk");
    EXPECT_TRUE(order[0].Mounted());
}

// The exact name first, as Wine opens it, else the first name in sorted
// order that is the same in any case (Wine's own pick among several is the
// file system's listing order).
TEST(EntryInAnyCase, TheExactNameFirstElseTheFirstInOrder)
{
    struct TCase {
        std::vector<std::string> Names;
        const char* Asked;
        const char* Found;
    };
    const TCase cases[] = {
        {{"CUSTOM", "Custom", "custom"}, "custom", "custom"},
        {{"CUSTOM", "Custom"}, "custom", "CUSTOM"},
        {{"Custom", "materials"}, "CUSTOM", "Custom"},
        {{"custom.old", "customs"}, "custom", ""},
        {{}, "custom", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(EntryInAnyCase(c.Names, c.Asked), c.Found) << c.Asked;
}

// The one walk of a custom folder: each entry taken as the rule given says,
// ours where it will stand before it is made, what sorts before it, the
// archive that drops it, and the folders the engine stops at even when dropped.
TEST(WalkCustomFolder, TakesEachEntryByTheOneRuleInTheEnginesOrder)
{
    namespace fs = std::filesystem;
    const KvxTest::TScratchFolder scratch;
    const fs::path custom = scratch / "custom";
    for (const char* folder : {"aaa_kvx", "kvx_backup", "KVX.old-1", "scripts", "zzz_hud"})
        fs::create_directories(custom / folder);
    for (const char* file : {"scripts_dir.vpk", "aaa_hud.vpk", "readme.txt"})
        KvxTest::WriteFile(custom / file, "");
    fs::create_directory_symlink(custom / "kvx_backup", custom / "bbb_link");
    const TOursInFolder ours{custom / "kvx", [](const fs::path& entry) { return entry.filename() == "KVX.old-1"; },
                             [](const fs::path& entry, TReadBudget*) {
                                 return entry.filename() == "aaa_kvx" || entry.filename() == "kvx_backup";
                             }};
    const TCustomFolderWalk walk = WalkCustomFolder(custom, ours);
    std::string seen;
    for (const TCustomMount& mount : walk.Entries) {
        static constexpr const char* As[] = {"ours", "own", "copy", "addon"};
        seen += mount.Entry.Name + ":" + (mount.Entry.Mounted() ? As[int(mount.As)] : "dropped") +
                (mount.BeforeOurs ? "<" : "") + " ";
    }
    EXPECT_EQ(seen, "aaa_hud.vpk:addon< aaa_kvx:copy< bbb_link:addon< kvx:ours KVX.old-1:own kvx_backup:copy "
                    "scripts:dropped "
                    "scripts_dir.vpk:addon zzz_hud:addon ");
    EXPECT_TRUE(walk.DropsOurs.empty());
    EXPECT_EQ(walk.StopsTheEngine, std::vector<std::string>{"scripts"});

    KvxTest::WriteFile(custom / "kvx_dir.vpk", "");
    EXPECT_EQ(WalkCustomFolder(custom, ours).DropsOurs, "kvx_dir.vpk");
}

} // namespace
