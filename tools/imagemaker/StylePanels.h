#pragma once
// The look of the textured HUD styles, shared by the style pictures of the
// image pack and the HUD textures of the texture maker, so that what the
// program shows and what the game draws are one family.

#include "Scene.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <array>
#include <string>

namespace NS_KVX::ImageMaker {

enum class TPanelLook { Flat, Textured, Energy, Glass };

struct TStyleTheme {
    std::string Key;
    TPanelLook Look;
    TRgb Accent;        // text and accents
    TRgb Glow;          // edge light
    TRgb TextureTint;   // metal colour of the textured look
    TSceneLayout Background;
};

// "classic", "rezedido", "energy" and "davizoviriro", in style order.
const std::array<TStyleTheme, 4>& StyleThemes();
const TStyleTheme* FindStyleTheme(const std::string& key);

QFont UiFont(int pixelSize, bool bold = true);

// Worn brushed metal with scratches: the panel face of the textured look.
QImage BrushedMetal(QSize size, const TStyleTheme& theme);

// A panel of the style. The glass look frosts `backdrop` where it lies under
// the panel; a null backdrop leaves the glass clear.
void DrawStylePanel(QPainter& p, const QImage& backdrop, const QRectF& r, const TStyleTheme& theme, qreal radius);

// Text with a soft drop shadow, as the style pictures letter it.
void DrawShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font, QColor colour);

} // namespace NS_KVX::ImageMaker
