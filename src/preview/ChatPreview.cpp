#include "preview/ChatPreview.h"

#include <algorithm>

namespace NS_KVX {

float ChatPreviewHeightFactor(TAspectRatio ratio)
{
    static constexpr float Factors[] = {0.75f, 0.5625f, 0.625f, 9.0f / 21.0f};
    return ratio < std::size(Factors) ? Factors[ratio] : 0.0f;
}

namespace {

// A coordinate of the virtual screen in control pixels, from the edge or
// the centre its anchor names.
int AnchoredToPixels(const TAnchoredPosition& position, float scale, int extent)
{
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
    layout.Scale = float(w) * ChatPreviewHeightFactor(settings.Installation.AspectRatio) / float(VirtualScreenHeight);
    const float b = layout.Scale;

    // Sizes are stored signed but mean unsigned values.
    const TChatPositionRect& chat = ChatPositionRect(settings.Chat);
    const int chatWidth = int(b * float(std::uint32_t(chat.Wide)));
    const int chatHeight = int(b * float(std::uint32_t(chat.Tall)));
    layout.Chat = QRect(bounds.left() + AnchoredToPixels(chat.X, b, w), bounds.top() + AnchoredToPixels(chat.Y, b, h),
                        chatWidth, chatHeight);
    layout.ChatFontSize = float(std::min(chatWidth, chatHeight)) * 0.3f;

    layout.ShowScoreboard = options.ChatShowScoreboard;
    if (layout.ShowScoreboard) {
        const TScoreboardSize& size = ScoreboardSizeRecord(settings.Scoreboard);
        const int width = int(b * float(VirtualScreenHeight));
        const int height = int(b * float(std::uint32_t(size.Tall)));
        const int top = size.Centered ? h / 2 - height / 2 : 0;
        layout.Scoreboard = QRect(bounds.left() + w / 2 - width / 2, bounds.top() + top, width, height);
        layout.ScoreboardFontSize = float(height) * 0.2f;
    }
    return layout;
}

} // namespace NS_KVX
