#pragma once
// The weapon selection as the game shows it while the player switches
// weapons: an ordinary slot, the selected slot with its glowing icon and name,
// and an empty slot. Every size is a fraction of the control's width.

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

#include "model/Colors.h"

class QPainter;

namespace NS_KVX {

struct THudBuilderSettings;

struct TWeaponSlotsLayout {
    std::array<QRect, 3> Boxes;
    int CornerRadius = 0;
    // Heights are font cell heights in pixels; offsets are from a box's top-left corner.
    int NumbersHeight = 0;
    QPoint NumbersOffset;
    int IconHeight = 0;
    QPoint IconOffset;   // the icon's top centre
    int NameHeight = 0;
    QPoint NameOffset;   // the name's top centre, in the selected box
};

TWeaponSlotsLayout WeaponSlotsLayout(const QRect& bounds);

// The selected icon is drawn twice: a heavy glow at half the colour's alpha,
// then the icon at twice it, held at 255 so a strong colour never wraps round.
std::uint8_t WeaponGlowAlpha(const TRgbaColor& selected);
std::uint8_t WeaponSelectedIconAlpha(const TRgbaColor& selected);

// Paints the weapon selection of hud over backgroundColor.
void DrawWeaponSlotsPreview(QPainter& painter, const QRect& bounds, const THudBuilderSettings& hud,
                            const TRgbaColor& backgroundColor);

} // namespace NS_KVX
