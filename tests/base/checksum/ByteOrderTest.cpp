#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "CByteOrderMarkUtilities.h"
#include "CByteOrderUtilities.h"
#include "CQVString.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(ByteOrderUtilitiesTest, SwitchesSingleValues)
{
    EXPECT_EQ(CByteOrderUtilities<unsigned int>::SwitchByteOrder(0x11223344u), 0x44332211u);
    EXPECT_EQ(CByteOrderUtilities<int>::SwitchByteOrder(0x11223344), 0x44332211);
    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(0xA1B2), 0xB2A1);
    EXPECT_EQ(CByteOrderUtilities<short>::SwitchByteOrder(0x0102), 0x0201);
    EXPECT_EQ(CByteOrderUtilities<unsigned long long>::SwitchByteOrder(0x0102030405060708ull), 0x0807060504030201ull);
    EXPECT_EQ(CByteOrderUtilities<long long>::SwitchByteOrder(1), 0x0100000000000000ll);
    EXPECT_EQ(CByteOrderUtilities<unsigned char>::SwitchByteOrder(0xAB), 0xAB);
    EXPECT_EQ(CByteOrderUtilities<signed char>::SwitchByteOrder(-5), -5);

    // Floating values are reversed on their stored bytes, like integers of the same size.
    const double value = -1234.5678125;
    const double switched = CByteOrderUtilities<double>::SwitchByteOrder(value);
    EXPECT_EQ(std::bit_cast<unsigned long long>(switched),
              CByteOrderUtilities<unsigned long long>::SwitchByteOrder(std::bit_cast<unsigned long long>(value)));
    EXPECT_EQ(CByteOrderUtilities<double>::SwitchByteOrder(switched), value);
    const float single = 3.14159f;
    EXPECT_EQ(std::bit_cast<unsigned int>(CByteOrderUtilities<float>::SwitchByteOrder(single)),
              CByteOrderUtilities<unsigned int>::SwitchByteOrder(std::bit_cast<unsigned int>(single)));
    EXPECT_EQ(CByteOrderUtilities<float>::SwitchByteOrder(CByteOrderUtilities<float>::SwitchByteOrder(single)), single);
}

TEST(ByteOrderUtilitiesTest, SwitchesBuffersInPlaceOrIntoATarget)
{
    unsigned short values[] = {0x0102, 0x0304, 0x0506};
    unsigned short target[3] = {};
    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(values, 3, target), EResult_OK);
    EXPECT_EQ(target[0], 0x0201);
    EXPECT_EQ(target[2], 0x0605);
    EXPECT_EQ(values[0], 0x0102); // source untouched

    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(values, 2), EResult_OK);
    EXPECT_EQ(values[0], 0x0201);
    EXPECT_EQ(values[1], 0x0403);
    EXPECT_EQ(values[2], 0x0506); // beyond the count

    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(values, 0), EResult_OK);
    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(values, -4), EResult_OK);
    EXPECT_EQ(values[0], 0x0201);
    EXPECT_EQ(CByteOrderUtilities<unsigned short>::SwitchByteOrder(nullptr, 3, target), EResult_NullPointer);

    double doubles[] = {0.1, -2.5e300};
    ASSERT_EQ(CByteOrderUtilities<double>::SwitchByteOrder(doubles, 2), EResult_OK);
    ASSERT_EQ(CByteOrderUtilities<double>::SwitchByteOrder(doubles, 2), EResult_OK);
    EXPECT_EQ(doubles[0], 0.1);
    EXPECT_EQ(doubles[1], -2.5e300);
}

namespace
{
class ByteOrderMarkTest : public ::testing::Test
{
protected:
    std::wstring Write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        ScratchFolder::WriteBytes(m_folder.File(name), std::string(bytes.begin(), bytes.end()));
        return m_folder.WideFile(name);
    }

    ScratchFolder m_folder;
};
} // namespace

