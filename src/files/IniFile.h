#pragma once
// TIniFile: a Windows profile (.ini) file, read and written the way the
// settings files of the Windows build were.
//
// Reading: sections and keys match without regard to letter case (Latin,
// Greek and Cyrillic letters), the first matching section and, in it, the
// first matching key win; values are trimmed and lose one pair of enclosing
// quotes. Files in UTF-8 (with or without BOM) and UTF-16LE with BOM are read;
// bytes that are not UTF-8 come back unchanged when the file is written, and
// any file reads back after a save as it was read before (IniFile.cpp gives
// the rules for marks, NULs and surrogates).
//
// Writing: the whole file lives in memory. Write*, DeleteKey and EraseSection
// change that copy only; UpdateFile writes the file in one piece (UTF-8
// without BOM, CR LF line ends) to a temporary file beside it and renames it
// over the old one, so a crash or a full disk leaves the old file whole, and
// throws EIniFileException when that fails. A save of a few thousand keys
// thus costs one file write per UpdateFile instead of one per key; writers
// that share one object leave the flush to its owner, so that a whole save
// is one replacement. Lines the
// program does not know (other sections and keys, comments, blank lines) stay
// where they are; a new key goes after the last line of its section, a new
// section at the end of the file. A key whose value does not change keeps its
// line as it was, so saving the same settings twice gives the same file.
// Destruction writes pending changes once more and swallows a failure there:
// callers that need to know call UpdateFile.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NS_KVX {

// A file that cannot be read or written, or a section, key or value that
// cannot be stored in an ini line.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TIniAccess : std::uint8_t { Read, Write, Flush };

// What a test hands an ini file (or the code that makes one) to watch it.
struct TIniHooks {
    // Called before every read, write and flush of the file; a hook that
    // throws makes that access fail. Section and key are empty where the
    // access has none.
    std::function<void(TIniAccess access, std::u16string_view section, std::u16string_view key)> BeforeAccess;
};

class TIniFile {
public:
    // Reads the file when it exists; a missing file (or folder) is an empty
    // file. Throws EIniFileException when the path exists but cannot be read,
    // so that a later save can never replace a file it did not see.
    explicit TIniFile(std::filesystem::path fileName, TIniHooks hooks = {});
    // The file as if it held bytes, without reading the disk; UpdateFile then
    // writes to fileName as usual.
    TIniFile(std::filesystem::path fileName, std::string bytes, TIniHooks hooks = {});
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::filesystem::path& FileName() const noexcept { return FilePath; }

    // The default when the section or key is missing; an empty value is "".
    std::u16string ReadString(std::u16string_view section, std::u16string_view key,
                              std::u16string_view defaultValue) const;
    // Delphi StrToIntDef: optional sign, then decimal or "$"/"0x" hexadecimal
    // (a 32-bit pattern, so "$FFFFFFFF" is -1); anything else, a missing key
    // or an out-of-range number gives the default.
    std::int32_t ReadInteger(std::u16string_view section, std::u16string_view key, std::int32_t defaultValue) const;
    // ReadInteger with 1 or 0 as the default; every number but 0 is true.
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const;

    // True when the section holds at least one key (Delphi's rule).
    bool SectionExists(std::u16string_view section) const;
    bool ValueExists(std::u16string_view section, std::u16string_view key) const;
    // The keys of the section in file order, each once, as spelt in the file.
    std::vector<std::u16string> ReadSection(std::u16string_view section) const;

    // Throws EIniFileException for a value holding CR, LF, NUL or a lone
    // surrogate, and for a section or key that would not read back as itself. A value that the
    // reader would trim or unquote is stored in quotes, so it reads back as
    // written.
    void WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value);
    void WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);
    void WriteBool(std::u16string_view section, std::u16string_view key, bool value);
    // Every matching key of the first matching section.
    void DeleteKey(std::u16string_view section, std::u16string_view key);
    // Every section of that name, with all its lines.
    void EraseSection(std::u16string_view section);

    // Writes the changes made since the last successful flush; throws
    // EIniFileException when the file cannot be replaced. With nothing to
    // write it still removes what killed writes of the file left behind.
    void UpdateFile();
    // The bytes UpdateFile writes.
    std::string FileBytes() const;
    // Forgets the changes not yet written, so that destruction leaves the file alone.
    void DiscardChanges() noexcept { Dirty = false; }

    // The bytes of the file at path, as the constructor reads them: none for
    // a missing file; throws EIniFileException when it is there but unreadable.
    static std::string ReadFileBytes(const std::filesystem::path& path);

private:
    struct TLine {
        std::u16string Text;
        std::u16string FoldedKey; // empty for anything but a key line
    };
    // Folded name -> index of the first section or line of that name, built on
    // the first lookup, so that reading a file costs time in proportion to it.
    struct TFirstIndex {
        std::unordered_map<std::u16string, std::size_t> First;
        bool Built = false;
    };
    struct TSection {
        std::u16string Header; // the "[...]" line; empty for the lines before the first section
        std::u16string FoldedName;
        std::vector<TLine> Lines;
        mutable TFirstIndex Keys; // of Lines
    };

    void Parse(std::string bytes);
    void Flush();
    void BeforeAccess(TIniAccess access, std::u16string_view section = {}, std::u16string_view key = {}) const;
    const TSection* FindSection(std::u16string_view section) const;
    TSection* FindSection(std::u16string_view section);
    static std::optional<std::size_t> FindKeyLine(const TSection& section, const std::u16string& foldedKey);
    std::optional<std::u16string_view> FindValue(std::u16string_view section, std::u16string_view key) const;
    TSection& SectionForWrite(std::u16string_view section);

    std::filesystem::path FilePath;
    TIniHooks Hooks;
    std::vector<TSection> Sections;
    mutable TFirstIndex SectionIndex; // of Sections past the first
    bool Dirty = false;
};

} // namespace NS_KVX
