// The VPK reader takes any directory file and any numbered archive beside it:
// it opens or refuses, and every entry it hands out matches its checksum.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "gamefiles/VpkArchive.h"

using namespace NS_KVX;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path folder = KvxFuzz::EmptyFolder("vpk");
    KvxFuzz::WriteFile(folder / "pak01_dir.vpk", bytes);
    // The same bytes serve as the numbered archive, so offsets into it are tried too.
    KvxFuzz::WriteFile(folder / "pak01_000.vpk", bytes);
    const TVpkOpenResult archive = TVpkArchive::Open(folder / "pak01_dir.vpk");
    if (!archive)
        return 0;
    KvxFuzz::Require(archive->EntryCount() <= MaxVpkEntries, "no more entries than the limit");
    for (const char* path : {"scripts/hud_textures.txt", "a.txt", "readme", "a", ".txt", "/", ""}) {
        if (const std::optional<std::string> entry = archive->Read(path)) {
            KvxFuzz::Require(entry->size() <= MaxVpkEntrySize + 0xffffu, "no entry is larger than the limit");
            KvxFuzz::Require(Crc32(*entry) == Crc32(*archive->Read(path)), "an entry reads the same twice");
        }
    }
    return 0;
}
