// The player's addons come and go after an install, through the real page:
// an addon the game loads before ours removed, an earlier install of ours
// kept under another name, a Proton game's "Custom" saved as "custom". The
// game reads its own values afterwards, and the page asks only when
// installing again changes what the game reads.

#include "install/GameViewCheck.h"
#include "install/InstallTargets.h"
#include "installpage/InstallPageTestSupport.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");

class AddonsComeAndGo : public InstallPageTest {
protected:
    fs::path Snapshot;

    void SetUp() override
    {
        InstallPageTest::SetUp();
        Snapshot = Scratch / "before.json";
    }

    // Installs through the page, answering Yes to its one question; the
    // result may go on to name an addon the game shows instead of ours.
    void InstallAnsweringYes()
    {
        Dialogs->Clear();
        Dialogs->QueueYes();
        Install();
        ASSERT_TRUE(LastMessage().startsWith(Success)) << LastMessage().toStdString();
        Page.reset();
        Dialogs->Clear();
    }
};

struct TRemovedCase {
    const char* What;
    TGame Game;
    const char* Flags;
    const char* View;
    std::vector<std::string> Removed;
};

const TRemovedCase RemovedCases[] = {
    {"a folder before ours with its own pistol",
     Games::Hl2Update,
     "--layout=weapons-before",
     "native",
     {"aaa_weapons"}},
    {"an outdated HUD's archive before ours with the engine's strings",
     Games::Hl2Deathmatch,
     "--layout=old-strings-before",
     "native+mod-weapons",
     {"aaa_oldhud.vpk"}},
    {"the classic games, an addon named before hl2_complete",
     Games::Hl2Classic,
     "--layout=weapons-before",
     "native",
     {"aaa_weapons"}},
    {"a Linux game with the 2025 launcher and a stray hl2.exe", Games::Hl2Update, "--linux64", "native", {}},
};

TEST_F(AddonsComeAndGo, AnAddonBeforeOursRemovedLeavesTheGameRightWithoutAQuestion)
{
    for (const TRemovedCase& c : RemovedCases) {
        SCOPED_TRACE(c.What);
        const fs::path chosen = MakeFakeGame(Steam, c.Game, "intact", {}, c.Flags);
        const fs::path gameFolder = InstallsIntoOwnFolder(c.Game) ? chosen : chosen.parent_path();
        ASSERT_EQ(SnapshotWithout(gameFolder, c.View, Snapshot, gameFolder / "custom", c.Removed), "");
        Choose(c.Game, chosen);
        InstallAnsweringYes();

        for (const std::string& name : c.Removed)
            fs::remove_all(gameFolder / "custom" / name);
        OpenPageAndLetItCheck();
        EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
        EXPECT_EQ(GameView("compare", gameFolder, c.View, Snapshot), "");
        Page.reset();
        fs::remove_all(Steam);
    }
}

// An addon the game loads before ours, added after the install, hides ours
// where both have a file: installing again would change nothing it shows.
TEST_F(AddonsComeAndGo, AnAddonBeforeOursAddedLaterAsksNothing)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    InstallAnsweringYes();
    fs::create_directories(custom / "aaa_addon/scripts");
    WriteFile(custom / "aaa_addon/scripts/weapon_smg1.txt", "WeaponData { clip_size 45 }");
    OpenPageAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// The player renamed the last install to keep it, and Steam updated the game
// since: the plan names the copy for what it is, the new install merges with
// the updated game, and the check that follows finds nothing to ask.
TEST_F(AddonsComeAndGo, AnEarlierInstallUnderAnotherNameIsNamedAndNeverMergedWith)
{
    const fs::path custom = ChooseGame(Games::Hl2Update);
    Install();
    ASSERT_EQ(LastMessage(), Success);
    Page.reset();
    fs::rename(custom / "kvx", custom / "kvx_backup");
    MakeFakeGame(Steam, Games::Hl2Update, "intact", {}, "--updated");
    ASSERT_EQ(SnapshotWithout(custom.parent_path(), "native", Snapshot, custom, {"kvx_backup"}), "");

    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(Message(0).startsWith(
        QStringLiteral("The program has detected \"kvx_backup\" inside the folder \"%1\". It is an earlier KVX-HUD "
                       "install kept under another name, and the game still loads it, after the new one")
            .arg(QString::fromStdString(custom.string()))))
        << Message(0).toStdString();
    EXPECT_TRUE(Message(0).contains(QStringLiteral("To remove it, delete the folder \"kvx_backup\" from \"custom\"")));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(GameView("compare", custom.parent_path(), "native", Snapshot), "");
    Page.reset();

    Dialogs->Clear();
    OpenPageAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// A Windows depot's "Custom" with the saved folder spelled "custom": the
// install goes where Wine opens, the setting then names that folder, and a
// folder saved in the other spelling is checked there too.
TEST_F(AddonsComeAndGo, ProtonsCustomSavedInLowerCaseIsCheckedWhereTheInstallWent)
{
    const fs::path custom = MakeFakeGame(Steam, Games::Hl2Rtx, "intact", {}, "--addons --custom=Custom");
    const fs::path spelledLower = custom.parent_path() / "custom";
    Choose(Games::Hl2Rtx, spelledLower);
    InstallAnsweringYes();
    EXPECT_TRUE(fs::exists(custom / "kvx/installed_by_kvx.txt"));
    EXPECT_EQ(fs::path(Settings().Installation.UnpackPath), custom);

    Settings().Installation.UnpackPath = spelledLower.u16string();
    WriteFile(custom / "zzz_addon/scripts/hud_textures.txt", "sprites/x { TextureData { } }");
    Dialogs->QueueNo();
    OpenPageAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The addon \"zzz_addon\", which the game loads after the "
                                                        "KVX-HUD, changed the HUD's icons")))
        << LastMessage().toStdString();
}

} // namespace
