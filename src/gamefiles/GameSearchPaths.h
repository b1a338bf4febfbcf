#pragma once
// The game's own files, found as the game finds them: through the search
// paths of its "gameinfo.txt" (loose folders and VPK archives, in order),
// never in a "custom" folder, so an earlier install of ours is never taken
// for the game's file. Names are looked up without regard to case, as the
// game on Linux does.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefiles/KeyValuesText.h"
#include "gamefiles/VpkArchive.h"

namespace NS_KVX {

// Where the game's files come from; tests put fakes in its place.
class TGameFiles {
public:
    virtual ~TGameFiles() = default;
    // The bytes of the game's file at that path ("scripts/hud_textures.txt");
    // nothing when the game has none or it cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

// No game at hand: every read fails.
class TNoGameFiles final : public TGameFiles {
public:
    std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
};

// One place the game searches: a loose folder or a VPK directory file.
struct TSearchPath {
    std::filesystem::path Location;
    bool IsArchive = false;

    bool operator==(const TSearchPath&) const = default;
};

// The search paths of a parsed "gameinfo.txt" (GameInfo/FileSystem/SearchPaths)
// that the game reads game files from ("game", "mod", "platform" in the key),
// in order: "|gameinfo_path|" is the game folder, "|all_source_engine_paths|"
// and a bare relative path the engine's root; "x.vpk" means "x_dir.vpk"; a
// loose folder brings its "pak01_dir.vpk" first. Entries in or below a
// "custom" folder, and wildcards, are left out.
std::vector<TSearchPath> GameSearchPaths(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder,
                                         const std::filesystem::path& engineRoot);

// The folder "|all_source_engine_paths|" stands for: the folder above the
// game folder; for a mod in "sourcemods", the Source SDK Base its SteamAppId
// names, in "common" beside "sourcemods"; empty when unknown.
std::filesystem::path EngineRootOf(const TKeyValuesList& gameInfo, const std::filesystem::path& gameFolder);

// The path below `base` whose components match `relative`'s without regard
// to case, preferring an exact match; nothing when there is none.
std::optional<std::filesystem::path> FindWithoutCase(const std::filesystem::path& base, std::string_view relative);

// The files of the game whose folder (the one holding "gameinfo.txt") is given.
class TGameSearchFiles final : public TGameFiles {
public:
    explicit TGameSearchFiles(const std::filesystem::path& gameFolder);

    // Whether the game folder has a readable "gameinfo.txt" with search paths.
    bool HasGameInfo() const { return !Paths.empty(); }
    const std::vector<TSearchPath>& SearchPaths() const { return Paths; }

    std::optional<std::string> Read(std::string_view path) const override;

private:
    const TVpkArchive* Archive(std::size_t index) const;

    std::vector<TSearchPath> Paths;
    // Opened on first use; a failed open is remembered as empty.
    mutable std::vector<std::optional<std::optional<TVpkArchive>>> Archives;
};

} // namespace NS_KVX
