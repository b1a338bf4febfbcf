/*
 * Opens a path read-only without blocking and keeps the descriptor only when fstat on that open
 * descriptor shows a regular file; otherwise it records an error kind and the errno. ReadAt and
 * ReadAll both read with pread at explicit positions, so no file offset moves, and both retry on
 * EINTR. ReadWholeRegularFile joins the open to ReadAll and refuses any file longer than the
 * limit.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NS_KVX {

TRegularFile::TRegularFile(const std::filesystem::path& path) noexcept
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        errorCode_ = errno;
        // ENOENT and ENOTDIR both mean nothing is at the path. Any other failure, such as EACCES,
        // is Unreadable, and its errno is kept for ErrorText.
        error_ = errorCode_ == ENOENT || errorCode_ == ENOTDIR ? TFileOpenError::Missing : TFileOpenError::Unreadable;
        return;
    }
    struct stat info {};
    const bool statted = ::fstat(fd, &info) == 0;
    if (!statted || !S_ISREG(info.st_mode)) {
        errorCode_ = statted ? 0 : errno;
        error_ = statted ? TFileOpenError::NotRegular : TFileOpenError::Unreadable;
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = std::uint64_t(info.st_size);
}

TRegularFile::~TRegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::string TRegularFile::ErrorText() const
{
    if (error_ == TFileOpenError::NotRegular)
        return "it is not a regular file";
    return std::strerror(errorCode_);
}

bool TRegularFile::ReadAt(std::uint64_t position, std::size_t length, void* out) const noexcept
{
    auto* bytes = static_cast<char*>(out);
    while (length > 0 && fd_ >= 0) {
        const ssize_t count = ::pread(fd_, bytes, length, off_t(position));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 is the end of the file before all length bytes arrived, so a file shorter
        // than asked fails instead of looping.
        if (count <= 0)
            return false;
        bytes += count;
        length -= std::size_t(count);
        position += std::uint64_t(count);
    }
    return length == 0;
}

bool TRegularFile::ReadAll(std::string& bytes, std::uint64_t maxBytes) const
{
    bytes.clear();
    char buffer[65536];
    for (std::uint64_t position = 0; fd_ >= 0;) {
        if (position > maxBytes)
            return true;
        // One byte past maxBytes tells a larger file; no sum that could wrap around.
        const std::uint64_t left = maxBytes - position;
        // Example: with maxBytes 10 at position 0 it asks for 11 bytes. If 11 come back, position
        // becomes 11, which is more than 10, and the next pass returns true with the extra byte
        // showing a larger file.
        const std::size_t wanted = left < sizeof buffer ? std::size_t(left) + 1 : sizeof buffer;
        const ssize_t count = ::pread(fd_, buffer, wanted, off_t(position));
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, std::size_t(count));
        position += std::uint64_t(count);
    }
    return false;
}

std::optional<std::string> ReadWholeRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes)
{
    const TRegularFile file(path);
    std::string bytes;
    // ReadAll returns true with maxBytes + 1 bytes for a file that is too large, so this size
    // check is what refuses it.
    if (!file.IsOpen() || !file.ReadAll(bytes, maxBytes) || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace NS_KVX
