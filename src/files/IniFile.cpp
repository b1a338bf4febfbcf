#include "files/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unordered_set>
#include <utility>

#include "files/AtomicFile.h"
#include "files/RegularFile.h"
#include "model/TextConversions.h"
#include "model/TextUtf8.h"

namespace NS_KVX {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view LineEnd = u"\r\n";

// ---- Letter case ------------------------------------------------------------

// Upper-case letters and how far their lower case lies; a paired range
// alternates upper and lower case, starting with upper case at first.
struct TCaseRange {
    char16_t first;
    char16_t last;
    char16_t offset;
    bool paired;
};

constexpr TCaseRange CaseRanges[] = {
    {u'A', u'Z', 32, false},     {0x00C0, 0x00D6, 32, false}, {0x00D8, 0x00DE, 32, false}, {0x0100, 0x012F, 1, true},
    {0x0132, 0x0137, 1, true},   {0x0139, 0x0148, 1, true},   {0x014A, 0x0177, 1, true},   {0x0179, 0x017E, 1, true},
    {0x0391, 0x03A1, 32, false}, {0x03A3, 0x03AB, 32, false}, {0x0400, 0x040F, 80, false}, {0x0410, 0x042F, 32, false},
    {0x0460, 0x0481, 1, true},   {0x048A, 0x04BF, 1, true},   {0x04C1, 0x04CE, 1, true},   {0x04D0, 0x052F, 1, true},
};

char16_t FoldLetter(char16_t c)
{
    if (c < 0x80) // nearly every name is ASCII
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    for (const TCaseRange& range : CaseRanges) {
        if (c < range.first || c > range.last)
            continue;
        if (range.paired && (c - range.first) % 2 != 0)
            return c;
        return char16_t(c + range.offset);
    }
    return c;
}

std::u16string Fold(std::u16string_view text)
{
    std::u16string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldLetter);
    return folded;
}

// ---- Line syntax ------------------------------------------------------------

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r';
}

std::u16string_view Trim(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

bool IsQuoted(std::u16string_view text)
{
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

bool IsHeaderLine(std::u16string_view line)
{
    const std::u16string_view trimmed = Trim(line);
    return !trimmed.empty() && trimmed.front() == u'[';
}

// "[Name]" gives "Name"; text after the first "]" is not part of it.
std::u16string_view SectionNameOf(std::u16string_view headerLine)
{
    std::u16string_view body = Trim(headerLine).substr(1);
    return Trim(body.substr(0, body.find(u']')));
}

bool IsCommentStart(char16_t c)
{
    return c == u';' || c == u'#';
}

// The key of a "key=value" line; empty for every other line.
std::u16string_view KeyOf(std::u16string_view line)
{
    const std::u16string_view trimmed = Trim(line);
    if (trimmed.empty() || IsCommentStart(trimmed.front()))
        return {};
    const std::size_t equals = trimmed.find(u'=');
    return equals == std::u16string_view::npos ? std::u16string_view{} : Trim(trimmed.substr(0, equals));
}

std::u16string_view ValueOf(std::u16string_view keyLine)
{
    std::u16string_view value = Trim(keyLine.substr(keyLine.find(u'=') + 1));
    if (IsQuoted(value))
        value = value.substr(1, value.size() - 2);
    return value;
}

// A value the reader would trim or unquote goes in quotes so it reads back unchanged.
std::u16string StoredValue(std::u16string_view value)
{
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
    if (!needsQuotes)
        return std::u16string(value);
    return u"\"" + std::u16string(value) + u"\"";
}

bool HasLineBreakOrNul(std::u16string_view text)
{
    return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string_view::npos;
}

// ---- Numbers ----------------------------------------------------------------

// Delphi's StrToIntDef: optional sign, then decimal digits, or "$" or "0x"
// and hexadecimal digits standing for a 32-bit pattern.
std::optional<std::int32_t> ParseInteger(std::u16string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with(u"$")) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (const char16_t c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    const std::uint32_t pattern = negative ? 0u - std::uint32_t(magnitude) : std::uint32_t(magnitude);
    return std::int32_t(pattern);
}

std::int32_t IntegerOrDefault(std::optional<std::u16string_view> text, std::int32_t defaultValue)
{
    return text ? ParseInteger(*text).value_or(defaultValue) : defaultValue;
}

std::u16string DecimalText(std::int32_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// ---- Encodings --------------------------------------------------------------
//
// Every file reads back as what a save of it writes, whatever its bytes:
// - A file is UTF-16LE only when its first two bytes are FF FE; any other file is UTF-8.
// - NULs carry nothing: every NUL byte (or UTF-16 unit) is dropped before the text
//   is decoded, so the bytes on both sides of one decode as they will after a save.
// - Byte-order marks at the start carry nothing: every leading EF BB BF and FF FE
//   (every leading U+FEFF in UTF-16) is skipped, so a saved file never starts with
//   a mark that would change how it is read.
// - A byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF and is written
//   back as the same byte, so a file in another encoding is never mangled.
// - A lone surrogate of a UTF-16 file becomes U+FFFD; a write of text that would
//   not read back as itself (a lone surrogate, escaped bytes that form UTF-8) is refused.

constexpr char16_t EscapedByteBase = 0xDC00;
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char16_t ByteOrderMark = 0xFEFF;

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool IsEscapedByte(char32_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}

void AppendCodePoint(char32_t c, std::u16string& out)
{
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
}

// Length, payload bits of the lead byte and smallest code point of a sequence.
struct TUtf8Lead {
    int length;
    char32_t bits;
    char32_t minimum;
};

TUtf8Lead Utf8Lead(unsigned char b)
{
    if ((b & 0xE0) == 0xC0)
        return {2, char32_t(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0)
        return {3, char32_t(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0)
        return {4, char32_t(b & 0x07), 0x10000};
    return {0, 0, 0};
}

// The code point of the sequence at bytes[0], or nothing when it is not valid UTF-8.
std::optional<char32_t> DecodeSequence(std::string_view bytes, int length, char32_t codePoint, char32_t minimum)
{
    if (length == 0 || bytes.size() < std::size_t(length))
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[std::size_t(i)]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return codePoint;
}

std::u16string DecodeUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto b = static_cast<unsigned char>(bytes.front());
        if (b < 0x80) {
            text += char16_t(b);
            bytes.remove_prefix(1);
            continue;
        }
        const TUtf8Lead lead = Utf8Lead(b);
        if (const auto codePoint = DecodeSequence(bytes, lead.length, lead.bits, lead.minimum)) {
            AppendCodePoint(*codePoint, text);
            bytes.remove_prefix(std::size_t(lead.length));
        } else {
            text += char16_t(EscapedByteBase + b);
            bytes.remove_prefix(1);
        }
    }
    return text;
}

// Drops NUL units and leading marks, and replaces lone surrogates.
std::u16string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto unit =
            char16_t(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (unit != u'\0' && !(unit == ByteOrderMark && units.empty()))
            units += unit;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            ++i;
        else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i]))
            units[i] = char16_t(ReplacementCharacter);
    }
    return units;
}

