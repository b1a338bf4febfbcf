#pragma once
// Writes VPK archives for the tests, from the public format: a directory file
// "<name>_dir.vpk" (version 1 or 2) whose entries keep their bytes inline
// after the tree, in "<name>_000.vpk", or in their preload bytes.

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamefiles/VpkArchive.h"

namespace KvxTest {

enum class TVpkPlace { Inline, Archive, Preload };

struct TVpkFile {
    std::string Path; // "scripts/hud_textures.txt"
    std::string Bytes;
    TVpkPlace Place = TVpkPlace::Inline;
};

inline void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The tree of the files: by extension, then folder, then name.
inline std::string VpkTree(const std::vector<TVpkFile>& files, std::string& inlineData, std::string& archiveData)
{
    std::map<std::string, std::map<std::string, std::vector<std::pair<std::string, const TVpkFile*>>>> grouped;
    for (const TVpkFile& file : files) {
        const std::filesystem::path path(file.Path);
        const std::string extension = path.has_extension() ? path.extension().string().substr(1) : " ";
        const std::string folder = path.parent_path().empty() ? " " : path.parent_path().generic_string();
        grouped[extension][folder].emplace_back(path.stem().string(), &file);
    }
    std::string tree;
    for (const auto& [extension, folders] : grouped) {
        tree += extension + '\0';
        for (const auto& [folder, names] : folders) {
            tree += folder + '\0';
            for (const auto& [name, file] : names) {
                tree += name + '\0';
                const bool preload = file->Place == TVpkPlace::Preload;
                std::string& data = file->Place == TVpkPlace::Archive ? archiveData : inlineData;
                PutNumber(tree, NS_KVX::Crc32(file->Bytes), 4);
                PutNumber(tree, preload ? file->Bytes.size() : 0, 2);
                PutNumber(tree, file->Place == TVpkPlace::Archive ? 0 : 0x7fff, 2);
                PutNumber(tree, preload ? 0 : data.size(), 4);
                PutNumber(tree, preload ? 0 : file->Bytes.size(), 4);
                PutNumber(tree, 0xffff, 2);
                if (preload)
                    tree += file->Bytes;
                else
                    data += file->Bytes;
            }
            tree += '\0';
        }
        tree += '\0';
    }
    tree += '\0';
    return tree;
}

// The bytes of the directory file; `archiveData` gets what "_000" holds.
inline std::string VpkDirectoryBytes(const std::vector<TVpkFile>& files, int version, std::string& archiveData)
{
    std::string inlineData;
    const std::string tree = VpkTree(files, inlineData, archiveData);
    std::string out;
    PutNumber(out, NS_KVX::VpkSignature, 4);
    PutNumber(out, std::uint32_t(version), 4);
    PutNumber(out, tree.size(), 4);
    if (version == 2) {
        PutNumber(out, inlineData.size(), 4);
        for (int i = 0; i < 3; ++i)
            PutNumber(out, 0, 4); // no checksum or signature sections
    }
    return out + tree + inlineData;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes "<stem>_dir.vpk" (and "<stem>_000.vpk" when an entry lies there) into the folder.
inline std::filesystem::path WriteVpk(const std::filesystem::path& folder, const std::string& stem,
                                      const std::vector<TVpkFile>& files, int version = 2)
{
    std::string archiveData;
    const std::filesystem::path directory = folder / (stem + "_dir.vpk");
    WriteBytes(directory, VpkDirectoryBytes(files, version, archiveData));
    if (!archiveData.empty())
        WriteBytes(folder / (stem + "_000.vpk"), archiveData);
    return directory;
}

// Writes "<stem>_dir.vpk" in the folder again, with every entry among
// `paths` it reads now but those `dropped`, their bytes in "<stem>_000.vpk":
// the archive as an update leaves it, no longer listing those files.
inline void RewriteVpkWithout(const std::filesystem::path& folder, const std::string& stem,
                              const std::vector<std::string>& paths, const std::set<std::string>& dropped)
{
    std::vector<TVpkFile> kept;
    {
        const NS_KVX::TVpkOpenResult archive = NS_KVX::TVpkArchive::Open(folder / (stem + "_dir.vpk"));
        if (!archive)
            throw std::runtime_error("the archive to rewrite does not open: " + (folder / stem).string());
        for (const std::string& path : paths)
            if (!dropped.contains(path))
                if (std::optional<std::string> bytes = archive->Read(path))
                    kept.push_back({path, std::move(*bytes), TVpkPlace::Archive});
    }
    WriteVpk(folder, stem, kept);
}

// A version 1 directory file listing `fillers` empty entries
// ("<folder>/f0000000.<extension>", as an archive lists its textures or an
// addon its scripts), then the files given, their bytes inline.
inline std::string FillerVpkDirectory(std::size_t fillers, const std::string& folder, const std::string& extension,
                                      const std::vector<TVpkFile>& files = {})
{
    std::string tree = extension + '\0' + folder + '\0';
    for (std::size_t i = 0; i < fillers; ++i) {
        std::string name = std::to_string(i);
        tree += "f" + std::string(7 - std::min<std::size_t>(7, name.size()), '0') + name + '\0';
        PutNumber(tree, 0, 4); // the CRC of nothing
        PutNumber(tree, 0, 2);
        PutNumber(tree, 0x7fff, 2);
        PutNumber(tree, 0, 4);
        PutNumber(tree, 0, 4);
        PutNumber(tree, 0xffff, 2);
    }
    tree += std::string(2, '\0');
    std::string inlineData, archiveData;
    // The files' tree, its bytes inline after the fillers' (whose own end it carries).
    tree += VpkTree(files, inlineData, archiveData);
    std::string out;
    PutNumber(out, NS_KVX::VpkSignature, 4);
    PutNumber(out, 1, 4);
    PutNumber(out, tree.size(), 4);
    return out + tree + inlineData;
}

// A version 1 directory file of one entry, "<folder>/<name>.<extension>",
// that says it holds `length` bytes in "_000.vpk", which need not be there.
inline std::string OneEntryVpkDirectory(const std::string& folder, const std::string& name,
                                        const std::string& extension, std::uint32_t length)
{
    std::string tree = extension + '\0' + folder + '\0' + name + '\0';
    PutNumber(tree, 0, 4);
    PutNumber(tree, 0, 2);
    PutNumber(tree, 0, 2);
    PutNumber(tree, 0, 4);
    PutNumber(tree, length, 4);
    PutNumber(tree, 0xffff, 2);
    tree += std::string(3, '\0');
    std::string out;
    PutNumber(out, NS_KVX::VpkSignature, 4);
    PutNumber(out, 1, 4);
    PutNumber(out, tree.size(), 4);
    return out + tree;
}

} // namespace KvxTest
