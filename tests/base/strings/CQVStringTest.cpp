#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CQVString.h"
#include "CQVStringTestSupport.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using StringTest::Ascii;
using StringTest::Make;
using StringTest::TextOf;

namespace
{
template<typename T>
class CQVStringTest : public ::testing::Test
{
protected:
    using String = CQVString<T>;
    static std::basic_string<T> A(const char* ascii) { return Ascii<T>(ascii); }
    static String S(const char* ascii) { return Make<T>(ascii); }
    static T C(char c) { return static_cast<T>(c); }
};

using CharTypes = ::testing::Types<char, wchar_t>;
TYPED_TEST_SUITE(CQVStringTest, CharTypes);

// The cached start and length must follow the container after every change.
template<typename T>
void ExpectCacheMatches(const CQVString<T>& s)
{
    if(s.IsEmpty())
    {
        EXPECT_EQ(s.GetCachedData(), nullptr);
        EXPECT_EQ(s.GetCachedLength(), 0u);
    }
    else
    {
        EXPECT_EQ(s.GetCachedData(), s.GetContainer()->data());
        EXPECT_EQ(s.GetCachedLength(), s.GetContainer()->size());
    }
}
} // namespace

TYPED_TEST(CQVStringTest, NewStringIsEmptyWithDefaultFormatBufferSize)
{
    const typename TestFixture::String s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetLength(), 0);
    ASSERT_NE(s.GetString(), nullptr);
    EXPECT_EQ(s.GetString()[0], TypeParam(0));
    EXPECT_EQ(s.GetCachedData(), nullptr);
    EXPECT_EQ(s.GetCachedLength(), 0u);
    EXPECT_EQ(s.GetFormatBufferSize(), 131072);
}

TYPED_TEST(CQVStringTest, CopiesTakeTheTextButNotTheFormatBufferSize)
{
    auto source = this->S("hello");
    ASSERT_TRUE(source.SetFormatBufferSize(64).IsStrictOK());

    const typename TestFixture::String copy(source);
    EXPECT_EQ(TextOf(copy), this->A("hello"));
    EXPECT_EQ(copy.GetFormatBufferSize(), 131072);

    typename TestFixture::String assigned;
    ASSERT_TRUE(assigned.SetFormatBufferSize(99).IsStrictOK());
    assigned = source;
    EXPECT_EQ(TextOf(assigned), this->A("hello"));
    EXPECT_EQ(assigned.GetFormatBufferSize(), 99);

    std::unique_ptr<CQVBase> duplicate(source.DuplicateObject());
    auto* duplicateString = dynamic_cast<typename TestFixture::String*>(duplicate.get());
    ASSERT_NE(duplicateString, nullptr);
    EXPECT_EQ(TextOf(*duplicateString), this->A("hello"));
    EXPECT_EQ(duplicateString->GetFormatBufferSize(), 131072);

    std::unique_ptr<CQVBase> fresh(source.CreateNewObject());
    auto* freshString = dynamic_cast<typename TestFixture::String*>(fresh.get());
    ASSERT_NE(freshString, nullptr);
    EXPECT_TRUE(freshString->IsEmpty());
}

TYPED_TEST(CQVStringTest, AssignmentFromItselfAndFromItsOwnText)
{
    auto s = this->S("abcdef");
    s.Assign(&s);
    EXPECT_EQ(TextOf(s), this->A("abcdef"));
    s.Assign(s, 2); // the same object: nothing changes, the count included
    EXPECT_EQ(TextOf(s), this->A("abcdef"));
    s = s;
    EXPECT_EQ(TextOf(s), this->A("abcdef"));

    // A source inside the string's own buffer.
    s.Assign(s.GetString() + 2);
    EXPECT_EQ(TextOf(s), this->A("cdef"));
    s.Assign(s.GetString() + 1, 2);
    EXPECT_EQ(TextOf(s), this->A("de"));
    ExpectCacheMatches(s);
}

TYPED_TEST(CQVStringTest, AssignWithCountsAndNull)
{
    typename TestFixture::String s;
    s.Assign(this->A("abcdef").c_str(), 3);
    EXPECT_EQ(TextOf(s), this->A("abc"));
    s.Assign(static_cast<const TypeParam*>(nullptr), -1);
    EXPECT_TRUE(s.IsEmpty());
    ExpectCacheMatches(s);

    // A count takes exactly that many units, embedded zeros included.
    const TypeParam withZero[] = {TypeParam('a'), TypeParam(0), TypeParam('b')};
    s.Assign(withZero, 3);
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.GetAt(2), TypeParam('b'));

    const auto source = this->S("xyz");
    s.Assign(&source, 2);
    EXPECT_EQ(TextOf(s), this->A("xy"));
    s.Assign(&source, 10); // more than the source holds: all of it
    EXPECT_EQ(TextOf(s), this->A("xyz"));
    s.Assign(static_cast<const typename TestFixture::String*>(nullptr));
    EXPECT_TRUE(s.IsEmpty());
}

