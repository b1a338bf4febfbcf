#pragma once
// The program's state as the start-up makes it, owned by the test: pages and
// the main window are built on it instead of on any shared state.

#include <gtest/gtest.h>

#include "packdata/HudConfigParts.h"
#include "ui/AppData.h"

namespace KvxTest {

// What the start-up loads from the built data folder before the fonts, in its
// order: the data folder, the zlib binding, the image pack and the template
// parts. The settings and preview options stay fresh records, as a first
// start without Config.ini leaves them.
inline void LoadAsStartUp(NS_KVX::TAppData& data)
{
    data.DataFolder = KVX_DATA_DIR;
    ASSERT_TRUE(data.Reader.LoadZlib());
    ASSERT_TRUE(data.LoadImageResources());
    ASSERT_TRUE(NS_KVX::LoadHudConfigParts(data.Reader, data.DataFolder, data.Parts));
}

// A state of the test's own, loaded as the start-up loads it.
class TStartedAppData : public NS_KVX::TAppData {
public:
    TStartedAppData() { LoadAsStartUp(*this); }

    // Settings and preview options back to a first start's, the packs kept.
    void ResetSettings()
    {
        Settings = NS_KVX::TAppSettings();
        PreviewOptions = NS_KVX::TPreviewOptions();
    }
};

} // namespace KvxTest
