#pragma once
// What the fuzz targets share: a folder of their own for the inputs that must
// be files, and a check that aborts, so the fuzzer records the input.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace KvxFuzz {

// Fails the run on the input at hand.
inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The folder of this process's folders, in memory where the system has one.
inline std::filesystem::path EmptyFolderBase()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return root / ("kvx_fuzz_" + std::to_string(::getpid()));
}

// A fresh, empty folder for this process.
inline std::filesystem::path EmptyFolder(std::string_view name)
{
    namespace fs = std::filesystem;
    static const fs::path base = [] {
        // Gone with the process, however many runs it made.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(EmptyFolderBase(), ignored);
        });
        return EmptyFolderBase();
    }();
    const fs::path folder = base / name;
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The two files of a settings input: a 4-byte little-endian length, that many
// bytes of "Config.ini", the rest the command-list file.
struct TSettingsInput {
    std::string_view Config;
    std::string_view Commands;
};

inline TSettingsInput SplitSettingsInput(std::string_view data)
{
    if (data.size() < 4)
        return {data, {}};
    const std::size_t length =
        std::size_t(static_cast<unsigned char>(data[0])) | std::size_t(static_cast<unsigned char>(data[1])) << 8 |
        std::size_t(static_cast<unsigned char>(data[2])) << 16 | std::size_t(static_cast<unsigned char>(data[3])) << 24;
    data.remove_prefix(4);
    const std::size_t configSize = std::min(length, data.size());
    return {data.substr(0, configSize), data.substr(configSize)};
}

inline std::string JoinSettingsInput(std::string_view config, std::string_view commands)
{
    std::string data;
    for (int shift = 0; shift < 32; shift += 8)
        data += char((config.size() >> shift) & 0xFF);
    return data + std::string(config) + std::string(commands);
}

} // namespace KvxFuzz
