#include "install/InstallMarker.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include <sys/stat.h>

#include "files/RegularFile.h"
#include "gamefiles/VpkArchive.h"
#include "install/InstallFiles.h"
#include "model/Sha256.h"

namespace NS_KVX {

namespace {

namespace fs = std::filesystem;

// The headings of a marker's sections. Each record is one line below its
// heading and a section ends at an empty line or the end; the names a record
// holds are escaped, so no name can end a line, a record or a section. The
// first two are read as earlier versions wrote them, with names whole; the
// third as they wrote it, without the addon of an unreadable file.
constexpr std::string_view EarlierListLine = "Files (SHA-256, size in bytes, path):";
constexpr std::string_view EarlierReadsLine = "The game's files merged with (SHA-256, search path, path, where found):";
constexpr std::string_view ListLine = "Files, names escaped (SHA-256, size in bytes, path):";
constexpr std::string_view ReadsLine =
    "The game's files merged with, names escaped (SHA-256, search path, path, where found, addon):";
constexpr std::string_view MissesLine = "The game's files looked for and not found, names escaped (search path, path):";
constexpr std::string_view EarlierUnreadablesLine =
    "The game's files found but unreadable, names escaped (search path, path):";
constexpr std::string_view UnreadablesLine =
    "The game's files found but unreadable, names escaped (search path, path, addon):";
constexpr std::string_view GameLine = "Made for the game (its number in KVX):";
constexpr std::string_view WeaponsLeftOutLine = "Weapon scripts the game had before and lacked, left out, names escaped:";
// How every marker of ours begins.
constexpr std::string_view MarkerHead = "KVX ";
// Far above the files an install merges or looks for.
constexpr std::size_t MaxRecords = 1024;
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
    {"resource/", "hl2mp_", ".txt"},
    {"resource/fonts/", "", ".ttf"},
    {"resource/fonts/kvx_gordin_fixed/", "", ".ttf"},
    {"resource/ui/", "", ".res"},
    {"scripts/", "", ".txt"},
    {"scripts/", "", ".res"},
};

// Asked of every entry of a game's archives: the folder is split off once
// and compared whole, which most entries fail at its length.
bool IsWrittenName(std::string_view relative)
{
    const std::size_t slash = relative.rfind('/');
    if (slash == std::string_view::npos)
        return false;
    const std::string_view folder = relative.substr(0, slash + 1);
    const std::string_view name = relative.substr(slash + 1);
    for (const TWrittenName& written : WrittenNames)
        if (folder == written.Folder && name.size() >= written.Prefix.size() + written.Suffix.size() &&
            name.starts_with(written.Prefix) && name.ends_with(written.Suffix))
            return true;
    return false;
}

std::optional<std::string> ReadMarker(const fs::path& folder)
{
    const fs::path marker = folder / InstallMarkerFileName;
    if (!InstallFiles::IsRegularFile(marker))
        return std::nullopt;
    return ReadWholeRegularFile(marker, MaxMarkerBytes);
}

// Its head alone, never a large file that only bears the name: asked of
// every entry of a "custom" folder.
bool FolderHoldsMarker(const fs::path& folder)
{
    const fs::path marker = folder / InstallMarkerFileName;
    if (!InstallFiles::IsRegularFile(marker))
        return false;
    char head[MarkerHead.size()];
    const TRegularFile file(marker);
    return file.IsOpen() && file.Size() >= sizeof head && file.ReadAt(0, sizeof head, head) &&
           std::string_view(head, sizeof head) == MarkerHead;
}

// Bytes that would end a field, a line or a record, and the escape itself, as "%XX".
std::string Escaped(std::string_view name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == '%' || byte == 0x7f) {
            text += '%';
            text += Hex[byte >> 4];
            text += Hex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        if (i + 2 >= text.size() || HexDigit(text[i + 1]) < 0 || HexDigit(text[i + 2]) < 0)
            return std::nullopt;
        name += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
        i += 2;
    }
    return name;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(' ', start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

bool IsSha256Hex(std::string_view text)
{
    return text.size() == Sha256HexLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string_view IdWord(TSearchPathId id)
{
    return id == TSearchPathId::Mod ? "mod" : "game";
}

std::optional<TSearchPathId> IdOfWord(std::string_view word)
{
    if (word == "mod")
        return TSearchPathId::Mod;
    if (word == "game")
        return TSearchPathId::Game;
    return std::nullopt;
}

// "<hash> <size> <path>", the path escaped or, as earlier versions wrote it, whole.
std::optional<std::pair<std::string, TListedFile>> ListedLine(std::string_view line, bool escaped)
{
    const std::size_t sizeStart = Sha256HexLength + 1;
    const std::size_t sizeEnd = line.find(' ', sizeStart);
    TListedFile file;
    if (line.size() <= sizeStart + 1 || !IsSha256Hex(line.substr(0, Sha256HexLength)) || line[Sha256HexLength] != ' ' ||
        sizeEnd == std::string_view::npos ||
        std::from_chars(line.data() + sizeStart, line.data() + sizeEnd, file.Size).ptr != line.data() + sizeEnd)
        return std::nullopt;
    file.Sha256 = line.substr(0, Sha256HexLength);
    const std::string_view path = line.substr(sizeEnd + 1);
    std::optional<std::string> name = escaped ? Unescaped(path) : std::string(path);
    if (!name)
        return std::nullopt;
    return std::pair(std::move(*name), std::move(file));
}

// "<hash> <game|mod> <path> <where found> <addon>", names escaped.
std::optional<TGameFileRead> ReadLine(std::string_view line)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 5 || !IsSha256Hex(fields[0]))
        return std::nullopt;
    const std::optional<TSearchPathId> id = IdOfWord(fields[1]);
    std::optional<std::string> path = Unescaped(fields[2]);
    std::optional<std::string> source = Unescaped(fields[3]);
    std::optional<std::string> addon = Unescaped(fields[4]);
    if (!id || !path || !source || !addon)
        return std::nullopt;
    return TGameFileRead{std::move(*path), *id, std::move(*source), std::string(fields[0]), std::move(*addon)};
}

// As earlier versions wrote it: "<hash> <game|mod> <path> <where found>",
// the path without spaces, the place the rest of the line.
std::optional<TGameFileRead> EarlierReadLine(std::string_view line)
{
    const std::size_t idEnd = line.find(' ', Sha256HexLength + 1);
    const std::size_t pathEnd = idEnd == std::string_view::npos ? idEnd : line.find(' ', idEnd + 1);
    if (line.size() <= Sha256HexLength || !IsSha256Hex(line.substr(0, Sha256HexLength)) ||
        line[Sha256HexLength] != ' ' || pathEnd == std::string_view::npos)
        return std::nullopt;
    const std::optional<TSearchPathId> id = IdOfWord(line.substr(Sha256HexLength + 1, idEnd - Sha256HexLength - 1));
    if (!id)
        return std::nullopt;
    return TGameFileRead{std::string(line.substr(idEnd + 1, pathEnd - idEnd - 1)),
                         *id,
                         std::string(line.substr(pathEnd + 1)),
                         std::string(line.substr(0, Sha256HexLength)),
                         {}};
}

// "<game|mod> <path>", the path escaped: a miss, or an unreadable file as
// earlier versions wrote it; with `withAddon`, " <addon>" after it, escaped.
std::optional<TGameFileAsked> AskedLine(std::string_view line, bool withAddon)
{
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != (withAddon ? 3u : 2u))
        return std::nullopt;
    const std::optional<TSearchPathId> id = IdOfWord(fields[0]);
    std::optional<std::string> path = Unescaped(fields[1]);
    std::optional<std::string> addon = withAddon ? Unescaped(fields[2]) : std::string();
    if (!id || !path || !addon)
        return std::nullopt;
    return TGameFileAsked{std::move(*path), *id, std::move(*addon)};
}

