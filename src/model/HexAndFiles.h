#pragma once
// Colours as hexadecimal text, fixed-point numbers for game files, and whole-file I/O.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/ByteBuffer.h"

namespace NS_KVX {

// Two upper-case digits per byte, high nibble first; empty for null or 0 bytes.
std::string BytesToHexString(const void* bytes, std::uint32_t count);
std::u16string BytesToHexWString(const void* bytes, std::uint32_t count);

// Decodes length characters (two per byte, either case) into output, which has
// room for outputSize bytes. Refuses an empty or odd text, a null output, a
// text that needs more than outputSize bytes and, with checkDigits, any
// character that is not a hex digit. Writes nothing when it refuses.
bool HexWStringToBytes(const char16_t* text, std::uint32_t length, std::uint8_t* output,
                       std::uint32_t outputSize, bool checkDigits);

// %.*f in the classic locale, whatever the user's locale: "0.250".
std::string FormatFixed(double value, std::int32_t decimals);

// ASCII lower case; other bytes are left as they are.
std::string ToLowerString(std::string text);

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
