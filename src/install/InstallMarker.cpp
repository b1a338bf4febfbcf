#include "install/InstallMarker.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include <sys/stat.h>

#include "files/RegularFile.h"
#include "install/InstallFiles.h"
#include "model/Sha256.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ListLine = "Files (SHA-256, size in bytes, path):\n";
constexpr std::string_view GameReadsLine = "The game's files merged with (SHA-256, search path, path, where found):\n";
// Far above the files an install merges.
constexpr std::size_t MaxRecordedReads = 1024;
constexpr std::size_t Sha256HexLength = 64;
// Far above any list an install writes.
constexpr std::uint64_t MaxMarkerBytes = 4u << 20;
// Far above any file an install writes: a list that names a larger one was
// not written by an install, and nothing that large is read to find out.
constexpr std::uint64_t MaxListedFileBytes = 64u << 20;

// Where an install writes, for markers written before they listed files:
// a file name in the folder that starts and ends so.
struct TWrittenName {
    std::string_view Folder;
    std::string_view Prefix;
    std::string_view Suffix;
};

constexpr TWrittenName WrittenNames[] = {
    {"cfg/", "user_default.scr", ""},
    {"cfg/", "valve.rc", ""},
    {"materials/console/", "", ".vmt"},
    {"materials/console/", "", ".vtf"},
    {"materials/vgui/", "", ".vmt"},
    {"materials/vgui/", "", ".vtf"},
    {"materials/vgui/replay/thumbnails/", "", ".vmt"},
    {"materials/vgui/replay/thumbnails/", "", ".vtf"},
    {"materials/vgui/gfx/vgui/", "", ".vmt"},
    {"materials/vgui/gfx/vgui/", "", ".vtf"},
    {"materials/vgui/resource/", "", ".vmt"},
    {"materials/vgui/resource/", "", ".vtf"},
    {"media/", "startupvids.txt", ""},
    {"resource/", "", ".res"},
    {"resource/", "valve_", ".txt"},
    {"resource/fonts/", "", ".ttf"},
    {"resource/fonts/kvx_gordin_fixed/", "", ".ttf"},
    {"resource/ui/", "", ".res"},
    {"scripts/", "", ".txt"},
    {"scripts/", "", ".res"},
};

bool IsWrittenName(std::string_view relative)
{
    for (const TWrittenName& written : WrittenNames) {
        if (!relative.starts_with(written.Folder))
            continue;
        const std::string_view name = relative.substr(written.Folder.size());
        if (name.find('/') == std::string_view::npos && name.size() >= written.Prefix.size() + written.Suffix.size() &&
            name.starts_with(written.Prefix) && name.ends_with(written.Suffix))
            return true;
    }
    return false;
}

std::optional<std::string> ReadMarker(const fs::path& folder)
{
    const fs::path marker = folder / InstallMarkerFileName;
    if (!InstallFiles::IsRegularFile(marker))
        return std::nullopt;
    std::optional<std::string> text = ReadWholeRegularFile(marker, MaxMarkerBytes);
    if (!text || !text->starts_with("KVX "))
        return std::nullopt;
    return text;
}

// The list of a marker, or nothing for a marker without one. A line that
// does not read counts as a file that cannot be there.
std::optional<TFileList> ListOf(std::string_view marker)
{
    const std::size_t at = marker.find(ListLine);
    if (at == std::string_view::npos)
        return std::nullopt;
    TFileList files;
    std::string_view rest = marker.substr(at + ListLine.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        TListedFile file;
        // "<hash> <size> <path>"
        const std::size_t sizeStart = Sha256HexLength + 1;
        const std::size_t sizeEnd = line.find(' ', sizeStart);
        if (line.size() <= sizeStart + 1 || line[Sha256HexLength] != ' ' || sizeEnd == std::string_view::npos ||
            std::from_chars(line.data() + sizeStart, line.data() + sizeEnd, file.Size).ptr != line.data() + sizeEnd) {
            files[std::string(1, '\0')] = {};
            continue;
        }
        file.Sha256 = line.substr(0, Sha256HexLength);
        files[std::string(line.substr(sizeEnd + 1))] = file;
    }
    return files;
}

// A size that differs says enough; the bytes are hashed a block at a time,
// so a large file takes no more memory than a small one.
bool FileIsListed(const fs::path& path, std::uint64_t size, const TListedFile& listed)
{
    if (size != listed.Size || size > MaxListedFileBytes)
        return false;
    const TRegularFile file(path);
    if (!file.IsOpen() || file.Size() != listed.Size)
        return false;
    constexpr std::uint64_t BlockBytes = 1u << 20;
    std::string block(std::size_t(std::min(BlockBytes, listed.Size)), '\0');
    TSha256 hash;
    for (std::uint64_t at = 0; at < listed.Size; at += block.size()) {
        const std::size_t length = std::size_t(std::min<std::uint64_t>(block.size(), listed.Size - at));
        if (!file.ReadAt(at, length, block.data()))
            return false;
        hash.Update(std::string_view(block.data(), length));
    }
    return hash.HexDigest() == listed.Sha256;
}

