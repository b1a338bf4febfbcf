/*
 * Reads a whole regular file with one ReadAt into a buffer sized from the size seen at open. Any
 * exception, a failed allocation included, gives an empty buffer.
 */
#include "files/WholeFiles.h"

#include <limits>

#include "files/RegularFile.h"

namespace NS_KVX {

TByteBuffer ReadFileBytes(const std::filesystem::path& path)
{
    try {
        const TRegularFile file(path);
        const std::uint64_t size = file.Size();
        if (!file.IsOpen() || size == 0 || size > std::numeric_limits<std::uint32_t>::max())
            return {};
        TByteBuffer buffer(static_cast<std::uint32_t>(size));
        if (!file.ReadAt(0, buffer.Size, buffer.Data.get()))
            return {};
        return buffer;
    } catch (...) {
        return {};
    }
}

} // namespace NS_KVX
