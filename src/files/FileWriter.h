#pragma once
// Where written game files go. Every writer of game files takes one, so its
// caller decides where the bytes land: an install puts them through its own
// staged, hashed writes, a test into a folder of its own.

#include <filesystem>
#include <string_view>

namespace NS_KVX {

class TFileWriter {
public:
    virtual ~TFileWriter() = default;
    // The whole file, or false. No bytes make an empty file.
    virtual bool WriteFile(const std::filesystem::path& path, std::string_view bytes) = 0;
};

} // namespace NS_KVX
