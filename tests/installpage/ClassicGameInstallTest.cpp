// The classic game takes the install into its own folder, beside the game's
// files: each file is written beside its target and renamed, never through a
// link, and a failure leaves the game's files as they were.

#include <QProgressBar>
#include <QRegularExpression>

#include "install/InstallMarker.h"
#include "installpage/InstallPageFixtures.h"

namespace {

using namespace NS_KVX;
using namespace KvxTest;

TEST_F(InstallPage, ClassicGameAsksWithoutDeletingAnything)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "maps");
    Dialogs->QueueYes();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 2u);
    // The game's own folder: the question names the entries the game mounts there, and the folder.
    EXPECT_EQ(Message(0),
              QStringLiteral("The program has detected \"hl2_complete_pak_000.vpk\", \"hl2_complete_pak_dir.vpk\" and "
                             "\"maps\" inside the folder ") +
                  Quoted(folder) +
                  QStringLiteral(". Make sure this folder(s) doesn't contain any other non-KVX VEZe otherwise the "
                                 "new KVX-HUD won't work correctly.\n\nBackup old folders manually if needed. By "
                                 "pressing \"Yes\" the program will overwrite the game's files that the KVX-HUD "
                                 "replaces; Steam's \"Verify integrity of game files\" restores them.\n\nDo you "
                                 "want to continue unpacking?"));
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_directory(folder / "maps"));
    EXPECT_FALSE(fs::exists(folder / "kvx"));
}

// Every file below the folder that an in-place install left under a temporary name.
std::vector<std::string> TemporaryFilesBelow(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const std::string& entry : TreeBelow(folder))
        if (entry.find(".kvx-new-") != std::string::npos)
            found.push_back(entry);
    return found;
}

TEST_F(InstallPage, ClassicFailureLeavesTheGameFilesAsTheyWere)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "resource");
    WriteFile(folder / "resource/clientscheme.res", "the game's own scheme");
    fs::create_directories(folder / "scripts/hudlayout.res"); // a folder where the file must be
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The file ") + Quoted(folder / "scripts/hudlayout.res") +
                                               QStringLiteral(" could not be written: Is a directory."),
                                           QStringLiteral("Make sure your user may read and write the folder ") +
                                               Quoted(folder / "scripts") + QStringLiteral(" and everything in it.")));
    EXPECT_EQ(ProgressWritten().back(), 90);
    EXPECT_EQ(ReadFile(folder / "resource/clientscheme.res"), "the game's own scheme");
    EXPECT_FALSE(fs::exists(folder / "scripts/hudanimations.txt"));
    EXPECT_FALSE(fs::exists(folder / "resource/sourcescheme.res"));
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
    EXPECT_TRUE(Page->isEnabled());
    EXPECT_FALSE(Page->PB_Install->isVisible());
    EXPECT_FALSE(Data.Busy.IsBusy());
}

// A full disk meets the file written beside the game's own: the text names the
// game's file, never the temporary one, and leaves none behind.
TEST_F(InstallPage, ClassicFullDiskNamesTheGameFile)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    int writes = 0;
    Hooks.Testing.FailWrite = [&writes](const fs::path&) { return ++writes > 3; };
    Dialogs->QueueYes();
    Install();
    const QRegularExpression full(
        QStringLiteral("^An error has occurred while unpacking HUD files\\.\n\nThe file \"") +
        QRegularExpression::escape(QString::fromStdString(folder.string())) +
        QStringLiteral("/[^\"]+\" could not be written: No space left on device\\.\n\nThe disk that holds ") +
        QRegularExpression::escape(Quoted(folder)) + QStringLiteral(" is full"));
    EXPECT_TRUE(full.match(LastMessage()).hasMatch()) << LastMessage().toStdString();
    EXPECT_FALSE(LastMessage().contains(QStringLiteral(".kvx-new-"))) << LastMessage().toStdString();
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
}

TEST_F(InstallPage, AFileWhereAFolderMustGoIsNamed)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    WriteFile(folder / "scripts", "the player's file");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), RefusedChange(QStringLiteral("The file ") + Quoted(folder / "scripts") +
                                               QStringLiteral(" stands where the install needs a folder (Not a "
                                                              "directory)."),
                                           QStringLiteral("Move or rename that file.")));
    EXPECT_EQ(ReadFile(folder / "scripts"), "the player's file");
    EXPECT_FALSE(fs::exists(folder / "resource/sourcescheme.res"));
}

// What killed in-place installs left beside the game's files, under this
// version's names and the earlier one's, goes with the next install; the
// player's own files of like names stay.
TEST_F(InstallPage, ClassicInstallClearsWhatKilledInstallsLeft)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(folder / "resource");
    fs::create_directories(folder / "scripts");
    const char* leftovers[] = {"resource/clientscheme.res.kvx-new-4242-0", "scripts/hudlayout.res.kvx-new-4242",
                               "gameinfo.txt.kvx-new-17-3"};
    const char* players[] = {"resource/notes.kvx-new-draft", "scripts/hudlayout.res.kvx-new-"};
    for (const char* name : leftovers)
        WriteFile(folder / name, "half a file");
    for (const char* name : players)
        WriteFile(folder / name, "the player's file");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    for (const char* name : leftovers)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : players)
        EXPECT_EQ(ReadFile(folder / name), "the player's file") << name;
}

