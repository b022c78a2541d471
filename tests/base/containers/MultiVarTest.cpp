#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CMultiVar.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
template<typename T>
std::vector<T> Channels(const CMultiVar<T>& value)
{
    return std::vector<T>(value.GetBuffer(), value.GetBuffer() + value.GetCount());
}

std::wstring Text(const CQVString<wchar_t>& s)
{
    return std::wstring(s.GetString(), static_cast<size_t>(s.GetLength()));
}

template<typename T>
CMultiVar<T> Parsed(const wchar_t* text, CResult* result = nullptr)
{
    CMultiVar<T> value(T(99));
    const CResult r = value.Assign(CQVString<wchar_t>(text));
    if(result)
        *result = r;
    return value;
}
} // namespace

// ---- text form ---------------------------------------------------------------------------------

TEST(MultiVarTest, TextFormOfEveryChannelType)
{
    EXPECT_EQ(Text(CMultiVar<int>(1, 2, 3).ToString()), L"1,2,3");
    EXPECT_EQ(Text(CMultiVar<int>(-2147483647 - 1).ToString()), L"-2147483648");
    EXPECT_EQ(Text(CMultiVar<unsigned int>(4294967295u, 0u).ToString()), L"4294967295,0");
    EXPECT_EQ(Text(CMultiVar<long long>(-9223372036854775807LL - 1, 5).ToString()), L"-9223372036854775808,5");
    EXPECT_EQ(Text(CMultiVar<unsigned long long>(18446744073709551615ULL).ToString()), L"18446744073709551615");
    EXPECT_EQ(Text(CMultiVar<double>(1.5).ToString()), L"1.500000");
    EXPECT_EQ(Text(CMultiVar<float>(0.25F, 2.0F).ToString()), L"0.250000,2.000000");
    EXPECT_EQ(Text(CMultiVar<double>(-0.0000004, 1e7, 2.25, -1.25).ToString()),
              L"-0.000000,10000000.000000,2.250000,-1.250000");
    EXPECT_EQ(Text(CMultiVar<double>().ToString()), L"");

    // The conversion to a string is ToString.
    const CQVString<wchar_t> converted = CMultiVar<int>(7, 8);
    EXPECT_EQ(Text(converted), L"7,8");
}

TEST(MultiVarTest, FloatingTextMatchesTheCLibrary)
{
    const double values[] = {0.1, -123.456789, 1e-7, 3.0000005, 123456789.125, 1e20};
    for(double v : values)
    {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%f", v);
        const std::string expectedText(expected);
        EXPECT_EQ(Text(CMultiVar<double>(v).ToString()), std::wstring(expectedText.begin(), expectedText.end()));
        std::snprintf(expected, sizeof expected, "%f", static_cast<double>(static_cast<float>(v)));
        const std::string expectedFloat(expected);
        EXPECT_EQ(Text(CMultiVar<float>(static_cast<float>(v)).ToString()),
                  std::wstring(expectedFloat.begin(), expectedFloat.end()));
    }
}

