// The questions the page asks over the install's plan, before it writes.
#include "installpage/InstallPageTexts.h"

#include <QStringList>
#include <algorithm>

#include "install/InstallTargets.h"
#include "installpage/InstallPageTextParts.h"
#include "model/TextConversions.h"
#include "platform/QtText.h"

namespace NS_KVX {

using namespace PageTexts;

namespace {

// What Yes does with an entry the plan found beside the install.
QString LeavesItSentence(const std::filesystem::path& found)
{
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
    if (gameRefusesIt)
        return QStringLiteral(" The game does not start while %1 is there: it takes a folder of that name in "
                              "\"custom\" for files put there by mistake. Move its files into a folder of their own "
                              "inside \"custom\".\n\n")
                   .arg(named ? NameOf(found) : QStringLiteral("it")) +
               LeavesItSentence(found);
    if (loadedBeside.size() > 1) {
        const QString them = allNamed ? QStringLiteral("them") : NamesText(loadedBeside);
        return QStringLiteral(" The game loads %1 beside the KVX-HUD: make sure they don't contain any other "
                              "non-KVX VEZe, otherwise the new KVX-HUD won't work correctly.\n\nBy pressing "
                              "\"Yes\" the program installs into the folder \"kvx\" and leaves %1 as they "
                              "are.\n\n")
            .arg(them);
    }
    return QStringLiteral(" The game loads %1 beside the KVX-HUD: make sure it doesn't contain any other non-KVX "
                          "VEZe, otherwise the new KVX-HUD won't work correctly.\n\n")
               .arg(named ? NameOf(found) : QStringLiteral("it")) +
           LeavesItSentence(found);
}

// "the folder", "the link" or "the archive", as the entry stands in "custom".
QString FormWord(TEntryForm form)
{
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
    const QString values = edited ? QStringLiteral("with the files changed in it since it was installed")
                                  : QStringLiteral("with the game's values as they were when it was installed");
    return QStringLiteral(" %4 an earlier KVX-HUD install kept under another name, and the game still loads it, "
                          "after the new one: wherever the new KVX-HUD has no file of its own, the game uses the "
                          "earlier one's, %3. The install does not merge the new KVX-HUD's files with it.\n\nTo "
                          "remove it, delete %2 %1 from \"custom\" (or move it out of \"custom\"). ")
               .arg(WholeNameOf(copy, dataFiles), FormWord(form), values,
                    named ? NameOf(copy) + QStringLiteral(" is") : QStringLiteral("It is")) +
           LeavesItSentence(copy);
}

bool Contains(const std::vector<std::filesystem::path>& paths, const std::filesystem::path& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The earlier copies the game loads now (`loaded`), or those it leaves out
// beside a set among them, to be kept aside with it.
std::vector<std::filesystem::path> EarlierCopiesBeforeOurs(const TInstallPlan& plan, bool loaded)
{
    std::vector<std::filesystem::path> copies;
    for (const std::filesystem::path& copy : plan.EarlierCopiesBeforeOurs)
        if (Contains(plan.MountedOnceCopiesKeptAside, copy) != loaded)
            copies.push_back(copy);
    return copies;
}

// An entry sorted just before a "_dir.vpk" whose name starts like it is
// dropped only while that archive is there: set aside, it comes back.
QString TakenInWithCopiesText(const TInstallPlan& plan)
{
    const std::vector<std::filesystem::path> joined = EarlierCopiesBeforeOurs(plan, false);
    if (joined.empty())
        return {};
    const bool one = joined.size() == 1;
    return QStringLiteral(" %1 %3 kept under another name. The game leaves %1 out for now, as it does an entry "
                          "sorted just before an archive \"_dir.vpk\" whose name starts like it, but loads %2 once "
                          "that archive is kept aside.")
        .arg(NamesText(joined), one ? QStringLiteral("it") : QStringLiteral("them"),
             one ? QStringLiteral("is also an earlier KVX-HUD install")
                 : QStringLiteral("are also earlier KVX-HUD installs"));
}

QString LoadedOnceCopiesKeptAsideText(const TInstallPlan& plan)
{
    const std::vector<std::filesystem::path> addons = plan.AddonsLoadedOnceCopiesKeptAside();
    if (addons.empty())
        return {};
    return QStringLiteral(" The game then loads %1, which it leaves out for now, before the new KVX-HUD, and "
                          "shows the files there instead of the KVX-HUD's where both have one.")
        .arg(NamesText(addons));
}

// Earlier installs the game loads before the new one hide it wherever they
// have a file: Yes keeps them aside, with those they leave out, and No
// leaves them and installs. The opening speaks of those the game loads.
QString EarlierCopiesBeforeOursQuestion(const TInstallPlan& plan)
{
    const std::vector<std::filesystem::path>& copies = plan.EarlierCopiesBeforeOurs;
    const std::vector<std::filesystem::path> loaded = EarlierCopiesBeforeOurs(plan, true);
    const bool one = copies.size() == 1;
    const bool oneLoaded = loaded.size() == 1;
    QStringList kept;
    bool sets = false;
    for (const TKeptEntry& entry : plan.KeptAside)
        if (entry.EarlierCopyBeforeOurs) {
            kept << QStringLiteral("%1 as %2%3").arg(NameOf(entry.From), Quoted(entry.To), DataFilesKeptText(entry));
            sets = sets || !entry.DataFiles.empty();
        }
    const bool edited = std::any_of(loaded.begin(), loaded.end(), [&plan](const std::filesystem::path& copy) {
        return Contains(plan.EditedCopies, copy);
    });
    // An archive set goes aside as several files, each renamed back on its own.
    const QString restore = sets  ? QStringLiteral("rename each file kept to its old name again")
                            : one ? QStringLiteral("rename it to its old name again")
                                  : QStringLiteral("rename them to their old names again");
    // One the player edited on purpose is not called stale.
    const QString shown =
        !edited ? (oneLoaded ? QStringLiteral("its weapon values, icons, layouts and schemes as they were when it "
                                              "was installed")
                             : QStringLiteral("their weapon values, icons, layouts and schemes as they were when "
                                              "they were installed"))
        : oneLoaded ? QStringLiteral("the files changed in it since it was installed, and the rest as it was then")
                    : QStringLiteral("the files changed in them since they were installed, and the rest as they "
                                     "were then");
    const QString them = one ? QStringLiteral("it") : QStringLiteral("them");
    // Left where they are, those left out beside a set stay out.
    const QString stillShown = loaded.size() == copies.size() ? them : NamesText(loaded);
    return QStringLiteral(
               "The program has detected %1 inside the folder %11: %2 KVX-HUD %3 kept under another "
               "name, which the game loads before the new KVX-HUD (%4 sorted before \"kvx\"). Wherever "
               "%5 a file, the game reads it instead of the new KVX-HUD's: %10.%12\n\nBy pressing \"Yes\" the "
               "program keeps %6, with everything in %6, where the game does not load %6: %7. Nothing in "
               "%6 is deleted; to bring %6 back, %8.%13\n\nBy pressing \"No\" the "
               "program installs and leaves %6 where %9, and the game keeps showing %14 wherever %5 a "
               "file.\n\nDo you want to keep %6 aside?")
        .arg(NamesText(loaded), oneLoaded ? QStringLiteral("an earlier") : QStringLiteral("earlier"),
             oneLoaded ? QStringLiteral("install") : QStringLiteral("installs"),
             oneLoaded ? QStringLiteral("its name is") : QStringLiteral("their names are"),
             oneLoaded ? QStringLiteral("it has") : QStringLiteral("they have"), them, ListText(kept, 5), restore,
             one ? QStringLiteral("it is") : QStringLiteral("they are"), shown, Quoted(plan.Folder.Workspace),
             TakenInWithCopiesText(plan), LoadedOnceCopiesKeptAsideText(plan), stillShown);
}

// Folders the game stops at when it starts: Yes keeps them aside under
// their own names, No leaves them and installs.
QString StopsTheGameQuestion(const TInstallPlan& plan)
{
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
                          "for scripts).\n\nBy pressing \"No\" the program leaves %4 where %2 and asks once more "
                          "before it installs beside %5; the game does not start while %2 there.\n\nDo you want to "
                          "move %4 aside?")
        .arg(NamesText(stoppers), one ? QStringLiteral("it is") : QStringLiteral("they are"),
             one ? QStringLiteral("that") : QStringLiteral("such a"),
             one ? QStringLiteral("it") : QStringLiteral("them"), one ? QStringLiteral("it") : QStringLiteral("them"),
             ListText(kept, 5), one ? QStringLiteral("its") : QStringLiteral("their"), Quoted(plan.Folder.Workspace));
}

QString UnopenableArchiveSentence(const std::filesystem::path& found, bool named)
{
    return QStringLiteral(" %1 no archive the game can open (it is empty or damaged), so the game loads nothing "
                          "from it; remove it if you do not need it.\n\n")
               .arg(named ? NameOf(found) + QStringLiteral(" is") : QStringLiteral("It is")) +
           LeavesItSentence(found);
}

QString ClassicEntriesQuestion(const QString& detected)
{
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

// The game's custom folder is another's, by a link: the install there is
// that game's, which the new one replaces for both.
QString AnotherGamesInstallQuestion(const TInstallPlan& plan)
{
    const QString other = QString::fromUtf16(GameName(plan.SharedWith.value_or(plan.Game)));
    return QStringLiteral("The folder %1 leads to %2, the \"custom\" folder of %3, which the two games share: the "
                          "folder \"kvx\" in it is the KVX-HUD installed for %3, and %3 loads it.\n\nBy pressing "
                          "\"Yes\" the program replaces it with a KVX-HUD made for %4, which %3 then loads in its "
                          "place, with this game's values.\n\nBy pressing \"No\" the program installs nothing, and "
                          "%3 keeps its KVX-HUD.\n\nDo you want to replace the KVX-HUD of %3?")
        .arg(Quoted(plan.Folder.Workspace), Quoted(plan.SharedCustom), other, QString::fromUtf16(GameName(plan.Game)));
}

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
    if (unresolvedApps.empty())
        return QStringLiteral("Its gameinfo.txt names no folder of custom files.");
    return QStringLiteral("The program could not find the folder of Steam app %1, which its gameinfo.txt loads "
                          "files from: Steam has no record of that app on this computer.")
        .arg(NameText(unresolvedApps.front()));
}

QString UnloadedFolderQuestion(const std::filesystem::path& target, const TGameMount& mount)
{
    const std::filesystem::path& loaded = mount.LoadedCustomFolder;
    QString text =
        QStringLiteral("The game does not load files from this folder:\n\n") + Quoted(target) + QStringLiteral("\n\n");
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
    return sentences.isEmpty() ? sentences : sentences.trimmed() + QStringLiteral("\n\n");
}

// The engine leaves out the entries sorted just before a "<p>_dir.vpk" whose
// names start with "<p>": our "kvx" among them beside a "kvx_dir.vpk".
QString DroppedOursSentence(const std::filesystem::path& dropper, bool named)
{
    return QStringLiteral(" The game does not load the KVX-HUD while %3 is there: %1\n\nBy pressing \"Yes\" the "
                          "program installs into the folder \"kvx\" and leaves %2 as it is.\n\n")
        .arg(WhyOursIsDroppedText(dropper.filename().native()), NameOf(dropper),
             named ? NameOf(dropper) : QStringLiteral("it"));
}

// The entries the question is about: every one the game loads beside the
// install, and the player's own folder it keeps aside.
std::vector<std::filesystem::path> DetectedEntries(const TInstallPlan& plan)
{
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
    return QStringLiteral("%1 inside the folder %2").arg(NamesText(entries), Quoted(plan.Folder.Workspace));
}

QString EntriesBesideQuestion(const TInstallPlan& plan)
{
    const std::filesystem::path named = NamedEntry(plan);
    const std::vector<std::filesystem::path> entries = DetectedEntries(plan);
    if (plan.InstallsIntoGameFolder())
        return ClassicEntriesQuestion(DetectedText(entries, plan));
    QString text = QStringLiteral("The program has detected %1.").arg(DetectedText(entries, plan));
    // Among several, the one the sentence is about is named again.
    const bool several = entries.size() > 1;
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
    std::erase_if(kept, [](const TKeptEntry& entry) { return entry.EarlierCopyBeforeOurs || entry.StopsTheGame; });
    if (!kept.empty())
        text += FirstFewKept(kept, TKeptTense::Promised) + QStringLiteral("\n\n");
    else if (Contains(plan.ReplacedInstalls, plan.Folder.Target))
        text += QStringLiteral("The previous folder \"kvx\", installed by KVX and unchanged since, will be "
                               "deleted.\n\n");
    // A game that does not start has no addons to tell of.
    if (plan.StopsTheGame.empty())
        text += AddonSentences(plan);
    return text + QStringLiteral("Do you want to continue unpacking?");
}

QString SearchPathsCutSentence()
{
    return QStringLiteral("The game's gameinfo.txt names more search paths than KVX reads, so the places past "
                          "them were not searched.");
}

QString WrittenAloneSentence(const TLeftOut& alone)
{
    return QStringLiteral("For %1 it writes the KVX-HUD's own icon lists alone, without the game's other icons.")
        .arg(PartsText(alone));
}

QString PartsLeftOutQuestion(const TInstallPlan& plan)
{
    const QString folder = Quoted(plan.Folder.GameFolder);
    const TLeftOut leftOut = LeftOutOf(plan);
    const QString parts = PartsText(leftOut);
    // Past a bound of ours nothing is the game's damage, and Steam has nothing to finish.
    const bool oursBound = plan.GameSearchPathsCut || plan.GameInfoTooLarge;
    QString text;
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
    if (!plan.GameInfoTooLarge)
        text += QStringLiteral(" ") + (plan.GameSearchPathsCut ? SearchPathsCutSentence() : SteamMayBeBusy.toString());
    text += QStringLiteral("\n\nBy pressing \"Yes\" the program ");
    if (lost.Parts.empty()) {
        text += QStringLiteral("installs the KVX-HUD.");
    } else {
        text += QStringLiteral("installs without %1").arg(PartsText(lost));
        if (plan.ReplacesMergedParts)
            text += QStringLiteral(", and the KVX-HUD's copies of them from the last install are removed");
        text += QStringLiteral(".");
    }
    if (!alone.Parts.empty())
        text += QStringLiteral(" ") + WrittenAloneSentence(alone);
    if (!oursBound)
        text += QStringLiteral(" Wait until Steam has finished, then install again.");
    return text + QStringLiteral("\n\nDo you want to continue unpacking%1?")
                      .arg(lost.Parts.empty() ? QString() : QStringLiteral(" without them"));
}

QString GameFilesUnreadableQuestion(const TInstallPlan& plan)
{
    const std::vector<TUnreadableGameFile>& files = plan.UnreadableGameFiles;
    const QString parts = PartsText(PartsOf(files));
    QString text = QStringLiteral("The game has its own files for %1, but they could not be read: they are listed, but "
                                  "their data is missing or damaged.%2")
                       .arg(parts, UnreadableLines(files));
    if (AnyOfTheGame(files))
        text += QStringLiteral("\n\n") + SteamMayBeBusy.toString();
    text += QStringLiteral("\n\nBy pressing \"Yes\" the program installs without %1").arg(parts);
    if (plan.ReplacesUnreadableParts)
        text += QStringLiteral(", and the KVX-HUD's copies of them from the last install are removed");
    text += QStringLiteral(". ") + WhatTheGameKeepsSentence(files);
    text += AnyOfTheGame(files) ? QStringLiteral(" Wait until Steam has finished, then install again.")
                                : QStringLiteral(" Mend or remove the addon, then install again.");
    return text + QStringLiteral("\n\nDo you want to continue unpacking without them?");
}

QString QuestionTextOf(TInstallQuestion question, const TInstallPlan& plan)
{
    switch (question) {
    case TInstallQuestion::CustomLeadsOut: return CustomLeadsOutQuestion(plan);
    case TInstallQuestion::WrongPath: return MismatchQuestion(plan.Game);
    case TInstallQuestion::UnloadedFolder: return UnloadedFolderQuestion(plan.Folder.Target, plan.Mount);
    case TInstallQuestion::AnotherGamesInstall: return AnotherGamesInstallQuestion(plan);
    case TInstallQuestion::PartsLeftOut: return PartsLeftOutQuestion(plan);
    case TInstallQuestion::GameFilesUnreadable: return GameFilesUnreadableQuestion(plan);
    case TInstallQuestion::EarlierCopiesBeforeOurs: return EarlierCopiesBeforeOursQuestion(plan);
    case TInstallQuestion::StopsTheGame: return StopsTheGameQuestion(plan);
    case TInstallQuestion::EntriesBeside: return EntriesBesideQuestion(plan);
    }
    return {};
}

} // namespace

QString QuestionText(TInstallQuestion question, const TInstallPlan& plan)
{
    return WithCustomAsSpelled(QuestionTextOf(question, plan), plan);
}

} // namespace NS_KVX
