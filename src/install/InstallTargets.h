#pragma once
// Where an install goes: the folder each game expects, the test of a chosen
// folder against it and the target folder inside it.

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
// (any case for a game run through Proton, as Wine opens it). Trailing "/"
// are ignored.
bool IsFolderMismatch(std::u16string_view folder, TGame game);

// Whether the folder fits another game and not this one, as one the page
// found for the game chosen before the player picked theirs.
bool IsAnotherGamesFolder(std::u16string_view folder, TGame game);

// The folder the task writes into: the classic games install straight into
// the game's folder, every other game into "kvx" inside "custom".
std::filesystem::path InstallTargetFolder(std::u16string_view folder, TGame game);
bool InstallsIntoOwnFolder(TGame game);

// The chosen folder when it is the game's "custom" folder, nothing is at its
// place and the game's folder above it is there (most games ship without
// one); else empty. Only that one folder is ever made, never a missing game
// folder.
std::filesystem::path MissingCustomFolder(std::u16string_view folder, TGame game);
// The "custom" folder inside the chosen one when the player chose the game's
// own folder (it holds gameinfo.txt) where its "custom" folder was meant;
// empty otherwise, and always for the classic games.
std::u16string CustomFolderInGameFolder(std::u16string_view chosen, TGame game);

// The game's custom folder as the game opens it: "custom"; under Proton, as
// Wine opens it, the exact name first, else an entry of that name in any
// case ("Custom" of a Windows depot). Never a second spelling beside it.
std::filesystem::path CustomFolderIn(const std::filesystem::path& gameFolder, TGame game);

// A chosen folder in the one text form it is saved and compared in: no
// repeated "/", none at the end.
std::u16string FolderTextForm(std::u16string_view folder);

// The chosen folder as the install goes into it, in that form: the game's
// own folder (it holds gameinfo.txt) means its custom folder, as does
// "custom/kvx"; under Proton a custom folder in another case is the one Wine
// opens ("custom" when it is there, the exact name first).
std::u16string ChosenFolderAsTheGameFindsIt(std::u16string_view folder, TGame game);

// The player's choice turned into the install's folders, the one way the
// plan, the update check, the run, the saved setting and the texts see it.
// A choice is known by where it leads: a link to a game's custom folder (or
// a path through one) is that folder, written through the chosen path.
struct TInstallFolder {
    // The chosen folder as the game finds it (see ChosenFolderAsTheGameFindsIt).
    std::u16string Chosen;
    // Where the install writes (see InstallTargetFolder).
    std::filesystem::path Target;
    // The game's folder of it (see GameFolderOf), links followed; empty when
    // there is none.
    std::filesystem::path GameFolder;
    // It is the game's folder to install into, by its name or where it leads.
    bool FitsGame = false;
    // Where the custom folder really is when that lies outside the game's
    // folder ("custom" a link to "/" or the home folder); empty otherwise.
    std::filesystem::path LeadsOutTo;
};
TInstallFolder InstallFolderOf(std::u16string_view chosen, TGame game);

// Where the game's custom folder really is when that lies outside the game's
// folder; empty when it does not, is not there, or for the classic games.
std::filesystem::path CustomLeadsOutTo(const std::filesystem::path& gameFolder, TGame game);

// The game folder (the one with "gameinfo.txt") of a chosen folder: the
// folder itself for the classic games, the folder above "custom" for the
// others; empty when there is none.
std::filesystem::path GameFolderOf(std::u16string_view folder, TGame game);

} // namespace NS_KVX
