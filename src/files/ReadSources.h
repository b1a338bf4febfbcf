#pragma once
// What one reading of the disk was made from, so that it can be kept and
// used again only while none of it changed: each file and folder's identity
// taken before it was read, taken again before the reading is used.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace NS_KVX {

// How a source shapes a reading: by its bytes (a file; a folder by its
// entries, whose coming and going moves its modification time), or only by
// being there (a place that is searched, whose files are read when asked).
enum class TSourceUse : std::uint8_t { Contents, Presence };

// One file or folder as the system sees it; nothing there is an identity too.
struct TFileIdentity {
    bool Exists = false;
    bool Folder = false;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const TFileIdentity&) const = default;
};

// The identity of what is at `path` (links followed), for that use; none
// when the system cannot tell (no permission, an I/O error).
std::optional<TFileIdentity> IdentityOf(const std::filesystem::path& path, TSourceUse use);

// The sources of one reading. Safe to add to and ask from one thread after
// another, or from several at once.
class TReadSources {
public:
    // Takes the identity before the source is read: one changed while it is
    // read then differs when asked again. One modified within the coarsest
    // file time of now is never taken as unchanged. A source noted twice
    // keeps its first.
    void Note(const std::filesystem::path& path, TSourceUse use = TSourceUse::Contents);
    // Whether every source is as noted; false once one differs or cannot be
    // told, and false for ever once `Spoil` was called.
    bool Unchanged() const;
    // What was read from cannot all be told: the reading is never used again.
    void Spoil();
    // The memory one source noted at `path` holds.
    static std::uint64_t MemoryOf(const std::filesystem::path& path);

private:
    struct TNoted {
        TSourceUse Use;
        std::optional<TFileIdentity> Identity;
    };
    mutable std::mutex Guard;
    // Keyed by the path's text alone: a path's parts would hold several times as much.
    std::map<std::string, TNoted> Noted;
    bool Spoiled = false;
};

} // namespace NS_KVX
