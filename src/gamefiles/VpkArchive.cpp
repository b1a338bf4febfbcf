/*
 * Opens a VPK directory file and serves the files it lists. Open checks the header and that the
 * claimed tree fits in the file. ReadTree then walks the tree's extension, folder and name lists
 * through TTreeStream, which reads it in 64 KiB pieces, and ReadEntry stores each entry the filter
 * keeps under its path after ToLowerString. Lookups convert the asked path the same way. Read
 * joins an entry's preload bytes with its data, taken from after the tree or from a numbered
 * archive beside the directory, and checks them against the entry's CRC.
 */
#include "gamefiles/VpkArchive.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

// An archive index meaning the entry's data lies in the directory file itself, after the tree.
constexpr std::uint16_t InlineArchive = 0x7fff;
// Ends each entry's fields; any other value there reads as damage.
constexpr std::uint16_t EntryTerminator = 0xffff;
// Both versions begin with signature, version and tree size in the first 12 bytes; version 2's
// header runs to 28 bytes, and Open skips the rest unread.
constexpr std::size_t Version1HeaderSize = 12;
constexpr std::size_t Version2HeaderSize = 28;
// How many entries are parsed between two looks at the budget.
constexpr std::size_t EntriesBetweenLooks = 4096;
// What one kept entry holds besides its path and preload bytes: its node in
// the map and its fields.
constexpr std::uint64_t KeptEntryMemory = 96;

bool RangeInside(const std::filesystem::path& path, std::uint64_t offset, std::uint64_t length)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Written as a subtraction so offset plus length cannot overflow: for a 100-byte file, offset
    // 90 with length 20 fails because only 10 bytes remain.
    return !error && offset <= size && length <= size - offset;
}

// Reads bytes of a regular file; nothing when the range lies outside it.
std::optional<std::string> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset, std::uint64_t length)
{
    if (!RangeInside(path, offset, length))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    // The whole length is allocated before reading; Read checks it against MaxVpkEntrySize before
    // calling.
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length)))
        return std::nullopt;
    return bytes;
}

// A string of a directory tree, cut to a length no name the game opens comes
// near: a longer one is none it reads.
struct TTreeString {
    std::string Text;
    // False when the string was longer than the kept text.
    bool Whole = true;
};

