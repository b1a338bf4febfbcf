#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "ui/ShellServices.h"
#include "ui/U_BigPreview.h"

namespace {

using namespace NS_KVX;
using TMode = TF_BigPreview::TMode;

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
    for (TMode mode : {TMode::Hud, TMode::GuiTheme}) {
        EXPECT_TRUE(TF_BigPreview::PreviewRect(mode, {4, 500}).isNull());
        EXPECT_TRUE(TF_BigPreview::PreviewRect(mode, {500, 4}).isNull());
    }
}

TEST(BigPreview, WindowsOpenAtTheirMinimumSize)
{
    std::unique_ptr<TF_BigPreview> hud(ShowHudBigPreview(nullptr, GetActiveHud(AppData.Settings), nullptr));
    EXPECT_EQ(hud->windowTitle(), QStringLiteral("Big Preview"));
    EXPECT_EQ(hud->size(), QSize(660, 144));
    EXPECT_EQ(hud->minimumSize(), QSize(660, 144));
    EXPECT_FALSE(hud->isVisible());
    std::unique_ptr<TF_BigPreview> theme(ShowGuiThemeBigPreview(nullptr, GetActiveGuiTheme(AppData.Settings)));
    EXPECT_EQ(theme->size(), QSize(452, 254));
    EXPECT_EQ(theme->minimumSize(), QSize(452, 254));
    EXPECT_TRUE(theme->Lbl_AboutGameRender->text().isEmpty());
}

TEST(BigPreview, HelpTextShowsOnlyWhereItFits)
{
    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, GetActiveHud(AppData.Settings), nullptr));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->Lbl_AboutGameRender->isVisible());
    EXPECT_EQ(window->Btn_Preview->geometry(), TF_BigPreview::PreviewRect(TMode::Hud, window->size()));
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
        services->DrawHudPreview = [this](QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud,
                                          const QPixmap* background) {
            PaintedHud = hud;
            PaintedBackground = background;
            painter.fillRect(bounds, Qt::red);
        };
        services->DrawGuiThemePreview = [this](QPainter& painter, const QRect& bounds, const TRgbaColor* background,
                                               const TGuiThemeColors* theme) {
            PaintedTheme = theme;
            ThemeBackground = background;
            painter.fillRect(bounds, Qt::blue);
        };
    }

    TShellServicesScope services;
    const THudBuilderSettings* PaintedHud = nullptr;
    const QPixmap* PaintedBackground = nullptr;
    const TGuiThemeColors* PaintedTheme = nullptr;
    const TRgbaColor* ThemeBackground = nullptr;
};

TEST_F(BigPreviewPainting, HudWindowPaintsItsBuildAndFollowsTheSetter)
{
    const QPixmap picture(8, 8);
    const THudBuilderSettings& first = AppData.Settings.HudBuilder.CustomVeze[0];
    const THudBuilderSettings& second = AppData.Settings.HudBuilder.CustomVeze[1];
    std::unique_ptr<TF_BigPreview> window(ShowHudBigPreview(nullptr, &first, &picture));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage shot = window->Btn_Preview->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(PaintedHud, &first);
    EXPECT_EQ(PaintedBackground, &picture);

    SetBigPreviewHud(window.get(), &second);
    EXPECT_EQ(PaintedHud, &second) << "the setter repaints at once";
    PaintedTheme = nullptr;
    SetBigPreviewGuiTheme(window.get(), GetActiveGuiTheme(AppData.Settings));
    EXPECT_EQ(PaintedTheme, nullptr) << "a HUD window never paints a theme";
}

TEST_F(BigPreviewPainting, ThemeWindowPaintsOnThePreviewBackgroundColour)
{
    const TGuiThemeColors* theme = GetActiveGuiTheme(AppData.Settings);
    std::unique_ptr<TF_BigPreview> window(ShowGuiThemeBigPreview(nullptr, theme));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->Btn_Preview->grab();
    EXPECT_EQ(PaintedTheme, theme);
    EXPECT_EQ(ThemeBackground, &AppData.Settings.GUI.Color_PreviewBg);
    PaintedHud = nullptr;
    SetBigPreviewHud(window.get(), &AppData.Settings.HudBuilder.CustomVeze[0]);
    EXPECT_EQ(PaintedHud, nullptr);
}

TEST(BigPreviewDefaults, PaintTheBackgroundUntilThePaintersArrive)
{
    std::unique_ptr<TF_BigPreview> plain(ShowHudBigPreview(nullptr, GetActiveHud(AppData.Settings), nullptr));
    EXPECT_EQ(plain->Btn_Preview->grab().toImage().pixelColor(3, 3), QColor(128, 128, 128));

    QPixmap picture(4, 4);
    picture.fill(Qt::yellow);
    std::unique_ptr<TF_BigPreview> pictured(ShowHudBigPreview(nullptr, GetActiveHud(AppData.Settings), &picture));
    EXPECT_EQ(pictured->Btn_Preview->grab().toImage().pixelColor(3, 3), QColor(Qt::yellow));
}

} // namespace
