// What the install's boxes say happened: the result's caption and icon by
// what the install did, notices that are no failure, a result that waits for
// a box already open, Escape on the question whether to keep an earlier copy
// aside, and a long list of folders kept aside cut short.

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <memory>

#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"
#include "common/WaitFor.h"
#include "installpage/InstallPageTexts.h"
#include "platform/QtText.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;
using Dialogs::TDialogKind;

const QString WithAWarning = QStringLiteral("Installed, with a warning");

class InstallResultBoxes : public InstallPage {};

// One row per kind of result: its box, caption and how its text begins.
TEST_F(InstallResultBoxes, EachResultIsCaptionedByWhatHappened)
{
    struct TCase {
        const char* What;
        // Makes the folder as the case needs it and queues the answers.
        std::function<void()> Make;
        TDialogKind Kind;
        QString Caption;
        QString Begins;
    };
    const TCase cases[] = {
        {"every file written and shown", [this] { ChooseGame(Games::Hl2Deathmatch); }, TDialogKind::Information,
         QStringLiteral("Success"), Success},
        {"parts left out: the game's pack is gone",
         [this] {
             fs::remove(ChooseGame(Games::Hl2Deathmatch).parent_path() / "hl2mp_pak_dir.vpk");
             Dialogs->QueueYes();
         },
         TDialogKind::Warning, WithAWarning, QStringLiteral("The files were unpacked without ")},
        {"an addon the game shows instead",
         [this] {
             const fs::path custom = ChooseGame(Games::Hl2Deathmatch, "--addons");
             Dialogs->QueueYes();
         },
         TDialogKind::Warning, WithAWarning, Success + QStringLiteral("\n\nThe game loads \"aaa_addon\" before")},
        {"a file of the player's kept aside",
         [this] { WriteFile(ChooseGame(Games::Hl2Deathmatch) / "kvx", "the player's file"); }, TDialogKind::Warning,
         WithAWarning, Success + QStringLiteral("\n\n\"kvx\" was not made by KVX")},
        {"a write that fails",
         [this] {
             ChooseGame(Games::Hl2Deathmatch);
             Hooks.Testing.FailWrite = [](const fs::path&) { return true; };
         },
         TDialogKind::Warning, QStringLiteral("Error!"),
         QStringLiteral("An error has occurred while unpacking HUD files.")},
        {"no folder chosen",
         [this] {
             Settings().Installation.Game = Games::Portal;
             Settings().Installation.UnpackPath.clear();
         },
         TDialogKind::Information, QStringLiteral("No folder chosen"), QStringLiteral("No folder is selected yet.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Steam);
        Hooks.Testing.FailWrite = nullptr;
        Dialogs->Clear();
        c.Make();
        Install();
        ASSERT_FALSE(Dialogs->Calls().empty());
        const Dialogs::TDialogCall& result = Dialogs->LastCall();
        EXPECT_EQ(int(result.Kind), int(c.Kind));
        EXPECT_EQ(result.Caption, c.Caption);
        EXPECT_TRUE(result.Text.startsWith(c.Begins)) << result.Text.toStdString();
        EXPECT_FALSE(Data.Busy.IsBusy());
        Page.reset();
    }
    Hooks.Testing.FailWrite = nullptr;
}

// Game files that are there but cannot be read are told in the result's one
// box, under the warning caption, never after a plain success.
TEST(InstallResultTexts, UnreadableGameFilesAreToldInTheOneResultWithAWarning)
{
    TInstallPlan plan;
    plan.Game = Games::Hl2Deathmatch;
    const TInstallResult shown = InstallResultOf(plan, {}, {{"scripts/hud_textures.txt"}});
    EXPECT_TRUE(shown.Warning);
    EXPECT_EQ(shown.Caption, WithAWarning);
    EXPECT_EQ(shown.Text, UnreadableGameFilesText({{"scripts/hud_textures.txt"}}));

    const TInstallResult plain = InstallResultOf(plan, {});
    EXPECT_FALSE(plain.Warning);
    EXPECT_EQ(plain.Caption, QStringLiteral("Success"));
    EXPECT_EQ(plain.Text, Success);
}

// A box open when the install ends (the question whether to quit, say): the
// result opens once it has closed, never over it, and the window stays busy
// writing until then.
TEST_F(InstallResultBoxes, TheResultWaitsForABoxAlreadyOpen)
{
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    OpenPage();
    QDialog open;
    open.setWindowModality(Qt::ApplicationModal);
    open.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &open);
    Page->Btn_InstallToGame->click();
    ASSERT_TRUE(WaitFor([&] { return HasInstallMarker(custom / "kvx"); }, "the install written"));
    // The install's end reaches the window's thread, and waits there.
    QTest::qWait(300);
    EXPECT_TRUE(Dialogs->Calls().empty()) << LastMessage().toStdString();
    EXPECT_TRUE(Data.Busy.IsWriting());

    open.close();
    ASSERT_TRUE(WaitFor([&] { return !Dialogs->Calls().empty(); }, "the result shown once the box closed"));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_FALSE(Page->Run->IsRunning());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

// The question whether to keep an earlier copy aside has a third way out:
// Cancel, which Escape presses, ends the install with nothing changed, as
// Escape does on every other question; No still installs beside the copy.
TEST_F(InstallResultBoxes, EscapeOnTheKeepAsideQuestionCancelsTheInstall)
{
    const fs::path custom = ChooseGame(Games::Hl2Update);
    Install();
    ASSERT_EQ(LastMessage(), Success);
    Page.reset();
    fs::copy(custom / "kvx", custom / "aaa_kvx", fs::copy_options::recursive);
    const std::map<std::string, std::string> before = TreeContents(custom);

    Dialogs->Clear();
    Dialogs->QueueCancel();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u) << LastMessage().toStdString();
    EXPECT_EQ(Dialogs->LastCall().Kind, TDialogKind::YesNoCancel);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Confirmation"));
    EXPECT_TRUE(LastMessage().endsWith(QStringLiteral("Do you want to keep it aside?"))) << LastMessage().toStdString();
    EXPECT_EQ(TreeContents(custom), before);
    EXPECT_FALSE(Data.Busy.IsBusy());

    // The real box: Escape presses Cancel.
    Dialogs::TDialogBackend* fake = Dialogs::SetBackend(nullptr);
    const std::shared_ptr<void> restore(nullptr, [fake](void*) { Dialogs::SetBackend(fake); });
    bool escaped = false;
    QTimer::singleShot(0, [&escaped] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            escaped = box->button(QMessageBox::Cancel) != nullptr;
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(Dialogs::AskYesNoCancel(nullptr, u"Confirmation", u"Do you want to keep it aside?"),
              Dialogs::TAnswer::Cancel);
    EXPECT_TRUE(escaped);
}

TEST(InstallResultTexts, AtMostThreeFoldersKeptAsideAreToldThenTheRestByName)
{
    std::vector<TKeptEntry> kept;
    const fs::path custom = "/games/hl2mp/custom";
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
        kept.push_back({.From = custom / name, .To = custom / (std::string(".kvx-old-") + name)});
    const QString text = KeptEntriesText(kept);
    EXPECT_EQ(text.count(QStringLiteral("was not made by KVX")), 3);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"a\" was not made by KVX"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nAnd 5 more, kept the same way beside them: \"d\", \"e\", \"f\" "
                                             "and 2 more.")))
        << text.toStdString();

    kept.resize(4);
    EXPECT_TRUE(KeptEntriesText(kept).endsWith(QStringLiteral("\n\nAnd 1 more, kept the same way beside them: "
                                                              "\"d\".")));
    kept.resize(3);
    EXPECT_FALSE(KeptEntriesText(kept).contains(QStringLiteral("more")));
}