TEST(MultiVarTest, ReadingTextNeverFails)
{
    CResult result;
    EXPECT_EQ(Channels(Parsed<int>(L" 12, -3,abc,,7x", &result)), (std::vector<int>{12, -3, 0, 7}));
    EXPECT_EQ(result.GetResultCode(), EResult_OK);
    EXPECT_EQ(Channels(Parsed<int>(L"1,,2", &result)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Channels(Parsed<int>(L"", &result)), (std::vector<int>{}));
    EXPECT_EQ(result.GetResultCode(), EResult_OK);
    EXPECT_EQ(Channels(Parsed<int>(L",", &result)), (std::vector<int>{}));
    EXPECT_EQ(result.GetResultCode(), EResult_OK);
    EXPECT_EQ(Channels(Parsed<int>(L"5,")), (std::vector<int>{5}));
    EXPECT_EQ(Channels(Parsed<int>(L" ")), (std::vector<int>{0})); // not empty, but no number

    // Integers outside the channel type give its nearest limit.
    EXPECT_EQ(Channels(Parsed<int>(L"2147483648,-2147483649,99999999999999999999")),
              (std::vector<int>{2147483647, -2147483647 - 1, 2147483647}));
    EXPECT_EQ(Channels(Parsed<unsigned int>(L"-1,5000000000,-5000000000,4294967295")),
              (std::vector<unsigned int>{4294967295u, 4294967295u, 4294967295u, 4294967295u}));
    EXPECT_EQ(Channels(Parsed<unsigned int>(L"-4294967295")), (std::vector<unsigned int>{1u}));
    EXPECT_EQ(Channels(Parsed<long long>(L"9223372036854775808,-9223372036854775809")),
              (std::vector<long long>{std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}));
    EXPECT_EQ(Channels(Parsed<unsigned long long>(L"-1,18446744073709551616")),
              (std::vector<unsigned long long>{18446744073709551615ULL, 18446744073709551615ULL}));
    // Base 10 only: a hexadecimal prefix stops at the x.
    EXPECT_EQ(Channels(Parsed<int>(L"0x1f")), (std::vector<int>{0}));
}

TEST(MultiVarTest, ReadingFloatingText)
{
    const auto d = Channels(Parsed<double>(L"1.5, -2e3,0x1p-2,inf,nan,junk,1e999"));
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[0], 1.5);
    EXPECT_EQ(d[1], -2000.0);
    EXPECT_EQ(d[2], 0.25);
    EXPECT_TRUE(std::isinf(d[3]) && d[3] > 0);
    EXPECT_TRUE(std::isnan(d[4]));
    EXPECT_EQ(d[5], 0.0);
    EXPECT_TRUE(std::isinf(d[6]));

    // float channels are read as float directly, not through double.
    const auto f = Channels(Parsed<float>(L"0.1,3.4e39"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], 0.1F);
    EXPECT_TRUE(std::isinf(f[1]));

    // The text form reads back to the same values.
    const CMultiVar<double> original(0.125, -7.5, 1024.0);
    CMultiVar<double> again;
    again.Assign(original.ToString());
    EXPECT_TRUE(again.Equal(original));
}

// ---- conversion between channel types -----------------------------------------------------------

