#pragma once
// Thin-ICE, the 8-round level of Matthew Kwan's ICE block cipher (64-bit
// blocks, 64-bit key): the cipher the game's multiplayer clients read their
// ".ctx" weapon scripts with.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace NS_KVX {

// The 64-bit key: a type of its own, never taken for a block of the text.
struct TIceKey {
    std::array<std::uint8_t, 8> Bytes{};
    bool operator==(const TIceKey&) const = default;
};

class TThinIce {
public:
    explicit TThinIce(const TIceKey& key);

    // Every whole 8-byte block of the bytes; a shorter tail stays as it is,
    // as the game leaves it.
    std::string EncryptBytes(std::string_view bytes) const;
    std::string DecryptBytes(std::string_view bytes) const;

private:
    static constexpr int Rounds = 8;
    using TSubkey = std::array<std::uint32_t, 3>;
    using TBlock = std::array<std::uint8_t, 8>;

    TBlock Crypt(const TBlock& block, bool decrypt) const;
    std::string CryptBytes(std::string_view bytes, bool decrypt) const;

    std::array<TSubkey, Rounds> Schedule{};
};

// The 8 key bytes of an ASCII key ("x9Ke0BY7").
TIceKey IceKeyOf(std::string_view text);

} // namespace NS_KVX
