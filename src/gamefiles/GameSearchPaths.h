#pragma once
// Where the game finds its own files: the search paths of its "gameinfo.txt"
// (loose folders and VPK archives, in order), the player's other addons in
// "custom" included, and where among them the engine mounts our install.
// The list is a value, made once; TGameFileReader reads files through it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/GameFileNames.h"
#include "gamefiles/GameFiles.h"
#include "gamefiles/KeyValuesText.h"
#include "gamefiles/PlacePath.h"

namespace NS_KVX {

// How one game's files are looked up.
struct TGameFilesOptions {
    TFileNames Names = TFileNames::LowerCase;
    // Entries of a mounted "custom" folder that are our own by name (the
    // install, what an earlier version kept aside): never mounted beside ours.
    std::function<bool(const std::filesystem::path& entry)> IsOwnEntry;
    // An earlier install of ours under another name ("aaa_kvx"): the engine
    // mounts it where its name sorts, so one before ours hides ours, but its
    // files are ours, never the game's. What it reads counts toward the
    // budget of the walk that asks.
    std::function<bool(const std::filesystem::path& entry, TReadBudget* budget)> IsEarlierCopy;
    // Our install ("custom/kvx"), there or still to be made: where the engine
    // mounts it tells what the game reads before ours; never read itself,
    // nor through a link to it. An install into the game's own folder is
    // that folder, searched for the game's files among ours (see IsOwnFile).
    // The game's files are read only from below it: what is mounted before
    // ours hides ours while it is there, and once the player removes it, the
    // game reads our copies, which must then hold the game's values.
    std::filesystem::path OwnInstall;
    // A loose file that is our own, written by an earlier install into the
    // game's own folders, with the bytes it holds: never the game's.
    std::function<bool(const std::filesystem::path& file, std::string_view bytes)> IsOwnFile;
    // Entries of a custom folder an install keeps aside: the folder is
    // mounted as it will stand without them, what they dropped included.
    std::vector<std::filesystem::path> SetAside{};
};

// One place the game searches: a loose folder or a VPK directory file, and
// the reads that go through it.
struct TSearchPath {
    TPlacePath Location{};
    bool IsArchive = false;
    bool IsGame = true;
    bool IsMod = false;
    // Mounted by a "folder/*" entry: one of the player's addons.
    bool IsAddon = false;
    // Our own install where the engine mounts it; never read.
    bool IsOwn = false;
    // Searched before our install, so that its files hide ours.
    bool BeforeOurs = false;
    // An earlier install of ours under another name: never read as the game's.
    bool IsEarlierCopy = false;

    bool operator==(const TSearchPath&) const = default;
};

// What Steam knows that a gameinfo.txt refers to; tests give it directly.
struct TSteamAppsInfo {
    // The install folder of a Steam app by its id ("220"); empty when unknown.
    std::function<std::filesystem::path(std::string_view appId)> AppFolder;
    // The language the game of that app id runs in ("russian"); "english" when unknown.
    std::function<std::string(std::string_view appId)> AppLanguage;
};

// At most this many entries of one gameinfo.txt's SearchPaths are taken; the
// engine reads them all, but its own lists are far shorter.
inline constexpr std::size_t MaxGameInfoSearchPaths = 4096;
// A gameinfo.txt larger than this is not read; the games' own are a few KiB.
inline constexpr std::uint64_t MaxGameInfoSize = 1024 * 1024;

// The places a wildcard entry ("custom/*") mounts, in the engine's order;
// given the folder it lists.
using TListMounted = std::function<std::vector<TSearchPath>(const std::filesystem::path& folder)>;

// The search paths of a parsed "gameinfo.txt" (GameInfo/FileSystem/SearchPaths)
// that the game reads game files from ("game", "mod", "platform" in the key),
// in order: "|gameinfo_path|" is the game folder, "|all_source_engine_paths|"
// and a bare relative path the engine's root, "|appid_N|" the install folder
// of Steam app N; "x.vpk" means "x_dir.vpk"; a loose folder brings its
// "pak01_dir.vpk" first. An entry naming "_english" comes after its copy for
// `language`. A "folder/*" entry brings what `listMounted` gives for the
// folder (nothing without it), other wildcards and entries naming a place
// in or below a "custom" folder are left out; a place named twice is
// searched once.
std::vector<TSearchPath> GameSearchPaths(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                                         const std::filesystem::path& engineRoot, const TSteamAppsInfo& steam = {},
                                         std::string_view language = "english",
                                         const TListMounted& listMounted = {});

// The places a "folder/*" entry mounts, as the engine mounts them (see
// EngineMountOrder). Own entries are left out, but for our install, which
// comes marked as ours (and is there even before it is made). `budget` is
// looked at at every entry and counts the memory of the places kept; once
// it is passed the places are not all there. `dropsOurs`, when given, gets
// the "_dir.vpk" for which the engine leaves our install out, if one does.
std::vector<TSearchPath> MountedEntries(const std::filesystem::path& folder, const TGameFilesOptions& options,
                                        TReadBudget* budget = nullptr, std::filesystem::path* dropsOurs = nullptr);

// The folder "|all_source_engine_paths|" stands for: the folder above the
// game folder; for a mod in "sourcemods", the install folder of the Steam
// app its SteamAppId names; empty when unknown.
std::filesystem::path EngineRootOf(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                                   const TSteamAppsInfo& steam = {});

// The SteamAppId of a parsed gameinfo.txt; empty when it has none.
std::string SteamAppIdOf(const TKeyValuesList& gameInfo);

// The search paths of the game whose folder (the one holding "gameinfo.txt")
// is given, as the engine mounts them: made once, then only asked.
class TGameSearchPaths {
public:
    // Every folder listed and file read while the places are found counts
    // toward `budget`, which is looked at in every walk; once it is passed
    // the places are not all there (see budget->Passed()).
    explicit TGameSearchPaths(const std::filesystem::path& gameFolder, const TSteamAppsInfo& steam = {},
                              TGameFilesOptions options = {}, TReadBudget* budget = nullptr);

