/*
 * The install page of the program: the player picks the game's folder, and the page checks that
 * choice, asks about anything in the way, then runs the install off the window thread. Before
 * anything is written, a click on the install button passes through a chain of checks and
 * questions: folder set, folder ending, "custom" folder made, gameinfo.txt mounts, entries beside
 * the target, then TInstallTransaction::Prepare. RunInstall then runs in a std::async task, which
 * a 200 ms timer polls for progress and the final report. Each non-spontaneous show starts a
 * second task that looks for changed game files, polled by a 100 ms timer, and may offer to
 * install again. The game, the chosen folder and the busy flag are shared through
 * AppData.Settings.Installation and AppData.Busy.
 */
#include "install/U_InstallToGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "install/GameUpdateCheck.h"
#include "install/InstallFiles.h"
#include "install/InstallGameFolders.h"
#include "install/InstallPageParts.h"
#include "install/InstallTargets.h"
#include "install/PlayersAddons.h"
#include "packdata/AppData.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"
#include "steam/SteamAppManifests.h"
#include "steam/SteamLibraries.h"
#include "ui/ControlHelpers.h"
#include "ui/PathField.h"
#include "ui/ShellServices.h"

using namespace NS_KVX;

namespace {

// Image indices handed to ShellServices().LoadImage for the install button's glyph while hovered
// or focused (hot) and otherwise (normal).
constexpr std::uint16_t HotGlyphImage = 2;
constexpr std::uint16_t NormalGlyphImage = 3;
// Fixed height of every row Row() makes; the path row's 4 px top and bottom margins leave exactly
// the 40 px of the folder button.
constexpr int RowHeight = 48;
// Minimum width of each row header, and also the left indent of the two tip rows, so the tips line
// up under the values.
constexpr int HeaderWidth = 120;
// Used both for the pixmap size FolderGlyph is asked for and for the button's icon size, so the
// glyph is drawn unscaled.
constexpr int FolderGlyphSize = 32;

// The Custom tips are shown for games that install into "custom"; the Classic ones for games where
// InstallsIntoOwnFolder holds (see ShowGameTexts).
const QString CustomFolderTip1 = QStringLiteral("The install creates the \"custom\" folder if it is missing.");
const QString CustomFolderTip2 = QStringLiteral(
    "Make sure that the \"custom\" folder doesn't contain any other non-KVX VEZe, otherwise the new KVX-HUD won't "
    "work correctly.");
const QString ClassicTip1 = QStringLiteral("Classic Half-Life 2 games aren't using \"custom\" folder now.");
const QString ClassicTip2 = QStringLiteral(
    "The files will be unpacked and overwritten to the \"hl2_complete\" folder. If you want to delete the KVX HUD, "
    "you will have to restore the game files via Steam.");

// Shown when the folder dialog returns a text that IsFolder rejects.
const QString PathErrorText =
    QStringLiteral("An unknown error has occurred while processing the selected path. Try again.");

// Wraps the path's UTF-16 text in double quotes for the message boxes.
QString Quoted(const std::filesystem::path& path)
{
    return QStringLiteral("\"") + ToQString(path.u16string()) + QStringLiteral("\"");
}

// Only the last component, quoted: "/games/custom/myhud" gives "\"myhud\"".
QString NameOf(const std::filesystem::path& path)
{
    return Quoted(path.filename());
}

// What the install did not manage, with the system's reason.
QString FailedChangeSentence(const TInstallFailure& failure)
{
    const QString path = Quoted(failure.Path);
    // failure.Error is an errno value, as the ENOTDIR and EACCES cases here and in AdviceFor show.
    const QString reason = QString::fromStdString(SystemReasonText(failure.Error));
    switch (failure.Action) {
    case TFileAction::MakeFolder:
        // ENOTDIR while making a folder means a file sits where one of the path's folders must go;
        // AdviceFor answers this case with "Move or rename that file."
        if (failure.Error == ENOTDIR)
            return QStringLiteral("The file %1 stands where the install needs a folder (%2).").arg(path, reason);
        return QStringLiteral("The folder %1 could not be made: %2.").arg(path, reason);
    case TFileAction::MakeFile: return QStringLiteral("The file %1 could not be made: %2.").arg(path, reason);
    case TFileAction::Write: return QStringLiteral("The file %1 could not be written: %2.").arg(path, reason);
    case TFileAction::Rename: return QStringLiteral("%1 could not be renamed: %2.").arg(path, reason);
    case TFileAction::Remove:
        return QStringLiteral("The files in the folder %1 could not be removed: %2.").arg(path, reason);
    case TFileAction::Lock:
        return QStringLiteral("The folder %1 could not be opened for the install: %2.").arg(path, reason);
    case TFileAction::ChangeEntriesIn:
        return QStringLiteral("The install could not make or rename folders in the folder %1: %2.").arg(path, reason);
    }
    // Reached only for an Action outside the named cases; the sentence is then empty.
    return {};
}

// The folder whose permissions decide the change: the one that holds the
// entry, or the folder itself where its own files were to change.
std::filesystem::path FolderOfChange(const TInstallFailure& failure)
{
    // Example: a Write failure on ".../kvx/hud.res" points at ".../kvx", while a Lock failure on
    // ".../custom" points at ".../custom" itself.
    const bool inItself = failure.Action == TFileAction::Remove || failure.Action == TFileAction::Lock ||
                          failure.Action == TFileAction::ChangeEntriesIn;
    return inItself ? failure.Path : failure.Path.parent_path();
}

// What the player can do about the reason on Linux. A disk is named by the
// chosen folder: the install's own folders on it are gone by then.
QString AdviceFor(const TInstallFailure& failure, const std::filesystem::path& chosen)
{
    // Permission advice names the folder whose entries were to change; the disk-wide errors below
    // name the chosen folder instead.
    const QString folder = Quoted(FolderOfChange(failure));
    switch (failure.Error) {
    // Both errno values get the same advice about owner and permission bits.
    case EACCES:
    case EPERM:
        return QStringLiteral("Make sure your user owns the folder %1 and may read and write in it: \"ls -ld\" "
                              "shows a folder's owner and permissions; its owner can allow both with \"chmod "
                              "u+rwx\", and root can give it to you with \"chown\".")
            .arg(folder);
    case EROFS:
        return QStringLiteral("The folder %1 is on a file system mounted read-only: mount it read-write, or choose "
                              "a game folder on another disk.")
            .arg(Quoted(chosen));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk that holds %1 is full: free some space on it (\"df -h\" shows what is "
                              "left).")
            .arg(Quoted(chosen));
    // Pairs with the file sentence FailedChangeSentence writes for ENOTDIR.
    case ENOTDIR: return QStringLiteral("Move or rename that file.");
    // Any other errno gets only the general read-and-write advice.
    default:
        return QStringLiteral("Make sure your user may read and write the folder %1 and everything in it.").arg(folder);
    }
}

// The failure of a start or of the install itself: what could not be
// changed, why and what to do, or, when the system gave no reason, where to look.
QString FailureText(TGame game, const std::filesystem::path& target, const std::optional<TInstallFailure>& failure)
{
    // For classic games the target is the chosen game folder itself; otherwise the target lies
    // inside the chosen folder, so the chosen one is its parent.
    const std::filesystem::path chosen = InstallsIntoOwnFolder(game) ? target : target.parent_path();
    // With a failure the message has three parts: what failed, the advice for its errno, and a
    // retry line.
    if (failure)
        return QStringLiteral("An error has occurred while unpacking HUD files.\n\n") + FailedChangeSentence(*failure) +
               QStringLiteral("\n\n") + AdviceFor(*failure, chosen) + QStringLiteral("\n\nTry again.");
    // Without a failure, the message names the folder the install writes into for this kind of
    // game, so the player knows where to check permissions.
    const QString own = InstallsIntoOwnFolder(game) ? QStringLiteral("\"hl2_complete\"") : QStringLiteral("\"kvx\"");
    return QStringLiteral("An unknown error has occurred while unpacking HUD files.\n\nMake sure your user may write "
                          "in the folder %1 and in every folder and file inside %2, and that its disk has free "
                          "space.\n\nTry again.")
        .arg(Quoted(chosen), own);
}

// What the game makes of an entry it mounts beside the install.
QString MountedEntrySentence(const std::filesystem::path& found, bool gameRefusesIt)
{
    // gameRefusesIt comes from EntryTheGameRefuses, which EntriesBesideAccepted asks only for
    // games that install into "custom".
    if (gameRefusesIt)
        return QStringLiteral(" The game does not start while it is there: it takes a folder of that name in "
                              "\"custom\" for files put there by mistake. Move its files into a folder of their own "
                              "inside \"custom\".\n\nBy pressing \"Yes\" the program installs into the folder \"kvx\" "
                              "and leaves %1 as it is.\n\n")
            .arg(NameOf(found));
    return QStringLiteral(" The game loads it beside the KVX-HUD: make sure it doesn't contain any other non-KVX "
                          "VEZe, otherwise the new KVX-HUD won't work correctly.\n\nBy pressing \"Yes\" the "
                          "program installs into the folder \"kvx\" and leaves %1 as it is.\n\n")
        .arg(NameOf(found));
}

QString ConflictQuestion(TGame game, const std::filesystem::path& target, const std::filesystem::path& found,
                         bool gameRefusesIt)
{
    // The opening sentence names the entry that was found, by its last component only.
    QString text = QStringLiteral("The program has detected %1 inside selected folder.").arg(NameOf(found));
    // Classic games overwrite the game's files in place, so only the overwrite warning is asked,
    // with no kept or deleted entries to list.
    if (InstallsIntoOwnFolder(game))
        return text + QStringLiteral(" Make sure this folder(s) doesn't contain any other non-KVX VEZe otherwise the "
                                     "new KVX-HUD won't work correctly.\n\nBackup old folders manually if needed. By "
                                     "pressing \"Yes\" the program will overwrite the game's files that the KVX-HUD "
                                     "replaces; Steam's \"Verify integrity of game files\" restores them.\n\nDo you "
                                     "want to continue unpacking?");
    // Entries the install will move aside; SameEntry decides whether the found entry is one of
    // them, so it is not described twice.
    const std::vector<TKeptEntry> kept = EntriesKeptAside(target);
    const bool foundIsKept = std::any_of(
        kept.begin(), kept.end(), [&](const TKeptEntry& entry) { return InstallFiles::SameEntry(entry.From, found); });
    // A found entry that is kept gets only a paragraph break here; its own kept sentence follows
    // in the loop.
    if (!foundIsKept)
        text += MountedEntrySentence(found, gameRefusesIt);
    else
        text += QStringLiteral("\n\n");
    // One sentence per kept entry, naming where it will be moved.
    for (const TKeptEntry& entry : kept)
        text += QStringLiteral("%1 was not made by KVX, or its files were changed since: by pressing \"Yes\" the "
                               "program will keep it, with everything in it, as %2, where the game does not load "
                               "it.\n\n")
                    .arg(NameOf(entry.From), Quoted(entry.To));
    // The deletion is announced only when nothing is kept aside and the target already exists.
    if (kept.empty() && InstallFiles::Exists(target))
        text += QStringLiteral("The previous folder \"kvx\", installed by KVX and unchanged since, will be "
                               "deleted.\n\n");
    // WithAddonsNamed relies on this closing "Do you want" line to place its sentences before it.
    return text + QStringLiteral("Do you want to continue unpacking?");
}

// Shown when Prepare reports InstallRunning.
const QString InstallRunningText =
    QStringLiteral("Another install into this folder is running. Wait until it has finished, then try again.");

// The path shown is the workspace joined with OldInstallLockFileName, the entry Prepare found in
// the way.
QString OddOldLockText(const std::filesystem::path& workspace)
{
    return QStringLiteral("The install could not start: %1 is in the way. Earlier versions of KVX kept a lock file "
                          "there, but this is not one (it is a folder, a pipe or a link).\n\nRemove %1 yourself, "
                          "then try again.")
        .arg(Quoted(workspace / OldInstallLockFileName));
}

// KeptByEarlierVersion picks the sentence: an entry an earlier version had kept aside, or one the
// install itself kept aside just now.
QString KeptEntryText(const TKeptEntry& kept)
{
    if (kept.KeptByEarlierVersion)
        return QStringLiteral("%1, kept aside by an earlier version of KVX where the game loaded it, is now kept as "
                              "%2, where the game does not load it.")
            .arg(NameOf(kept.From), Quoted(kept.To));
    return QStringLiteral("%1 was not made by KVX, or its files were changed since, so nothing in it was deleted: "
                          "it is kept as %2, where the game does not load it.")
        .arg(NameOf(kept.From), Quoted(kept.To));
}

// Lists the ending RequiredFolderEnding gives for the game; StartInstall asks this only when
// IsFolderMismatch holds.
QString MismatchQuestion(TGame game)
{
    return QStringLiteral("The selected path doesn't correspond to the selected game correctly. The path must end "
                          "with the string:\n\n\"") +
           QString::fromStdU16String(RequiredFolderEnding(game)) +
           QStringLiteral("\"\n\nDo you want to continue unpacking?");
}

// Why the game loads custom files from none of its folders: its gameinfo.txt
// names none, or names them in a Steam app whose folder Steam has no record of.
QString NoLoadedFolderSentence(const std::vector<std::string>& unresolvedApps)
{
    // With no unresolved apps, gameinfo.txt names no folder; otherwise only the first unresolved
    // app is named, even when several are.
    if (unresolvedApps.empty())
        return QStringLiteral("Its gameinfo.txt names no folder of custom files.");
    return QStringLiteral("The program could not find the folder of Steam app %1, which its gameinfo.txt loads "
                          "files from: Steam has no record of that app on this computer.")
        .arg(QString::fromStdString(unresolvedApps.front()));
}

QString UnloadedFolderQuestion(const std::filesystem::path& target, const TGameSearchFiles& files)
{
    // An empty path means the game mounts no folder of subfolders, and the sentence then falls
    // back to NoLoadedFolderSentence.
    const std::filesystem::path loaded = files.FirstSubfolderMount();
    QString text = QStringLiteral("The game does not load files from this folder:\n\n\"") +
                   ToQString(target.u16string()) + QStringLiteral("\"\n\n");
    text += loaded.empty() ? NoLoadedFolderSentence(files.UnresolvedApps())
                           : QStringLiteral("It loads custom files from the folders inside:\n\n\"") +
                                 ToQString(loaded.u16string()) + QStringLiteral("\"");
    return text + QStringLiteral("\n\nDo you want to continue unpacking?");
}

// The game's gameinfo.txt, read as the install reads it, decides; without
// one there is nothing to tell.
bool GameLoadsOrPlayerAccepts(QWidget* parent, std::u16string_view folder, TGame game,
                              const std::filesystem::path& target)
{
    // The game folder is derived from the chosen one, and its search paths are read with the home
    // folder so Steam app folders can be resolved.
    const std::filesystem::path gameFolder = GameFolderOf(folder, game);
    const TGameSearchFiles files = GameFilesIn(gameFolder, game, HomeFolder());
    // A game without gameinfo.txt, or one that loads the target, passes without a question;
    // otherwise the player decides, behind a warning icon.
    return !files.HasGameInfo() || files.LoadsFolder(target) ||
           Dialogs::AskYesNo(parent, Dialogs::ConfirmationCaption,
                             UnloadedFolderQuestion(target, files),
                             Dialogs::TQuestionIcon::Warning);
}

// Which of the player's other addons the game uses instead of ours, and that
// the others keep their changes, put before the question's last line.
QString WithAddonsNamed(QString question, TGame game, const std::filesystem::path& folder,
                        const std::filesystem::path& target)
{
    // Classic games overwrite their own folder, so no addon order applies and the question stays
    // as it is.
    if (InstallsIntoOwnFolder(game))
        return question;
    const TGameSearchFiles files = GameFilesIn(GameFolderOf(folder.u16string(), game), game, HomeFolder());
    // With no mounted addons there is nothing to add.
    if (files.MountedAddons().empty())
        return question;
    QString sentences;
    // The addons loaded before the target, whose files win over the KVX-HUD's; their names are
    // joined with commas.
    const std::vector<std::filesystem::path> first = AddonsUsedInsteadOfOurs(files, target);
    if (!first.empty()) {
        QStringList names;
        for (const std::filesystem::path& addon : first)
            names << NameOf(addon);
        sentences = QStringLiteral("The game loads %1 before the KVX-HUD and uses the files there instead of the "
                                   "KVX-HUD's where both have one. ")
                        .arg(names.join(QStringLiteral(", ")));
    }
    // Added whenever addons are mounted, even when none are loaded before the KVX-HUD.
    sentences += QStringLiteral("Addons the game loads after the KVX-HUD keep their changes: the install lays the "
                                "KVX-HUD's files over theirs.\n\n");
    // The sentences go just before the last "Do you want"; a question without it gets them at its
    // end.
    const qsizetype last = question.lastIndexOf(QStringLiteral("Do you want"));
    return question.insert(last < 0 ? question.size() : last, sentences);
}

// What the game would load beside the install, or refuse to start over: the
// player is asked first. A folder that cannot be listed is reported as the
// lock would report it, before any question.
bool EntriesBesideAccepted(QWidget* parent, TGame game, const std::filesystem::path& folder,
                           const std::filesystem::path& target)
{
    std::optional<std::filesystem::path> found;
    std::optional<std::filesystem::path> refused;
    try {
        // ConflictingEntry and EntryTheGameRefuses list the folder and may throw filesystem_error;
        // no question is asked then.
        found = ConflictingEntry(folder, target);
        if (!InstallsIntoOwnFolder(game))
            refused = EntryTheGameRefuses(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        // Reported as a Lock failure on the folder itself, so FolderOfChange and AdviceFor name
        // that folder.
        const TInstallFailure failure{TFileAction::Lock, folder, error.code().value()};
        Dialogs::ShowWarning(parent, Dialogs::ErrorCaption, FailureText(game, target, failure));
        return false;
    }
    // An entry the game refuses takes the place of any other found entry, since the game would not
    // start at all.
    if (refused)
        found = refused;
    // Nothing in the way: the install goes on without a question.
    if (!found)
        return true;
    QString question = ConflictQuestion(game, target, *found, refused.has_value());
    // A game that does not start has no addons to tell of.
    if (!refused)
        question = WithAddonsNamed(question, game, folder, target);
    return Dialogs::AskYesNo(parent, Dialogs::ConfirmationCaption, question);
}

// The changed file's name comes from FirstChangedGameFile on the check thread.
QString GameChangedQuestion(const std::string& changedFile)
{
    return QStringLiteral("The game's files changed since the KVX-HUD was installed: \"%1\" is not the one the "
                          "install merged the KVX-HUD's version with (a game update, or another addon added or "
                          "removed).\n\nUntil you install again, the KVX-HUD's copies hide the game's new values."
                          "\n\nDo you want to install again now?")
        .arg(QString::fromStdString(changedFile));
}

// Shown when the install button is clicked before any folder is stored.
QString NoFolderText(TGame game)
{
    return QStringLiteral("No folder is selected yet.\n\nChoose the game's folder with the button to the right of "
                          "\"Selected path:\". Its path must end with:\n\n\"") +
           QString::fromStdU16String(RequiredFolderEnding(game)) + QStringLiteral("\"");
}

// A "/" is added after the folder in the shown text.
QString FolderNotFoundText(const QString& folder)
{
    return QStringLiteral("Selected folder not found!\nCheck your path \"") + folder +
           QStringLiteral("/\" and try again.");
}

// An empty text is never a folder; the error_code overload keeps a failing check from throwing and
// makes it count as no folder.
bool IsFolder(const QString& text)
{
    std::error_code error;
    return !text.isEmpty() && std::filesystem::is_directory(ToFilePath(text), error);
}

// The folder itself or the nearest of its parents that is there: the game's
// "custom" folder may not be made yet, and Qt's dialog would then offer its
// name with the Choose button disabled.
QString NearestFolder(QString folder)
{
    // Climbs one level at a time: with "/steam/hl2/custom" missing, "/steam/hl2" is returned if it
    // exists.
    while (!IsFolder(folder)) {
        const QString parent = QFileInfo(folder).path();
        // QFileInfo::path of a root gives the root itself, so the loop stops there even if nothing
        // exists.
        if (parent == folder)
            return folder;
        folder = parent;
    }
    return folder;
}

// The game's folder in the first Steam library of this machine that has it,
// or an empty text.
QString FolderFoundInSteam(TGame game, const std::vector<std::filesystem::path>& libraries)
{
    // The optional's path is turned into UTF-16 text; no library with the game gives an empty
    // text.
    const auto found = FindGameInstallFolder(game, libraries);
    return found ? QString::fromStdU16String(found->u16string()) : QString();
}

QString FolderFoundInSteam(TGame game)
{
    // Reads the Steam libraries under the home folder each time it is called.
    return FolderFoundInSteam(game, SteamLibraries(HomeFolder()));
}

// The folder the folder dialog opens in: the stored one, else the game's
// folder in the first Steam library that has it, else that library's games
// when there is one.
QString FolderDialogStart(const QString& stored, TGame game)
{
    // A stored folder that still exists wins over anything found in Steam.
    if (IsFolder(stored))
        return stored;
    // The libraries are read once and used both for the game's folder and for the fallback.
    const std::vector<std::filesystem::path> libraries = SteamLibraries(HomeFolder());
    // NearestFolder is used because the found "custom" folder may not exist yet.
    if (const QString found = FolderFoundInSteam(game, libraries); !found.isEmpty())
        return NearestFolder(found);
    // With no library the text is empty, IsFolder rejects it, and the dialog opens in the home
    // folder.
    const QString games = libraries.empty() ? QString()
                                            : ToQString((libraries.front() / "steamapps/common").u16string());
    return IsFolder(games) ? games : QDir::homePath();
}

QLabel* RowHeader(const QString& text, QWidget* parent)
{
    // The header gets at least HeaderWidth, so all three rows' values start in one column.
    auto* label = new QLabel(text, parent);
    SetWidthAtLeast(label, HeaderWidth);
    return label;
}

QLabel* GreyedLabel(const QString& name, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Disabled labels are drawn in the style's greyed text colour; this is what greys the tips.
    label->setEnabled(false);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    return label;
}

void SetHighlighted(QLabel* label)
{
    // The highlight colour is set both in the palette and as a style sheet colour.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HighlightQColor());
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(HighlightQColor().name()));
}

QWidget* Row(const QString& name, QWidget* parent)
{
    // Each row is a horizontal layout with no margins or spacing; callers reach it through
    // row->layout() and cast it to QHBoxLayout.
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    row->setFixedHeight(RowHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return row;
}

} // namespace

QColor TInstallButton::CaptionColor() const
{
    // A disabled button takes the palette's disabled text colour whatever its focus or hover
    // state.
    if (!isEnabled())
        return palette().color(QPalette::Disabled, QPalette::ButtonText);
    // Focus, hover or a press each draw the caption in the highlight colour.
    if (hasFocus() || underMouse() || isDown())
        return HighlightQColor();
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

// The glyph and the caption are painted by hand; the button's own style does not draw here.
void TInstallButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const QFontMetrics metrics(font());
    const int extent = GlyphExtent();
    const int captionHeight = metrics.height();
    // The glyph box of 256 px, an 8 px gap and the caption are centred as one block: a 300 px high
    // button with a 16 px caption gives top = (300 - 256 - 16 - 8) / 2 = 10.
    const int top = (height() - 256 - captionHeight - 8) / 2;
    if (!Glyph.isNull()) {
        // A glyph smaller than 256 px is centred inside the 256 px box, both across and down.
        const QRect glyphRect((width() - extent) / 2, top + (256 - extent) / 2, extent, extent);
        painter.drawPixmap(glyphRect, Glyph);
    }
    painter.setFont(font());
    painter.setPen(CaptionColor());
    // Continuing the example, the caption goes from y = 274 to 290.
    painter.drawText(QRect(0, top + 256 + 8, width(), captionHeight), Qt::AlignCenter, text());
}

TF_InstallToGame::TF_InstallToGame(QWidget* owner) : QWidget(owner)
{
    // The page's font family is set before the panels are built, so the labels inherit it.
    setObjectName("F_InstallToGame");
    QFont pageFont = font();
    pageFont.setFamily(QStringLiteral("Tahoma"));
    setFont(pageFont);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The top panel keeps its fixed height; the client panel takes all the height left (stretch
    // 1).
    main->addWidget(BuildTopPanel());
    main->addWidget(BuildClientPanel(), 1);

    // The timers are made after the panels but before ShowGameTexts, which needs the labels
    // already built.
    Tmr_GameChangeCheck = new QTimer(this);
    Tmr_GameChangeCheck->setObjectName("Tmr_GameChangeCheck");
    // Polls the game change check every 100 ms without blocking the window thread.
    Tmr_GameChangeCheck->setInterval(100);
    connect(Tmr_GameChangeCheck, &QTimer::timeout, this, &TF_InstallToGame::Tmr_GameChangeCheckTimer);

    Tmr_Updater = new QTimer(this);
    Tmr_Updater->setObjectName("Tmr_Updater");
    Tmr_Updater->setInterval(200);
    // Polls the install task every 200 ms: the progress bar is updated, and the result is reported
    // once the task ends.
    connect(Tmr_Updater, &QTimer::timeout, this, &TF_InstallToGame::Tmr_UpdaterTimer);

    HotGlyph = ShellServices().LoadImage(HotGlyphImage);
    NormalGlyph = ShellServices().LoadImage(NormalGlyphImage);
    ShowGameTexts();
    // The progress bar stays hidden until StartInstall shows it.
    Progress = 0;
    PB_Install->hide();
}

TF_InstallToGame::~TF_InstallToGame()
{
    // The install task's lambda holds this and writes Progress, so the page must not go away while
    // it runs; a future from std::async would also block on its own destruction.
    if (Task.valid())
        Task.wait();
}

QWidget* TF_InstallToGame::BuildTopPanel()
{
    auto* top = new QWidget(this);
    top->setObjectName("Pnl_Main_Top");
    // The top panel is fixed at 270 px: the game and path panel stretches, and the tips panel
    // keeps its fixed 400 px.
    top->setFixedHeight(270);
    auto* layout = new QHBoxLayout(top);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(30);
    layout->addWidget(BuildGameAndPathPanel(), 1);
    layout->addWidget(BuildTipsPanel());
    return top;
}

QWidget* TF_InstallToGame::BuildGameAndPathPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_GameAndPath");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* game = Row("Pnl_Game", panel);
    Lbl_SelectedGameHdr = RowHeader(QStringLiteral("Selected game:"), game);
    Lbl_SelectedGame = new QLabel(QStringLiteral("game name"), game);
    Lbl_SelectedGame->setObjectName("Lbl_SelectedGame");
    QFont bold = Lbl_SelectedGame->font();
    bold.setBold(true);
    Lbl_SelectedGame->setFont(bold);
    game->layout()->addWidget(Lbl_SelectedGameHdr);
    game->layout()->addWidget(Lbl_SelectedGame);
    column->addWidget(game);

    QWidget* example = Row("Pnl_PathExample", panel);
    Lbl_PathExampleHdr = RowHeader(QStringLiteral("Path example:"), example);
    // Only the middle part changes with the game: ShowGameTexts fills Part2 and strikes out Part3
    // for classic games.
    Lbl_PathExamplePart1 = new QLabel(QStringLiteral("~/.local/share/Steam/steamapps/"), example);
    Lbl_PathExamplePart2 = new QLabel(example);
    Lbl_PathExamplePart3 = new QLabel(QString::fromStdU16String(std::u16string(CustomFolderTail)), example);
    auto* exampleLayout = static_cast<QHBoxLayout*>(example->layout());
    for (QLabel* label : {Lbl_PathExampleHdr, Lbl_PathExamplePart1, Lbl_PathExamplePart2, Lbl_PathExamplePart3})
        exampleLayout->addWidget(label);
    exampleLayout->addStretch(1);
    column->addWidget(example);

    QWidget* path = Row("Pnl_Path", panel);
    path->layout()->setContentsMargins(0, 4, 0, 4);
    Lbl_Path = RowHeader(QStringLiteral("Selected path:"), path);
    TE_Path = new TPathField(path);
    TE_Path->setObjectName("TE_Path");
    Btn_ChoosePath = new QToolButton(path);
    Btn_ChoosePath->setObjectName("Btn_ChoosePath");
    Btn_ChoosePath->setFixedSize(40, 40);
    Btn_ChoosePath->setToolTip(QStringLiteral("Choose path"));
    Btn_ChoosePath->setIcon(FolderGlyph(FolderGlyphSize));
    Btn_ChoosePath->setIconSize(QSize(FolderGlyphSize, FolderGlyphSize));
    Btn_ChoosePath->setAutoRaise(true);
    // The skin's tool-button padding would shrink the glyph to a third.
    Btn_ChoosePath->setStyleSheet(QStringLiteral("QToolButton { padding: 2px; }"));
    auto* pathLayout = static_cast<QHBoxLayout*>(path->layout());
    pathLayout->addWidget(Lbl_Path);
    pathLayout->addWidget(TE_Path, 1);
    pathLayout->addSpacing(20);
    pathLayout->addWidget(Btn_ChoosePath);
    column->addWidget(path);
    connect(Btn_ChoosePath, &QToolButton::clicked, this, &TF_InstallToGame::Btn_ChoosePathClick);

    // Each tip row is indented by HeaderWidth; its label's name comes from the row's name, so
    // "Pnl_MainTip1" gives "Lbl_MainTip1".
    for (auto [name, label] : {std::pair{"Pnl_MainTip1", &Lbl_MainTip1}, std::pair{"Pnl_MainTip2", &Lbl_MainTip2}}) {
        QWidget* row = Row(QString::fromLatin1(name), panel);
        row->layout()->setContentsMargins(HeaderWidth, 0, 0, 0);
        *label = GreyedLabel(QString::fromLatin1(name).replace("Pnl_", "Lbl_"), row, Qt::AlignLeft | Qt::AlignVCenter);
        row->layout()->addWidget(*label);
        column->addWidget(row);
    }
    column->addStretch(1);
    return panel;
}

QWidget* TF_InstallToGame::BuildTipsPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("Pnl_Tips");
    panel->setFixedWidth(400);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 8, 0, 8);
    // A vertical line separates the tips from the game and path panel.
    auto* bevel = new QFrame(panel);
    bevel->setObjectName("Bvl_Tips");
    bevel->setFrameShape(QFrame::VLine);
    layout->addWidget(bevel);

    auto* tips = new QWidget(panel);
    tips->setObjectName("Pnl_Tips_Client");
    auto* column = new QVBoxLayout(tips);
    column->setContentsMargins(10, 10, 0, 0);
    Lbl_Tip1 = GreyedLabel("Lbl_Tip1", tips, Qt::AlignCenter);
    Lbl_Tip1->setText(QStringLiteral(
        "Tip 1: To disable the brackets around the crosshair, enter \"hud_quickinfo 0\" in the game console."));
    Lbl_Tip2 = GreyedLabel("Lbl_Tip2", tips, Qt::AlignCenter);
    Lbl_Tip2->setText(QStringLiteral("Tip 2: Enter \"hud_fastswitch 0\" in the game console to enable weapon slots "
                                     "or \"hud_fastswitch 1\" to disable it."));
    Lbl_Tip3 = GreyedLabel("Lbl_Tip3", tips, Qt::AlignCenter);
    Lbl_Tip3->setText(QStringLiteral(
        "Tip 3: When playing HL2DM, use the bind-command <bind \"F5\" \"spectate; hud_reloadscheme\"> to enter the "
        "spectator mode with reloaded HUD (or re-reload HUD if it didn't work). This will disable unnecessary HUD "
        "elements in the spectator mode (1 HP flickering HL2DM bug)."));
    column->addWidget(Lbl_Tip1);
    // Tip 2 takes the spare height, which keeps Tip 1 at the top and Tip 3 at the bottom.
    column->addWidget(Lbl_Tip2, 1);
    column->addWidget(Lbl_Tip3);
    layout->addWidget(tips, 1);
    return panel;
}

