#pragma once
// A fixture for painters: the settings and preview options each test hands
// them, and the HUD build in use.
// Also the colour a translucent model colour leaves on the canvas.

#include <gtest/gtest.h>

#include <QColor>

#include "model/AppSettings.h"
#include "model/PreviewOptions.h"

namespace KvxTest {

// What a model colour shows when painted over an opaque colour.
inline QColor Over(const NS_KVX::TRgbaColor& c, QColor below)
{
    const auto mix = [&](int top, int under) { return (top * c.A + under * (255 - c.A) + 127) / 255; };
    return QColor(mix(c.R, below.red()), mix(c.G, below.green()), mix(c.B, below.blue()));
}


class PreviewSettingsFixture : public ::testing::Test {
protected:
    // What the painters are handed; the program's own settings stay untouched.
    NS_KVX::TAppSettings& Settings() { return PaintedSettings; }
    NS_KVX::TPreviewOptions& Options() { return PaintedOptions; }

    // The user's first build, made the HUD in use.
    NS_KVX::THudBuilderSettings& ActiveHud()
    {
        Settings().HudBuilder.HudStyle = 0;
        Settings().HudBuilder.UseCustomHud = 1;
        Settings().HudBuilder.CustomHudIndex = 0;
        return Settings().HudBuilder.CustomVeze[0];
    }
    // The HUD in use, whichever it is.
    const NS_KVX::THudBuilderSettings& HudInUse() const { return *NS_KVX::GetActiveHud(PaintedSettings); }

private:
    NS_KVX::TAppSettings PaintedSettings;
    NS_KVX::TPreviewOptions PaintedOptions;
};

} // namespace KvxTest
