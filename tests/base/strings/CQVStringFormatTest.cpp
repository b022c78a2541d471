#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "CQVString.h"
#include "CQVStringTestSupport.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using StringTest::TextOf;

// ---- directives --------------------------------------------------------------------------------

TEST(CQVStringFormatTest, WideFormatReadsPlainDirectivesAsWide)
{
    CQVString<wchar_t> s;
    s.Format(L"%s|%c|%S|%C|%hs|%hc|%ls|%lc|%ws|%wc", L"wide", L'w', "narrow", 'n', "h", 'h', L"l", L'l', L"w", L'w');
    EXPECT_EQ(TextOf(s), L"wide|w|narrow|n|h|h|l|l|w|w");

    // Width, precision and flags stay with the directive.
    s.Format(L"[%-6s][%6.2s][%*s][%.*S]", L"ab", L"xyz", 4, L"q", 2, "narrow");
    EXPECT_EQ(TextOf(s), L"[ab    ][    xy][   q][na]");

    // Non-ASCII text through both argument widths.
    s.Format(L"%s %S %c", L"\u00E9t\u00E9", "\xE2\x82\xAC", L'\U0001F600');
    EXPECT_EQ(TextOf(s), L"\u00E9t\u00E9 \u20AC \U0001F600");
}

TEST(CQVStringFormatTest, NarrowFormatReadsCapitalDirectivesAsWide)
{
    CQVString<char> s;
    s.Format("%s|%c|%S|%C|%hs|%ls|%lc|%ws", "narrow", 'n', L"wide", L'w', "h", L"l", L'l', L"w");
    EXPECT_EQ(TextOf(s), "narrow|n|wide|w|h|l|l|w");

    s.Format("%S", L"\u00E9\U0001F600");
    EXPECT_EQ(TextOf(s), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(CQVStringFormatTest, NumbersMatchTheCLibrary)
{
    const long long big = -1234567890123LL;
    const size_t size = 42;
    CQVString<wchar_t> wide;
    wide.Format(L"%d %5.2f %x %I64d %I32u %Iu %lld %e %%", 7, 3.14159, 255u, big, 9u, size, big, 1e-3);
    wchar_t expectedWide[256];
    std::swprintf(expectedWide, 256, L"%d %5.2f %x %lld %u %zu %lld %e %%", 7, 3.14159, 255u, big, 9u, size, big, 1e-3);
    EXPECT_EQ(TextOf(wide), expectedWide);

    CQVString<char> narrow;
    narrow.Format("%d %5.2f %x %I64d %I32u %Iu %lld %e %%", 7, 3.14159, 255u, big, 9u, size, big, 1e-3);
    char expectedNarrow[256];
    std::snprintf(expectedNarrow, 256, "%d %5.2f %x %lld %u %zu %lld %e %%", 7, 3.14159, 255u, big, 9u, size, big,
                  1e-3);
    EXPECT_EQ(TextOf(narrow), expectedNarrow);
}

TEST(CQVStringFormatTest, AppendFormatAndOwnTextAsArgument)
{
    CQVString<wchar_t> s(L"x=");
    s.AppendFormat(L"%d", 5).AppendFormat(L", y=%s", L"z");
    EXPECT_EQ(TextOf(s), L"x=5, y=z");

    // The arguments may point into the string that is being replaced.
    s.Format(L"[%s][%s]", s.GetString(), s.GetString());
    EXPECT_EQ(TextOf(s), L"[x=5, y=z][x=5, y=z]");
    s.AppendFormat(L"%s", s.GetString());
    EXPECT_EQ(s.GetLength(), 40);

    CQVString<char> n("ab");
    n.Format("%s%s", n.GetString(), n.GetString());
    EXPECT_EQ(TextOf(n), "abab");
    EXPECT_EQ(n.GetCachedLength(), 4u);
}

TEST(CQVStringFormatTest, FormatTextInAReusedBufferIsReadAnew)
{
    wchar_t format[16] = L"<%s>";
    CQVString<wchar_t> s;
    s.Format(format, L"a");
    EXPECT_EQ(TextOf(s), L"<a>");
    std::wcscpy(format, L"[%d]");
    s.Format(format, 7);
    EXPECT_EQ(TextOf(s), L"[7]");
    std::wcscpy(format, L"%n");
    s.Format(format, nullptr);
    EXPECT_EQ(TextOf(s), L"[7]");
    std::wcscpy(format, L"(%S)");
    s.Format(format, "n");
    EXPECT_EQ(TextOf(s), L"(n)");
}

TEST(CQVStringFormatTest, UnusableFormatsLeaveTheStringUnchanged)
{
    int count = 0;
    CQVString<wchar_t> wide(L"keep");
    wide.Format(L"abc%n", &count);
    EXPECT_EQ(TextOf(wide), L"keep");
    wide.AppendFormat(L"%Z", nullptr);
    EXPECT_EQ(TextOf(wide), L"keep");
    wide.Format(nullptr);
    EXPECT_EQ(TextOf(wide), L"keep");
    // A narrow argument that is not UTF-8 cannot be read as text.
    wide.Format(L"%S", "bad \xFF byte");
    EXPECT_EQ(TextOf(wide), L"keep");
    EXPECT_EQ(count, 0);

    CQVString<char> narrow("keep");
    narrow.Format("%n", &count);
    EXPECT_EQ(TextOf(narrow), "keep");
}

// ---- the length limit --------------------------------------------------------------------------

TEST(CQVStringFormatTest, WideTextUpToHalfTheBufferFits)
{
    const std::wstring longest(65535, L'w');
    CQVString<wchar_t> s;
    s.Format(L"%s", longest.c_str());
    EXPECT_EQ(s.GetLength(), 65535);
    EXPECT_EQ(TextOf(s), longest);

    // One more is cut to the limit; the string stays whole and usable.
    s.Format(L"%s!", longest.c_str());
    EXPECT_EQ(s.GetLength(), 65535);
    EXPECT_EQ(s.GetCachedLength(), 65535u);
    EXPECT_EQ(s.Back(), L'w');

    // The limit holds for each call, not for the whole string.
    s.AppendFormat(L"%s", longest.c_str());
    EXPECT_EQ(s.GetLength(), 131070);

    // Much longer text, and text from a narrow argument, are cut the same way.
    const std::string huge(300000, 'n');
    s.Format(L"%S", huge.c_str());
    EXPECT_EQ(s.GetLength(), 65535);
    EXPECT_EQ(s.GetAt(65534), L'n');
}

TEST(CQVStringFormatTest, NarrowTextUpToTheBufferButOneFits)
{
    const std::string longest(131071, 'n');
    CQVString<char> s;
    s.Format("%s", longest.c_str());
    EXPECT_EQ(s.GetLength(), 131071);
    s.Format("x%s", longest.c_str());
    EXPECT_EQ(s.GetLength(), 131071);
    EXPECT_EQ(s.GetAt(0), 'x');
}

TEST(CQVStringFormatTest, SmallBufferSizes)
{
    struct Case
    {
        long long size;
        size_t narrowLimit;
        long long wideLimit; // -1: nothing can be formatted
    };
    const Case cases[] = {{16, 15, 7}, {4, 3, 1}, {3, 2, 0}, {2, 1, 0}, {1, 0, -1}};
    for(const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        CQVString<char> narrow("old");
        ASSERT_TRUE(narrow.SetFormatBufferSize(c.size).IsStrictOK());
        narrow.Format("%s", "0123456789abcdefghij");
        EXPECT_EQ(TextOf(narrow), std::string("0123456789abcdefghij").substr(0, c.narrowLimit));

        CQVString<wchar_t> wide(L"old");
        ASSERT_TRUE(wide.SetFormatBufferSize(c.size).IsStrictOK());
        wide.Format(L"%s", L"0123456789abcdefghij");
        if(c.wideLimit < 0)
            EXPECT_EQ(TextOf(wide), L"old");
        else
            EXPECT_EQ(TextOf(wide), std::wstring(L"0123456789abcdefghij").substr(0, static_cast<size_t>(c.wideLimit)));
    }
}

TEST(CQVStringFormatTest, LargerBufferSizeAllowsLongerText)
{
    CQVString<wchar_t> wide;
    ASSERT_TRUE(wide.SetFormatBufferSize(400000).IsStrictOK());
    const std::wstring text(199998, L'a');
    wide.Format(L"%s%s", text.c_str(), L"bc");
    EXPECT_EQ(wide.GetLength(), 199999);
    EXPECT_EQ(wide.Back(), L'b');

    CQVString<char> narrow;
    ASSERT_TRUE(narrow.SetFormatBufferSize(400000).IsStrictOK());
    narrow.Format("%0300000d", 1);
    EXPECT_EQ(narrow.GetLength(), 300000);
    EXPECT_EQ(narrow.Back(), '1');
}

TEST(CQVStringFormatTest, NarrowCutKeepsWholeCharacters)
{
    CQVString<char> s;
    ASSERT_TRUE(s.SetFormatBufferSize(5).IsStrictOK()); // 4 bytes fit
    s.Format("ab%s", "\xE2\x82\xAC");                   // 5 bytes: the euro sign would be split
    EXPECT_EQ(TextOf(s), "ab");
    s.Format("a%s", "\xE2\x82\xAC");
    EXPECT_EQ(TextOf(s), "a\xE2\x82\xAC");

    // The same at the default limit, past the small internal buffer.
    const std::string pad(131070, 'p');
    s.SetFormatBufferSize(131072);
    s.Format("%s\xC3\xA9", pad.c_str());
    EXPECT_EQ(s.GetLength(), 131070);
}
