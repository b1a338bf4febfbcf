#pragma once
// Thin-ICE, the 8-round level of Matthew Kwan's ICE block cipher (64-bit
// blocks, 64-bit key): the cipher the game's multiplayer clients read their
// ".ctx" weapon scripts with.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace NS_KVX {

using TIceKeyBytes = std::array<std::uint8_t, 8>;
using TIceBlock = std::array<std::uint8_t, 8>;

class TThinIce {
public:
    explicit TThinIce(const TIceKeyBytes& key);

    TIceBlock Encrypt(const TIceBlock& block) const;
    TIceBlock Decrypt(const TIceBlock& block) const;

    // Every whole 8-byte block of the bytes; a shorter tail stays as it is,
    // as the game leaves it.
    std::string EncryptBytes(std::string_view bytes) const;
    std::string DecryptBytes(std::string_view bytes) const;

private:
    static constexpr int Rounds = 8;
    using TSubkey = std::array<std::uint32_t, 3>;

    TIceBlock Crypt(const TIceBlock& block, bool decrypt) const;
    std::string CryptBytes(std::string_view bytes, bool decrypt) const;

    std::array<TSubkey, Rounds> Schedule{};
};

// The 8 key bytes of an ASCII key ("x9Ke0BY7").
TIceKeyBytes IceKeyOf(std::string_view text);

} // namespace NS_KVX
