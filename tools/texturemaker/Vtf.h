#pragma once
// Writes a picture as a VTF 7.2 texture, the game's texture format: the
// 80-byte header, a DXT1 thumbnail, then the mipmaps from the smallest to the
// largest, DXT1 for opaque and DXT5 for translucent pictures (libsquish).

#include "TextureTable.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace NS_KVX::TextureMaker {

// Numbers of the file format.
namespace Vtf {
constexpr std::uint32_t HeaderSize = 80;
constexpr std::uint32_t FormatDxt1 = 13;
constexpr std::uint32_t FormatDxt5 = 15;
constexpr std::uint32_t FlagClampS = 0x0004;
constexpr std::uint32_t FlagClampT = 0x0008;
constexpr std::uint32_t FlagNoMip = 0x0100;
constexpr std::uint32_t FlagNoLod = 0x0200;
constexpr std::uint32_t FlagEightBitAlpha = 0x2000;
constexpr int ThumbnailMaxSide = 16;
} // namespace Vtf

struct TVtfOptions {
    TTextureFormat Format = TTextureFormat::Dxt1;
    bool Mipmaps = false;
};

// The whole file. The picture must have power-of-two sides; the texture
// clamps at its edges, since no interface texture tiles.
std::vector<std::uint8_t> EncodeVtf(const QImage& picture, const TVtfOptions& options);

// Size of the thumbnail of a texture: at most 16 on its longer side, in proportion.
QSize ThumbnailSize(QSize texture);

} // namespace NS_KVX::TextureMaker
