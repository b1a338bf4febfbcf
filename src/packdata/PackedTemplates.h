#pragma once
// Entries of the packed data files as game files: fetched by position, their
// placeholders filled, handed back as text or written to a file.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "files/FileWriter.h"
#include "packdata/PackSource.h"

namespace NS_KVX {

// An entry position in one pack; the type alone says which pack is read.
enum class TFontsDirFileIndex : std::uint16_t {};
enum class TCfgDirFileIndex : std::uint16_t {};
enum class THudTexturesFileIndex : std::uint16_t {};
enum class TMainMenuTexturesFileIndex : std::uint16_t {};
enum class TResourceDirFileIndex : std::uint16_t {};
enum class TScriptsDirFileIndex : std::uint16_t {};

// The (placeholder, value) pairs of one template.
using TPlaceholderList = std::vector<std::pair<std::string, std::string>>;
using TPlaceholderViews = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The pack file name (no folder) that a tag type reads; "Error!" for any other type.
template <typename TTag> constexpr std::string_view PackedFileName()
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

// The text with every placeholder of the list replaced by its value in one
// scan from left to right. Text that a value brings in is never searched
// again, so a value (a user's font name, a part filled before) may hold any
// placeholder's token or "$&" and comes out exactly as it stands. Where two
// placeholders start at one place the longer one is taken; a placeholder
// listed twice takes its first value; an empty placeholder is never found.
std::string FillPlaceholders(std::string_view text, const TPlaceholderList& placeholders);
std::string FillPlaceholders(std::string_view text, TPlaceholderViews placeholders);

// The entry's bytes from the pack of that name, as a narrow text with the
// placeholders of the list filled; empty when the entry cannot be read.
std::string ReadPackedEntryWithReplacements(const TPackSource& packs, std::uint16_t index,
                                            std::string_view packFileName, const TPlaceholderList& placeholders);

// Stores that text in `output` (emptied on failure); true when it is not empty.
bool ReadPackedEntryText(const TPackSource& packs, std::uint16_t index, std::string& output,
                         std::string_view packFileName, const TPlaceholderList& placeholders);

// Writes the filled entry to `target` through `out`. False, and nothing
// written, when the text is empty; false when the file cannot be written.
bool WritePackedEntry(const TPackSource& packs, std::uint16_t index, std::string_view packFileName,
                      const std::filesystem::path& target, const TPlaceholderList& placeholders, TFileWriter& out);

// Entries of one pack, each read whole (empty on failure), the later ones
// on threads of their own while the first is read here: large entries
// take as long as the largest alone.
std::vector<TByteBuffer> ReadPackedEntriesSideBySide(const TPackSource& packs, std::string_view packFileName,
                                                     const std::vector<std::uint16_t>& indices);

template <typename TTag>
bool ExtractPackedEntry(const TPackSource& packs, TTag index, const std::filesystem::path& target,
                        const TPlaceholderList& placeholders, TFileWriter& out)
{
    static_assert(PackedFileName<TTag>() != "Error!", "not a pack tag type");
    return WritePackedEntry(packs, static_cast<std::uint16_t>(index), PackedFileName<TTag>(), target, placeholders,
                            out);
}

} // namespace NS_KVX