QWidget* TF_InstallToGame::BuildClientPanel()
{
    auto* client = new QWidget(this);
    client->setObjectName("Pnl_Main_Client");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(0);

    Btn_InstallToGame = new TInstallButton(QStringLiteral("Install To Game"), client);
    Btn_InstallToGame->setObjectName("Btn_InstallToGame");
    // The fixed 640 x 300 size is what the 256 px glyph box in paintEvent is laid out in.
    Btn_InstallToGame->setFixedSize(640, 300);
    QFont bold = Btn_InstallToGame->font();
    bold.setBold(true);
    Btn_InstallToGame->setFont(bold);
    // The button starts disabled; FormShow enables it through UpdateInstallButton.
    Btn_InstallToGame->setEnabled(false);
    // The page filters the button's hover and focus events to switch its glyph (see eventFilter).
    Btn_InstallToGame->installEventFilter(this);
    connect(Btn_InstallToGame, &QPushButton::clicked, this, &TF_InstallToGame::Btn_InstallToGameClick);
    column->addStretch(1);
    column->addWidget(Btn_InstallToGame, 0, Qt::AlignCenter);
    column->addStretch(1);

    auto* progress = new QWidget(client);
    progress->setObjectName("Pnl_Progress");
    progress->setFixedHeight(30);
    auto* bar = new QHBoxLayout(progress);
    bar->setContentsMargins(0, 0, 0, 0);
    PB_Install = MakeReadableProgressBar(progress);
    PB_Install->setObjectName("PB_Install");
    // The task reports Progress in this 0 to 100 range, and Tmr_UpdaterTimer copies it here.
    PB_Install->setRange(0, 100);
    PB_Install->setFocusPolicy(Qt::NoFocus);
    PB_Install->setStyleSheet(QStringLiteral("QProgressBar { font-weight: bold; text-align: center; }"
                                             "QProgressBar::chunk { background-color: rgb(40, 211, 0); }"));
    bar->addWidget(PB_Install);
    column->addWidget(progress);
    return client;
}

