// Any text as the game's version of a merged file: the KeyValues reader and
// every merge take it without harm, and whatever they write reads again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "gamefiles/GameFileMerge.h"

using namespace NS_KVX;

namespace {

// Our side of the icon-list merge: one icon entry whose font and character the merge brings into
// the game's list.
const std::string OurIcons = "\"sprites/640_hud\"\n{\n\tTextureData\n\t{\n\t\t\"item_healthkit\"\n\t\t{\n"
                             "\t\t\t\"font\" \"KVX_HUD_Icons\"\n\t\t\t\"character\" \"4\"\n\t\t}\n\t}\n}\n";
const std::string OurWeapon = "WeaponData\n{\n\tTextureData\n\t{\n\t\t\"crosshair\"\n\t\t{\n"
                              "\t\t\t\"font\" \"KVX_HUD_AmmoIcons\"\n\t\t\t\"character\" \"E\"\n\t\t}\n\t}\n}\n";
// UTF-16LE text with a byte-order mark. The length is given because the bytes hold zeros, and the
// constructor would otherwise stop at the first one.
const std::string OurTokens = std::string("\xFF\xFE\"\0l\0a\0n\0g\0\"\0{\0\"\0T\0o\0k\0e\0n\0s\0\"\0{\0"
                                          "\"\0K\0\"\0\"\0V\0\"\0}\0}\0",
                                          50);

} // namespace

// libFuzzer calls this once per input, with the input taken as the game's copy of each merged
// file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view game(reinterpret_cast<const char*>(data), size);
    // The round trip is checked only for text the reader accepts; text it refuses is not an error.
    if (const std::optional<TKeyValuesList> parsed = ParseKeyValues(game)) {
        const std::string text = FormatKeyValues(*parsed);
        // The whole optional is compared, so a reparse that fails also breaks the rule.
        KvxFuzz::Require(ParseKeyValues(text) == parsed, "a written text parses to the same entries");
    }
    // A merge may refuse the game's text and give nullopt. Only a merge that succeeds must yield
    // text that parses.
    if (const std::optional<std::string> merged = MergeIconList(game, OurIcons))
        KvxFuzz::Require(ParseKeyValues(*merged).has_value(), "a merged icon list reads again");
    if (const std::optional<std::string> merged = MergeWeaponScript(game, OurWeapon))
        KvxFuzz::Require(ParseKeyValues(*merged).has_value(), "a merged weapon script reads again");
    // The localisation result is checked through its token reader, not the KeyValues parser, since
    // it is UTF-16.
    if (const std::optional<std::string> merged = MergeLocalisation(game, OurTokens))
        KvxFuzz::Require(LocalisationTokens(*merged).has_value(), "a merged localisation file reads again");
    return 0;
}
