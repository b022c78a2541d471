#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CQVFigureAttribute.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
std::wstring Text(const CQVFigureAttribute& attribute)
{
    CQVString<wchar_t> text;
    EXPECT_EQ(attribute.GetAttributeString(text), EResult_OK);
    return text.GetString();
}

CResult Read(CQVFigureAttribute& attribute, const wchar_t* text)
{
    return attribute.SetAttributeString(CQVString<wchar_t>(text));
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST(CQVFigureAttributeBasic, RefusedValuesLeaveTheAttributeUnset)
{
    struct SCase
    {
        const char* what;
        CResult (*set)(CQVFigureAttributeBasic&);
        EResult expected;
        int index;
    };
    const SCase cases[] = {
        {"pen style 10", [](CQVFigureAttributeBasic& b) { return b.SetPenStyle(EAttributeDrawingPenStyle(10)); },
         EResult_OutOfRange, CQVFigureAttributeBasic::EAttribute_PenStyle},
        {"pen style -1", [](CQVFigureAttributeBasic& b) { return b.SetPenStyle(EAttributeDrawingPenStyle(-1)); },
         EResult_OutOfRange, CQVFigureAttributeBasic::EAttribute_PenStyle},
        {"pen style 9", [](CQVFigureAttributeBasic& b) { return b.SetPenStyle(EAttributeDrawingPenStyle(9)); },
         EResult_OK, CQVFigureAttributeBasic::EAttribute_PenStyle},
        {"line width 0", [](CQVFigureAttributeBasic& b) { return b.SetLineWidth(0.0f); }, EResult_OutOfRange,
         CQVFigureAttributeBasic::EAttribute_LineWidth},
        {"line width NaN", [](CQVFigureAttributeBasic& b) { return b.SetLineWidth(NaN); }, EResult_OK,
         CQVFigureAttributeBasic::EAttribute_LineWidth},
        {"outline thickness -1", [](CQVFigureAttributeBasic& b) { return b.SetOutlineThickness(-1.0f); },
         EResult_TooSmall, CQVFigureAttributeBasic::EAttribute_OutlineThickness},
        {"outline thickness 0", [](CQVFigureAttributeBasic& b) { return b.SetOutlineThickness(0.0f); }, EResult_OK,
         CQVFigureAttributeBasic::EAttribute_OutlineThickness},
        {"outline thickness NaN", [](CQVFigureAttributeBasic& b) { return b.SetOutlineThickness(NaN); }, EResult_OK,
         CQVFigureAttributeBasic::EAttribute_OutlineThickness},
        {"fill alpha NaN", [](CQVFigureAttributeBasic& b) { return b.SetFillColorAlphaRatio(NaN); }, EResult_OutOfRange,
         CQVFigureAttributeBasic::EAttribute_FillColorAlphaRatio},
        {"line alpha -0.5", [](CQVFigureAttributeBasic& b) { return b.SetLineColorAlphaRatio(-0.5f); },
         EResult_OutOfRange, CQVFigureAttributeBasic::EAttribute_LineColorAlphaRatio},
    };
    for(const SCase& c : cases)
    {
        CQVFigureAttributeBasic basic;
        EXPECT_EQ(c.set(basic), c.expected) << c.what;
        EXPECT_EQ(basic.IsAttributeSet(c.index), c.expected == EResult_OK) << c.what;
    }
}

TEST(CQVFigureAttributeBasic, UnsetAttributesReadAsNoDataWithDefaultValues)
{
    CQVFigureAttributeBasic basic;
    std::uint32_t color = 7;
    EXPECT_EQ(basic.GetFillColor(color), EResult_NoData);
    EXPECT_EQ(color, 7u);
    EXPECT_EQ(basic.GetFillColor(), 0x7F7E7F7Du);
    EXPECT_EQ(basic.GetLineColor(), 0x00FF00u);
    EXPECT_FALSE(basic.IsAttributeSet(11));
    EXPECT_FALSE(basic.IsAttributeSet(-1));

    EXPECT_EQ(basic.SetLineColor(0x12, 0x34, 0x156), EResult_OK);
    EXPECT_EQ(basic.GetLineColor(color), EResult_OK);
    EXPECT_EQ(color, 0x123456u);
    EXPECT_EQ(basic.ClearLineColor(), EResult_OK);
    EXPECT_EQ(basic.GetLineColor(color), EResult_NoData);

    CQVFigureAttributeBasic copy;
    EXPECT_EQ(copy.Assign(nullptr), EResult_NullPointer);
    basic.SetPenStyle(EAttributeDrawingPenStyle_Dot);
    copy = basic;
    EXPECT_TRUE(copy.IsAttributeSet(CQVFigureAttributeBasic::EAttribute_PenStyle));
    EXPECT_EQ(copy.GetPenStyle(), EAttributeDrawingPenStyle_Dot);
    copy.Reset();
    EXPECT_FALSE(copy.IsAttributeSet(CQVFigureAttributeBasic::EAttribute_PenStyle));
}

TEST(CQVFigureAttribute, DefaultValuesStoreNothingWhereNothingWouldChange)
{
    CQVFigureAttribute attribute;
    EXPECT_EQ(attribute.SetOutlineThickness(1.0f), EResult_OK);
    EXPECT_EQ(attribute.SetRasterOperation(false), EResult_OK);
    EXPECT_EQ(attribute.SetOutlineMode(false), EResult_OK);
    EXPECT_EQ(attribute.GetAttributeBasic(), nullptr);
    EXPECT_EQ(attribute.SetOutlineThickness(-1.0f), EResult_TooSmall);
    // Now the block exists: 1.0 is stored and marked, yet its value form is the default and not written.
    EXPECT_EQ(attribute.SetOutlineThickness(1.0f), EResult_OK);
    EXPECT_TRUE(attribute.GetAttributeBasic()->IsAttributeSet(CQVFigureAttributeBasic::EAttribute_OutlineThickness));
    EXPECT_EQ(Text(attribute), L"");

    CQVFigureAttribute other;
    EXPECT_EQ(other.SetRealSizeLineWidth(false), EResult_OK);
    EXPECT_NE(other.GetAttributeBasic(), nullptr);
}

TEST(CQVFigureAttribute, WritesTheAttributeText)
{
    struct SCase
    {
        void (*fill)(CQVFigureAttribute&);
        const wchar_t* expected;
    };
    const SCase cases[] = {
        {[](CQVFigureAttribute& a) {
             a.SetName(L"A(1)");
             a.SetLineColor(0xFF0000u);
             a.SetLineWidth(2.0f);
         },
         L"INFO[NAME(A\\#(1\\#)),LC(0xff0000),LW(2.000)]"},
        {[](CQVFigureAttribute& a) { a.SetName(L""); }, L"INFO[NAME()]"},
        {[](CQVFigureAttribute& a) { a.SetName(L"a\\b#c[]{}"); }, L"INFO[NAME(a\\#\\b\\##c\\#[\\#]\\#{\\#})]"},
        {[](CQVFigureAttribute& a) { a.SetLineColor(0x00FF00u); }, L"INFO[LC(0x00ff00)]"},
        {[](CQVFigureAttribute& a) {
             a.SetEdgeColor(CQVFigureAttributeBasic::DefaultEdgeColor);
             a.SetPenStyle(EAttributeDrawingPenStyle_DashDot);
             a.SetFillColorAlphaRatio(0.25f);
         },
         L"INFO[PS(3),FCAR(0.250),EC(0x7f7e7f7d)]"},
        {[](CQVFigureAttribute& a) {
             a.SetRealSizeLineWidth(true);
             a.SetOutlineThickness(2.5f);
             a.SetRasterOperation(true);
             a.SetOutlineMode(true);
         },
         L"INFO[RO(1),RRO(1),RROT(2.500000),RSLW(1)]"},
        // Keys in UTF-16 code-unit order: "B" before "a"; U+10000 (a surrogate pair) before U+E000.
        {[](CQVFigureAttribute& a) {
             a.SetAttributeValue(CQVString<wchar_t>(L"a"), CQVString<wchar_t>(L"x(y)"));
             a.SetAttributeValue(CQVString<wchar_t>(L"my key,"), CQVString<wchar_t>(L"v"));
             a.SetAttributeValue(CQVString<wchar_t>(L"B"), CQVString<wchar_t>(L""));
             a.SetAttributeValue(CQVString<wchar_t>(L"\U0000E000"), CQVString<wchar_t>(L"2"));
             a.SetAttributeValue(CQVString<wchar_t>(L"\U00010000"), CQVString<wchar_t>(L"1"));
         },
         L"INFO[B(),a(x\\#(y\\#)),mykey(v),\U00010000(1),\U0000E000(2)]"},
    };
    for(const SCase& c : cases)
    {
        CQVFigureAttribute attribute;
        c.fill(attribute);
        EXPECT_EQ(Text(attribute), c.expected);
        // Whatever was written reads back into the same text.
        CQVFigureAttribute copy;
        EXPECT_EQ(Read(copy, c.expected), EResult_OK) << c.expected;
        EXPECT_EQ(Text(copy), c.expected);
    }

    CQVFigureAttribute empty;
    CQVString<wchar_t> untouched(L"kept");
    EXPECT_EQ(empty.GetAttributeString(untouched), EResult_OK);
    EXPECT_STREQ(untouched.GetString(), L"kept");
}

TEST(CQVFigureAttribute, ReadsTheAttributeText)
{
    CQVFigureAttribute attribute;
    attribute.SetName(L"before");
    EXPECT_EQ(Read(attribute, L"INFO[RO(1)"), EResult_SyntaxError);
    EXPECT_EQ(Read(attribute, L"info[RO(1)]"), EResult_SyntaxError);
    EXPECT_STREQ(attribute.GetName(), L"before");

    EXPECT_EQ(Read(attribute, L"INFO[]"), EResult_OK);
    EXPECT_EQ(attribute.GetName(), nullptr);
    EXPECT_EQ(attribute.GetAttributeBasic(), nullptr);

    EXPECT_EQ(Read(attribute, L"INFO[NAME(x),(1)]"), EResult_InvalidVariable);
    EXPECT_STREQ(attribute.GetName(), L"x");
    EXPECT_EQ(Read(attribute, L"INFO[ , (1)]"), EResult_InvalidVariable);
    EXPECT_EQ(Read(attribute, L"INFO[NAME(x(]"), EResult_FailedToProcess);
    EXPECT_EQ(Read(attribute, L"INFO[NAME(x]),LW(2)]"), EResult_FailedToProcess);

    EXPECT_EQ(Read(attribute, L"INFO[LW(0),PS(3)]"), EResult_OK);
    float width = 0.0f;
    EXPECT_EQ(attribute.GetLineWidth(width), EResult_NoData);
    EAttributeDrawingPenStyle style = EAttributeDrawingPenStyle_Solid;
    EXPECT_EQ(attribute.GetPenStyle(style), EResult_OK);
    EXPECT_EQ(style, EAttributeDrawingPenStyle_DashDot);

    EXPECT_EQ(Read(attribute, L"INFO[NAME(A\\#(1\\#)),LC(0xff0000),LW(2.000),FC(12ab),PS(12)]"), EResult_OK);
    EXPECT_STREQ(attribute.GetName(), L"A(1)");
    EXPECT_EQ(attribute.GetLineColor(), 0xFF0000u);
    EXPECT_EQ(attribute.GetLineWidth(), 2.0f);
    EXPECT_EQ(attribute.GetFillColor(), 0x12ABu);
    EXPECT_FALSE(attribute.GetAttributeBasic()->IsAttributeSet(CQVFigureAttributeBasic::EAttribute_PenStyle));
    EXPECT_FALSE(attribute.GetAttributeBasic()->IsAttributeSet(CQVFigureAttributeBasic::EAttribute_EdgeColor));

    EXPECT_EQ(Read(attribute, L""), EResult_OK);
    EXPECT_EQ(attribute.GetName(), nullptr);
}

TEST(CQVFigureAttribute, EveryAttributeSurvivesTheText)
{
    CQVFigureAttribute attribute;
    attribute.SetName(L"n{a}m#e\\");
    attribute.SetRasterOperation(true);
    attribute.SetOutlineMode(true);
    attribute.SetOutlineThickness(3.25f);
    attribute.SetLineColor(0x010203u);
    attribute.SetLineWidth(4.5f);
    attribute.SetFillColor(0xABCDEFu);
    attribute.SetPenStyle(EAttributeDrawingPenStyle_Last);
    attribute.SetLineColorAlphaRatio(0.5f);
    attribute.SetFillColorAlphaRatio(0.75f);
    attribute.SetEdgeColor(0x00FFFFu);
    attribute.SetRealSizeLineWidth(true);
    attribute.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"[v],w"));

    CQVFigureAttribute copy;
    ASSERT_EQ(Read(copy, Text(attribute).c_str()), EResult_OK);
    EXPECT_STREQ(copy.GetName(), L"n{a}m#e\\");
    EXPECT_TRUE(copy.IsRasterOperation());
    EXPECT_TRUE(copy.IsOutlineMode());
    EXPECT_EQ(copy.GetOutlineThickness(), 3.25f);
    EXPECT_EQ(copy.GetLineColor(), 0x010203u);
    EXPECT_EQ(copy.GetLineWidth(), 4.5f);
    EXPECT_EQ(copy.GetFillColor(), 0xABCDEFu);
    EXPECT_EQ(copy.GetPenStyle(), EAttributeDrawingPenStyle_Last);
    EXPECT_EQ(copy.GetLineColorAlphaRatio(), 0.5f);
    EXPECT_EQ(copy.GetFillColorAlphaRatio(), 0.75f);
    EXPECT_EQ(copy.GetEdgeColor(), 0x00FFFFu);
    EXPECT_TRUE(copy.IsRealSizeLineWidth());
    CQVString<wchar_t> value;
    EXPECT_EQ(copy.GetAttributeValue(CQVString<wchar_t>(L" k,"), value), EResult_OK);
    EXPECT_STREQ(value.GetString(), L"[v],w");
    EXPECT_EQ(Text(copy), Text(attribute));
}