// Every entry below the folder but the marker is a file the test accepts, and
// nothing but folders and regular files is there.
template <typename TAccept> bool EveryFileBelow(const fs::path& folder, TAccept accept)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0)
            return false;
        if (S_ISDIR(info.st_mode))
            continue;
        const std::string relative = it->path().lexically_relative(folder).generic_string();
        if (!S_ISREG(info.st_mode) ||
            (relative != InstallMarkerFileName && !accept(relative, it->path(), std::uint64_t(info.st_size))))
            return false;
    }
    return !error;
}

TInstalledState StateByList(const fs::path& folder, const TFileList& files)
{
    std::size_t seen = 0;
    const bool onlyListed =
        EveryFileBelow(folder, [&](const std::string& relative, const fs::path& path, std::uint64_t size) {
            const auto listed = files.find(relative);
            ++seen;
            return listed != files.end() && FileIsListed(path, size, listed->second);
        });
    if (!onlyListed)
        return TInstalledState::Changed;
    return seen == files.size() ? TInstalledState::Unchanged : TInstalledState::PartlyRemoved;
}

} // namespace

std::string MarkerWithList(std::string head, const TFileList& files)
{
    std::string text = std::move(head) + std::string(ListLine);
    for (const auto& [path, file] : files)
        text += file.Sha256 + " " + std::to_string(file.Size) + " " + path + "\n";
    return text;
}

std::string MarkerWithGameReads(std::string head, const std::vector<TGameFileRead>& reads)
{
    std::string text = std::move(head) + std::string(GameReadsLine);
    for (const TGameFileRead& read : reads) {
        if (read.Path.find_first_of(" \n\r") != std::string::npos ||
            read.Source.find_first_of("\n\r") != std::string::npos || read.Sha256.size() != Sha256HexLength)
            continue;
        text += read.Sha256 + (read.Id == TSearchPathId::Mod ? " mod " : " game ") + read.Path + " " + read.Source +
                "\n";
    }
    return text + "\n";
}

std::vector<TGameFileRead> RecordedGameReads(const fs::path& folder)
{
    std::vector<TGameFileRead> reads;
    const std::optional<std::string> marker = InstallFiles::IsRealFolder(folder) ? ReadMarker(folder) : std::nullopt;
    const std::size_t at = marker ? marker->find(GameReadsLine) : std::string::npos;
    if (at == std::string::npos)
        return reads;
    std::string_view rest = std::string_view(*marker).substr(at + GameReadsLine.size());
    while (!rest.empty() && rest.front() != '\n' && reads.size() < MaxRecordedReads) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // "<hash> <game|mod> <path> <where found>"
        const std::size_t idEnd = line.find(' ', Sha256HexLength + 1);
        const std::size_t pathEnd = idEnd == std::string_view::npos ? idEnd : line.find(' ', idEnd + 1);
        if (line.size() <= Sha256HexLength || line[Sha256HexLength] != ' ' || pathEnd == std::string_view::npos)
            continue;
        const std::string_view id = line.substr(Sha256HexLength + 1, idEnd - Sha256HexLength - 1);
        reads.push_back({std::string(line.substr(idEnd + 1, pathEnd - idEnd - 1)),
                         id == "mod" ? TSearchPathId::Mod : TSearchPathId::Game,
                         std::string(line.substr(pathEnd + 1)), std::string(line.substr(0, Sha256HexLength))});
    }
    return reads;
}

TFileList ListedFiles(const fs::path& folder)
{
    const std::optional<std::string> marker = InstallFiles::IsRealFolder(folder) ? ReadMarker(folder) : std::nullopt;
    std::optional<TFileList> files = marker ? ListOf(*marker) : std::nullopt;
    return files ? std::move(*files) : TFileList();
}

std::function<bool(std::string_view)> FilesInstallWrites(const fs::path& installed)
{
    TFileList files = ListedFiles(installed);
    if (files.empty())
        return IsWrittenName;
    return [files = std::move(files)](std::string_view relative) { return files.contains(std::string(relative)); };
}

bool HasInstallMarker(const fs::path& folder)
{
    return InstallFiles::IsRealFolder(folder) && ReadMarker(folder).has_value();
}

TInstalledState InstalledState(const fs::path& folder)
{
    if (!InstallFiles::IsRealFolder(folder))
        return TInstalledState::NotOurs;
    const std::optional<std::string> marker = ReadMarker(folder);
    if (!marker)
        return TInstalledState::NotOurs;
    if (const std::optional<TFileList> files = ListOf(*marker))
        return StateByList(folder, *files);
    const bool written = EveryFileBelow(
        folder, [](const std::string& relative, const fs::path&, std::uint64_t) { return IsWrittenName(relative); });
    return written ? TInstalledState::Unchanged : TInstalledState::Changed;
}

} // namespace NS_KVX