enum class TSection {
    None,
    Game,
    Reads,
    EarlierReads,
    Misses,
    Unreadables,
    EarlierUnreadables,
    WeaponsLeftOut,
    List,
    EarlierList
};

TSection SectionOf(std::string_view heading)
{
    constexpr std::pair<std::string_view, TSection> Headings[] = {
        {GameLine, TSection::Game},
        {ReadsLine, TSection::Reads},
        {EarlierReadsLine, TSection::EarlierReads},
        {MissesLine, TSection::Misses},
        {UnreadablesLine, TSection::Unreadables},
        {EarlierUnreadablesLine, TSection::EarlierUnreadables},
        {WeaponsLeftOutLine, TSection::WeaponsLeftOut},
        {ListLine, TSection::List},
        {EarlierListLine, TSection::EarlierList},
    };
    for (const auto& [line, section] : Headings)
        if (heading == line)
            return section;
    return TSection::None;
}

void AddRecord(TMarkerContents& contents, TSection section, std::string_view line)
{
    switch (section) {
    case TSection::None: return;
    case TSection::Game: {
        TGame game = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), game);
        if (error == std::errc() && end == line.data() + line.size() && game < GameCount)
            contents.Game = game;
        return;
    }
    case TSection::Reads:
    case TSection::EarlierReads:
        if (contents.GameReads.size() < MaxRecords)
            if (auto read = section == TSection::Reads ? ReadLine(line) : EarlierReadLine(line))
                contents.GameReads.push_back(std::move(*read));
        return;
    case TSection::Misses:
    case TSection::Unreadables:
    case TSection::EarlierUnreadables: {
        std::vector<TGameFileAsked>& asked =
            section == TSection::Misses ? contents.GameMisses : contents.GameUnreadables;
        if (asked.size() < MaxRecords)
            if (auto file = AskedLine(line, section == TSection::Unreadables))
                asked.push_back(std::move(*file));
        return;
    }
    case TSection::WeaponsLeftOut:
        if (contents.WeaponsLeftOut.size() < MaxRecords)
            if (std::optional<std::string> script = Unescaped(line))
                contents.WeaponsLeftOut.push_back(std::move(*script));
        return;
    case TSection::List:
    case TSection::EarlierList:
        // A line that does not read counts as a file that cannot be there.
        if (auto listed = ListedLine(line, section == TSection::List))
            contents.Files->insert_or_assign(std::move(listed->first), std::move(listed->second));
        else
            (*contents.Files)[std::string(1, '\0')] = {};
        return;
    }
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

