#include "ui/ShellServices.h"

#include <QPainter>

#include "model/AppSettings.h"
#include "platform/Images.h"
#include "preview/GuiThemePreview.h"
#include "preview/HudPreview.h"
#include "settings/SettingsSave.h"
#include "ui/AppData.h"
#include "ui/StartUp.h"

TShellServices TShellServices::Defaults()
{
    TShellServices services;
    services.InitApplicationResources = [](QWidget* owner) { return NS_KVX::InitResourcesBeforeFonts(owner); };
    services.InitPrivateFonts = &NS_KVX::InitPrivateFonts;
    services.SaveSettings = [](const NS_KVX::TAppSettings& settings, const std::filesystem::path& dataFolder) {
        return NS_KVX::SaveSettings(settings, dataFolder);
    };
    services.LoadImage = [](std::uint16_t index) {
        QPixmap image;
        NS_KVX::LoadImage(NS_KVX::AppData.Reader, NS_KVX::AppData.ImgResources, index, image);
        return image;
    };
    services.DrawHudPreview = [](QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings* hud,
                                 const QPixmap* background) {
        NS_KVX::DrawHudPreview(painter, bounds, hud, background, NS_KVX::AppData.Settings);
    };
    services.DrawGuiThemePreview = [](QPainter& painter, const QRect& bounds, const NS_KVX::TRgbaColor* background,
                                      const NS_KVX::TGuiThemeColors* theme) {
        NS_KVX::DrawGuiThemePreview(painter, bounds, background, theme, NS_KVX::AppData.Settings.GUI.RoundCorners);
    };
    return services;
}

TShellServices& ShellServices()
{
    static TShellServices services = TShellServices::Defaults();
    return services;
}