void TF_InstallToGame::ShowGameTexts()
{
    // Reads the game from the settings each time, so a call after the game changes updates every
    // text on the page.
    const TGame game = AppData.Settings.Installation.Game;
    SetHighlighted(Lbl_SelectedGame);
    Lbl_SelectedGame->setText(QString::fromUtf16(GameName(game)));
    SetHighlighted(Lbl_PathExamplePart2);
    // A game value at or beyond GameCount has no example folder and shows the placeholder "game
    // folder" instead.
    Lbl_PathExamplePart2->setText(game < GameCount ? QString::fromStdU16String(std::u16string(ExampleGameFolder(game)))
                                                   : QStringLiteral("game folder"));
    const bool classic = InstallsIntoOwnFolder(game);
    Lbl_MainTip1->setText(classic ? ClassicTip1 : CustomFolderTip1);
    Lbl_MainTip2->setText(classic ? ClassicTip2 : CustomFolderTip2);
    QFont tail = Lbl_PathExamplePart3->font();
    // The "custom" tail is struck out and greyed for classic games, which do not use that folder.
    tail.setStrikeOut(classic);
    Lbl_PathExamplePart3->setFont(tail);
    Lbl_PathExamplePart3->setEnabled(!classic);
}

void TF_InstallToGame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows the program makes run FormShow; spontaneous ones from the window system, such as
    // restoring a minimised window, do not.
    if (!event->spontaneous())
        FormShow();
}

