// The recipe table and the helpers the drawings share.

#include "Art.h"

#include <cmath>
#include <map>

namespace NS_KVX::TextureMaker {

TRecipe FindRecipe(const std::string& name)
{
    // Built once on the first call; names must match the table's recipe column exactly, with no
    // case folding.
    static const std::map<std::string, TRecipe> recipes = {
        {"zoom", DrawZoomOverlay},
        {"crosshair", DrawCrosshair},
        {"mic-meter", DrawMicMeter},
        {"panel", DrawHudPanel},
        {"header", DrawScoreboardHeader},
        {"header-glass", DrawScoreboardHeaderGlass},
        {"background", DrawMenuBackground},
        {"background-layer", DrawMenuBackgroundLayer},
        {"loading", DrawLoadingScreen},
    };
    const auto found = recipes.find(name);
    // An unknown name gives nullptr, which MakeTexture reports as an unknown recipe.
    return found == recipes.end() ? nullptr : found->second;
}

QImage ShownCanvas(const TTextureEntry& entry)
{
    // The larger ratio makes the canvas cover the stored size on both axes while keeping the shown
    // proportions: Size 1024x512 with Shown 1920x1080 gives ratios 0.533 and 0.474, so scale 0.533
    // and a 1024x576 canvas.
    const double scale = std::max(double(entry.Size.Width) / entry.Shown.Width,
                                  double(entry.Size.Height) / entry.Shown.Height);
    QImage image(int(std::lround(entry.Shown.Width * scale)), int(std::lround(entry.Shown.Height * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

std::vector<std::string> VariantParts(const std::string& variant)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        // Splits on every colon: "a:dusk" gives {"a", "dusk"}, "a:" gives {"a", ""}, and an empty
        // variant gives one empty part.
        const auto colon = variant.find(':', start);
        parts.push_back(variant.substr(start, colon - start));
        if (colon == std::string::npos)
            return parts;
        start = colon + 1;
    }
}

} // namespace NS_KVX::TextureMaker
