/*
 * Computes where the chat box, and on request the scoreboard, fall on a preview screen as wide as
 * bounds, then paints them. ChatPreviewLayout turns the settings' virtual-screen sizes and
 * anchored positions into pixel rectangles and font sizes using one scale.
 * DrawChatAndScoreboardPreview takes that layout and paints the screen fill, the scoreboard, the
 * chat box and a bevel frame, in that order.
 */
#include "preview/ChatPreview.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "preview/DrawingPrimitives.h"
#include "preview/PainterScope.h"
#include "preview/PreviewFonts.h"

namespace NS_KVX {

float ChatPreviewHeightFactor(TAspectRatio ratio)
{
    // The ratio is clamped to the last table entry before lookup, so a stored value past the table
    // never indexes beyond it.
    const auto [width, height] = AspectRatioSize(std::min<TAspectRatio>(ratio, AspectRatioCount - 1));
    return height / width;
}

namespace {

// A coordinate of the virtual screen in control pixels, from the edge or
// the centre its anchor names.
int AnchoredToPixels(const TAnchoredPosition& position, float scale, int extent)
{
    // Center adds half the extent, halved in integers first; Reverse measures back from the far
    // edge; any other anchor measures from the near edge. For example, with scale 2, value 10 and
    // extent 640, Center gives 340, Reverse gives 620 and the rest give 20.
    switch (position.Anchor) {
    case PosAnchors::Center:
        return int(scale * float(position.Value) + float(extent / 2));
    case PosAnchors::Reverse:
        return int(float(extent) - scale * float(position.Value));
    default:
        return int(scale * float(position.Value));
    }
}

} // namespace

TChatPreviewLayout ChatPreviewLayout(const QRect& bounds, const TAppSettings& settings,
                                     const TPreviewOptions& options)
{
    const int w = bounds.width();
    const int h = bounds.height();
    TChatPreviewLayout layout;
    // The screen's pixel height is the width times the height factor, and dividing it by the
    // virtual height gives pixels per unit. For example, width 640 with factor 0.75 over 480 units
    // gives scale 1.0.
    layout.Scale = float(w) * ChatPreviewHeightFactor(settings.Installation.AspectRatio) / float(VirtualScreenHeight);
    const float b = layout.Scale;

    // Sizes are stored signed but mean unsigned values.
    const TChatPositionRect& chat = ChatPositionRect(settings.Chat);
    const int chatWidth = int(b * float(std::uint32_t(chat.Wide)));
    const int chatHeight = int(b * float(std::uint32_t(chat.Tall)));
    // X is anchored against the control's width and Y against its own height h, then both are
    // offset by the bounds' top-left corner.
    layout.Chat = QRect(bounds.left() + AnchoredToPixels(chat.X, b, w), bounds.top() + AnchoredToPixels(chat.Y, b, h),
                        chatWidth, chatHeight);
    // The caption takes 30% of the box's shorter side; for example, a 200×60 box gets an 18-pixel
    // font.
    layout.ChatFontSize = float(std::min(chatWidth, chatHeight)) * 0.3f;

    layout.ShowScoreboard = options.ChatShowScoreboard;
    if (layout.ShowScoreboard) {
        const TScoreboardSize& size = ScoreboardSizeRecord(settings.Scoreboard);
        // The scoreboard is VirtualScreenHeight units wide, scaled, and centred horizontally in
        // the control.
        const int width = int(b * float(VirtualScreenHeight));
        const int height = int(b * float(std::uint32_t(size.Tall)));
        // A centred scoreboard sits at mid-height of the control; otherwise it starts at the top.
        const int top = size.Centered ? h / 2 - height / 2 : 0;
        layout.Scoreboard = QRect(bounds.left() + w / 2 - width / 2, bounds.top() + top, width, height);
        layout.ScoreboardFontSize = float(height) * 0.2f;
    }
    return layout;
}

// --- drawing ---------------------------------------------------------------------------

namespace {

constexpr TRgbaColor ScreenColor{64, 64, 64, 255};
const QColor ScoreboardFill(50, 50, 100, 50);
const QColor ScoreboardCaption(30, 30, 100, 80);
const QColor ChatFill(50, 100, 50, 150);
const QColor ChatCaption(50, 100, 50, 200);

// A translucent box with a black outline and its caption centred in it.
void DrawCaptionedBox(QPainter& painter, const QRect& box, float fontSize, const QString& caption, QColor fill,
                      QColor captionColor)
{
    painter.fillRect(box, fill);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    // Below 1 pixel the box is drawn without a caption, and no font is made.
    if (fontSize < 1.0f)
        return;
    const QFont font = MakeFontByName(u"Consolas", fontSize, FontStyles::Bold);
    const QFontMetricsF metrics(font);
    const int width = int(metrics.horizontalAdvance(caption));
    const int height = int(metrics.height());
    painter.setFont(font);
    painter.setPen(captionColor);
    // The x position centres the measured advance. Because drawText at a point takes the baseline,
    // the y position is the top of a vertically centred line plus the ascent.
    painter.drawText(QPointF(box.left() + box.width() / 2 - width / 2,
                             box.top() + box.height() / 2 - height / 2 + metrics.ascent()),
                     caption);
}

} // namespace

void DrawChatAndScoreboardPreview(QPainter& painter, const QRect& bounds, float /*zoom*/, const TAppSettings& settings,
                                  const TPreviewOptions& options)
{
    const TChatPreviewLayout layout = ChatPreviewLayout(bounds, settings, options);
    const TPainterScope scope(painter, bounds);
    // Antialiasing is switched back off before the boxes so their 1-pixel outlines stay sharp,
    // while text antialiasing stays on for the captions.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(bounds, ToQColor(ScreenColor));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The scoreboard is drawn first, so the chat box covers it wherever they overlap.
    if (layout.ShowScoreboard)
        DrawCaptionedBox(painter, layout.Scoreboard, layout.ScoreboardFontSize, QStringLiteral("Scoreboard"),
                         ScoreboardFill, ScoreboardCaption);
    DrawCaptionedBox(painter, layout.Chat, layout.ChatFontSize, QStringLiteral("Chat"), ChatFill, ChatCaption);
    // The frame is drawn last, over both boxes.
    DrawBevelFrame(painter, bounds, FrameLightColor, FrameDarkHotColor);
}

} // namespace NS_KVX