// On a laptop's screen (run on 1366x768 at 125 %, less a panel): the result
// of an install that kept many earlier copies aside, in deep Steam folders,
// with an addon shown instead, fits with its frame and its OK button.
TEST(ScreenFit, AResultWithManyFoldersKeptAsideFitsWithItsButton)
{
    const fs::path custom = "/home/a-player-with-a-long-name/.local/share/Steam/steamapps/common/Half-Life 2 "
                            "Deathmatch/hl2mp/custom";
    TInstallPlan plan;
    plan.Game = Games::Hl2Deathmatch;
    plan.Folder.Workspace = custom;
    plan.Mount.AddonsUsedInsteadOfOurs = {custom / "aaa_addon", custom / "aab_weapons_pack"};
    std::vector<TKeptEntry> kept;
    for (int n = 1; n <= 25; ++n)
        kept.push_back({.From = custom / ("aaa_kvx_backup_" + std::to_string(n)),
                        .To = custom / (".kvx-old-" + std::to_string(n)),
                        .EarlierCopyBeforeOurs = true});
    const TInstallResult shown = InstallResultOf(plan, kept);
    const std::unique_ptr<QMessageBox> box =
        Dialogs::MakeMessageBox(nullptr, TDialogKind::Warning, shown.Caption, shown.Text);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QTest::qWait(20);
    // A desktop's title bar and borders.
    constexpr QMargins frame{6, 32, 6, 6};
    const QRect available = box->screen()->availableGeometry();
    EXPECT_LE(box->height() + frame.top() + frame.bottom(), available.height())
        << box->width() << "x" << box->height() << " on " << available.width() << "x" << available.height();
    EXPECT_LE(box->width() + frame.left() + frame.right(), available.width());
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size())));
}

} // namespace