void AddAskedSection(std::string& text, std::string_view heading, const std::vector<TGameFileAsked>& files,
                     bool withAddon)
{
    if (files.empty())
        return;
    text += std::string(heading) + "\n";
    for (const TGameFileAsked& file : files)
        text += std::string(IdWord(file.Id)) + " " + Escaped(file.Path) +
                (withAddon ? " " + Escaped(file.Addon) : std::string()) + "\n";
    text += "\n";
}

} // namespace

std::string MarkerText(std::string head, const TMarkerContents& contents)
{
    std::string text = std::move(head);
    if (contents.Game)
        text += std::string(GameLine) + "\n" + std::to_string(*contents.Game) + "\n\n";
    if (!contents.GameReads.empty()) {
        text += std::string(ReadsLine) + "\n";
        for (const TGameFileRead& read : contents.GameReads)
            text += Escaped(read.Sha256) + " " + std::string(IdWord(read.Id)) + " " + Escaped(read.Path) + " " +
                    Escaped(read.Source) + " " + Escaped(read.Addon) + "\n";
        text += "\n";
    }
    AddAskedSection(text, MissesLine, contents.GameMisses, false);
    // Before the list, which runs to the end: a version that knows no such
    // section passes over it as over any line outside its sections.
    AddAskedSection(text, UnreadablesLine, contents.GameUnreadables, true);
    if (!contents.WeaponsLeftOut.empty()) {
        text += std::string(WeaponsLeftOutLine) + "\n";
        for (const std::string& script : contents.WeaponsLeftOut)
            text += Escaped(script) + "\n";
        text += "\n";
    }
    if (contents.Files) {
        text += std::string(ListLine) + "\n";
        for (const auto& [path, file] : *contents.Files)
            text += file.Sha256 + " " + std::to_string(file.Size) + " " + Escaped(path) + "\n";
    }
    return text;
}

