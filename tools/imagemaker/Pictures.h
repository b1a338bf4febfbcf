#pragma once
// The drawings of the image maker, one per recipe of the image table. Each
// draws its variant at the given size and gives a null image for a variant
// it does not know.

#include <QImage>
#include <QSize>

#include <string>

namespace NS_KVX::ImageMaker {

QImage DrawMark(const std::string& variant, QSize size);
QImage DrawInstallGlyph(const std::string& variant, QSize size);
QImage DrawHudBackground(const std::string& variant, QSize size);
QImage DrawCrosshairBackground(const std::string& variant, QSize size);
QImage DrawZoomVignette(const std::string& variant, QSize size);
QImage DrawScoreboardBackdrop(const std::string& variant, QSize size);
QImage DrawStylePicture(const std::string& variant, QSize size);
QImage DrawScoreboardPicture(const std::string& variant, QSize size);

} // namespace NS_KVX::ImageMaker
