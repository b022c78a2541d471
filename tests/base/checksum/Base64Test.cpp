#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "CBase64.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Contents(const CQVData& data)
{
    return data.GetBuffer() ? Bytes(data.GetBuffer(), data.GetBuffer() + data.GetSize()) : Bytes();
}

CQVData Block(const std::string& text)
{
    return CQVData(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

// The encoded text without its terminating zero.
std::string EncodeText(const std::string& plain)
{
    CQVData encoded;
    EXPECT_EQ(CBase64::Encode(Block(plain), encoded), EResult_OK);
    EXPECT_GT(encoded.GetSize(), 0u);
    EXPECT_EQ(encoded.GetBuffer()[encoded.GetSize() - 1], 0);
    return std::string(reinterpret_cast<const char*>(encoded.GetBuffer()), encoded.GetSize() - 1);
}

Bytes DecodeText(const std::string& text)
{
    CQVData decoded;
    EXPECT_EQ(CBase64::Decode(Block(text), decoded), EResult_OK) << text;
    return Contents(decoded);
}

Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
} // namespace

TEST(Base64Test, EncodesTheVectorsOfRfc4648)
{
    struct
    {
        const char* plain;
        const char* text;
    } const cases[] = {{"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                       {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"AB", "QUI="}};
    for(const auto& item : cases)
    {
        EXPECT_EQ(EncodeText(item.plain), item.text);
        EXPECT_EQ(DecodeText(item.text), ToBytes(item.plain)) << item.text;
    }
}

TEST(Base64Test, BlockTargetHoldsTheTextAndOneZero)
{
    CQVData encoded;
    ASSERT_EQ(CBase64::Encode(Block("AB"), encoded), EResult_OK);
    EXPECT_EQ(Contents(encoded), (Bytes{'Q', 'U', 'I', '=', 0}));

    // The encoded block decodes straight back, and source and target may be one block.
    CQVData same = Block("pixoria");
    ASSERT_EQ(CBase64::Encode(same, same), EResult_OK);
    EXPECT_EQ(same.GetSize(), 4u * 3 + 1);
    ASSERT_EQ(CBase64::Decode(&same, &same), EResult_OK);
    EXPECT_EQ(Contents(same), ToBytes("pixoria"));
}

TEST(Base64Test, RoundTripsEveryLengthOfRandomBytes)
{
    std::mt19937 engine(17);
    for(unsigned int size = 1; size < 200; ++size)
    {
        Bytes plain(size);
        for(unsigned char& byte : plain)
            byte = static_cast<unsigned char>(engine());
        CQVData encoded, decoded;
        ASSERT_EQ(CBase64::Encode(CQVData(plain.data(), size), encoded), EResult_OK);
        EXPECT_EQ(encoded.GetSize(), 4 * ((size + 2) / 3) + 1);
        ASSERT_EQ(CBase64::Decode(encoded, decoded), EResult_OK);
        EXPECT_EQ(Contents(decoded), plain) << size;
    }
}

TEST(Base64Test, DecodingSkipsLineFeedsAndLeftovers)
{
    EXPECT_EQ(DecodeText("QQ=="), (Bytes{0x41}));
    EXPECT_EQ(DecodeText("QUJD\n"), ToBytes("ABC"));
    EXPECT_EQ(DecodeText("QUJD\nREVG\nR0g=\n"), DecodeText("QUJDREVGR0g="));
    EXPECT_EQ(DecodeText("Zm9v\nYmE=\n\n").size(), 5u); // trailing line feeds give nothing
    EXPECT_EQ(DecodeText("QUJDR"), ToBytes("ABC"));     // a single leftover character gives nothing
    EXPECT_EQ(DecodeText("QUI"), ToBytes("AB"));        // unpadded end
    EXPECT_TRUE(DecodeText("====").empty());
}

// Bytes from 0x80 on are outside the alphabet like any other stray character: they decode as the
// same value as 0x7F would, without reading past the decoding table, and no error is reported.
TEST(Base64Test, BytesFromHexEightyOnAreOutsideTheAlphabet)
{
    const Bytes reference = DecodeText(std::string("QU\x7FJ", 4));
    for(int high = 0x80; high <= 0xFF; ++high)
    {
        std::string text = "QU";
        text += static_cast<char>(high);
        text += "J";
        EXPECT_EQ(DecodeText(text), reference) << high;
    }
    // A text made only of high bytes decodes to something, with EResult_OK.
    const std::string noise(8, static_cast<char>(0xE9));
    EXPECT_EQ(DecodeText(noise).size(), 6u);
}

TEST(Base64Test, MissingBlocksLeaveTheTargetAlone)
{
    CQVData target = Block("keep");
    const CQVData empty;
    EXPECT_EQ(CBase64::Encode(empty, target), EResult_UnknownError);
    EXPECT_EQ(CBase64::Decode(empty, target), EResult_UnknownError);
    EXPECT_EQ(CBase64::Encode(nullptr, &target), EResult_UnknownError);
    EXPECT_EQ(CBase64::Decode(nullptr, &target), EResult_UnknownError);
    EXPECT_EQ(Contents(target), ToBytes("keep"));
    const CQVData source = Block("x");
    EXPECT_EQ(CBase64::Encode(&source, static_cast<CQVData*>(nullptr)), EResult_UnknownError);
    EXPECT_EQ(CBase64::Decode(&source, nullptr), EResult_UnknownError);
}