std::string_view SkipLeadingMarks(std::string_view bytes)
{
    constexpr std::string_view marks[] = {"\xEF\xBB\xBF", "\xFF\xFE"};
    for (bool skipped = true; skipped;) {
        skipped = false;
        for (const std::string_view mark : marks) {
            if (bytes.starts_with(mark)) {
                bytes.remove_prefix(mark.size());
                skipped = true;
            }
        }
    }
    return bytes;
}

// Drops the NULs of bytes in place.
std::u16string DecodeFileText(std::string& bytes)
{
    const bool utf16 = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    if (utf16)
        return DecodeUtf16Le(std::string_view(bytes).substr(2));
    std::erase(bytes, '\0');
    return DecodeUtf8(SkipLeadingMarks(bytes));
}

void AppendEncoded(std::u16string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsEscapedByte(c)) {
            out += char(c - EscapedByteBase);
            continue;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = ReplacementCharacter;
        }
        AppendUtf8(out, c);
    }
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    AppendEncoded(text, out);
    return out;
}

// ---- File access ------------------------------------------------------------

// The file's bytes; none when neither it nor its folder exists.
std::string ReadExistingFile(const fs::path& path)
{
    const TRegularFile file(path);
    if (file.Error() == TFileOpenError::Missing)
        return {};
    std::string bytes;
    if (!file.IsOpen() || !file.ReadAll(bytes))
        throw EIniFileException("Cannot read \"" + path.string() +
                                "\": " + (file.IsOpen() ? std::string(std::strerror(errno)) : file.ErrorText()));
    return bytes;
}

// ---- Name checks ------------------------------------------------------------

[[noreturn]] void ThrowRefused(const char* what, std::u16string_view text)
{
    throw EIniFileException(std::string("Cannot store ") + what + " \"" + Utf8(text) + "\" in an ini file");
}

// Text that a file read gives back unchanged: no line break or NUL, and bytes
// that decode to the same text again.
bool StoresAsItself(std::u16string_view text)
{
    return !HasLineBreakOrNul(text) && DecodeUtf8(Utf8(text)) == text;
}

bool IsNameThatReadsBack(std::u16string_view name)
{
    return !name.empty() && Trim(name) == name && StoresAsItself(name);
}

