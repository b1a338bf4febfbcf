#pragma once
// The named, reusable text blocks of the game files ("template parts").
//
// All parts live in one text, entry 0 of "HudConfigsParts.kelmsdata", with
// CR LF line ends. A part is the lines between "{BEGIN__<name>" and
// "}END__<name>"; lines outside parts are free comment text.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "packdata/PackedFileReader.h"

namespace NS_KVX {

inline constexpr std::string_view HudConfigPartsPackName = "HudConfigsParts.kelmsdata";
inline constexpr std::string_view PartBeginMarker = "{BEGIN__";
inline constexpr std::string_view PartEndMarker = "}END__";

// Copies share one dictionary, which nothing changes once it is loaded:
// loading again or clearing gives this object another one. A copy handed to
// a work on another thread reads the parts for as long as the work holds it,
// whatever becomes of the object it was copied from.
class THudConfigParts {
public:
    // The part's text; an empty text when there is no part of that name.
    const std::string& operator[](const std::string& name) const;
    bool Contains(const std::string& name) const;
    std::size_t Size() const { return Parts ? Parts->size() : 0; }
    void Clear() { Parts.reset(); }

    // Clears the dictionary and fills it from a parts text. False at the first
    // format error (the parts read before it stay) and when no part was found.
    // A name defined twice keeps its first text; an unclosed last part is dropped.
    bool LoadFromText(std::string_view text);

private:
    using TParts = std::unordered_map<std::string, std::string>;
    std::shared_ptr<const TParts> Parts;
};

// Fills `parts` from the parts pack in `dataFolder`. False when the pack or its
// entry 0 cannot be read (the dictionary is then left as it was) or when
// LoadFromText fails.
bool LoadHudConfigParts(const TPackedFileReader& reader, const std::filesystem::path& dataFolder,
                        THudConfigParts& parts);

} // namespace NS_KVX
