#include "generators/HudColorsHex.h"

#include <algorithm>
#include <array>

#include "model/TextConversions.h"

namespace NS_KVX {

namespace {
// Key-order positions of the last colour of each element's line but the last:
// health, armor, face, aux power, ammo, secondary ammo, weapon slots, damage.
constexpr std::array<std::size_t, 8> LineEndColors = {11, 23, 39, 48, 56, 63, 70, 72};
} // namespace

std::string FormatHexListItem(const TRgbaColor& color, bool lineEnd, bool separator)
{
    const std::uint8_t bytes[] = {color.R, color.G, color.B, color.A};
    std::string item = "0x" + BytesToHexString(bytes, sizeof bytes);
    if (separator)
        item += lineEnd ? ",\n" : ", ";
    return item;
}

std::string ExportHudColorsAsHex(const THudColors& colors)
{
    std::string text;
    const std::size_t last = HudColorCount - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const bool lineEnd = std::ranges::find(LineEndColors, i) != LineEndColors.end();
        text += FormatHexListItem(colors.At(i), lineEnd, i != last);
    }
    return text;
}

} // namespace NS_KVX