void CheckSectionName(std::u16string_view section)
{
    if (!IsNameThatReadsBack(section) || section.find(u']') != std::u16string_view::npos)
        ThrowRefused("the section name", section);
}

void CheckKey(std::u16string_view key)
{
    if (!IsNameThatReadsBack(key) || key.find(u'=') != std::u16string_view::npos || key.front() == u'[' ||
        IsCommentStart(key.front()))
        ThrowRefused("the key", key);
}

void CheckValue(std::u16string_view value)
{
    if (!StoresAsItself(value))
        ThrowRefused("a line break, a NUL or a lone surrogate in the value", value);
}

} // namespace

// ---- TIniFile ---------------------------------------------------------------

TIniFile::TIniFile(std::filesystem::path fileName, TIniHooks hooks)
    : FilePath(std::move(fileName)), Hooks(std::move(hooks))
{
    Parse(ReadExistingFile(FilePath));
}

std::string TIniFile::ReadFileBytes(const std::filesystem::path& path)
{
    return ReadExistingFile(path);
}

TIniFile::TIniFile(std::filesystem::path fileName, std::string bytes, TIniHooks hooks)
    : FilePath(std::move(fileName)), Hooks(std::move(hooks))
{
    Parse(std::move(bytes));
}

TIniFile::~TIniFile()
{
    if (!Dirty)
        return;
    try {
        BeforeAccess(TIniAccess::Flush);
        Flush();
    } catch (...) {
        // Nobody is left to tell; callers that care have called UpdateFile.
    }
}

void TIniFile::Parse(std::string bytes)
{
    Sections.assign(1, TSection{}); // the lines before the first section
    SectionIndex = {};
    const std::u16string decoded = DecodeFileText(bytes);
    std::u16string_view text = decoded;
    while (!text.empty()) {
        // CR LF, LF or a lone CR ends a line, so no value read here can hold
        // a line break that a later write would refuse.
        const std::size_t end = text.find_first_of(u"\r\n");
        const std::u16string_view line = text.substr(0, end);
        std::size_t next = end == std::u16string_view::npos ? text.size() : end + 1;
        if (end != std::u16string_view::npos && text[end] == u'\r' && next < text.size() && text[next] == u'\n')
            ++next;
        text.remove_prefix(next);
        if (IsHeaderLine(line)) {
            Sections.push_back(TSection{std::u16string(line), Fold(SectionNameOf(line)), {}, {}});
            continue;
        }
        Sections.back().Lines.push_back(TLine{std::u16string(line), Fold(KeyOf(line))});
    }
}

const TIniFile::TSection* TIniFile::FindSection(std::u16string_view section) const
{
    if (!SectionIndex.Built) {
        SectionIndex.First.clear();
        for (std::size_t i = 1; i < Sections.size(); ++i)
            SectionIndex.First.try_emplace(Sections[i].FoldedName, i);
        SectionIndex.Built = true;
    }
    const auto found = SectionIndex.First.find(Fold(section));
    return found == SectionIndex.First.end() ? nullptr : &Sections[found->second];
}

std::optional<std::size_t> TIniFile::FindKeyLine(const TSection& section, const std::u16string& foldedKey)
{
    TFirstIndex& keys = section.Keys;
    if (!keys.Built) {
        keys.First.clear();
        for (std::size_t i = 0; i < section.Lines.size(); ++i)
            if (!section.Lines[i].FoldedKey.empty())
                keys.First.try_emplace(section.Lines[i].FoldedKey, i);
        keys.Built = true;
    }
    const auto found = keys.First.find(foldedKey);
    return found == keys.First.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

TIniFile::TSection* TIniFile::FindSection(std::u16string_view section)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(section));
}

std::optional<std::u16string_view> TIniFile::FindValue(std::u16string_view section, std::u16string_view key) const
{
    const TSection* found = FindSection(section);
    if (found == nullptr || key.empty())
        return std::nullopt;
    const std::optional<std::size_t> line = FindKeyLine(*found, Fold(key));
    return line ? std::optional(ValueOf(found->Lines[*line].Text)) : std::nullopt;
}

std::u16string TIniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view defaultValue) const
{
    BeforeAccess(TIniAccess::Read, section, key);
    return std::u16string(FindValue(section, key).value_or(defaultValue));
}

std::int32_t TIniFile::ReadInteger(std::u16string_view section, std::u16string_view key,
                                   std::int32_t defaultValue) const
{
    BeforeAccess(TIniAccess::Read, section, key);
    return IntegerOrDefault(FindValue(section, key), defaultValue);
}

