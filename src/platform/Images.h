#pragma once
// The interface images: PNG entries of the image pack that the start-up finds.

#include <cstdint>
#include <filesystem>

class QPixmap;

namespace NS_KVX {

class TPackedFileReader;

// Decodes image `index` of imagePack into `glyph`, replacing what it
// held. A non-zero `width` or `height` scales the image to it; a zero keeps
// the image's own size in that direction. False when the entry is missing or
// empty, when there is no pack (an empty path) or its bytes are not an image;
// `glyph` is then left as it was. Reads through `reader` on the
// user-interface thread.
bool LoadImage(const TPackedFileReader& reader, const std::filesystem::path& imagePack, std::uint16_t index,
               QPixmap& glyph, std::uint16_t width = 0, std::uint16_t height = 0);

} // namespace NS_KVX
