/*
 * A resizable window that shows one HUD build or one GUI theme large, painted by a child widget
 * through the service table's preview painters. On every resize, PreviewRect fits a rectangle of
 * fixed proportions into the client area. OpeningSize picks the first size from the free area of
 * the screen. The Show functions build the window and point it at the caller's records; the Set
 * functions repoint it and repaint it. The window keeps the pointers it is given, so those records
 * must stay alive while it is open.
 */
#include "ui/U_BigPreview.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "model/AppSettings.h"
#include "ui/ShellServices.h"

namespace {

// Set only in HUD mode, and shown only where there is room above the preview.
const QString AboutGameRenderText =
    QStringLiteral("The game HUD render is slightly different from the preview render:\n"
                   "1) With anti-aliasing enabled, the game renders the outline ugly.\n"
                   "2) Without anti-aliasing the game cannot render the icons clearly and proportionally.\n"
                   "Check it out with your in-game screen resolution, maybe you're lucky.\n"
                   "3) The rendered text on the preview sometimes loses its weight when the preview sizes change.\n"
                   "In the game all screen resolutions are fixed and this shouldn't be.");

// The minimum client size of each mode, which is also the floor of OpeningSize.
constexpr QSize HudWindowSize(660, 144);
constexpr QSize GuiThemeWindowSize(452, 254);
// Two pixels on each side, which is the "- 4" in PreviewRect.
constexpr int Margin = 2;
constexpr int LabelMargin = 10;
// The shares of the screen's free area the preview opens at.
constexpr double HudWidthShare = 0.8;
constexpr double GuiThemeWidthShare = 0.75;
constexpr double GuiThemeHeightShare = 0.8;
// What a window manager's title bar and borders take round the window.
constexpr QMargins WindowFrame{6, 32, 6, 6};

// The control the preview is painted on; the user cannot press it.
class TPreviewArea : public QWidget {
public:
    explicit TPreviewArea(TF_BigPreview& window, QWidget* parent) : QWidget(parent), Window(window)
    {
        setObjectName("Btn_Preview");
        setFocusPolicy(Qt::NoFocus);
        // Qt does not clear the background before paintEvent; the preview painter is left to cover
        // the whole widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Window.PaintPreview(painter, rect());
    }

private:
    TF_BigPreview& Window;
};

} // namespace

TF_BigPreview::TF_BigPreview(QWidget* owner, TMode mode, const NS_KVX::TAppSettings& settings)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      Mode(mode), Settings(settings)
{
    setObjectName("F_BigPreview");
    setWindowTitle(QStringLiteral("Big Preview"));
    setSizeGripEnabled(false);

    Pnl_Main = new QWidget(this);
    Pnl_Main->setObjectName("Pnl_Main");
    Btn_Preview = new TPreviewArea(*this, Pnl_Main);
    Lbl_AboutGameRender = new QLabel(Pnl_Main);
    Lbl_AboutGameRender->setObjectName("Lbl_AboutGameRender");
    Lbl_AboutGameRender->setEnabled(false);
    Lbl_AboutGameRender->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl_AboutGameRender->setTextFormat(Qt::PlainText);
    Lbl_AboutGameRender->hide();

    const QSize size = mode == TMode::Hud ? HudWindowSize : GuiThemeWindowSize;
    if (mode == TMode::Hud)
        Lbl_AboutGameRender->setText(AboutGameRenderText);
    setMinimumSize(size);
    // With no owner screen and no primary screen, the free area is taken as the minimum size.
    const QScreen* shownOn = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize available = shownOn ? shownOn->availableGeometry().size() : size;
    // The help text's height is passed in so that a HUD window opens with room for the text above
    // the preview.
    resize(OpeningSize(mode, available, mode == TMode::Hud ? Lbl_AboutGameRender->sizeHint().height() : 0));
}

void TF_BigPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TF_BigPreview::FormResize()
{
    Pnl_Main->setGeometry(rect());
    const QRect preview = PreviewRect(Mode, size());
    // Below 5 pixels in either direction, the children keep their last geometry.
    if (preview.isNull())
        return;
    Btn_Preview->setGeometry(preview);
    if (Mode != TMode::Hud)
        return;
    // The help text shows only where it fits above the preview.
    const int labelHeight = Lbl_AboutGameRender->sizeHint().height();
    Lbl_AboutGameRender->setGeometry(LabelMargin, LabelMargin, width() - 2 * LabelMargin, labelHeight);
    // For example, a height of 200, a preview of 100 and a label of 60 give 100 > 80, so the label
    // is shown.
    Lbl_AboutGameRender->setVisible(height() - preview.height() > labelHeight + 2 * LabelMargin);
}

