/*
 * Implements Thin-ICE over 8-byte blocks. Four S-boxes of 1024 words are built once, on first use,
 * from seventh powers in GF(2^8) sent through the P-box. The constructor spreads the 8 key bytes
 * into eight subkeys of three 20-bit parts, and Crypt runs eight Feistel rounds of RoundFunction
 * over one block. CryptBytes applies Crypt to each whole block of a copy of the bytes; decryption
 * is the same walk with the subkeys taken in reverse.
 */
#include "gamefiles/IceCipher.h"

#include <algorithm>

namespace NS_KVX {

namespace {

// The moduli and XOR offsets of the four S-boxes, by row.
constexpr std::uint32_t SboxModulus[4][4] = {
    {333, 313, 505, 369}, {379, 375, 319, 391}, {361, 445, 451, 397}, {397, 425, 395, 505}};
constexpr std::uint32_t SboxXor[4][4] = {
    {0x83, 0x85, 0x9b, 0xcd}, {0xcc, 0xa7, 0xad, 0x41}, {0x4b, 0x2e, 0xd4, 0x33}, {0xea, 0xcb, 0x2e, 0x04}};

// Where the P-box sends each bit of the S-boxes' 32-bit output.
constexpr std::uint32_t Pbox[32] = {
    0x00000001, 0x00000080, 0x00000400, 0x00002000, 0x00080000, 0x00200000, 0x01000000, 0x40000000,
    0x00000008, 0x00000020, 0x00000100, 0x00004000, 0x00010000, 0x00800000, 0x04000000, 0x20000000,
    0x00000004, 0x00000010, 0x00000200, 0x00008000, 0x00020000, 0x00400000, 0x08000000, 0x10000000,
    0x00000002, 0x00000040, 0x00000800, 0x00001000, 0x00040000, 0x00100000, 0x02000000, 0x80000000};

// Which 16-bit key word starts each round's subkey.
constexpr int KeyRotation[8] = {0, 1, 2, 3, 2, 1, 3, 0};

// Multiplication in GF(2^8) modulo the polynomial m.
std::uint32_t GaloisMultiply(std::uint32_t a, std::uint32_t b, std::uint32_t m)
{
    // Shift-and-add: each set bit of b adds the current multiple of a, and a is reduced by m
    // whenever doubling carries it to bit 8. For example, 2 times 3 gives 2 from b's low bit, then
    // 2 XOR 4 = 6 from the next, with no reduction.
    std::uint32_t product = 0;
    while (b != 0) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        b >>= 1;
        if (a >= 256)
            a ^= m;
    }
    return product;
}

// b to the power of 7 in GF(2^8) modulo m.
std::uint32_t GaloisSeventhPower(std::uint32_t b, std::uint32_t m)
{
    // Every product with zero is zero, so zero maps to itself without the multiplications.
    if (b == 0)
        return 0;
    // b^2, then b^3; squaring the cube gives b^6, and one more factor of b gives b^7.
    const std::uint32_t square = GaloisMultiply(b, b, m);
    const std::uint32_t cube = GaloisMultiply(b, square, m);
    return GaloisMultiply(b, GaloisMultiply(cube, cube, m), m);
}

std::uint32_t Permute(std::uint32_t bits)
{
    std::uint32_t result = 0;
    // Bit i of the input goes to the bit Pbox[i] holds; the loop stops once no set bits remain, so
    // it runs at most 32 times.
    for (int i = 0; bits != 0; ++i, bits >>= 1)
        if (bits & 1)
            result |= Pbox[i];
    return result;
}

using TSboxes = std::array<std::array<std::uint32_t, 1024>, 4>;

// Each S-box maps 10 bits: the outer two pick the row, the inner eight the column.
TSboxes MakeSboxes()
{
    TSboxes boxes{};
    for (std::uint32_t i = 0; i < 1024; ++i) {
        const std::uint32_t column = (i >> 1) & 0xff;
        // Bits 0 and 9 of the index make the row and bits 1 to 8 the column: for i = 0x201 the row
        // is 3 and the column 0.
        const std::uint32_t row = (i & 1) | ((i & 0x200) >> 8);
        for (int box = 0; box < 4; ++box) {
            const std::uint32_t value = GaloisSeventhPower(column ^ SboxXor[box][row], SboxModulus[box][row]);
            // Before the permutation, box 0's byte sits in the top byte of the word and box 3's in
            // the bottom one; RoundFunction ORs the four boxes' outputs together.
            boxes[box][i] = Permute(value << (24 - 8 * box));
        }
    }
    return boxes;
}

const TSboxes& Sboxes()
{
    // Built on the first call only; C++ runs a function-local static's initialiser once, even when
    // several threads call.
    static const TSboxes boxes = MakeSboxes();
    return boxes;
}

std::uint32_t BigEndianWord(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void PutBigEndianWord(std::uint32_t word, std::uint8_t* bytes)
{
    for (int i = 3; i >= 0; --i, word >>= 8)
        bytes[i] = std::uint8_t(word & 0xff);
}

} // namespace

TThinIce::TThinIce(const TIceKey& key)
{
    std::array<std::uint32_t, 4> words{};
    // Key bytes pair into 16-bit words, first byte high, stored in reverse: bytes 0 and 1 go to
    // words[3], bytes 6 and 7 to words[0].
    for (int i = 0; i < 4; ++i)
        words[3 - i] = std::uint32_t(key.Bytes[2 * i]) << 8 | key.Bytes[2 * i + 1];
    for (int round = 0; round < Rounds; ++round) {
        TSubkey& subkey = Schedule[round];
        subkey = {0, 0, 0};
        // Fifteen steps of four bits fill the three parts in turn, so each part gets five steps,
        // 20 bits, one bit from each of the four words per step.
        for (int j = 0; j < 15; ++j) {
            std::uint32_t& part = subkey[j % 3];
            for (int k = 0; k < 4; ++k) {
                // KeyRotation picks the word the round starts from; the four words are then taken
                // in order, wrapping past the last.
                std::uint32_t& word = words[(KeyRotation[round] + k) & 3];
                const std::uint32_t bit = word & 1;
                part = (part << 1) | bit;
                // The word shifts right with the complement of the taken bit entering bit 15, so
                // the words carry over changed into the next round's subkey.
                word = (word >> 1) | ((bit ^ 1) << 15);
            }
        }
    }
}

namespace {

// The round function: the 32-bit half expanded to two 20-bit halves, salted
// and keyed, through the S-boxes and the P-box.
std::uint32_t RoundFunction(std::uint32_t half, const std::array<std::uint32_t, 3>& subkey)
{
    // Expands the half into two 20-bit values of overlapping bits. The left one takes bits 16 to
    // 25 and, above them, bits 24 to 31 then 0 and 1. The right one takes bits 0 to 9 and, above
    // them, bits 8 to 17.
    const std::uint32_t left = ((half >> 16) & 0x3ff) | (((half >> 14) | (half << 18)) & 0xffc00);
    const std::uint32_t right = (half & 0x3ff) | ((half << 2) & 0xffc00);
    // Where subkey[2] has a bit set, left and right swap that bit: both end up XORed with their
    // masked difference.
    std::uint32_t saltLeft = subkey[2] & (left ^ right);
    std::uint32_t saltRight = saltLeft ^ right;
    saltLeft ^= left;
    saltLeft ^= subkey[0];
    saltRight ^= subkey[1];
    const TSboxes& boxes = Sboxes();
    // The top and bottom 10 bits of each salted 20-bit value index the four boxes in turn.
    return boxes[0][saltLeft >> 10] | boxes[1][saltLeft & 0x3ff] | boxes[2][saltRight >> 10] |
           boxes[3][saltRight & 0x3ff];
}

} // namespace

TThinIce::TBlock TThinIce::Crypt(const TBlock& block, bool decrypt) const
{
    std::uint32_t left = BigEndianWord(block.data());
    std::uint32_t right = BigEndianWord(block.data() + 4);
    for (int i = 0; i < Rounds; i += 2) {
        // Decryption takes subkeys 7 and 6 first, then 5 and 4, down to 0; encryption takes 0 and
        // 1 first.
        const int first = decrypt ? Rounds - 1 - i : i;
        const int second = decrypt ? first - 1 : first + 1;
        left ^= RoundFunction(right, Schedule[first]);
        right ^= RoundFunction(left, Schedule[second]);
    }
    TBlock out{};
    // The halves go out swapped, right first, so running the output through the reversed subkeys
    // undoes each round in turn and gives back the input.
    PutBigEndianWord(right, out.data());
    PutBigEndianWord(left, out.data() + 4);
    return out;
}

std::string TThinIce::CryptBytes(std::string_view bytes, bool decrypt) const
{
    std::string out(bytes);
    // Only whole blocks are ciphered: of 13 bytes the first 8 are ciphered and the last 5 come
    // back unchanged, and fewer than 8 bytes come back as given.
    for (std::size_t at = 0; at + 8 <= out.size(); at += 8) {
        TBlock block{};
        std::copy_n(reinterpret_cast<const std::uint8_t*>(out.data() + at), 8, block.begin());
        const TBlock done = Crypt(block, decrypt);
        std::copy_n(done.begin(), 8, reinterpret_cast<std::uint8_t*>(out.data() + at));
    }
    return out;
}

std::string TThinIce::EncryptBytes(std::string_view bytes) const
{
    return CryptBytes(bytes, false);
}

std::string TThinIce::DecryptBytes(std::string_view bytes) const
{
    return CryptBytes(bytes, true);
}

TIceKey IceKeyOf(std::string_view text)
{
    TIceKey key;
    // At most the first 8 bytes are copied; key bytes past a shorter text stay zero, and text past
    // 8 bytes is ignored.
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), key.Bytes.size()), key.Bytes.begin());
    return key;
}

} // namespace NS_KVX
