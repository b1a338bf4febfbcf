// What the page says once an install has written its files.
#include "installpage/InstallPageTexts.h"

#include <QStringList>

#include "installpage/InstallPageTextParts.h"
#include "platform/Dialogs.h"

namespace NS_KVX {

using namespace PageTexts;

namespace {

// What the game shows instead of the new install, one sentence each.
QStringList ShownInsteadSentences(const TInstallPlan& plan, const std::vector<std::filesystem::path>& uncovered)
{
    // Sentences are added in a fixed order, each only when its condition in the plan or its mount
    // holds. InstallResultOf treats an empty list as meaning nothing hides the new install.
    QStringList sentences;
    const TGameMount& mount = plan.Mount;
    if (mount.LeavesInstallUnloaded())
        sentences << QStringLiteral("The game does not load files from %1, so it does not show the KVX-HUD: install "
                                    "into the game's \"custom\" folder to see it.")
                         .arg(Quoted(plan.Folder.Workspace));
    if (!plan.DropsOurs.empty())
        sentences << QStringLiteral("The game does not load the KVX-HUD while %1 is in \"custom\": rename or remove "
                                    "it to see the KVX-HUD.")
                         .arg(NameOf(plan.DropsOurs));
    // The count of earlier copies picks the wording: exactly one takes the singular sentence, two
    // or more take the plural one. Both wordings name the copies through NamesText with the plan
    // passed in.
    if (const std::vector<std::filesystem::path> copies = plan.EarlierCopiesLeftBeforeOurs(); !copies.empty())
        sentences << (copies.size() == 1
                          ? QStringLiteral("The game still loads the earlier KVX-HUD install %1 before the new one and "
                                           "keeps showing its files wherever it has one: delete it from \"custom\" "
                                           "(or move it out of \"custom\") to see the new KVX-HUD.")
                          : QStringLiteral("The game still loads the earlier KVX-HUD installs %1 before the new one "
                                           "and keeps showing their files wherever they have one: delete them from "
                                           "\"custom\" (or move them out of \"custom\") to see the new KVX-HUD."))
                         .arg(NamesText(copies, &plan));
    // Left out while the earlier copies stood, loaded now that they are aside,
    // named as the plan names the addons loaded before ours.
    if (!uncovered.empty())
        sentences << QStringLiteral("With the earlier KVX-HUD install kept aside, the game now loads %1, which it left "
                                    "out beside it, before the KVX-HUD and shows the files there instead of the "
                                    "KVX-HUD's where both have one.")
                         .arg(NamesText(uncovered));
    // Only the first entry of StopsTheGame is named, however many it holds.
    if (!plan.StopsTheGame.empty())
        sentences << QStringLiteral("The game does not start while %1 is in \"custom\": it takes a folder of that "
                                    "name there for files put there by mistake. Move its files into a folder of "
                                    "their own inside \"custom\".")
                         .arg(NameOf(plan.StopsTheGame.front()));
    // SharedWith is dereferenced only once the test shows it is set.
    if (plan.SharedWith)
        sentences << QStringLiteral("%1, which shares the folder \"custom\" with this game, now loads this KVX-HUD "
                                    "too, in place of the one installed for it.")
                         .arg(QString::fromUtf16(GameName(*plan.SharedWith)));
    // This sentence comes last, after every other cause, so the addons the mount loads first are
    // named after them.
    if (!mount.AddonsUsedInsteadOfOurs.empty())
        sentences << QStringLiteral("The game loads %1 before the KVX-HUD and shows the files there instead of the "
                                    "KVX-HUD's where both have one.")
                         .arg(NamesText(mount.AddonsUsedInsteadOfOurs));
    return sentences;
}

// The weapons left out when not all are: "the icons and crosshairs of 2
// weapons (weapon_357.txt and weapon_pistol.txt)", or of "1 weapon".
QString WeaponsText(const TLeftOut& leftOut)
{
    // Falls back to the generic left-out words when no weapon is listed, or when the listed
    // weapons number WeaponCount or more. For example, 5 listed of 5 gives the generic phrase
    // rather than a list of all five.
    if (leftOut.Weapons.empty() || leftOut.Weapons.size() >= leftOut.WeaponCount)
        return PartWords[int(TMergedPart::WeaponIcons)].LeftOut.toString();
    QStringList scripts;
    for (const std::string& weapon : leftOut.Weapons)
        scripts << NameText(weapon);
    // A single weapon takes the singular "crosshair" and no count word.
    if (scripts.size() == 1)
        return QStringLiteral("the icons and crosshair of 1 weapon (%1)").arg(scripts.front());
    // Two scripts give "2 weapons (a and b)", with WordsText joining the names.
    return QStringLiteral("the icons and crosshairs of %1 weapons (%2)")
        .arg(leftOut.Weapons.size())
        .arg(WordsText(scripts));
}

} // namespace

QString KeptEntriesText(const std::vector<TKeptEntry>& entries)
{
    // The Done tense is used because the entries are told of after the install has run.
    return FirstFewKept(entries, TKeptTense::Done);
}

// Gathers the text, the warning flag and the caption of the box that ShowInstalled opens after a
// successful install.
TInstallResult InstallResultOf(const TInstallPlan& plan, const std::vector<TKeptEntry>& kept,
                               const std::vector<TUnreadableGameFile>& unreadable,
                               const std::vector<std::filesystem::path>& pastOurBounds,
                               const std::vector<std::filesystem::path>& uncovered)
{
    TInstallResult result;
    QStringList paragraphs;
    // The parts-left-out paragraph comes first. The success line appears only when no part was
    // left out and no game file was unreadable.
    if (!plan.PartsLeftOut.empty())
        paragraphs << PartsLeftOutResultText(LeftOutOf(plan));
    else if (unreadable.empty())
        paragraphs << QStringLiteral("All files successfully unpacked.");
    const QStringList shownInstead = ShownInsteadSentences(plan, uncovered);
    // Each shown-instead sentence becomes its own paragraph, because all paragraphs are later
    // joined with blank lines.
    paragraphs << shownInstead;
    if (!unreadable.empty())
        paragraphs << UnreadableGameFilesText(unreadable, pastOurBounds);
    if (!kept.empty())
        paragraphs << KeptEntriesText(kept);
    // WithCustomAsSpelled is applied once, to the whole joined text.
    result.Text = WithCustomAsSpelled(paragraphs.join(QStringLiteral("\n\n")), plan);
    // Any one of four things makes this a warning: parts left out, something shown instead,
    // unreadable files or kept entries. Only a result with none of them gets the success caption.
    result.Warning = !plan.PartsLeftOut.empty() || !shownInstead.isEmpty() || !unreadable.empty() || !kept.empty();
    result.Caption = result.Warning ? InstalledWithWarningCaption : Dialogs::SuccessCaption;
    return result;
}

TLeftOut LeftOutOf(const TInstallPlan& plan)
{
    // NoGame is true when the plan found no game folder, and PartsLeftOutResultText uses it to
    // choose its explanation and its advice.
    return {plan.PartsLeftOut, plan.WeaponsLeftOut, WeaponScriptsOf(plan.Game), plan.Folder.GameFolder.empty()};
}

QString PartsText(const TLeftOut& leftOut)
{
    QStringList words;
    // The weapon icons part gets the detailed weapon wording; every other part takes its left-out
    // words from PartWords, indexed by the part's value.
    for (const TMergedPart part : leftOut.Parts)
        words << (part == TMergedPart::WeaponIcons ? WeaponsText(leftOut) : PartWords[int(part)].LeftOut.toString());
    return WordsText(words);
}

QString PartsText(const std::vector<TMergedPart>& parts)
{
    // This TLeftOut lists no weapons, so WeaponsText always takes its generic branch here.
    TLeftOut leftOut;
    leftOut.Parts = parts;
    return PartsText(leftOut);
}

QString PartsLeftOutResultText(const TLeftOut& leftOut)
{
    const TLeftOut lost = PartsWithoutOurs(leftOut, false);
    const TLeftOut alone = PartsWithoutOurs(leftOut, true);
    // The "lost" parts lead the sentence. Only when there are none does the opening name the
    // "alone" parts instead.
    QString text = !lost.Parts.empty()
                       ? QStringLiteral("The files were unpacked without %1: ").arg(PartsText(lost))
                       : QStringLiteral("The files were unpacked, but without the game's own files for %1: ")
                             .arg(PartsText(alone));
    // The reason follows the colon and depends only on NoGame.
    text += leftOut.NoGame ? QStringLiteral("the chosen folder is no game's \"custom\" folder, so there are no game "
                                            "files to merge them with.")
                           : QStringLiteral("the game's own files they are merged with were not found.");
    // The "alone" parts get this extra sentence whenever there are any, including when the opening
    // already named them.
    if (!alone.Parts.empty())
        text += QStringLiteral(" For %1 the KVX-HUD's own icon lists were written alone, without the game's other "
                               "icons.")
                    .arg(PartsText(alone));
    // The closing advice also depends on NoGame: install into the game's "custom" folder, or
    // install again after Steam has finished with the game.
    return text + (leftOut.NoGame ? QStringLiteral("\n\nTo have them, install into the \"custom\" folder of the game.")
                                  : QStringLiteral("\n\nInstall again once Steam has finished updating or verifying "
                                                   "the game."));
}

QString PartsLeftOutResultText(const std::vector<TMergedPart>& parts)
{
    // Only the parts are set, with no weapons list, so a weapon icons part is described
    // generically.
    TLeftOut leftOut;
    leftOut.Parts = parts;
    return PartsLeftOutResultText(leftOut);
}

QString UnreadableGameFilesText(const std::vector<TUnreadableGameFile>& files,
                                const std::vector<std::filesystem::path>& pastOurBounds)
{
    // The lines are built once and used by both wordings.
    const QString lines = UnreadableLines(files);
    // Whenever any path passed the bounds, this wording replaces the plain unreadable one, even if
    // other files are listed for other reasons.
    if (!pastOurBounds.empty()) {
        QStringList names;
        // Only each place's file name is quoted, not its full path.
        for (const std::filesystem::path& place : pastOurBounds)
            names << Quoted(place.filename());
        // Shifting right by 20 divides the byte bound by 1,048,576, so a bound of 268435456 bytes
        // is shown as 256 MB.
        return QStringLiteral("KVX reads at most %1 entries of one archive and %2 MB of one file: %3 passes it, so "
                              "the KVX-HUD left these parts out and the game keeps its own:\n%4\n\nThe game reads "
                              "them from there all the same; removing or shrinking that addon, then installing "
                              "again, brings them back.")
            .arg(MaxVpkEntries)
            .arg(MaxVpkEntrySize >> 20)
            .arg(ListText(names, 3), lines);
    }
    // The advice asks for Steam's file check when AnyOfTheGame finds the game's own files among
    // them; otherwise it points at the addon.
    return QStringLiteral("The game has these files but they could not be read, so the KVX-HUD left these parts "
                          "out. %1\n%2\n\n%3")
        .arg(WhatTheGameKeepsSentence(files), lines,
             AnyOfTheGame(files) ? QStringLiteral("Verify the integrity of the game's files in Steam, then install "
                                                  "again.")
                                 : QStringLiteral("Mend or remove the addon named, then install again."));
}

} // namespace NS_KVX
