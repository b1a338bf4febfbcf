/*
 * Builds the short pieces the page's messages are made of: paths and names made one line and
 * shortened, English lists ending in "and" or "N more", and sentences about entries the install
 * keeps aside under new names. Every path and name goes through OneLineText, which escapes line
 * breaks and invisible characters and cuts long text in the middle. A kept-entry sentence takes
 * its template from a two-row table indexed by tense, chosen by the entry's flags. It then fills
 * %1 with the old name, %2 with where the entry goes, and %3, where the template has one, with a
 * link target or a data-file note.
 */
#include "installpage/InstallPageTextParts.h"

#include <algorithm>

#include "model/TextConversions.h"
#include "platform/QtText.h"

namespace NS_KVX {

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
    // longest counts UTF-16 units of the escaped text, so escapes count toward it.
    if (line.size() <= longest)
        return line;
    // One unit is kept for the ellipsis: with longest 9, head is 4 and tail is 4, giving 4 + 1 + 4
    // = 9 units.
    qsizetype head = (longest - 1) / 2;
    qsizetype tail = longest - 1 - head;
    // Never half a character.
    if (line.at(head - 1).isHighSurrogate())
        --head;
    if (line.at(line.size() - tail).isLowSurrogate())
        --tail;
    return line.left(head) + QChar(0x2026) + line.right(tail);
}

