/*
 * Paints one HUD build from a THudPreviewScene. LayOutHudPreview works out every box, colour,
 * glyph, text and bar chunk, and the helpers here only draw them. DrawHudContent draws them in a
 * fixed order, with later layers covering earlier ones: panels, health and armour icons, face,
 * numbers, ammo icon, power bar, flashlight and captions. DrawHudPreview clips to bounds, lays the
 * background, sets antialiasing, draws the content when a build is given and draws the bevel frame
 * last. The second overload does the same with the application's global settings.
 */
#include "preview/HudPreview.h"

#include <QBrush>
#include <QPainter>
#include <QPixmap>

#include "model/AppSettings.h"
#include "packdata/AppData.h"
#include "platform/PrivateFonts.h"
#include "preview/DrawingPrimitives.h"
#include "preview/GameText.h"
#include "preview/HudPreviewScene.h"

namespace NS_KVX {
namespace {

constexpr int CaptionWeight = 900;

QColor ToQColor(const TRgbaColor& c)
{
    return QColor(c.R, c.G, c.B, c.A);
}

// Takes a reference so the view can point at the caller's character, which must outlive the draw.
// Scene members do, because the scene lives through DrawHudContent. A zero character gives an
// empty view, so nothing is drawn.
std::u16string_view Glyph(const char16_t& glyph)
{
    return glyph ? std::u16string_view(&glyph, 1) : u"";
}

// A radius of zero, which the scene sets when the build has no round corners, fills a plain
// rectangle.
void DrawPanel(QPainter& painter, const QRect& box, std::uint32_t argb, int radius)
{
    const QColor color = QColor::fromRgba(argb);
    if (radius > 0)
        DrawRoundedRect(painter, QBrush(color), box, argb, radius);
    else
        painter.fillRect(box, color);
}

void DrawPanels(QPainter& painter, const THudPreviewScene& scene)
{
    const THudPreviewBoxes& b = scene.Boxes;
    const THudPreviewColors& c = scene.Colors;
    const int r = scene.PanelRadius;
    DrawPanel(painter, b.Health, c.HealthPanel, r);
    DrawPanel(painter, b.Armor, c.ArmorPanel, r);
    DrawPanel(painter, b.Aux, c.AuxPanel, r);
    DrawPanel(painter, b.Flashlight, c.FlashlightPanel, r);
    DrawPanel(painter, b.Ammo, c.AmmoPanel, r);
    DrawPanel(painter, b.AmmoSec, c.AmmoSecPanel, r);
    // The face panel is drawn only in face-view layouts; DrawHudContent applies the same test
    // before drawing the face.
    if (scene.FaceView)
        DrawPanel(painter, b.Face, c.FacePanel, r);
}

void DrawCentredGlyph(QPainter& painter, const QRect& box, QPoint pos, const TGameFont& font, TFontOutlineType outline,
                      const char16_t& glyph, std::uint32_t argb)
{
    DrawGdiTextBlended(painter, box, pos, font, TextAligns::Center, TextAligns::Top, outline, Glyph(glyph), argb);
}

void DrawIcons(QPainter& painter, const THudPreviewScene& scene, const THudBuilderSettings& hud)
{
    // One font serves both icons, sized from the scene, with antialiasing and outline taken from
    // the build's icon settings.
    const TGameFont font = MakeGameFont(MainIconsFontResource, scene.IconsHeight, 0, hud.Icons.Antialias != 0);
    DrawCentredGlyph(painter, scene.Boxes.HealthIcon, scene.HealthIconPos, font, hud.Icons.OutlineType,
                     scene.HealthGlyph, scene.Colors.HealthIcon);
    DrawCentredGlyph(painter, scene.Boxes.ArmorIcon, scene.ArmorIconPos, font, hud.Icons.OutlineType, scene.ArmorGlyph,
                     scene.Colors.ArmorIcon);
}

void DrawFace(QPainter& painter, const THudPreviewScene& scene)
{
    const TGameFont font = MakeGameFont(FaceIconsFontResource, scene.FaceHeight, 0, true);
    const QRect& box = scene.Boxes.Face;
    // The back glyph is drawn first, then the face and its second glyph over it, all at the same
    // position. A zero second glyph draws nothing.
    DrawCentredGlyph(painter, box, scene.FacePos, font, FontOutlines::None, scene.FaceBackGlyph,
                     scene.Colors.FaceIconBack);
    DrawCentredGlyph(painter, box, scene.FacePos, font, FontOutlines::None, scene.FaceGlyph, scene.Colors.FaceIcon);
    DrawCentredGlyph(painter, box, scene.FacePos, font, FontOutlines::None, scene.FaceGlyph2, scene.Colors.FaceIcon2);
}

void DrawNumbers(QPainter& painter, const THudPreviewScene& scene, const THudBuilderSettings& hud)
{
    const THudPreviewNumbers& numbers = scene.Numbers;
    const int weight = FontWeightValue(hud.Numbers.Weight);
    const bool antialias = hud.Numbers.Antialias != 0;
    const TGameFont main = MakeGameFont(numbers.Face, numbers.MainHeight, weight, antialias);
    const TGameFont small = MakeGameFont(numbers.Face, numbers.SmallHeight, weight, antialias);
    for (std::size_t i = 0; i < numbers.Items.size(); ++i) {
        const THudPreviewText& item = numbers.Items[i];
        // Only the entry at ReserveItem uses the small font. LayOutNumbers fixes the order of the
        // entries.
        DrawGdiTextBlended(painter, item.Box, item.Pos, i == THudPreviewNumbers::ReserveItem ? small : main,
                           TextAligns::Left, TextAligns::Top, hud.Numbers.OutlineType, item.Text, item.Color);
    }
}

// Drawn straight, not blended: its alpha only decides whether it shows.
void DrawAmmoIcon(QPainter& painter, const THudPreviewScene& scene)
{
    const TGameFont font = MakeGameFont(scene.AmmoIconFace, scene.AmmoIconHeight, 0, true);
    GdiTextOut(painter, scene.AmmoIconPos, font, TextAligns::Center, TextAligns::Top, FontOutlines::None, u"F",
               scene.Colors.AmmoIcons);
}

void FillChunks(QPainter& painter, const std::vector<QRectF>& chunks, std::uint32_t argb)
{
    const QColor color = QColor::fromRgba(argb);
    for (const QRectF& chunk : chunks)
        painter.fillRect(chunk, color);
}

void DrawFlashlight(QPainter& painter, const THudPreviewScene& scene)
{
    // The chunks and the flashlight icon share the flashlight colour.
    FillChunks(painter, scene.FlashlightChunks, scene.Colors.Flashlight);
    const TGameFont font = MakeGameFont(Ep2FontResource, scene.FlashlightIconHeight, 0, true);
    DrawGdiTextBlended(painter, scene.Boxes.Flashlight, scene.FlashlightIconPos, font, TextAligns::Left,
                       TextAligns::Top, FontOutlines::None, u"0", scene.Colors.Flashlight);
}

void DrawCaptions(QPainter& painter, const THudPreviewScene& scene)
{
    // Skips building a font when the scene has no captions.
    if (scene.Captions.empty())
        return;
    const TGameFont font = MakeGameFont(u"Verdana", scene.CaptionHeight, CaptionWeight, true);
    for (const THudPreviewText& caption : scene.Captions)
        DrawGdiTextBlended(painter, caption.Box, caption.Pos, font, TextAligns::Left, TextAligns::Top,
                           FontOutlines::None, caption.Text, caption.Color);
}

void DrawHudContent(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                    const TAppSettings& settings)
{
    // The whole layout is recomputed on every paint; nothing is kept between calls.
    const THudPreviewScene scene = LayOutHudPreview(bounds, hud, settings);
    DrawPanels(painter, scene);
    DrawIcons(painter, scene, hud);
    if (scene.FaceView)
        DrawFace(painter, scene);
    DrawNumbers(painter, scene, hud);
    // The ammo icon is drawn only when the build turns ammo icons on, the same flag that picks the
    // icon variants of the ammo boxes.
    if (scene.Icons)
        DrawAmmoIcon(painter, scene);
    FillChunks(painter, scene.PowerChunks, scene.Colors.PowerBar);
    DrawFlashlight(painter, scene);
    DrawCaptions(painter, scene);
}

} // namespace

void DrawHudPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud, const QPixmap* background,
                    const TAppSettings& settings)
{
    // Empty bounds return before save, so no painter state changes and nothing, not even the
    // frame, is drawn.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    // A null pointer and an empty pixmap both fall back to the settings' preview background
    // colour.
    if (background != nullptr && !background->isNull())
        painter.drawPixmap(bounds, *background);
    else
        painter.fillRect(bounds, ToQColor(settings.HudBuilder.PreviewBackgroundColor));
    // These hints are set after the background, so they govern the HUD content and the frame.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (hud != nullptr)
        DrawHudContent(painter, bounds, *hud, settings);
    // Drawn last, so the frame lies over the content.
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkColor);
    painter.restore();
}

void DrawHudPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings* hud, const QPixmap* background)
{
    DrawHudPreview(painter, bounds, hud, background, AppData.Settings);
}

} // namespace NS_KVX
