// Choosing the folder to install into: what the page shows of it, where the
// folder dialog opens, what is stored, and a folder that is not there.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "installpage/InstallPageFixtures.h"
#include "steam/SteamTestSupport.h"
#include "ui/PathField.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(InstallPage, ShowsTheGameItsExampleFolderAndTips)
{
    ChooseGame(Games::Hl2Classic);
    OpenPage();
    EXPECT_EQ(Page->Lbl_SelectedGame->text(), QStringLiteral("Classic Half-Life 2 games"));
    EXPECT_EQ(Page->Lbl_PathExamplePart1->text() + Page->Lbl_PathExamplePart2->text() +
                  Page->Lbl_PathExamplePart3->text(),
              QStringLiteral("~/.local/share/Steam/steamapps/common/Half-Life 2/hl2_complete/custom"));
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_TRUE(Page->Lbl_MainTip1->text().startsWith(QStringLiteral("Classic Half-Life 2 games aren't")));

    ChooseGame(Games::Hl2Mmod);
    OpenPage();
    EXPECT_EQ(Page->Lbl_PathExamplePart2->text(), QStringLiteral("sourcemods/HL2MMod_<GAME>"));
    EXPECT_FALSE(Page->Lbl_PathExamplePart3->font().strikeOut());
    EXPECT_TRUE(Page->Lbl_PathExamplePart3->isEnabled());
    EXPECT_EQ(Page->Lbl_MainTip1->text(),
              QStringLiteral("The install creates the \"custom\" folder if it is missing."));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());
    EXPECT_FALSE(Page->PB_Install->isVisible());
}

TEST_F(InstallPage, ChoosingAFolderStoresItOrReportsIt)
{
    Settings().Installation.Game = Games::Portal;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    // Without a folder the install says what to do and starts nothing.
    Page->Btn_InstallToGame->click();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    // A notice, not a failure.
    EXPECT_EQ(Dialogs->LastCall().Kind, Dialogs::TDialogKind::Information);
    EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("No folder chosen"));
    EXPECT_EQ(LastMessage(), QStringLiteral("No folder is selected yet.\n\nChoose the game's folder with the button "
                                            "to the right of \"Selected path:\". Its path must end "
                                            "with:\n\n\"/common/Portal/portal/custom\""));
    EXPECT_FALSE(Page->Run->IsRunning());
    EXPECT_FALSE(Data.Busy.IsBusy());

    const fs::path folder = ChooseGame(Games::Portal);
    Settings().Installation.UnpackPath.clear();
    Dialogs->QueueFolder(QString::fromStdString(folder.string()));
    Page->Btn_ChoosePath->click();
    // With no folder shown, the dialog opens in the home folder.
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(Home.string()));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(folder.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());

    Dialogs->QueueFolder(QString::fromStdString((Scratch / "gone").string()));
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(LastMessage(),
              QStringLiteral("An unknown error has occurred while processing the selected path. Try again."));
    EXPECT_EQ(Settings().Installation.UnpackPath, folder.u16string());
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());

    // Cancelling changes nothing.
    const std::size_t calls = Dialogs->Calls().size();
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->Calls().size(), calls + 1);
    EXPECT_TRUE(Page->TE_Path->text().isEmpty());

    // The dialog opens at the folder the page shows.
    Page->TE_Path->setText(QString::fromStdString(folder.string()));
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(folder.string()));

    // The stored folder is back when the page opens again.
    OpenPage();
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(folder.string()));
    EXPECT_TRUE(Page->Btn_InstallToGame->isEnabled());
}

// The folder dialog opens at the stored folder; once that is gone, at the
// game's folder in the Steam library of the home folder.
TEST_F(InstallPage, FolderDialogOpensAtTheStoredFolderElseTheGamesFolderInSteam)
{
    const fs::path game = Home / ".local/share/Steam/steamapps" / GameFolders[Games::Hl2Deathmatch];
    fs::create_directories(game);
    const fs::path stored = Scratch / "elsewhere";
    fs::create_directories(stored);
    Choose(Games::Hl2Deathmatch, stored);
    OpenPage();
    for (const fs::path& expected : {stored, game}) {
        Dialogs->QueueCancel();
        Page->Btn_ChoosePath->click();
        EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(expected.string()));
        fs::remove(stored);
    }
}

// A game whose "custom" folder is not made yet: the dialog opens in the game's
// folder above it, where Choose works.
TEST_F(InstallPage, FolderDialogOpensAboveACustomFolderNotYetMade)
{
    const fs::path custom = Home / ".local/share/Steam/steamapps" / GameFolders[Games::Hl2Deathmatch];
    fs::create_directories(custom.parent_path());
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    Dialogs->QueueCancel();
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Dialogs->LastCall().Options.Folder, QString::fromStdString(custom.parent_path().string()));
}

// The folder dialog opens at the game's folder while "custom" is not made:
// choosing it means its "custom" folder, and the page says so.
TEST_F(InstallPage, ChoosingTheGamesFolderInstallsIntoItsCustomFolder)
{
    const fs::path custom = ChooseGame(Games::Portal);
    fs::remove_all(custom);
    OpenPage();
    Dialogs->QueueFolder(QString::fromStdString(custom.parent_path().string()));
    Page->Btn_ChoosePath->click();
    EXPECT_EQ(Page->TE_Path->text(), QString::fromStdString(custom.string()));
    EXPECT_EQ(Settings().Installation.UnpackPath, custom.u16string());
    EXPECT_EQ(Page->Lbl_MainTip1->text(),
              QStringLiteral("You chose the game's own folder: the install goes into its \"custom\" folder, which it "
                             "makes if it is missing."));
    // Not a dim tip: what happens with the choice, in the page's own text.
    EXPECT_TRUE(Page->Lbl_MainTip1->isEnabled());
    EXPECT_FALSE(Page->Lbl_MainTip2->isEnabled());
    Dialogs->Clear();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Portal));
    EXPECT_FALSE(fs::exists(custom.parent_path() / "kvx"));
}

