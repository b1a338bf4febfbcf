/*
 * Replaces a file's contents in one step: the bytes go to a new temporary file beside the target,
 * are synced to disk, and the file is renamed over the target, so the target's name holds either
 * the old contents or the new. WriteFileAtomically resolves a link, checks any existing file, then
 * creates, fills, syncs, closes and renames the temporary file, and finally syncs the folder.
 * TTempFile's destructor closes and removes the temporary file on every early return, until
 * Release after the rename. Failures become a message in the optional `error`; exceptions are
 * caught and reported the same way.
 */
#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NS_KVX {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr int TempNameAttempts = 100;

// Closes the descriptor and removes the temporary file unless the rename took it.
class TTempFile {
public:
    ~TTempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    bool Create(const fs::path& target)
    {
        // Shared by all calls and threads, so no two attempts in one process try the same name;
        // the process id keeps processes apart. Example: target "a.cfg", process 42, first try
        // "a.cfg.tmp42-0".
        static std::atomic<unsigned> counter{0};
        const std::string stem = target.string() + ".tmp" + std::to_string(::getpid()) + "-";
        for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
            std::string candidate = stem + std::to_string(counter++);
            // O_EXCL never opens an existing file: EEXIST moves on to the next name, and any other
            // error ends the search.
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
            if (fd_ >= 0) {
                path_ = std::move(candidate);
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }
    int Fd() const { return fd_; }
    const std::string& Path() const { return path_; }
    bool Close()
    {
        // The descriptor is forgotten before closing, so the destructor never closes it a second
        // time, even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // After the rename the path names the target itself; clearing it keeps the destructor from
    // removing the new file.
    void Release() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may take fewer bytes than asked or be interrupted; the loop keeps going until all
        // are written.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

// The file a write to path really changes: the end of a chain of links.
fs::path ResolveTarget(const fs::path& path)
{
    std::error_code ec;
    // Following the link makes the rename replace the file it points to, not the link; when
    // resolving fails, the link path itself is used.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}

// Makes the rename itself survive a crash; the new file is already whole.
void SyncFolder(const fs::path& folder)
{
    // An empty parent means the current folder; errors are ignored because the new file is already
    // in place.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Fail(std::string* error, const fs::path& path, const char* what, const char* reason)
{
    if (error != nullptr)
        *error = std::string(what) + " \"" + path.string() + "\": " + reason;
    return false;
}

bool Fail(std::string* error, const fs::path& path, const char* what, int code)
{
    return Fail(error, path, what, std::strerror(code));
}

} // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) noexcept
{
    try {
        const fs::path target = ResolveTarget(path);
        struct stat old {};
        const bool hadFile = ::stat(target.c_str(), &old) == 0;
        if (hadFile && !S_ISREG(old.st_mode))
            return Fail(error, path, "Cannot replace", "it is not a regular file");
        if (hadFile && ::access(target.c_str(), W_OK) != 0)
            return Fail(error, path, "Cannot write", errno);

        TTempFile temp;
        if (!temp.Create(target))
            return Fail(error, path, "Cannot create a file beside", errno);
        // The replacement keeps the old file's permission bits; a file new to the folder gets 0666
        // narrowed by the umask.
        if (hadFile && ::fchmod(temp.Fd(), old.st_mode & 07777) != 0)
            return Fail(error, path, "Cannot write", errno);
        if (!WriteAll(temp.Fd(), bytes))
            return Fail(error, path, "Cannot write", errno);
        // Synced before the rename, so the name never points at a file whose bytes are not yet on
        // disk.
        if (::fsync(temp.Fd()) != 0)
            return Fail(error, path, "Cannot write", errno);
        if (!temp.Close())
            return Fail(error, path, "Cannot write", errno);
        // The temporary file lies in the target's folder, so the rename replaces the target in one
        // step.
        if (::rename(temp.Path().c_str(), target.c_str()) != 0)
            return Fail(error, path, "Cannot replace", errno);
        temp.Release();
        SyncFolder(target.parent_path());
        return true;
    } catch (const std::exception& e) {
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

} // namespace NS_KVX
