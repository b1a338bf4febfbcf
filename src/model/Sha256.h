#pragma once
// SHA-256 of bytes, for telling whether an installed file is still the one
// the install wrote.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NS_KVX {

// Which code runs the rounds: the processor's SHA instructions where it has
// them, or the portable code everywhere (so tests check it on any processor).
enum class TShaRounds { Fastest, Portable };

class TSha256 {
public:
    explicit TSha256(TShaRounds rounds = TShaRounds::Fastest);
    // Adds bytes to the message; may be called any number of times.
    void Update(std::string_view bytes);
    // The digest of everything added so far, as 64 lower-case hex digits; the
    // message may go on after it.
    std::string HexDigest() const;

private:
    void Compress(const std::uint8_t* block);
    // Blocks of 64 bytes, with the processor's SHA instructions where it has them.
    void CompressBlocks(const std::uint8_t* blocks, std::size_t count);

    std::array<std::uint32_t, 8> State;
    bool UseShaInstructions = false;
    std::array<std::uint8_t, 64> Pending{};
    std::size_t PendingSize = 0;
    std::uint64_t MessageBytes = 0;
};

// The digest of the bytes in one call.
std::string Sha256Hex(std::string_view bytes);

} // namespace NS_KVX
