// What the install page says when the game's files are not as the last
// install found them: the pack gone while Steam updates or verifies the game,
// the game moved to another library or reached through Steam's link, a
// language added, another addon after ours, a forged marker. Each
// gives a true question or none, nothing is lost without a question, and the
// page never waits for the check.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "gamefiles/VpkWriter.h"
#include "install/CheckEnders.h"
#include "install/InstallMarker.h"
#include "install/MergedParts.h"
#include "installpage/InstallPageTestSupport.h"
#include "steam/SteamTestSupport.h"
#include "installpage/InstallPageTexts.h"
#include "model/Sha256.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

const QString Success = QStringLiteral("All files successfully unpacked.");
const fs::path DeathmatchFolder = "common/Half-Life 2 Deathmatch";

class GameChange : public InstallPageTest {
protected:
    fs::path Custom;

    fs::path Game() const { return Custom.parent_path(); }

    void ChooseDeathmatch(const fs::path& steamapps)
    {
        Custom = MakeFakeGame(steamapps, Games::Hl2Deathmatch);
        Choose(Games::Hl2Deathmatch, Custom);
    }

    void InstallOnce()
    {
        Dialogs->Clear();
        Install();
        ASSERT_EQ(LastMessage(), Success);
        Page.reset();
        Dialogs->Clear();
    }

    // Installs, then opens the page with a check whose first file takes that
    // long, as on a slow disk, and waits until the check is on it.
    void OpenDuringASlowCheck(std::chrono::seconds slowness)
    {
        ChooseDeathmatch(Steam);
        InstallOnce();
        const auto started = std::make_shared<std::atomic<bool>>(false);
        TGameCheckBounds slow;
        slow.Testing.BeforeEachFile = [started, slowness] {
            *started = true;
            std::this_thread::sleep_for(slowness);
        };
        OpenWith(slow);
        ASSERT_TRUE(WaitFor([&] { return started->load(); }, "the slow check started"));
    }

    void OpenAndLetItCheck(const TGameCheckBounds& bounds = {})
    {
        OpenWith(bounds);
        ASSERT_TRUE(CheckEnds());
    }
};

// The pack gone, as while Steam verifies the game: the page asks with No as
// the default and says what installing now would lose; an install asks again
// before it leaves those parts out, and its result names them.
TEST_F(GameChange, AGonePackIsAskedWithNoAndNothingIsLostWithoutAYes)
{
    ChooseDeathmatch(Steam);
    InstallOnce();
    const std::map<std::string, std::string> installed = TreeContents(Custom / "kvx");
    fs::remove(Game() / "hl2mp_pak_dir.vpk");

    Dialogs->QueueNo();
    OpenAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const Dialogs::TDialogCall asked = Dialogs->LastCall();
    EXPECT_EQ(asked.Default, Dialogs::TDefaultAnswer::No);
    EXPECT_EQ(asked.Icon, Dialogs::TQuestionIcon::Warning);
    EXPECT_TRUE(asked.Text.startsWith(
        QStringLiteral(
            "The game's own files for the weapons' icons and crosshairs, the HUD's icons and the icons of the kill "
            "feed were not found in \"") +
        QString::fromStdString(Game().string())))
        << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains(QStringLiteral("Steam may be updating or verifying the game")));
    EXPECT_TRUE(asked.Text.endsWith(QStringLiteral("Do you want to install again now?")));
    EXPECT_EQ(TreeContents(Custom / "kvx"), installed);
    Page.reset();

    // The install asks before anything changes, No by default.
    Dialogs->Clear();
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("the KVX-HUD's copies of them from the last install are "
                                                      "removed")))
        << LastMessage().toStdString();
    EXPECT_EQ(TreeContents(Custom / "kvx"), installed);

    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::Warning);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_EQ(LastMessage(),
              PartsLeftOutResultText({TMergedPart::WeaponIcons, TMergedPart::HudIcons, TMergedPart::KillFeedIcons}));
    EXPECT_FALSE(fs::exists(Custom / "kvx/scripts/weapon_pistol.txt"));
    // The icon lists are written with ours alone: neither box calls them left out.
    EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
    EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/mod_textures.txt"));
    EXPECT_TRUE(Message(0).contains(QStringLiteral("installs without the weapons' icons and crosshairs, and the "
                                                   "KVX-HUD's copies of them from the last install are removed. For "
                                                   "the HUD's icons and the icons of the kill feed it writes the "
                                                   "KVX-HUD's own icon lists alone")))
        << Message(0).toStdString();
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("The files were unpacked without the weapons' icons and crosshairs: the game's own files they "
                       "are merged with were not found. For the HUD's icons and the icons of the kill feed the "
                       "KVX-HUD's own icon lists were written alone")))
        << LastMessage().toStdString();
}

