#pragma once
// A resizable window that shows one preview as large as the user makes it:
// a HUD build (aspect 640:130, anchored bottom-left) or a GUI colour theme
// (16:9, centred). It owns nothing: it points at a build or theme that lives
// in the settings record or the built-in tables, and at an optional picture,
// all of which must outlive it or be replaced through the setters first; the
// rest of the look comes from the settings record it is handed.

#include <QDialog>
#include <QRect>
#include <cstdint>

class QLabel;
class QPixmap;

namespace NS_KVX {
struct TAppSettings;
struct TGuiThemeColors;
struct THudBuilderSettings;
} // namespace NS_KVX

class TF_BigPreview : public QDialog {
    Q_OBJECT
public:
    enum class TMode : std::uint16_t { Hud = 0, GuiTheme = 1 };

    // Use ShowHudBigPreview or ShowGuiThemeBigPreview.
    TF_BigPreview(QWidget* owner, TMode mode, const NS_KVX::TAppSettings& settings);

    QWidget* Pnl_Main = nullptr;
    QWidget* Btn_Preview = nullptr;
    QLabel* Lbl_AboutGameRender = nullptr;

    TMode Mode;
    const NS_KVX::TAppSettings& Settings;
    const NS_KVX::THudBuilderSettings* Hud = nullptr;
    const QPixmap* HudBackground = nullptr;
    const NS_KVX::TGuiThemeColors* Theme = nullptr;

    // Where the preview goes in a client area of that size; a null rectangle
    // (nothing moves) below 5 pixels either way.
    static QRect PreviewRect(TMode mode, const QSize& client);
    // The client size the window opens at on a screen with that free area:
    // the preview a good share of the screen (a HUD with room for the help
    // text of textHeight above it), the window and its frame inside the area.
    static QSize OpeningSize(TMode mode, const QSize& available, int textHeight);

    // Paints the preview of the mode into the preview's rectangle.
    void PaintPreview(QPainter& painter, const QRect& bounds) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();
};

// A new, hidden window for a HUD build over background (null: the plain
// preview colour); the caller owns it.
TF_BigPreview* ShowHudBigPreview(QWidget* owner, const NS_KVX::TAppSettings& settings,
                                 const NS_KVX::THudBuilderSettings* hud, const QPixmap* background);
// A new, hidden window for a GUI theme; the caller owns it.
TF_BigPreview* ShowGuiThemeBigPreview(QWidget* owner, const NS_KVX::TAppSettings& settings,
                                      const NS_KVX::TGuiThemeColors* theme);

// Point the window at another build or theme and repaint it at once.
void SetBigPreviewHud(TF_BigPreview* window, const NS_KVX::THudBuilderSettings* hud);
void SetBigPreviewGuiTheme(TF_BigPreview* window, const NS_KVX::TGuiThemeColors* theme);
