#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBase64.h"
#include "CQVString.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Contents(const CQVData& data)
{
    return data.GetBuffer() ? Bytes(data.GetBuffer(), data.GetBuffer() + data.GetSize()) : Bytes();
}

const unsigned char AB[] = {0x41, 0x42};
} // namespace

TEST(Base64TextTest, EncodesIntoNarrowAndWideStrings)
{
    const CQVData source(AB, 2);
    CQVString<char> narrow("old text");
    CQVString<wchar_t> wide(L"old text");
    ASSERT_EQ(CBase64::Encode(source, narrow), EResult_OK);
    ASSERT_EQ(CBase64::Encode(&source, &wide), EResult_OK);
    EXPECT_STREQ(narrow.GetString(), "QUI=");
    EXPECT_STREQ(wide.GetString(), L"QUI=");

    const unsigned char foobar[] = {'f', 'o', 'o', 'b', 'a', 'r'};
    ASSERT_EQ(CBase64::Encode(foobar, 6, &narrow), EResult_OK);
    EXPECT_STREQ(narrow.GetString(), "Zm9vYmFy");
    ASSERT_EQ(CBase64::Encode(foobar, 5, &wide), EResult_OK);
    EXPECT_STREQ(wide.GetString(), L"Zm9vYmE=");
    // Raw bytes of length 0 give an empty text.
    ASSERT_EQ(CBase64::Encode(foobar, 0, &wide), EResult_OK);
    EXPECT_EQ(wide.GetLength(), 0);
}

TEST(Base64TextTest, DecodesNarrowAndWideStrings)
{
    CQVData target;
    ASSERT_EQ(CBase64::Decode(CQVString<char>("QUI="), target), EResult_OK);
    EXPECT_EQ(Contents(target), (Bytes{0x41, 0x42}));
    ASSERT_EQ(CBase64::Decode(CQVString<wchar_t>(L"QUJD\nREVG"), target), EResult_OK);
    EXPECT_EQ(Contents(target), (Bytes{'A', 'B', 'C', 'D', 'E', 'F'}));

    // A wide character outside ASCII becomes bytes from 0x80 on, which are outside the alphabet:
    // no error, and the same result as another stray character of the same narrow length.
    CQVData withUmlaut, withStray;
    ASSERT_EQ(CBase64::Decode(CQVString<wchar_t>(L"QU\u00e9JD"), withUmlaut), EResult_OK);
    ASSERT_EQ(CBase64::Decode(CQVString<char>("QU\x7f\x7fJD"), withStray), EResult_OK);
    EXPECT_EQ(Contents(withUmlaut), Contents(withStray));

    // Round trip of every byte value through a wide string.
    Bytes all(256);
    for(int i = 0; i < 256; ++i)
        all[i] = static_cast<unsigned char>(i);
    CQVString<wchar_t> text;
    ASSERT_EQ(CBase64::Encode(all.data(), 256, &text), EResult_OK);
    ASSERT_EQ(CBase64::Decode(text, target), EResult_OK);
    EXPECT_EQ(Contents(target), all);
}

TEST(Base64TextTest, NullOrEmptyArguments)
{
    CQVString<char> narrow("keep");
    CQVString<wchar_t> wide(L"keep");
    const CQVData empty;
    const CQVData source(AB, 2);
    EXPECT_EQ(CBase64::Encode(empty, narrow), EResult_UnknownError);
    EXPECT_EQ(CBase64::Encode(&empty, &wide), EResult_UnknownError);
    EXPECT_STREQ(narrow.GetString(), "keep");
    EXPECT_STREQ(wide.GetString(), L"keep");

    EXPECT_EQ(CBase64::Encode(nullptr, &wide), EResult_NullPointer);
    EXPECT_EQ(CBase64::Encode(&source, static_cast<CQVString<char>*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(CBase64::Encode(nullptr, 2, &narrow), EResult_NullPointer);
    EXPECT_EQ(CBase64::Encode(AB, 2, static_cast<CQVString<wchar_t>*>(nullptr)), EResult_NullPointer);
    EXPECT_STREQ(narrow.GetString(), "keep");
}
