#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "CQVString.h"
#include "CQVStringTestSupport.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using StringTest::TextOf;

// ---- narrow <-> wide ---------------------------------------------------------------------------

TEST(CQVStringConversionTest, WideFromNarrowCountsConvertedCharacters)
{
    EXPECT_EQ(TextOf(CQVString<wchar_t>("abc", 2)), L"ab");
    // "é€x" is 6 bytes of UTF-8; a count of 2 takes two wide characters.
    EXPECT_EQ(TextOf(CQVString<wchar_t>("\xC3\xA9\xE2\x82\xAC"
                                        "x",
                                        2)),
              L"\u00E9\u20AC");
    EXPECT_EQ(TextOf(CQVString<wchar_t>("\xC3\xA9\xE2\x82\xAC"
                                        "x")),
              L"\u00E9\u20ACx");
    EXPECT_EQ(TextOf(CQVString<wchar_t>("\xF0\x9F\x98\x80")), L"\U0001F600");
    // Bad bytes become U+FFFD; a count stops at the terminator.
    EXPECT_EQ(TextOf(CQVString<wchar_t>("a\xFF"
                                        "b")),
              L"a\uFFFDb");
    EXPECT_EQ(TextOf(CQVString<wchar_t>("ab", 10)), L"ab");
}

TEST(CQVStringConversionTest, NarrowFromWideCountsBytesWithoutSplittingCharacters)
{
    EXPECT_EQ(TextOf(CQVString<char>(L"\u00E9\u20AC\U0001F600")), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(TextOf(CQVString<char>(L"\u00E9\u20AC", 2)), "\xC3\xA9");
    EXPECT_EQ(TextOf(CQVString<char>(L"\u00E9\u20AC", 4)), "\xC3\xA9"); // the euro sign needs 3 bytes
    EXPECT_EQ(TextOf(CQVString<char>(L"\u00E9", 1)), "");
    EXPECT_EQ(TextOf(CQVString<char>(L"abc", 2)), "ab");
}

TEST(CQVStringConversionTest, SingleCharactersOfTheOtherType)
{
    CQVString<wchar_t> wide;
    wide.Assign('A');
    EXPECT_EQ(TextOf(wide), L"A");
    wide.PushBack('\xE9'); // not a character of its own in UTF-8
    EXPECT_EQ(TextOf(wide), L"A\uFFFD");

    CQVString<char> narrow;
    narrow.Assign(L'\u20AC');
    EXPECT_EQ(TextOf(narrow), "\xE2\x82\xAC");
    narrow.PushBack(static_cast<wchar_t>(0xD800)); // a lone surrogate has no narrow form
    narrow.PushBack(static_cast<wchar_t>(0x110000));
    EXPECT_EQ(TextOf(narrow), "\xE2\x82\xAC");

    // A wide character inserted into a narrow string may take several bytes.
    narrow.Assign("ab");
    narrow.InsertAt(1, L'\u00E9');
    EXPECT_EQ(TextOf(narrow), "a\xC3\xA9"
                              "b");
    narrow.PushFront(L'\U0001F600');
    EXPECT_EQ(narrow.GetLength(), 8);
}

TEST(CQVStringConversionTest, StringObjectsOfTheOtherType)
{
    const CQVString<char> narrow("gr\xC3\xBC\xC3\x9F"
                                 "e");
    CQVString<wchar_t> wide(L"x");
    wide.Append(narrow);
    EXPECT_EQ(TextOf(wide), L"xgr\u00FC\u00DFe");
    wide.Assign(&narrow, 3);
    EXPECT_EQ(TextOf(wide), L"gr\u00FC");
    wide.PushFront(narrow);
    EXPECT_EQ(TextOf(wide), L"gr\u00FC\u00DFegr\u00FC");

    CQVString<char> back;
    back.Assign(wide);
    EXPECT_EQ(TextOf(back), "gr\xC3\xBC\xC3\x9F"
                            "egr\xC3\xBC");
    back.Assign(wide, 3); // bytes of the conversion: "gr" and no half of the u-umlaut
    EXPECT_EQ(TextOf(back), "gr");
}

TEST(CQVStringConversionTest, CaseMappingKeepsTheLength)
{
    CQVString<wchar_t> wide(L"Stra\u00DFe \u00E9t\u00E9 \u0391\u03B2");
    wide.MakeUpper();
    EXPECT_EQ(TextOf(wide), L"STRA\u00DFE \u00C9T\u00C9 \u0391\u0392");
    wide.MakeLower();
    EXPECT_EQ(TextOf(wide), L"stra\u00DFe \u00E9t\u00E9 \u03B1\u03B2");

    // Narrow text maps byte by byte, so only ASCII letters change.
    CQVString<char> narrow("\xC3\xA9t\xC3\xA9 Abc");
    narrow.MakeUpper();
    EXPECT_EQ(TextOf(narrow), "\xC3\xA9T\xC3\xA9 ABC");

    EXPECT_EQ(CQVString<wchar_t>(L"\u00C9T\u00C9").CompareNoCase(L"\u00E9t\u00E9"), 0);
    // Narrow comparison reads bytes as unsigned: 0xC3 sorts after 'z'.
    EXPECT_GT(CQVString<char>("\xC3\xA9").Compare("z"), 0);
}

// ---- numbers -----------------------------------------------------------------------------------

namespace
{
struct IntegerCase
{
    const char* text;
    int base;
    long long int32;
    unsigned long long uint32;
    long long int64;
    unsigned long long uint64;
};
} // namespace

TEST(CQVStringConversionTest, IntegersGiveZeroForEveryError)
{
    const IntegerCase cases[] = {
        {"12abc", 10, 12, 12, 12, 12},
        {"abc", 10, 0, 0, 0, 0},
        {"12", 0, 0, 0, 0, 0}, // base 0 is refused
        {"12", 1, 0, 0, 0, 0},
        {"12", 37, 0, 0, 0, 0},
        {"0x1f", 16, 31, 31, 31, 31},
        {"0X1F", 16, 31, 31, 31, 31},
        {"1f", 16, 31, 31, 31, 31},
        {"0x", 16, 0, 0, 0, 0},
        {"0x1f", 10, 0, 0, 0, 0},
        {"zz", 36, 1295, 1295, 1295, 1295},
        {"101", 2, 5, 5, 5, 5},
        {" \t\n\v\f\r-42", 10, -42, 4294967254ULL, -42, 18446744073709551574ULL},
        {"+7", 10, 7, 7, 7, 7},
        {"- 7", 10, 0, 0, 0, 0},
        {"99999999999", 10, 0, 0, 99999999999LL, 99999999999ULL},
        {"2147483647", 10, 2147483647, 2147483647, 2147483647, 2147483647},
        {"2147483648", 10, 0, 2147483648ULL, 2147483648LL, 2147483648ULL},
        {"-2147483648", 10, -2147483648LL, 2147483648ULL, -2147483648LL, 18446744071562067968ULL},
        {"-2147483649", 10, 0, 2147483647ULL, -2147483649LL, 18446744071562067967ULL},
        {"4294967295", 10, 0, 4294967295ULL, 4294967295LL, 4294967295ULL},
        {"4294967296", 10, 0, 0, 4294967296LL, 4294967296ULL},
        {"-1", 10, -1, 4294967295ULL, -1, 18446744073709551615ULL},
        {"-4294967296", 10, 0, 0, -4294967296LL, 18446744069414584320ULL},
        {"9223372036854775807", 10, 0, 0, 9223372036854775807LL, 9223372036854775807ULL},
        {"9223372036854775808", 10, 0, 0, 0, 9223372036854775808ULL},
        {"-9223372036854775808", 10, 0, 0, std::numeric_limits<long long>::min(), 9223372036854775808ULL},
        {"18446744073709551615", 10, 0, 0, 0, 18446744073709551615ULL},
        {"18446744073709551616", 10, 0, 0, 0, 0},
        {"-18446744073709551615", 10, 0, 0, 0, 1},
        {"123456789012345678901234567890", 10, 0, 0, 0, 0},
        {"", 10, 0, 0, 0, 0},
    };
    for(const IntegerCase& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\" base " + std::to_string(c.base));
        const CQVString<char> narrow(c.text);
        const CQVString<wchar_t> wide(c.text);
        EXPECT_EQ(narrow.ToInt32(c.base), c.int32);
        EXPECT_EQ(narrow.ToUint32(c.base), c.uint32);
        EXPECT_EQ(narrow.ToInt64(c.base), c.int64);
        EXPECT_EQ(narrow.ToUint64(c.base), c.uint64);
        EXPECT_EQ(wide.ToInt32(c.base), c.int32);
        EXPECT_EQ(wide.ToUint32(c.base), c.uint32);
        EXPECT_EQ(wide.ToInt64(c.base), c.int64);
        EXPECT_EQ(wide.ToUint64(c.base), c.uint64);
    }
}