// The folder found in Steam is where an install goes; it becomes the player's
// setting when they install there, never by showing the page.
TEST_F(InstallPage, TheFolderFoundInSteamIsSavedWhenThePlayerInstallsThere)
{
    const fs::path steamRoot = Home / ".local/share/Steam";
    const fs::path custom = MakeFakeGame(steamRoot / "steamapps", Games::Hl2Deathmatch);
    WriteFile(steamRoot / "steamapps/libraryfolders.vdf", LibraryFoldersVdf({steamRoot}));
    Settings().Installation.Game = Games::Hl2Deathmatch;
    Settings().Installation.UnpackPath.clear();
    OpenPage();
    const std::u16string shown = Page->TE_Path->text().toStdU16String();
    EXPECT_EQ(fs::path(shown), fs::canonical(custom));
    EXPECT_TRUE(Settings().Installation.UnpackPath.empty());
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(Settings().Installation.UnpackPath, shown);
    EXPECT_EQ(TreeBelow(custom / "kvx"), DefaultInstallTree(Games::Hl2Deathmatch));
}

TEST_F(InstallPage, MissingFolderOrAFileInItsPlaceIsNotFound)
{
    const fs::path custom = ChooseGame(Games::Portal);
    const fs::path game = custom.parent_path();
    struct TCase {
        const char* Name;
        void (*Make)(const fs::path& custom, const fs::path& game);
    };
    const TCase cases[] = {
        {"a file at custom", [](const fs::path& custom, const fs::path&) { WriteFile(custom, "not a folder"); }},
        {"a dangling link at custom",
         [](const fs::path& custom, const fs::path& game) { fs::create_directory_symlink(game / "gone", custom); }},
        {"no game folder", [](const fs::path&, const fs::path& game) { fs::remove_all(game); }},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        fs::remove_all(custom);
        fs::create_directories(game);
        test.Make(custom, game);
        Dialogs->Clear();
        Install();
        EXPECT_EQ(LastMessage(), QStringLiteral("Selected folder not found!\nCheck your path \"") +
                                     QString::fromStdString(custom.string()) + QStringLiteral("/\" and try again."));
        EXPECT_EQ(Dialogs->LastCall().Caption, QStringLiteral("Error!"));
        EXPECT_FALSE(fs::is_directory(custom));
        if (fs::is_regular_file(custom)) {
            EXPECT_EQ(ReadFile(custom), "not a folder");
        }
    }
    // Never a whole missing tree.
    EXPECT_FALSE(fs::exists(game));
}

TEST_F(InstallPage, ACustomFolderThatCannotBeMadeSaysWhy)
{
    KVX_RUN_AS_UNPRIVILEGED_USER();
    const fs::path custom = ChooseGame(Games::Hl2Deathmatch);
    fs::remove_all(custom);
    fs::permissions(custom.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    Install();
    fs::permissions(custom.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The folder ") + Quoted(custom) +
                                               QStringLiteral(" could not be made: Permission denied."),
                                           PermissionAdvice(custom.parent_path())));
    EXPECT_FALSE(fs::exists(custom));
}

// A path longer than its field shows its start and its end; the whole path
// is the tool tip, and the focused field holds it whole to select.
TEST_F(InstallPage, TheFolderReadsWholeInItsToolTipAndByBothEndsInTheField)
{
    const fs::path library = Scratch / "a library on the second disk with a long name" / "SteamLibrary";
    const fs::path folder = MakeFakeGame(library / "steamapps", Games::Portal);
    const QString path = QString::fromStdString(folder.string());
    Choose(Games::Portal, folder);
    OpenPage();
    Page->resize(1268, 630);
    Page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
    auto* field = qobject_cast<TPathField*>(Page->TE_Path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), path);
    EXPECT_EQ(field->toolTip(), path);

    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    for (const int width : {500, 300}) {
        field->setFixedWidth(width);
        QTest::qWait(0);
        const QString shown = field->ShownText();
        ASSERT_LT(shown.size(), path.size()) << width;
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(path.startsWith(shown.section(QChar(0x2026), 0, 0))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("/portal/custom"))) << shown.toStdString();
        EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->contentsRect().width()) << width;
    }
    // With the focus the end shows: the cursor stands after the last letter,
    // inside the field.
    const auto endShows = [field, &path] {
        field->grab();
        return field->cursorPosition() == path.size() && field->rect().contains(field->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    };
    field->setFocus(Qt::OtherFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(field->ShownText(), path);
    EXPECT_TRUE(endShows());
    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(field->selectedText(), path);
    EXPECT_TRUE(endShows());

    // A short path shows as it is.
    Page->Btn_InstallToGame->setFocus(Qt::OtherFocusReason);
    field->setText(QStringLiteral("/games/custom"));
    EXPECT_EQ(field->ShownText(), QStringLiteral("/games/custom"));
}

} // namespace