void TF_InstallToGame::FormShow()
{
    // A reference into the settings: a folder found in Steam is written straight back as the
    // stored path.
    std::u16string& folder = AppData.Settings.Installation.UnpackPath;
    const TGame game = AppData.Settings.Installation.Game;
    // An empty stored path, or one that belongs to another game, is replaced by the folder found
    // in Steam; if none is found, the stored path stays as it is.
    if (folder.empty() || IsAnotherGamesFolder(folder, game))
        if (const QString found = FolderFoundInSteam(game); !found.isEmpty())
            folder = found.toStdU16String();
    TE_Path->setText(QString::fromStdU16String(folder));
    UpdateInstallButton();
    Btn_InstallToGame->Glyph = NormalGlyph;
    Btn_InstallToGame->update();
    // Started on every show; StartGameChangeCheck returns early while an earlier check has not
    // been collected yet.
    StartGameChangeCheck();
}

// Off the window thread: the check reads the game's files, which may lie on a slow disk.
void TF_InstallToGame::StartGameChangeCheck()
{
    // The path is copied, so the task never reads the settings while the window thread may change
    // them.
    const std::u16string folder = AppData.Settings.Installation.UnpackPath;
    // A future stays valid until get() collects it, so only one check runs at a time; an empty
    // path gives nothing to check.
    if (GameChangeCheck.valid() || folder.empty())
        return;
    const TGame game = AppData.Settings.Installation.Game;
    // HomeFolder is read on the window thread and captured by value, together with the folder and
    // the game.
    GameChangeCheck = std::async(std::launch::async, [folder, game, home = HomeFolder()] {
        return FirstChangedGameFile(folder, game, home);
    });
    Tmr_GameChangeCheck->start();
}

