#pragma once
// The interface images: PNG entries of the image pack that the start-up keeps
// in AppData.ImgResources.

#include <cstdint>

class QPixmap;

namespace NS_KVX {

// Decodes image `index` of the image pack into `glyph`, replacing what it
// held. A non-zero `width` or `height` scales the image to it; a zero keeps
// the image's own size in that direction. False when the entry is missing or
// empty or its bytes are not an image; `glyph` is then left as it was. Reads
// through AppData.Reader on the user-interface thread.
bool LoadImage(std::uint16_t index, QPixmap& glyph, std::uint16_t width = 0, std::uint16_t height = 0);

} // namespace NS_KVX