// HUD: the largest 640:130 rectangle inside a 2-pixel margin, at the bottom
// left. Theme: the largest 16:9 one, centred. The scale is rounded to single
// precision where the width decides it, as on every preview of the pages.
QRect TF_BigPreview::PreviewRect(TMode mode, const QSize& client)
{
    const int width = client.width();
    const int height = client.height();
    if (width < 5 || height < 5)
        return {};
    if (mode == TMode::Hud) {
        // For a 660x144 client: sx = 1.025 and sy ≈ 1.077, so s = 1.025, which gives a 656x133
        // preview at y = 144 - 2 - 133 = 9.
        const float sx = float((width - 4) / 640.0);
        const double sy = (height - 4) / 130.0;
        const double s = sx > sy ? sy : double(sx);
        const int previewWidth = int(s * 640);
        const int previewHeight = int(double(float(s)) * 130);
        return {Margin, height - Margin - previewHeight, previewWidth, previewHeight};
    }
    if (mode == TMode::GuiTheme) {
        // 0.0625 is 1/16. For a 340x300 client: sx = 21 and sy ≈ 32.9, so s = 21, which gives a
        // 336x189 preview at (2, 55).
        const float sx = float((width - 4) * 0.0625);
        const double sy = (height - 4) / 9.0;
        const double s = sx > sy ? sy : double(sx);
        const int previewWidth = int(s * 16);
        const int previewHeight = int(double(float(s)) * 9);
        return {(width - previewWidth) / 2, (height - previewHeight) / 2, previewWidth, previewHeight};
    }
    // Any other mode gets a null rectangle, which FormResize ignores.
    return {};
}

QSize TF_BigPreview::OpeningSize(TMode mode, const QSize& available, int textHeight)
{
    const QSize room = available.shrunkBy(WindowFrame);
    QSize client;
    if (mode == TMode::Hud) {
        const int width = int(room.width() * HudWidthShare);
        // For a room 1000 wide: width = 800, and height = 796*130/640 = 161 in integer division,
        // plus 4, the text height and 20.
        client = QSize(width, (width - 2 * Margin) * 130 / 640 + 2 * Margin + textHeight + 2 * LabelMargin);
    } else {
        int width = int(room.width() * GuiThemeWidthShare);
        int height = (width - 2 * Margin) * 9 / 16 + 2 * Margin;
        // The theme's height is capped at 80% of the room's height, and the width is then
        // recomputed from it to keep 16:9.
        if (const int most = int(room.height() * GuiThemeHeightShare); height > most) {
            height = most;
            width = (height - 2 * Margin) * 16 / 9 + 2 * Margin;
        }
        client = QSize(width, height);
    }
    const QSize least = mode == TMode::Hud ? HudWindowSize : GuiThemeWindowSize;
    // The size is first clamped to the room, and the minimum then wins on a screen smaller than
    // the minimum.
    return client.boundedTo(room).expandedTo(least);
}

void TF_BigPreview::PaintPreview(QPainter& painter, const QRect& bounds) const
{
    const TShellServices& services = ShellServices();
    // An empty service leaves the area unpainted. The theme is drawn over the settings' preview
    // background colour.
    if (Mode == TMode::GuiTheme && services.DrawGuiThemePreview)
        services.DrawGuiThemePreview(painter, bounds, &Settings.GUI.Color_PreviewBg, Theme, Settings);
    else if (Mode == TMode::Hud && services.DrawHudPreview)
        services.DrawHudPreview(painter, bounds, Hud, HudBackground, Settings);
}

TF_BigPreview* ShowHudBigPreview(QWidget* owner, const NS_KVX::TAppSettings& settings,
                                 const NS_KVX::THudBuilderSettings* hud, const QPixmap* background)
{
    // Parented to owner, so Qt deletes the window along with its owner. The window is built and
    // returned, and the caller shows it.
    auto* window = new TF_BigPreview(owner, TF_BigPreview::TMode::Hud, settings);
    window->Hud = hud;
    window->HudBackground = background;
    return window;
}

TF_BigPreview* ShowGuiThemeBigPreview(QWidget* owner, const NS_KVX::TAppSettings& settings,
                                      const NS_KVX::TGuiThemeColors* theme)
{
    auto* window = new TF_BigPreview(owner, TF_BigPreview::TMode::GuiTheme, settings);
    window->Theme = theme;
    return window;
}

void SetBigPreviewHud(TF_BigPreview* window, const NS_KVX::THudBuilderSettings* hud)
{
    // A null window is ignored, so the caller need not check whether a preview is open.
    if (!window)
        return;
    window->Hud = hud;
    // repaint paints at once rather than queueing an update.
    window->Btn_Preview->repaint();
}

void SetBigPreviewGuiTheme(TF_BigPreview* window, const NS_KVX::TGuiThemeColors* theme)
{
    if (!window)
        return;
    window->Theme = theme;
    window->Btn_Preview->repaint();
}
