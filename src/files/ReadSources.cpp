#include "files/ReadSources.h"

#include "files/HeapSize.h"

#include <cerrno>
#include <chrono>

#include <sys/stat.h>

namespace NS_KVX {

std::optional<TFileIdentity> IdentityOf(const std::filesystem::path& path, TSourceUse use)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Absent stays absent; anything else cannot be told.
        if (errno == ENOENT || errno == ENOTDIR)
            return TFileIdentity{};
        return std::nullopt;
    }
    TFileIdentity identity{.Exists = true,
                           .Folder = S_ISDIR(status.st_mode),
                           .Device = status.st_dev,
                           .Inode = status.st_ino};
    if (use == TSourceUse::Presence)
        return identity;
    identity.Size = identity.Folder ? 0 : std::uint64_t(status.st_size);
    identity.ModifiedSeconds = status.st_mtim.tv_sec;
    identity.ModifiedNanoseconds = status.st_mtim.tv_nsec;
    return identity;
}

namespace {

// A file's time is as coarse as its file system keeps it (two seconds on
// FAT): one written this close to now may be written again without its time
// moving, so its identity tells nothing yet.
constexpr std::chrono::seconds CoarsestFileTime{3};

bool TooRecentToTell(const TFileIdentity& identity)
{
    using namespace std::chrono;
    const auto modified = seconds(identity.ModifiedSeconds) + nanoseconds(identity.ModifiedNanoseconds);
    return modified + CoarsestFileTime > system_clock::now().time_since_epoch();
}

// The identity to keep for a source about to be read.
std::optional<TFileIdentity> KeptIdentityOf(const std::filesystem::path& path, TSourceUse use)
{
    std::optional<TFileIdentity> identity = IdentityOf(path, use);
    if (identity && identity->Exists && use == TSourceUse::Contents && TooRecentToTell(*identity))
        return std::nullopt;
    return identity;
}

bool SamePlace(const TFileIdentity& a, const TFileIdentity& b)
{
    return a.Exists == b.Exists && a.Folder == b.Folder && a.Device == b.Device && a.Inode == b.Inode;
}

} // namespace

void TReadSources::Note(const std::filesystem::path& path, TSourceUse use)
{
    std::optional<TFileIdentity> identity = KeptIdentityOf(path, use);
    const std::lock_guard<std::mutex> lock(Guard);
    const auto [noted, added] = Noted.try_emplace(path.native(), TNoted{use, std::move(identity)});
    if (added || use == TSourceUse::Presence || noted->second.Use == TSourceUse::Contents)
        return;
    // Read now where it was only found before: its bytes count from now, as
    // long as it is the same file that was found.
    const std::optional<TFileIdentity>& before = noted->second.Identity;
    const bool same = before && identity && SamePlace(*before, *identity);
    noted->second = {use, same ? identity : std::nullopt};
}

bool TReadSources::Unchanged() const
{
    const std::lock_guard<std::mutex> lock(Guard);
    if (Spoiled)
        return false;
    for (const auto& [path, noted] : Noted) {
        const std::optional<TFileIdentity> now = IdentityOf(path, noted.Use);
        if (!noted.Identity || !now || *now != *noted.Identity)
            return false;
    }
    return true;
}

std::uint64_t TReadSources::MemoryOf(const std::filesystem::path& path)
{
    // The map's node (its links, the key and what is noted) and the key's text.
    constexpr std::uint64_t MapLinks = 4 * sizeof(void*);
    return HeapBlockOf(MapLinks + sizeof(std::string) + sizeof(TNoted)) + TextHeapOf(path.native().size());
}

void TReadSources::Spoil()
{
    const std::lock_guard<std::mutex> lock(Guard);
    Spoiled = true;
}

} // namespace NS_KVX