// The pack's data file moved away while its directory still lists the
// files, as while Steam updates the game: they are there but unreadable, not
// gone. The page and the install say so and ask with No as the default; No
// to every question leaves the KVX-HUD byte for byte as it was, and Yes
// leaves those parts out, never writing an icon list alone over files the
// game has.
TEST_F(GameChange, AListedPackWhoseDataIsGoneIsAskedWithNoAndNothingIsLostWithoutAYes)
{
    ChooseDeathmatch(Steam);
    InstallOnce();
    const std::map<std::string, std::string> installed = TreeContents(Custom / "kvx");
    fs::rename(Game() / "hl2mp_pak_000.vpk", Scratch / "hl2mp_pak_000.vpk");

    OpenAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    const Dialogs::TDialogCall checked = Dialogs->LastCall();
    EXPECT_EQ(checked.Default, Dialogs::TDefaultAnswer::No);
    EXPECT_TRUE(checked.Text.startsWith(
        QStringLiteral(
            "The game's own files for the weapons' icons and crosshairs, the HUD's icons and the icons of the kill "
            "feed cannot be read in \"") +
        QString::fromStdString(Game().string())))
        << checked.Text.toStdString();
    EXPECT_FALSE(checked.Text.contains(QStringLiteral("not found"))) << checked.Text.toStdString();
    EXPECT_FALSE(checked.Text.contains(QStringLiteral("alone"))) << checked.Text.toStdString();
    Page.reset();

    // Nothing queued: every question is answered No.
    Dialogs->Clear();
    Install();
    const auto unreadableAsked =
        std::find_if(Dialogs->Calls().begin(), Dialogs->Calls().end(), [](const Dialogs::TDialogCall& call) {
            return call.Text.contains(QStringLiteral("but they could not be read"));
        });
    ASSERT_NE(unreadableAsked, Dialogs->Calls().end());
    const Dialogs::TDialogCall asked = *unreadableAsked;
    EXPECT_EQ(asked.Default, Dialogs::TDefaultAnswer::No);
    EXPECT_TRUE(asked.Text.startsWith(QStringLiteral(
        "The game has its own files for the weapons' icons and crosshairs, the HUD's icons and the icons of the kill "
        "feed, but they could not be read")))
        << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains(QRegularExpression(QStringLiteral("\n\"scripts/weapon_\\w+\\.ctx\": the "
                                                                      "weapons' icons and crosshairs\n"))))
        << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains(QStringLiteral("the KVX-HUD's copies of them from the last install are removed")))
        << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains(QStringLiteral("The game cannot read them either"))) << asked.Text.toStdString();
    EXPECT_EQ(TreeContents(Custom / "kvx"), installed);

    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    EXPECT_TRUE(LastMessage().contains(QRegularExpression(QStringLiteral("\n\"scripts/weapon_\\w+\\.ctx\": the "
                                                                         "weapons' icons and crosshairs\n"))))
        << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains(QStringLiteral("keeps its own"))) << LastMessage().toStdString();
    for (const char* leftOut : {"scripts/weapon_pistol.txt", "scripts/hud_textures.txt", "scripts/mod_textures.txt"})
        EXPECT_FALSE(fs::exists(Custom / "kvx" / leftOut)) << leftOut;
}

