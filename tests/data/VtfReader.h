/*
 * Parses a VTF file into `TVtf`: `ReadVtf` fills the header from fixed little-endian offsets and
 * rejects anything outside single-frame, single-slice DXT1/DXT5 with a DXT1 thumbnail. It then
 * lays out the offsets of the thumbnail and mipmaps and requires them to end exactly at the file's
 * length. Only after `ReadVtf` returns an empty text may `DecodeMipmap` and `DecodeThumbnail` be
 * used, since they index `Bytes` by those offsets. `BlockMeans` reduces decoded pixels to coarse
 * premultiplied averages.
 */
#pragma once
// A reader of VTF 7.2 textures for the data checks, written apart from the
// texture maker's writer so that it checks the file format, not the writer's
// own idea of it: the header, the sizes of the thumbnail and of every
// mipmap against the file's length, and DXT decoding through libsquish.

#include <squish.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace NS_KVX::VtfCheck {

// Format codes compared against both the header's image format and its thumbnail format.
constexpr std::uint32_t FormatDxt1 = 13;
constexpr std::uint32_t FormatDxt5 = 15;
// Bits of the header's `Flags` word; `ReadVtf` stores the word but tests none of them.
constexpr std::uint32_t FlagClampS = 0x0004;
constexpr std::uint32_t FlagClampT = 0x0008;
constexpr std::uint32_t FlagNoMip = 0x0100;
constexpr std::uint32_t FlagNoLod = 0x0200;
constexpr std::uint32_t FlagOneBitAlpha = 0x1000;
constexpr std::uint32_t FlagEightBitAlpha = 0x2000;

// Fields follow the file's order; their byte offsets are the ones `ReadVtf` reads them from.
struct TVtfHeader {
    std::uint32_t VersionMajor = 0, VersionMinor = 0, HeaderSize = 0;
    std::uint16_t Width = 0, Height = 0;
    std::uint32_t Flags = 0;
    std::uint16_t Frames = 0, FirstFrame = 0;
    std::array<float, 3> Reflectivity = {};
    float BumpmapScale = 0;
    std::uint32_t Format = 0;
    std::uint8_t MipmapCount = 0;
    std::uint32_t ThumbnailFormat = 0;
    std::uint8_t ThumbnailWidth = 0, ThumbnailHeight = 0;
    std::uint16_t Depth = 0;
};

struct TVtf {
    TVtfHeader Header;
    std::vector<std::uint8_t> Bytes;
    // Always `HeaderSize` (80 once accepted), because the DXT1 thumbnail comes right after the
    // header.
    std::size_t ThumbnailOffset = 0;
    std::vector<std::size_t> MipmapOffsets;  // index 0 is the largest mipmap
};

// An RGBA picture, 4 bytes a pixel, rows packed.
struct TPixels {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgba;
};

inline std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // Little-endian: the byte at `at` is the lowest. The caller must have at least `at + 4` bytes.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
inline std::uint16_t ReadU16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The bytes promote to `int` before the shift, so the high byte is not lost before the cast
    // back to 16 bits.
    return std::uint16_t(b[at] | b[at + 1] << 8);
}
inline float ReadF32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    const std::uint32_t bits = ReadU32(b, at);
    float value;
    // Copies the raw bits into a float rather than converting the integer value.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Bytes of one DXT picture: blocks of 4 x 4 pixels, at least one each way.
inline std::size_t DxtSize(std::uint32_t format, int width, int height)
{
    // Partial blocks round up, e.g. 5 x 3 is 2 x 1 blocks, 16 bytes in DXT1. A zero side still
    // counts as one block.
    const std::size_t blocks = std::size_t(std::max(1, (width + 3) / 4)) * std::size_t(std::max(1, (height + 3) / 4));
    // DXT1 blocks are 8 bytes and DXT5 blocks 16.
    return blocks * (format == FormatDxt1 ? 8u : 16u);
}

// Halves the side per level but never below 1, e.g. side 64 at level 7 gives 1, not 0.
inline int MipSide(int side, int level) { return std::max(1, side >> level); }

