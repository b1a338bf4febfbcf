#pragma once
// A fixture for painters that read the program's settings: it hands out the
// HUD build in use and puts the settings back as they were after each test.
// Also the colour a translucent model colour leaves on the canvas.

#include <gtest/gtest.h>

#include <QColor>

#include "model/AppSettings.h"
#include "packdata/AppData.h"

namespace KvxTest {

// What a model colour shows when painted over an opaque colour.
inline QColor Over(const NS_KVX::TRgbaColor& c, QColor below)
{
    const auto mix = [&](int top, int under) { return (top * c.A + under * (255 - c.A) + 127) / 255; };
    return QColor(mix(c.R, below.red()), mix(c.G, below.green()), mix(c.B, below.blue()));
}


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
