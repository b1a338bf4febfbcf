#pragma once
// The services the shell calls on other parts of the program, held as
// replaceable functions so that tests can install fakes that fail on purpose:
//
//     TShellServicesScope services;
//     services->InitApplicationResources = [](QWidget*, NS_KVX::TAppData&) { return false; };
//
// They hold no state of the program: each is handed the state it works on.

#include <cstdint>
#include <filesystem>
#include <functional>

#include <QPixmap>

class QPainter;
class QRect;
class QWidget;

namespace NS_KVX {
class TAppData;
struct TAppSettings;
struct TGuiThemeColors;
struct THudBuilderSettings;
struct TRgbaColor;
} // namespace NS_KVX

struct TShellServices {
    // The start-up up to the first page, into data: data folder, packs,
    // settings load. owner owns any message box it shows. False: the program
    // cannot work.
    std::function<bool(QWidget* owner, NS_KVX::TAppData& data)> InitApplicationResources;
    // The rest of the start-up, run once the first page is painted: the
    // private fonts. Left empty, there is nothing more to load.
    std::function<bool(QWidget* owner, NS_KVX::TAppData& data)> InitPrivateFonts;
    // Writes every setting into the data folder; false when it could not.
    // Left empty, nothing is saved.
    std::function<bool(const NS_KVX::TAppSettings&, const std::filesystem::path&)> SaveSettings;
    // Image index of the interface image pack data found; a null pixmap when it has none.
    std::function<QPixmap(const NS_KVX::TAppData& data, std::uint16_t index)> LoadImage;
    // Paints a HUD build into bounds, over the picture when there is one,
    // with the rest of settings.
    std::function<void(QPainter&, const QRect& bounds, const NS_KVX::THudBuilderSettings* hud,
                       const QPixmap* background, const NS_KVX::TAppSettings& settings)>
        DrawHudPreview;
    // Paints a mock-up of the game's menus in the theme's colours on background,
    // with the corners settings ask for.
    std::function<void(QPainter&, const QRect& bounds, const NS_KVX::TRgbaColor* background,
                       const NS_KVX::TGuiThemeColors* theme, const NS_KVX::TAppSettings& settings)>
        DrawGuiThemePreview;

    // The program's own services.
    static TShellServices Defaults();
};

// The services in use; starts with TShellServices::Defaults().
TShellServices& ShellServices();

// Installs a copy of the services in use for its lifetime and puts the old ones back.
class TShellServicesScope {
public:
    TShellServicesScope() : Saved(ShellServices()) {}
    ~TShellServicesScope() { ShellServices() = Saved; }
    TShellServicesScope(const TShellServicesScope&) = delete;
    TShellServicesScope& operator=(const TShellServicesScope&) = delete;

    TShellServices* operator->() { return &ShellServices(); }

private:
    TShellServices Saved;
};
