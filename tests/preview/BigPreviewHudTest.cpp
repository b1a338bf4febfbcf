// The program's big preview window draws the HUD in use with the real painter.

#include <gtest/gtest.h>

#include <memory>

#include "PreviewTestSupport.h"
#include "model/AppSettings.h"
#include "preview/HudPreviewScene.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

using namespace NS_KVX;
using namespace KvxTest;

namespace {

TEST(BigPreviewHudTest, ShowsTheActiveHudOfTheSettings)
{
    // Loads the built private fonts before anything paints HUD text.
    LoadBuiltPrivateFonts();
    TShellServicesScope services;
    // Services are reset to their defaults inside the scope, so the window is built from known
    // services.
    ShellServices() = TShellServices::Defaults();
    const TAppSettings settings;
    const THudBuilderSettings* hud = GetActiveHud(settings);
    // The unique_ptr owns the window and deletes it when the test ends.
    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, settings, hud, nullptr));
    window->resize(1300, 400);
    // Only the preview button is grabbed, and the size assertion makes sure the grab matches the
    // widget.
    const QImage image = window->Btn_Preview->grab().toImage();
    ASSERT_EQ(image.size(), window->Btn_Preview->size());

    const QRect bounds(QPoint(0, 0), image.size());
    // This is the same layout function the painter uses, applied to the grab's own bounds, so it
    // tells where each panel must appear.
    const THudPreviewScene scene = LayOutHudPreview(bounds, *hud, settings);
    const TRgbaColor& back = settings.HudBuilder.PreviewBackgroundColor;
    // Tolerance 0 means any pixel that is not exactly the background colour counts as HUD ink.
    const auto isBackground = IsColor(QColor(back.R, back.G, back.B), 0);
    const auto isHud = [&](QColor c) { return !isBackground(c); };
    // Panels and numbers where the layout puts them, plain background above them.
    EXPECT_FALSE(InkBounds(image, isHud, scene.Boxes.Health).isEmpty());
    EXPECT_FALSE(InkBounds(image, isHud, scene.Boxes.Ammo).isEmpty());
    // A strip 20 high near the top, inset 10 from every side, must stay free of HUD ink.
    EXPECT_TRUE(InkBounds(image, isHud, QRect(10, 10, image.width() - 20, 20)).isEmpty());
    EXPECT_EQ(PixelAt(image, 0, 0), QColor(0, 0, 0));
}

} // namespace
