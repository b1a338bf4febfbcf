#pragma once
// Preview choices of the current run: set by the pages, never stored.

#include <cstdint>

namespace NS_KVX {

struct TPreviewOptions {
    std::int32_t HudSelectionPreviewBg = 1;
    std::int32_t CrosshairPreviewBg = 1;
    bool ChatShowScoreboard = false;
    bool ImportColorsFromGuiThemeType = true;
    bool ScoreboardPreviewType = true;
    bool ShowRenderInfo = false;
};

} // namespace NS_KVX