// A tree's " " stands for an empty folder or extension. Into `path`, whose
// room one entry after another reuses: a directory lists many thousands.
void EntryPath(const std::string& folder, const std::string& name, const std::string& extension, std::string& path)
{
    path.clear();
    // A single space or an empty string leaves out the folder or extension. Folder " ", name
    // "readme", extension "txt" give "readme.txt"; folder "Materials", name "Wall", extension
    // "vmt" give "Materials/Wall.vmt" before conversion.
    if (folder != " " && !folder.empty()) {
        path += folder;
        path += '/';
    }
    path += name;
    if (extension != " " && !extension.empty()) {
        path += '.';
        path += extension;
    }
    // The same conversion every lookup applies to the asked path, so stored and asked paths meet.
    path = ToLowerString(std::move(path));
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

// Reads a directory tree from its file piece by piece, so that no tree,
// however large, is held whole: little-endian numbers and zero-ended
// strings, failing past the tree's end or at a read error.
class TVpkArchive::TTreeStream {
public:
    // Left counts the tree bytes not yet read; the file must already be positioned at the tree's
    // start.
    TTreeStream(std::ifstream& file, std::uint64_t size) : File(file), Left(size) {}

    template <typename T> bool Number(T& value)
    {
        if (!Have(sizeof(T)))
            return false;
        value = 0;
        // Going through unsigned char and a 64-bit value keeps a high byte from sign-extending
        // into the other bytes.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |=
                static_cast<T>(static_cast<std::uint64_t>(static_cast<unsigned char>(Buffer[Position + i])) << (8 * i));
        Position += sizeof(T);
        return true;
    }

    // Keeps at most MaxTreeString bytes of the string, and whether that was all of it.
    bool String(TTreeString& string)
    {
        string.Text.clear();
        string.Whole = true;
        while (Have(1)) {
            // A string may run across pieces: when the buffer holds no zero byte, all of it is
            // taken and Have reads the next piece.
            const std::size_t end = Buffer.find('\0', Position);
            const std::size_t stop = end == std::string::npos ? Buffer.size() : end;
            const std::size_t room = MaxTreeString - string.Text.size();
            // Once the kept text reaches MaxTreeString, room is zero and the rest is skipped: a
            // 5000-byte name keeps 4096 bytes with Whole false.
            string.Whole = string.Whole && stop - Position <= room;
            string.Text.append(Buffer, Position, std::min(stop - Position, room));
            Position = stop;
            if (end != std::string::npos) {
                ++Position;
                return true;
            }
        }
        // The tree ended before the string's zero byte.
        return false;
    }

    // Passes over `count` bytes, keeping them in `bytes` when given.
    bool Take(std::size_t count, std::string* bytes)
    {
        if (bytes)
            bytes->clear();
        while (count > 0) {
            if (!Have(1))
                return false;
            // Takes what the buffer holds, up to the rest of count, then refills; preload bytes
            // longer than what is left of the tree fail.
            const std::size_t part = std::min(count, Buffer.size() - Position);
            if (bytes)
                bytes->append(Buffer, Position, part);
            Position += part;
            count -= part;
        }
        return true;
    }

private:
    static constexpr std::size_t MaxTreeString = 4096;
    static constexpr std::size_t PieceSize = 64 * 1024;

    // At least `count` unread bytes in the buffer; false past the tree's end.
    bool Have(std::size_t count)
    {
        while (Buffer.size() - Position < count) {
            if (Left == 0)
                return false;
            // Dropping the consumed bytes first keeps the buffer at most one piece larger than the
            // bytes still unread.
            Buffer.erase(0, Position);
            Position = 0;
            const std::size_t piece = std::size_t(std::min<std::uint64_t>(Left, PieceSize));
            const std::size_t had = Buffer.size();
            Buffer.resize(had + piece);
            // A short read fails, so no tree byte is taken from outside what the file gave.
            if (!File.read(Buffer.data() + had, std::streamsize(piece)))
                return false;
            Left -= piece;
        }
        return true;
    }

    std::ifstream& File;
    std::uint64_t Left;
    std::string Buffer;
    std::size_t Position = 0;
};

std::uint32_t Crc32(std::string_view bytes)
{
    // Table-driven reflected CRC-32 with polynomial 0xEDB88320, starting from all ones and XORed
    // with all ones at the end; the table is built on the first call. An empty input gives 0.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool GameLoadsNothingFrom(TVpkOpenError error)
{
    // True for a missing file, a file that is not a VPK and a damaged one; false for the rest,
    // TooLarge and BudgetPassed among them.
    return error == TVpkOpenError::Missing || error == TVpkOpenError::NotVpk || error == TVpkOpenError::Damaged;
}

TVpkOpenResult TVpkArchive::Open(const std::filesystem::path& directoryFile, const TVpkEntryFilter& keep,
                                 TReadBudget* budget)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(directoryFile, error))
        return TVpkOpenError::Missing;
    std::ifstream file(directoryFile, std::ios::binary);
    std::string header(Version1HeaderSize, '\0');
    // A file shorter than 12 bytes fails the read and counts as not a VPK, like one with the wrong
    // signature.
    if (!file.read(header.data(), std::streamsize(header.size())) || LittleEndian32(header, 0) != VpkSignature)
        return TVpkOpenError::NotVpk;
    const std::uint32_t version = LittleEndian32(header, 4);
    if (version != 1 && version != 2)
        return TVpkOpenError::NotVpk;
    const std::uint32_t treeSize = LittleEndian32(header, 8);
    const std::size_t headerSize = version == 1 ? Version1HeaderSize : Version2HeaderSize;
    // A tree that claims more than the file holds is cut short, however large it claims to be.
    const std::uintmax_t fileSize = std::filesystem::file_size(directoryFile, error);
    // The sum is taken in 64 bits, so a tree size near the 32-bit limit cannot wrap. A 1000-byte
    // file whose version 2 header claims a 2000-byte tree is damaged.
    if (error || fileSize < headerSize + std::uint64_t(treeSize))
        return TVpkOpenError::Damaged;
    // The whole header and tree are charged before any of the tree is read.
    if (budget && !budget->Spend(headerSize + std::uint64_t(treeSize), TReadCost::ArchiveDirectories))
        return TVpkOpenError::BudgetPassed;
    if (!file.seekg(std::streamoff(headerSize)))
        return TVpkOpenError::Damaged;
    TVpkArchive archive;
    archive.DirectoryFile = directoryFile;
    // Inline entry offsets count from here, the first byte after the tree.
    archive.InlineDataStart = headerSize + std::uint64_t(treeSize);
    TTreeStream tree(file, treeSize);
    // Any tree error discards the partly built archive; only a tree read to its end is returned.
    if (const TVpkOpenError treeError = archive.ReadTree(tree, keep, budget); treeError != TVpkOpenError::None)
        return treeError;
    return archive;
}

