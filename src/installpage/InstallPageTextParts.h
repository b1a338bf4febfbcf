#pragma once
// What the install page's texts share, whenever they are shown: names and
// paths as one line, lists, the parts of ours in words, the folders kept
// aside. Only the page's text units include it.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <filesystem>
#include <string>
#include <vector>

#include "install/InstallPlan.h"
#include "install/MergedParts.h"
#include "installpage/InstallPageTexts.h"

namespace NS_KVX::PageTexts {

// The longest name and path a box shows whole: a longer one would widen the
// box past the screen, or push its buttons out of it.
inline constexpr qsizetype LongestName = 64;
inline constexpr qsizetype LongestPath = 200;

inline constexpr QStringView SteamMayBeBusy =
    u"Steam may be updating or verifying the game, or moving it to another library.";

QString Quoted(const std::filesystem::path& path);
QString NameOf(const std::filesystem::path& path);
QString NameText(const std::string& name);
// At most that many of the items, then how many more: "a, b, c and 297 more".
QString ListText(const QStringList& items, qsizetype shown);
// "a, b and c".
QString WordsText(const QStringList& words);

// The numbered data files of an archive set, "\"a_000.vpk\" and
// \"a_001.vpk\"", or the names they are kept under when `kept` says.
QString DataFileNames(const std::vector<std::string>& files, const TKeptEntry* kept = nullptr);
QString ItsDataFiles(const std::vector<std::string>& files);
// An entry by its name, an archive set with its data files: what the player
// deletes or moves to be rid of it.
QString WholeNameOf(const std::filesystem::path& entry, const std::vector<std::string>& dataFiles);
// "a", "b", "c", "d", "e" and 3 more; with the plan, the archive sets among
// them with the data files it found of each.
QString NamesText(const std::vector<std::filesystem::path>& entries, const TInstallPlan* plan = nullptr);
// ", with its data file \"a_000.vpk\" as \".kvx-old-1_000.vpk\"" of a set
// kept aside; empty for any other entry.
QString DataFilesKeptText(const TKeptEntry& kept);

// What the install is about to keep aside, said before it does, and what
// became of it, said after.
enum class TKeptTense { Promised, Done };

// The first few sentences, one paragraph each, then how many more there are
// and the first few of their names: a box with all of them would be taller
// than a laptop's screen.
QString FirstFewKept(const std::vector<TKeptEntry>& entries, TKeptTense tense);

// Why the engine leaves ours out beside the player's archive, as the plan and the check both say it.
QString WhyOursIsDroppedText(const std::string& dropper);

// Of the parts without the game's files, those the install goes without
// (`oursAlone` false) or those it writes with ours alone.
TLeftOut PartsWithoutOurs(TLeftOut leftOut, bool oursAlone);

// Under Proton the game's custom folder may be "Custom": the texts name it
// as it is spelled on the disk, `customFolder` (none for the classic games).
QString WithCustomAsSpelled(QString text, const std::filesystem::path& customFolder);
QString WithCustomAsSpelled(const QString& text, const TInstallPlan& plan);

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

// The part of ours a merged file of the game carries, in words.
QString MergedFilePart(std::string_view path);

// Each game file that cannot be read, one a line, with the addon it is in
// and the part of ours left out for it.
QString UnreadableLines(const std::vector<TUnreadableGameFile>& files);
// What the game has there once ours is not written: the bytes its archive
// holds, which it reads unchecked, or nothing.
QString WhatTheGameKeepsSentence(const std::vector<TUnreadableGameFile>& files);
// Some of them are the game's own, not an addon's: Steam may mend them.
bool AnyOfTheGame(const std::vector<TUnreadableGameFile>& files);

} // namespace NS_KVX::PageTexts
