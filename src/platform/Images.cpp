/*
 * Reads one entry of the image pack through the reader, decodes it only as PNG, and rescales it if
 * asked before writing the pixmap.
 */
#include "platform/Images.h"

#include <QImage>
#include <QPixmap>

#include "packdata/PackedFileReader.h"

namespace NS_KVX {

bool LoadImage(const TPackedFileReader& reader, const std::filesystem::path& imagePack, std::uint16_t index,
               QPixmap& glyph, std::uint16_t width, std::uint16_t height)
{
    if (imagePack.empty())
        return false;
    const TByteBuffer entry = reader.ReadEntryFromFile(imagePack, index);
    if (entry.Empty())
        return false;
    QImage image;
    if (!image.loadFromData(entry.Data.get(), int(entry.Size), "PNG"))
        return false;
    // A zero side keeps its own size without keeping the ratio: a 64x48 image asked at width 32
    // and height 0 becomes 32x48.
    if (width != 0 || height != 0)
        image = image.scaled(width != 0 ? width : image.width(), height != 0 ? height : image.height(),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    glyph = QPixmap::fromImage(image);
    return true;
}

} // namespace NS_KVX
