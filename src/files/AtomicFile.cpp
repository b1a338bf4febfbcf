#include "files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NS_KVX {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr int TempNameAttempts = 100;

// Temporary files are named "<name>.tmp<pid>-<n>" beside the file they replace.
std::string TempFilePrefix(const fs::path& target)
{
    return target.filename().string() + ".tmp";
}

// The file a write to path really changes: the end of a chain of links.
fs::path ResolveTarget(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            return resolved;
    }
    return path;
}

// "<name>.tmp<pid>-<n>": the names our temporary files of target take.
bool IsTempFileName(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && isNumber(name.substr(0, dash)) && isNumber(name.substr(dash + 1));
}

// A write holds a lock on its temporary file until the rename, so a file
// nobody holds is what a killed write left behind.
void RemoveIfAbandoned(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(fd);
}

// Temporary files that earlier writes of ours left when they were killed
// before their rename; a write still running in another process keeps its own.
void RemoveAbandonedTempFilesOf(const fs::path& target) noexcept
{
    try {
        const std::string prefix = TempFilePrefix(target);
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
            if (IsTempFileName(entry.path().filename().native(), prefix))
                RemoveIfAbandoned(entry.path());
    } catch (...) {
        // Left for the next write.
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

// Closes the descriptor and removes the temporary file unless the rename took it.
class TPendingFile::TTempFile {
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
        static std::atomic<unsigned> counter{0};
        const std::string stem =
            (target.parent_path() / TempFilePrefix(target)).string() + std::to_string(::getpid()) + "-";
        for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
            std::string candidate = stem + std::to_string(counter++);
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
            if (fd_ >= 0) {
                ::flock(fd_, LOCK_EX); // a new file: nobody else holds it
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
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Release() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

TPendingFile::TPendingFile() = default;
TPendingFile::~TPendingFile() = default;

bool TPendingFile::Prepare(const fs::path& path, std::string_view bytes, std::string* error) noexcept
{
    try {
        temp_.reset();
        path_ = path;
        target_ = ResolveTarget(path);
        struct stat old {};
        const bool hadFile = ::stat(target_.c_str(), &old) == 0;
        if (hadFile && !S_ISREG(old.st_mode))
            return Fail(error, path, "Cannot replace", "it is not a regular file");
        if (hadFile && ::access(target_.c_str(), W_OK) != 0)
            return Fail(error, path, "Cannot write", errno);

        auto temp = std::make_unique<TTempFile>();
        if (!temp->Create(target_))
            return Fail(error, path, "Cannot create a file beside", errno);
        if (hadFile && ::fchmod(temp->Fd(), old.st_mode & 07777) != 0)
            return Fail(error, path, "Cannot write", errno);
        if (!WriteAllBytes(temp->Fd(), bytes) || ::fsync(temp->Fd()) != 0)
            return Fail(error, path, "Cannot write", errno);
        temp_ = std::move(temp); // open, and so locked, until the commit
        return true;
    } catch (const std::exception& e) {
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

bool TPendingFile::Commit(std::string* error) noexcept
{
    if (!temp_)
        return Fail(error, path_, "Cannot replace", "nothing was written");
    const std::unique_ptr<TTempFile> temp = std::move(temp_);
    if (!temp->Close())
        return Fail(error, path_, "Cannot write", errno);
    if (::rename(temp->Path().c_str(), target_.c_str()) != 0)
        return Fail(error, path_, "Cannot replace", errno);
    temp->Release();
    // Makes the rename itself survive a crash; the new file is already whole.
    SyncFolderEntries(target_.parent_path());
    RemoveAbandonedTempFilesOf(target_);
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) noexcept
{
    TPendingFile file;
    return file.Prepare(path, bytes, error) && file.Commit(error);
}

void RemoveAbandonedTempFiles(const fs::path& path) noexcept
{
    try {
        RemoveAbandonedTempFilesOf(ResolveTarget(path));
    } catch (...) {
        // Left for the next write.
    }
}

bool WriteAllBytes(int fd, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

bool SyncFolderEntries(const fs::path& folder) noexcept
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace NS_KVX
