// The page's own lines and boxes besides the questions and the result: the
// folder chosen, works that could not start, and the failures of an install.
#include "installpage/InstallPageTexts.h"

#include <cerrno>

#include "install/InstallLock.h"
#include "install/InstallTargets.h"
#include "installpage/InstallPageTextParts.h"
#include "platform/QtText.h"

namespace NS_KVX {

using namespace PageTexts;

namespace {

// A bound of ours, named as ours: the game reads what we stopped at.
QString ReadingBoundSentence(const TInstallFailure& failure)
{
    // Path is the game's folder or file whose reading hit the bound.
    const QString game = Quoted(failure.Path);
    // The time bound names its limit in seconds; every other bound is a byte bound, described by
    // the cost that passed it.
    if (failure.Bound == TReadBound::Time)
        return QStringLiteral("KVX reads the game's files for an install for at "
                              "most %1 seconds: the game in %2 "
                              "takes longer than that to read, so the install "
                              "stopped and changed nothing.")
            .arg(MaxGameReadTime.count())
            .arg(game);
    // Each byte counts once: what passed the bound is named, never a size of the game's.
    QString passedBy;
    // Each phrase leaves a %1 for the game's path, filled by passedBy.arg(game) below.
    switch (failure.PassedBy) {
    case TReadCost::Files: passedBy = QStringLiteral("the files it reads of the game in %1 pass it"); break;
    case TReadCost::ArchiveDirectories:
        passedBy = QStringLiteral("the directories of the archives the game in %1 names pass it, with what it read "
                                  "before them");
        break;
    case TReadCost::Memory:
        passedBy = QStringLiteral("the game in %1 names more folders, entries and archive entries than fit in it");
        break;
    }
    // Bytes shifted down by 20 give whole mebibytes, truncated: 1 << 30 gives 1024. The number
    // fills %1 first and the path goes in last, so a path holding "%2" is not read as a
    // placeholder.
    return QStringLiteral("KVX reads at most %1 MB of the game's files for an install, archive directories and what "
                          "it keeps of folders and archives included: %2, so the install stopped and changed "
                          "nothing.")
        .arg(MaxGameReadBytes >> 20)
        .arg(passedBy.arg(game));
}

// What the install did not manage, with the system's reason.
QString FailedChangeSentence(const TInstallFailure& failure, const std::filesystem::path& chosen)
{
    const QString path = Quoted(failure.Path);
    // Error is an errno-style number, worded by SystemReasonText.
    const QString reason = QString::fromStdString(SystemReasonText(failure.Error));
    switch (failure.Action) {
    case TFileAction::MakeFolder:
        // ENOTDIR while making a folder means a file already holds that place, so the sentence
        // names the file instead.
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
        return QStringLiteral("The install could not make or rename folders in the "
                              "folder %1: %2.")
            .arg(path, reason);
    case TFileAction::List: return QStringLiteral("The folder %1 could not be listed: %2.").arg(path, reason);
    // chosen is the folder FailureText settled on, so the message names the game's folder the link
    // leaves.
    case TFileAction::LinkOutOfGameFolder:
        return QStringLiteral("The folder %1 is a link to a folder outside the "
                              "game's folder %2. The install writes "
                              "only inside the game's folder, never through such a "
                              "link, so it wrote nothing.")
            .arg(path, Quoted(chosen));
    case TFileAction::FolderReplaced:
        return QStringLiteral("The folder %1 is no longer the folder the install "
                              "checked: it was moved, removed or "
                              "replaced (by a link, for example) while the install "
                              "was asking. The install wrote "
                              "nothing.")
            .arg(path);
    case TFileAction::ReadGameFiles: return ReadingBoundSentence(failure);
    }
    // Reached only for an Action outside the listed values, giving an empty sentence.
    return {};
}

// The folder whose permissions decide the change: the one that holds the
// entry, or the folder itself where its own files were to change.
std::filesystem::path FolderOfChange(const TInstallFailure& failure)
{
    // These actions work on the folder's own entries. Every other action works on one entry, so
    // the folder holding it is the one whose permissions matter.
    const bool inItself = failure.Action == TFileAction::Remove || failure.Action == TFileAction::Lock ||
                          failure.Action == TFileAction::ChangeEntriesIn || failure.Action == TFileAction::List ||
                          failure.Action == TFileAction::FolderReplaced;
    // For example, Write on /g/custom/kvx/a.txt gives /g/custom/kvx, while Remove on /g/custom/kvx
    // gives that folder itself.
    return inItself ? failure.Path : failure.Path.parent_path();
}

// What the player can do about the reason on Linux. A disk is named by the
// chosen folder: the install's own folders on it are gone by then.
QString AdviceFor(const TInstallFailure& failure, const std::filesystem::path& chosen)
{
    const QString folder = Quoted(FolderOfChange(failure));
    // These three actions get advice of their own, whatever Error holds.
    if (failure.Action == TFileAction::ReadGameFiles)
        return QStringLiteral("The game's gameinfo.txt, or the folders and "
                              "archives it names, lead to far more than "
                              "any game holds (links to large folders, very large "
                              "archives): remove what does not "
                              "belong there.");
    if (failure.Action == TFileAction::LinkOutOfGameFolder)
        return QStringLiteral("Put a real folder in the place of the link %1 (with "
                              "a copy of the files it leads to), "
                              "or remove the link.")
            .arg(Quoted(failure.Path));
    if (failure.Action == TFileAction::FolderReplaced)
        return QStringLiteral("Look at what is at %1 now: the install goes only "
                              "into the folder it checked, never "
                              "through a link put in its place.")
            .arg(folder);
    // Every other action is advised by its error number.
    switch (failure.Error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Make sure your user owns the folder %1 and may read and write "
                              "in it: \"ls -ld\" "
                              "shows a folder's owner and permissions; its owner can allow "
                              "both with \"chmod "
                              "u+rwx\", and root can give it to you with \"chown\".")
            .arg(folder);
    // Mount and disk reasons name the chosen folder, not the one that failed.
    case EROFS:
        return QStringLiteral("The folder %1 is on a file system mounted "
                              "read-only: mount it read-write, or choose "
                              "a game folder on another disk.")
            .arg(Quoted(chosen));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk that holds %1 is full: free some space on "
                              "it (\"df -h\" shows what is "
                              "left).")
            .arg(Quoted(chosen));
    // Pairs with the MakeFolder sentence that names the file standing in the way.
    case ENOTDIR: return QStringLiteral("Move or rename that file.");
    default:
        return QStringLiteral("Make sure your user may read and write the folder "
                              "%1 and everything in it.")
            .arg(folder);
    }
}