TEST(MultiVarTest, ConversionBetweenChannelTypes)
{
    CMultiVar<int> ints;
    EXPECT_EQ(ints.Assign(CMultiVar<double>(-2.7, 2.7)).GetResultCode(), EResult_OK);
    EXPECT_EQ(Channels(ints), (std::vector<int>{-2, 2}));

    EXPECT_EQ(ints.Assign(CMultiVar<double>()).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(ints.GetCount(), 0);

    EXPECT_EQ(Channels(CMultiVar<int>(CMultiVar<long long>(4294967297LL, -1))), (std::vector<int>{1, -1}));
    EXPECT_EQ(Channels(CMultiVar<unsigned int>(CMultiVar<int>(-1, 5))), (std::vector<unsigned int>{4294967295u, 5u}));
    EXPECT_EQ(Channels(CMultiVar<long long>(CMultiVar<int>(-1))), (std::vector<long long>{-1}));
    EXPECT_EQ(Channels(CMultiVar<long long>(CMultiVar<unsigned int>(4294967295u))),
              (std::vector<long long>{4294967295LL}));
    EXPECT_EQ(Channels(CMultiVar<unsigned long long>(CMultiVar<long long>(-1))),
              (std::vector<unsigned long long>{18446744073709551615ULL}));
    EXPECT_EQ(Channels(CMultiVar<long long>(CMultiVar<unsigned long long>(18446744073709551615ULL))),
              (std::vector<long long>{-1}));

    // To float: 64-bit integers go through double (2^53 + 1 and 2^24 + 1 both round).
    EXPECT_EQ(Channels(CMultiVar<float>(CMultiVar<long long>(9007199254740993LL, 16777217LL))),
              (std::vector<float>{static_cast<float>(9007199254740992.0), 16777216.0F}));
    EXPECT_EQ(Channels(CMultiVar<float>(CMultiVar<unsigned long long>(18446744073709551615ULL))),
              (std::vector<float>{18446744073709551616.0F}));
    EXPECT_EQ(Channels(CMultiVar<float>(CMultiVar<double>(0.1))), (std::vector<float>{0.1F}));
    EXPECT_EQ(Channels(CMultiVar<double>(CMultiVar<float>(0.1F))), (std::vector<double>{static_cast<double>(0.1F)}));

    // Floating values outside an integer type follow the processor's conversion.
    EXPECT_EQ(Channels(CMultiVar<int>(CMultiVar<double>(3e9, std::nan("")))),
              (std::vector<int>{-2147483647 - 1, -2147483647 - 1}));
    EXPECT_EQ(Channels(CMultiVar<unsigned int>(CMultiVar<float>(-1.5F, 3e9F))),
              (std::vector<unsigned int>{4294967295u, 3000000000u}));

    // operator= from another type and from one value.
    CMultiVar<double> d(1.0, 2.0);
    d = CMultiVar<int>(4, 5, 6);
    EXPECT_EQ(Channels(d), (std::vector<double>{4.0, 5.0, 6.0}));
    d = 8.5;
    EXPECT_EQ(Channels(d), (std::vector<double>{8.5}));
}

TEST(MultiVarTest, AssignmentToItselfAndFromNull)
{
    CMultiVar<int> value(1, 2, 3);
    EXPECT_EQ(value.Assign(&value).GetResultCode(), EResult_OK);
    value = value;
    EXPECT_EQ(Channels(value), (std::vector<int>{1, 2, 3}));

    CMultiVar<int> empty;
    EXPECT_EQ(empty.Assign(empty).GetResultCode(), EResult_UnknownError);

    EXPECT_EQ(value.Assign(static_cast<const CMultiVar<double>*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(Channels(value), (std::vector<int>{1, 2, 3}));

    // Values taken from the object's own channels.
    value.Assign(value[2], value[1], value[0]);
    EXPECT_EQ(Channels(value), (std::vector<int>{3, 2, 1}));
    value.InsertAt(0, value[2]);
    EXPECT_EQ(Channels(value), (std::vector<int>{1, 3, 2, 1}));
}

// ---- channels ----------------------------------------------------------------------------------

TEST(MultiVarTest, IndexTestedOperations)
{
    CMultiVar<int> value(10);
    EXPECT_EQ(value.SetAt(1, 5).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(value.SetAt(-1, 5).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(Channels(value), (std::vector<int>{10}));
    EXPECT_EQ(value.InsertAt(1, 20).GetResultCode(), EResult_OK);
    EXPECT_EQ(value.InsertAt(0, 5).GetResultCode(), EResult_OK);
    EXPECT_EQ(value.InsertAt(4, 0).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(Channels(value), (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(value.SetAt(2, 21).GetResultCode(), EResult_OK);
    EXPECT_EQ(value.DeleteAt(0).GetResultCode(), EResult_OK);
    EXPECT_EQ(value.DeleteAt(2).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(Channels(value), (std::vector<int>{10, 21}));

    EXPECT_EQ(value.GetAt(1), 21);
    value.GetAt(0) = 11;
    EXPECT_EQ(value[0], 11);
    EXPECT_THROW(value.GetAt(2), std::out_of_range);
    EXPECT_THROW(value.GetAt(-1), std::out_of_range);

    CMultiVar<int> empty;
    EXPECT_EQ(empty.DeleteAt(0).GetResultCode(), EResult_UnknownError);
    EXPECT_THROW(empty.GetAt(0), std::out_of_range);
}

TEST(MultiVarTest, CachedFieldsFollowTheChannels)
{
    CMultiVar<double> value;
    EXPECT_EQ(value.GetCachedCount(), 0);
    for(int i = 0; i < 20; ++i)
        value.PushBack(i);
    EXPECT_EQ(value.GetCachedCount(), 20);
    EXPECT_EQ(value.GetCachedData(), value.GetBuffer());
    value.Clear();
    EXPECT_EQ(value.GetCount(), 0);
    EXPECT_EQ(value.GetCachedCount(), 0);
    // Cleared, the buffer is kept and the cached start still points at it.
    EXPECT_NE(value.GetCachedData(), nullptr);
    EXPECT_EQ(value.GetCachedData(), value.GetBuffer());
    value.Assign(1.0, 2.0);
    EXPECT_EQ(value.GetCachedCount(), 2);
}

TEST(MultiVarTest, EqualityIsExact)
{
    const double nan = std::nan("");
    EXPECT_FALSE(CMultiVar<double>(nan).Equal(CMultiVar<double>(nan)));
    const CMultiVar<double> withNan(nan);
    EXPECT_FALSE(withNan.Equal(withNan));
    EXPECT_FALSE(CMultiVar<double>(1, 2).Equal(CMultiVar<double>(1, 2, 3)));
    EXPECT_TRUE(CMultiVar<double>(0.0).Equal(CMultiVar<double>(-0.0)));
    EXPECT_FALSE(CMultiVar<float>(0.1F).Equal(CMultiVar<float>(0.1F + 1e-8F * 2)));
    EXPECT_TRUE(CMultiVar<int>(1, 2) == CMultiVar<int>(1, 2));
    EXPECT_TRUE(CMultiVar<int>(1, 2) != CMultiVar<int>(2, 1));
    EXPECT_FALSE(CMultiVar<int>(1).Equal(static_cast<const CMultiVar<int>*>(nullptr)));
    EXPECT_TRUE(CMultiVar<int>().Equal(CMultiVar<int>()));
}

TEST(MultiVarTest, ObjectProtocolAndTemplateTypes)
{
    EXPECT_EQ(CMultiVar<int>().GetTemplateType(), 0);
    EXPECT_EQ(CMultiVar<unsigned int>().GetTemplateType(), 1);
    EXPECT_EQ(CMultiVar<long long>().GetTemplateType(), 2);
    EXPECT_EQ(CMultiVar<unsigned long long>().GetTemplateType(), 3);
    EXPECT_EQ(CMultiVar<float>().GetTemplateType(), 4);
    EXPECT_EQ(CMultiVar<double>().GetTemplateType(), 5);

    const CMultiVar<int> value(1, 2, 3);
    EXPECT_EQ(value.GetCount(), 3);
    std::unique_ptr<CQVBase> copy(value.DuplicateObject());
    auto* typed = dynamic_cast<CMultiVar<int>*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->Equal(value));
    EXPECT_NE(typed->GetBuffer(), value.GetBuffer());
    std::unique_ptr<CQVBase> fresh(value.CreateNewObject());
    ASSERT_NE(dynamic_cast<CMultiVar<int>*>(fresh.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CMultiVar<int>*>(fresh.get())->GetCount(), 0);
    EXPECT_NE(value.GetClassType(), CMultiVar<unsigned int>().GetClassType());
}

TEST(MultiVarTest, ArraysOfValuesCopyInDepth)
{
    CQVArray<CMultiVar<float>> palette;
    palette.PushBack(CMultiVar<float>(1.0F, 0.5F, 0.25F));
    palette.Resize(3);
    CQVArray<CMultiVar<float>> copy(palette);
    copy[0].SetAt(0, 9.0F);
    EXPECT_EQ(palette[0][0], 1.0F);
    EXPECT_EQ(copy[0][0], 9.0F);
    EXPECT_EQ(copy[2].GetCount(), 0);
    EXPECT_EQ(Text(palette[0].ToString()), L"1.000000,0.500000,0.250000");
}

namespace
{
// Makes, fills and copies each of the three array levels of E and of E*, so every instance the
// library declares for E must link.
template<typename E>
long long UseArrayLevels()
{
    CQVArray<E> one;
    one.Resize(2);
    CQVArray<CQVArray<E>> two;
    two.PushBack(one);
    CQVArray<CQVArray<CQVArray<E>>> three;
    three.PushBack(two);
    const CQVArray<CQVArray<CQVArray<E>>> copy(three);
    CQVArray<E*> pointers;
    pointers.PushBack(&one[0]);
    CQVArray<CQVArray<E*>> twoPointers;
    twoPointers.PushBack(pointers);
    CQVArray<CQVArray<CQVArray<E*>>> threePointers;
    threePointers.PushBack(twoPointers);
    return copy[0][0].GetCount() + threePointers[0][0].GetCount();
}
} // namespace

TEST(MultiVarTest, EveryArrayInstanceOfTheValuesAndStringsLinks)
{
    EXPECT_EQ(UseArrayLevels<CMultiVar<int>>(), 3);
    EXPECT_EQ(UseArrayLevels<CMultiVar<unsigned int>>(), 3);
    EXPECT_EQ(UseArrayLevels<CMultiVar<long long>>(), 3);
    EXPECT_EQ(UseArrayLevels<CMultiVar<unsigned long long>>(), 3);
    EXPECT_EQ(UseArrayLevels<CMultiVar<float>>(), 3);
    EXPECT_EQ(UseArrayLevels<CMultiVar<double>>(), 3);
    EXPECT_EQ(UseArrayLevels<CQVString<char>>(), 3);
    EXPECT_EQ(UseArrayLevels<CQVString<wchar_t>>(), 3);
}