    // How the game opens its files by name.
    TFileNames Names() const { return Options.Names; }
    bool NamesInAnyCase() const { return Options.Names == TFileNames::AnyCase; }
    // Whether the game folder has a readable "gameinfo.txt".
    bool HasGameInfo() const { return GameInfoRead; }
    // Whether its "gameinfo.txt" is larger than MaxGameInfoSize: the game
    // reads it, but none of its places are known here.
    bool GameInfoTooLarge() const { return GameInfoPastBound; }
    // Whether its SearchPaths name more entries than MaxGameInfoSearchPaths:
    // the game reads files from places past them, which are not known here.
    bool SearchPathsCut() const { return ListCut; }
    // The places that are there, in order, each once; our install is not among them.
    const std::vector<TSearchPath>& Places() const { return Paths; }

    // The same list without the places at or directly in these entries of a
    // custom folder: the game as it stands once an install moved them out of
    // its sight, read no further.
    TGameSearchPaths Without(const std::vector<std::filesystem::path>& entries) const;

    // Whether the game loads loose files from that folder: an entry of its
    // gameinfo.txt names it, or a wildcard entry ("custom/*") the folder it
    // lies in. Custom folders count here.
    bool LoadsFolder(const std::filesystem::path& folder) const;
    // The folder whose subfolders the game loads first (its first "custom/*"),
    // spelled as on disk when it is there; empty when it has none.
    std::filesystem::path FirstSubfolderMount() const { return FirstSubfolders; }
    // The Steam apps an entry names ("|appid_N|") whose folder Steam has no record of.
    const std::vector<std::string>& UnresolvedApps() const { return UnknownApps; }

    // The places a "folder/*" entry mounted: the player's addons, in order.
    std::vector<TSearchPath> MountedAddons() const;
    // Whether the engine mounts our install (none asked: false).
    bool MountsOurs() const { return OursMounted; }
    // Whether our install is asked for but the engine never mounts it (a
    // "kvx_dir.vpk" drops it): every file the game has hides ours.
    bool OursUnmounted() const { return !Options.OwnInstall.empty() && !OursMounted; }
    // The player's "<p>_dir.vpk" for which the engine leaves our install out
    // ("kvx_dir.vpk"); empty when none does.
    std::filesystem::path OursDroppedBy() const { return OursMounted ? std::filesystem::path() : OursDropper; }
    // Whether the engine mounts the player's addon before our install, so
    // that its files hide ours: that place among the addons, or the first
    // mounted addon of that name ("aaa_hud.vpk"). One not mounted now is not.
    bool AddonMountedBeforeOurs(const TSearchPath& addon) const;
    bool AddonMountedBeforeOurs(std::string_view name) const;
    // Earlier installs of ours the engine mounts before ours, in its order:
    // the game reads their files instead of ours.
    std::vector<std::filesystem::path> EarlierCopiesBeforeOurs() const;
    // Whether the mounted entry of that name ("kvx_backup.vpk") is an earlier install of ours.
    bool IsEarlierCopyNamed(std::string_view name) const;

    // Whether a loose file is our own, written by an earlier install into
    // the game's own folders (see TGameFilesOptions::IsOwnFile).
    bool IsOwnFile(const std::filesystem::path& file, std::string_view bytes) const;
    // Where a file was found (a loose file, an archive's directory file),
    // named relative to the game, as its gameinfo.txt names places
    // ("|gameinfo_path|hl2mp_pak_dir.vpk", "|all_source_engine_paths|hl2/..."),
    // so that the same file reached through a link, or in a library Steam
    // moved the game to, is named the same; a place outside both stays whole.
    std::string RelativeSource(const std::filesystem::path& source) const;

private:
    const TSearchPath* FirstAddonNamed(std::string_view name) const;
    bool IsOwnInstall(const std::filesystem::path& folder) const;
    void KeepThoseThatExist(TGameFileNames& names, TReadBudget* budget);
    void MarkThoseBeforeOurs();
    void RememberLooseMounts(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                             const std::filesystem::path& engineRoot, const TSteamAppsInfo& steam,
                             TReadBudget* budget);

    struct TLooseMount {
        std::filesystem::path Folder;
        bool Subfolders = false; // the entry ends in "/*"
    };

    TGameFilesOptions Options;
    bool GameInfoRead = false;
    bool GameInfoPastBound = false;
    bool ListCut = false;
    // Both with links resolved, for naming places relative to them.
    std::filesystem::path GameRoot;
    std::filesystem::path EngineRoot;
    bool OursMounted = false;
    std::filesystem::path OursDropper;
    std::vector<TSearchPath> Paths;
    std::vector<std::string> UnknownApps;
    std::vector<TLooseMount> Mounts;
    std::filesystem::path FirstSubfolders;
};

} // namespace NS_KVX
