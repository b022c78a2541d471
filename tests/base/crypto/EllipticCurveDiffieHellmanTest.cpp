#include <gtest/gtest.h>

#include <vector>

#include "CEllipticCurveDiffieHellman.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Contents(const CQVData& data)
{
    return data.GetBuffer() ? Bytes(data.GetBuffer(), data.GetBuffer() + data.GetSize()) : Bytes();
}

CQVData Block(const Bytes& bytes)
{
    return CQVData(bytes.data(), static_cast<unsigned int>(bytes.size()));
}
} // namespace

TEST(EllipticCurveDiffieHellmanTest, BothSidesAgreeOnTheSameKey)
{
    CEllipticCurveDiffieHellman alice, bob;
    ASSERT_EQ(alice.GenerateKeyPair(), EResult_OK);
    ASSERT_EQ(bob.GenerateKeyPair(), EResult_OK);

    const CQVData alicePublic = alice.GetPublicKey();
    ASSERT_EQ(alicePublic.GetSize(), 65u);
    EXPECT_EQ(alicePublic.GetBuffer()[0], 0x04); // uncompressed point
    EXPECT_EQ(alice.GetPrivateKey().GetSize(), 32u);

    CQVData bobPublic;
    ASSERT_EQ(bob.GetPublicKey(bobPublic), EResult_OK);
    CQVData aliceShared, bobShared;
    ASSERT_EQ(alice.GetSharedKey(bobPublic, aliceShared), EResult_OK);
    ASSERT_EQ(bob.GetSharedKey(&alicePublic, &bobShared), EResult_OK);
    EXPECT_EQ(aliceShared.GetSize(), 32u);
    EXPECT_EQ(Contents(aliceShared), Contents(bobShared));
    EXPECT_EQ(Contents(alice.GetSharedKey(bobPublic)), Contents(aliceShared));

    // A third party gets a different key with either of them.
    CEllipticCurveDiffieHellman eve;
    ASSERT_EQ(eve.GenerateKeyPair(), EResult_OK);
    EXPECT_NE(Contents(eve.GetSharedKey(bobPublic)), Contents(aliceShared));

    // A new pair replaces both keys.
    const Bytes oldPrivate = Contents(alice.GetPrivateKey());
    ASSERT_EQ(alice.GenerateKeyPair(), EResult_OK);
    EXPECT_NE(Contents(alice.GetPrivateKey()), oldPrivate);
    EXPECT_NE(Contents(alice.GetPublicKey()), Contents(alicePublic));
}

TEST(EllipticCurveDiffieHellmanTest, PeerKeyOffTheCurveFails)
{
    CEllipticCurveDiffieHellman own;
    ASSERT_EQ(own.GenerateKeyPair(), EResult_OK);
    Bytes offCurve(65, 0x11);
    offCurve[0] = 0x04;
    CQVData shared = Block({7});
    EXPECT_EQ(own.GetSharedKey(Block(offCurve), shared), EResult_UnknownError);
    EXPECT_EQ(Contents(shared), (Bytes{7}));
    EXPECT_EQ(own.GetSharedKey(Block(offCurve)).GetSize(), 0u);
}

// The peer key is read as 65 bytes: any other length is refused before it is read.
TEST(EllipticCurveDiffieHellmanTest, PeerKeyOfWrongLengthIsRefused)
{
    CEllipticCurveDiffieHellman own, peer;
    ASSERT_EQ(own.GenerateKeyPair(), EResult_OK);
    ASSERT_EQ(peer.GenerateKeyPair(), EResult_OK);
    const Bytes peerKey = Contents(peer.GetPublicKey());

    for(size_t length : {size_t{0}, size_t{1}, size_t{33}, size_t{64}, size_t{66}, size_t{130}})
    {
        Bytes key = peerKey;
        key.resize(length, 0);
        CQVData shared = Block({7});
        EXPECT_EQ(own.GetSharedKey(Block(key), shared), EResult_InvalidParameter) << length;
        EXPECT_EQ(Contents(shared), (Bytes{7})) << length;
    }
}

TEST(EllipticCurveDiffieHellmanTest, NoKeyPairAndNullPointers)
{
    CEllipticCurveDiffieHellman fresh, peer;
    ASSERT_EQ(peer.GenerateKeyPair(), EResult_OK);
    EXPECT_EQ(fresh.GetPrivateKey().GetSize(), 0u);
    EXPECT_EQ(fresh.GetPublicKey().GetSize(), 0u);

    // Without an own private key there is nothing to agree with.
    CQVData shared = Block({7});
    EXPECT_EQ(fresh.GetSharedKey(peer.GetPublicKey(), shared), EResult_UnknownError);
    EXPECT_EQ(Contents(shared), (Bytes{7}));

    const CQVData peerKey = peer.GetPublicKey();
    EXPECT_EQ(peer.GetSharedKey(nullptr, &shared), EResult_NullPointer);
    EXPECT_EQ(peer.GetSharedKey(&peerKey, nullptr), EResult_NullPointer);
    EXPECT_EQ(peer.GetPrivateKey(static_cast<CQVData*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(peer.GetPublicKey(static_cast<CQVData*>(nullptr)), EResult_NullPointer);
}
