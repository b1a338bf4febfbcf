/*
 * Fills the replaceable service table with the program's real functions, each entry only
 * forwarding to the start-up, settings, image-pack and preview code. ShellServices() builds one
 * table from Defaults() on its first call and hands out that same object for the whole run, so a
 * TShellServicesScope in a test changes what every later caller gets.
 */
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
    // A lambda because the std::function takes two arguments while InitResourcesBeforeFonts takes
    // three; the lambda lets its loader fall back to StoredSettingsLoader. InitPrivateFonts
    // already has the two-argument shape, so its address is stored directly.
    services.InitApplicationResources = [](QWidget* owner, NS_KVX::TAppData& data) {
        return NS_KVX::InitResourcesBeforeFonts(owner, data);
    };
    services.InitPrivateFonts = &NS_KVX::InitPrivateFonts;
    services.SaveSettings = [](const NS_KVX::TAppSettings& settings, const std::filesystem::path& dataFolder) {
        return NS_KVX::SaveSettings(settings, dataFolder);
    };
    services.LoadImage = [](const NS_KVX::TAppData& data, std::uint16_t index) {
        QPixmap image;
        // LoadImage's own result is not checked: whatever it leaves in image is returned, and a
        // pixmap it never set is null.
        NS_KVX::LoadImage(data.Reader, data.ImgResources, index, image);
        return image;
    };
    services.DrawHudPreview = [](QPainter& painter, const QRect& bounds, const NS_KVX::THudBuilderSettings* hud,
                                 const QPixmap* background, const NS_KVX::TAppSettings& settings) {
        NS_KVX::DrawHudPreview(painter, bounds, hud, background, settings);
    };
    services.DrawGuiThemePreview = [](QPainter& painter, const QRect& bounds, const NS_KVX::TRgbaColor* background,
                                      const NS_KVX::TGuiThemeColors* theme, const NS_KVX::TAppSettings& settings) {
        // Of the GUI settings, only RoundCorners reaches the theme painter.
        NS_KVX::DrawGuiThemePreview(painter, bounds, background, theme, settings.GUI.RoundCorners);
    };
    return services;
}

TShellServices& ShellServices()
{
    // A function-local static: built once, on the first call, and that first build is thread-safe
    // under C++11.
    static TShellServices services = TShellServices::Defaults();
    return services;
}