std::optional<TMarkerContents> ParseMarker(std::string_view text)
{
    if (!text.starts_with(MarkerHead))
        return std::nullopt;
    TMarkerContents contents;
    TSection section = TSection::None;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (const TSection heading = SectionOf(line); heading != TSection::None) {
            section = heading;
            if (section == TSection::List || section == TSection::EarlierList)
                contents.Files.emplace();
        } else if (line.empty() && section != TSection::List && section != TSection::EarlierList) {
            section = TSection::None;
        } else if (!line.empty()) {
            AddRecord(contents, section, line);
        }
    }
    return contents;
}

TMarkerContents RecordedContents(const fs::path& folder)
{
    // Read through a link, as the game reads the folder it leads to.
    std::error_code error;
    const std::optional<std::string> marker = fs::is_directory(folder, error) ? ReadMarker(folder) : std::nullopt;
    std::optional<TMarkerContents> contents = marker ? ParseMarker(*marker) : std::nullopt;
    return contents ? std::move(*contents) : TMarkerContents();
}

TFileList ListedFiles(const fs::path& folder)
{
    TMarkerContents contents = RecordedContents(folder);
    return contents.Files ? std::move(*contents.Files) : TFileList();
}

std::function<bool(std::string_view)> FilesInstallWrites(const fs::path& installed)
{
    return WritesOfInstall(installed).File;
}

TInstallWrites WritesOfInstall(const fs::path& installed)
{
    TFileList files = ListedFiles(installed);
    if (files.empty())
        return {IsWrittenName, [](std::string_view folder) {
                    return std::any_of(
                        std::begin(WrittenNames), std::end(WrittenNames),
                        [folder](const TWrittenName& written) { return written.Folder.starts_with(folder); });
                }};
    std::set<std::string, std::less<>> folders;
    for (const auto& [relative, listed] : files)
        for (std::size_t slash = relative.find('/'); slash != std::string::npos; slash = relative.find('/', slash + 1))
            folders.insert(relative.substr(0, slash + 1));
    return {[files = std::move(files)](std::string_view relative) { return files.contains(std::string(relative)); },
            [folders = std::move(folders)](std::string_view folder) { return folders.contains(folder); }};
}

bool HasInstallMarker(const fs::path& folder)
{
    return InstallFiles::IsRealFolder(folder) && FolderHoldsMarker(folder);
}

namespace {

// Read only when it is no larger than a marker.
bool ArchiveHoldsMarker(const TVpkOpenResult& archive)
{
    if (!archive || archive->SizeOf(InstallMarkerFileName) > MaxMarkerBytes)
        return false;
    const std::optional<std::string> marker = archive->Read(InstallMarkerFileName);
    return marker && marker->starts_with(MarkerHead);
}

} // namespace

bool HoldsOurMarker(const fs::path& entry, TReadBudget* budget, const TArchiveDirectories* archives)
{
    std::error_code error;
    if (fs::is_directory(entry, error))
        return FolderHoldsMarker(entry);
    if (archives && archives->Keeps(InstallMarkerFileName))
        return ArchiveHoldsMarker(archives->Open(entry, budget));
    // Only the marker's entry is kept.
    return ArchiveHoldsMarker(TVpkArchive::Open(
        entry, [](std::string_view path) { return path == InstallMarkerFileName; }, budget));
}

TInstalledState InstalledState(const fs::path& folder)
{
    if (!InstallFiles::IsRealFolder(folder))
        return TInstalledState::NotOurs;
    const std::optional<std::string> marker = ReadMarker(folder);
    const std::optional<TMarkerContents> contents = marker ? ParseMarker(*marker) : std::nullopt;
    if (!contents)
        return TInstalledState::NotOurs;
    if (contents->Files)
        return StateByList(folder, *contents->Files);
    const bool written = EveryFileBelow(
        folder, [](const std::string& relative, const fs::path&, std::uint64_t) { return IsWrittenName(relative); });
    return written ? TInstalledState::Unchanged : TInstalledState::Changed;
}

} // namespace NS_KVX
