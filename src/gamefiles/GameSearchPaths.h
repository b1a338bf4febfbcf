#pragma once
// The game's own files, found as the game finds them: through the search
// paths of its "gameinfo.txt" (loose folders and VPK archives, in order),
// the player's other addons in "custom" included, our own install never.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/ReadBudget.h"
#include "gamefiles/KeyValuesText.h"
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

// The search paths a read goes through: those whose gameinfo.txt key names
// "game" (or "platform"), or only those that name "mod".
enum class TSearchPathId { Game, Mod };

// The game's version of a file: its bytes, or none, and then whether the
// game has one that cannot be read (an unreadable loose file, an archive
// entry that is damaged or past the size bound) rather than none at all.
struct TGameFileBytes {
    std::optional<std::string> Bytes;
    bool Unreadable = false;
};

// Where the game's files come from; tests put fakes in its place.
class TGameFiles {
public:
    virtual ~TGameFiles() = default;
    // The game's file at that path ("scripts/hud_textures.txt").
    virtual TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const = 0;
    TGameFileBytes ReadFile(std::string_view path) const { return ReadFile(path, TSearchPathId::Game); }
    // Its bytes alone; nothing when the game has none or it cannot be read.
    std::optional<std::string> Read(std::string_view path, TSearchPathId id) const { return ReadFile(path, id).Bytes; }
    std::optional<std::string> Read(std::string_view path) const { return Read(path, TSearchPathId::Game); }
    // Whether the game reads its version of the file before ours, so that
    // ours never reaches it.
    virtual bool FoundBeforeOurs(std::string_view) const { return false; }
};

// No game at hand: the game has no file.
class TNoGameFiles final : public TGameFiles {
public:
    using TGameFiles::ReadFile;
    TGameFileBytes ReadFile(std::string_view, TSearchPathId) const override { return {}; }
};

// How the game opens a file by its name. The Linux build opens the exact
// lower-case name, so a mixed-case copy is not its file. A Windows build run
// through Proton opens files through Wine, which takes a name in any case and
// "\\" as "/": a Windows depot's "Scripts/Weapon_Pistol.txt" is its file.
enum class TFileNames { LowerCase, AnyCase };

// How one game's files are looked up.
struct TGameFilesOptions {
    TFileNames Names = TFileNames::LowerCase;
    // Entries of a mounted "custom" folder that are our own by name (the
    // install, what an earlier version kept aside): never mounted beside ours.
    std::function<bool(const std::filesystem::path& entry)> IsOwnEntry;
    // An earlier install of ours under another name ("aaa_kvx"): the engine
    // mounts it where its name sorts, so one before ours hides ours, but its
    // files are ours, never the game's.
    std::function<bool(const std::filesystem::path& entry)> IsEarlierCopy;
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
};

// One place the game searches: a loose folder or a VPK directory file, and
// the reads that go through it.
struct TSearchPath {
    std::filesystem::path Location{};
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

// One file the game gave: the path asked ("scripts/weapon_pistol.txt"), the
// reads it was asked for, where it was found (a loose file, or the VPK
// directory file that lists it) and the SHA-256 of its bytes. Where it was
// found is named relative to the game, as its gameinfo.txt names places
// ("|gameinfo_path|hl2mp_pak_dir.vpk", "|all_source_engine_paths|hl2/..."),
// so that the same file reached through a link, or in a library Steam moved
// the game to, is found at the same place; a place outside both stays whole.
struct TGameFileRead {
    std::string Path;
    TSearchPathId Id = TSearchPathId::Game;
    std::string Source;
    std::string Sha256;
    // The name of the player's addon it came from ("zzz_addon"); empty for the game's own.
    std::string Addon;

    bool operator==(const TGameFileRead&) const = default;
};

// A file a read asked for that the game does not have.
struct TGameFileAsked {
    std::string Path;
    TSearchPathId Id = TSearchPathId::Game;