// Rethrows to sort the failure by type. The catch order matters: filesystem_error derives from
// system_error, and both, like bad_alloc, derive from std::exception. Put a broader clause first
// and the narrower ones would never be reached.
QString ReasonOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::filesystem::filesystem_error& error) {
        const QString reason = QString::fromStdString(SystemReasonText(error.code().value()));
        // The path is added only when the error carries one, for example "permission denied
        // ("/g/custom")".
        return error.path1().empty() ? reason : QStringLiteral("%1 (%2)").arg(reason, Quoted(error.path1()));
    } catch (const std::system_error& error) {
        return QString::fromStdString(SystemReasonText(error.code().value()));
    } catch (const std::bad_alloc&) {
        return QStringLiteral("there was not enough memory");
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    // Exceptions of unknown type give an empty reason, so WithReasonOf shows its text alone.
    return {};
}

} // namespace

QString FailureText(TGame game, const std::filesystem::path& target, const std::optional<TInstallFailure>& failure)
{
    // A game that installs into its own folder has the target itself as the chosen folder.
    // Otherwise the target lies inside the chosen folder, so its parent is taken: /g/custom/kvx
    // gives /g/custom.
    const std::filesystem::path chosen = InstallsIntoOwnFolder(game) ? target : target.parent_path();
    // A recorded failure gives a header, what failed, the advice and a prompt, separated by blank
    // lines.
    if (failure)
        return QStringLiteral("An error has occurred while unpacking HUD files.\n\n") +
               FailedChangeSentence(*failure, chosen) + QStringLiteral("\n\n") + AdviceFor(*failure, chosen) +
               QStringLiteral("\n\nTry again.");
    // Without details, the text names the folder the install writes its files into.
    const QString own = InstallsIntoOwnFolder(game) ? QStringLiteral("\"hl2_complete\"") : QStringLiteral("\"kvx\"");
    return QStringLiteral("An unknown error has occurred while unpacking HUD "
                          "files.\n\nMake sure your user may write "
                          "in the folder %1 and in every folder and file inside "
                          "%2, and that its disk has free "
                          "space.\n\nTry again.")
        .arg(Quoted(chosen), own);
}

QString InstallRunningText()
{
    return QStringLiteral("Another install into this folder is running. Wait "
                          "until it has finished, then try again.");
}

QString OddOldLockText(const std::filesystem::path& workspace)
{
    // %1 appears twice and is filled in one pass, with the path of the old lock file inside the
    // workspace.
    return QStringLiteral("The install could not start: %1 is in the way. "
                          "Earlier versions of KVX kept a lock file "
                          "there, but this is not one (it is a folder, a pipe or "
                          "a link).\n\nRemove %1 yourself, "
                          "then try again.")
        .arg(Quoted(workspace / OldInstallLockFileName));
}

QString NoFolderText(TGame game)
{
    return QStringLiteral("No folder is selected yet.\n\nChoose the game's "
                          "folder with the button to the right of "
                          "\"Selected path:\". Its path must end with:\n\n\"") +
           QString::fromStdU16String(RequiredFolderEnding(game)) + QStringLiteral("\"");
}

