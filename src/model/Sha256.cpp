/*
 * Computes SHA-256 of a byte stream fed in pieces. Update gathers bytes into the 64-byte Pending
 * buffer and hands every full block to CompressBlocks. CompressBlocks runs either the processor's
 * SHA instructions or the portable Compress; the constructor makes that choice once. Both paths
 * update the same eight-word State. HexDigest pads a copy of the hasher, so the object can keep
 * taking bytes after a digest.
 */
#include "model/Sha256.h"

#include <algorithm>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace NS_KVX {

namespace {

// One constant is added per round, in order; the SHA-instruction path reads them four at a time.
constexpr std::array<std::uint32_t, 64> RoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// State before any block is compressed.
constexpr std::array<std::uint32_t, 8> InitialState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::uint32_t RotateRight(std::uint32_t value, int bits)
{
    // Only called with shift counts between 1 and 31.
    return (value >> bits) | (value << (32 - bits));
}

// Message words are read big-endian: byte 0 is the top byte.
std::uint32_t BigEndianWord(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

#if defined(__x86_64__)

// The processor's SHA-256 instructions, where it has them: the same rounds
// an order of magnitude faster.
bool HasShaInstructions()
{
    // A function-local static, so the two CPUID queries run once, on first use, and the result is
    // shared by every hasher.
    static const bool has = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        // Leaf 1 reports SSE4.1 in ECX, and leaf 7 subleaf 0 reports the SHA extensions in EBX;
        // both are needed by the code below.
        const bool sse41 = __get_cpuid(1, &a, &b, &c, &d) && (c & bit_SSE4_1);
        return sse41 && __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
    }();
    return has;
}

// The target attribute allows these intrinsics in this one function only, so the rest of the file
// still runs on processors without them.
__attribute__((target("sha,sse4.1"))) void CompressWithShaInstructions(std::array<std::uint32_t, 8>& state,
                                                                          const std::uint8_t* blocks,
                                                                          std::size_t count)
{
    // Shuffle mask that reverses the bytes in each 32-bit word, turning big-endian message words
    // into the processor's order.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The instructions keep the state as ABEF and CDGH.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
    // The loads, shuffles, align and blend turn State's A..H order into the ABEF and CDGH
    // registers; the shuffles and stores at the end undo this exactly.
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; count > 0; --count, blocks += 64) {
        // Kept so the block's result can be added back in, as Compress does with its final
        // addition.
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i w[4];
        // There are 16 groups of four rounds, making 64 rounds. The first four groups load the
        // block's 16 words. Later groups build the next four schedule words from the ring of four
        // registers, w[group % 4].
        for (int group = 0; group < 16; ++group) {
            __m128i& words = w[group % 4];
            if (group < 4)
                words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)),
                                         byteSwap);
            else
                words = _mm_sha256msg2_epu32(
                    _mm_add_epi32(_mm_sha256msg1_epu32(words, w[(group + 1) % 4]),
                                  _mm_alignr_epi8(w[(group + 3) % 4], w[(group + 2) % 4], 4)),
                    w[(group + 3) % 4]);
            __m128i message = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&RoundConstants[4 * group])));
            // Each rnds2 call performs two rounds; the shuffle moves the group's upper two message
            // words down for the next two.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), _mm_alignr_epi8(dchg, feba, 8));
}

#endif

} // namespace

TSha256::TSha256(TShaRounds rounds) : State(InitialState)
{
#if defined(__x86_64__)
    // Portable always selects the portable code, even where the instructions exist.
    UseShaInstructions = rounds == TShaRounds::Fastest && HasShaInstructions();
#else
    (void)rounds;
#endif
}

void TSha256::CompressBlocks(const std::uint8_t* blocks, std::size_t count)
{
#if defined(__x86_64__)
    if (UseShaInstructions) {
        CompressWithShaInstructions(State, blocks, count);
        return;
    }
#endif
    for (; count > 0; --count, blocks += 64)
        Compress(blocks);
}

void TSha256::Compress(const std::uint8_t* block)
{
    // The first 16 words come from the block; the other 48 are expanded from earlier words.
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i)
        w[i] = BigEndianWord(block + 4 * i);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Working copies; State itself changes only in the final addition.
    auto [a, b, c, d, e, f, g, h] = State;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + RoundConstants[i] + w[i];
        const std::uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + s0 + majority;
    }
    // Each state word gains the corresponding working variable, wrapping modulo 2^32.
    const std::array<std::uint32_t, 8> add{a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i)
        State[i] += add[i];
}

void TSha256::Update(std::string_view bytes)
{
    // Counted before any buffering, so HexDigest knows the full length even when bytes still sit
    // in Pending.
    MessageBytes += bytes.size();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // Whole blocks straight from the message.
        if (PendingSize == 0 && left >= Pending.size()) {
            const std::size_t blocks = left / Pending.size();
            CompressBlocks(data, blocks);
            data += blocks * Pending.size();
            left -= blocks * Pending.size();
            continue;
        }
        // Fills Pending as far as the input allows, then compresses it once it holds 64 bytes.
        const std::size_t take = std::min(left, Pending.size() - PendingSize);
        std::copy(data, data + take, Pending.begin() + PendingSize);
        PendingSize += take;
        data += take;
        left -= take;
        if (PendingSize == Pending.size()) {
            CompressBlocks(Pending.data(), 1);
            PendingSize = 0;
        }
    }
}

std::string TSha256::HexDigest() const
{
    const std::uint64_t messageBits = MessageBytes * 8;
    // One bit set, zeros up to 56 bytes into the last block, then the length in bits.
    std::string padding(1, char(0x80));
    // The zero count makes the pending bytes plus the padding end on a block boundary. With 3
    // pending bytes: 1 + 52 zeros + 8 length bytes gives 64. With 60 pending: 1 + 59 + 8 = 68,
    // which reaches 128, so two blocks.
    padding.append((PendingSize < 56 ? 55 : 119) - PendingSize, '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        padding.push_back(char(std::uint8_t(messageBits >> shift)));
    // The padding goes into a copy: this message stays open.
    TSha256 padded = *this;
    padded.Update(padding);

    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    // Eight hex digits per state word, high nibble first, making 64 digits in all.
    for (std::uint32_t word : padded.State)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex.push_back(Digits[(word >> shift) & 15]);
    return hex;
}

std::string Sha256Hex(std::string_view bytes)
{
    TSha256 hash;
    hash.Update(bytes);
    return hash.HexDigest();
}

} // namespace NS_KVX