void TF_InstallToGame::Tmr_GameChangeCheckTimer()
{
    // Zero-second wait: the timer only peeks, and comes back later if the check is still running.
    if (GameChangeCheck.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Tmr_GameChangeCheck->stop();
    std::optional<std::string> changed;
    try {
        // get() also clears the future, so the next show can start a new check; an exception the
        // check threw is dropped here.
        changed = GameChangeCheck.get();
    } catch (...) {
        // A check that could not run has nothing to tell.
    }
    // The question is asked only while no install runs (not Busy, page enabled); "Yes" goes
    // through the same path as a click on the button.
    if (changed && !AppData.Busy && isEnabled() &&
        Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, GameChangedQuestion(*changed)))
        Btn_InstallToGameClick();
}

// Always enabled: a click without a folder says what to do.
void TF_InstallToGame::UpdateInstallButton()
{
    Btn_InstallToGame->setEnabled(true);
}

void TF_InstallToGame::Btn_ChoosePathClick()
{
    const TInstallationSettings& installation = AppData.Settings.Installation;
    const QString chosen = Dialogs::GetExistingFolder(
        this, QStringLiteral("Choose path"),
        FolderDialogStart(QString::fromStdU16String(installation.UnpackPath), installation.Game));
    // A text shorter than three characters, an empty one included, leaves the field and the stored
    // path untouched.
    if (chosen.size() >= 3) {
        // The field is cleared first; after a rejected folder it stays empty, while the stored
        // path keeps its old value.
        TE_Path->clear();
        if (IsFolder(chosen)) {
            AppData.Settings.Installation.UnpackPath = chosen.toStdU16String();
            TE_Path->setText(chosen);
        } else {
            Dialogs::ShowWarning(this, Dialogs::ErrorCaption, PathErrorText);
        }
        UpdateInstallButton();
    }
    // Focus goes back to the page after the dialog, whatever was chosen.
    setFocus();
}

