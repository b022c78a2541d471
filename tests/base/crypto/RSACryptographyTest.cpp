#include <gtest/gtest.h>

#include <vector>

#include "CRSACryptography.h"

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

// The textbook key p = 61, q = 53: n = 3233, e = 17, d = 2753; 65^17 mod 3233 = 2790.
const Bytes SmallN = {0x0C, 0xA1};
const Bytes SmallE = {0x11};
const Bytes SmallD = {0x0A, 0xC1};

class RSACryptographyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pair = new CRSACryptography();
        ASSERT_EQ(s_pair->GenerateKeyPair(1024), EResult_OK);
    }
    static void TearDownTestSuite()
    {
        delete s_pair;
        s_pair = nullptr;
    }
    static CRSACryptography* s_pair;
};
CRSACryptography* RSACryptographyTest::s_pair = nullptr;
} // namespace

TEST_F(RSACryptographyTest, GeneratedPairHasBothKeys)
{
    EXPECT_TRUE(s_pair->IsPrivateKeyPresent());
    EXPECT_TRUE(s_pair->IsPublicKeyPresent());
    CQVData n, e, d, publicN, publicE;
    ASSERT_EQ(s_pair->GetPrivateKey(n, e, d), EResult_OK);
    ASSERT_EQ(s_pair->GetPublicKey(publicN, publicE), EResult_OK);
    EXPECT_EQ(n.GetSize(), 128u);
    EXPECT_EQ(Contents(e), (Bytes{0x01, 0x00, 0x01}));
    EXPECT_EQ(Contents(publicN), Contents(n));
    EXPECT_EQ(Contents(publicE), Contents(e));
    EXPECT_NE(d.GetSize(), 0u);
}

TEST(RSACryptographyKeySizeTest, Generate2048GivesA256ByteModulus)
{
    CRSACryptography rsa;
    ASSERT_EQ(rsa.GenerateKeyPair(2048), EResult_OK);
    CQVData n, e;
    ASSERT_EQ(rsa.GetPublicKey(n, e), EResult_OK);
    EXPECT_EQ(n.GetSize(), 256u);
    EXPECT_EQ(Contents(e), (Bytes{0x01, 0x00, 0x01}));
}

TEST(RSACryptographyKeySizeTest, RefusedBitCountLeavesNoKey)
{
    CRSACryptography rsa;
    EXPECT_EQ(rsa.GenerateKeyPair(0), EResult_UnknownError);
    EXPECT_FALSE(rsa.IsPrivateKeyPresent());
    EXPECT_FALSE(rsa.IsPublicKeyPresent());
}

TEST(RSACryptographyKnownKeyTest, TextbookKeyGivesTheClosedFormValues)
{
    CRSACryptography rsa;
    ASSERT_EQ(rsa.SetPrivateKey(Block(SmallN), Block(SmallE), Block(SmallD)), EResult_OK);
    ASSERT_EQ(rsa.SetPublicKey(Block(SmallN), Block(SmallE)), EResult_OK);

    CQVData cipher, plain;
    ASSERT_EQ(rsa.EncryptWithPublicKey(Block({65}), cipher), EResult_OK);
    EXPECT_EQ(Contents(cipher), (Bytes{0x0A, 0xE6})); // 2790
    ASSERT_EQ(rsa.EncryptWithPrivateKey(cipher, plain), EResult_OK);
    EXPECT_EQ(Contents(plain), (Bytes{65}));

    // Leading zero bytes of the input are allowed within the modulus length; the output is minimal.
    ASSERT_EQ(rsa.EncryptWithPublicKey(Block({0x00, 0x01}), cipher), EResult_OK);
    EXPECT_EQ(Contents(cipher), (Bytes{0x01}));

    // The derived factors come back as n, e and d.
    CQVData n, e, d;
    ASSERT_EQ(rsa.GetPrivateKey(n, e, d), EResult_OK);
    EXPECT_EQ(Contents(n), SmallN);
    EXPECT_EQ(Contents(e), SmallE);
    EXPECT_EQ(Contents(d), SmallD);
}

// An input as long as the modulus but not below it as a number is refused instead of being
// reduced modulo n behind the caller's back.
TEST(RSACryptographyKnownKeyTest, InputAtOrAboveTheModulusIsRefused)
{
    CRSACryptography rsa;
    ASSERT_EQ(rsa.SetPrivateKey(Block(SmallN), Block(SmallE), Block(SmallD)), EResult_OK);
    ASSERT_EQ(rsa.SetPublicKey(Block(SmallN), Block(SmallE)), EResult_OK);

    const Bytes marker = {0xEE};
    struct
    {
        Bytes input;
        EResult expected;
    } cases[] = {
        {{0x0C, 0xA0}, EResult_OK},               // n - 1
        {{0x0C, 0xA1}, EResult_InvalidParameter}, // n
        {{0x0C, 0xA2}, EResult_InvalidParameter}, // n + 1
        {{0xFF, 0xFF}, EResult_InvalidParameter},
        {{0x00, 0x00, 0x01}, EResult_UnknownError}, // longer than the modulus
        {{}, EResult_UnknownError},
    };
    for(const auto& item : cases)
    {
        CQVData publicOut = Block(marker), privateOut = Block(marker);
        EXPECT_EQ(rsa.EncryptWithPublicKey(Block(item.input), publicOut), item.expected) << item.input.size();
        EXPECT_EQ(rsa.EncryptWithPrivateKey(Block(item.input), privateOut), item.expected) << item.input.size();
        if(item.expected != EResult_OK)
        {
            EXPECT_EQ(Contents(publicOut), marker);
            EXPECT_EQ(Contents(privateOut), marker);
        }
    }
}

