#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CSecureHashAlgorithm.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::string Hex(const unsigned char* bytes, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for(size_t i = 0; i < size; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

const unsigned char* Bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

using BlockHash = CResult (*)(const CQVData*, unsigned char* const);

struct CVector
{
    const char* name;
    BlockHash hash;
    size_t size;
    const char* abc;
    const char* twoBlocks; // the 448-bit message of FIPS 180
};

const char TwoBlocks[] = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

// Published test vectors of FIPS 180-4.
const CVector Vectors[] = {
    {"SHA1", &CSecureHashAlgorithm::SHA1, 20, "a9993e364706816aba3e25717850c26c9cd0d89d",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"SHA224", &CSecureHashAlgorithm::SHA224, 28, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7",
     "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525"},
    {"SHA256", &CSecureHashAlgorithm::SHA256, 32, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"SHA384", &CSecureHashAlgorithm::SHA384, 48,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
     "3391fdddfc8dc7393707a65b1b4709397cf8b1d162af05abfe8f450de5f36bc6b0455a8520bc4e6f5fe95b1fe3c8452b"},
    {"SHA512", &CSecureHashAlgorithm::SHA512, 64,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2"
     "a9ac94fa54ca49f",
     "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c33596fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd7035"
     "4ec631238ca3445"},
};
} // namespace

TEST(SecureHashAlgorithmTest, PublishedVectorsThroughBlocks)
{
    const CQVData abc(Bytes("abc"), 3);
    const CQVData twoBlocks(Bytes(TwoBlocks), static_cast<unsigned int>(std::strlen(TwoBlocks)));
    for(const CVector& vector : Vectors)
    {
        unsigned char digest[64] = {};
        ASSERT_EQ(vector.hash(&abc, digest), EResult_OK) << vector.name;
        EXPECT_EQ(Hex(digest, vector.size), vector.abc) << vector.name;
        ASSERT_EQ(vector.hash(&twoBlocks, digest), EResult_OK) << vector.name;
        EXPECT_EQ(Hex(digest, vector.size), vector.twoBlocks) << vector.name;
    }
}

TEST(SecureHashAlgorithmTest, RawAndReferenceFormsAgree)
{
    const CQVData abc(Bytes("abc"), 3);
    unsigned char digest[64];
    ASSERT_EQ(CSecureHashAlgorithm::SHA1(Bytes("abc"), 3, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 20), Vectors[0].abc);
    ASSERT_EQ(CSecureHashAlgorithm::SHA224(abc, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 28), Vectors[1].abc);
    ASSERT_EQ(CSecureHashAlgorithm::SHA256(Bytes("abc"), 3, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 32), Vectors[2].abc);
    ASSERT_EQ(CSecureHashAlgorithm::SHA384(abc, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 48), Vectors[3].abc);
    ASSERT_EQ(CSecureHashAlgorithm::SHA512(Bytes("abc"), 3, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 64), Vectors[4].abc);

    // A valid pointer with size 0 hashes the empty message.
    ASSERT_EQ(CSecureHashAlgorithm::SHA256(Bytes(""), 0, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 32), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // A million 'a': a long input through the one-pass form.
    const std::vector<unsigned char> million(1000000, 'a');
    ASSERT_EQ(CSecureHashAlgorithm::SHA256(million.data(), 1000000, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 32), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(SecureHashAlgorithmTest, Sha256HalfIsTheFirstSixteenBytes)
{
    const CQVData abc(Bytes("abc"), 3);
    unsigned char digest[32];
    std::memset(digest, 0x5A, sizeof(digest));
    ASSERT_EQ(CSecureHashAlgorithm::SHA256_128(abc, digest), EResult_OK);
    EXPECT_EQ(Hex(digest, 16), std::string(Vectors[2].abc, 32));
    EXPECT_EQ(digest[16], 0x5A); // nothing written past 16 bytes
}

TEST(SecureHashAlgorithmTest, MissingInputOrOutputWritesNothing)
{
    unsigned char digest[64];
    std::memset(digest, 0x77, sizeof(digest));
    const CQVData empty;
    const CQVData abc(Bytes("abc"), 3);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256(nullptr, 3, digest), EResult_UnknownError);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256(static_cast<const CQVData*>(nullptr), digest), EResult_UnknownError);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256(empty, digest), EResult_UnknownError);
    EXPECT_EQ(CSecureHashAlgorithm::SHA512(static_cast<const CQVData*>(nullptr), digest), EResult_UnknownError);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256_128(static_cast<const CQVData*>(nullptr), digest), EResult_UnknownError);
    for(unsigned char byte : digest)
        EXPECT_EQ(byte, 0x77);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256(abc, nullptr), EResult_UnknownError);
    EXPECT_EQ(CSecureHashAlgorithm::SHA256_128(abc, nullptr), EResult_UnknownError);
}
