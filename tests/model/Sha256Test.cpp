#include <gtest/gtest.h>

#include <string>

#include "model/Sha256.h"

namespace {

using NS_KVX::Sha256Hex;
using NS_KVX::TSha256;
using NS_KVX::TShaRounds;

struct TVector {
    std::string Message;
    const char* Digest;
};

// The published FIPS 180 examples.
const TVector Vectors[] = {
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

// The digest with the given rounds; the message goes in whole, then in pieces
// that cross block edges, so both paths through Update meet the rounds.
std::string DigestWith(TShaRounds rounds, std::string_view message, std::size_t piece)
{
    TSha256 hash(rounds);
    for (std::size_t at = 0; at < message.size(); at += piece)
        hash.Update(message.substr(at, piece));
    return hash.HexDigest();
}

// Both the processor's instructions (where this one has them) and the portable
// rounds give the published digests.
TEST(Sha256, PublishedVectors)
{
    for (TShaRounds rounds : {TShaRounds::Fastest, TShaRounds::Portable})
        for (const TVector& vector : Vectors)
            for (std::size_t piece : {std::size_t(1000000), std::size_t(100)})
                EXPECT_EQ(DigestWith(rounds, vector.Message, piece), vector.Digest)
                    << vector.Message.size() << " bytes in pieces of " << piece
                    << (rounds == TShaRounds::Portable ? ", portable rounds" : "");
}

std::string Bytes(std::size_t length)
{
    std::string message;
    for (std::size_t i = 0; i < length; ++i)
        message.push_back(char(i * 7));
    return message;
}

// Lengths whose padding fits the last block or needs another (digests from Python's hashlib).
TEST(Sha256, PaddingAtTheBlockEdges)
{
    const std::pair<std::size_t, const char*> cases[] = {
        {55, "576a1bf8d4478657e6dc4af9398544765c2a92cde28478b019235cfed315fc09"},
        {56, "9b20501dfd1d99161c257950f3444f3e49230c351c5c8e0943ef369f85f5205d"},
        {64, "d8bc63b4fc1156e5e7d95a418b9bf54cd3174bedbc2db40f74895349b229b3c0"},
        {119, "7a6589821178918ca8d9edaba5abfc1e9b2669564f4469b66885379c1530b2c8"},
        {300, "9a76b8af8f16f19d60de2b3999c22f9d10be4395c90ea3bfc5eb6cd6254243af"},
    };
    for (const auto& [length, digest] : cases)
        EXPECT_EQ(Sha256Hex(Bytes(length)), digest) << length << " bytes";
}

// Pieces that end inside, at and across the block and padding boundaries give the digest of the whole.
TEST(Sha256, MessageInPiecesGivesTheSameDigest)
{
    const std::string message = Bytes(300);
    for (std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 300u})
        for (std::size_t piece : {1u, 3u, 64u, 100u}) {
            const std::string whole = message.substr(0, length);
            TSha256 hash;
            for (std::size_t at = 0; at < whole.size(); at += piece)
                hash.Update(std::string_view(whole).substr(at, piece));
            EXPECT_EQ(hash.HexDigest(), Sha256Hex(whole)) << length << " bytes in pieces of " << piece;
        }
}

// Asking for the digest changes nothing: asked again it is the same, and the
// message goes on from where it was.
TEST(Sha256, TheDigestCanBeAskedForAnyNumberOfTimes)
{
    const std::string message = Bytes(130);
    TSha256 hash;
    hash.Update(std::string_view(message).substr(0, 60));
    EXPECT_EQ(hash.HexDigest(), Sha256Hex(message.substr(0, 60)));
    EXPECT_EQ(hash.HexDigest(), Sha256Hex(message.substr(0, 60)));
    hash.Update(std::string_view(message).substr(60));
    EXPECT_EQ(hash.HexDigest(), Sha256Hex(message));
}

} // namespace
