// kvx_packbuilder <manifest> <output.kelmsdata> <base-dir> [<depfile>]
//
// Builds a packed data file: each entry listed in the manifest (one path a
// line, relative to base-dir; blank lines and '#' lines skipped) compressed on
// its own as a zlib stream, in manifest order, then the index of 16-byte
// records (packed size, unpacked size, offset; little-endian), then the entry
// count. With a depfile path it also writes there the list of inputs, for the
// build system.
//
// The pack appears only when every entry was packed: it is written beside the
// output and renamed over it at the end.

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The reader refuses anything larger.
constexpr std::uint64_t MaxEntrySize = 64u * 1024u * 1024u;
constexpr std::uint64_t MaxPackSize = 0xFFFFFFFFu;

struct TEntryRecord {
    std::uint32_t PackedSize;
    std::uint32_t UnpackedSize;
    std::uint64_t Offset;
};

std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

std::vector<std::string> ReadManifest(const fs::path& manifest)
{
    std::ifstream file(manifest, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open the manifest " + manifest.string());
    std::vector<std::string> entries;
    std::string line;
    while (std::getline(file, line)) {
        const std::string entry = Trimmed(line);
        if (!entry.empty() && entry[0] != '#')
            entries.push_back(entry);
    }
    if (file.bad())
        throw std::runtime_error("cannot read the manifest " + manifest.string());
    if (entries.empty())
        throw std::runtime_error("the manifest " + manifest.string() + " lists no entry");
    return entries;
}

std::vector<unsigned char> ReadEntryFile(const fs::path& path)
{
    if (!fs::is_regular_file(path))
        throw std::runtime_error("entry " + path.string() + " is not a file");
    const std::uintmax_t size = fs::file_size(path);
    // The program takes an entry of no bytes for a missing one.
    if (size == 0)
        throw std::runtime_error("entry " + path.string() + " is empty");
    if (size > MaxEntrySize)
        throw std::runtime_error("entry " + path.string() + " is larger than 64 MiB");
    std::vector<unsigned char> bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    if (!file || file.gcount() != std::streamsize(size))
        throw std::runtime_error("cannot read entry " + path.string());
    return bytes;
}

std::vector<unsigned char> Compress(const std::vector<unsigned char>& bytes, const fs::path& path)
{
    uLongf length = compressBound(bytes.size());
    std::vector<unsigned char> packed(length);
    if (compress2(packed.data(), &length, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib cannot compress entry " + path.string());
    packed.resize(length);
    return packed;
}

void AppendLittleEndian(std::string& out, std::uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

std::string BuildPack(const std::vector<fs::path>& entryPaths)
{
    std::string pack;
    std::vector<TEntryRecord> records;
    for (const fs::path& path : entryPaths) {
        const std::vector<unsigned char> bytes = ReadEntryFile(path);
        const std::vector<unsigned char> packed = Compress(bytes, path);
        records.push_back({std::uint32_t(packed.size()), std::uint32_t(bytes.size()), pack.size()});
        pack.append(packed.begin(), packed.end());
        if (pack.size() > MaxPackSize)
            throw std::runtime_error("the pack would be 4 GiB or larger");
    }
    for (const TEntryRecord& record : records) {
        AppendLittleEndian(pack, record.PackedSize, 4);
        AppendLittleEndian(pack, record.UnpackedSize, 4);
        AppendLittleEndian(pack, record.Offset, 8);
    }
    AppendLittleEndian(pack, records.size(), 4);
    if (pack.size() > MaxPackSize)
        throw std::runtime_error("the pack would be 4 GiB or larger");
    return pack;
}

// Make's escapes for a file name in a dependency list.
std::string DepfileName(const fs::path& path)
{
    std::string escaped;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#' || c == '\\')
            escaped.push_back('\\');
        if (c == '$')
            escaped.push_back('$');
        escaped.push_back(c);
    }
    return escaped;
}

std::string Depfile(const fs::path& output, const fs::path& manifest, const std::vector<fs::path>& entries)
{
    std::string text = DepfileName(output) + ":";
    text += " \\\n  " + DepfileName(manifest);
    for (const fs::path& entry : entries)
        text += " \\\n  " + DepfileName(entry);
    return text + "\n";
}

void Run(const fs::path& manifest, const fs::path& output, const fs::path& baseDir, const fs::path& depfile)
{
    std::vector<fs::path> entryPaths;
    for (const std::string& entry : ReadManifest(manifest))
        entryPaths.push_back(fs::absolute(baseDir / entry));
    const std::string pack = BuildPack(entryPaths);

    fs::path temporary = output;
    temporary += ".partial";
    try {
        WriteAll(temporary, pack);
        fs::rename(temporary, output);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    if (!depfile.empty())
        WriteAll(depfile, Depfile(fs::absolute(output), fs::absolute(manifest), entryPaths));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: kvx_packbuilder <manifest> <output.kelmsdata> <base-dir> [<depfile>]\n";
        return 2;
    }
    try {
        Run(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kvx_packbuilder: " << error.what() << "\n";
        return 1;
    }
}