    auto operator<=>(const TGameFileAsked&) const = default;
};

// What Steam knows that a gameinfo.txt refers to; tests give it directly.
struct TSteamAppsInfo {
    // The install folder of a Steam app by its id ("220"); empty when unknown.
    std::function<std::filesystem::path(std::string_view appId)> AppFolder;
    // The language the game of that app id runs in ("russian"); "english" when unknown.
    std::function<std::string(std::string_view appId)> AppLanguage;
};

// The archive entries one game's lookups keep in all, far above those of the
// folders the install reads in any game's archives.
inline constexpr std::size_t MaxKeptArchiveEntries = 400000;

// At most this many entries of one gameinfo.txt's SearchPaths are taken; the
// engine reads them all, but its own lists are far shorter.
inline constexpr std::size_t MaxGameInfoSearchPaths = 4096;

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
// it is passed the places are not all there.
std::vector<TSearchPath> MountedEntries(const std::filesystem::path& folder, const TGameFilesOptions& options,
                                        TReadBudget* budget = nullptr);

// The folder "|all_source_engine_paths|" stands for: the folder above the
// game folder; for a mod in "sourcemods", the install folder of the Steam
// app its SteamAppId names; empty when unknown.
std::filesystem::path EngineRootOf(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                                   const TSteamAppsInfo& steam = {});

// The SteamAppId of a parsed gameinfo.txt; empty when it has none.
std::string SteamAppIdOf(const TKeyValuesList& gameInfo);

// The files of the game whose folder (the one holding "gameinfo.txt") is given.
class TGameSearchFiles final : public TGameFiles {
public:
    // Every folder listed and file read while the places are found counts
    // toward `budget`, which is looked at in every walk; once it is passed
    // the places are not all there (see budget->Passed()).
    explicit TGameSearchFiles(const std::filesystem::path& gameFolder, const TSteamAppsInfo& steam = {},
                              TGameFilesOptions options = {}, TReadBudget* budget = nullptr);

    // Whether names are looked up as Wine looks them up.
    bool NamesInAnyCase() const { return Options.Names == TFileNames::AnyCase; }
    // Whether the game folder has a readable "gameinfo.txt".
    bool HasGameInfo() const { return GameInfoRead; }
    // Whether its SearchPaths name more entries than MaxGameInfoSearchPaths:
    // the game reads files from places past them, which are not known here.
    bool SearchPathsCut() const { return ListCut; }
    const std::vector<TSearchPath>& SearchPaths() const { return Paths; }

    // Whether the game loads loose files from that folder: an entry of its
    // gameinfo.txt names it, or a wildcard entry ("custom/*") the folder it
    // lies in. Custom folders count here.
    bool LoadsFolder(const std::filesystem::path& folder) const;
    // The folder whose subfolders the game loads first (its first "custom/*"),
    // spelled as on disk when it is there; empty when it has none.
    std::filesystem::path FirstSubfolderMount() const;
    // The Steam apps an entry names ("|appid_N|") whose folder Steam has no record of.
    const std::vector<std::string>& UnresolvedApps() const { return UnknownApps; }

    using TGameFiles::ReadFile;
    // A file there but unreadable in one search path gives way to a readable
    // one further on, as the engine goes on when it cannot open a file.
    // Only the search paths below our install are read.
    TGameFileBytes ReadFile(std::string_view path, TSearchPathId id) const override;

    // Where the game's version of the file is found now below our install,
    // and its SHA-256; nothing when the game has none. Not counted among the
    // reads made. Every byte read or parsed on the way, archive directories
    // included, counts toward `budget`, which is looked at at every search
    // path; once it is passed nothing is known (see budget->Passed()).
    std::optional<TGameFileRead> Locate(std::string_view path, TSearchPathId id,
                                        TReadBudget* budget = nullptr) const;
    // From now on archive directories keep only the entries of these paths:
    // a few lookups in a game of large archives hold little. Without them
    // they keep the entries of the folders looked up so far, reading a
    // directory again when a lookup goes into another folder, and at most
    // MaxKeptArchiveEntries in all: an archive past that is unreadable.
    void KeepArchiveEntriesOf(const std::vector<std::string>& paths);