// An install made while the pack's data file was away left those parts out.
// While it is still away the page says the files cannot be read, with No as
// the default; once Steam has put it back, the page says they read now and
// that installing again adds them, with Yes as the default, and the install
// it starts brings them.
TEST_F(GameChange, WhatAnInstallLeftOutUnreadableIsOfferedOnceItReads)
{
    ChooseDeathmatch(Steam);
    fs::rename(Game() / "hl2mp_pak_000.vpk", Scratch / "hl2mp_pak_000.vpk");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
    ASSERT_FALSE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
    Page.reset();

    const QString folder = QString::fromStdString(Game().string());
    const QString parts =
        QStringLiteral("the weapons' icons and crosshairs, the HUD's icons and the icons of the kill feed");
    Dialogs->Clear();
    Dialogs->QueueNo();
    OpenAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_TRUE(LastMessage().startsWith(
        QStringLiteral("The game's own files for %1 cannot be read in \"%2\"").arg(parts, folder)))
        << LastMessage().toStdString();
    Page.reset();

    fs::rename(Scratch / "hl2mp_pak_000.vpk", Game() / "hl2mp_pak_000.vpk");
    Dialogs->Clear();
    Dialogs->QueueYes();
    OpenAndLetItCheck();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::Yes);
    EXPECT_EQ(LastMessage(), QStringLiteral("The game's own files for %1 can be read now in \"%2\", but could not be "
                                            "read when the KVX-HUD was installed, so the KVX-HUD was installed "
                                            "without %1. Installing again now adds them, merged with the game's.\n\n"
                                            "Do you want to install again now?")
                                 .arg(parts, folder));
    ASSERT_TRUE(InstallEnds());
    EXPECT_EQ(LastMessage(), Success);
    for (const char* brought : {"scripts/weapon_pistol.txt", "scripts/hud_textures.txt", "scripts/mod_textures.txt"})
        EXPECT_TRUE(fs::exists(Custom / "kvx" / brought)) << brought;
    Page.reset();

    Dialogs->Clear();
    OpenAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// An addon loaded after ours lists the HUD's icon list, but its bytes cannot
// be read: the game never reads the stock list below it, so ours is never
// merged with that. The addon is named in the question and in the result,
// which says whether the game keeps the addon's own: it reads what is there
// without checking it, and nothing where the data file is gone.
TEST_F(GameChange, AnAddonsUnreadableIconListIsNamedAndNeverMergedWithTheStockList)
{
    const std::string list = "sprites/zzz\n{\n\tTextureData\n\t{\n\t\tzzz_addon_icon\n\t\t{\n\t\t\tfile "
                             "sprites/zzz\n\t\t\tx 0\n\t\t\ty 0\n\t\t\twidth 8\n\t\t\theight 8\n\t\t}\n\t}\n}\n";
    struct TCase {
        const char* What;
        std::function<void(const fs::path& data)> Damage;
        const char* GameKeeps;
    };
    const TCase cases[] = {
        {"bytes that do not match the checksum",
         [&list](const fs::path& data) {
             WriteBytes(data, std::string(list).replace(list.find("width 8"), 7, "width 9"));
         },
         "The game keeps its own there."},
        {"its data file gone", [](const fs::path& data) { fs::remove(data); }, "The game cannot read them either"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Steam = Scratch / c.What / "steamapps";
        ChooseDeathmatch(Steam);
        WriteVpk(Custom, "zzz_addon", {{"scripts/hud_textures.txt", list, TVpkPlace::Archive}});
        c.Damage(Custom / "zzz_addon_000.vpk");

        Dialogs->Clear();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        const Dialogs::TDialogCall asked = Dialogs->LastCall();
        EXPECT_EQ(asked.Default, Dialogs::TDefaultAnswer::No);
        EXPECT_TRUE(asked.Text.contains(
            QStringLiteral("\"scripts/hud_textures.txt\" in the addon \"zzz_addon_dir.vpk\": the HUD's icons")))
            << asked.Text.toStdString();
        EXPECT_TRUE(asked.Text.contains(QLatin1String(c.GameKeeps))) << asked.Text.toStdString();
        EXPECT_FALSE(fs::exists(Custom / "kvx"));

        // The addon beside ours is asked about too.
        Dialogs->Clear();
        Dialogs->QueueYes();
        Dialogs->QueueYes();
        Install();
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
        EXPECT_TRUE(
            LastMessage().contains(QStringLiteral("\"scripts/hud_textures.txt\" in the addon \"zzz_addon_dir.vpk\"")))
            << LastMessage().toStdString();
        EXPECT_TRUE(LastMessage().contains(QLatin1String(c.GameKeeps))) << LastMessage().toStdString();
        EXPECT_FALSE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
        EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/weapon_pistol.txt"));
        Page.reset();

        // Mended, the addon's list reads now: installing again adds the HUD's icons.
        WriteVpk(Custom, "zzz_addon", {{"scripts/hud_textures.txt", list, TVpkPlace::Archive}});
        Dialogs->Clear();
        Dialogs->QueueNo();
        OpenAndLetItCheck();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::Yes);
        EXPECT_TRUE(LastMessage().startsWith(QStringLiteral(
            "The addon \"zzz_addon_dir.vpk\" has files for the HUD's icons that can be read now, but could not be "
            "read when the KVX-HUD was installed, so the KVX-HUD was installed without the HUD's icons. Installing "
            "again now adds them, merged with the addon's.")))
            << LastMessage().toStdString();
        Page.reset();
    }
}