TEST_F(InstallPage, ClassicGameReplacesALinkAndNeverWritesThroughIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::create_directories(Scratch / "outside");
    fs::create_directories(folder / "resource");
    WriteFile(Scratch / "outside/SourceScheme.res", "a file outside the game folder");
    fs::create_symlink(Scratch / "outside/SourceScheme.res", folder / "resource/sourcescheme.res");
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_EQ(ReadFile(Scratch / "outside/SourceScheme.res"), "a file outside the game folder");
    EXPECT_FALSE(fs::is_symlink(folder / "resource/sourcescheme.res"));
    EXPECT_NE(ReadFile(folder / "resource/sourcescheme.res").find("Scheme"), std::string::npos);
    EXPECT_EQ(TemporaryFilesBelow(folder), std::vector<std::string>());
}

// A folder on the way to the install's files that is a link leading out of
// the game's folder is named before anything is written, here or where it
// leads; a link that stays inside the game's folder is written through.
// The classic game's folder itself a link to the home folder: asked about
// first, and No (the default) writes nothing there.
TEST_F(InstallPage, ClassicGameFolderLeadingToTheHomeFolderIsAskedAboutFirst)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::remove_all(folder);
    fs::create_directory_symlink(Home, folder);
    const std::set<std::string> home = TreeBelow(Home);
    Dialogs->QueueNo();
    Install();
    ASSERT_EQ(Dialogs->Calls().size(), 1u);
    EXPECT_EQ(Message(0), QStringLiteral("The folder ") + Quoted(folder) + QStringLiteral(" leads to ") +
                              Quoted(fs::canonical(Home)) + QStringLiteral(", which is not inside the game's folder ") +
                              Quoted(folder.parent_path()) +
                              QStringLiteral(": it is a link, or lies behind one. The install would write the "
                                             "KVX-HUD's files there, over those of the same names.\n\nBy pressing "
                                             "\"Yes\" the program installs into ") +
                              Quoted(fs::canonical(Home)) +
                              QStringLiteral(" all the same, and does not ask again while the folder leads "
                                             "there.\n\nDo you want to continue unpacking?"));
    EXPECT_EQ(Dialogs->LastCall().Default, Dialogs::TDefaultAnswer::No);
    EXPECT_EQ(TreeBelow(Home), home);
}

// Yes to it is kept with the folder and where it leads: asked once, and
// again only once the folder leads elsewhere.
TEST_F(InstallPage, ClassicGameFolderLeadingOutIsAskedAboutOnceForWhereItLeads)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    fs::remove_all(folder);
    fs::create_directory_symlink(Home, folder);
    const auto leadsOutAsked = [this](bool yes) {
        Dialogs->Clear();
        Dialogs->WhileAsking = [this, yes] { yes ? Dialogs->QueueYes() : Dialogs->QueueNo(); };
        Install();
        Dialogs->WhileAsking = nullptr;
        const std::vector<Dialogs::TDialogCall>& calls = Dialogs->Calls();
        return std::count_if(calls.begin(), calls.end(), [](const Dialogs::TDialogCall& call) {
            return call.Text.contains(QStringLiteral("which is not inside the game's folder"));
        });
    };
    EXPECT_EQ(leadsOutAsked(true), 1);
    EXPECT_TRUE(fs::exists(Home / InstallMarkerFileName));
    EXPECT_EQ(leadsOutAsked(true), 0);
    fs::remove(folder);
    fs::create_directory_symlink(Scratch.Path, folder);
    EXPECT_EQ(leadsOutAsked(false), 1);
    EXPECT_FALSE(fs::exists(Scratch / InstallMarkerFileName));
}

TEST_F(InstallPage, ClassicGameNeverWritesThroughAFolderLinkedOutOfIt)
{
    const fs::path folder = ChooseGame(Games::Hl2Classic);
    const fs::path outside = Scratch / "outside";
    fs::create_directories(outside / "fonts");
    WriteFile(outside / "notes.txt", "the player's notes");
    fs::create_directories(folder / "materials");
    // The last folder on the way, one above it, and one below a real folder.
    for (const char* link : {"scripts", "resource", "materials/vgui"}) {
        SCOPED_TRACE(link);
        fs::create_directory_symlink(outside, folder / link);
        const std::set<std::string> game = TreeBelow(folder);
        const std::set<std::string> elsewhere = TreeBelow(outside);
        Dialogs->Clear();
        Install();
        ASSERT_EQ(Dialogs->Calls().size(), 1u) << "no question: the install cannot go on";
        EXPECT_EQ(LastMessage(),
                  RefusedChange(QStringLiteral("The folder ") + Quoted(folder / link) +
                                    QStringLiteral(" is a link to a folder outside the game's folder ") +
                                    Quoted(folder) +
                                    QStringLiteral(". The install writes only inside the game's folder, never "
                                                   "through such a link, so it wrote nothing."),
                                QStringLiteral("Put a real folder in the place of the link ") + Quoted(folder / link) +
                                    QStringLiteral(" (with a copy of the files it leads to), or remove the link.")));
        EXPECT_EQ(TreeBelow(folder), game);
        EXPECT_EQ(TreeBelow(outside), elsewhere);
        EXPECT_FALSE(Data.Busy.IsBusy());
        fs::remove(folder / link);
    }

    fs::create_directories(folder / "our_scripts");
    fs::create_directory_symlink("our_scripts", folder / "scripts");
    Dialogs->Clear();
    Dialogs->QueueYes();
    Install();
    EXPECT_EQ(LastMessage(), Success);
    EXPECT_TRUE(fs::is_regular_file(folder / "our_scripts/hudlayout.res"));
    EXPECT_EQ(TreeBelow(outside), (std::set<std::string>{"fonts/", "notes.txt"}));
}

} // namespace
