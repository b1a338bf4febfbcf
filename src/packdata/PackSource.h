#pragma once
// Where the shipped packs and the template parts are read from: a data folder,
// the reader of its packs and the parts dictionary loaded from it. Handed to
// every writer of game files, so that none reaches for the program's state and
// a test can hand a pack source of its own.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "model/ByteBuffer.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackedFileReader.h"

namespace NS_KVX {

// Holds what it reads: the folder's path, a reader of the process's zlib
// binding and the parts dictionary, shared read-only with the one it was made
// from. Reading changes none of them, so a work on another thread may read
// through its own copy for as long as it runs, whatever becomes of the
// program's state meanwhile.
class TPackSource {
public:
    TPackSource(std::filesystem::path dataFolder, const TPackedFileReader& reader, THudConfigParts parts)
        : Folder(std::move(dataFolder)), Reader(reader), PartsOf(std::move(parts))
    {
    }

    const std::filesystem::path& DataFolder() const { return Folder; }
    const THudConfigParts& Parts() const { return PartsOf; }

    // Entry `index` of the pack of that name in the data folder; empty on any failure.
    TByteBuffer ReadEntry(std::string_view packFileName, std::uint16_t index) const
    {
        return Reader.ReadEntryFromFile(Folder / packFileName, index);
    }

private:
    std::filesystem::path Folder;
    TPackedFileReader Reader;
    THudConfigParts PartsOf;
};

} // namespace NS_KVX
