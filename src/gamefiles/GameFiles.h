#pragma once
// The game's own files as the writers read them: an interface, so that tests
// put fakes in the game's place.

#include <optional>
#include <string>
#include <string_view>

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

} // namespace NS_KVX
