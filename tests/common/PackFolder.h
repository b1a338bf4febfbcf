#pragma once
// A data folder as the writers of game files are handed it: the folder, a
// reader of its packs and a parts dictionary, here owned together. Tests hand
// the shipped one, an empty folder, or parts text of their own.

#include <filesystem>
#include <utility>

#include "packdata/HudConfigParts.h"
#include "packdata/PackSource.h"
#include "packdata/PackedFileReader.h"

namespace KvxTest {

class TPackFolder {
public:
    // The folder's parts are loaded when it has them; a folder without them
    // (or a made-up one) starts with no parts.
    explicit TPackFolder(std::filesystem::path folder) : Folder(std::move(folder))
    {
        Reader.LoadZlib();
        NS_KVX::LoadHudConfigParts(Reader, Folder, Parts);
    }

    NS_KVX::TPackSource Packs() const { return {Folder, Reader, Parts}; }
    operator NS_KVX::TPackSource() const { return Packs(); }

    std::filesystem::path Folder;
    NS_KVX::TPackedFileReader Reader;
    NS_KVX::THudConfigParts Parts;
};

// The data folder the build made, loaded once.
inline const TPackFolder& ShippedPackFolder()
{
    static const TPackFolder shipped(KVX_DATA_DIR);
    return shipped;
}

inline NS_KVX::TPackSource ShippedPacks()
{
    return ShippedPackFolder().Packs();
}

} // namespace KvxTest
