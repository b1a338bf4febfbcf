#pragma once
// The state the whole program shares: one object, `AppData`, reached directly.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/AppSettings.h"
#include "model/ByteBuffer.h"
#include "model/PreviewOptions.h"
#include "packdata/HudConfigParts.h"
#include "packdata/PackSource.h"
#include "packdata/PackedFileReader.h"

namespace NS_KVX {

class TAppData {
public:
    // Set once by the start-up; ends in "/". Every data file is looked up in it.
    std::filesystem::path DataFolder;
    TPackedFileReader Reader;
    // Loaded by the start-up from the data folder.
    THudConfigParts Parts;
    // The interface image pack, found by the start-up; its pictures are read
    // from it one at a time when asked for. Empty while there is none.
    std::filesystem::path ImgResources;
    TAppSettings Settings;
    TPreviewOptions PreviewOptions;
    // Set during the start-up and while a long task runs; the page bar and the
    // main window's close wait for it.
    bool Busy = false;

    TAppData() = default;
    TAppData(const TAppData&) = delete;
    TAppData& operator=(const TAppData&) = delete;

    // Takes the image pack of the data folder as ImgResources, replacing what
    // it held. False (and none held) when the pack is missing, unreadable or
    // empty. Its pictures are not read here: reading the whole pack up front
    // was a large part of the start-up's time.
    bool LoadImageResources();

    // The data folder, its reader and its parts, as the writers of game files
    // are handed them.
    TPackSource Packs() const { return {DataFolder, Reader, Parts}; }
};

inline constexpr std::string_view ImgResourcesPackName = "ImgResources.kelmsdata";

extern TAppData AppData;

} // namespace NS_KVX
