#pragma once
// The scoreboard page's two previews: the stored picture of the style in use,
// and a schematic of the customised scoreboard as the game lays it out on a
// 16:9 screen as wide as the control (body, header with an accent bar and
// three column blocks, and as many rows of name and value bars as fit).

#include <QRect>

#include <array>
#include <vector>

#include "model/Scoreboard.h"

class QPainter;
class QPixmap;

namespace NS_KVX {

struct TScoreboardRowLayout {
    QRect Row;
    bool PlayerLine = false; // the third row, the player's own
    QRect NameBar;
    std::array<QRect, 3> ValueBars;
};

struct TScoreboardPreviewLayout {
    float Scale = 0; // pixels per virtual unit
    QRect Body;
    // Classic style at a centred or full-height size: a rounded, outlined body.
    bool Outlined = false;
    QRect OutlinedBody;
    int CornerRadius = 0;
    // The textured styles put the header on a dark band.
    bool HeaderBand = false;
    QRect Header;
    QRect AccentBar;
    std::array<QRect, 3> ColumnHeaders; // frags, deaths, ping
    std::vector<TScoreboardRowLayout> Rows;
};

// hudStyle: 0 the HUD builder's HUD, 1 to 3 the textured HUD styles. The
// header follows the style in force, the scoreboard's own only when it
// overrides the HUD's.
TScoreboardPreviewLayout ScoreboardPreviewLayout(const QRect& bounds, const TScoreboardSettings& scoreboard,
                                                 std::uint16_t hudStyle);

struct TScoreboardPreviewColors {
    TRgbaColor Body;
    TRgbaColor Outline;
    TRgbaColor PlayerLine;
    TRgbaColor Accent;
    std::array<TRgbaColor, 3> ColumnHeaders;
};
TScoreboardPreviewColors ScoreboardPreviewColors(const TScoreboardSettings& scoreboard, std::uint16_t hudStyle);

inline constexpr TRgbaColor ScoreboardHeaderBandColor{40, 40, 40, 255};
inline constexpr TRgbaColor ScoreboardBarColor{255, 180, 0, 255};

// Draws nothing without a picture, not even the frame.
void DrawScoreboardBackground(QPainter& painter, const QRect& bounds, const QPixmap* picture);
// The schematic of scoreboard over the backdrop picture, or over previewBg
// without one; hudStyle as for the layout.
void DrawScoreboardPreview(QPainter& painter, const QRect& bounds, const TScoreboardSettings& scoreboard,
                           std::uint16_t hudStyle, const TRgbaColor* previewBg, const QPixmap* backdrop);

} // namespace NS_KVX
