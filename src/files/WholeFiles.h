#pragma once
// Whole-file reads and writes, and the redirect that lets the install take over the writes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "model/ByteBuffer.h"

namespace NS_KVX {

// While one lives, WriteBytesToFile and CanCreateFile on the thread that made
// it hand the path and the bytes to it instead of writing: the install task
// puts every file through its own checked, staged writes this way, without
// its steps knowing. The previous redirect of the thread is back afterwards.
class TFileWriteRedirect {
public:
    using TWrite = std::function<bool(const std::filesystem::path& path, std::string_view bytes)>;
    explicit TFileWriteRedirect(TWrite write);
    ~TFileWriteRedirect();
    TFileWriteRedirect(const TFileWriteRedirect&) = delete;
    TFileWriteRedirect& operator=(const TFileWriteRedirect&) = delete;

private:
    TWrite Write;
    const TWrite* Previous;
};

// Creates the file, or empties it when it exists.
bool CanCreateFile(const std::filesystem::path& path) noexcept;

// Writes the whole file. False for no bytes (the file is then not touched),
// or when opening, writing or closing fails.
bool WriteBytesToFile(const std::filesystem::path& path, const std::uint8_t* bytes, std::uint32_t count) noexcept;
bool WriteBytesToFile(const std::filesystem::path& path, const char* text, std::uint32_t count) noexcept;

// The whole file, or an empty buffer when it is missing, empty, not a regular
// file (a named pipe is never waited on), unreadable, shorter than its
// reported size, or 4 GiB or larger.
TByteBuffer ReadFileBytes(const std::filesystem::path& path);

} // namespace NS_KVX
