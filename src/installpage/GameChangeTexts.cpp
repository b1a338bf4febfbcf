// What the page says of the check of the game's files it makes on opening:
// the changes since the last install, or why the check could not finish.
#include "installpage/InstallPageTexts.h"

#include <QStringList>
#include <map>
#include <tuple>

#include "installpage/InstallPageTextParts.h"

namespace NS_KVX {

using namespace PageTexts;

namespace {

// Paragraphs of a question about the game's changes, past which the rest is counted.
constexpr qsizetype MostChangeParagraphs = 4;

// The parts the changed files of one cause carry.
std::vector<TMergedPart> PartsOf(const std::vector<const TGameFileChange*>& changes)
{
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
    return ListText(files, 3);
}

// The parts the changed files of one cause carry, in the words given (what
// the part is, changed or left out), or the files themselves where they
// belong to no part.
QString PartsOrFilesText(const std::vector<const TGameFileChange*>& changes, QStringView TPartWords::*said)
{
    QStringList words;
    for (const TMergedPart part : PartsOf(changes))
        words << (PartWords[int(part)].*said).toString();
    if (!words.isEmpty())
        return WordsText(words);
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
    for (const TMergedPart part : parts)
        (OursServesAlone(part) ? apart.Alone : apart.Lost) << PartWords[int(part)].LeftOut.toString();
    return apart;
}

// What installing while the game's files of these parts are gone does: the
// parts ours serves alone lose the game's share, the others are left out,
// and with them the copies of ours the last install wrote, where it wrote any.
QString WhatInstallingNowDoes(const std::vector<TMergedPart>& parts, bool copied = true)
{
    const auto [lost, alone] = PartsApart(parts);
    QStringList does;
    if (!lost.isEmpty() || alone.isEmpty())
        does << (copied ? QStringLiteral("leave %1 out and remove the KVX-HUD's copies of them")
                        : QStringLiteral("leave %1 out again"))
                    .arg(lost.isEmpty() ? QStringLiteral("these files") : WordsText(lost));
    if (!alone.isEmpty())
        does << QStringLiteral("write the KVX-HUD's own icon lists alone for %1, without the game's other icons")
                    .arg(WordsText(alone));
    return does.join(QStringLiteral(", and "));
}

// One cause of changes: its kind, its addon, and whether ours had copies.
struct TCause {
    TGameChange Kind;
    std::string Addon;
    bool Copied;
};

QString CopiedChangeParagraph(const TCause& cause, const QString& addon, const QString& changed)
{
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

// The addon whose files for the parts could not be read when the KVX-HUD was
// installed, and how it gives them no more: removed, or no longer listing
// them where the game has none, or the game reads them elsewhere now.
QString AddonLeftText(const TGameFileChange& first, const QString& parts)
{
    QStringView text;
    if (first.AddonGone)
        text = u"The addon \"%1\", whose files for %2 could not be read when the KVX-HUD was installed, was removed "
               u"since";
    else if (first.Kind == TGameChange::UnreadableGone)
        text = u"The addon \"%1\" no longer has the files for %2 that could not be read when the KVX-HUD was "
               u"installed";
    else
        text = u"The game no longer takes the files for %2 from the addon \"%1\", where they could not be read when "
               u"the KVX-HUD was installed";
    return text.toString().arg(NameText(first.Addon), parts);
}

// Left out for want of reading them when the KVX-HUD was installed, and found
// nowhere now: installing again does what it does for any file the game
// lacks, and the game's own may come back once Steam has finished.
QString UnreadableGoneParagraph(const std::vector<const TGameFileChange*>& files, const QString& gameFolder)
{
    const TGameFileChange& first = *files.front();
    const QString parts = LeftOutPartsOf(files);
    const QString does = WhatInstallingNowDoes(PartsOf(files), false);
    if (first.Addon.empty())
        return QStringLiteral("The game's own files for %1 could not be read in %2 when the KVX-HUD was installed, "
                              "so the KVX-HUD was installed without %1, and now they are not found there at all. "
                              "%3 Installing again now would %4: wait until Steam has finished, which may bring the "
                              "game's files back.")
            .arg(parts, gameFolder, SteamMayBeBusy.toString(), does);
    return AddonLeftText(first, parts) +
           QStringLiteral(", and the game has none of its own for them in %1: the KVX-HUD was installed without %2, "
                          "and installing again now would %3. If Steam is updating or verifying the game, wait until "
                          "it has finished, which may bring the game's own files back.")
               .arg(gameFolder, parts, does);
}

QString ChangeParagraph(const TCause& cause, const std::vector<const TGameFileChange*>& files,
                        const QString& gameFolder, TGame game)
{
    const QString addon = NameText(cause.Addon);
    const QString changed = ChangedText(files);
    switch (cause.Kind) {
    case TGameChange::GameUpdated:
    case TGameChange::AddonAfterOurs:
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
        const QString other = madeFor ? QStringLiteral("another game, %1").arg(QString::fromUtf16(GameName(*madeFor)))
                                      : QStringLiteral("another game");
        // Through a shared custom folder it is that game's own, and loaded by it.
        if (!files.front()->SharedCustom.empty())
            return QStringLiteral("The folder \"custom\" leads to %3, the \"custom\" folder of %1, which the two "
                                  "games share: the KVX-HUD in it is the one installed for %1, and %1 loads it. "
                                  "Installing again replaces it with one made for %2, which %1 then loads in its "
                                  "place.")
                .arg(QString::fromUtf16(GameName(*madeFor)), QString::fromUtf16(GameName(game)),
                     Quoted(files.front()->SharedCustom));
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
        return QStringLiteral("The game does not load the KVX-HUD while \"%1\" is in \"custom\": %2 Installing "
                              "again does not change that.")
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
    case TGameChange::FilesUnreadable: {
        const QString without = cause.Copied ? QStringLiteral("leave %1 out and remove the KVX-HUD's copies of them")
                                             : QStringLiteral("leave %1 out");
        if (!cause.Addon.empty())
            return QStringLiteral("The addon \"%1\" lists files for %2 that cannot be read: their data is missing "
                                  "or damaged. Installing again now would %3: mend or remove the addon first.")
                .arg(addon, LeftOutPartsOf(files), without.arg(LeftOutPartsOf(files)));
        return QStringLiteral("The game's own files for %1 cannot be read in %2: they are listed, but their data is "
                              "missing or damaged. %3 Installing again now would %4: wait until Steam has finished.")
            .arg(LeftOutPartsOf(files), gameFolder, SteamMayBeBusy.toString(), without.arg(LeftOutPartsOf(files)));
    }
    case TGameChange::FilesReadableNow: {
        const QString parts = LeftOutPartsOf(files);
        if (!cause.Addon.empty())
            return QStringLiteral("The addon \"%1\" has files for %2 that can be read now, but could not be read "
                                  "when the KVX-HUD was installed, so the KVX-HUD was installed without %2. "
                                  "Installing again now adds them, merged with the addon's.")
                .arg(addon, parts);
        return QStringLiteral("The game's own files for %1 can be read now in %2, but could not be read when the "
                              "KVX-HUD was installed, so the KVX-HUD was installed without %1. Installing again now "
                              "adds them, merged with the game's.")
            .arg(parts, gameFolder);
    }
    case TGameChange::UnreadableGone: return UnreadableGoneParagraph(files, gameFolder);
    case TGameChange::UnreadableAddonLeft: {
        const QString parts = LeftOutPartsOf(files);
        return AddonLeftText(*files.front(), parts) +
               QStringLiteral(", so the KVX-HUD was installed without %1. The game reads other files for them now, "
                              "which can be read: installing again now adds them, merged with those.")
                   .arg(parts);
    }
    case TGameChange::FilesGone:
        return (PartsOf(files).empty() ? QStringLiteral("These files of the game were not found in %2: %1.")
                                             .arg(FilesText(files), gameFolder)
                                       : QStringLiteral("The game's own files for %1 were not found in %2.")
                                             .arg(LeftOutPartsOf(files), gameFolder)) +
               QStringLiteral(" %1 Installing again now would %2: wait until Steam has finished.")
                   .arg(SteamMayBeBusy.toString(), WhatInstallingNowDoes(PartsOf(files)));
    }
    return {};
}

} // namespace

TGameChangeQuestion GameChangeQuestion(const TGameCheck& check, TGame game)
{
    const std::vector<TGameFileChange>& changes = check.Changes;
    // One paragraph per cause and addon, in the order they were found.
    std::vector<std::pair<TCause, std::vector<const TGameFileChange*>>> causes;
    // A forged record may name many addons: each found by its key at once.
    std::map<std::tuple<TGameChange, std::string, bool>, std::size_t> indexOf;
    for (const TGameFileChange& change : changes) {
        const auto [at, added] = indexOf.try_emplace({change.Kind, change.Addon, change.Copied}, causes.size());
        if (added)
            causes.push_back({{change.Kind, change.Addon, change.Copied}, {}});
        causes[at->second].second.push_back(&change);
    }
    TGameChangeQuestion question;
    QStringList paragraphs;
    for (const auto& [cause, files] : causes) {
        if (paragraphs.size() < MostChangeParagraphs)
            paragraphs << ChangeParagraph(cause, files, Quoted(check.GameFolder), game);
        // Installing again loses what is gone or unreadable, brings back
        // nothing the game leaves out, replaces another game's interface in a
        // shared folder, and, while what was left out unreadable is gone,
        // gains nothing waiting for Steam would not, but may write an icon
        // list of ours alone over the game's own that Steam brings back.
        question.Dangerous = question.Dangerous || cause.Kind == TGameChange::FilesGone ||
                             cause.Kind == TGameChange::FilesUnreadable || cause.Kind == TGameChange::UnreadableGone ||
                             cause.Kind == TGameChange::OursDropped || !files.front()->SharedCustom.empty();
    }
    if (causes.size() > std::size_t(MostChangeParagraphs))
        paragraphs << QStringLiteral("And %1 more changes of the game's files or of addons, which installing again "
                                     "takes in the same way.")
                          .arg(causes.size() - MostChangeParagraphs);
    paragraphs << QStringLiteral("Do you want to install again now?");
    question.Text = WithCustomAsSpelled(paragraphs.join(QStringLiteral("\n\n")), check.CustomFolder);
    return question;
}

QString GameCheckUnfinishedText()
{
    return QStringLiteral("The check of the game's files since the last install could not finish: the record of "
                          "the last install names more than the check reads. Install again if the game was "
                          "updated.");
}

QString GameCheckEndedText(TReadBound bound)
{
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

} // namespace NS_KVX
