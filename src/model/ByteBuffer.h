#pragma once
// An owned block of bytes: what the pack reader and the whole-file reader hand out.

#include <cstdint>
#include <memory>

namespace NS_KVX {

class TByteBuffer {
public:
    std::unique_ptr<std::uint8_t[]> Data;
    std::uint32_t Size = 0;

    TByteBuffer() = default;
    // A block of the given size for the caller to fill whole: left unset, as
    // zeros written first would only be written over again.
    explicit TByteBuffer(std::uint32_t size)
        : Data(size ? std::make_unique_for_overwrite<std::uint8_t[]>(size) : nullptr), Size(size)
    {
    }
    TByteBuffer(TByteBuffer&& other) noexcept : Data(std::move(other.Data)), Size(other.Size) { other.Size = 0; }
    TByteBuffer& operator=(TByteBuffer&& other) noexcept
    {
        Data = std::move(other.Data);
        Size = other.Size;
        other.Size = 0;
        return *this;
    }
    TByteBuffer(const TByteBuffer&) = delete;
    TByteBuffer& operator=(const TByteBuffer&) = delete;

    bool Empty() const { return Size == 0; }
    const std::uint8_t* begin() const { return Data.get(); }
    const std::uint8_t* end() const { return Data.get() + Size; }
};

} // namespace NS_KVX