TEST(CQVStringConversionTest, SixtyFourBitFormsAgreeWithTheCLibraryInRange)
{
    // Where the C library's 64-bit conversions report no error, the results must be theirs.
    const char* texts[] = {"0",    "  -17xyz", "0x7fffffffffffffff",   "777", "-0x10", "zz", "1010",
                           "+123", "007",      "-9223372036854775807", "ff",  "Z0"};
    for(const char* text : texts)
        for(int base : {2, 8, 10, 16, 36})
        {
            SCOPED_TRACE(std::string(text) + " base " + std::to_string(base));
            errno = 0;
            const long long expectedSigned = std::strtoll(text, nullptr, base);
            if(errno == 0)
            {
                EXPECT_EQ(CQVString<char>(text).ToInt64(base), expectedSigned);
            }
            errno = 0;
            const unsigned long long expectedUnsigned = std::strtoull(text, nullptr, base);
            if(errno == 0)
            {
                EXPECT_EQ(CQVString<wchar_t>(text).ToUint64(base), expectedUnsigned);
            }
        }
}

TEST(CQVStringConversionTest, FloatingPointGivesZeroForErrors)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.5", 1.5},    {"  -2.5e3xyz", -2500.0},
        {"abc", 0.0},    {"", 0.0},
        {"1e400", 0.0},  {"-1e400", 0.0},
        {"0x1p4", 16.0}, {".25", 0.25},
        {"1e-5", 1e-5},  {"3,5", 3.0}, // the "C" locale: a comma ends the number
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CQVString<char>(c.text).ToDouble(), c.value);
        EXPECT_EQ(CQVString<wchar_t>(c.text).ToDouble(), c.value);
        EXPECT_EQ(CQVString<wchar_t>(c.text).ToFloat(), static_cast<float>(c.value));
    }
    EXPECT_TRUE(std::isinf(CQVString<char>("inf").ToDouble()));
    EXPECT_EQ(CQVString<char>("0.1").ToFloat(), 0.1F);
}
