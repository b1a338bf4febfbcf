// The template-parts text takes any bytes, and every part it holds can be looked up.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "packdata/HudConfigParts.h"

using namespace NS_KVX;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    THudConfigParts parts;
    parts.LoadFromText(text);
    // Every name that follows a begin marker in the text.
    for (std::size_t at = text.find(PartBeginMarker); at != std::string_view::npos;
         at = text.find(PartBeginMarker, at + 1)) {
        const std::size_t start = at + PartBeginMarker.size();
        const std::string name(text.substr(start, text.find_first_of("\r\n", start) - start));
        KvxFuzz::Require(parts.Contains(name) || parts[name].empty(), "a missing part looks up as empty");
    }
    return 0;
}