QString FolderNotFoundText(const QString& folder, const std::filesystem::path& absentLibrary)
{
    // The typed folder is made one line and shortened to LongestPath; a slash is added after it.
    QString text = QStringLiteral("Selected folder not found!\nCheck your path \"") + OneLineText(folder, LongestPath) +
                   QStringLiteral("/\" and try again.");
    // An empty absentLibrary adds no line about a missing Steam library.
    if (!absentLibrary.empty())
        text += QStringLiteral("\n\nThe Steam library %1 that holds it is not "
                               "there either: its disk may not be "
                               "mounted. Mount it, then try again.")
                    .arg(Quoted(absentLibrary));
    return text;
}

QString GameFolderMovedText(const QString& folder)
{
    return QStringLiteral("The saved folder is gone: Steam's records show the "
                          "game in \"%1\", which is filled in "
                          "above.")
        .arg(OneLineText(folder, LongestPath));
}

QString GameFolderChosenText()
{
    return QStringLiteral("You chose the game's own folder: the install goes "
                          "into its \"custom\" folder, which it "
                          "makes if it is missing.");
}

QString FolderRedirectText(const TInstallFolder& folder)
{
    // Link targets are cut to 120 UTF-16 units, which keeps this line within one row.
    constexpr qsizetype LongestLinePath = 120;
    const std::filesystem::path given(folder.Given);
    const std::filesystem::path chosen(folder.Chosen);
    switch (folder.Redirect) {
    // None leaves the switch and returns the empty string, so no line is shown.
    case TFolderRedirect::None: break;
    case TFolderRedirect::GameFolder: return GameFolderChosenText();
    case TFolderRedirect::InstalledFolder:
        return QStringLiteral("You chose the folder %1 itself: the install goes "
                              "into the %2 folder that holds it, "
                              "and writes its %1 there.")
            .arg(NameOf(given), NameOf(chosen));
    case TFolderRedirect::CustomInAnotherCase:
        return QStringLiteral("You chose %1, but the game runs through Proton, "
                              "whose Wine opens %2 beside it: the "
                              "install goes into %2.")
            .arg(NameOf(given), NameOf(chosen));
    case TFolderRedirect::Link:
        return QStringLiteral("The folder you chose is a link to \"%1\": the "
                              "install goes there, through the link.")
            .arg(OneLineText(PathText(folder.LinkLeadsTo), LongestLinePath));
    }
    return {};
}

QString CheckingFolderText()
{
    return QStringLiteral("Checking the chosen folder and the addons beside it…");
}

QString WithReasonOf(const QString& text, const std::exception_ptr& failure)
{
    // A null pointer must not reach ReasonOf, since std::rethrow_exception needs a non-null one.
    const QString reason = failure ? ReasonOf(failure) : QString();
    // For example, "X" with a bad_alloc gives "X", a blank line, then "What went wrong: there was
    // not enough memory."
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nWhat went wrong: %1.").arg(reason);
}

QString WorkNotStartedText(TUnstartedWork work, TNotBegun why)
{
    const QString cause = QStringLiteral(
        "Too many programs or threads may be running, or earlier work of KVX may still wait on a disk that stopped "
        "answering.");
    const QString advice =
        QStringLiteral("Close programs you do not need, then try again. If it happens again, restart KVX.");
    // behind means the work waited on earlier work that is still running, not that the system
    // refused a thread.
    const bool behind = why == TNotBegun::BehindRunningWorks;
    switch (work) {
    case TUnstartedWork::FolderSearch:
        // The search does not block the install, so the advice points to choosing the folder by
        // hand instead of restarting.
        if (behind)
            return QStringLiteral("KVX could not start looking for the game's folder: earlier work of KVX still "
                                  "waits on a disk that stopped answering. If the folder shown is not the game's, "
                                  "choose it with the button on the right.");
        return QStringLiteral("KVX could not start looking for the game's folder: the system gave it no thread for "
                              "it. If the folder shown is not the game's, choose it with the button on the right.");
    case TUnstartedWork::FolderCheck:
        return QStringLiteral("The install could not start: the system gave KVX no thread to check the chosen folder "
                              "on. %1\n\n%2")
            .arg(cause, advice);
    case TUnstartedWork::Install:
        return QStringLiteral("The install could not start writing: the system gave KVX no thread to write the "
                              "files on, and no file was written. %1\n\n%2")
            .arg(cause, advice);
    // GameCheck, and any value not listed above, is worded after the switch.
    case TUnstartedWork::GameCheck: break;
    }
    if (behind)
        return QStringLiteral("The check of the game's files since the last install did not run: an earlier check "
                              "is still reading the game's files, whose disk is slow or stopped answering. Install "
                              "again if the game was updated.");
    return QStringLiteral("The check of the game's files since the last install could not start: the system gave "
                          "KVX no thread for it. Install again if the game was updated.");
}

} // namespace NS_KVX