void TF_InstallToGame::Btn_InstallToGameClick()
{
    const TGame game = AppData.Settings.Installation.Game;
    // Any exception out of the checks or the launch ends up as the general failure text, which has
    // no system reason.
    try {
        StartInstall();
    } catch (...) {
        Dialogs::ShowWarning(
            this, Dialogs::ErrorCaption,
            FailureText(game, InstallTargetFolder(AppData.Settings.Installation.UnpackPath, game), {}));
    }
}

void TF_InstallToGame::StartInstall()
{
    const TGame game = AppData.Settings.Installation.Game;
    const std::u16string& folder = AppData.Settings.Installation.UnpackPath;
    // The steps that follow run in order, and each one can end the click with a message before
    // anything is installed.
    if (folder.empty()) {
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, NoFolderText(game));
        return;
    }
    if (IsFolderMismatch(folder, game) &&
        !Dialogs::AskYesNo(this, Dialogs::ConfirmationCaption, MismatchQuestion(game), Dialogs::TQuestionIcon::Warning))
        return;
    const QString shownFolder = QString::fromStdU16String(folder);
    // The missing "custom" folder is made before the folder is checked for existence, so a fresh
    // custom path passes the next check.
    if (const std::error_code error = MakeMissingCustomFolder(folder, game)) {
        // Reported as MakeFolder on the chosen folder, so the ENOTDIR and disk texts apply.
        const TInstallFailure failure{TFileAction::MakeFolder, ToFilePath(shownFolder), error.value()};
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption,
                             FailureText(game, InstallTargetFolder(folder, game), failure));
        return;
    }
    if (!IsFolder(shownFolder)) {
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, FolderNotFoundText(shownFolder));
        return;
    }
    const std::filesystem::path target = InstallTargetFolder(folder, game);
    // Asks about gameinfo.txt first, then about the entries beside the target; a "No" to either
    // stops the install.
    if (!GameLoadsOrPlayerAccepts(this, folder, game, target))
        return;
    if (!EntriesBesideAccepted(this, game, ToFilePath(shownFolder), target))
        return;
    // Classic games are written in place; the others go through a staged copy. The shared pointer
    // keeps the transaction alive for the task even after EndRun drops the page's share.
    auto install = std::make_shared<TInstallTransaction>(
        target, InstallsIntoOwnFolder(game) ? TInstallTransaction::TMode::InPlace : TInstallTransaction::TMode::Staged);
    // Only Ready goes on; each other outcome has its own message and ends the click.
    switch (install->Prepare()) {
    case TInstallTransaction::TPreparation::Ready: break;
    case TInstallTransaction::TPreparation::InstallRunning:
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, InstallRunningText);
        return;
    case TInstallTransaction::TPreparation::OddOldLockEntry:
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, OddOldLockText(install->Workspace()));
        return;
    case TInstallTransaction::TPreparation::Failed:
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, FailureText(game, target, install->Failure()));
        return;
    }

    Progress = 0;
    PB_Install->setValue(0);
    // Disabling the page blocks further clicks and also the game change prompt, which checks
    // isEnabled.
    setEnabled(false);
    PB_Install->show();
    AppData.Busy = true;
    Tmr_Updater->start();
    // Install is set before the task starts, so the timer can read KeptEntries and Failure when
    // the task ends.
    Install = install;
    Task = std::async(std::launch::async, [install, this] { return RunInstall(*install, &Progress); });
    // Lets the disabled page and the shown progress bar be drawn before this click handler
    // returns.
    QCoreApplication::processEvents();
}

