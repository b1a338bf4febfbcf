/*
 * Turns a QImage into the bytes of a VTF file. EncodeVtf converts the picture to RGBA bytes and,
 * when mipmaps are asked for, builds the chain by halving. It then writes the header little-endian
 * through TByteWriter, with the mean linear colour from Reflectivity, and pads it to HeaderSize.
 * The libsquish-compressed DXT1 thumbnail and the levels follow, smallest level first.
 * ThumbnailSize is also public, so the thumbnail dimensions can be computed apart from encoding.
 */
#include "Vtf.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace NS_KVX::TextureMaker {

namespace {

class TByteWriter {
public:
    explicit TByteWriter(std::vector<std::uint8_t>& bytes) : Bytes(bytes) {}
    void U8(std::uint8_t v) { Bytes.push_back(v); }
    // Little-endian, low byte first; U32 builds on this, so 0x01020304 is written as 04 03 02 01.
    void U16(std::uint16_t v)
    {
        U8(std::uint8_t(v));
        U8(std::uint8_t(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(std::uint16_t(v));
        U16(std::uint16_t(v >> 16));
    }
    // Writes the float's IEEE bit pattern unchanged, in the same byte order as U32.
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void Zeros(std::size_t n) { Bytes.insert(Bytes.end(), n, 0); }
    void Raw(const std::vector<std::uint8_t>& data) { Bytes.insert(Bytes.end(), data.begin(), data.end()); }

private:
    std::vector<std::uint8_t>& Bytes;
};

int SquishFlags(TTextureFormat format, int pixels)
{
    // Cluster fit is the better fit but slow; the large opaque backgrounds
    // take the quick range fit, which their soft pictures hardly show.
    const int fit = pixels > 512 * 512 ? squish::kColourRangeFit : squish::kColourClusterFit;
    // Alpha weighting only applies to DXT5, the format that keeps an alpha channel.
    return format == TTextureFormat::Dxt5 ? (squish::kDxt5 | fit | squish::kWeightColourByAlpha) : (squish::kDxt1 | fit);
}

std::vector<std::uint8_t> Compress(const QImage& rgba, TTextureFormat format)
{
    const int flags = SquishFlags(format, rgba.width() * rgba.height());
    // The storage rounds each side up to whole 4x4 blocks, so even a 2x1 or 1x1 level takes one
    // block: 8 bytes in DXT1, 16 in DXT5.
    std::vector<std::uint8_t> out(std::size_t(squish::GetStorageRequirements(rgba.width(), rgba.height(), flags)));
    // Four bytes a pixel: the rows are packed as squish reads them.
    squish::CompressImage(rgba.constBits(), rgba.width(), rgba.height(), out.data(), flags);
    return out;
}

// Mean colour in linear light, as the game uses it for bounced light.
std::array<float, 3> Reflectivity(const QImage& rgba)
{
    std::array<double, 3> sum = {0, 0, 0};
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* line = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x)
            for (int c = 0; c < 3; ++c)
                sum[std::size_t(c)] += std::pow(line[x * 4 + c] / 255.0, 2.2);
    }
    const double count = double(rgba.width()) * rgba.height();
    return {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
}

// Halves each side (not below 1) by averaging.
QImage HalfSize(const QImage& image)
{
    // Odd or unit sides still shrink safely: 8x2 goes to 4x1, then 2x1, then 1x1, with max keeping
    // a side from reaching 0.
    return image.scaled(std::max(1, image.width() / 2), std::max(1, image.height() / 2), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

QSize ThumbnailSize(QSize texture)
{
    const int longer = std::max(texture.width(), texture.height());
    if (longer <= Vtf::ThumbnailMaxSide)
        return texture;
    // Integer scaling of both sides by the longer one: 256x64 gives 16x4, and 1024x8 gives 16x0,
    // raised to 16x1.
    return {std::max(1, texture.width() * Vtf::ThumbnailMaxSide / longer),
            std::max(1, texture.height() * Vtf::ThumbnailMaxSide / longer)};
}

std::vector<std::uint8_t> EncodeVtf(const QImage& picture, const TVtfOptions& options)
{
    // RGBA8888 stores bytes in R, G, B, A order, the layout both squish and Reflectivity index
    // into.
    const QImage largest = picture.convertToFormat(QImage::Format_RGBA8888);
    std::vector<QImage> mipmaps = {largest};
    if (options.Mipmaps)
        while (mipmaps.back().width() > 1 || mipmaps.back().height() > 1)
            mipmaps.push_back(HalfSize(mipmaps.back()));

    std::uint32_t flags = Vtf::FlagClampS | Vtf::FlagClampT;
    if (!options.Mipmaps)
        flags |= Vtf::FlagNoMip | Vtf::FlagNoLod;
    if (options.Format == TTextureFormat::Dxt5)
        flags |= Vtf::FlagEightBitAlpha;

    const QSize thumbSize = ThumbnailSize(largest.size());
    const QImage thumbnail =
        largest.scaled(thumbSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGBA8888);

    std::vector<std::uint8_t> bytes;
    TByteWriter out(bytes);
    // The version 7.2 follows as the two words 7 and 2.
    out.Raw({'V', 'T', 'F', 0});
    out.U32(7);
    out.U32(2);
    out.U32(Vtf::HeaderSize);
    out.U16(std::uint16_t(largest.width()));
    out.U16(std::uint16_t(largest.height()));
    out.U32(flags);
    out.U16(1); // frames
    out.U16(0); // first frame
    out.Zeros(4);
    for (float component : Reflectivity(largest))
        out.F32(component);
    out.Zeros(4);
    out.F32(1.0f); // bumpmap scale
    out.U32(options.Format == TTextureFormat::Dxt5 ? Vtf::FormatDxt5 : Vtf::FormatDxt1);
    // The level count fits one byte, since a 4096 side gives at most 13 levels.
    out.U8(std::uint8_t(mipmaps.size()));
    out.U32(Vtf::FormatDxt1);
    out.U8(std::uint8_t(thumbSize.width()));
    out.U8(std::uint8_t(thumbSize.height()));
    out.U16(1); // depth
    // The fields above take 65 bytes, so 15 zero bytes pad the header to HeaderSize, where the
    // thumbnail data must start.
    out.Zeros(Vtf::HeaderSize - bytes.size());

    out.Raw(Compress(thumbnail, TTextureFormat::Dxt1));
    // Reverse iteration puts the 1x1 level first and the full picture last.
    for (auto level = mipmaps.rbegin(); level != mipmaps.rend(); ++level)
        out.Raw(Compress(*level, options.Format));
    return bytes;
}

} // namespace NS_KVX::TextureMaker
