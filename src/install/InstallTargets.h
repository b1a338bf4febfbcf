#pragma once
// Where an install goes: the folder each game expects, the test of a chosen
// folder against it and the folders of the install made from it.
//
// The install's folders, each under one name, made once from the player's
// choice by InstallFolderOf off the window's thread; the plan keeps that
// value and reads them from it, and the page keeps the plan's.
// - The chosen folder (Chosen): the choice as the game finds it, in the one
//   text form folders are saved and compared in (FolderTextForm); the page
//   shows and saves it.
// - The game's folder (GameFolder): the one with gameinfo.txt; the install
//   reads the game's own files there.
// - The target (Target): where the installed tree stands, "kvx" in the
//   custom folder, or the classic game's own folder.
// - The staging workspace (Workspace): the folder whose entries the install
//   changes, the custom folder or the classic game's folder; the install
//   takes its lock there and stages the new tree there under a name the game
//   never mounts (the classic games: each file beside the one it replaces).
// - The custom folder the game loads is none of ours: its gameinfo.txt names
//   it (TGameMount::LoadedCustomFolder), and the player is told when the
//   install goes elsewhere.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/Games.h"

namespace NS_KVX {

// The folder inside "custom" that holds the installed interface. The game on
// Linux skips folders there whose name has capitals.
inline constexpr std::u16string_view InstalledFolderName = u"kvx";
inline constexpr std::string_view InstalledFolderNarrowName = "kvx";
inline constexpr std::u16string_view CustomFolderTail = u"/custom";

// The part of the path the game's folder must contain; empty past the games.
std::u16string_view ExpectedFolderPart(TGame game);
// The game's folder below "steamapps", as the page's example shows it.
std::u16string_view ExampleGameFolder(TGame game);
// Steam's app id of the game ("320"); empty for the MMOD games, which are mods.
std::string_view GameAppId(TGame game);
// What the mismatch question quotes as the required ending.
std::u16string RequiredFolderEnding(TGame game);

// Whether the chosen folder does not fit the game: too short, without the
// game's folder, or (but for the classic games) not ending in "/custom"
// (any case for a game run through Proton: Wine finds the folder in any
// case). Read in its text form.
bool IsFolderMismatch(std::u16string_view folder, TGame game);

// Whether the folder fits another game and not this one, as one the page
// found for the game chosen before the player picked theirs.
bool IsAnotherGamesFolder(std::u16string_view folder, TGame game);

// The folder the task writes into, from the chosen text alone (it looks at
// no disk): the classic games install straight into the game's folder, every
// other game into "kvx" inside "custom".
std::filesystem::path InstallTargetFolder(std::u16string_view folder, TGame game);
bool InstallsIntoOwnFolder(TGame game);

// The "custom" folder inside the chosen one when the player chose the game's
// own folder (it holds gameinfo.txt) where its "custom" folder was meant;
// empty otherwise, and always for the classic games. A folder named "custom"
// in any case is never taken for a game's own folder.
std::u16string CustomFolderInGameFolder(std::u16string_view chosen, TGame game);

// Whether the folder is named "custom", in any case: a game's custom folder,
// whatever it holds.
bool IsNamedCustom(const std::filesystem::path& folder);

// The game's custom folder as the game opens it: "custom"; under Proton, as
// Wine opens it, that exact name when it is there, else an entry of that
// name in another case ("Custom" of a Windows depot). Wine takes the first
// such entry in the folder's own order; among several (rare) this takes the
// first sorted, so that every part of the install agrees on one. Never a
// second spelling beside it.
std::filesystem::path CustomFolderIn(const std::filesystem::path& gameFolder, TGame game);

// A chosen folder in the one text form it is saved and compared in: no
// repeated "/", none at the end. Every function here reads a chosen folder
// in this form.
std::u16string FolderTextForm(std::u16string_view folder);

// How the install's folder differs from the folder the player chose; the
// page says each in one line under the path.
enum class TFolderRedirect {
    None,
    // The game's own folder (it holds gameinfo.txt): its custom folder.
    GameFolder,
    // The install's own "kvx" in "custom": the custom folder that holds it.
    InstalledFolder,
    // Under Proton, a custom folder in another case ("Custom") where Wine
    // opens another entry ("custom" beside it).
    CustomInAnotherCase,
    // A link to a game's custom folder, or a path through one: where it leads.
    Link,
};

// The player's choice turned into the install's folders (see the top of this
// file), the one way the plan, the update check, the run, the saved setting
// and the texts see it. A choice is known by where it leads: the game's own
// folder (it holds gameinfo.txt) means its custom folder, as does
// "custom/kvx"; under Proton a custom folder in another case is the one Wine
// opens; a link to a game's custom folder (or a path through one) is that
// folder, written through the chosen path. Looks at the disk. The one place
// that decides whether the install goes elsewhere than the choice.
struct TInstallFolder {
    // The choice as given, in its text form, and how Chosen differs from it.
    std::u16string Given;
    TFolderRedirect Redirect = TFolderRedirect::None;
    // Where a link leads (Redirect Link): the custom folder it stands for.
    std::filesystem::path LinkLeadsTo;
    std::u16string Chosen;
    std::filesystem::path Target;
    std::filesystem::path Workspace;
    // Links followed; empty when the chosen folder has none.
    std::filesystem::path GameFolder;
    // It is the game's folder to install into, by its name or where it leads.
    bool FitsGame = false;
    // Where the custom folder really is when that lies outside the game's
    // folder ("custom" a link to "/" or the home folder), or for the classic
    // games where their folder is when that lies outside the game's install
    // folder above it ("hl2" a link); empty otherwise.
    std::filesystem::path LeadsOutTo;
};
TInstallFolder InstallFolderOf(std::u16string_view chosen, TGame game);

// The folder's workspace when that is its game's "custom" folder, nothing is
// at its place and the game's folder above it is there (most games ship
// without one); else empty. Only that one folder is ever made, never a
// missing game folder.
std::filesystem::path MissingCustomFolder(const TInstallFolder& folder, TGame game);

// Where the game's custom folder really is when that lies outside the game's
// folder; empty when it does not, is not there, or for the classic games.
std::filesystem::path CustomLeadsOutTo(const std::filesystem::path& gameFolder, TGame game);

} // namespace NS_KVX