void TF_InstallToGame::EndRun()
{
    // Undoes what StartInstall set; dropping Install ends the page's share of the transaction.
    Tmr_Updater->stop();
    setEnabled(true);
    PB_Install->hide();
    AppData.Busy = false;
    Install.reset();
}

void TF_InstallToGame::ReportKeptEntries(const std::vector<TKeptEntry>& entries)
{
    // One message box per kept entry, shown one after another.
    for (const TKeptEntry& kept : entries)
        Dialogs::ShowInformation(this, Dialogs::SuccessCaption, KeptEntryText(kept));
}

void TF_InstallToGame::Tmr_UpdaterTimer()
{
    const TGame game = AppData.Settings.Installation.Game;
    // The target is worked out again from the settings; the same target is used in every message
    // below.
    const std::filesystem::path target = InstallTargetFolder(AppData.Settings.Installation.UnpackPath, game);
    try {
        // Without a task the throw leads to the catch below, which ends the run.
        if (!Task.valid())
            throw std::future_error(std::future_errc::no_state);
        // Waits at most 10 ms, then shows the task's latest progress.
        if (Task.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            PB_Install->setValue(int(Progress.load()));
            return;
        }
        // Kept entries and the failure are read before EndRun resets Install.
        const std::vector<TKeptEntry> kept = Install ? Install->KeptEntries() : std::vector<TKeptEntry>();
        const std::optional<TInstallFailure> failure = Install ? Install->Failure() : std::nullopt;
        EndRun();
        // get() returns the install's result, or rethrows the task's exception into the catch.
        if (Task.get())
            Dialogs::ShowInformation(this, Dialogs::SuccessCaption, QStringLiteral("All files successfully unpacked."));
        else
            Dialogs::ShowWarning(this, Dialogs::ErrorCaption, FailureText(game, target, failure));
        // Also after a failure: what killed installs left may have held a folder of the player's.
        ReportKeptEntries(kept);
    } catch (...) {
        // The task ended with an exception, or there is no task to wait for.
        EndRun();
        Dialogs::ShowWarning(this, Dialogs::ErrorCaption, FailureText(game, target, std::nullopt));
    }
}

