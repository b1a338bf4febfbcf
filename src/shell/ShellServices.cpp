#include "shell/ShellServices.h"

#include <QPainter>
#include <system_error>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/Dialogs.h"
#include "shell/ShellTexts.h"

namespace {

using namespace NS_KVX;

QColor ToQColor(const TRgbaColor& color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

// The first step of the real start-up, enough to find the skin.
bool TakeCurrentDirectoryAsDataFolder(QWidget* owner)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
        Dialogs::ShowWarning(owner, Dialogs::ErrorCaption,
                             ShellTexts::InitErrorPrefix.toString() + QString::fromStdString(error.message()));
        return false;
    }
    AppData.DataFolder = folder / "";
    return true;
}

void PaintHudBackground(QPainter& painter, const QRect& bounds, const THudBuilderSettings*, const QPixmap* background)
{
    if (background && !background->isNull())
        painter.drawPixmap(bounds, *background);
    else
        painter.fillRect(bounds, ToQColor(AppData.Settings.HudBuilder.PreviewBackgroundColor));
}

void PaintThemeBackground(QPainter& painter, const QRect& bounds, const TRgbaColor* background, const TGuiThemeColors*)
{
    if (background)
        painter.fillRect(bounds, ToQColor(*background));
}

} // namespace

TShellServices TShellServices::Defaults()
{
    TShellServices services;
    services.InitApplicationResources = &TakeCurrentDirectoryAsDataFolder;
    services.LoadImage = [](std::uint16_t) { return QPixmap(); };
    services.DrawHudPreview = &PaintHudBackground;
    services.DrawGuiThemePreview = &PaintThemeBackground;
    return services;
}

TShellServices& ShellServices()
{
    static TShellServices services = TShellServices::Defaults();
    return services;
}
