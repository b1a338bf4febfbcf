#pragma once
// What a piece of memory takes on the heap, so that the memory a reading
// holds is counted as the allocator gives it, neither more nor less.

#include <algorithm>
#include <cstdint>
#include <string>

namespace NS_KVX {

// The heap a block of `bytes` takes: the allocator's header and rounding included.
constexpr std::uint64_t HeapBlockOf(std::uint64_t bytes)
{
    return bytes == 0 ? 0 : std::max<std::uint64_t>(32, (bytes + 8 + 15) & ~std::uint64_t(15));
}

// The heap a string made from a text of that length holds beyond itself:
// none while the text fits inside the string.
inline std::uint64_t TextHeapOf(std::size_t length)
{
    return length > std::string().capacity() ? HeapBlockOf(length + 1) : 0;
}

} // namespace NS_KVX
