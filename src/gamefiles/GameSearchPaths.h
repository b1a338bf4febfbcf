#pragma once
// The game's own files, found as the game finds them: through the search
// paths of its "gameinfo.txt" (loose folders and VPK archives, in order),
// never in a "custom" folder, so an earlier install of ours is never taken
// for the game's file. Loose files are opened by their lower-case name only,
// as the game on Linux opens them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/KeyValuesText.h"
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

// The search paths a read goes through: those whose gameinfo.txt key names
// "game" (or "platform"), or only those that name "mod".
enum class TSearchPathId { Game, Mod };

// Where the game's files come from; tests put fakes in its place.
class TGameFiles {
public:
    virtual ~TGameFiles() = default;
    // The bytes of the game's file at that path ("scripts/hud_textures.txt");
    // nothing when the game has none or it cannot be read.
    virtual std::optional<std::string> Read(std::string_view path, TSearchPathId id) const = 0;
    std::optional<std::string> Read(std::string_view path) const { return Read(path, TSearchPathId::Game); }
};

// No game at hand: every read fails.
class TNoGameFiles final : public TGameFiles {
public:
    using TGameFiles::Read;
    std::optional<std::string> Read(std::string_view, TSearchPathId) const override { return std::nullopt; }
};

// One place the game searches: a loose folder or a VPK directory file, and
// the reads that go through it.
struct TSearchPath {
    std::filesystem::path Location;
    bool IsArchive = false;
    bool IsGame = true;
    bool IsMod = false;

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
// engine's own lists are far shorter.
inline constexpr std::size_t MaxGameInfoSearchPaths = 256;

// The search paths of a parsed "gameinfo.txt" (GameInfo/FileSystem/SearchPaths)
// that the game reads game files from ("game", "mod", "platform" in the key),
// in order: "|gameinfo_path|" is the game folder, "|all_source_engine_paths|"
// and a bare relative path the engine's root, "|appid_N|" the install folder
// of Steam app N; "x.vpk" means "x_dir.vpk"; a loose folder brings its
// "pak01_dir.vpk" first. An entry naming "_english" comes after its copy for
// `language`. Entries in or below a "custom" folder, and wildcards, are left
// out; a place named twice is searched once.
std::vector<TSearchPath> GameSearchPaths(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                                         const std::filesystem::path& engineRoot, const TSteamAppsInfo& steam = {},
                                         std::string_view language = "english");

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
    explicit TGameSearchFiles(const std::filesystem::path& gameFolder, const TSteamAppsInfo& steam = {});

    // Whether the game folder has a readable "gameinfo.txt".
    bool HasGameInfo() const { return GameInfoRead; }
    const std::vector<TSearchPath>& SearchPaths() const { return Paths; }

    // Whether the game loads loose files from that folder: an entry of its
    // gameinfo.txt names it, or a wildcard entry ("custom/*") the folder it
    // lies in. Custom folders count here.
    bool LoadsFolder(const std::filesystem::path& folder) const;
    // The folder whose subfolders the game loads first (its first "custom/*");
    // empty when it has none.
    std::filesystem::path FirstSubfolderMount() const;

    using TGameFiles::Read;
    std::optional<std::string> Read(std::string_view path, TSearchPathId id) const override;

private:
    const TVpkArchive* Archive(std::size_t index) const;
    void KeepThoseThatExist();
    void RememberLooseMounts(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                             const std::filesystem::path& engineRoot, const TSteamAppsInfo& steam);

    struct TLooseMount {
        std::filesystem::path Folder;
        bool Subfolders = false; // the entry ends in "/*"
    };

    bool GameInfoRead = false;
    std::vector<TSearchPath> Paths;
    std::vector<TLooseMount> Mounts;
    // Opened on first use; a failed open is remembered as empty.
    mutable std::vector<std::optional<std::optional<TVpkArchive>>> Archives;
};

} // namespace NS_KVX
