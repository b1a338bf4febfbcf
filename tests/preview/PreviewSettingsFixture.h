#pragma once
// A fixture for painters that read the program's settings: it hands out the
// HUD build in use and puts the settings back as they were after each test.

#include <gtest/gtest.h>

#include "model/AppSettings.h"
#include "packdata/AppData.h"

namespace KvxTest {

class PreviewSettingsFixture : public ::testing::Test {
protected:
    NS_KVX::TAppSettings& Settings() { return NS_KVX::AppData.Settings; }
    NS_KVX::TPreviewOptions& Options() { return NS_KVX::AppData.PreviewOptions; }

    // The user's first build, made the HUD in use.
    NS_KVX::THudBuilderSettings& ActiveHud()
    {
        Settings().HudBuilder.HudStyle = 0;
        Settings().HudBuilder.UseCustomHud = 1;
        Settings().HudBuilder.CustomHudIndex = 0;
        return Settings().HudBuilder.CustomVeze[0];
    }

    void TearDown() override
    {
        NS_KVX::AppData.Settings = SavedSettings;
        NS_KVX::AppData.PreviewOptions = SavedOptions;
    }

private:
    NS_KVX::TAppSettings SavedSettings = NS_KVX::AppData.Settings;
    NS_KVX::TPreviewOptions SavedOptions = NS_KVX::AppData.PreviewOptions;
};

} // namespace KvxTest
