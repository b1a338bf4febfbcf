/*
 * Builds the English texts the install page shows: the questions asked before an install from a
 * TInstallPlan, the result shown after it, failure texts with advice, and the paragraphs about
 * what changed in the game since the last install. Each path or name goes through Quoted, NameOf
 * or NameText, which use OneLineText to flatten it to one line and cut it to LongestPath or
 * LongestName. Each list goes through ListText, which shows a few items and then counts the rest.
 * QuestionText, InstallResultOf and GameChangeQuestion pass the finished text through
 * WithCustomAsSpelled, so the helpers must write the folder as "\"custom\"" or "\"custom/" for it
 * to be respelled. The sentences about entries kept aside come from a two-row table chosen by
 * TKeptTense.
 */
#include "installpage/InstallPageTexts.h"

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <map>
#include <tuple>

#include "install/InstallLock.h"
#include "install/InstallTargets.h"
#include "model/TextConversions.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace NS_KVX {

namespace {

// Paragraphs of a question about the game's changes, past which the rest is counted.
constexpr qsizetype MostChangeParagraphs = 4;

// The longest name and path a box shows whole: a longer one would widen the
// box past the screen, or push its buttons out of it.
constexpr qsizetype LongestName = 64;
// Quoted, FolderNotFoundText and GameFolderMovedText cut to this length; FolderRedirectText uses a
// shorter bound of its own for the one path it shows.
constexpr qsizetype LongestPath = 200;

// The quotes are added after the cut, so they are never cut off; the whole path is shown, not only
// its last name.
QString Quoted(const std::filesystem::path& path)
{
    return QStringLiteral("\"") + OneLineText(PathText(path), LongestPath) + QStringLiteral("\"");
}

// Only the last component is kept. A path ending in a separator has an empty filename, which gives
// the two quotes with nothing between them.
QString NameOf(const std::filesystem::path& path)
{
    return QStringLiteral("\"") + OneLineText(PathText(path.filename()), LongestName) + QStringLiteral("\"");
}

// No quotes are added here: callers that want them add their own, as FilesText and the change
// paragraphs do.
QString NameText(const std::string& name)
{
    return OneLineText(QString::fromStdString(name), LongestName);
}

// At most that many of the items, then how many more: "a, b, c and 297 more".
QString ListText(const QStringList& items, qsizetype shown)
{
    // mid() takes at most `shown` items and returns all of them when there are fewer. Example:
    // items a, b, c, d with shown 2 give a, b, "2 more", joined as "a, b and 2 more".
    QStringList words = items.mid(0, shown);
    if (items.size() > shown)
        words << QStringLiteral("%1 more").arg(items.size() - shown);
    // Zero words give an empty string and one word gives that word, with no " and ". With shown 0
    // and three items, the only word is "3 more".
    if (words.size() < 2)
        return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// A bound of ours, named as ours: the game reads what we stopped at.
QString ReadingBoundSentence(const TInstallFailure& failure)
{
    // The time bound has its own sentence. Every other bound falls through to the byte sentence,
    // where PassedBy picks which cost went past it.
    const QString game = Quoted(failure.Path);
    if (failure.Bound == TReadBound::Time)
        return QStringLiteral("KVX reads the game's files for an install for at most %1 seconds: the game in %2 "
                              "takes longer than that to read, so the install stopped and changed nothing.")
            .arg(MaxGameReadTime.count())
            .arg(game);
    // Each byte counts once: what passed the bound is named, never a size of the game's.
    QString passedBy;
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
    // The shift gives whole MiB, rounded down. The first arg() fills %1 with the number, and the
    // second fills %2 with the clause after the clause's own %1 has been filled with the game's
    // path.
    return QStringLiteral("KVX reads at most %1 MB of the game's files for an install, archive directories and what "
                          "it keeps of folders and archives included: %2, so the install stopped and changed "
                          "nothing.")
        .arg(MaxGameReadBytes >> 20)
        .arg(passedBy.arg(game));
}

// What the install did not manage, with the system's reason.
QString FailedChangeSentence(const TInstallFailure& failure, const std::filesystem::path& chosen)
{
    // The two-argument arg() calls below fill %1 and %2 in a single pass, so a "%2" inside a path
    // is not replaced again by the reason.
    const QString path = Quoted(failure.Path);
    const QString reason = QString::fromStdString(SystemReasonText(failure.Error));
    switch (failure.Action) {
    case TFileAction::MakeFolder:
        // ENOTDIR on making a folder means a file already holds that name. AdviceFor's ENOTDIR
        // case ("Move or rename that file") relies on this sentence having named it.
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
    case TFileAction::List: return QStringLiteral("The folder %1 could not be listed: %2.").arg(path, reason);
    // `chosen` is named as the game's folder here; FailureText derives it from the game and the
    // target.
    case TFileAction::LinkOutOfGameFolder:
        return QStringLiteral("The folder %1 is a link to a folder outside the game's folder %2. The install writes "
                              "only inside the game's folder, never through such a link, so it wrote nothing.")
            .arg(path, Quoted(chosen));
    case TFileAction::FolderReplaced:
        return QStringLiteral("The folder %1 is no longer the folder the install checked: it was moved, removed or "
                              "replaced (by a link, for example) while the install was asking. The install wrote "
                              "nothing.")
            .arg(path);
    // Running out of a read bound is not a system error, so it gets its own sentences instead of
    // the system's reason.
    case TFileAction::ReadGameFiles: return ReadingBoundSentence(failure);
    }
    // Reached only for an Action value outside the enum, which gives an empty sentence.
    return {};
}

// The folder whose permissions decide the change: the one that holds the
// entry, or the folder itself where its own files were to change.
std::filesystem::path FolderOfChange(const TInstallFailure& failure)
{
    // Removing, locking, changing entries in, listing or finding a folder replaced all act on the
    // folder itself. Making a file or folder, writing, renaming and the other actions need write
    // access in the parent. Example: Write to ".../kvx/a.txt" points at ".../kvx".
    const bool inItself = failure.Action == TFileAction::Remove || failure.Action == TFileAction::Lock ||
                          failure.Action == TFileAction::ChangeEntriesIn || failure.Action == TFileAction::List ||
                          failure.Action == TFileAction::FolderReplaced;
    return inItself ? failure.Path : failure.Path.parent_path();
}

// What the player can do about the reason on Linux. A disk is named by the
// chosen folder: the install's own folders on it are gone by then.
QString AdviceFor(const TInstallFailure& failure, const std::filesystem::path& chosen)
{
    // These three actions get fixed advice, whatever failure.Error holds; only the remaining
    // actions are advised by their errno.
    const QString folder = Quoted(FolderOfChange(failure));
    if (failure.Action == TFileAction::ReadGameFiles)
        return QStringLiteral("The game's gameinfo.txt, or the folders and archives it names, lead to far more than "
                              "any game holds (links to large folders, very large archives): remove what does not "
                              "belong there.");
    if (failure.Action == TFileAction::LinkOutOfGameFolder)
        return QStringLiteral("Put a real folder in the place of the link %1 (with a copy of the files it leads to), "
                              "or remove the link.")
            .arg(Quoted(failure.Path));
    if (failure.Action == TFileAction::FolderReplaced)
        return QStringLiteral("Look at what is at %1 now: the install goes only into the folder it checked, never "
                              "through a link put in its place.")
            .arg(folder);
    // EACCES and EPERM both mean the user lacks the rights, so they share the ownership and
    // permissions advice for the folder that decides the change.
    switch (failure.Error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Make sure your user owns the folder %1 and may read and write in it: \"ls -ld\" "
                              "shows a folder's owner and permissions; its owner can allow both with \"chmod "
                              "u+rwx\", and root can give it to you with \"chown\".")
            .arg(folder);
    // A read-only mount or a full disk is named by the chosen folder rather than by the folder of
    // the change, since the install's own folders may no longer exist.
    case EROFS:
        return QStringLiteral("The folder %1 is on a file system mounted read-only: mount it read-write, or choose "
                              "a game folder on another disk.")
            .arg(Quoted(chosen));
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk that holds %1 is full: free some space on it (\"df -h\" shows what is "
                              "left).")
            .arg(Quoted(chosen));
    // This advice names no path because FailedChangeSentence has already named the file that is in
    // the way.
    case ENOTDIR: return QStringLiteral("Move or rename that file.");
    default:
        return QStringLiteral("Make sure your user may read and write the folder %1 and everything in it.").arg(folder);
    }
}

// The numbered data files of an archive set, "\"a_000.vpk\" and
// \"a_001.vpk\"", or the names they are kept under when `kept` says.
QString DataFileNames(const std::vector<std::string>& files, const TKeptEntry* kept = nullptr)
{
    // With `kept`, each data file is shown under the name KeptDataFileName gives it, not under its
    // own. Only three names are shown, then "and N more".
    QStringList names;
    for (const std::string& file : files)
        names << NameOf(kept ? KeptDataFileName(*kept, file) : std::filesystem::path(file));
    return ListText(names, 3);
}

QString ItsDataFiles(const std::vector<std::string>& files)
{
    // Both callers here check for an empty list first, so the singular or plural always comes
    // before at least one name.
    return (files.size() == 1 ? QStringLiteral("its data file ") : QStringLiteral("its data files ")) +
           DataFileNames(files);
}

// An entry by its name, an archive set with its data files: what the player
// deletes or moves to be rid of it.
QString WholeNameOf(const std::filesystem::path& entry, const std::vector<std::string>& dataFiles)
{
    // Example: "\"a_dir.vpk\" (with its data file \"a_000.vpk\")". An entry with no data files is
    // just its quoted name.
    return dataFiles.empty() ? NameOf(entry)
                             : QStringLiteral("%1 (with %2)").arg(NameOf(entry), ItsDataFiles(dataFiles));
}

// "a", "b", "c", "d", "e" and 3 more; with the plan, the archive sets among
// them with the data files it found of each.
QString NamesText(const std::vector<std::filesystem::path>& entries, const TInstallPlan* plan = nullptr)
{
    // With a plan, each entry is looked up for the data files the plan found of it, so an archive
    // set shows as a whole. Five entries are shown, then the rest are counted.
    QStringList names;
    for (const std::filesystem::path& entry : entries)
        names << (plan ? WholeNameOf(entry, plan->DataFilesOf(entry)) : NameOf(entry));
    return ListText(names, 5);
}

// ", with its data file \"a_000.vpk\" as \".kvx-old-1_000.vpk\"" of a set
// kept aside; empty for any other entry.
QString DataFilesKeptText(const TKeptEntry& kept)
{
    // Only archive sets have data files, so folders and single archives add nothing to the
    // sentence.
    if (kept.DataFiles.empty())
        return {};
    // The first list gives the data files' own names and the second gives their kept names, both
    // capped at three.
    return QStringLiteral(", with %1 as %2").arg(ItsDataFiles(kept.DataFiles), DataFileNames(kept.DataFiles, &kept));
}

// What Yes does with an entry the plan found beside the install.
QString LeavesItSentence(const std::filesystem::path& found)
{
    // Ends with a blank line, so callers put it last in their piece of the question.
    return QStringLiteral("By pressing \"Yes\" the program installs into the folder \"kvx\" and leaves %1 as it "
                          "is.\n\n")
        .arg(NameOf(found));
}

// What the game makes of an entry it mounts beside the install; `named`
// when it is one of several the question names. `loadedBeside`: all the game
// mounts beside the install, `allNamed` when the question names no others.
QString MountedEntrySentence(const std::filesystem::path& found, bool gameRefusesIt, bool named,
                             const std::vector<std::filesystem::path>& loadedBeside, bool allNamed)
{
    // An entry the game refuses to start with is checked first, before any mount. `named` decides
    // whether the entry is named again or called "it".
    if (gameRefusesIt)
        return QStringLiteral(" The game does not start while %1 is there: it takes a folder of that name in "
                              "\"custom\" for files put there by mistake. Move its files into a folder of their own "
                              "inside \"custom\".\n\n")
                   .arg(named ? NameOf(found) : QStringLiteral("it")) +
               LeavesItSentence(found);
    // With `allNamed` the question has already listed exactly these entries, so "them" avoids a
    // second list. Qt replaces every %1 with the same text, so the list or "them" appears twice.
    if (loadedBeside.size() > 1) {
        const QString them = allNamed ? QStringLiteral("them") : NamesText(loadedBeside);
        return QStringLiteral(" The game loads %1 beside the KVX-HUD: make sure they don't contain any other "
                              "non-KVX VEZe, otherwise the new KVX-HUD won't work correctly.\n\nBy pressing "
                              "\"Yes\" the program installs into the folder \"kvx\" and leaves %1 as they "
                              "are.\n\n")
            .arg(them);
    }
    // A single entry loaded beside the install: named, or "it", then the closing sentence about
    // Yes.
    return QStringLiteral(" The game loads %1 beside the KVX-HUD: make sure it doesn't contain any other non-KVX "
                          "VEZe, otherwise the new KVX-HUD won't work correctly.\n\n")
               .arg(named ? NameOf(found) : QStringLiteral("it")) +
           LeavesItSentence(found);
}

// "the folder", "the link" or "the archive", as the entry stands in "custom".
QString FormWord(TEntryForm form)
{
    // Folder and any value outside the enum both give "the folder".
    switch (form) {
    case TEntryForm::Link: return QStringLiteral("the link");
    case TEntryForm::Archive: return QStringLiteral("the archive");
    case TEntryForm::Folder: break;
    }
    return QStringLiteral("the folder");
}

// A renamed earlier install ("kvx_backup") that the game loads after the
// new one, by its name when it is one of several the question names; one
// the player edited on purpose is not called stale.
QString EarlierCopySentence(const std::filesystem::path& copy, TEntryForm form,
                            const std::vector<std::string>& dataFiles, bool edited, bool named)
{
    // An edited copy is described by its changes rather than as holding stale game values.
    const QString values = edited ? QStringLiteral("with the files changed in it since it was installed")
                                  : QStringLiteral("with the game's values as they were when it was installed");
    // The placeholders appear as %4, %3, %2, %1 in the text. The multi-argument arg() still maps
    // %1 to the first argument, so the arguments are listed from %1 upward.
    return QStringLiteral(" %4 an earlier KVX-HUD install kept under another name, and the game still loads it, "
                          "after the new one: wherever the new KVX-HUD has no file of its own, the game uses the "
                          "earlier one's, %3. The install does not merge the new KVX-HUD's files with it.\n\nTo "
                          "remove it, delete %2 %1 from \"custom\" (or move it out of \"custom\"). ")
               .arg(WholeNameOf(copy, dataFiles), FormWord(form), values,
                    named ? NameOf(copy) + QStringLiteral(" is") : QStringLiteral("It is")) +
           LeavesItSentence(copy);
}

// A linear search that compares paths lexically, so two spellings of the same entry do not match.
bool Contains(const std::vector<std::filesystem::path>& paths, const std::filesystem::path& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Earlier installs the game loads before the new one hide it wherever they
// have a file: Yes keeps them aside, No leaves them and installs.
QString EarlierCopiesBeforeOursQuestion(const TInstallPlan& plan)
{
    // The copies named come from the plan's list, and the "kept as" lines come only from KeptAside
    // entries flagged as earlier copies before ours.
    const std::vector<std::filesystem::path>& copies = plan.EarlierCopiesBeforeOurs;
    const bool one = copies.size() == 1;
    QStringList kept;
    bool sets = false;
    for (const TKeptEntry& entry : plan.KeptAside)
        if (entry.EarlierCopyBeforeOurs) {
            kept << QStringLiteral("%1 as %2%3").arg(NameOf(entry.From), Quoted(entry.To), DataFilesKeptText(entry));
            // One kept archive set is enough to switch the restore advice to renaming each file,
            // since a set is kept aside file by file.
            sets = sets || !entry.DataFiles.empty();
        }
    // If any one copy was edited, the whole question uses the wording for edited copies.
    const bool edited = std::any_of(copies.begin(), copies.end(), [&plan](const std::filesystem::path& copy) {
        return Contains(plan.EditedCopies, copy);
    });
    // An archive set goes aside as several files, each renamed back on its own.
    const QString restore = sets  ? QStringLiteral("rename each file kept to its old name again")
                            : one ? QStringLiteral("rename it to its old name again")
                                  : QStringLiteral("rename them to their old names again");
    // One the player edited on purpose is not called stale.
    const QString shown =
        !edited ? QStringLiteral("its weapon values, icons, layouts and schemes as they were when it was installed")
        : one   ? QStringLiteral("the files changed in it since it was installed, and the rest as it was then")
                : QStringLiteral("the files changed in them since they were installed, and the rest as it was then");
    // Eleven arguments fill %1 to %11 in one pass. %6 ("it" or "them") appears several times, and
    // each singular or plural pair follows `one`.
    return QStringLiteral("The program has detected %1 inside the folder %11: %2 KVX-HUD %3 kept under another "
                          "name, which the game loads before the new KVX-HUD (%4 sorted before \"kvx\"). Wherever "
                          "%5 a file, the game reads it instead of the new KVX-HUD's: %10.\n\nBy pressing \"Yes\" the "
                          "program keeps %6, with everything in it, where the game does not load it: %7. Nothing in "
                          "%6 is deleted; to bring %6 back, %8.\n\nBy pressing \"No\" the "
                          "program installs and leaves %6 where %9, and the game keeps showing %6 wherever %5 a "
                          "file.\n\nDo you want to keep %6 aside?")
        .arg(NamesText(copies), one ? QStringLiteral("an earlier") : QStringLiteral("earlier"),
             one ? QStringLiteral("install") : QStringLiteral("installs"),
             one ? QStringLiteral("its name is") : QStringLiteral("their names are"),
             one ? QStringLiteral("it has") : QStringLiteral("they have"),
             one ? QStringLiteral("it") : QStringLiteral("them"), ListText(kept, 5), restore,
             one ? QStringLiteral("it is") : QStringLiteral("they are"), shown, Quoted(plan.Folder.Workspace));
}

// Folders the game stops at when it starts: Yes keeps them aside under
// their own names, No leaves them and installs.
QString StopsTheGameQuestion(const TInstallPlan& plan)
{
    // The names and the "kept as" lines both come from KeptAside entries flagged StopsTheGame, so
    // the two lists match entry for entry.
    std::vector<std::filesystem::path> stoppers;
    QStringList kept;
    for (const TKeptEntry& entry : plan.KeptAside)
        if (entry.StopsTheGame) {
            stoppers.push_back(entry.From);
            kept << QStringLiteral("%1 as %2").arg(NameOf(entry.From), Quoted(entry.To));
        }
    const bool one = stoppers.size() == 1;
    return QStringLiteral("The program has detected %1 inside the folder %8. The game does not start while %2 "
                          "there: it takes a folder of %3 name in \"custom\" for the game's own files put there by "
                          "mistake, and stops with an error.\n\nBy pressing \"Yes\" the program keeps %4, with "
                          "everything in %5, where the game does not look: %6. Nothing in %4 is deleted; to use %7 "
                          "files, move them into a folder of their own inside \"custom\" (\"custom/my_addon/scripts\", "
                          "for scripts).\n\nBy pressing \"No\" the program installs and leaves %4 where %2, and the "
                          "game does not start.\n\nDo you want to move %4 aside?")
        .arg(NamesText(stoppers), one ? QStringLiteral("it is") : QStringLiteral("they are"),
             one ? QStringLiteral("that") : QStringLiteral("such a"), one ? QStringLiteral("it") : QStringLiteral("them"),
             one ? QStringLiteral("it") : QStringLiteral("them"), ListText(kept, 5),
             one ? QStringLiteral("its") : QStringLiteral("their"), Quoted(plan.Folder.Workspace));
}

QString UnopenableArchiveSentence(const std::filesystem::path& found, bool named)
{
    // With `named`, the entry is named again among several; otherwise the sentence starts with "It
    // is".
    return QStringLiteral(" %1 no archive the game can open (it is empty or damaged), so the game loads nothing "
                          "from it; remove it if you do not need it.\n\n")
               .arg(named ? NameOf(found) + QStringLiteral(" is") : QStringLiteral("It is")) +
           LeavesItSentence(found);
}

// What the install is about to keep aside, said before it does, and what
// became of it, said after.
enum class TKeptTense { Promised, Done };

// One sentence per reason an entry is kept aside. %1 is the entry's name and %2 is where it goes;
// only EarlierSet and Link use %3.
struct TKeptTexts {
    QStringView KeptByEarlierVersion;
    QStringView EarlierCopy;
    // Such a copy as an archive set: %3 says where its data files go.
    QStringView EarlierSet;
    QStringView StopsTheGame;
    // A link the game loaded as our folder: %3 is where it leads.
    QStringView Link;
    // The player's folder: not ours (no marker), or ours with files changed.
    QStringView NotOurs;
    QStringView Changed;
};

// The rows are indexed by int(TKeptTense): the first row must stay the Promised one and the second
// the Done one.
constexpr TKeptTexts KeptTexts[] = {
    {u"%1, kept aside by an earlier version of KVX where the game loads it, will be kept as %2, where the game does "
     u"not load it.",
     u"%1, an earlier KVX-HUD install that the game loads before the new one, will be kept as %2, where the game "
     u"does not load it.",
     u"%1, an earlier KVX-HUD install that the game loads before the new one, will be kept as %2%3, where the game "
     u"does not load them.",
     u"%1, which stops the game at its start, will be kept as %2, where the game does not look.",
     u"%1 is a link to %3, which the game loads through it: by pressing \"Yes\" the program will keep the link as "
     u"%2, where the game does not load it, and put the new KVX-HUD in its place as a folder of its own. Nothing in "
     u"%3 is changed or deleted.",
     u"%1 was not made by KVX: by pressing \"Yes\" the program will keep it, with everything in it, as %2, where "
     u"the game does not load it.",
     u"%1 was made by KVX, but files in it were added, changed or removed since: by pressing \"Yes\" the program "
     u"will keep it, with everything in it, as %2, where the game does not load it."},
    // Done: the entry kept by its name, beside where it was (a path per
    // entry would make the result taller than a laptop's screen).
    {u"%1, kept aside by an earlier version of KVX where the game loaded it, is now kept as %2 beside it, where the "
     u"game does not load it.",
     u"%1, an earlier KVX-HUD install that the game loaded before the new one, is now kept as %2 beside it, where "
     u"the game does not load it; nothing in it was deleted. To bring it back, rename %2 to %1 again.",
     u"%1, an earlier KVX-HUD install that the game loaded before the new one, is now kept as %2 beside it%3, where "
     u"the game does not load them; nothing in them was deleted. To bring it back, rename each of them to its old "
     u"name again.",
     u"%1, which stopped the game at its start, is now kept as %2 beside it, where the game does not look; nothing "
     u"in it was deleted. To use its files, move them into a folder of their own inside \"custom\".",
     u"The link %1 to %3 is now kept as %2 beside it, where the game does not load it; the new KVX-HUD is a folder "
     u"of its own in its place. Nothing in %3 was changed or deleted.",
     u"%1 was not made by KVX, so nothing in it was deleted: it is kept as %2 beside it, where the game does not "
     u"load it.",
     u"%1 was made by KVX, but files in it were added, changed or removed since, so nothing in it was deleted: it "
     u"is kept as %2 beside it, where the game does not load it."},
};

// The order of the checks sets the priority. An entry with several flags gets the first match, and
// MadeByUs only picks between the two player-folder texts when no other flag holds.
QStringView KeptText(const TKeptTexts& texts, const TKeptEntry& kept)
{
    if (kept.KeptByEarlierVersion)
        return texts.KeptByEarlierVersion;
    if (kept.EarlierCopyBeforeOurs)
        return kept.DataFiles.empty() ? texts.EarlierCopy : texts.EarlierSet;
    if (kept.StopsTheGame)
        return texts.StopsTheGame;
    if (!kept.LinkTo.empty())
        return texts.Link;
    return kept.MadeByUs ? texts.Changed : texts.NotOurs;
}

// The entry by its name; where it will be kept by its path, where it is
// kept by its name beside it.
QString KeptSentence(const TKeptEntry& kept, TKeptTense tense)
{
    // KeptSentence and KeptText make the same choice, so the arguments below match the
    // placeholders of the text that was chosen.
    const QString text = KeptText(KeptTexts[int(tense)], kept).toString();
    // After the install the entry sits beside where it was, so its name is enough; before it, the
    // full path says where it will go.
    const QString to = tense == TKeptTense::Done ? NameOf(kept.To) : Quoted(kept.To);
    // This mirrors KeptText's order: the Link text is chosen only when none of the three earlier
    // flags holds, and it is the one that needs %3 as the link's target.
    if (!kept.EarlierCopyBeforeOurs && !kept.KeptByEarlierVersion && !kept.StopsTheGame && !kept.LinkTo.empty())
        return text.arg(NameOf(kept.From), to, Quoted(kept.LinkTo));
    // Only EarlierSet takes %3, as the data files and their kept names.
    if (kept.EarlierCopyBeforeOurs && !kept.DataFiles.empty())
        return text.arg(NameOf(kept.From), to, DataFilesKeptText(kept));
    return text.arg(NameOf(kept.From), to);
}

// The first few sentences, one paragraph each, then how many more there are
// and the first few of their names: a box with all of them would be taller
// than a laptop's screen.
QString FirstFewKept(const std::vector<TKeptEntry>& entries, TKeptTense tense)
{
    // Example: 5 entries give 3 paragraphs and then "And 2 more, … : \"d\" and \"e\"". With 10
    // entries the names are capped too: "\"d\", \"e\", \"f\" and 4 more".
    constexpr std::size_t Shown = 3;
    QStringList paragraphs;
    for (std::size_t i = 0; i < entries.size() && i < Shown; ++i)
        paragraphs << KeptSentence(entries[i], tense);
    if (entries.size() > Shown) {
        QStringList names;
        for (std::size_t i = Shown; i < entries.size(); ++i)
            names << NameOf(entries[i].From);
        // The count and the list are filled by two arg() calls in a row: the number takes %1 and
        // the list takes %2.
        paragraphs << (tense == TKeptTense::Done ? QStringLiteral("And %1 more, kept the same way beside them: %2.")
                                                 : QStringLiteral("And %1 more, to be kept the same way beside them: "
                                                                  "%2."))
                          .arg(entries.size() - Shown)
                          .arg(ListText(names, 3));
    }
    // An empty vector gives an empty string, so callers check for entries before adding the
    // paragraph.
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString ClassicEntriesQuestion(const QString& detected)
{
    // For games that install into the game's folder itself: Yes overwrites the game's files in
    // place, so Steam's verify is offered as the way back.
    return QStringLiteral("The program has detected %1. Make sure this folder(s) doesn't "
                          "contain any other non-KVX VEZe otherwise the new KVX-HUD won't work correctly.\n\nBackup "
                          "old folders manually if needed. By pressing \"Yes\" the program will overwrite the game's "
                          "files that the KVX-HUD replaces; Steam's \"Verify integrity of game files\" restores "
                          "them.\n\nDo you want to continue unpacking?")
        .arg(detected);
}

QString CustomLeadsOutQuestion(const TInstallPlan& plan)
{
    const TInstallFolder& folder = plan.Folder;
    // The classic games install among the files there, into the folder itself.
    const bool inPlace = plan.InstallsIntoGameFolder();
    // In place, the text names the workspace's parent as the game's folder and writes into
    // LeadsOutTo itself. Otherwise it names GameFolder, and the install's folder is shown inside
    // LeadsOutTo. %5 comes before %4 in the text.
    return QStringLiteral("The folder %1 leads to %2, which is not inside the game's folder %3: it is a link, or lies "
                          "behind one. %5\n\nBy pressing \"Yes\" the program installs into %4 all the "
                          "same, and does not ask again while the folder leads there.\n\nDo you want to continue "
                          "unpacking?")
        .arg(Quoted(folder.Workspace), Quoted(folder.LeadsOutTo),
             Quoted(inPlace ? folder.Workspace.parent_path() : folder.GameFolder),
             Quoted(inPlace ? folder.LeadsOutTo : folder.LeadsOutTo / InstalledFolderNarrowName),
             inPlace ? QStringLiteral("The install would write the KVX-HUD's files there, over those of the same "
                                      "names.")
                     : QStringLiteral("The install would make its folder \"kvx\" there and move aside or remove "
                                      "what stands in its way."));
}

QString MismatchQuestion(TGame game)
{
    // The required ending is stored as UTF-16 and converted without a length cut.
    return QStringLiteral("The selected path doesn't correspond to the selected game correctly. The path must end "
                          "with the string:\n\n\"") +
           QString::fromStdU16String(RequiredFolderEnding(game)) +
           QStringLiteral("\"\n\nDo you want to continue unpacking?");
}

// Why the game loads custom files from none of its folders: its gameinfo.txt
// names none, or names them in a Steam app whose folder Steam has no record of.
QString NoLoadedFolderSentence(const std::vector<std::string>& unresolvedApps)
{
    // Only the first unresolved app is named, cut to LongestName.
    if (unresolvedApps.empty())
        return QStringLiteral("Its gameinfo.txt names no folder of custom files.");
    return QStringLiteral("The program could not find the folder of Steam app %1, which its gameinfo.txt loads "
                          "files from: Steam has no record of that app on this computer.")
        .arg(NameText(unresolvedApps.front()));
}

QString UnloadedFolderQuestion(const std::filesystem::path& target, const TGameMount& mount)
{
    const std::filesystem::path& loaded = mount.LoadedCustomFolder;
    QString text = QStringLiteral("The game does not load files from this folder:\n\n") + Quoted(target) +
                   QStringLiteral("\n\n");
    // If no loaded folder is known, the text says why none is loaded; otherwise it names the
    // folder the game does load from.
    text += loaded.empty() ? NoLoadedFolderSentence(mount.UnresolvedApps)
                           : QStringLiteral("It loads custom files from the folders inside:\n\n") + Quoted(loaded);
    return text + QStringLiteral("\n\nBy pressing \"Yes\" the program installs into it all the same, and the game "
                                 "will not show the KVX-HUD.\n\nDo you want to continue unpacking?");
}

// Which of the player's other addons the game uses instead of ours, and
// that those it loads after ours keep their changes, when there are any.
QString AddonSentences(const TInstallPlan& plan)
{
    const TGameMount& mount = plan.Mount;
    // Without the player's addons, both lists are skipped and nothing is added.
    if (!mount.HasPlayersAddons)
        return {};
    QString sentences;
    if (!mount.AddonsUsedInsteadOfOurs.empty())
        sentences = QStringLiteral("The game loads %1 before the KVX-HUD and uses the files there instead of the "
                                   "KVX-HUD's where both have one. ")
                        .arg(NamesText(mount.AddonsUsedInsteadOfOurs));
    // True per kind of file: ours are merged with theirs, or replace theirs whole.
    if (mount.HasAddonsAfterOurs)
        sentences += QStringLiteral("Addons the game loads after the KVX-HUD keep their weapon values, icons and "
                                    "texts: the install merges the KVX-HUD's weapon scripts, icon lists and texts "
                                    "with theirs. Files the KVX-HUD replaces whole, such as its schemes and layouts "
                                    "(clientscheme.res, hudlayout.res), hide those of such an addon.");
    // trimmed() drops the trailing space the first sentence leaves when the second is missing. An
    // empty result stays empty, so the question gets no extra blank line.
    return sentences.isEmpty() ? sentences : sentences.trimmed() + QStringLiteral("\n\n");
}

// Why the engine leaves ours out beside the player's archive, as the plan and the check both say it.
QString WhyOursIsDroppedText(const std::string& dropper)
{
    // The prefix is everything before "_dir.vpk", found case-insensitively. Example: "Kvx_DIR.vpk"
    // gives "Kvx". If the ending is not found, find() gives npos and substr keeps the whole name.
    const QString prefix = NameText(dropper.substr(0, ToLowerString(dropper).find("_dir.vpk")));
    return QStringLiteral("beside an archive named \"%1_dir.vpk\" it leaves out the entries sorted just before it "
                          "whose names start with \"%1\", and \"kvx\" is one. Rename or remove \"%2\" so that the "
                          "KVX-HUD is loaded.")
        .arg(prefix, NameText(dropper));
}

// The engine leaves out the entries sorted just before a "<p>_dir.vpk" whose
// names start with "<p>": our "kvx" among them beside a "kvx_dir.vpk".
QString DroppedOursSentence(const std::filesystem::path& dropper, bool named)
{
    // %3 comes first in the text: the archive is named again among several entries, and is "it"
    // otherwise.
    return QStringLiteral(" The game does not load the KVX-HUD while %3 is there: %1\n\nBy pressing \"Yes\" the "
                          "program installs into the folder \"kvx\" and leaves %2 as it is.\n\n")
        .arg(WhyOursIsDroppedText(dropper.filename().native()), NameOf(dropper),
             named ? NameOf(dropper) : QStringLiteral("it"));
}

// The entries the question is about: every one the game loads beside the
// install, and the player's own folder it keeps aside.
std::vector<std::filesystem::path> DetectedEntries(const TInstallPlan& plan)
{
    // The list starts from what the game loads beside the install. The player's own folders kept
    // aside are added without duplicates, and the named entry goes to the front if it is missing.
    std::vector<std::filesystem::path> entries = plan.LoadedBeside;
    for (const TKeptEntry& kept : plan.KeptAside)
        if (kept.PlayersLoadedFolder && !Contains(entries, kept.From))
            entries.push_back(kept.From);
    if (const std::filesystem::path named = NamedEntry(plan); !named.empty() && !Contains(entries, named))
        entries.insert(entries.begin(), named);
    return entries;
}

// "a", "b", "c", "d", "e" and 3 more, inside the folder the plan looked in.
QString DetectedText(const std::vector<std::filesystem::path>& entries, const TInstallPlan& plan)
{
    // The entries are named up to five, then counted, followed by the folder that was looked in.
    return QStringLiteral("%1 inside the folder %2").arg(NamesText(entries), Quoted(plan.Folder.Workspace));
}

QString EntriesBesideQuestion(const TInstallPlan& plan)
{
    const std::filesystem::path named = NamedEntry(plan);
    const std::vector<std::filesystem::path> entries = DetectedEntries(plan);
    // The games that install into the game's folder get only the general warning, with none of the
    // sentences below.
    if (plan.InstallsIntoGameFolder())
        return ClassicEntriesQuestion(DetectedText(entries, plan));
    QString text = QStringLiteral("The program has detected %1.").arg(DetectedText(entries, plan));
    // Among several, the one the sentence is about is named again.
    const bool several = entries.size() > 1;
    // The first match decides: the archive that drops ours, then an earlier copy (unless it also
    // stops the game), then an unopenable archive, then a mounted or stopping entry. If nothing
    // matches, only a paragraph break is added.
    if (named == plan.DropsOurs)
        text += DroppedOursSentence(named, several);
    else if (Contains(plan.EarlierCopies, named) && !Contains(plan.StopsTheGame, named))
        text += EarlierCopySentence(named, plan.FormOf(named), plan.DataFilesOf(named),
                                    Contains(plan.EditedCopies, named), several);
    else if (Contains(plan.UnopenableArchives, named))
        text += UnopenableArchiveSentence(named, several);
    else if (Contains(plan.LoadedBeside, named) || Contains(plan.StopsTheGame, named))
        text += MountedEntrySentence(named, Contains(plan.StopsTheGame, named), several, plan.LoadedBeside,
                                     entries.size() == plan.LoadedBeside.size());
    else
        text += QStringLiteral("\n\n");
    // The earlier copies before ours and the folders that stop the game had questions of their own.
    std::vector<TKeptEntry> kept = plan.KeptAside;
    // Earlier copies before ours and folders that stop the game are asked about in questions of
    // their own, so only the other kept entries are listed here.
    std::erase_if(kept, [](const TKeptEntry& entry) { return entry.EarlierCopyBeforeOurs || entry.StopsTheGame; });
    // The note that the previous "kvx" will be deleted appears only when nothing is kept aside
    // here and the target is among the replaced installs.
    if (!kept.empty())
        text += FirstFewKept(kept, TKeptTense::Promised) + QStringLiteral("\n\n");
    else if (Contains(plan.ReplacedInstalls, plan.Folder.Target))
        text += QStringLiteral("The previous folder \"kvx\", installed by KVX and unchanged since, will be "
                               "deleted.\n\n");
    // A game that does not start has no addons to tell of.
    if (plan.StopsTheGame.empty())
        text += AddonSentences(plan);
    // Every branch above ends with "\n\n" (or adds nothing), so the closing question always starts
    // a paragraph of its own.
    return text + QStringLiteral("Do you want to continue unpacking?");
}

// Used both before an install (PartsLeftOutQuestion) and in the FilesGone paragraph of a game
// check.
constexpr QStringView SteamMayBeBusy =
    u"Steam may be updating or verifying the game, or moving it to another library.";

QString SearchPathsCutSentence()
{
    return QStringLiteral("The game's gameinfo.txt names more search paths than KVX reads, so the places past "
                          "them were not searched.");
}

// Of the parts without the game's files, those the install goes without
// (`oursAlone` false) or those it writes with ours alone.
TLeftOut PartsWithoutOurs(TLeftOut leftOut, bool oursAlone)
{
    // The copy keeps Weapons and the other members of leftOut and filters only Parts. Calling this
    // once with false and once with true splits Parts into two sets with no part in both.
    std::erase_if(leftOut.Parts, [oursAlone](TMergedPart part) { return OursServesAlone(part) != oursAlone; });
    return leftOut;
}

QString WrittenAloneSentence(const TLeftOut& alone)
{
    return QStringLiteral("For %1 it writes the KVX-HUD's own icon lists alone, without the game's other icons.")
        .arg(PartsText(alone));
}

QString PartsLeftOutQuestion(const TInstallPlan& plan)
{
    // The game's folder is quoted once and used by all three opening sentences.
    const QString folder = Quoted(plan.Folder.GameFolder);
    const TLeftOut leftOut = LeftOutOf(plan);
    const QString parts = PartsText(leftOut);
    // Past a bound of ours nothing is the game's damage, and Steam has nothing to finish.
    const bool oursBound = plan.GameSearchPathsCut || plan.GameInfoTooLarge;
    QString text;
    // Exactly one opening: gameinfo.txt too large, game files missing although gameinfo.txt was
    // found, or no gameinfo.txt at all.
    if (plan.GameInfoTooLarge)
        text = QStringLiteral("The game's files were not searched: the gameinfo.txt in %2 is larger than the %3 MiB "
                              "KVX reads, so the KVX-HUD cannot merge %1 with the game's.")
                   .arg(parts, folder)
                   .arg(MaxGameInfoSize / (1024 * 1024));
    else if (plan.GameInfoFound)
        text = QStringLiteral("The game's own files that the KVX-HUD merges %1 with were not found in %2.")
                   .arg(parts, folder);
    else
        text = QStringLiteral("The game's files were not found: %2 holds no gameinfo.txt, so the KVX-HUD cannot "
                              "merge %1 with the game's.")
                   .arg(parts, folder);
    const TLeftOut lost = PartsWithoutOurs(leftOut, false);
    const TLeftOut alone = PartsWithoutOurs(leftOut, true);
    // The too-large opening already gives the cause. The others add why the files may be missing:
    // the cut search paths, or Steam being busy.
    if (!plan.GameInfoTooLarge)
        text += QStringLiteral(" ") + (plan.GameSearchPathsCut ? SearchPathsCutSentence() : SteamMayBeBusy.toString());
    text += QStringLiteral("\n\nBy pressing \"Yes\" the program ");
    // With nothing lost, Yes installs everything, though some parts may still be written alone.
    if (lost.Parts.empty()) {
        text += QStringLiteral("installs the KVX-HUD.");
    } else {
        text += QStringLiteral("installs without %1").arg(PartsText(lost));
        // Added only when the last install left merged copies of these parts that this install
        // removes.
        if (plan.ReplacesMergedParts)
            text += QStringLiteral(", and the KVX-HUD's copies of them from the last install are removed");
        text += QStringLiteral(".");
    }
    if (!alone.Parts.empty())
        text += QStringLiteral(" ") + WrittenAloneSentence(alone);
    // Advice to wait is given only when the cause may be Steam's work and not one of the program's
    // own limits.
    if (!oursBound)
        text += QStringLiteral(" Wait until Steam has finished, then install again.");
    // " without them" is added only when Yes really goes without some parts.
    return text + QStringLiteral("\n\nDo you want to continue unpacking%1?")
                      .arg(lost.Parts.empty() ? QString() : QStringLiteral(" without them"));
}

} // namespace

QString OneLineText(const QString& text, qsizetype longest)
{
    QString line;
    for (const QChar c : text) {
        if (c == u'\n')
            line += QStringLiteral("\\n");
        else if (c == u'\t')
            line += QStringLiteral("\\t");
        else if (c == u'\r')
            line += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    // The length is counted after escaping and in UTF-16 units, so a name full of control
    // characters can be cut even if it was short.
    if (line.size() <= longest)
        return line;
    // Example: longest 64 gives a head of 31 and a tail of 32, which with the ellipsis makes 64.
    // Callers here pass 64, 200 or 120; line.at(head - 1) needs longest to be at least 2.
    qsizetype head = (longest - 1) / 2;
    qsizetype tail = longest - 1 - head;
    // Never half a character.
    if (line.at(head - 1).isHighSurrogate())
        --head;
    if (line.at(line.size() - tail).isLowSurrogate())
        --tail;
    // U+2026 is the horizontal ellipsis, one character standing for the removed middle.
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

QString FailureText(TGame game, const std::filesystem::path& target, const std::optional<TInstallFailure>& failure)
{
    // Games that install into a folder of their own name the target itself; the others name the
    // target's parent as the chosen folder.
    const std::filesystem::path chosen = InstallsIntoOwnFolder(game) ? target : target.parent_path();
    if (failure)
        return QStringLiteral("An error has occurred while unpacking HUD files.\n\n") +
               FailedChangeSentence(*failure, chosen) + QStringLiteral("\n\n") + AdviceFor(*failure, chosen) +
               QStringLiteral("\n\nTry again.");
    // Without a failure record, nothing says which file failed, so the advice covers the chosen
    // folder and the install's folder inside it.
    const QString own = InstallsIntoOwnFolder(game) ? QStringLiteral("\"hl2_complete\"") : QStringLiteral("\"kvx\"");
    return QStringLiteral("An unknown error has occurred while unpacking HUD files.\n\nMake sure your user may write "
                          "in the folder %1 and in every folder and file inside %2, and that its disk has free "
                          "space.\n\nTry again.")
        .arg(Quoted(chosen), own);
}

QString InstallRunningText()
{
    return QStringLiteral("Another install into this folder is running. Wait until it has finished, then try again.");
}

// The path is workspace / OldInstallLockFileName, quoted and cut to LongestPath.
QString OddOldLockText(const std::filesystem::path& workspace)
{
    return QStringLiteral("The install could not start: %1 is in the way. Earlier versions of KVX kept a lock file "
                          "there, but this is not one (it is a folder, a pipe or a link).\n\nRemove %1 yourself, "
                          "then try again.")
        .arg(Quoted(workspace / OldInstallLockFileName));
}

QString NoFolderText(TGame game)
{
    return QStringLiteral("No folder is selected yet.\n\nChoose the game's folder with the button to the right of "
                          "\"Selected path:\". Its path must end with:\n\n\"") +
           QString::fromStdU16String(RequiredFolderEnding(game)) + QStringLiteral("\"");
}

// The folder arrives as typed text, not as a path: it is flattened with the same bound as paths,
// and a "/" is written after it.
QString FolderNotFoundText(const QString& folder, const std::filesystem::path& absentLibrary)
{
    QString text = QStringLiteral("Selected folder not found!\nCheck your path \"") + OneLineText(folder, LongestPath) +
                   QStringLiteral("/\" and try again.");
    // A missing Steam library usually means its disk is not mounted, so that is said when the
    // caller found one.
    if (!absentLibrary.empty())
        text += QStringLiteral("\n\nThe Steam library %1 that holds it is not there either: its disk may not be "
                               "mounted. Mount it, then try again.")
                    .arg(Quoted(absentLibrary));
    return text;
}

namespace {

// Each question has its own builder; a value outside the enum gives an empty text.
QString QuestionTextOf(TInstallQuestion question, const TInstallPlan& plan)
{
    switch (question) {
    case TInstallQuestion::CustomLeadsOut: return CustomLeadsOutQuestion(plan);
    case TInstallQuestion::WrongPath: return MismatchQuestion(plan.Game);
    case TInstallQuestion::UnloadedFolder: return UnloadedFolderQuestion(plan.Folder.Target, plan.Mount);
    case TInstallQuestion::PartsLeftOut: return PartsLeftOutQuestion(plan);
    case TInstallQuestion::EarlierCopiesBeforeOurs: return EarlierCopiesBeforeOursQuestion(plan);
    case TInstallQuestion::StopsTheGame: return StopsTheGameQuestion(plan);
    case TInstallQuestion::EntriesBeside: return EntriesBesideQuestion(plan);
    }
    return {};
}

// Under Proton the game's custom folder may be "Custom": the texts name it
// as it is spelled on the disk, `customFolder` (none for the classic games).
QString WithCustomAsSpelled(QString text, const std::filesystem::path& customFolder)
{
    // The text is left as it is when the folder is not named custom in any case, or when it is
    // already spelled "custom".
    if (!IsNamedCustom(customFolder) || customFolder.filename() == "custom")
        return text;
    const QString spelled = QString::fromStdU16String(customFolder.filename().u16string());
    // Only the quoted forms are replaced, so words like "custom files" stay. Example: a workspace
    // ending in "Custom" turns "\"custom/my_addon/scripts\"" into "\"Custom/my_addon/scripts\"".
    return text.replace(QStringLiteral("\"custom\""), QLatin1Char('"') + spelled + QLatin1Char('"'))
        .replace(QStringLiteral("\"custom/"), QLatin1Char('"') + spelled + QLatin1Char('/'));
}

QString WithCustomAsSpelled(const QString& text, const TInstallPlan& plan)
{
    // The classic games pass an empty path, and their workspace is not a custom folder.
    return WithCustomAsSpelled(text, plan.InstallsIntoGameFolder() ? std::filesystem::path() : plan.Folder.Workspace);
}

} // namespace

QString QuestionText(TInstallQuestion question, const TInstallPlan& plan)
{
    // Every question passes through the respelling, so none of the builders has to know how
    // "custom" is spelled on the disk.
    return WithCustomAsSpelled(QuestionTextOf(question, plan), plan);
}

QString KeptEntriesText(const std::vector<TKeptEntry>& entries)
{
    // After the install the same kept sentences are used in their Done form, three at most, then
    // the rest are counted.
    return FirstFewKept(entries, TKeptTense::Done);
}

namespace {

// What the game shows instead of the new install, one sentence each.
QStringList ShownInsteadSentences(const TInstallPlan& plan)
{
    QStringList sentences;
    const TGameMount& mount = plan.Mount;
    // The sentences follow a fixed order, and each one is added only when its condition holds, so
    // the list may be empty.
    if (mount.LeavesInstallUnloaded())
        sentences << QStringLiteral("The game does not load files from %1, so it does not show the KVX-HUD: install "
                                    "into the game's \"custom\" folder to see it.")
                         .arg(Quoted(plan.Folder.Workspace));
    if (!plan.DropsOurs.empty())
        sentences << QStringLiteral("The game does not load the KVX-HUD while %1 is in \"custom\": rename or remove "
                                    "it to see the KVX-HUD.")
                         .arg(NameOf(plan.DropsOurs));
    // Only the copies still left before ours after the install. With the plan, archive sets are
    // listed with their data files.
    if (const std::vector<std::filesystem::path> copies = plan.EarlierCopiesLeftBeforeOurs(); !copies.empty())
        sentences << (copies.size() == 1
                          ? QStringLiteral("The game still loads the earlier KVX-HUD install %1 before the new one and "
                                           "keeps showing its files wherever it has one: delete it from \"custom\" "
                                           "(or move it out of \"custom\") to see the new KVX-HUD.")
                          : QStringLiteral("The game still loads the earlier KVX-HUD installs %1 before the new one "
                                           "and keeps showing their files wherever they have one: delete them from "
                                           "\"custom\" (or move them out of \"custom\") to see the new KVX-HUD."))
                         .arg(NamesText(copies, &plan));
    // Only the first folder that stops the game is named.
    if (!plan.StopsTheGame.empty())
        sentences << QStringLiteral("The game does not start while %1 is in \"custom\": it takes a folder of that "
                                    "name there for files put there by mistake. Move its files into a folder of "
                                    "their own inside \"custom\".")
                         .arg(NameOf(plan.StopsTheGame.front()));
    if (!mount.AddonsUsedInsteadOfOurs.empty())
        sentences << QStringLiteral("The game loads %1 before the KVX-HUD and shows the files there instead of the "
                                    "KVX-HUD's where both have one.")
                         .arg(NamesText(mount.AddonsUsedInsteadOfOurs));
    return sentences;
}

} // namespace

// The first paragraph is either the parts left out or the success line. A result with unreadable
// files and no parts left out has no success line.
TInstallResult InstallResultOf(const TInstallPlan& plan, const std::vector<TKeptEntry>& kept,
                               const std::vector<std::string>& unreadable,
                               const std::vector<std::filesystem::path>& pastOurBounds)
{
    TInstallResult result;
    QStringList paragraphs;
    if (!plan.PartsLeftOut.empty())
        paragraphs << PartsLeftOutResultText(LeftOutOf(plan));
    else if (unreadable.empty())
        paragraphs << QStringLiteral("All files successfully unpacked.");
    const QStringList shownInstead = ShownInsteadSentences(plan);
    // Appending a QStringList adds each sentence as a paragraph of its own.
    paragraphs << shownInstead;
    if (!unreadable.empty())
        paragraphs << UnreadableGameFilesText(unreadable, pastOurBounds);
    if (!kept.empty())
        paragraphs << KeptEntriesText(kept);
    result.Text = WithCustomAsSpelled(paragraphs.join(QStringLiteral("\n\n")), plan);
    // A warning is raised whenever anything beyond the plain success line is shown.
    result.Warning = !plan.PartsLeftOut.empty() || !shownInstead.isEmpty() || !unreadable.empty() || !kept.empty();
    result.Caption = result.Warning ? InstalledWithWarningCaption : Dialogs::SuccessCaption;
    return result;
}

namespace {

// What a part of ours is, left out, and what the game's files of it hold,
// changed: a weapon script's change is one of gameplay values, not icons.
struct TPartWords {
    QStringView LeftOut;
    QStringView Changed;
};

constexpr TPartWords PartWords[] = {
    {u"the weapons' icons and crosshairs",
     u"the weapon scripts, which hold the weapons' gameplay values (clip sizes, damage)"},
    {u"the HUD's icons", u"the HUD's icons"},
    {u"the icons of the kill feed", u"the icons of the kill feed"},
    {u"the texts of the menus, chat and scoreboard", u"the texts of the menus, chat and scoreboard"},
};

QString MergedFilePart(std::string_view path)
{
    const std::optional<TMergedPart> part = MergedPartOf(path);
    // A path that belongs to no part falls back to a general phrase, so every unreadable file gets
    // a reason.
    return part ? PartWords[int(*part)].LeftOut.toString() : QStringLiteral("its part of the interface");
}

// "a, b and c".
QString WordsText(const QStringList& words)
{
    // Showing all the words means the list never ends with "N more".
    return ListText(words, words.size());
}

// The weapons left out when not all are: "the icons and crosshairs of 2
// weapons (weapon_357.txt and weapon_pistol.txt)".
QString WeaponsText(const TLeftOut& leftOut)
{
    // With no weapons listed, or all of them, the general phrase is used; only a real subset is
    // counted and named.
    if (leftOut.Weapons.empty() || leftOut.Weapons.size() >= leftOut.WeaponCount)
        return PartWords[int(TMergedPart::WeaponIcons)].LeftOut.toString();
    QStringList scripts;
    for (const std::string& weapon : leftOut.Weapons)
        scripts << NameText(weapon);
    // Example: two scripts give "the icons and crosshairs of 2 weapons (weapon_357.txt and
    // weapon_pistol.txt)". All of them are named, with no cap.
    return QStringLiteral("the icons and crosshairs of %1 weapons (%2)").arg(leftOut.Weapons.size()).arg(WordsText(scripts));
}

// The parts the changed files of one cause carry.
std::vector<TMergedPart> PartsOf(const std::vector<const TGameFileChange*>& changes)
{
    // Files that carry no part are skipped, and DistinctParts reduces the rest to one entry per
    // part.
    std::vector<TMergedPart> parts;
    for (const TGameFileChange* change : changes)
        if (const std::optional<TMergedPart> part = MergedPartOf(change->Path))
            parts.push_back(*part);
    return DistinctParts(std::move(parts));
}

// The files by their paths, "\"a\", \"b\" and 3 more".
QString FilesText(const std::vector<const TGameFileChange*>& changes)
{
    QStringList files;
    for (const TGameFileChange* change : changes)
        files << QStringLiteral("\"") + NameText(change->Path) + QStringLiteral("\"");
    // Three names are shown, then the rest are counted; each is cut to LongestName inside its
    // quotes.
    return ListText(files, 3);
}

// The parts the changed files of one cause carry, in the words given (what
// the part is, changed or left out), or the files themselves where they
// belong to no part.
QString PartsOrFilesText(const std::vector<const TGameFileChange*>& changes, QStringView TPartWords::*said)
{
    // `said` picks either the LeftOut or the Changed words of each part, so the same code serves
    // both tenses.
    QStringList words;
    for (const TMergedPart part : PartsOf(changes))
        words << (PartWords[int(part)].*said).toString();
    if (!words.isEmpty())
        return WordsText(words);
    // Used only when none of the files maps to a part: the files are then named instead.
    return (changes.size() == 1 ? QStringLiteral("the file ") : QStringLiteral("the files ")) + FilesText(changes);
}

// What the changed files of one cause hold.
QString ChangedText(const std::vector<const TGameFileChange*>& changes)
{
    return PartsOrFilesText(changes, &TPartWords::Changed);
}

QString LeftOutPartsOf(const std::vector<const TGameFileChange*>& changes)
{
    return PartsOrFilesText(changes, &TPartWords::LeftOut);
}

// The parts' words, apart by whether the install goes without them (lost)
// or writes its own icon lists alone for them.
struct TPartsApart {
    QStringList Lost;
    QStringList Alone;
};

TPartsApart PartsApart(const std::vector<TMergedPart>& parts)
{
    TPartsApart apart;
    // Each part's words go into exactly one list, decided by OursServesAlone.
    for (const TMergedPart part : parts)
        (OursServesAlone(part) ? apart.Alone : apart.Lost) << PartWords[int(part)].LeftOut.toString();
    return apart;
}

// What installing while the game's files of these parts are gone does: the
// parts ours serves alone lose the game's share, the others are left out.
QString WhatInstallingNowDoes(const std::vector<TMergedPart>& parts)
{
    // The split decides the wording: lost parts are left out and their copies removed, and alone
    // parts get our own icon lists.
    const auto [lost, alone] = PartsApart(parts);
    QStringList does;
    // If no part is given at all, the sentence still says what happens, using "these files".
    if (!lost.isEmpty() || alone.isEmpty())
        does << QStringLiteral("leave %1 out and remove the KVX-HUD's copies of them")
                    .arg(lost.isEmpty() ? QStringLiteral("these files") : WordsText(lost));
    if (!alone.isEmpty())
        does << QStringLiteral("write the KVX-HUD's own icon lists alone for %1, without the game's other icons")
                    .arg(WordsText(alone));
    // Example: one lost part and one alone part give "leave X out and remove …, and write … alone
    // for Y".
    return does.join(QStringLiteral(", and "));
}

// One cause of changes: its kind, its addon, and whether ours had copies.
struct TCause {
    // The kind of change; GameChangeQuestion groups changes by it, together with Addon and Copied.
    TGameChange Kind;
    // The addon's name, or the dropping archive's name for OursDropped.
    std::string Addon;
    // Whether the last install wrote copies of these files; this picks between the copied and the
    // new-files paragraphs.
    bool Copied;
};

QString CopiedChangeParagraph(const TCause& cause, const QString& addon, const QString& changed)
{
    // Only these two kinds have copied paragraphs, and ChangeParagraph calls this function only
    // for them; any other kind gives an empty text.
    switch (cause.Kind) {
    case TGameChange::GameUpdated:
        return QStringLiteral("The game was updated since the KVX-HUD was installed: it changed %1. Until you "
                              "install again, the KVX-HUD's copies keep the game's old values there; installing "
                              "again merges them with the new ones.")
            .arg(changed);
    case TGameChange::AddonAfterOurs:
        return QStringLiteral("The addon \"%1\", which the game loads after the KVX-HUD, changed %2 since the "
                              "KVX-HUD was installed. Until you install again, the KVX-HUD's copies hide the addon's "
                              "changes there; installing again merges them with the addon's.")
            .arg(addon, changed);
    default: break;
    }
    return {};
}

// What the install did for want of those files: left its own out, or wrote
// its own icon lists alone, without the game's other icons.
QString WithoutThemText(const std::vector<TMergedPart>& parts)
{
    const auto [lost, alone] = PartsApart(parts);
    QStringList did;
    // The same split as WhatInstallingNowDoes, in the past tense, describing what the last install
    // did.
    if (!lost.isEmpty() || alone.isEmpty())
        did << (lost.isEmpty() ? QStringLiteral("left its own out there")
                               : QStringLiteral("left %1 out").arg(WordsText(lost)));
    if (!alone.isEmpty())
        did << QStringLiteral("wrote its own icon lists alone for %1, without the game's other icons")
                   .arg(WordsText(alone));
    return did.join(QStringLiteral(" and "));
}

// The game lacked the files when the KVX-HUD was installed: it has no copies of them.
QString NewFilesParagraph(const TCause& cause, const QString& addon, const QString& changed,
                          const std::vector<TMergedPart>& parts)
{
    // What the last install did without these files comes first, so either paragraph can end with
    // it.
    const QString did = WithoutThemText(parts);
    switch (cause.Kind) {
    case TGameChange::GameUpdated:
        return QStringLiteral("The game has %1 now, which it did not have when the KVX-HUD was installed, so the "
                              "KVX-HUD %2; installing again merges the KVX-HUD's with the game's.")
            .arg(changed, did);
    case TGameChange::AddonAfterOurs:
        return QStringLiteral("The addon \"%1\", which the game loads after the KVX-HUD, has %2 now, which the game "
                              "did not have when the KVX-HUD was installed, so the KVX-HUD %3; installing again "
                              "merges the KVX-HUD's with the addon's.")
            .arg(addon, changed, did);
    default: break;
    }
    return {};
}

QString ChangeParagraph(const TCause& cause, const std::vector<const TGameFileChange*>& files,
                        const QString& gameFolder, TGame game)
{
    // Both texts are built before the switch; kinds that need no addon simply do not use it.
    const QString addon = NameText(cause.Addon);
    const QString changed = ChangedText(files);
    switch (cause.Kind) {
    case TGameChange::GameUpdated:
    case TGameChange::AddonAfterOurs:
        // Copied decides whether the KVX-HUD holds old copies that now differ, or lacked the files
        // altogether.
        return cause.Copied ? CopiedChangeParagraph(cause, addon, changed)
                            : NewFilesParagraph(cause, addon, changed, PartsOf(files));
    case TGameChange::LanguageChanged:
        return QStringLiteral("The game's languages changed since the KVX-HUD was installed (a language chosen in "
                              "Steam): %1. Installing again merges the KVX-HUD's texts with the game's in every "
                              "language it has now.")
            .arg(changed);
    case TGameChange::AddonBeforeOurs:
        return QStringLiteral("The KVX-HUD's copies of %2 were merged with the addon \"%1\", which the game "
                              "loads before the KVX-HUD. The game uses that addon's files there while it is in the "
                              "\"custom\" folder; installing again merges the KVX-HUD's copies with what the game "
                              "loads after it, so the game stays right when \"%1\" is removed.")
            .arg(addon, changed);
    case TGameChange::MadeForAnotherGame: {
        // An earlier version's marker may not tell which game it was.
        const std::optional<TGame> madeFor = files.front()->MadeFor;
        // GameName gives UTF-16 text, converted here; without a recorded game the text just says
        // "another game".
        const QString other = madeFor ? QStringLiteral("another game, %1").arg(QString::fromUtf16(GameName(*madeFor)))
                                      : QStringLiteral("another game");
        // Written through a link, it was never copied: it is the other game's install itself.
        if (!files.front()->LinkTo.empty())
            return QStringLiteral("The KVX-HUD in this folder is a link to %3, where it was installed for %1: its "
                                  "copies of the game's files hold that game's values, not this game's. Installing "
                                  "again makes it for %2.")
                .arg(other, QString::fromUtf16(GameName(game)), Quoted(files.front()->LinkTo));
        return QStringLiteral("The KVX-HUD in this folder was installed for %1, and copied here: its copies of the "
                              "game's files hold that game's values, not this game's. Installing again makes it for "
                              "%2.")
            .arg(other, QString::fromUtf16(GameName(game)));
    }
    case TGameChange::OursDropped:
        // Addon holds the dropping archive's name, which gets the same explanation the install
        // question gives.
        return QStringLiteral("The game does not load the KVX-HUD while \"%1\" is in \"custom\": %2")
            .arg(addon, WhyOursIsDroppedText(cause.Addon));
    case TGameChange::MergedWithEarlierCopy:
        return QStringLiteral("The KVX-HUD's copies of %2 were merged with \"%1\", an earlier KVX-HUD install kept "
                              "under another name, not with the game's own files: they hold the game's values as "
                              "they were when that install was made. Installing again merges them with the game's "
                              "own files.")
            .arg(addon, changed);
    case TGameChange::EarlierCopyBeforeOurs:
        return QStringLiteral("\"%1\" in \"custom\" is an earlier KVX-HUD install kept under another "
                              "name, which the game loads before the KVX-HUD: wherever it has a file, the game reads "
                              "it instead of the KVX-HUD's, with the game's values as they were when it was "
                              "installed. Installing again offers to keep it aside, where the game does not load it.")
            .arg(addon);
    case TGameChange::AddonRemoved:
        return QStringLiteral("The addon \"%1\", which gave %2, was removed since the KVX-HUD was installed. The "
                              "KVX-HUD's copies still carry what the addon gave there; installing again merges them "
                              "with what the game has now.")
            .arg(addon, changed);
    case TGameChange::AddonFileRemoved:
        return QStringLiteral("The addon \"%1\" no longer gives %2: those files of it were removed since the KVX-HUD "
                              "was installed. The KVX-HUD's copies still carry what the addon gave there; installing "
                              "again merges them with what the game has now.")
            .arg(addon, changed);
    case TGameChange::FilesGone:
        // Files that map to parts are described by those parts, and the others by their names.
        // Either way the paragraph says what installing now would do and advises waiting.
        return (PartsOf(files).empty()
                    ? QStringLiteral("These files of the game were not found in %2: %1.").arg(FilesText(files), gameFolder)
                    : QStringLiteral("The game's own files for %1 were not found in %2.")
                          .arg(LeftOutPartsOf(files), gameFolder)) +
               QStringLiteral(" %1 Installing again now would %2: wait until Steam has finished.")
                   .arg(SteamMayBeBusy.toString(), WhatInstallingNowDoes(PartsOf(files)));
    }
    // Reached only for a kind outside the enum, which gives an empty paragraph.
    return {};
}

} // namespace

TLeftOut LeftOutOf(const TInstallPlan& plan)
{
    // The values fill TLeftOut's members in their declared order. The weapon scripts of the game
    // give the count WeaponsText compares against, and the last value is true when the plan has no
    // game folder.
    return {plan.PartsLeftOut, plan.WeaponsLeftOut, WeaponScriptsOf(plan.Game), plan.Folder.GameFolder.empty()};
}

QString PartsText(const TLeftOut& leftOut)
{
    // Weapon icons get WeaponsText, which names the weapons when only some are left out; the other
    // parts use their fixed LeftOut words.
    QStringList words;
    for (const TMergedPart part : leftOut.Parts)
        words << (part == TMergedPart::WeaponIcons ? WeaponsText(leftOut) : PartWords[int(part)].LeftOut.toString());
    return WordsText(words);
}

QString PartsText(const std::vector<TMergedPart>& parts)
{
    // No weapons are listed here, so weapon icons always get the general phrase.
    TLeftOut leftOut;
    leftOut.Parts = parts;
    return PartsText(leftOut);
}

QString PartsLeftOutResultText(const TLeftOut& leftOut)
{
    const TLeftOut lost = PartsWithoutOurs(leftOut, false);
    const TLeftOut alone = PartsWithoutOurs(leftOut, true);
    // The opening names the lost parts when there are any; otherwise it names the parts that were
    // written alone.
    QString text = !lost.Parts.empty()
                       ? QStringLiteral("The files were unpacked without %1: ").arg(PartsText(lost))
                       : QStringLiteral("The files were unpacked, but without the game's own files for %1: ")
                             .arg(PartsText(alone));
    // With no game, merging was never possible; otherwise the game's files were expected but not
    // found.
    text += leftOut.NoGame ? QStringLiteral("the chosen folder is no game's \"custom\" folder, so there are no game "
                                            "files to merge them with.")
                           : QStringLiteral("the game's own files they are merged with were not found.");
    if (!alone.Parts.empty())
        text += QStringLiteral(" For %1 the KVX-HUD's own icon lists were written alone, without the game's other "
                               "icons.")
                    .arg(PartsText(alone));
    // The advice follows the same cause: install into a game's folder, or install again after
    // Steam.
    return text + (leftOut.NoGame ? QStringLiteral("\n\nTo have them, install into the \"custom\" folder of the game.")
                                  : QStringLiteral("\n\nInstall again once Steam has finished updating or verifying "
                                                   "the game."));
}

QString PartsLeftOutResultText(const std::vector<TMergedPart>& parts)
{
    TLeftOut leftOut;
    leftOut.Parts = parts;
    return PartsLeftOutResultText(leftOut);
}

TGameChangeQuestion GameChangeQuestion(const TGameCheck& check, TGame game)
{
    // The pointers kept below point into check.Changes, which outlives the local lists.
    const std::vector<TGameFileChange>& changes = check.Changes;
    // One paragraph per cause and addon, in the order they were found.
    std::vector<std::pair<TCause, std::vector<const TGameFileChange*>>> causes;
    // A forged record may name many addons: each found by its key at once.
    std::map<std::tuple<TGameChange, std::string, bool>, std::size_t> indexOf;
    for (const TGameFileChange& change : changes) {
        // try_emplace inserts the next index only for a new key. Example: changes of kinds A, B, A
        // with the same addon and Copied give two causes, the first holding two files.
        const auto [at, added] = indexOf.try_emplace({change.Kind, change.Addon, change.Copied}, causes.size());
        if (added)
            causes.push_back({{change.Kind, change.Addon, change.Copied}, {}});
        // New or found, the cause's index points at its entry in `causes`, so the change's file
        // joins the right group.
        causes[at->second].second.push_back(&change);
    }
    TGameChangeQuestion question;
    QStringList paragraphs;
    // Every cause is scanned for Dangerous, including those past the paragraphs shown, so a hidden
    // FilesGone still marks the question.
    for (const auto& [cause, files] : causes) {
        if (paragraphs.size() < MostChangeParagraphs)
            paragraphs << ChangeParagraph(cause, files, Quoted(check.GameFolder), game);
        question.Dangerous = question.Dangerous || cause.Kind == TGameChange::FilesGone;
    }
    // Example: six causes give four paragraphs, then "And 2 more changes …".
    if (causes.size() > std::size_t(MostChangeParagraphs))
        paragraphs << QStringLiteral("And %1 more changes of the game's files or of addons, which installing again "
                                     "takes in the same way.")
                          .arg(causes.size() - MostChangeParagraphs);
    paragraphs << QStringLiteral("Do you want to install again now?");
    // The game check carries the custom folder itself, since there is no plan here.
    question.Text = WithCustomAsSpelled(paragraphs.join(QStringLiteral("\n\n")), check.CustomFolder);
    return question;
}

QString GameCheckUnfinishedText()
{
    return QStringLiteral("The check of the game's files since the last install could not finish: the record of "
                          "the last install names more than the check reads. Install again if the game was "
                          "updated.");
}

QString GameFolderMovedText(const QString& folder)
{
    return QStringLiteral("The saved folder is gone: Steam's records show the game in \"%1\", which is filled in "
                          "above.")
        .arg(OneLineText(folder, LongestPath));
}

QString UnreadableGameFilesText(const std::vector<std::string>& paths,
                                const std::vector<std::filesystem::path>& pastOurBounds)
{
    // At most ten files are listed, then the rest are counted.
    constexpr std::size_t Shown = 10;
    QString lines;
    for (std::size_t i = 0; i < paths.size() && i < Shown; ++i)
        lines += QStringLiteral("\n\"%1\": %2").arg(NameText(paths[i]), MergedFilePart(paths[i]));
    if (paths.size() > Shown)
        lines += QStringLiteral("\nAnd %1 more.").arg(paths.size() - Shown);
    // When our own bounds were passed, that cause takes the place of the damaged-files text, and
    // verifying in Steam is not advised.
    if (!pastOurBounds.empty()) {
        QStringList names;
        for (const std::filesystem::path& place : pastOurBounds)
            names << Quoted(place.filename());
        // The limits come from the constants, with the size shifted to whole MiB. The
        // multi-argument arg() call fills %3 and %4 in one pass.
        return QStringLiteral("KVX reads at most %1 entries of one archive and %2 MB of one file: %3 passes it, so "
                              "the KVX-HUD left these parts out and the game keeps its own:\n%4\n\nThe game reads "
                              "them from there all the same; removing or shrinking that addon, then installing "
                              "again, brings them back.")
            .arg(MaxVpkEntries)
            .arg(MaxVpkEntrySize >> 20)
            .arg(ListText(names, 3), lines);
    }
    return QStringLiteral("The game has these files but they could not be read, so the KVX-HUD left these parts "
                          "out and the game keeps its own:\n%1\n\nVerify the integrity of the game's files in "
                          "Steam, then install again.")
        .arg(lines);
}

QString GameFolderChosenText()
{
    return QStringLiteral("You chose the game's own folder: the install goes into its \"custom\" folder, which it "
                          "makes if it is missing.");
}

QString FolderRedirectText(const TInstallFolder& folder)
{
    // Shorter than LongestPath, which keeps this one-line note narrow.
    constexpr qsizetype LongestLinePath = 120;
    const std::filesystem::path given(folder.Given);
    const std::filesystem::path chosen(folder.Chosen);
    // Without a redirect there is nothing to say, so an empty text is returned.
    switch (folder.Redirect) {
    case TFolderRedirect::None: break;
    case TFolderRedirect::GameFolder: return GameFolderChosenText();
    case TFolderRedirect::InstalledFolder:
        // Given is the folder the player chose, and Chosen is the one that holds it, where the
        // install writes.
        return QStringLiteral("You chose the folder %1 itself: the install goes into the %2 folder that holds it, "
                              "and writes its %1 there.")
            .arg(NameOf(given), NameOf(chosen));
    case TFolderRedirect::CustomInAnotherCase:
        return QStringLiteral("You chose %1, but the game runs through Proton, whose Wine opens %2 beside it: the "
                              "install goes into %2.")
            .arg(NameOf(given), NameOf(chosen));
    case TFolderRedirect::Link:
        return QStringLiteral("The folder you chose is a link to \"%1\": the install goes there, through the link.")
            .arg(OneLineText(PathText(folder.LinkLeadsTo), LongestLinePath));
    }
    return {};
}

QString CheckingFolderText()
{
    return QStringLiteral("Checking the chosen folder and the addons beside it…");
}

namespace {

QString ReasonOf(const std::exception_ptr& failure)
{
    try {
        // The exception is rethrown so the catch clauses can sort it by type.
        std::rethrow_exception(failure);
    } catch (const std::filesystem::filesystem_error& error) {
        const QString reason = QString::fromStdString(SystemReasonText(error.code().value()));
        // The first path the error names is added in parentheses when there is one.
        return error.path1().empty() ? reason : QStringLiteral("%1 (%2)").arg(reason, Quoted(error.path1()));
    } catch (const std::system_error& error) {
        return QString::fromStdString(SystemReasonText(error.code().value()));
    } catch (const std::bad_alloc&) {
        return QStringLiteral("there was not enough memory");
    } catch (const std::exception& error) {
        // Other standard exceptions give their what() text, read as UTF-8.
        return QString::fromUtf8(error.what());
    } catch (...) {
    }
    // An exception of any other type gives no reason, and WithReasonOf then leaves the text alone.
    return {};
}

} // namespace

QString WithReasonOf(const QString& text, const std::exception_ptr& failure)
{
    // A null exception_ptr or an empty reason returns the text unchanged, with no "What went
    // wrong" line.
    const QString reason = failure ? ReasonOf(failure) : QString();
    return reason.isEmpty() ? text : text + QStringLiteral("\n\nWhat went wrong: %1.").arg(reason);
}

QString GameCheckEndedText(TReadBound bound)
{
    // None and Abandoned have no bound to name and fall back to the general unfinished text.
    switch (bound) {
    case TReadBound::Time:
        return QStringLiteral("The check of the game's files since the last install could not finish in time: the "
                              "game's files are slow to read. Install again if the game was updated.");
    case TReadBound::Bytes:
        return QStringLiteral("The check of the game's files since the last install could not finish: the game's "
                              "files and archives are larger than the check reads. Install again if the game was "
                              "updated.");
    case TReadBound::Entries:
        return QStringLiteral("The check of the game's files since the last install could not finish: the game's "
                              "gameinfo.txt names more search paths than the check reads. Install again if the game "
                              "was updated.");
    case TReadBound::None:
    case TReadBound::Abandoned: break;
    }
    return GameCheckUnfinishedText();
}

QString WorkNotStartedText(TUnstartedWork work)
{
    // The cause and advice are shared by the folder check and the install texts; the folder search
    // has its own text, without them.
    const QString cause = QStringLiteral(
        "Too many programs or threads may be running, or earlier work of KVX may still wait on a disk that stopped "
        "answering.");
    const QString advice =
        QStringLiteral("Close programs you do not need, then try again. If it happens again, restart KVX.");
    // GameCheck, like any value outside the enum, falls through to the game-check text at the end.
    switch (work) {
    case TUnstartedWork::FolderSearch:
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
    case TUnstartedWork::GameCheck: break;
    }
    return QStringLiteral("The check of the game's files since the last install could not start: the system gave "
                          "KVX no thread for it. Install again if the game was updated.");
}

} // namespace NS_KVX
