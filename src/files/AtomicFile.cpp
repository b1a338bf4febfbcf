#include "files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/FolderEntries.h"

namespace NS_KVX {
namespace {

namespace fs = std::filesystem;

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr int TempNameAttempts = 100;
constexpr std::string_view TempInfix = ".kvx-new-";

bool IsNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The name of the file a temporary file was to replace: "<name>.kvx-new-<pid>-<n>",
// or "<name>.kvx-new-<pid>" as installs of earlier versions named theirs.
std::optional<std::string_view> TargetNameOfTemp(std::string_view name)
{
    const std::size_t at = name.rfind(TempInfix);
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    const std::string_view suffix = name.substr(at + TempInfix.size());
    const std::size_t dash = suffix.find('-');
    if (!IsNumber(suffix.substr(0, dash)) || (dash != std::string_view::npos && !IsNumber(suffix.substr(dash + 1))))
        return std::nullopt;
    return name.substr(0, at);
}

// "<name>.tmp<pid>-<n>": how saves of earlier versions named theirs.
bool IsEarlierTempFileOf(std::string_view name, std::string_view target)
{
    const std::string_view stem = ".tmp";
    if (!name.starts_with(target) || !name.substr(target.size()).starts_with(stem))
        return false;
    const std::string_view suffix = name.substr(target.size() + stem.size());
    const std::size_t dash = suffix.find('-');
    return dash != std::string_view::npos && IsNumber(suffix.substr(0, dash)) && IsNumber(suffix.substr(dash + 1));
}

// The file a write through path really changes: the end of a chain of links.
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
        const std::string name = target.filename().string();
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        std::error_code ec;
        for (const fs::directory_entry& entry : FolderEntries(folder, ec))
            if (const std::string entryName = entry.path().filename().native();
                TargetNameOfTemp(entryName) == name || IsEarlierTempFileOf(entryName, name))
                RemoveIfAbandoned(entry.path());
    } catch (...) {
        // Left for the next write.
    }
}

} // namespace

// Closes the descriptor and removes the temporary file unless the rename took it.
class TPendingFile::TTempFile {
public:
    ~TTempFile()
    {
        Close();
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    bool Create(const fs::path& target, TTempFileHold hold)
    {
        static std::atomic<unsigned> counter{0};
        const std::string stem = target.string() + std::string(TempInfix) + std::to_string(::getpid()) + "-";
        for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
            std::string candidate = stem + std::to_string(counter++);
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
            if (fd_ >= 0) {
                if (hold == TTempFileHold::Locked)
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
    // True when it was open and closed without an error.
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) == 0;
    }
    bool IsOpen() const { return fd_ >= 0; }
    void Release() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

TPendingFile::TPendingFile(TLinkAtPath link, TTempFileHold hold) : link_(link), hold_(hold) {}
TPendingFile::~TPendingFile() = default;
TPendingFile::TPendingFile(TPendingFile&&) noexcept = default;
TPendingFile& TPendingFile::operator=(TPendingFile&&) noexcept = default;

bool TPendingFile::Fail(std::string* error, TReplaceStep step, int code, const char* what, const char* reason)
{
    failure_ = TReplaceFailure{step, code};
    if (error != nullptr)
        *error = std::string(what) + " \"" + path_.string() + "\": " + (reason != nullptr ? reason : std::strerror(code));
    return false;
}

bool TPendingFile::Prepare(const fs::path& path, std::string_view bytes, std::string* error,
                           const TWriteBytes& write) noexcept
{
    try {
        temp_.reset();
        failure_.reset();
        path_ = path;
        target_ = link_ == TLinkAtPath::WriteThrough ? ResolveTarget(path) : path;
        struct stat old {};
        // A link the write goes through is judged by the file it names.
        const bool hadEntry =
            (link_ == TLinkAtPath::WriteThrough ? ::stat(target_.c_str(), &old) : ::lstat(target_.c_str(), &old)) == 0;
        if (hadEntry && S_ISDIR(old.st_mode))
            return Fail(error, TReplaceStep::Write, EISDIR, "Cannot replace");
        const bool writesFile = hadEntry && link_ == TLinkAtPath::WriteThrough;
        if (writesFile && !S_ISREG(old.st_mode))
            return Fail(error, TReplaceStep::Write, EINVAL, "Cannot replace", "it is not a regular file");
        if (writesFile && ::access(target_.c_str(), W_OK) != 0)
            return Fail(error, TReplaceStep::Write, errno, "Cannot write");

        auto temp = std::make_unique<TTempFile>();
        if (!temp->Create(target_, hold_))
            return Fail(error, TReplaceStep::Create, errno, "Cannot create a file beside");
        if (writesFile && ::fchmod(temp->Fd(), old.st_mode & 07777) != 0)
            return Fail(error, TReplaceStep::Write, errno, "Cannot write");
        if (!write(temp->Fd(), bytes) || ::fsync(temp->Fd()) != 0)
            return Fail(error, TReplaceStep::Write, errno, "Cannot write");
        if (hold_ == TTempFileHold::Closed && !temp->Close())
            return Fail(error, TReplaceStep::Write, errno, "Cannot write");
        temp_ = std::move(temp);
        return true;
    } catch (const std::exception& e) {
        failure_ = TReplaceFailure{TReplaceStep::Write, ENOMEM};
        if (error != nullptr)
            *error = e.what();
        return false;
    }
}

bool TPendingFile::Commit(std::string* error) noexcept
{
    if (!temp_)
        return Fail(error, TReplaceStep::Rename, ENOENT, "Cannot replace", "nothing was written");
    const std::unique_ptr<TTempFile> temp = std::move(temp_);
    if (temp->IsOpen() && !temp->Close())
        return Fail(error, TReplaceStep::Write, errno, "Cannot write");
    if (::rename(temp->Path().c_str(), target_.c_str()) != 0)
        return Fail(error, TReplaceStep::Rename, errno, "Cannot replace");
    temp->Release();
    // Makes the rename itself survive a crash; the new file is already whole.
    SyncFolderEntries(target_.parent_path());
    if (hold_ == TTempFileHold::Locked)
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

bool IsTempFileName(std::string_view name) noexcept
{
    return TargetNameOfTemp(name).has_value();
}

bool WriteAllBytes(int fd, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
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
