#pragma once
// The tooltips page's picture: the three tooltip styles side by side in
// three bands, each a game scene with the style's name at the left and, at
// the right, the hint as the game shows it in that style.

#include <QPixmap>

inline constexpr QSize TooltipsComparisonSize(678, 549);

QPixmap TooltipsComparisonPicture();
