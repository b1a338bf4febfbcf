#pragma once
// Packs made inside the tests with the real zlib, and scratch folders.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "model/ByteBuffer.h"
#include "packdata/PackedFileReader.h"
#include "packdata/ZlibDll.h"

namespace KvxTest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

inline std::string ToText(const NS_KVX::TByteBuffer& buffer)
{
    return buffer.Empty() ? std::string() : std::string(reinterpret_cast<const char*>(buffer.Data.get()), buffer.Size);
}

inline NS_KVX::TByteBuffer ToBuffer(const Bytes& bytes)
{
    NS_KVX::TByteBuffer buffer(static_cast<std::uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer.Data.get());
    return buffer;
}

// A zlib stream of the bytes, made by the system zlib's compress2.
inline Bytes ZlibStream(const Bytes& bytes)
{
    NS_KVX::TZlibDll* zlib = NS_KVX::TZlibDll::Instance();
    EXPECT_TRUE(zlib->Load());
    unsigned long length = bytes.size() + bytes.size() / 1000 + 64;
    Bytes stream(length);
    EXPECT_EQ(zlib->Compress2(stream.data(), &length, bytes.data(), bytes.size(), 9), NS_KVX::ZlibOk);
    stream.resize(length);
    return stream;
}

inline Bytes ZlibStream(std::string_view text)
{
    return ZlibStream(ToBytes(text));
}

// A pack from a blob area and index records written as given, so that tests
// can describe damaged packs as easily as sound ones.
struct TPackLayout {
    Bytes Blob;
    std::vector<NS_KVX::TPackedIndexEntry> Records;

    // Appends a stream to the blob and a record that describes it.
    void AddStream(const Bytes& stream, std::uint32_t unpackedSize)
    {
        Records.push_back({std::uint32_t(stream.size()), unpackedSize, Blob.size()});
        Blob.insert(Blob.end(), stream.begin(), stream.end());
    }
    void AddEntry(std::string_view text) { AddStream(ZlibStream(text), std::uint32_t(text.size())); }

    Bytes Build() const
    {
        Bytes pack = Blob;
        auto put = [&pack](std::uint64_t value, int count) {
            for (int i = 0; i < count; ++i)
                pack.push_back(std::uint8_t(value >> (8 * i)));
        };
        for (const auto& record : Records) {
            put(record.PackedSize, 4);
            put(record.UnpackedSize, 4);
            put(record.Offset, 8);
        }
        put(Records.size(), 4);
        return pack;
    }
};

inline Bytes PackOfTexts(const std::vector<std::string>& texts)
{
    TPackLayout layout;
    for (const std::string& text : texts)
        layout.AddEntry(text);
    return layout.Build();
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text)
{
    WriteFile(path, ToBytes(text));
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A fresh folder for one test, removed with everything in it afterwards.
class TScratchFolder {
public:
    TScratchFolder()
    {
        static std::atomic<int> counter{0};
        Path = std::filesystem::temp_directory_path() /
               ("kvx_packdata_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return Path / name; }

    std::filesystem::path Path;
};

} // namespace KvxTest
