#pragma once
// Where the shipped packs and the template parts are read from: a data folder,
// the reader of its packs and the parts dictionary loaded from it. Handed to
// every writer of game files, so that none reaches for the program's state and
// a test can hand a pack source of its own.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/ByteBuffer.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackedFileReader.h"

namespace NS_KVX {

// Refers to the three, which outlive it; reading changes none of them, so any
// thread may read through it once they are loaded.
class TPackSource {
public:
    TPackSource(const std::filesystem::path& dataFolder, const TPackedFileReader& reader, const THudConfigParts& parts)
        : Folder(&dataFolder), Reader(&reader), PartsOf(&parts)
    {
    }

    const std::filesystem::path& DataFolder() const { return *Folder; }
    const THudConfigParts& Parts() const { return *PartsOf; }

    // Entry `index` of the pack of that name in the data folder; empty on any failure.
    TByteBuffer ReadEntry(std::string_view packFileName, std::uint16_t index) const
    {
        return Reader->ReadEntryFromFile(*Folder / packFileName, index);
    }

private:
    const std::filesystem::path* Folder;
    const TPackedFileReader* Reader;
    const THudConfigParts* PartsOf;
};

} // namespace NS_KVX
