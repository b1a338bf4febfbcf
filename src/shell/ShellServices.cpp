/*
 * Builds the default service callbacks, each forwarding to the program's own function, and keeps
 * one process-wide TShellServices. That object is made from the defaults on first use and handed
 * out by non-const reference, so any entry can be replaced.
 */
#include "shell/ShellServices.h"

#include <QPainter>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "packdata/gui/Images.h"
#include "packdata/gui/StartUp.h"
#include "preview/HudPreview.h"
#include "settings/SettingsSave.h"

namespace {

using namespace NS_KVX;

QColor ToQColor(const TRgbaColor& color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

// Only the background is painted; the theme colours are ignored, and a null background paints
// nothing.
void PaintThemeBackground(QPainter& painter, const QRect& bounds, const TRgbaColor* background, const TGuiThemeColors*)
{
    if (background)
        painter.fillRect(bounds, ToQColor(*background));
}

} // namespace

TShellServices TShellServices::Defaults()
{
    TShellServices services;
    services.InitApplicationResources = [](QWidget* owner) { return NS_KVX::InitApplicationResources(owner); };
    services.SaveSettings = &NS_KVX::SaveSettings;
    services.LoadImage = [](std::uint16_t index) {
        QPixmap image;
        NS_KVX::LoadImage(index, image);
        return image;
    };
    services.DrawHudPreview = [](QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud,
                                 const QPixmap* background) {
        NS_KVX::DrawHudPreview(painter, bounds, hud, background);
    };
    services.DrawGuiThemePreview = &PaintThemeBackground;
    return services;
}

TShellServices& ShellServices()
{
    // Built on the first call, so replacing an entry before that point is impossible; later calls
    // return the same object.
    static TShellServices services = TShellServices::Defaults();
    return services;
}