TYPED_TEST(CQVStringTest, CacheFollowsEveryChange)
{
    auto s = this->S("  some text  ");
    using Edit = void (*)(typename TestFixture::String&);
    const std::vector<Edit> edits = {
        [](auto& x) { x.Trim(); },
        [](auto& x) { x.PushBack(TypeParam('!')); },
        [](auto& x) { x.PushFront(Ascii<TypeParam>("<<").c_str()); },
        [](auto& x) { x.InsertAt(1, 'q'); },
        [](auto& x) { x.RemoveAt(0); },
        [](auto& x) { x.Delete(2, 3); },
        [](auto& x) { x.Replace(TypeParam('t'), TypeParam('T')); },
        [](auto& x) { x.MakeUpper(); },
        [](auto& x) { x.Reserve(1000); },
        [](auto& x) { x.ShrinkToFit(); },
        [](auto& x) { x.Resize(40); },
        [](auto& x) { x.Resize(3); },
        [](auto& x) { x.PopBack(); },
        [](auto& x) { x.PopFront(); },
        [](auto& x) { x.SetAt(0, TypeParam('z')); },
        [](auto& x) { x.PopFront(); },
        [](auto& x) { x.PopFront(); }, // on an empty string: nothing
        [](auto& x) { x.PopBack(); },
        [](auto& x) { x.Assign(Ascii<TypeParam>("again").c_str()); },
        [](auto& x) { x.Clear(); },
    };
    for(size_t i = 0; i < edits.size(); ++i)
    {
        SCOPED_TRACE(i);
        edits[i](s);
        ExpectCacheMatches(s);
    }
    EXPECT_TRUE(s.IsEmpty());
}

TYPED_TEST(CQVStringTest, PositionTestedAccessThrowsOutOfRange)
{
    auto s = this->S("abc");
    EXPECT_EQ(s.GetAt(2), TypeParam('c'));
    EXPECT_EQ(s[0], TypeParam('a'));
    EXPECT_EQ(s[1u], TypeParam('b'));
    EXPECT_EQ(s[size_t{2}], TypeParam('c'));
    EXPECT_EQ(s[2LL], TypeParam('c'));
    EXPECT_EQ(s[2ULL], TypeParam('c'));
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    EXPECT_THROW(s[3], std::out_of_range);
    EXPECT_THROW(s[~0ULL], std::out_of_range);
    EXPECT_THROW(s.SetAt(3, TypeParam('x')), std::out_of_range);

    s[1] = TypeParam('B');
    EXPECT_EQ(TextOf(s), this->A("aBc"));
    EXPECT_EQ(s.Back(), TypeParam('c'));
    EXPECT_EQ(&s.Front(), s.GetString());

    typename TestFixture::String empty;
    EXPECT_THROW(empty.Back(), std::out_of_range);
    EXPECT_EQ(empty.Front(), TypeParam(0));
}

TYPED_TEST(CQVStringTest, InsertRemoveAndDelete)
{
    auto s = this->S("ace");
    s.InsertAt(1, 'b');
    s.InsertAt(3, L'd');
    s.InsertAt(5, 'f'); // at the length: appends
    EXPECT_EQ(TextOf(s), this->A("abcdef"));
    EXPECT_THROW(s.InsertAt(7, 'x'), std::out_of_range);
    EXPECT_THROW(s.InsertAt(-1, 'x'), std::out_of_range);

    s.RemoveAt(6); // at the length: nothing
    s.RemoveAt(0);
    EXPECT_EQ(TextOf(s), this->A("bcdef"));
    EXPECT_THROW(s.RemoveAt(6), std::out_of_range);

    s.Delete(1, 2);
    EXPECT_EQ(TextOf(s), this->A("bef"));
    s.Delete(1, 100); // cut at the end
    EXPECT_EQ(TextOf(s), this->A("b"));
    s.Assign(this->A("abcdef").c_str());
    s.Delete(2, -1); // to the end
    EXPECT_EQ(TextOf(s), this->A("ab"));
    s.Delete(2, 5);
    EXPECT_EQ(TextOf(s), this->A("ab"));
    EXPECT_THROW(s.Delete(3, 1), std::out_of_range);
}