TEST_F(ByteOrderMarkTest, DetectsTheMarkAtTheStart)
{
    struct
    {
        std::vector<unsigned char> bytes;
        EByteOrderMark mark;
        int length;
    } const cases[] = {
        {{0xEF, 0xBB, 0xBF, 'a'}, EByteOrderMark_UTF8, 3},
        {{0xEF, 0xBB}, EByteOrderMark_None, 0},
        {{0xEF}, EByteOrderMark_None, 0},
        {{0xFE, 0xFF, 0x00, 'a'}, EByteOrderMark_UTF16BE, 2},
        {{0xFE}, EByteOrderMark_None, 0},
        {{0xFF, 0xFE, 0x00, 0x00}, EByteOrderMark_UTF32LE, 4},
        {{0xFF, 0xFE, 0x41, 0x00}, EByteOrderMark_UTF16LE, 2},
        {{0xFF, 0xFE, 0x00}, EByteOrderMark_UTF16LE, 2},
        {{0xFF, 0xFE}, EByteOrderMark_UTF16LE, 2},
        {{0x00, 0x00, 0xFE, 0xFF}, EByteOrderMark_UTF32BE, 4},
        {{0x00, 0x00, 0xFE}, EByteOrderMark_None, 0},
        {{0x00, 0x41}, EByteOrderMark_None, 0},
        {{'p', 'l', 'a', 'i', 'n'}, EByteOrderMark_None, 0},
        {{}, EByteOrderMark_None, 0},
    };
    int index = 0;
    for(const auto& item : cases)
    {
        const std::wstring path = Write("file" + std::to_string(index++), item.bytes);
        EByteOrderMark mark = EByteOrderMark_UTF8;
        int length = -1;
        EXPECT_EQ(CByteOrderMarkUtilities::GetByteOrderMark(path.c_str(), mark, length), EResult_OK) << index;
        EXPECT_EQ(mark, item.mark) << index;
        EXPECT_EQ(length, item.length) << index;
    }
}

TEST_F(ByteOrderMarkTest, MissingFileIsReported)
{
    EByteOrderMark mark = EByteOrderMark_UTF8;
    int length = 3;
    EXPECT_EQ(CByteOrderMarkUtilities::GetByteOrderMark(m_folder.WideFile("missing").c_str(), mark, length),
              EResult_FailedToOpen);
    EXPECT_EQ(mark, EByteOrderMark_None);
    EXPECT_EQ(length, 0);
}

TEST(ByteOrderMarkSignatureTest, GivesTheBytesOfEachMark)
{
    const std::vector<std::vector<unsigned char>> expected = {
        {}, {0xEF, 0xBB, 0xBF}, {0xFE, 0xFF}, {0xFF, 0xFE}, {0x00, 0x00, 0xFE, 0xFF}, {0xFF, 0xFE, 0x00, 0x00}};
    for(int value = 0; value <= 5; ++value)
    {
        const unsigned char old[] = {1, 2, 3};
        CQVData target(old, 3);
        ASSERT_EQ(CByteOrderMarkUtilities::GetByteOrderMarkSignature(static_cast<EByteOrderMark>(value), target),
                  EResult_OK);
        const std::vector<unsigned char> bytes =
            target.GetBuffer() ? std::vector<unsigned char>(target.GetBuffer(), target.GetBuffer() + target.GetSize())
                               : std::vector<unsigned char>();
        EXPECT_EQ(bytes, expected[value]) << value;
    }

    const unsigned char old[] = {1, 2, 3};
    CQVData target(old, 3);
    for(int value : {-1, 6, 100})
    {
        EXPECT_EQ(CByteOrderMarkUtilities::GetByteOrderMarkSignature(static_cast<EByteOrderMark>(value), target),
                  EResult_InvalidParameter);
        EXPECT_EQ(target.GetSize(), 3u);
    }
}

TEST_F(ByteOrderMarkTest, TakesThePathAsAString)
{
    const std::wstring path = Write("utf8", {0xEF, 0xBB, 0xBF, 'x'});
    EByteOrderMark mark = EByteOrderMark_None;
    int length = 0;
    EXPECT_EQ(CByteOrderMarkUtilities::GetByteOrderMark(CQVString<wchar_t>(path.c_str()), mark, length), EResult_OK);
    EXPECT_EQ(mark, EByteOrderMark_UTF8);
    EXPECT_EQ(length, 3);
}
