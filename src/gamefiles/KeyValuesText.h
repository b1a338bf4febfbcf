#pragma once
// The game's KeyValues text as a tree that keeps what the game reads: keys in
// their order and spelling, values exactly as written between their quotes,
// and the platform conditions ("[$WIN32]") of entries. Comments are not kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NS_KVX {

struct TKeyValuesEntry {
    std::string Key;
    std::string Value; // empty for a block
    std::string Condition; // "$WIN32" or "!$X360", without brackets; empty for none
    bool IsBlock = false;
    std::vector<TKeyValuesEntry> Children;

    // The first child of that key and condition, compared without regard to
    // case as the game does; null when there is none.
    TKeyValuesEntry* Find(std::string_view key, std::string_view condition = {});
    const TKeyValuesEntry* Find(std::string_view key, std::string_view condition = {}) const;

    bool operator==(const TKeyValuesEntry&) const = default;
};

using TKeyValuesList = std::vector<TKeyValuesEntry>;

// Blocks nested deeper than this, or texts larger than this, read as damaged.
inline constexpr std::size_t MaxKeyValuesDepth = 64;
inline constexpr std::size_t MaxKeyValuesTextSize = 32u * 1024 * 1024;

// How a quoted text ends. The engine reads its scripts and ".res" files
// without escape sequences: a backslash is a character like any other and
// the next quote ends the text. Steam's files and the game's localisation
// files keep a quote after a backslash inside the text (left as written).
enum class TKeyValuesEscapes { None, Backslash };

// The entries of the text; nothing when it is not KeyValues (a brace left
// open or unmatched, a key without value, a quote left open). The text ends
// at a zero byte, as it does for the game.
std::optional<TKeyValuesList> ParseKeyValues(std::string_view text,
                                             TKeyValuesEscapes escapes = TKeyValuesEscapes::None);

// The text of the entries: every key and value quoted where quotes can hold
// it (but "#base" and "#include", which the game reads only bare), else bare,
// so that the text parses to the same entries; tabs for nesting, lines ended
// with `lineEnd`.
std::string FormatKeyValues(const TKeyValuesList& entries, std::string_view lineEnd = "\n");

// Whether two keys are the same to the game: ASCII letters in any case.
bool SameKey(std::string_view a, std::string_view b);

} // namespace NS_KVX
