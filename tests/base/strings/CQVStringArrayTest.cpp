#include <gtest/gtest.h>

#include <string>

#include "CQVArray.h"
#include "CQVString.h"
#include "CQVStringTestSupport.h"

using namespace PixoriaLib::Base;
using StringTest::TextOf;

namespace
{
CQVArray<CQVString<wchar_t>> WideArray(std::initializer_list<const wchar_t*> texts)
{
    CQVArray<CQVString<wchar_t>> array;
    for(const wchar_t* text : texts)
        array.PushBack(CQVString<wchar_t>(text));
    return array;
}
} // namespace

TEST(CQVStringArrayTest, JoinWithDelimiter)
{
    const auto array = WideArray({L"a", L"", L"b"});
    const CQVString<wchar_t> comma(L", ");
    EXPECT_EQ(TextOf(CQVString<wchar_t>::ConcatenateWithDelimiter(array, comma)), L"a, , b");
    EXPECT_EQ(TextOf(CQVString<wchar_t>::ConcatenateWithDelimiter(&array, &comma)), L"a, , b");
    EXPECT_EQ(TextOf(comma.ConcatenateWithDelimiter(array)), L"a, , b");
    EXPECT_EQ(TextOf(comma.ConcatenateWithDelimiter(&array)), L"a, , b");

    // No delimiter, or an empty one: the plain concatenation.
    EXPECT_EQ(TextOf(CQVString<wchar_t>::ConcatenateWithDelimiter(array, CQVString<wchar_t>())), L"ab");
    EXPECT_EQ(TextOf(CQVString<wchar_t>::ConcatenateWithDelimiter(&array, nullptr)), L"ab");

    // No array, an empty array, a single element.
    EXPECT_TRUE(CQVString<wchar_t>::ConcatenateWithDelimiter(nullptr, &comma).IsEmpty());
    EXPECT_TRUE(CQVString<wchar_t>::ConcatenateWithDelimiter(CQVArray<CQVString<wchar_t>>(), comma).IsEmpty());
    EXPECT_EQ(TextOf(comma.ConcatenateWithDelimiter(WideArray({L"only"}))), L"only");

    // Only empty elements still get their delimiters.
    EXPECT_EQ(TextOf(CQVString<wchar_t>(L"-").ConcatenateWithDelimiter(WideArray({L"", L"", L""}))), L"--");
}

TEST(CQVStringArrayTest, ConcatenateAppendsToThisString)
{
    CQVArray<CQVString<char>> array;
    array.PushBack(CQVString<char>("b"));
    array.PushBack(CQVString<char>(""));
    array.PushBack(CQVString<char>("cd"));
    const CQVString<char> head("a");
    EXPECT_EQ(TextOf(head.Concatenate(array)), "abcd");
    EXPECT_EQ(TextOf(head.Concatenate(static_cast<const CQVArray<CQVString<char>>*>(nullptr))), "a");
    EXPECT_EQ(TextOf(head), "a");
}

TEST(CQVStringArrayTest, TokensIntoAnArrayAndBack)
{
    const CQVString<wchar_t> line(L"x;y;;z");
    CQVArray<CQVString<wchar_t>> tokens;
    for(long long position = 0; position >= 0;)
        tokens.PushBack(line.Tokenize(L';', position));
    ASSERT_EQ(tokens.GetCount(), 4);
    EXPECT_TRUE(tokens[2].IsEmpty());
    EXPECT_EQ(TextOf(CQVString<wchar_t>(L";").ConcatenateWithDelimiter(tokens)), L"x;y;;z");
}

TEST(CQVStringArrayTest, ArraysCopyTheirStringsInDepth)
{
    auto original = WideArray({L"one", L"two"});
    CQVArray<CQVString<wchar_t>> copy(original);
    copy[0].Append(L"!");
    copy.Resize(3);
    EXPECT_EQ(TextOf(original[0]), L"one");
    EXPECT_EQ(TextOf(copy[0]), L"one!");
    EXPECT_TRUE(copy[2].IsEmpty());
    EXPECT_EQ(copy[2].GetFormatBufferSize(), 131072);

    // Nested arrays of strings, and the elements' cached fields after the array moved them.
    CQVArray<CQVArray<CQVString<char>>> nested;
    nested.Resize(2);
    for(int i = 0; i < 100; ++i)
        nested[1].PushBack(CQVString<char>("text"));
    const CQVString<char>& last = nested[1].Back();
    EXPECT_EQ(last.GetCachedLength(), 4u);
    EXPECT_EQ(last.GetCachedData(), last.GetString());

    // Removing and reversing go through the strings' own operations.
    nested[1].RemoveAt(0);
    nested[1].Reverse();
    EXPECT_EQ(nested[1].GetCount(), 99);
    EXPECT_EQ(TextOf(nested[1][0]), "text");
}

TEST(CQVStringArrayTest, ArraysOfStringPointersOwnNothing)
{
    CQVString<wchar_t> kept(L"kept");
    CQVArray<CQVString<wchar_t>*> pointers;
    pointers.PushBack(&kept);
    pointers.Clear();
    EXPECT_EQ(TextOf(kept), L"kept");
}
