#pragma once
// The drawings of the texture maker. Each recipe draws one texture of the
// table in the proportions the game shows it in ("shown"); the maker then
// fits the picture to the stored size. A recipe gives a null image for a
// variant it does not know.

#include "TextureTable.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

namespace NS_KVX::TextureMaker {

// The wide scenes behind the menu backgrounds, rendered once for all the
// pictures cut from them and shared read-only by the drawing threads.
class TBackdrops {
public:
    // Renders the scene of every background entry, on `jobs` threads.
    void Prepare(const std::vector<TTextureEntry>& entries, int jobs);
    // The scene, or a null image when it was not prepared.
    const QImage& Scene(const std::string& key) const;

private:
    std::map<std::string, QImage> Scenes;
};

using TRecipe = QImage (*)(const TTextureEntry& entry, const TBackdrops& backdrops);

// The recipe of that name, or null.
TRecipe FindRecipe(const std::string& name);

// HUD and interface textures.
QImage DrawZoomOverlay(const TTextureEntry& entry, const TBackdrops&);
QImage DrawCrosshair(const TTextureEntry& entry, const TBackdrops&);
QImage DrawMicMeter(const TTextureEntry& entry, const TBackdrops&);
QImage DrawHudPanel(const TTextureEntry& entry, const TBackdrops&);
QImage DrawScoreboardHeader(const TTextureEntry& entry, const TBackdrops&);
QImage DrawScoreboardHeaderGlass(const TTextureEntry& entry, const TBackdrops&);

// Menu backgrounds, their second layer and the loading screen.
QImage DrawMenuBackground(const TTextureEntry& entry, const TBackdrops& backdrops);
QImage DrawMenuBackgroundLayer(const TTextureEntry& entry, const TBackdrops& backdrops);
QImage DrawLoadingScreen(const TTextureEntry& entry, const TBackdrops& backdrops);

// A transparent picture in the shown proportions, at least as large as the
// stored texture on both sides.
QImage ShownCanvas(const TTextureEntry& entry);

// Splits "a:b:c" at the colons.
std::vector<std::string> VariantParts(const std::string& variant);

} // namespace NS_KVX::TextureMaker