bool TIniFile::ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const
{
    BeforeAccess(TIniAccess::Read, section, key);
    return IntegerOrDefault(FindValue(section, key), defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::u16string_view section) const
{
    BeforeAccess(TIniAccess::Read, section);
    const TSection* found = FindSection(section);
    return found != nullptr && std::any_of(found->Lines.begin(), found->Lines.end(),
                                           [](const TLine& line) { return !line.FoldedKey.empty(); });
}

bool TIniFile::ValueExists(std::u16string_view section, std::u16string_view key) const
{
    BeforeAccess(TIniAccess::Read, section, key);
    return FindValue(section, key).has_value();
}

std::vector<std::u16string> TIniFile::ReadSection(std::u16string_view section) const
{
    BeforeAccess(TIniAccess::Read, section);
    std::vector<std::u16string> keys;
    const TSection* found = FindSection(section);
    if (found == nullptr)
        return keys;
    std::unordered_set<std::u16string_view> seen;
    for (const TLine& line : found->Lines)
        if (!line.FoldedKey.empty() && seen.insert(line.FoldedKey).second)
            keys.emplace_back(KeyOf(line.Text));
    return keys;
}

TIniFile::TSection& TIniFile::SectionForWrite(std::u16string_view section)
{
    if (TSection* found = FindSection(section))
        return *found;
    Sections.push_back(TSection{u"[" + std::u16string(section) + u"]", Fold(section), {}, {}});
    if (SectionIndex.Built)
        SectionIndex.First.try_emplace(Sections.back().FoldedName, Sections.size() - 1);
    Dirty = true;
    return Sections.back();
}

void TIniFile::WriteString(std::u16string_view section, std::u16string_view key, std::u16string_view value)
{
    BeforeAccess(TIniAccess::Write, section, key);
    CheckSectionName(section);
    CheckKey(key);
    CheckValue(value);
    if (FindValue(section, key) == value)
        return;
    TSection& target = SectionForWrite(section);
    const std::u16string folded = Fold(key);
    if (const std::optional<std::size_t> existing = FindKeyLine(target, folded)) {
        TLine& line = target.Lines[*existing];
        line.Text = std::u16string(KeyOf(line.Text)) + u"=" + StoredValue(value);
    } else {
        // After the section's last line that is not blank, so blank lines before the next section stay there.
        // Only blank lines follow it, so no key's line moves.
        auto position = target.Lines.end();
        while (position != target.Lines.begin() && Trim(std::prev(position)->Text).empty())
            --position;
        const auto inserted =
            target.Lines.insert(position, TLine{std::u16string(key) + u"=" + StoredValue(value), folded});
        target.Keys.First.try_emplace(folded, std::size_t(inserted - target.Lines.begin()));
    }
    Dirty = true;
}

void TIniFile::WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value)
{
    WriteString(section, key, DecimalText(value));
}

void TIniFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value)
{
    WriteString(section, key, value ? u"1" : u"0");
}

void TIniFile::DeleteKey(std::u16string_view section, std::u16string_view key)
{
    BeforeAccess(TIniAccess::Write, section, key);
    TSection* found = FindSection(section);
    if (found == nullptr || key.empty())
        return;
    const std::u16string folded = Fold(key);
    const auto removed = std::erase_if(found->Lines, [&](const TLine& line) { return line.FoldedKey == folded; });
    found->Keys.Built = found->Keys.Built && removed == 0;
    Dirty = Dirty || removed != 0;
}

void TIniFile::EraseSection(std::u16string_view section)
{
    BeforeAccess(TIniAccess::Write, section);
    const std::u16string folded = Fold(section);
    const auto removed =
        std::erase_if(Sections, [&](const TSection& s) { return !s.Header.empty() && s.FoldedName == folded; });
    SectionIndex.Built = SectionIndex.Built && removed == 0;
    Dirty = Dirty || removed != 0;
}

std::string TIniFile::FileBytes() const
{
    std::string bytes;
    const auto appendLine = [&bytes](std::u16string_view line) {
        AppendEncoded(line, bytes);
        AppendEncoded(LineEnd, bytes);
    };
    for (const TSection& section : Sections) {
        if (!section.Header.empty())
            appendLine(section.Header);
        for (const TLine& line : section.Lines)
            appendLine(line.Text);
    }
    return bytes;
}

void TIniFile::Flush()
{
    std::string error;
    if (!WriteFileAtomically(FilePath, FileBytes(), &error))
        throw EIniFileException(error);
    Dirty = false;
}

void TIniFile::UpdateFile()
{
    BeforeAccess(TIniAccess::Flush);
    if (Dirty)
        Flush();
    else
        RemoveAbandonedTempFiles(FilePath);
}

void TIniFile::BeforeAccess(TIniAccess access, std::u16string_view section, std::u16string_view key) const
{
    if (Hooks.BeforeAccess)
        Hooks.BeforeAccess(access, section, key);
}

} // namespace NS_KVX
