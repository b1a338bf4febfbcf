#pragma once
// The two labels of the game's spectator bar (the watched player's name and
// the map name) on a dark 16:9 screen as wide as the control, scaled as the
// game scales its interface, with an optional overlay of the numbers behind
// the picture.

#include <QRect>
#include <QString>
#include <QStringList>

#include <string_view>

#include "model/PreviewOptions.h"
#include "model/Spectator.h"

class QPainter;

namespace NS_KVX {

// The game's largest HUD font tall; a label is never drawn larger.
inline constexpr float SpectatorMaxLabelTall = 126.0f;

// Pixels per virtual unit for a control of this width.
float SpectatorPreviewScale(int width);
float SpectatorScaledTall(float scale, std::uint16_t tall);

// The render information lines of the overlay.
QStringList SpectatorRenderInfoLines(int width, const TSpectatorSettings& spectator);

// The labels of spectator, with the render information overlay when options
// ask for it; the overlay's origin and line step follow zoom, not the control.
void DrawSpectatorPreview(QPainter& painter, const QRect& bounds, float zoom, const TSpectatorSettings& spectator,
                          const TPreviewOptions& options, std::u16string_view mapText, std::u16string_view playerText);

} // namespace NS_KVX