bool TF_InstallToGame::eventFilter(QObject* watched, QEvent* event)
{
    // Only the install button's events are handled here; every event still goes on to the base
    // filter.
    if (watched == Btn_InstallToGame) {
        switch (event->type()) {
        // Hover and keyboard focus both set the glyph: entering either sets the hot glyph.
        case QEvent::Enter: Btn_InstallToGameMouseEnter(); break;
        case QEvent::Leave: Btn_InstallToGameMouseLeave(); break;
        case QEvent::FocusIn: Btn_InstallToGameEnter(); break;
        case QEvent::FocusOut: Btn_InstallToGameExit(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TF_InstallToGame::Btn_InstallToGameMouseEnter()
{
    // Sets the glyph and repaints the button; paintEvent draws it.
    Btn_InstallToGame->Glyph = HotGlyph;
    Btn_InstallToGame->update();
}

void TF_InstallToGame::Btn_InstallToGameMouseLeave()
{
    // Sets the normal glyph even while the button keeps focus or the mouse.
    Btn_InstallToGame->Glyph = NormalGlyph;
    Btn_InstallToGame->update();
}

void TF_InstallToGame::Btn_InstallToGameEnter()
{
    // Focus gain reuses the hover handler, so the two look the same.
    Btn_InstallToGameMouseEnter();
}

void TF_InstallToGame::Btn_InstallToGameExit()
{
    // Losing focus reuses the mouse-leave handler.
    Btn_InstallToGameMouseLeave();
}
