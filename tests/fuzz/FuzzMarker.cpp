// The install marker's text keeps what it records apart, whatever names it
// holds: contents written and read again are the same contents, and any text
// read, written and read again reads the same. A name that holds a line end,
// a space, an escape or a heading of the marker is still one name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "install/InstallMarker.h"
#include "model/Sha256.h"

using namespace NS_KVX;

namespace {

const std::string Head = "KVX fuzz\nThis folder was installed by KVX.\n";

// The input cut at each byte 0xFF into names, each used in turn.
class TNames {
public:
    explicit TNames(std::string_view data) : Rest(data) {}
    bool Empty() const { return Rest.empty(); }
    std::string Next()
    {
        const std::size_t end = Rest.find('\xff');
        const std::string name(Rest.substr(0, end));
        Rest = end == std::string_view::npos ? std::string_view() : Rest.substr(end + 1);
        return name;
    }

private:
    std::string_view Rest;
};

// Reads, misses, unreadable files and listed files named by the input, in turn.
TMarkerContents ContentsOf(std::string_view data)
{
    TMarkerContents contents;
    contents.Files.emplace();
    TNames names(data);
    for (std::size_t i = 0; !names.Empty() && i < 300; ++i) {
        const std::string name = names.Next();
        const TSearchPathId id = name.size() % 2 == 0 ? TSearchPathId::Game : TSearchPathId::Mod;
        switch (i % 4) {
        case 0: contents.GameReads.push_back({name, id, names.Next(), Sha256Hex(name), names.Next()}); break;
        case 1: contents.GameMisses.push_back({name, id}); break;
        case 2: contents.GameUnreadables.push_back({name, id}); break;
        case 3: (*contents.Files)[name] = {name.size() * 1000003u, Sha256Hex(name)}; break;
        }
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const TMarkerContents contents = ContentsOf(bytes);
    const std::optional<TMarkerContents> read = ParseMarker(MarkerText(Head, contents));
    KvxFuzz::Require(read.has_value(), "a written marker reads as ours");
    KvxFuzz::Require(*read == contents, "written and read again, the contents are the same");

    if (const std::optional<TMarkerContents> text = ParseMarker(bytes)) {
        const std::optional<TMarkerContents> again = ParseMarker(MarkerText(Head, *text));
        KvxFuzz::Require(again.has_value() && *again == *text, "any marker read, written and read again reads the same");
    }
    return 0;
}