    // Every file a read found, once: what was asked, where it was found and
    // the SHA-256 of its bytes.
    std::vector<TGameFileRead> ReadsMade() const;
    // The paths asked whose file the game has but a read could not read, in order.
    const std::vector<std::string>& UnreadableReads() const { return Unreadables; }
    // The files a read asked for that the game has nowhere, once each.
    std::vector<TGameFileAsked> MissesMade() const { return {Misses.begin(), Misses.end()}; }

    // The places a "folder/*" entry mounted: the player's addons, in order.
    std::vector<TSearchPath> MountedAddons() const;
    // Whether the engine mounts our install (none asked: false).
    bool MountsOurs() const { return OursMounted; }
    // Found in a place searched before our install; every file is when the
    // engine never mounts ours.
    bool FoundBeforeOurs(std::string_view path) const override;
    // Whether the player's addon of that name ("aaa_hud.vpk") is mounted
    // before our install; one no longer there, by where it stood.
    bool AddonMountedBeforeOurs(std::string_view name) const;
    // Earlier installs of ours the engine mounts before ours, in its order:
    // the game reads their files instead of ours.
    std::vector<std::filesystem::path> EarlierCopiesBeforeOurs() const;

private:
    // Which search paths a lookup goes through.
    enum class TReach { BelowOurs, Everywhere };
    struct TFound {
        std::string Bytes;
        std::filesystem::path Source;
        std::size_t Place = 0;
    };
    TGameFileRead ReadOf(std::string_view path, TSearchPathId id, const TFound& found) const;
    // The place named relative to the game folder or the engine's root.
    std::string RelativeSource(const std::filesystem::path& source) const;
    // Nothing when not found; `unreadable` set when a place has the file but
    // it cannot be read.
    std::optional<TFound> Find(std::string_view path, TSearchPathId id, bool* unreadable = nullptr,
                               TReach reach = TReach::BelowOurs, TReadBudget* budget = nullptr) const;
    bool IsOwnInstall(const std::filesystem::path& folder) const;
    std::optional<std::string> ReadLoose(const std::filesystem::path& file, TReadBudget* budget) const;
    // The path as the game's file names find it; empty when nothing is there.
    std::filesystem::path Existing(const std::filesystem::path& path) const;
    std::string EntryInAnyCase(const std::filesystem::path& folder, const std::string& name) const;
    enum class TArchiveState { Open, Unopenable, PastBound };
    const TVpkArchive* Archive(std::size_t index, TReadBudget* budget, TArchiveState* state = nullptr) const;
    // Archives keep the entries of the folder of that path from now on.
    void KeepEntriesOfFolderOf(std::string_view path) const;
    void KeepThoseThatExist(TReadBudget* budget);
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
    bool ListCut = false;
    // Both with links resolved, for naming places relative to them.
    std::filesystem::path GameRoot;
    std::filesystem::path EngineRoot;
    bool OursMounted = false;
    // Ours is an entry of a "custom" folder, not the game's own folder.
    bool OursAmongAddons = false;
    std::vector<TSearchPath> Paths;
    std::vector<std::string> UnknownApps;
    mutable std::map<std::pair<std::string, TSearchPathId>, TGameFileRead> Reads;
    mutable std::vector<std::string> Unreadables;
    mutable std::set<TGameFileAsked> Misses;
    // Sorted entry names of the folders an any-case lookup went through.
    mutable std::map<std::filesystem::path, std::vector<std::string>> Listings;
    std::vector<TLooseMount> Mounts;
    // Opened on first use; a failed open is remembered as empty.
    mutable std::vector<std::optional<std::optional<TVpkArchive>>> Archives;
    // When not empty, the only archive entries kept (lower case).
    std::set<std::string, std::less<>> ArchiveEntriesWanted;
    // Else the folders whose entries archives keep (lower case, "" for the top).
    mutable std::set<std::string, std::less<>> ArchiveFoldersWanted;
    mutable std::size_t ArchiveEntriesKept = 0;
    mutable bool ArchivesPastBound = false;
};

} // namespace NS_KVX
