#pragma once
// Entries of the packed data files as game files: fetched by position, their
// placeholders filled, handed back as text or written to a file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace NS_KVX {

// An entry position in one pack; the type alone says which pack is read.
enum class TFontsDirFileIndex : std::uint16_t {};
enum class TCfgDirFileIndex : std::uint16_t {};
enum class THudTexturesFileIndex : std::uint16_t {};
enum class TMainMenuTexturesFileIndex : std::uint16_t {};
enum class TResourceDirFileIndex : std::uint16_t {};
enum class TScriptsDirFileIndex : std::uint16_t {};

// (placeholder, value) pairs, applied in list order.
using TPlaceholderList = std::vector<std::pair<std::string, std::string>>;

// The pack file name (no folder) that a tag type reads; "Error!" for any other type.
template <typename TTag>
constexpr std::string_view PackedFileName()
{
    if constexpr (std::is_same_v<TTag, TFontsDirFileIndex>)
        return "Fonts.kelmsdata";
    else if constexpr (std::is_same_v<TTag, TCfgDirFileIndex>)
        return "Cfg.kelmsdata";
    else if constexpr (std::is_same_v<TTag, THudTexturesFileIndex>)
        return "HudTextures.kelmsdata";
    else if constexpr (std::is_same_v<TTag, TMainMenuTexturesFileIndex>)
        return "MainMenuTextures.kelmsdata";
    else if constexpr (std::is_same_v<TTag, TResourceDirFileIndex>)
        return "HudResource.kelmsdata";
    else if constexpr (std::is_same_v<TTag, TScriptsDirFileIndex>)
        return "HudScripts.kelmsdata";
    else
        return "Error!";
}

// Replaces every occurrence of the placeholder, left to right, by the value
// exactly as it stands: nothing in a value (a user's font name with "$&" in it,
// say) is ever read as an instruction. An empty placeholder changes nothing.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);

// The entry's bytes from the pack in AppData's data folder, as a narrow text
// with each pair of the list applied in order; empty when the entry cannot be read.
std::string ReadPackedEntryWithReplacements(std::uint16_t index, std::string_view packFileName,
                                            const TPlaceholderList& placeholders);

// Stores that text in `output` (emptied on failure); true when it is not empty.
bool ReadPackedEntryText(std::uint16_t index, std::string& output, std::string_view packFileName,
                         const TPlaceholderList& placeholders);

// Writes the filled entry to `target`. False, and the target untouched, when
// the text is empty; false when the file cannot be written completely.
bool WritePackedEntry(std::uint16_t index, std::string_view packFileName, const std::filesystem::path& target,
                      const TPlaceholderList& placeholders);

template <typename TTag>
bool ExtractPackedEntry(TTag index, const std::filesystem::path& target, const TPlaceholderList& placeholders)
{
    static_assert(PackedFileName<TTag>() != "Error!", "not a pack tag type");
    return WritePackedEntry(static_cast<std::uint16_t>(index), PackedFileName<TTag>(), target, placeholders);
}

} // namespace NS_KVX