TYPED_TEST(CQVStringTest, PushAppendAndOperators)
{
    typename TestFixture::String s;
    s.PushBack("b");
    s.PushBack(L"c");
    s.PushFront('a');
    s.Append(L'd');
    const auto tail = this->S("ef");
    s.Append(tail);
    s.PushFront(&tail);
    EXPECT_EQ(TextOf(s), this->A("efabcdef"));

    s.PushBack(&s); // itself
    EXPECT_EQ(TextOf(s), this->A("efabcdefefabcdef"));
    s.Assign("xy");
    s.PushFront(s);
    EXPECT_EQ(TextOf(s), this->A("xyxy"));

    s += this->S("1");
    s += "2";
    s += L"3";
    s += '4';
    s += L'5';
    EXPECT_EQ(TextOf(s), this->A("xyxy12345"));
    s.PushBack(static_cast<const typename TestFixture::String*>(nullptr));
    EXPECT_EQ(s.GetLength(), 9);

    const TypeParam* read = s;
    EXPECT_EQ(read, s.GetString());
}

TYPED_TEST(CQVStringTest, FindAndReverseFind)
{
    const auto abc = this->S("abc");
    const auto abcb = this->S("abcb");
    const typename TestFixture::String empty;
    struct Case
    {
        const char* text;
        const char* what;
        long long start;
        long long forward;
        long long backward;
    };
    const Case cases[] = {
        {"abcb", "b", 0, 1, -1},      {"abcb", "b", -1, -1, 3}, {"abcb", "b", 2, 3, 1},  {"abcb", "cb", 0, 2, -1},
        {"abcb", "cb", 3, -1, 2},     {"abcb", "x", 0, -1, -1}, {"abcb", "", 2, 2, 2},   {"abcb", "", 9, -1, 4},
        {"abcb", "abcbx", 0, -1, -1}, {"", "", 0, 0, 0},        {"aaaa", "aa", 1, 1, 1}, {"aaaa", "aa", 3, -1, 2},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + c.what + " / " + std::to_string(c.start));
        const auto s = this->S(c.text);
        const auto what = this->S(c.what);
        EXPECT_EQ(s.Find(what.GetString(), c.start), c.forward);
        EXPECT_EQ(s.Find(what, c.start), c.forward);
        EXPECT_EQ(s.Find(&what, c.start), c.forward);
        EXPECT_EQ(s.ReverseFind(what.GetString(), c.start), c.backward);
        EXPECT_EQ(s.ReverseFind(&what, c.start), c.backward);
    }
    EXPECT_EQ(abc.Find(TypeParam('x'), 5), -1);
    EXPECT_EQ(abc.Find(TypeParam('c'), 3), -1);
    EXPECT_EQ(abc.Find(TypeParam('c'), -1), -1);
    EXPECT_EQ(abc.Find(TypeParam('c')), 2);
    EXPECT_EQ(abcb.ReverseFind(TypeParam('b')), 3);
    EXPECT_EQ(abcb.ReverseFind(TypeParam('b'), 2), 1);
    EXPECT_EQ(abcb.ReverseFind(TypeParam('b'), 100), 3);
    EXPECT_EQ(empty.ReverseFind(TypeParam('b')), -1);
    EXPECT_EQ(abc.Find(static_cast<const TypeParam*>(nullptr)), -1);
}

TYPED_TEST(CQVStringTest, Substrings)
{
    const auto s = this->S("abc");
    EXPECT_EQ(TextOf(s.Left(2)), this->A("ab"));
    EXPECT_EQ(TextOf(s.Left(-1)), this->A("abc"));
    EXPECT_EQ(TextOf(s.Left(10)), this->A("abc"));
    EXPECT_EQ(TextOf(s.Left(0)), this->A(""));
    EXPECT_EQ(TextOf(s.Mid(1)), this->A("bc"));
    EXPECT_EQ(TextOf(s.Mid(1, 1)), this->A("b"));
    EXPECT_EQ(TextOf(s.Mid(1, 100)), this->A("bc"));
    EXPECT_EQ(TextOf(s.Mid(3, 1)), this->A(""));
    EXPECT_THROW(s.Mid(4, 1), std::out_of_range);
    EXPECT_THROW(s.Mid(-1, 1), std::out_of_range);
    EXPECT_EQ(TextOf(s.SubStr(0, 2)), this->A("ab"));
    EXPECT_EQ(TextOf(s.Right(2)), this->A("bc"));
    EXPECT_EQ(TextOf(s.Right(3)), this->A("abc"));
    EXPECT_EQ(TextOf(s.Right(0)), this->A(""));
    EXPECT_THROW(s.Right(4), std::out_of_range);

    auto withSize = this->S("abc");
    ASSERT_TRUE(withSize.SetFormatBufferSize(10).IsStrictOK());
    EXPECT_EQ(withSize.Left(2).GetFormatBufferSize(), 131072);
}