// Left out unreadable, then listed nowhere: the game's own files gone from
// its pack, or the addon that listed them removed or listing them no more,
// with no list of the game's below. The page says so, what installing now
// does and that waiting for Steam may bring the game's files back, with No as
// the default; Yes installs at once, which writes the HUD's icon list of
// ours alone and still leaves the weapon out, which its result names, as
// does the next install's while the script is gone. Where the game's own list
// reads below the addon gone, installing merges with it, Yes the default.
TEST_F(GameChange, WhatWasLeftOutUnreadableAndIsGoneNowIsToldWithWhatInstallingDoes)
{
    const std::string list = "sprites/zzz\n{\n\tTextureData\n\t{\n\t\tzzz_addon_icon\n\t\t{\n\t\t\tfile "
                             "sprites/zzz\n\t\t\tx 0\n\t\t\ty 0\n\t\t\twidth 8\n\t\t\theight 8\n\t\t}\n\t}\n}\n";
    const auto packWithout = [this](const std::set<std::string>& dropped) {
        RewriteVpkWithout(Game(), "hl2mp_pak", GameFilesMerged(), dropped);
    };
    const auto addonUnreadable = [this, &list] {
        WriteVpk(Custom, "zzz_addon", {{"scripts/hud_textures.txt", list, TVpkPlace::Archive}});
        fs::remove(Custom / "zzz_addon_000.vpk");
    };
    const QString alone = QStringLiteral("write the KVX-HUD's own icon lists alone for the HUD's icons, without the "
                                         "game's other icons");
    const QString addonsSay = QStringLiteral(
        ", and the game has none of its own for them in \"%1\": the KVX-HUD was installed without the HUD's icons, "
        "and installing again now would %2. If Steam is updating or verifying the game, wait until it has finished, "
        "which may bring the game's own files back.");
    struct TCase {
        const char* What;
        std::function<void()> LeaveOut;
        int QuestionsAtInstall;
        std::function<void()> Since;
        // With %1 for the game's folder and %2 for what writing ours alone does.
        QString Told;
        Dialogs::TDefaultAnswer Default;
        // Installing again still leaves out (or writes alone) a part of the game's.
        bool Warned;
        std::vector<const char*> WeaponsLeftOut;
    };
    const TCase cases[] = {
        {"the game's own gone from its pack",
         [this] { fs::rename(Game() / "hl2mp_pak_000.vpk", Scratch / "hl2mp_pak_000.vpk"); }, 1,
         [this, &packWithout] {
             fs::rename(Scratch / "hl2mp_pak_000.vpk", Game() / "hl2mp_pak_000.vpk");
             packWithout({"scripts/hud_textures.txt", "scripts/weapon_pistol.ctx"});
         },
         QStringLiteral("The game's own files for the weapons' icons and crosshairs and the HUD's icons could not be "
                        "read in \"%1\" when the KVX-HUD was installed, so the KVX-HUD was installed without the "
                        "weapons' icons and crosshairs and the HUD's icons, and now they are not found there at all. "
                        "Steam may be updating or verifying the game, or moving it to another library. Installing "
                        "again now would leave the weapons' icons and crosshairs out again, and %2: wait until Steam "
                        "has finished, which may bring the game's files back."),
         Dialogs::TDefaultAnswer::No, true, {"scripts/weapon_pistol.txt"}},
        {"the addon removed", addonUnreadable, 2,
         [this, &packWithout] {
             packWithout({"scripts/hud_textures.txt"});
             fs::remove(Custom / "zzz_addon_dir.vpk");
         },
         QStringLiteral("The addon \"zzz_addon_dir.vpk\", whose files for the HUD's icons could not be read when the "
                        "KVX-HUD was installed, was removed since") +
             addonsSay,
         Dialogs::TDefaultAnswer::No, true, {}},
        {"the addon without the list", addonUnreadable, 2,
         [this, &packWithout] {
             packWithout({"scripts/hud_textures.txt"});
             WriteVpk(Custom, "zzz_addon", {{"materials/zzz/readme.txt", "zzz", TVpkPlace::Archive}});
         },
         QStringLiteral("The addon \"zzz_addon_dir.vpk\" no longer has the files for the HUD's icons that could "
                        "not be read when the KVX-HUD was installed") +
             addonsSay,
         Dialogs::TDefaultAnswer::No, true, {}},
        // The game's own list below the addon reads: installing merges with it.
        {"the addon removed, the game's list there", addonUnreadable, 2,
         [this] { fs::remove(Custom / "zzz_addon_dir.vpk"); },
         QStringLiteral("The addon \"zzz_addon_dir.vpk\", whose files for the HUD's icons could not be read when the "
                        "KVX-HUD was installed, was removed since, so the KVX-HUD was installed without the HUD's "
                        "icons. The game reads other files for them now, which can be read: installing again now adds "
                        "them, merged with those."),
         Dialogs::TDefaultAnswer::Yes, false, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.What);
        Steam = Scratch / ("library" + std::to_string(i)) / "steamapps";
        ChooseDeathmatch(Steam);
        c.LeaveOut();
        Dialogs->Clear();
        for (int question = 0; question < c.QuestionsAtInstall; ++question)
            Dialogs->QueueYes();
        Install();
        ASSERT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
        ASSERT_FALSE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
        Page.reset();

        c.Since();
        Dialogs->Clear();
        Dialogs->QueueYes();
        OpenAndLetItCheck();
        ASSERT_GE(Dialogs->Calls().size(), 1u);
        const Dialogs::TDialogCall asked = Dialogs->Calls().front();
        EXPECT_EQ(asked.Default, c.Default);
        const QString told = QString(c.Told).replace(QStringLiteral("%1"), QString::fromStdString(Game().string()));
        EXPECT_TRUE(asked.Text.contains(QString(told).replace(QStringLiteral("%2"), alone)))
            << asked.Text.toStdString();
        ASSERT_TRUE(InstallEnds());
        // Yes to the page's question was Yes to what it told: nothing more is asked.
        EXPECT_EQ(Dialogs->Calls().size(), 2u) << LastMessage().toStdString();
        EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/hud_textures.txt"));
        // The result names every weapon left out, as the page's question did.
        EXPECT_EQ(Dialogs->LastCall().Caption,
                  c.Warned ? QStringLiteral("Installed, with a warning") : QStringLiteral("Success"));
        if (c.WeaponsLeftOut.size() == 1) {
            EXPECT_TRUE(LastMessage().startsWith(QStringLiteral(
                "The files were unpacked without the icons and crosshair of 1 weapon (weapon_pistol.txt): ")))
                << LastMessage().toStdString();
        }
        for (const char* leftOut : c.WeaponsLeftOut) {
            EXPECT_FALSE(fs::exists(Custom / "kvx" / leftOut)) << leftOut;
            const QString script = QString::fromStdString(fs::path(leftOut).filename().string());
            EXPECT_TRUE(LastMessage().contains(script)) << leftOut << "\n" << LastMessage().toStdString();
        }
        EXPECT_TRUE(fs::exists(Custom / "kvx/scripts/weapon_smg1.txt"));
        Page.reset();

        // Still gone at the next install, which names them again.
        if (c.WeaponsLeftOut.empty())
            continue;
        Dialogs->Clear();
        Dialogs->WhileAsking = [this] { Dialogs->QueueYes(); };
        Install();
        Dialogs->WhileAsking = nullptr;
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Installed, with a warning"));
        for (const char* leftOut : c.WeaponsLeftOut) {
            EXPECT_FALSE(fs::exists(Custom / "kvx" / leftOut)) << leftOut;
            const QString script = QString::fromStdString(fs::path(leftOut).filename().string());
            EXPECT_TRUE(LastMessage().contains(script)) << leftOut << "\n" << LastMessage().toStdString();
        }
        Page.reset();
    }
}