TVpkOpenError TVpkArchive::ReadTree(TTreeStream& tree, const TVpkEntryFilter& keep, TReadBudget* budget)
{
    // Extensions hold folders, which hold names; each list ends with an empty string.
    TTreeString extension, folder, name;
    std::string path;
    std::size_t parsed = 0;
    for (;;) {
        if (!tree.String(extension))
            return TVpkOpenError::Damaged;
        // An empty extension ends the whole tree; an empty folder or name ends only its own list.
        if (extension.Text.empty())
            return TVpkOpenError::None;
        for (;;) {
            if (!tree.String(folder))
                return TVpkOpenError::Damaged;
            if (folder.Text.empty())
                break;
            for (;;) {
                if (!tree.String(name))
                    return TVpkOpenError::Damaged;
                if (name.Text.empty())
                    break;
                // Holds is asked once per 4096 entries, kept or not (at 4096, 8192 and so on), so
                // a budget spent elsewhere stops a large tree.
                if (++parsed % EntriesBetweenLooks == 0 && budget && !budget->Holds())
                    return TVpkOpenError::BudgetPassed;
                // A cut string gives an empty path, which ReadEntry still reads past but never
                // keeps, so the entries after it stay aligned.
                if (extension.Whole && folder.Whole && name.Whole)
                    EntryPath(folder.Text, name.Text, extension.Text, path);
                else
                    path.clear();
                if (const TVpkOpenError error = ReadEntry(tree, path, keep, budget); error != TVpkOpenError::None)
                    return error;
            }
        }
    }
}

TVpkOpenError TVpkArchive::ReadEntry(TTreeStream& tree, const std::string& path, const TVpkEntryFilter& keep,
                                     TReadBudget* budget)
{
    TEntry entry;
    std::uint16_t preloadSize = 0, terminator = 0;
    // Fields in file order: CRC, preload size, archive index, offset, length, terminator. A short
    // tree or a wrong terminator is damage.
    if (!tree.Number(entry.Crc) || !tree.Number(preloadSize) || !tree.Number(entry.ArchiveIndex) ||
        !tree.Number(entry.Offset) || !tree.Number(entry.Length) || !tree.Number(terminator) ||
        terminator != EntryTerminator)
        return TVpkOpenError::Damaged;
    // Of an entry listed twice, the first is kept.
    const bool kept = !path.empty() && (!keep || keep(path)) && !Entries.contains(path);
    // Preload bytes are passed over even for an entry not kept, to reach the next name.
    if (!tree.Take(preloadSize, kept ? &entry.Preload : nullptr))
        return TVpkOpenError::Damaged;
    if (!kept)
        return TVpkOpenError::None;
    // Only kept entries count toward MaxVpkEntries, and this check comes before the budget is
    // charged.
    if (Entries.size() >= MaxVpkEntries)
        return TVpkOpenError::TooLarge;
    // An entry with a 20-byte path and 100 preload bytes charges 96 + 20 + 100 = 216.
    if (budget && !budget->Spend(KeptEntryMemory + path.size() + entry.Preload.size(), TReadCost::Memory))
        return TVpkOpenError::BudgetPassed;
    Entries.emplace(path, std::move(entry));
    return TVpkOpenError::None;
}

