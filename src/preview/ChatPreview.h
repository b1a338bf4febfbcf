#pragma once
// Where the game places its chat box, and on request the scoreboard, on a
// screen of the chosen aspect ratio as wide as the control: the game's own
// positions on its 480-unit-high virtual screen, scaled as the game scales them.

#include <QRect>

#include "model/AppSettings.h"
#include "model/PreviewOptions.h"

class QPainter;

namespace NS_KVX {

struct TChatPreviewLayout {
    float Scale = 0;        // pixels per virtual unit
    QRect Chat;
    float ChatFontSize = 0; // pixels
    bool ShowScoreboard = false;
    QRect Scoreboard;
    float ScoreboardFontSize = 0;
};

// Screen height over width of an aspect ratio; a stored ratio past the table takes the last one.
float ChatPreviewHeightFactor(TAspectRatio ratio);

TChatPreviewLayout ChatPreviewLayout(const QRect& bounds, const TAppSettings& settings,
                                     const TPreviewOptions& options);

// The layout's boxes for settings and options; zoom is accepted for the
// painters' common shape and changes nothing.
void DrawChatAndScoreboardPreview(QPainter& painter, const QRect& bounds, float zoom, const TAppSettings& settings,
                                  const TPreviewOptions& options);

} // namespace NS_KVX