TYPED_TEST(CQVStringTest, CompareByUnitValue)
{
    struct Case
    {
        const char* a;
        const char* b;
        long long exact;
        long long noCase;
    };
    const Case cases[] = {
        {"abc", "abc", 0, 0}, {"abc", "abd", -1, -1}, {"abd", "abc", 1, 1},  {"ab", "abc", -1, -1}, {"abc", "ab", 1, 1},
        {"", "", 0, 0},       {"", "a", -1, -1},      {"ABC", "abc", -1, 0}, {"abc", "ABD", 1, -1}, {"Z", "a", -1, 1},
    };
    for(const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const auto a = this->S(c.a);
        const auto b = this->S(c.b);
        EXPECT_EQ(a.Compare(b), c.exact);
        EXPECT_EQ(a.Compare(&b), c.exact);
        EXPECT_EQ(a.Compare(b.GetString()), c.exact);
        EXPECT_EQ(a.CompareNoCase(b), c.noCase);
        EXPECT_EQ(a.CompareNoCase(&b), c.noCase);
        EXPECT_EQ(a.CompareNoCase(b.GetString()), c.noCase);
    }
}

TYPED_TEST(CQVStringTest, ReplaceEveryOccurrenceWithoutOverlap)
{
    auto s = this->S("aaa");
    s.Replace(this->A("aa").c_str(), this->A("b").c_str());
    EXPECT_EQ(TextOf(s), this->A("ba"));

    s = this->S("one two one");
    s.Replace(this->S("one"), this->S("three"));
    EXPECT_EQ(TextOf(s), this->A("three two three"));
    s.Replace(this->A("three").c_str(), this->S(""));
    EXPECT_EQ(TextOf(s), this->A(" two "));
    s.Replace(this->S(""), this->A("x").c_str()); // empty old text: nothing
    EXPECT_EQ(TextOf(s), this->A(" two "));
    s.Replace(TypeParam(' '), TypeParam('_'));
    EXPECT_EQ(TextOf(s), this->A("_two_"));

    // The string itself as the text to find or to insert.
    s = this->S("ab");
    s.Replace(s, this->A("x").c_str());
    EXPECT_EQ(TextOf(s), this->A("x"));
    s = this->S("xyx");
    s.Replace(this->A("y").c_str(), s);
    EXPECT_EQ(TextOf(s), this->A("xxyxx"));
}

TYPED_TEST(CQVStringTest, TrimRemovesExactlyItsCharacters)
{
    auto s = this->S(" \t\r\nx\n");
    EXPECT_EQ(TextOf(s.Trim()), this->A("x"));

    s = this->S("\v\fx \f");
    EXPECT_EQ(TextOf(s.Trim()), this->A("\v\fx \f")); // vertical tab and form feed stay

    s = this->S("  x  ");
    EXPECT_EQ(TextOf(s.TrimLeft()), this->A("x  "));
    EXPECT_EQ(TextOf(s.TrimRight()), this->A("x"));

    s = this->S("--x-y--");
    EXPECT_EQ(TextOf(s.Trim(TypeParam('-'))), this->A("x-y"));
    s = this->S("xyzabczyx");
    EXPECT_EQ(TextOf(s.TrimLeft(this->A("zyx").c_str())), this->A("abczyx"));
    EXPECT_EQ(TextOf(s.TrimRight(this->A("xz").c_str())), this->A("abczy"));
    EXPECT_EQ(TextOf(s.Trim(this->A("").c_str())), this->A("abczy"));
    EXPECT_EQ(TextOf(s.Trim(this->A("abcyz").c_str())), this->A(""));
    EXPECT_EQ(s.GetCachedData(), nullptr);

    s = this->S(" \t ");
    EXPECT_TRUE(s.Trim().IsEmpty());
}

