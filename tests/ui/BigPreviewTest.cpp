/*
 * Checks the big preview window for a HUD or a GUI theme: where PreviewRect puts the preview
 * inside a client area, what size OpeningSize gives a window on a free screen area, how the shown
 * windows lay out their preview and help text, and what their painters are handed. Painting goes
 * through painters in the shell services; the fixture swaps them for recorders, and the defaults
 * test runs without them. The windows come back hidden from ShowHudBigPreview or
 * ShowGuiThemeBigPreview and are held in unique_ptr, so each test owns them, and they are shown
 * and exposed before geometry is read.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <QTest>

#include "model/AppSettings.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;
using TMode = TF_BigPreview::TMode;

// In the second case a HUD in 700x500 has 696x496 inside its 2-pixel margins; the scale is
// min(696/640, 496/130) = 1.0875, which gives 695x141 in single precision, set at the left and at
// the bottom, so y = 500 - 2 - 141 = 357. A 200x94 theme client fits 160x90 at scale 1, centred at
// x = (200 - 160) / 2 = 20.
TEST(BigPreview, PreviewRectangleKeepsItsAspect)
{
    struct Case {
        TMode mode;
        QSize client;
        QRect preview;
    };
    const Case cases[] = {
        {TMode::Hud, {644, 134}, {2, 2, 640, 130}},
        // Single precision scale: 695, not 696, wide.
        {TMode::Hud, {700, 500}, {2, 357, 695, 141}},
        {TMode::Hud, {1000, 134}, {2, 2, 640, 130}},
        {TMode::GuiTheme, {164, 94}, {2, 2, 160, 90}},
        {TMode::GuiTheme, {200, 94}, {20, 2, 160, 90}},
        // 99, not 100, high.
        {TMode::GuiTheme, {500, 104}, {161, 2, 177, 99}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TF_BigPreview::PreviewRect(c.mode, c.client), c.preview)
            << int(c.mode) << " " << c.client.width() << "x" << c.client.height();
    // A client 4 pixels across in either direction leaves nothing inside the 2-pixel margins, so
    // the rectangle is null.
    for (TMode mode : {TMode::Hud, TMode::GuiTheme}) {
        EXPECT_TRUE(TF_BigPreview::PreviewRect(mode, {4, 500}).isNull());
        EXPECT_TRUE(TF_BigPreview::PreviewRect(mode, {500, 4}).isNull());
    }
}

// On the free areas of common screens (in Qt's logical pixels) the preview
// opens large, the window with its frame inside the area, the help text of a
// HUD above the preview.
TEST(BigPreview, WindowsOpenLargeButInsideTheScreen)
{
    // TextHeight is handed to OpeningSize as the height of the help text; a HUD window has to
    // leave that much plus 20 pixels beside its preview.
    constexpr int TextHeight = 120;
    // The frame is added with grownBy, so it is the framed window, not the client alone, that has
    // to fit inside the available area.
    const QMargins frame{6, 32, 6, 6};
    for (const QSize available : {QSize(1280, 699), QSize(1920, 1048), QSize(1366, 736), QSize(2560, 1408)})
        for (TMode mode : {TMode::Hud, TMode::GuiTheme}) {
            const QSize client = TF_BigPreview::OpeningSize(mode, available, TextHeight);
            const QRect preview = TF_BigPreview::PreviewRect(mode, client);
            const std::string where = std::to_string(available.width()) + "x" +
                                      std::to_string(available.height()) + " mode " + std::to_string(int(mode));
            EXPECT_LE(client.grownBy(frame).width(), available.width()) << where;
            EXPECT_LE(client.grownBy(frame).height(), available.height()) << where;
            // Integer shares: on a 1280-wide area the preview must be at least 1280 * 6 / 10 = 768
            // wide.
            EXPECT_GE(preview.width(), available.width() * 6 / 10) << where;
            if (mode == TMode::Hud)
                EXPECT_GE(client.height() - preview.height(), TextHeight + 20) << where;
            else
                EXPECT_GE(preview.height(), available.height() * 6 / 10) << where;
        }
    // A screen smaller than the least size: the least size.
    EXPECT_EQ(TF_BigPreview::OpeningSize(TMode::Hud, {600, 150}, TextHeight), QSize(660, 144));
    // These least sizes are the same minimumSize values that the shown windows report further
    // down.
    EXPECT_EQ(TF_BigPreview::OpeningSize(TMode::GuiTheme, {400, 200}, 0), QSize(452, 254));
}

// On the tests' screen, 1920x1080 and all of it free, the windows open at
// the shares of it they are made for, inside a frame of 6 pixels a side and a
// 32-pixel title bar (1908x1042 left): a HUD's window 80 % of that width, its
// 640:130 preview 1521x309 inside 2-pixel margins (the scale is single
// precision, as on every preview) below the help text; a theme's window 75 %
// of it, 1431x806, round a 16:9 preview.
TEST(BigPreview, WindowsOpenAtTheSizeTheirScreenGivesAndShrinkToTheirMinimumSize)
{
    const TAppSettings Settings;
    // Every number below depends on this screen. 1920 - 12 = 1908 is left for the HUD client, and
    // 80 % of it, 1526.4, becomes 1526.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
    std::unique_ptr<TF_BigPreview> hud(ShowHudBigPreview(nullptr, Settings, GetActiveHud(Settings), nullptr));
    EXPECT_EQ(hud->windowTitle(), QStringLiteral("Big Preview"));
    EXPECT_FALSE(hud->isVisible());
    EXPECT_EQ(hud->width(), 1526);
    EXPECT_LE(hud->height(), 1042);
    EXPECT_EQ(hud->minimumSize(), QSize(660, 144));
    hud->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hud.get()));
    const QRect preview = hud->Btn_Preview->geometry();
    // 1526 - 4 = 1522 leaves a scale of 1522/640 for the 640x130 preview, which in single
    // precision gives 1521x309, with its bottom edge 2 pixels above the client's bottom.
    EXPECT_EQ(preview, QRect(2, hud->height() - 2 - 309, 1521, 309));
    EXPECT_TRUE(hud->Lbl_AboutGameRender->isVisible());
    // The help text has to end above the preview and get at least the height it asks for.
    EXPECT_LT(hud->Lbl_AboutGameRender->geometry().bottom(), preview.top());
    EXPECT_GE(hud->Lbl_AboutGameRender->height(), hud->Lbl_AboutGameRender->sizeHint().height());

    std::unique_ptr<TF_BigPreview> theme(ShowGuiThemeBigPreview(nullptr, Settings, GetActiveGuiTheme(Settings)));
    EXPECT_EQ(theme->size(), QSize(1431, 806));
    theme->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(theme.get()));
    // The preview is 1425x802 inside the 1431x806 client, centred at x = (1431 - 1425) / 2 = 3 and
    // y = 2.
    EXPECT_EQ(theme->Btn_Preview->geometry(), QRect(3, 2, 1425, 802));
    EXPECT_EQ(theme->minimumSize(), QSize(452, 254));
    // A theme window carries no help text.
    EXPECT_TRUE(theme->Lbl_AboutGameRender->text().isEmpty());
}

TEST(BigPreview, HelpTextShowsOnlyWhereItFits)
{
    const TAppSettings Settings;
    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, Settings, GetActiveHud(Settings), nullptr));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->Lbl_AboutGameRender->isVisible());
    // At its least size the window has no room for the help text, so the text is hidden and the
    // preview takes the rectangle PreviewRect gives for the whole client.
    window->resize(window->minimumSize());
    EXPECT_FALSE(window->Lbl_AboutGameRender->isVisible());
    EXPECT_EQ(window->Btn_Preview->geometry(), TF_BigPreview::PreviewRect(TMode::Hud, window->size()));
    // 700x500 gives back the second HUD case of the rectangle table, and the text shows again.
    window->resize(700, 500);
    EXPECT_TRUE(window->Lbl_AboutGameRender->isVisible());
    EXPECT_EQ(window->Btn_Preview->geometry(), QRect(2, 357, 695, 141));
    EXPECT_TRUE(window->Lbl_AboutGameRender->text().startsWith(
        QStringLiteral("The game HUD render is slightly different from the preview render:\n")));
}

// Records what the painters are handed and paints a colour per mode.
class BigPreviewPainting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorders keep addresses, so the tests compare identity: the window has to hand the
        // painters the very build, picture and settings it was given.
        services->DrawHudPreview = [this](QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud,
                                          const QPixmap* background, const TAppSettings& settings) {
            PaintedHud = hud;
            PaintedSettings = &settings;
            PaintedBackground = background;
            painter.fillRect(bounds, Qt::red);
        };
        services->DrawGuiThemePreview = [this](QPainter& painter, const QRect& bounds, const TRgbaColor* background,
                                               const TGuiThemeColors* theme, const TAppSettings& settings) {
            PaintedTheme = theme;
            PaintedSettings = &settings;
            ThemeBackground = background;
            painter.fillRect(bounds, Qt::blue);
        };
    }

    // SetUp puts the painters on this scope's services before any window is made.
    TShellServicesScope services;
    // The record the windows are handed; the painters get it with each build or theme.
    TAppSettings Settings;
    const TAppSettings* PaintedSettings = nullptr;
    const THudBuilderSettings* PaintedHud = nullptr;
    const QPixmap* PaintedBackground = nullptr;
    const TGuiThemeColors* PaintedTheme = nullptr;
    const TRgbaColor* ThemeBackground = nullptr;
};

TEST_F(BigPreviewPainting, HudWindowPaintsItsBuildAndFollowsTheSetter)
{
    const QPixmap picture(8, 8);
    const THudBuilderSettings& first = Settings.HudBuilder.CustomVeze[0];
    const THudBuilderSettings& second = Settings.HudBuilder.CustomVeze[1];
    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, Settings, &first, &picture));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = window->Btn_Preview->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(PaintedHud, &first);
    EXPECT_EQ(PaintedBackground, &picture);
    EXPECT_EQ(PaintedSettings, &Settings);

    // The check follows at once with no wait, so the setter has to repaint before it returns.
    SetBigPreviewHud(window.get(), &second);
    EXPECT_EQ(PaintedHud, &second) << "the setter repaints at once";
    // Cleared first, so that any theme paint the next call caused would show.
    PaintedTheme = nullptr;
    SetBigPreviewGuiTheme(window.get(), GetActiveGuiTheme(Settings));
    EXPECT_EQ(PaintedTheme, nullptr) << "a HUD window never paints a theme";
}

TEST_F(BigPreviewPainting, ThemeWindowPaintsOnThePreviewBackgroundColour)
{
    const TGuiThemeColors* theme = GetActiveGuiTheme(Settings);
    std::unique_ptr<TF_BigPreview> window(ShowGuiThemeBigPreview(nullptr, Settings, theme));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The grab forces a paint, which fills the records read below.
    window->Btn_Preview->grab();
    EXPECT_EQ(PaintedTheme, theme);
    EXPECT_EQ(ThemeBackground, &Settings.GUI.Color_PreviewBg);
    EXPECT_EQ(PaintedSettings, &Settings);
    // Cleared, so that a HUD paint caused by the setter would show here.
    PaintedHud = nullptr;
    SetBigPreviewHud(window.get(), &Settings.HudBuilder.CustomVeze[0]);
    EXPECT_EQ(PaintedHud, nullptr);
}

TEST(BigPreviewDefaults, PaintTheBackgroundUntilThePaintersArrive)
{
    const TAppSettings Settings;
    std::unique_ptr<TF_BigPreview> plain(ShowHudBigPreview(nullptr, Settings, GetActiveHud(Settings), nullptr));
    // With no painters set and no picture, the preview is filled plain grey; when given a picture,
    // the pixel at (3,3) shows the picture's yellow instead.
    EXPECT_EQ(plain->Btn_Preview->grab().toImage().pixelColor(3, 3), QColor(128, 128, 128));

    QPixmap picture(4, 4);
    picture.fill(Qt::yellow);
    std::unique_ptr<TF_BigPreview> pictured(ShowHudBigPreview(nullptr, Settings, GetActiveHud(Settings), &picture));
    EXPECT_EQ(pictured->Btn_Preview->grab().toImage().pixelColor(3, 3), QColor(Qt::yellow));
}

} // namespace