TEST(CQVFigureAttribute, UserValuesAndCopies)
{
    CQVFigureAttribute attribute;
    EXPECT_EQ(attribute.SetAttributeValue(CQVString<wchar_t>(L" , "), CQVString<wchar_t>(L"v")),
              EResult_InvalidParameter);
    CQVString<wchar_t> value(L"old");
    EXPECT_EQ(attribute.GetAttributeValue(CQVString<wchar_t>(L"k"), value), EResult_NoData);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(attribute.GetAttributeKeys(nullptr), EResult_NullPointer);

    attribute.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"1"));
    attribute.SetAttributeValue(CQVString<wchar_t>(L"k"), CQVString<wchar_t>(L"2"));
    attribute.SetName(L'x');
    CQVFigureAttribute copy(attribute);
    EXPECT_EQ(copy.GetAttributeValue(CQVString<wchar_t>(L"k"), value), EResult_OK);
    EXPECT_STREQ(value.GetString(), L"2");
    EXPECT_STREQ(copy.GetName(), L"x");
    EXPECT_EQ(copy.SetName(copy.GetName()), EResult_OK);
    EXPECT_STREQ(copy.GetName(), L"x");

    EXPECT_EQ(copy.RemoveAttributeValue(CQVString<wchar_t>(L"k")), EResult_OK);
    CQVArray<CQVString<wchar_t>> keys;
    EXPECT_EQ(copy.GetAttributeKeys(keys), EResult_OK);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(copy.Assign(nullptr), EResult_NullPointer);
    EXPECT_EQ(copy.GetName(), nullptr);
}