namespace PageTexts {

namespace {

// One template per case. Each takes %1 for the entry's old name and %2 for where it goes.
struct TKeptTexts {
    QStringView KeptByEarlierVersion;
    QStringView EarlierCopy;
    // Such a copy as an archive set: %3 says where its data files go.
    QStringView EarlierSet;
    // Such copies the game left out beside a set kept aside with them.
    QStringView EarlierCopyLeftOut;
    QStringView EarlierSetLeftOut;
    QStringView StopsTheGame;
    // A link the game loaded as our folder: %3 is where it leads.
    QStringView Link;
    // The player's folder: not ours (no marker), or ours with files changed.
    QStringView NotOurs;
    QStringView Changed;
};

// Indexed by int(tense), so the rows must follow the order of TKeptTense's values; only Done is
// worded with names beside the entry.
constexpr TKeptTexts KeptTexts[] = {
    {u"%1, kept aside by an earlier version of KVX where the game loads it, will be kept as %2, where the game does "
     u"not load it.",
     u"%1, an earlier KVX-HUD install that the game loads before the new one, will be kept as %2, where the game "
     u"does not load it.",
     u"%1, an earlier KVX-HUD install that the game loads before the new one, will be kept as %2%3, where the game "
     u"does not load them.",
     u"%1, an earlier KVX-HUD install that the game leaves out beside an archive set kept aside with it, and "
     u"would load before the new one once that set is gone, will be kept as %2, where the game does not load it.",
     u"%1, an earlier KVX-HUD install that the game leaves out beside an archive set kept aside with it, and "
     u"would load before the new one once that set is gone, will be kept as %2%3, where the game does not load "
     u"them.",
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
     u"%1, an earlier KVX-HUD install that the game left out beside an archive set kept aside with it, and would "
     u"have loaded before the new one once that set was gone, is now kept as %2 beside it, where the game does not "
     u"load it; nothing in it was deleted. To bring it back, rename %2 to %1 again.",
     u"%1, an earlier KVX-HUD install that the game left out beside an archive set kept aside with it, and would "
     u"have loaded before the new one once that set was gone, is now kept as %2 beside it%3, where the game does "
     u"not load them; nothing in them was deleted. To bring it back, rename each of them to its old name again.",
     u"%1, which stopped the game at its start, is now kept as %2 beside it, where the game does not look; nothing "
     u"in it was deleted. To use its files, move them into a folder of their own inside \"custom\".",
     u"The link %1 to %3 is now kept as %2 beside it, where the game does not load it; the new KVX-HUD is a folder "
     u"of its own in its place. Nothing in %3 was changed or deleted.",
     u"%1 was not made by KVX, so nothing in it was deleted: it is kept as %2 beside it, where the game does not "
     u"load it.",
     u"%1 was made by KVX, but files in it were added, changed or removed since, so nothing in it was deleted: it "
     u"is kept as %2 beside it, where the game does not load it."},
};

// Checked in priority order, so an entry that is both an earlier copy and a link gets the
// earlier-copy wording, and the link wording never appears for it.
QStringView KeptText(const TKeptTexts& texts, const TKeptEntry& kept)
{
    if (kept.KeptByEarlierVersion)
        return texts.KeptByEarlierVersion;
    if (kept.EarlierCopyBeforeOurs && kept.LeftOutBesideSet)
        return kept.DataFiles.empty() ? texts.EarlierCopyLeftOut : texts.EarlierSetLeftOut;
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
    const QString text = KeptText(KeptTexts[int(tense)], kept).toString();
    // Future wording quotes the full destination path; Done wording gives only its name.
    const QString to = tense == TKeptTense::Done ? NameOf(kept.To) : Quoted(kept.To);
    // These conditions repeat the order KeptText follows to reach the Link template, so that
    // template gets its %3.
    if (!kept.EarlierCopyBeforeOurs && !kept.KeptByEarlierVersion && !kept.StopsTheGame && !kept.LinkTo.empty())
        return text.arg(NameOf(kept.From), to, Quoted(kept.LinkTo));
    // Set templates take the data-file note as their %3.
    if (kept.EarlierCopyBeforeOurs && !kept.DataFiles.empty())
        return text.arg(NameOf(kept.From), to, DataFilesKeptText(kept));
    return text.arg(NameOf(kept.From), to);
}

} // namespace

// Full path, made one line and cut to LongestPath, in double quotes.
QString Quoted(const std::filesystem::path& path)
{
    return QStringLiteral("\"") + OneLineText(PathText(path), LongestPath) + QStringLiteral("\"");
}

QString NameOf(const std::filesystem::path& path)
{
    // Only the last component, cut to the shorter LongestName.
    return QStringLiteral("\"") + OneLineText(PathText(path.filename()), LongestName) + QStringLiteral("\"");
}

QString NameText(const std::string& name)
{
    return OneLineText(QString::fromStdString(name), LongestName);
}

QString ListText(const QStringList& items, qsizetype shown)
{
    // For example, items a to e with shown 3 give "a, b, c and 2 more". One word is returned as it
    // is, and none gives an empty string.
    QStringList words = items.mid(0, shown);
    if (items.size() > shown)
        words << QStringLiteral("%1 more").arg(items.size() - shown);
    if (words.size() < 2)
        return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString WordsText(const QStringList& words)
{
    return ListText(words, words.size());
}

QString MergedFilePart(std::string_view path)
{
    const std::optional<TMergedPart> part = MergedPartOf(path);
    // Paths that belong to no merged part get a general phrase.
    return part ? PartWords[int(*part)].LeftOut.toString() : QStringLiteral("its part of the interface");
}

QString UnreadableLines(const std::vector<TUnreadableGameFile>& files)
{
    constexpr std::size_t Shown = 10;
    QString lines;
    for (std::size_t i = 0; i < files.size() && i < Shown; ++i) {
        // Each line starts with a newline so the result can be appended to a sentence. At most ten
        // files are listed, then a count of the rest.
        lines += QStringLiteral("\n\"%1\"").arg(NameText(files[i].Path));
        if (!files[i].Addon.empty())
            lines += QStringLiteral(" in the addon \"%1\"").arg(NameText(files[i].Addon));
        lines += QStringLiteral(": ") + MergedFilePart(files[i].Path);
    }
    if (files.size() > Shown)
        lines += QStringLiteral("\nAnd %1 more.").arg(files.size() - Shown);
    return lines;
}

QString WhatTheGameKeepsSentence(const std::vector<TUnreadableGameFile>& files)
{
    const auto readsIt = [](const TUnreadableGameFile& file) { return file.GameReadsIt; };
    // all_of is true for an empty list, so no files gives the first sentence.
    if (std::all_of(files.begin(), files.end(), readsIt))
        return QStringLiteral("The game keeps its own there.");
    if (std::none_of(files.begin(), files.end(), readsIt))
        return QStringLiteral("The game cannot read them either: until they can be read, it has none of them.");
    return QStringLiteral("The game keeps its own only where their data is there; it cannot read the others either.");
}

bool AnyOfTheGame(const std::vector<TUnreadableGameFile>& files)
{
    // A file with no addon belongs to the game itself.
    return std::any_of(files.begin(), files.end(), [](const TUnreadableGameFile& file) { return file.Addon.empty(); });
}

QString DataFileNames(const std::vector<std::string>& files, const TKeptEntry* kept)
{
    QStringList names;
    for (const std::string& file : files)
        names << NameOf(kept ? KeptDataFileName(*kept, file) : std::filesystem::path(file));
    return ListText(names, 3);
}

QString ItsDataFiles(const std::vector<std::string>& files)
{
    // Singular or plural by count; an empty list takes the plural.
    return (files.size() == 1 ? QStringLiteral("its data file ") : QStringLiteral("its data files ")) +
           DataFileNames(files);
}

QString WholeNameOf(const std::filesystem::path& entry, const std::vector<std::string>& dataFiles)
{
    return dataFiles.empty() ? NameOf(entry)
                             : QStringLiteral("%1 (with %2)").arg(NameOf(entry), ItsDataFiles(dataFiles));
}

QString NamesText(const std::vector<std::filesystem::path>& entries, const TInstallPlan* plan)
{
    QStringList names;
    for (const std::filesystem::path& entry : entries)
        names << (plan ? WholeNameOf(entry, plan->DataFilesOf(entry)) : NameOf(entry));
    return ListText(names, 5);
}

QString DataFilesKeptText(const TKeptEntry& kept)
{
    // Empty when there are no data files, so the template's %3 leaves nothing. Otherwise the note
    // starts with a comma so it follows "as %2".
    if (kept.DataFiles.empty())
        return {};
    return QStringLiteral(", with %1 as %2").arg(ItsDataFiles(kept.DataFiles), DataFileNames(kept.DataFiles, &kept));
}

QString FirstFewKept(const std::vector<TKeptEntry>& entries, TKeptTense tense)
{
    constexpr std::size_t Shown = 3;
    QStringList paragraphs;
    // The first three entries get full sentences. The rest share one paragraph that names up to
    // three of them: 7 entries give 3 sentences plus "And 4 more … a, b, c and 1 more."
    for (std::size_t i = 0; i < entries.size() && i < Shown; ++i)
        paragraphs << KeptSentence(entries[i], tense);
    if (entries.size() > Shown) {
        QStringList names;
        for (std::size_t i = Shown; i < entries.size(); ++i)
            names << NameOf(entries[i].From);
        paragraphs << (tense == TKeptTense::Done ? QStringLiteral("And %1 more, kept the same way beside them: %2.")
                                                 : QStringLiteral("And %1 more, to be kept the same way beside them: "
                                                                  "%2."))
                          .arg(entries.size() - Shown)
                          .arg(ListText(names, 3));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString WhyOursIsDroppedText(const std::string& dropper)
{
    // The suffix is searched case-insensitively, but the prefix is cut from the original spelling:
    // "Pak01_DIR.vpk" gives "Pak01". With no such suffix, find returns npos and the whole name is
    // kept.
    const QString prefix = NameText(dropper.substr(0, ToLowerString(dropper).find("_dir.vpk")));
    return QStringLiteral("beside an archive named \"%1_dir.vpk\" it leaves out the entries sorted just before it "
                          "whose names start with \"%1\", and \"kvx\" is one. Rename or remove \"%2\" so that the "
                          "KVX-HUD is loaded.")
        .arg(prefix, NameText(dropper));
}

TLeftOut PartsWithoutOurs(TLeftOut leftOut, bool oursAlone)
{
    // Keeps only the parts whose OursServesAlone matches oursAlone; leftOut is a copy, so the
    // caller's value is unchanged.
    std::erase_if(leftOut.Parts, [oursAlone](TMergedPart part) { return OursServesAlone(part) != oursAlone; });
    return leftOut;
}

QString WithCustomAsSpelled(QString text, const std::filesystem::path& customFolder)
{
    // Text is returned unchanged unless the folder is named custom in some other case. Otherwise
    // the quoted "custom" and any "custom/ prefix take the folder's real spelling, such as
    // "Custom".
    if (!IsNamedCustom(customFolder) || customFolder.filename() == "custom")
        return text;
    const QString spelled = QString::fromStdU16String(customFolder.filename().u16string());
    return text.replace(QStringLiteral("\"custom\""), QLatin1Char('"') + spelled + QLatin1Char('"'))
        .replace(QStringLiteral("\"custom/"), QLatin1Char('"') + spelled + QLatin1Char('/'));
}

QString WithCustomAsSpelled(const QString& text, const TInstallPlan& plan)
{
    // The plan's workspace stands for the custom folder only when the plan does not install into
    // the game's folder.
    return WithCustomAsSpelled(text, plan.InstallsIntoGameFolder() ? std::filesystem::path() : plan.Folder.Workspace);
}

} // namespace PageTexts

} // namespace NS_KVX
