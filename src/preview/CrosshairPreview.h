#pragma once
// The crosshair editor's previews and grid cells: the single crosshair's
// composition, one element, a weapon's crosshair under its hit marker, the
// large box of the element being edited, an element's property summary, and
// the weapon-icon cells heading the weapon and hit-marker rows. Glyphs are
// drawn at their game size in pixels; only margins follow the page's scale.

#include <QRect>
#include <QString>

#include <array>
#include <vector>

#include "model/Crosshair.h"
#include "preview/PreviewCell.h"

class QPainter;
class QPixmap;

namespace NS_KVX {

// The margin of the preview boxes and the inset of the icon cells.
int CrosshairPreviewMargin(float zoom);

// The elements a weapon's preview stacks, bottom first: the weapon's own
// crosshair (or the enabled single layers when every weapon shares them),
// then the hit marker.
std::vector<const TCrosshairElement*> WeaponCrosshairLayers(const TCrosshairSettings& crosshair,
                                                            const TCrosshairElement& weapon,
                                                            const TCrosshairElement& top);
std::vector<const TCrosshairElement*> SingleCrosshairLayers(const TCrosshairSettings& crosshair);

// How a property-cell text is coloured.
enum class TPropertyBrush { Normal, Disabled, Highlight };

struct TPropertyCellText {
    QString Text;
    QPointF Origin;
    TPropertyBrush Brush = TPropertyBrush::Normal;
};

struct TCrosshairPropertyCellLayout {
    float FontSize = 0; // pixels
    QRect Swatch;       // in the element's colour
    std::vector<TPropertyCellText> Texts; // captions, then values
};
// isSingle: the single crosshair's layers are the only elements whose
// outline antialiasing the game honours; elsewhere it shows disabled.
TCrosshairPropertyCellLayout CrosshairPropertyCellLayout(const QRect& bounds, const TCrosshairElement& element,
                                                         bool isSingle);

// The icon cells' inner box, and the three places of a hit marker's icons:
// two small ones in the top quarters, a large one centred below.
QRect WeaponIconCellBox(const QRect& bounds, float zoom);
struct TWeaponIconGroupLayout {
    std::array<QRect, 3> Areas;
    float SmallFontSize = 0;
    float LargeFontSize = 0;
};
TWeaponIconGroupLayout WeaponIconGroupLayout(const QRect& box);

// The crosshair boxes; background may be null (grey).
void DrawSingleCrosshairPreview(QPainter& painter, const QRect& bounds, float zoom, const TCrosshairSettings& crosshair,
                                const QPixmap* background);
void DrawCrosshairElementPreview(QPainter& painter, const QRect& bounds, float zoom, const TCrosshairElement& element,
                                 const QPixmap* background);
// weapon (one of crosshair's) under top, as WeaponCrosshairLayers stacks them.
void DrawWeaponCrosshairPreview(QPainter& painter, const QRect& bounds, float zoom, const TCrosshairSettings& crosshair,
                                const TCrosshairElement& weapon, const TCrosshairElement& top,
                                const QPixmap* background);
void DrawCrosshairElementBox(QPainter& painter, const QRect& bounds, const TCrosshairElement& element,
                             const QPixmap* background);

void DrawCrosshairPropertyCell(QPainter& painter, const TPreviewCell& cell, const TCrosshairElement& element,
                               bool isSingle);
void DrawWeaponIconCell(QPainter& painter, const TPreviewCell& cell, float zoom, char16_t glyph,
                        const TRgbaColor& color);
void DrawWeaponIconGroupCell(QPainter& painter, const TPreviewCell& cell, float zoom, char16_t glyph1,
                             char16_t glyph2, char16_t glyph3, const TRgbaColor& color);

} // namespace NS_KVX
