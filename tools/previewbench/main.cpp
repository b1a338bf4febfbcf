// Paints the HUD preview at 1280 x 260 and the big preview window at
// 1920 x 1080 a thousand times each and prints the time per frame.
// The GUI theme and scoreboard previews are timed at their page sizes too.
//
//     kvx_previewbench [data folder]
//
// The data folder (default: the one the build made) gives the private fonts.

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "model/AppSettings.h"
#include "packdata/ZlibDll.h"
#include "platform/PrivateFonts.h"
#include "preview/GuiThemePreview.h"
#include "preview/HudPreview.h"
#include "preview/ScoreboardPreview.h"
#include "ui/AppData.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;

constexpr int Frames = 1000;

bool LoadFonts(TAppData& data, const char* dataFolder)
{
    data.DataFolder = dataFolder;
    data.Reader.Zlib = TZlibDll::Instance();
    const TFontResourceNames names = MakeFontResourceNames();
    for (const std::u16string& name : names)
        if (!LoadPrivateFont(data.Packs(), names, name))
            return false;
    return true;
}

// Milliseconds per call of paint, over Frames calls after one warm-up call.
double MillisecondsPerFrame(const std::function<void()>& paint)
{
    paint();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Frames; ++i)
        paint();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / Frames;
}

void Report(const char* what, double milliseconds)
{
    std::printf("%-34s %7.3f ms per frame (%d frames, %s a 60 Hz frame)\n", what, milliseconds, Frames,
                milliseconds < 1000.0 / 60 ? "within" : "OVER");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* dataFolder = argc > 1 ? argv[1] : KVX_DATA_DIR;
    TAppData data;
    if (!LoadFonts(data, dataFolder)) {
        std::fprintf(stderr, "The private fonts could not be loaded from %s\n", dataFolder);
        return 1;
    }
    const THudBuilderSettings* hud = GetActiveHud(data.Settings);

    QImage strip(1280, 260, QImage::Format_ARGB32_Premultiplied);
    Report("HUD preview 1280 x 260:", MillisecondsPerFrame([&] {
               QPainter painter(&strip);
               DrawHudPreview(painter, strip.rect(), hud, nullptr, data.Settings);
           }));

    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, data.Settings, hud, nullptr));
    window->resize(1920, 1080);
    QImage screen(window->size(), QImage::Format_ARGB32_Premultiplied);
    Report("Big preview window 1920 x 1080:", MillisecondsPerFrame([&] { window->render(&screen); }));

    // The theme editor and the scoreboard page fit their previews at 16:9 into a 1280 x 720 page.
    QImage page(1248, 702, QImage::Format_ARGB32_Premultiplied);
    const TRgbaColor themeBackground = data.Settings.GUI.Color_PreviewBg;
    Report("GUI theme preview 1248 x 702:", MillisecondsPerFrame([&] {
               QPainter painter(&page);
               DrawGuiThemePreview(painter, page.rect(), &themeBackground, GetActiveGuiTheme(data.Settings),
                                   data.Settings.GUI.RoundCorners);
           }));
    const TRgbaColor scoreboardBackground = data.Settings.Scoreboard.Color_PreviewBg;
    Report("Scoreboard preview 1248 x 702:", MillisecondsPerFrame([&] {
               QPainter painter(&page);
               DrawScoreboardPreview(painter, page.rect(), data.Settings.Scoreboard, data.Settings.HudBuilder.HudStyle,
                                     &scoreboardBackground, nullptr);
           }));
    return 0;
}
