#pragma once
// Where written game files go. Every writer of game files takes one, so its
// caller decides where the bytes land: an install puts them through its own
// staged, hashed writes, a test into a folder of its own.

#include <filesystem>
#include <string_view>

#include "model/ByteBuffer.h"

namespace NS_KVX {

class TFileWriter {
public:
    virtual ~TFileWriter() = default;
    // The whole file, or false. No bytes make an empty file.
    virtual bool WriteFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    // The same, for bytes the writer may keep until they are written: a
    // large texture is then never copied.
    virtual bool WriteOwnedFile(const std::filesystem::path& path, TByteBuffer bytes)
    {
        return WriteFile(path, {reinterpret_cast<const char*>(bytes.Data.get()), bytes.Size});
    }
};

} // namespace NS_KVX