// The same files reached through Steam's link ~/.steam/steam, and the game
// moved by Steam to another library: nothing to ask; the page follows the
// move and says so.
TEST_F(GameChange, AGameReachedThroughALinkOrMovedIsNotAskedAbout)
{
    const fs::path steamRoot = Home / ".local/share/Steam";
    const fs::path second = Scratch / "disk2/SteamLibrary";
    fs::create_directories(Home / ".steam");
    fs::create_directories(steamRoot / "steamapps");
    fs::create_directory_symlink(steamRoot, Home / ".steam/steam");
    ChooseDeathmatch(Home / ".steam/steam/steamapps");
    fs::create_directories(second / "steamapps/common");
    WriteFile(steamRoot / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({steamRoot, second}));
    InstallOnce();

    Settings().Installation.UnpackPath = (steamRoot / "steamapps" / DeathmatchFolder / "hl2mp/custom").u16string();
    OpenAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
    Page.reset();

    fs::rename(steamRoot / "steamapps" / DeathmatchFolder, second / "steamapps" / DeathmatchFolder);
    OpenAndLetItCheck();
    const QString moved =
        QString::fromStdString((fs::canonical(second) / "steamapps" / DeathmatchFolder / "hl2mp/custom").string());
    EXPECT_EQ(Page->TE_Path->text(), moved);
    EXPECT_EQ(Page->Run->Folder(), moved.toStdU16String());
    EXPECT_EQ(Page->Lbl_MainTip1->text(), GameFolderMovedText(moved));
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// Each cause in the player's words, with what installing again does and the
// answer Return gives.
TEST_F(GameChange, EachCauseSaysWhatChangedAndWhatInstallingAgainDoes)
{
    struct TCase {
        const char* Name;
        std::function<void(const fs::path& custom)> Change;
        const char* Starts;
        Dialogs::TDefaultAnswer Default;
    };
    const TCase cases[] = {
        {"a language added in Steam",
         [](const fs::path& custom) {
             const fs::path engine = custom.parent_path().parent_path();
             WriteFile(engine / "hl2/resource/valve_german.txt", ReadFile(engine / "hl2/resource/valve_english.txt"));
         },
         "The game's languages changed since the KVX-HUD was installed (a language chosen in Steam): the texts of "
         "the menus, chat and scoreboard. Installing again merges",
         Dialogs::TDefaultAnswer::Yes},
        {"an addon after ours",
         [](const fs::path& custom) {
             fs::create_directories(custom / "zzz_addon/scripts");
             WriteFile(custom / "zzz_addon/scripts/hud_textures.txt", "sprites/x { TextureData { } }");
         },
         "The addon \"zzz_addon\", which the game loads after the KVX-HUD, changed the HUD's icons since the "
         "KVX-HUD was installed. Until you install again, the KVX-HUD's copies hide the addon's changes",
         Dialogs::TDefaultAnswer::Yes},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ChooseDeathmatch(Steam);
        InstallOnce();
        c.Change(Custom);
        Dialogs->QueueNo();
        OpenAndLetItCheck();
        ASSERT_EQ(Dialogs->Calls().size(), 1u);
        EXPECT_TRUE(LastMessage().startsWith(QString::fromUtf8(c.Starts))) << LastMessage().toStdString();
        EXPECT_EQ(Dialogs->LastCall().Default, c.Default);
        Page.reset();
        fs::remove_all(Steam);
    }
}

// A marker record naming a file outside the game is never read there, and a
// marker that names more than the check may read ends it with a note.
TEST_F(GameChange, AForgedRecordIsNeverReadAndALongCheckEndsWithANote)
{
    ChooseDeathmatch(Steam);
    InstallOnce();
    WriteFile(Scratch / "outside.txt", "not the game's");
    TMarkerContents forged = RecordedContents(Custom / "kvx");
    for (const std::string& path : {std::string("../../../../../../../outside.txt"), (Scratch / "outside.txt").string(),
                                    std::string("scripts/../../../../../../../../outside.txt")})
        forged.GameReads.push_back({path, TSearchPathId::Game, "|gameinfo_path|.", Sha256Hex("recorded"), ""});
    WriteFile(Custom / "kvx" / InstallMarkerFileName, MarkerText("KVX 9\n", forged));
    OpenAndLetItCheck();
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
    Page.reset();

    // Late at its first recorded file, however quick the machine.
    const TCheckEnders enders;
    TGameCheckBounds late = enders.Bounds();
    late.Testing.BeforeEachFile = [&enders] { *enders.Late = true; };
    OpenAndLetItCheck(late);
    EXPECT_EQ(Page->Lbl_MainTip1->text(), GameCheckEndedText(TReadBound::Time));
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
}

// A check on a slow disk: leaving the page frees the window at once.
TEST_F(GameChange, LeavingThePageDuringASlowCheckWaitsForNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenDuringASlowCheck(std::chrono::seconds(3)));
    QElapsedTimer left;
    left.start();
    Page.reset();
    EXPECT_LT(left.elapsed(), PageLeftAtOnce().count());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

// The program's end during a slow check: the process ends at once. Run in a
// process of its own by the case below.
TEST_F(GameChange, DISABLED_QuitDuringASlowCheck)
{
    ASSERT_NO_FATAL_FAILURE(OpenDuringASlowCheck(std::chrono::seconds(30)));
    Page.reset();
    std::printf("quitting\n");
    std::fflush(stdout);
}

TEST_F(GameChange, QuittingDuringASlowCheckEndsTheProcessAtOnce)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=GameChange.DISABLED_QuitDuringASlowCheck"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray printed;
    const int hang = static_cast<int>(HangLimit().count());
    while (!printed.contains("quitting") && child.waitForReadyRead(hang))
        printed += child.readAllStandardOutput();
    ASSERT_TRUE(printed.contains("quitting")) << printed.toStdString();
    QElapsedTimer quitting;
    quitting.start();
    ASSERT_TRUE(child.waitForFinished(hang)) << "the process never ended";
    EXPECT_LT(quitting.elapsed(), PageLeftAtOnce().count());
    EXPECT_EQ(child.exitCode(), 0) << (printed + child.readAllStandardOutput()).toStdString();
}