// Reads the file; the text names the first fault, or is empty when the file
// is a single-frame DXT texture whose sizes add up to its length.
inline std::string ReadVtf(std::vector<std::uint8_t> bytes, TVtf& vtf)
{
    if (bytes.size() < 80)
        return "shorter than the 80-byte header";
    if (std::memcmp(bytes.data(), "VTF\0", 4) != 0)
        return "no VTF signature";
    // The header is filled before the checks below, so on failure `vtf.Header` may hold partial
    // values while `Bytes` stays empty.
    TVtfHeader& h = vtf.Header;
    h.VersionMajor = ReadU32(bytes, 4);
    h.VersionMinor = ReadU32(bytes, 8);
    h.HeaderSize = ReadU32(bytes, 12);
    h.Width = ReadU16(bytes, 16);
    h.Height = ReadU16(bytes, 18);
    h.Flags = ReadU32(bytes, 20);
    h.Frames = ReadU16(bytes, 24);
    h.FirstFrame = ReadU16(bytes, 26);
    for (std::size_t i = 0; i < 3; ++i)
        h.Reflectivity[i] = ReadF32(bytes, 32 + 4 * i);
    h.BumpmapScale = ReadF32(bytes, 48);
    h.Format = ReadU32(bytes, 52);
    h.MipmapCount = bytes[56];
    h.ThumbnailFormat = ReadU32(bytes, 57);
    h.ThumbnailWidth = bytes[61];
    h.ThumbnailHeight = bytes[62];
    // Depth occupies bytes 63 and 64, the last field read from the 80-byte header.
    h.Depth = ReadU16(bytes, 63);
    if (h.VersionMajor != 7 || h.VersionMinor != 2)
        return "not version 7.2";
    if (h.HeaderSize != 80)
        return "header size is not 80";
    if (h.Width == 0 || h.Height == 0 || h.Depth != 1 || h.Frames != 1 || h.FirstFrame != 0)
        return "not one frame of one slice";
    if (h.Format != FormatDxt1 && h.Format != FormatDxt5)
        return "not DXT1 or DXT5";
    if (h.ThumbnailFormat != FormatDxt1 || h.ThumbnailWidth == 0 || h.ThumbnailHeight == 0)
        return "no DXT1 thumbnail";
    const int longest = std::max(h.Width, h.Height);
    int fullChain = 1;
    // Counts levels down to a 1-pixel longest side, e.g. 256 gives 9 (256 to 1) and 300 also gives
    // 9.
    while ((longest >> (fullChain - 1)) > 1)
        ++fullChain;
    if (h.MipmapCount == 0 || h.MipmapCount > fullChain)
        return "mipmap count out of range";

    vtf.ThumbnailOffset = h.HeaderSize;
    std::size_t at = vtf.ThumbnailOffset + DxtSize(FormatDxt1, h.ThumbnailWidth, h.ThumbnailHeight);
    vtf.MipmapOffsets.assign(h.MipmapCount, 0);
    // The file stores mipmaps smallest first, so levels are walked from the last down to 0. E.g. 8
    // x 8 DXT1 with 4 levels: levels 3, 2, 1 and 0 start at 88, 96, 104 and 112, and the file ends
    // at 144.
    for (int level = h.MipmapCount - 1; level >= 0; --level) {
        vtf.MipmapOffsets[std::size_t(level)] = at;
        at += DxtSize(h.Format, MipSide(h.Width, level), MipSide(h.Height, level));
    }
    // The sum must match exactly, so trailing bytes fail just as truncation does; this also keeps
    // every offset and block read by the decoders inside `Bytes`.
    if (at != bytes.size())
        return "length " + std::to_string(bytes.size()) + " where the header makes " + std::to_string(at);
    vtf.Bytes = std::move(bytes);
    return {};
}

inline TPixels DecodeDxt(const std::uint8_t* data, std::uint32_t format, int width, int height)
{
    // Allocates 4 bytes a pixel for the whole picture; `data` must hold `DxtSize` bytes for these
    // sides.
    TPixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    squish::DecompressImage(pixels.Rgba.data(), width, height, data,
                            format == FormatDxt1 ? squish::kDxt1 : squish::kDxt5);
    return pixels;
}

inline TPixels DecodeMipmap(const TVtf& vtf, int level)
{
    // `level` must be below the header's `MipmapCount`, and `vtf` must come from a successful
    // `ReadVtf`.
    return DecodeDxt(vtf.Bytes.data() + vtf.MipmapOffsets[std::size_t(level)], vtf.Header.Format,
                     MipSide(vtf.Header.Width, level), MipSide(vtf.Header.Height, level));
}

inline TPixels DecodeThumbnail(const TVtf& vtf)
{
    return DecodeDxt(vtf.Bytes.data() + vtf.ThumbnailOffset, FormatDxt1, vtf.Header.ThumbnailWidth,
                     vtf.Header.ThumbnailHeight);
}

// Premultiplied means of blocks of `block` x `block` pixels (RGBA).
inline TPixels BlockMeans(const TPixels& pixels, int block)
{
    // Output sides are the whole-block counts, at least 1; pixels past the last whole block on the
    // right or bottom are left out.
    TPixels means{std::max(1, pixels.Width / block), std::max(1, pixels.Height / block), {}};
    means.Rgba.assign(std::size_t(means.Width) * means.Height * 4, 0);
    // A picture smaller than `block` forms one block covering all of it.
    const int bw = std::min(block, pixels.Width), bh = std::min(block, pixels.Height);
    for (int by = 0; by < means.Height; ++by)
        for (int bx = 0; bx < means.Width; ++bx) {
            std::array<int, 4> sum = {};
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    const std::uint8_t* px = &pixels.Rgba[(std::size_t(by * bh + y) * pixels.Width + bx * bw + x) * 4];
                    for (int c = 0; c < 3; ++c)
                        sum[std::size_t(c)] += px[c] * px[3] / 255;
                    sum[3] += px[3];
                }
            for (int c = 0; c < 4; ++c)
                means.Rgba[(std::size_t(by) * means.Width + bx) * 4 + std::size_t(c)] =
                    std::uint8_t((sum[std::size_t(c)] + bw * bh / 2) / (bw * bh));
        }
    return means;
}

} // namespace NS_KVX::VtfCheck