std::filesystem::path TVpkArchive::ArchivePath(std::uint16_t index) const
{
    std::string stem = DirectoryFile.stem().string();
    // Drops "dir" and keeps the "_"; callers first check that the stem ends in "_dir", as Read and
    // HoldsDataOf do.
    stem.resize(stem.size() - std::string_view("dir").size());
    std::string number = std::to_string(index);
    // Pads the index to three digits: index 7 of "pak01_dir.vpk" gives "pak01_007.vpk", while 1234
    // keeps its four digits.
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    return DirectoryFile.parent_path() / (stem + number + DirectoryFile.extension().string());
}

bool TVpkArchive::Lists(std::string_view path) const
{
    return Entries.contains(ToLowerString(std::string(path)));
}

bool TVpkArchive::HoldsDataOf(std::string_view path) const
{
    const auto found = Entries.find(ToLowerString(std::string(path)));
    if (found == Entries.end())
        return false;
    const TEntry& entry = found->second;
    // All of a zero-length entry lies in its preload, already in memory.
    if (entry.Length == 0)
        return true;
    if (entry.ArchiveIndex == InlineArchive)
        return RangeInside(DirectoryFile, InlineDataStart + entry.Offset, entry.Length);
    // Checks only that the bytes exist; only Read checks their CRC.
    return DirectoryFile.stem().string().ends_with("_dir") &&
           RangeInside(ArchivePath(entry.ArchiveIndex), entry.Offset, entry.Length);
}

bool TVpkArchive::ListsAnyOf(const TVpkEntryFilter& paths) const
{
    // The filter sees the stored paths, already converted by ToLowerString.
    return std::any_of(Entries.begin(), Entries.end(), [&paths](const auto& entry) { return paths(entry.first); });
}

std::uint64_t TVpkArchive::SizeOf(std::string_view path) const
{
    const auto found = Entries.find(ToLowerString(std::string(path)));
    // An unlisted path gives 0, the same as a listed empty entry.
    return found == Entries.end() ? 0 : found->second.Preload.size() + std::uint64_t(found->second.Length);
}

std::optional<std::string> TVpkArchive::Read(std::string_view path, TReadBudget* budget) const
{
    const auto found = Entries.find(ToLowerString(std::string(path)));
    if (found == Entries.end())
        return std::nullopt;
    const TEntry& entry = found->second;
    // MaxVpkEntrySize limits only the length outside the preload. The budget is charged for both
    // parts before any read, and stays charged if the read then fails.
    if (entry.Length > MaxVpkEntrySize || (budget && !budget->Spend(entry.Preload.size() + entry.Length)))
        return std::nullopt;
    std::string bytes = entry.Preload;
    if (entry.Length > 0) {
        const bool inlineData = entry.ArchiveIndex == InlineArchive;
        // Numbered archives exist only beside a directory named "..._dir".
        if (!inlineData && !DirectoryFile.stem().string().ends_with("_dir"))
            return std::nullopt;
        const std::optional<std::string> data =
            inlineData ? ReadFileRange(DirectoryFile, InlineDataStart + entry.Offset, entry.Length)
                       : ReadFileRange(ArchivePath(entry.ArchiveIndex), entry.Offset, entry.Length);
        // A range past the file's end, or a read error, gives nothing.
        if (!data)
            return std::nullopt;
        bytes += *data;
    }
    // A CRC mismatch over the preload and data together gives nothing rather than the bytes.
    if (Crc32(bytes) != entry.Crc)
        return std::nullopt;
    return bytes;
}

} // namespace NS_KVX
