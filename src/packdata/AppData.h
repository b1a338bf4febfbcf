#pragma once
// The state the whole program shares: one object, `AppData`, reached directly.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "model/AppSettings.h"
#include "model/ByteBuffer.h"
#include "model/PreviewOptions.h"
#include "packdata/PackedFileReader.h"

namespace NS_KVX {

// The page a selection page asks the main window to open next.
using TPageSwitchRequest = std::uint16_t;
namespace PageSwitchRequests {
inline constexpr TPageSwitchRequest None = 0;
inline constexpr TPageSwitchRequest HudBuilder = 1;
inline constexpr TPageSwitchRequest GuiThemeEditor = 2;
} // namespace PageSwitchRequests

class TAppData {
public:
    TPageSwitchRequest PageSwitchRequest = PageSwitchRequests::None;
    // Set once by the start-up; ends in "/". Every data file is looked up in it.
    std::filesystem::path DataFolder;
    TPackedFileReader Reader;
    // The whole interface image pack, read once by the start-up.
    TByteBuffer ImgResources;
    TAppSettings Settings;
    TPreviewOptions PreviewOptions;
    // Set during the start-up and while a long task runs; the page bar and the
    // main window's close wait for it.
    bool Busy = false;

    TAppData() = default;
    TAppData(const TAppData&) = delete;
    TAppData& operator=(const TAppData&) = delete;

    // Reads the whole image pack of the data folder into ImgResources,
    // replacing what it held. False when the pack is missing, unreadable or empty.
    bool LoadImageResources();
};

inline constexpr std::string_view ImgResourcesPackName = "ImgResources.kelmsdata";

extern TAppData AppData;

} // namespace NS_KVX