// While a question of the install is open, and while the install runs, the
// check's result is never asked about, though the game changed.
TEST_F(GameChange, TheUpdateQuestionNeverComesDuringAnInstallOrAPlanQuestion)
{
    ChooseDeathmatch(Steam);
    InstallOnce();
    fs::remove(Game() / "hl2mp_pak_dir.vpk");
    const auto release = std::make_shared<std::atomic<bool>>(false);
    TGameCheckBounds held;
    held.Testing.BeforeEachFile = [release] {
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };

    // The plan's question about the parts left out is open when the check ends.
    OpenWith(held);
    Dialogs->WhileAsking = [this, release] {
        *release = true;
        EXPECT_TRUE(CheckEnds());
    };
    Dialogs->QueueNo();
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(InstallEnds());
    Dialogs->WhileAsking = nullptr;
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("Do you want to continue unpacking without them?")));
    Page.reset();

    // The install runs when the check ends.
    *release = false;
    Hooks.ProgressWritten = [release](float) { *release = true; };
    OpenWith(held);
    Dialogs->Clear();
    Dialogs->QueueYes();
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([this] { return !Page->Run->IsRunning() && !Page->Run->IsCheckingGame(); },
                        "the install and the check ended"));
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("The files were unpacked without")))
        << LastMessage().toStdString();
}

// The old install is looked at once more just before it goes: a file the
// player changed while the new one was written keeps it aside, whole.
TEST_F(GameChange, TheOldInstallIsCheckedOnceMoreBeforeItIsDeleted)
{
    ChooseDeathmatch(Steam);
    InstallOnce();
    Hooks.ProgressWritten = [this](float progress) {
        if (progress == 100)
            WriteFile(Custom / "kvx/scripts/hudlayout.res", "the player's edit");
    };
    Install();
    EXPECT_TRUE(Dialogs->Calls().at(0).Text.startsWith(Success + QStringLiteral("\n\n")));
    EXPECT_EQ(ReadFile(Custom / ".kvx-old-1/scripts/hudlayout.res"), "the player's edit");
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(".kvx-old-1"))) << LastMessage().toStdString();
    EXPECT_EQ(InstalledState(Custom / "kvx"), TInstalledState::Unchanged);
}

} // namespace
