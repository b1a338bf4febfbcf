#pragma once
// The named, reusable text blocks of the game files ("template parts").
//
// All parts live in one text, entry 0 of "HudConfigsParts.kelmsdata", with
// CR LF line ends. A part is the lines between "{BEGIN__<name>" and
// "}END__<name>"; lines outside parts are free comment text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "packdata/PackedFileReader.h"

namespace NS_KVX {

inline constexpr std::string_view HudConfigPartsPackName = "HudConfigsParts.kelmsdata";
inline constexpr std::string_view PartBeginMarker = "{BEGIN__";
inline constexpr std::string_view PartEndMarker = "}END__";

class THudConfigParts {
public:
    // The part's text; an empty text when there is no part of that name.
    // Looking up never changes the dictionary, so any thread may do it once
    // the start-up has loaded it.
    const std::string& operator[](const std::string& name) const;
    bool Contains(const std::string& name) const;
    std::size_t Size() const { return Parts.size(); }
    void Clear() { Parts.clear(); }

    // Clears the dictionary and fills it from a parts text. False at the first
    // format error (the parts read before it stay) and when no part was found.
    // A name defined twice keeps its first text; an unclosed last part is dropped.
    bool LoadFromText(std::string_view text);

private:
    std::unordered_map<std::string, std::string> Parts;
};

// Fills `parts` from the parts pack in `dataFolder`. False when the pack or its
// entry 0 cannot be read (the dictionary is then left as it was) or when
// LoadFromText fails.
bool LoadHudConfigParts(const TPackedFileReader& reader, const std::filesystem::path& dataFolder,
                        THudConfigParts& parts);

} // namespace NS_KVX