TYPED_TEST(CQVStringTest, TokenizeByCharacter)
{
    const auto s = this->S("a;;b");
    long long position = 0;
    std::vector<std::basic_string<TypeParam>> tokens;
    std::vector<long long> positions;
    while(position >= 0)
    {
        tokens.push_back(TextOf(s.Tokenize(TypeParam(';'), position)));
        positions.push_back(position);
    }
    EXPECT_EQ(tokens, (std::vector<std::basic_string<TypeParam>>{this->A("a"), this->A(""), this->A("b")}));
    EXPECT_EQ(positions, (std::vector<long long>{2, 3, -1}));

    // Once exhausted, further calls give empty tokens and keep -1.
    EXPECT_TRUE(s.Tokenize(TypeParam(';'), position).IsEmpty());
    EXPECT_EQ(position, -1);
    position = -7;
    EXPECT_TRUE(s.Tokenize(TypeParam(';'), position).IsEmpty());
    EXPECT_EQ(position, -1);

    // A trailing delimiter leaves one empty token at the end.
    const auto trailing = this->S("a;");
    position = 0;
    EXPECT_EQ(TextOf(trailing.Tokenize(TypeParam(';'), position)), this->A("a"));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(TextOf(trailing.Tokenize(TypeParam(';'), position)), this->A(""));
    EXPECT_EQ(position, -1);

    position = 5;
    EXPECT_THROW(s.Tokenize(TypeParam(';'), position), std::out_of_range);
}

TYPED_TEST(CQVStringTest, TokenizeByWholeDelimiterString)
{
    const auto s = this->S("key=>value=>=>end");
    const auto delimiter = this->S("=>");
    long long position = 0;
    std::vector<std::basic_string<TypeParam>> tokens;
    while(position >= 0)
        tokens.push_back(TextOf(s.Tokenize(delimiter, position)));
    EXPECT_EQ(tokens, (std::vector<std::basic_string<TypeParam>>{this->A("key"), this->A("value"), this->A(""),
                                                                 this->A("end")}));

    // The delimiter is one unit, not a set of characters.
    const auto mixed = this->S("a=b>c");
    position = 0;
    EXPECT_EQ(TextOf(mixed.Tokenize(delimiter, position)), this->A("a=b>c"));
    EXPECT_EQ(position, -1);

    // An empty delimiter never matches, so a loop over it ends.
    position = 2;
    EXPECT_EQ(TextOf(s.Tokenize(this->S(""), position)), this->A("y=>value=>=>end"));
    EXPECT_EQ(position, -1);
}

TYPED_TEST(CQVStringTest, ResizeReserveAndShrink)
{
    auto s = this->S("ab");
    TypeParam* data = s.Resize(4);
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(data, s.GetString());
    EXPECT_EQ(data[2], TypeParam(0));
    EXPECT_EQ(data[3], TypeParam(0));
    s.Resize(1);
    EXPECT_EQ(TextOf(s), this->A("a"));
    s.Reserve(500);
    EXPECT_GE(s.GetContainer()->capacity(), 500u);
    EXPECT_EQ(TextOf(s), this->A("a"));
    EXPECT_THROW(s.Resize(-1), std::length_error);
    EXPECT_THROW(s.Reserve(-1), std::length_error);
    EXPECT_EQ(TextOf(s), this->A("a"));

    // Direct work on the container, then a refresh.
    s.GetContainer()->append(this->A("bc"));
    s.UpdateContainerInfo();
    EXPECT_EQ(s.GetCachedLength(), 3u);
}

TYPED_TEST(CQVStringTest, FormatBufferSizeMustBePositive)
{
    typename TestFixture::String s;
    EXPECT_EQ(s.SetFormatBufferSize(0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(s.SetFormatBufferSize(-5).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(s.GetFormatBufferSize(), 131072);
    EXPECT_EQ(s.SetFormatBufferSize(1).GetResultCode(), EResult_OK);
    EXPECT_EQ(s.GetFormatBufferSize(), 1);
}

TEST(CQVStringClassTest, InstancesAreDistinctClasses)
{
    const CQVString<char> narrow;
    const CQVString<wchar_t> wide;
    EXPECT_NE(narrow.GetClassType(), wide.GetClassType());
    EXPECT_EQ(narrow.GetClassType(), CQVString<char>("x").GetClassType());
    EXPECT_STREQ(wide.GetClassNameWithNamespace(), "PixoriaLib::Base::CQVString<wchar_t>");
}

TEST(CQVStringClassTest, MovedFromStringIsEmptyAndUsable)
{
    CQVString<wchar_t> source(L"moved text");
    CQVString<wchar_t> target(std::move(source));
    EXPECT_STREQ(target.GetString(), L"moved text");
    EXPECT_TRUE(source.IsEmpty()); // NOLINT(bugprone-use-after-move): the state after a move is defined
    EXPECT_EQ(source.GetCachedData(), nullptr);
    source = std::move(target);
    EXPECT_STREQ(source.GetString(), L"moved text");
    EXPECT_TRUE(target.IsEmpty()); // NOLINT(bugprone-use-after-move)
}
