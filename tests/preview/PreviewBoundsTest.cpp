// Every painter of the editor previews keeps inside the rectangle it is
// given, at the page's sizes and at sizes too small for its layout.

#include <gtest/gtest.h>

#include <QPixmap>

#include "preview/ChatPreview.h"
#include "preview/CrosshairPreview.h"
#include "preview/DamageZoomPreview.h"
#include "preview/GuiThemePreview.h"
#include "preview/MenuFontPreview.h"
#include "preview/ScoreboardPreview.h"
#include "preview/SpectatorPreview.h"
#include "preview/WeaponSlotsPreview.h"
#include "PreviewSettingsFixture.h"
#include "PreviewTestSupport.h"

namespace {

using namespace NS_KVX;

// Builds a preview cell whose client and edit bounds are both the rectangle under test, so the
// cell painters are checked against the same box as the painters that take a rectangle directly.
TPreviewCell CellAt(const QRect& bounds)
{
    TPreviewCell cell;
    cell.ClientBounds = bounds;
    cell.EditBounds = bounds;
    cell.Value = 7;
    return cell;
}

// Pairs a label with a closure that paints into a given rectangle, so one loop can drive every
// painter the same way. The label only appears in failure messages.
struct NamedPainter {
    const char* Name;
    std::function<void(QPainter&, const QRect&)> Paint;
};

// The painters with what they are handed: settings and options as the test set them.
std::vector<NamedPainter> Painters(const TAppSettings& settings, const TPreviewOptions& options)
{
    // hud and hudBackground are read from the settings the test passes in. The closures capture
    // them and settings by reference, so the fixture's settings must still be alive when the
    // closures run.
    const THudBuilderSettings& hud = *GetActiveHud(settings);
    const TRgbaColor& hudBackground = settings.HudBuilder.PreviewBackgroundColor;
    // black, element and picture are static, so the closures that take their addresses or refer to
    // them still reach live objects after Painters returns.
    static const TRgbaColor black{0, 0, 0, 255};
    static const TCrosshairElement element = [] {
        TCrosshairElement e;
        e.Tall = 72;
        e.Color = {255, 0, 0};
        e.Outline = true;
        return e;
    }();
    // A small solid red image for every painter that accepts a picture, so those painters run
    // their picture paths instead of skipping them.
    static QPixmap picture = [] {
        QPixmap p(8, 8);
        p.fill(Qt::red);
        return p;
    }();
    // orange is an ordinary local, so the two icon closures capture it by value with [orange]
    // rather than by reference.
    const TRgbaColor orange{255, 168, 0, 255};
    // Each entry forwards r unchanged. The order of the list only sets the order in which the
    // painters are checked.
    return {
        {"weapon slots", [&](QPainter& p, const QRect& r) { DrawWeaponSlotsPreview(p, r, hud, hudBackground); }},
        {"damage indicators",
         [&](QPainter& p, const QRect& r) { DrawDamageIndicatorsPreview(p, r, hud, 0, false, false); }},
        {"damage fill", [&](QPainter& p, const QRect& r) { DrawDamageScreenFillPreview(p, r, hud, 0, false, false); }},
        {"zoom", [&](QPainter& p, const QRect& r) { DrawZoomPreview(p, r, 3.0f, hud, hudBackground, &picture); }},
        {"single crosshair",
         [&](QPainter& p, const QRect& r) { DrawSingleCrosshairPreview(p, r, 2.0f, settings.Crosshair, nullptr); }},
        {"element box", [&](QPainter& p, const QRect& r) { DrawCrosshairElementBox(p, r, element, &picture); }},
        {"weapon crosshair",
         [&](QPainter& p, const QRect& r) {
             DrawWeaponCrosshairPreview(p, r, 1.0f, settings.Crosshair, element, element, nullptr);
         }},
        {"property cell", [&](QPainter& p, const QRect& r) { DrawCrosshairPropertyCell(p, CellAt(r), element, true); }},
        {"weapon icon cell",
         [orange](QPainter& p, const QRect& r) { DrawWeaponIconCell(p, CellAt(r), 1.0f, u'D', orange); }},
        {"weapon icon group",
         [orange](QPainter& p, const QRect& r) {
             DrawWeaponIconGroupCell(p, CellAt(r), 1.0f, u'D', u'F', u'Z', orange);
         }},
        {"menu icon cell", [&](QPainter& p, const QRect& r) { DrawMenuCommandIconCell(p, CellAt(r), 3.0f); }},
        {"font preview",
         [&](QPainter& p, const QRect& r) {
             DrawFontAlphabetPreview(p, r, settings.MainMenu, false, false, true, false);
         }},
        {"theme preview",
         [&](QPainter& p, const QRect& r) {
             DrawGuiThemePreview(p, r, &black, &GuiThemePresets[0], settings.GUI.RoundCorners);
         }},
        {"theme cell",
         [&](QPainter& p, const QRect& r) {
             DrawGuiThemeCell(p, r, 2.0f, u"Steam", &GuiThemePresets[0], settings.GUI.RoundCorners);
         }},
        {"chat", [&](QPainter& p, const QRect& r) { DrawChatAndScoreboardPreview(p, r, 1.0f, settings, options); }},
        {"scoreboard picture", [&](QPainter& p, const QRect& r) { DrawScoreboardBackground(p, r, &picture); }},
        {"scoreboard",
         [&](QPainter& p, const QRect& r) {
             // The scoreboard takes the HUD style from the HUD builder settings and a null
             // backdrop, so it paints its flat background.
             DrawScoreboardPreview(p, r, settings.Scoreboard, settings.HudBuilder.HudStyle, &black, nullptr);
         }},
        {"spectator",
         [&](QPainter& p, const QRect& r) {
             DrawSpectatorPreview(p, r, 2.0f, settings.SpectatorMode, options, u"Map: dm_overwatch_sf", u"Nickname");
         }},
    };
}

// Each test gets a new fixture, so the settings changed in SetUp never leak into another test.
class PreviewBoundsTest : public KvxTest::PreviewSettingsFixture {
protected:
    void SetUp() override
    {
        // Fonts are loaded before anything is painted, so text painters measure real glyphs. A
        // failed load is a fatal failure, and Google Test then skips the test body.
        KvxTest::LoadBuiltPrivateFonts();
        // Everything that can reach outward: a chat box past the screen, a scoreboard, the overlay.
        Settings().Chat.UseCustomPosition = true;
        // A chat box with negative offsets and a 2000 x 2000 size reaches well past every bounds
        // in the test. It is the case most likely to spill outside them.
        Settings().Chat.CustomPosition = {{-400, PosAnchors::Default}, {-300, PosAnchors::Default}, 2000, 2000};
        Settings().Crosshair.SingleEnabled = {true, true, true, true};
        // One command with a long label gives the painters that read settings.MainMenu text wider
        // than the small bounds.
        Settings().MainMenu.Commands = {{3, 0, u"A rather long command label", u"", 0, u""}};
        Options().ChatShowScoreboard = true;
        Options().ShowRenderInfo = true;
    }
};

TEST_F(PreviewBoundsTest, NothingIsDrawnOutsideTheBounds)
{
    // Example: at {0, 0} the bounds are empty, and QRect::contains is false for any ink. The check
    // then passes only when the painter draws nothing at all.
    const QSize sizes[] = {{0, 0}, {1, 1}, {7, 3}, {60, 30}, {300, 170}};
    for (const NamedPainter& painter : Painters(Settings(), Options())) {
        for (const QSize size : sizes) {
            // The rectangle starts at (40, 30), so ink to its left or above lands on the canvas.
            // The largest size ends at (340, 200), which leaves room on the 400 x 260 canvas to
            // catch ink to the right or below.
            const QRect bounds(QPoint(40, 30), size);
            // A fresh white canvas for each painter and size, so no ink carries over from an
            // earlier run.
            QImage image = KvxTest::Canvas(400, 260, Qt::white);
            KvxTest::PaintOn(image, [&](QPainter& p) {
                // A non-white brush set by the caller. Any shape filled with the inherited brush
                // then shows up as ink.
                p.setBrush(Qt::cyan);
                painter.Paint(p, bounds);
            });
            // Any non-white pixel counts as ink, including anti-aliased edges.
            const QRect ink = KvxTest::InkBounds(image, [](QColor c) { return c != QColor(Qt::white); });
            EXPECT_TRUE(ink.isEmpty() || bounds.contains(ink))
                << painter.Name << " at " << size.width() << " x " << size.height();
        }
    }
}

} // namespace
