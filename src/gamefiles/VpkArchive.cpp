#include "gamefiles/VpkArchive.h"

#include <array>
#include <fstream>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {

constexpr std::uint16_t InlineArchive = 0x7fff;
constexpr std::uint16_t EntryTerminator = 0xffff;
constexpr std::size_t Version1HeaderSize = 12;
constexpr std::size_t Version2HeaderSize = 28;
// How many entries are parsed between two looks at the budget.
constexpr std::size_t EntriesBetweenLooks = 4096;
// What one kept entry holds besides its path and preload bytes: its node in
// the map and its fields.
constexpr std::uint64_t KeptEntryMemory = 96;

// Reads bytes of a regular file; nothing when the range lies outside it.
std::optional<std::string> ReadFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                         std::uint64_t length)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || offset > size || length > size - offset)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length)))
        return std::nullopt;
    return bytes;
}

// Reads little-endian numbers and zero-ended strings, failing past the end.
class TTreeCursor {
public:
    explicit TTreeCursor(std::string_view bytes) : Bytes(bytes) {}

    template <typename T> bool Number(T& value)
    {
        if (Bytes.size() - Position < sizeof(T))
            return false;
        value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<std::uint64_t>(static_cast<unsigned char>(Bytes[Position + i]))
                                    << (8 * i));
        Position += sizeof(T);
        return true;
    }

    bool String(std::string& text)
    {
        const std::size_t end = Bytes.find('\0', Position);
        if (end == std::string_view::npos)
            return false;
        text.assign(Bytes.substr(Position, end - Position));
        Position = end + 1;
        return true;
    }

    bool Take(std::size_t count, std::string& bytes)
    {
        if (Bytes.size() - Position < count)
            return false;
        bytes.assign(Bytes.substr(Position, count));
        Position += count;
        return true;
    }

private:
    std::string_view Bytes;
    std::size_t Position = 0;
};

// A tree's " " stands for an empty folder or extension.
std::string EntryPath(const std::string& folder, const std::string& name, const std::string& extension)
{
    std::string path = folder == " " || folder.empty() ? std::string() : folder + "/";
    path += name;
    if (extension != " " && !extension.empty())
        path += "." + extension;
    return ToLowerString(path);
}

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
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
    return error == TVpkOpenError::Missing || error == TVpkOpenError::NotVpk || error == TVpkOpenError::Damaged;
}

TVpkOpenResult TVpkArchive::Open(const std::filesystem::path& directoryFile, const TVpkEntryFilter& keep,
                                 TReadBudget* budget)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(directoryFile, error))
        return TVpkOpenError::Missing;
    const std::optional<std::string> header = ReadFileRange(directoryFile, 0, Version1HeaderSize);
    if (!header || LittleEndian32(*header, 0) != VpkSignature)
        return TVpkOpenError::NotVpk;
    const std::uint32_t version = LittleEndian32(*header, 4);
    if (version != 1 && version != 2)
        return TVpkOpenError::NotVpk;
    const std::uint32_t treeSize = LittleEndian32(*header, 8);
    const std::size_t headerSize = version == 1 ? Version1HeaderSize : Version2HeaderSize;
    // A tree that claims more than the file holds is cut short, however large it claims to be.
    const std::uintmax_t fileSize = std::filesystem::file_size(directoryFile, error);
    if (error || fileSize < headerSize + std::uint64_t(treeSize))
        return TVpkOpenError::Damaged;
    if (treeSize > MaxVpkTreeSize)
        return TVpkOpenError::TooLarge;
    if (budget && !budget->Spend(headerSize + std::uint64_t(treeSize)))
        return TVpkOpenError::BudgetPassed;
    const std::optional<std::string> tree = ReadFileRange(directoryFile, headerSize, treeSize);
    if (!tree)
        return TVpkOpenError::Damaged;
    TVpkArchive archive;
    archive.DirectoryFile = directoryFile;
    archive.InlineDataStart = headerSize + std::uint64_t(treeSize);
    if (const TVpkOpenError treeError = archive.ReadTree(*tree, keep, budget); treeError != TVpkOpenError::None)
        return treeError;
    return archive;
}

TVpkOpenError TVpkArchive::ReadTree(std::string_view tree, const TVpkEntryFilter& keep, TReadBudget* budget)
{
    TTreeCursor cursor(tree);
    std::string extension, folder, name;
    std::size_t parsed = 0;
    while (cursor.String(extension) && !extension.empty()) {
        while (cursor.String(folder) && !folder.empty()) {
            while (cursor.String(name) && !name.empty()) {
                TEntry entry;
                std::uint16_t preloadSize = 0, terminator = 0;
                if (!cursor.Number(entry.Crc) || !cursor.Number(preloadSize) || !cursor.Number(entry.ArchiveIndex) ||
                    !cursor.Number(entry.Offset) || !cursor.Number(entry.Length) || !cursor.Number(terminator) ||
                    terminator != EntryTerminator || !cursor.Take(preloadSize, entry.Preload))
                    return TVpkOpenError::Damaged;
                if (++parsed % EntriesBetweenLooks == 0 && budget && !budget->Holds())
                    return TVpkOpenError::BudgetPassed;
                std::string path = EntryPath(folder, name, extension);
                if (keep && !keep(path))
                    continue;
                if (Entries.size() >= MaxVpkEntries)
                    return TVpkOpenError::TooLarge;
                if (budget && !budget->Spend(KeptEntryMemory + path.size() + entry.Preload.size()))
                    return TVpkOpenError::BudgetPassed;
                Entries.try_emplace(std::move(path), std::move(entry));
            }
            if (!name.empty())
                return TVpkOpenError::Damaged;
        }
        if (!folder.empty())
            return TVpkOpenError::Damaged;
    }
    // A tree ends with an empty extension; one cut short is damaged.
    return extension.empty() ? TVpkOpenError::None : TVpkOpenError::Damaged;
}

std::filesystem::path TVpkArchive::ArchivePath(std::uint16_t index) const
{
    std::string stem = DirectoryFile.stem().string();
    stem.resize(stem.size() - std::string_view("dir").size());
    std::string number = std::to_string(index);
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, '0');
    return DirectoryFile.parent_path() / (stem + number + DirectoryFile.extension().string());
}

bool TVpkArchive::Lists(std::string_view path) const
{
    return Entries.contains(ToLowerString(std::string(path)));
}

std::uint64_t TVpkArchive::SizeOf(std::string_view path) const
{
    const auto found = Entries.find(ToLowerString(std::string(path)));
    return found == Entries.end() ? 0 : found->second.Preload.size() + std::uint64_t(found->second.Length);
}

std::optional<std::string> TVpkArchive::Read(std::string_view path, TReadBudget* budget) const
{
    const auto found = Entries.find(ToLowerString(std::string(path)));
    if (found == Entries.end())
        return std::nullopt;
    const TEntry& entry = found->second;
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
        if (!data)
            return std::nullopt;
        bytes += *data;
    }
    if (Crc32(bytes) != entry.Crc)
        return std::nullopt;
    return bytes;
}

} // namespace NS_KVX
