#pragma once
// Reading the files the program opens at start-up or on import. A file is read
// only when it is a regular file: the open cannot block and the check is made
// on the open file, so a named pipe, a device or a folder at the path never
// hangs the program; it is a file that cannot be read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace NS_KVX {

enum class TFileOpenError : std::uint8_t { None, Missing, NotRegular, Unreadable };

class TRegularFile {
public:
    explicit TRegularFile(const std::filesystem::path& path) noexcept;
    ~TRegularFile();
    TRegularFile(const TRegularFile&) = delete;
    TRegularFile& operator=(const TRegularFile&) = delete;

    bool IsOpen() const noexcept { return fd_ >= 0; }
    // Missing: nothing at the path, or a path through a file that is not a folder.
    TFileOpenError Error() const noexcept { return error_; }
    // Why the file cannot be read, for a message: "it is not a regular file" or the system's text.
    std::string ErrorText() const;
    // The size when it was opened.
    std::uint64_t Size() const noexcept { return size_; }

    // Exactly length bytes at position, or false.
    bool ReadAt(std::uint64_t position, std::size_t length, void* out) const noexcept;
    // Everything from the start to the end of the file as it is now, but never
    // more than maxBytes + 1 bytes: a file that grew past maxBytes since it was
    // opened reads as longer than maxBytes, and no memory goes to the rest.
    // False on a read error.
    bool ReadAll(std::string& bytes, std::uint64_t maxBytes = UINT64_MAX) const;

private:
    int fd_ = -1;
    TFileOpenError error_ = TFileOpenError::None;
    int errorCode_ = 0;
    std::uint64_t size_ = 0;
};

// The whole file when it is a regular file of at most maxBytes that reads
// without error; none otherwise. Never waits on a pipe or a device.
std::optional<std::string> ReadWholeRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

} // namespace NS_KVX
