/*
 * Builds a theme's list icon by filling the colour placeholders of a fixed SVG with hex colour
 * text taken from four fields of the theme. IconSquares pairs each placeholder with a member
 * pointer into TGuiThemeColors, so one loop reads every colour the same way.
 */
#include "generators/ThemeIcon.h"

#include <array>
#include <string_view>

#include "model/TextConversions.h"
#include "packdata/PackedTemplates.h"

namespace NS_KVX {

namespace {

constexpr std::string_view ThemeIconTemplate = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\">"
                                               "<path fill=\"#Color1\" d=\"M48.5 152.25V48.5H256V256H48.5Zm0 0\"/>"
                                               "<path fill=\"#Color2\" d=\"M256 152.25V48.5h207.5V256H256Zm0 0\"/>"
                                               "<path fill=\"#Color3\" d=\"M48.5 359.75V256H256v207.5H48.5Zm0 0\"/>"
                                               "<path fill=\"#Color4\" d=\"M256 359.75V256h207.5v207.5H256Zm0 0\"/>"
                                               "</svg>";

// Placeholder is the text that follows a '#' in the template, so the filled hex forms the fill
// value; Color selects which theme field supplies it.
struct TIconSquare {
    std::string_view Placeholder;
    TRgbaColor TGuiThemeColors::*Color;
};

// Top left, top right, bottom left, bottom right.
constexpr std::array<TIconSquare, 4> IconSquares = {{
    {"Color1", &TGuiThemeColors::Color_ActionElemBg},
    {"Color2", &TGuiThemeColors::Color_ActionElemBgSelected},
    {"Color3", &TGuiThemeColors::Color_TextMainMenu},
    {"Color4", &TGuiThemeColors::Color_TextMainMenuSelected},
}};

} // namespace

std::string MakeThemeIconSvg(const TGuiThemeColors& theme)
{
    TPlaceholderList list;
    for (const TIconSquare& square : IconSquares) {
        const TRgbaColor& color = theme.*square.Color;
        // Only R, G and B go into the hex text, which is why alpha plays no part.
        const std::uint8_t rgb[] = {color.R, color.G, color.B};
        list.emplace_back(square.Placeholder, BytesToHexString(rgb, sizeof rgb));
    }
    return FillPlaceholders(ThemeIconTemplate, list);
}

} // namespace NS_KVX