TEST_F(RSACryptographyTest, EitherKeyUndoesTheOther)
{
    Bytes message(100);
    for(size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<unsigned char>(i * 7 + 1);

    CQVData cipher, plain;
    ASSERT_EQ(s_pair->EncryptWithPublicKey(Block(message), cipher), EResult_OK);
    EXPECT_NE(Contents(cipher), message);
    ASSERT_EQ(s_pair->EncryptWithPrivateKey(cipher, plain), EResult_OK);
    EXPECT_EQ(Contents(plain), message);

    CQVData signature, recovered;
    ASSERT_EQ(s_pair->EncryptWithPrivateKey(Block(message), signature), EResult_OK);
    ASSERT_EQ(s_pair->EncryptWithPublicKey(signature, recovered), EResult_OK);
    EXPECT_EQ(Contents(recovered), message);

    // The public half moved to another object works the same.
    CQVData n, e;
    ASSERT_EQ(s_pair->GetPublicKey(n, e), EResult_OK);
    CRSACryptography verifier;
    ASSERT_EQ(verifier.SetPublicKey(n, e), EResult_OK);
    EXPECT_FALSE(verifier.IsPrivateKeyPresent());
    ASSERT_EQ(verifier.EncryptWithPublicKey(signature, recovered), EResult_OK);
    EXPECT_EQ(Contents(recovered), message);
    EXPECT_EQ(verifier.EncryptWithPrivateKey(Block(message), recovered), EResult_UnknownError);
}

TEST_F(RSACryptographyTest, PrivateKeyMovesThroughItsNumbers)
{
    CQVData n, e, d;
    ASSERT_EQ(s_pair->GetPrivateKey(&n, &e, &d), EResult_OK);
    CRSACryptography copy;
    ASSERT_EQ(copy.SetPrivateKey(&n, &e, &d), EResult_OK);
    EXPECT_TRUE(copy.IsPrivateKeyPresent());
    EXPECT_FALSE(copy.IsPublicKeyPresent()); // setting one key does not set the other

    const Bytes message = {1, 2, 3, 4, 5};
    CQVData fromOriginal, fromCopy;
    ASSERT_EQ(s_pair->EncryptWithPublicKey(Block(message), fromOriginal), EResult_OK);
    ASSERT_EQ(copy.EncryptWithPrivateKey(fromOriginal, fromCopy), EResult_OK);
    EXPECT_EQ(Contents(fromCopy), message);
}

TEST_F(RSACryptographyTest, BadKeysAndArgumentsAreRefused)
{
    CRSACryptography rsa;
    const CQVData empty;
    const CQVData message = Block({1, 2, 3});
    CQVData out = Block({9});
    CQVData n, e, d;

    // No key yet.
    EXPECT_EQ(rsa.EncryptWithPublicKey(message, out), EResult_UnknownError);
    EXPECT_EQ(rsa.EncryptWithPrivateKey(message, out), EResult_UnknownError);
    EXPECT_EQ(rsa.GetPrivateKey(n, e, d), EResult_UnknownError);
    EXPECT_EQ(rsa.GetPublicKey(n, e), EResult_UnknownError);
    EXPECT_EQ(Contents(out), (Bytes{9}));

    // Missing, empty or inconsistent numbers.
    EXPECT_EQ(rsa.SetPrivateKey(nullptr, &message, &message), EResult_UnknownError);
    EXPECT_EQ(rsa.SetPrivateKey(empty, message, message), EResult_UnknownError);
    EXPECT_EQ(rsa.SetPublicKey(&message, nullptr), EResult_UnknownError);
    EXPECT_EQ(rsa.SetPrivateKey(Block(SmallN), Block(SmallE), Block({0x0A, 0xC3})), EResult_UnknownError);
    EXPECT_EQ(rsa.SetPublicKey(Block({0x0C, 0xA2}), Block(SmallE)), EResult_UnknownError); // even modulus
    EXPECT_FALSE(rsa.IsPrivateKeyPresent());
    EXPECT_FALSE(rsa.IsPublicKeyPresent());

    // A failed set keeps the key that was there.
    ASSERT_EQ(rsa.SetPublicKey(Block(SmallN), Block(SmallE)), EResult_OK);
    EXPECT_EQ(rsa.SetPublicKey(Block({0x0C, 0xA2}), Block(SmallE)), EResult_UnknownError);
    ASSERT_EQ(rsa.GetPublicKey(n, e), EResult_OK);
    EXPECT_EQ(Contents(n), SmallN);

    // Null pointers in the pointer forms.
    EXPECT_EQ(s_pair->EncryptWithPublicKey(nullptr, &out), EResult_UnknownError);
    EXPECT_EQ(s_pair->EncryptWithPublicKey(&message, nullptr), EResult_UnknownError);
    EXPECT_EQ(s_pair->EncryptWithPrivateKey(nullptr, &out), EResult_UnknownError);
    EXPECT_EQ(s_pair->GetPrivateKey(nullptr, &e, &d), EResult_UnknownError);
    EXPECT_EQ(s_pair->GetPublicKey(&n, nullptr), EResult_UnknownError);
    EXPECT_EQ(s_pair->EncryptWithPublicKey(empty, out), EResult_UnknownError);

    // Longer than the 128-byte modulus.
    EXPECT_EQ(s_pair->EncryptWithPublicKey(Block(Bytes(129, 1)), out), EResult_UnknownError);
    EXPECT_EQ(Contents(out), (Bytes{9}));
}
