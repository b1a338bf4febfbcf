#include "preview/WeaponSlotsPreview.h"

#include <algorithm>

namespace NS_KVX {

TWeaponSlotsLayout WeaponSlotsLayout(const QRect& bounds)
{
    const int w = bounds.width();
    const int gap = int(w * 0.0175);
    const int boxWidth = int(w * 0.31);
    const int boxHeight = int(boxWidth * 0.8);
    const int boxTop = bounds.top() + (bounds.height() - boxHeight) / 2;

    TWeaponSlotsLayout layout;
    for (int i = 0; i < int(layout.Boxes.size()); ++i)
        layout.Boxes[i] = QRect(bounds.left() + gap + i * (gap + boxWidth), boxTop, boxWidth, boxHeight);
    layout.CornerRadius = int(w * 0.02);

    layout.NumbersHeight = int(w * 0.045);
    const int numbersInset = int(boxHeight * 0.06);
    layout.NumbersOffset = QPoint(numbersInset, numbersInset);

    const double iconHeight = w * 0.183;
    layout.IconHeight = int(iconHeight);
    layout.IconOffset = QPoint(boxWidth / 2, int(boxHeight / 2 - 0.5 * iconHeight));

    // The name is centred in the band from 0.7 to the whole box height.
    const double nameHeight = w * 0.04;
    const int bandTop = int(boxHeight * 0.7);
    const int band = int(boxHeight * 0.3);
    layout.NameHeight = int(nameHeight);
    layout.NameOffset = QPoint(boxWidth / 2, int(bandTop + band / 2 - 0.5 * nameHeight));
    return layout;
}

std::uint8_t WeaponGlowAlpha(const TRgbaColor& selected)
{
    return std::uint8_t(selected.A / 2);
}

std::uint8_t WeaponSelectedIconAlpha(const TRgbaColor& selected)
{
    return std::uint8_t(std::min(2 * int(selected.A), 255));
}

} // namespace NS_KVX
