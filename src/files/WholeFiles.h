#pragma once
// Whole-file reads.

#include <cstdint>
#include <filesystem>

#include "model/ByteBuffer.h"

namespace NS_KVX {

// The whole file, or an empty buffer when it is missing, empty, not a regular
// file (a named pipe is never waited on), unreadable, shorter than its
// reported size, or 4 GiB or larger.
TByteBuffer ReadFileBytes(const std::filesystem::path& path);

} // namespace NS_KVX
