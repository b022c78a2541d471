#include <gtest/gtest.h>

#include <cmath>

#include "CMultiVar.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVImage.h"
#include "CQVLine.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "CQVScalar.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
std::wstring AttributeText(const CQVFigure& figure)
{
    CQVString<wchar_t> text;
    EXPECT_EQ(figure.GetAttributeString(text), EResult_OK);
    return text.GetString();
}
} // namespace

TEST(CQVFigureText, DefaultsWithoutAttributes)
{
    const CQVFigureText<double> text;
    EXPECT_EQ(text.GetFontSize(), 12.0f);
    EXPECT_EQ(text.GetFontWeight(), 700);
    EXPECT_EQ(text.GetAlignment(), 0);
    EXPECT_EQ(text.GetAngle(), 0.0);
    EXPECT_TRUE(text.GetFontName().IsEmpty());
    EXPECT_TRUE(text.GetText().IsEmpty());
    EXPECT_EQ(text.GetTextColor(), 0u);
    EXPECT_EQ(text.GetTextFillColor(), 0x7F7E7F7Du);
    EXPECT_EQ(text.GetTextColorAlphaRatio(), 1.0f);
    EXPECT_EQ(text.GetFigureTextAttribute(), nullptr);
    EXPECT_EQ(text.GetFigureAttribute(), nullptr);
}

TEST(CQVFigureText, SetFromOtherFigures)
{
    const CQVLine<double> line(0.0, 0.0, 10.0, 4.0);
    const CQVFigureText<double> text(line);
    EXPECT_EQ(text.GetPosition().x, 5.0);
    EXPECT_EQ(text.GetPosition().y, 2.0);
    EXPECT_STREQ(text.GetText().GetString(), L"Line");

    line.SetLineColor(0x123456u);
    EXPECT_EQ(text.Set(line), EResult_OK);
    EXPECT_STREQ(text.GetText().GetString(), L"Line");
    EXPECT_EQ(text.GetTextColor(), 0x123456u);
    line.SetName(L"edge");
    EXPECT_EQ(text.Set(line), EResult_OK);
    EXPECT_STREQ(text.GetText().GetString(), L"edge");

    // A scalar gives its attributes only; the anchor stays.
    CQVScalar<double> scalar(9.0);
    scalar.SetName(L"nine");
    EXPECT_EQ(text.Set(scalar), EResult_OK);
    EXPECT_EQ(text.GetPosition().x, 5.0);
    EXPECT_STREQ(text.GetText().GetString(), L"nine");

    // A text figure without text attribute keeps this figure's font settings.
    text.SetFontSize(20.0f);
    const CQVFigureText<int> plain;
    EXPECT_EQ(text.Set(plain), EResult_OK);
    EXPECT_EQ(text.GetFontSize(), 20.0f);

    CQVImage image;
    ASSERT_TRUE(image.Create(101, 51, CMultiVar<int>(0), EPixelFormat_C1_U8).IsOK());
    const CQVFigureText<int> onImage;
    EXPECT_EQ(onImage.Set(image), EResult_OK);
    EXPECT_EQ(onImage.GetPosition().x, 50);
    EXPECT_EQ(onImage.GetPosition().y, 25);
    EXPECT_EQ(text.Set(image), EResult_OK);
    EXPECT_EQ(text.GetPosition().x, 50.5);
    EXPECT_EQ(text.Set(static_cast<const CQVImagePage*>(nullptr)), EResult_NullPointer);

    const CQVPoint<double> where(1.0, 2.0);
    EXPECT_EQ(text.Set(where, CQVString<wchar_t>(L"label"), 0xFF0000u, 0x00FF00u, 14.0f), EResult_OK);
    EXPECT_STREQ(text.GetText().GetString(), L"label");
    EXPECT_EQ(text.GetTextFillColor(), 0x00FF00u);
    EXPECT_EQ(text.GetFontSize(), 14.0f);
    EXPECT_EQ(text.Set(static_cast<const CQVFigure*>(nullptr), CQVString<wchar_t>(L"x")), EResult_NullPointer);
}

TEST(CQVFigureText, TransformsMoveTheAnchor)
{
    const CQVFigureText<int> text;
    text.SetPosition(10, 0);
    EXPECT_EQ(text.Rotate(90.0, 0.0, 0.0), EResult_OK);
    EXPECT_EQ(text.GetPosition().x, 0);
    EXPECT_EQ(text.GetPosition().y, 10);
    EXPECT_EQ(text.GetAngle(), 90.0);
    EXPECT_EQ(text.Rotate(0.0, 0.0, 0.0), EResult_OK);
    EXPECT_EQ(text.GetAngle(), 90.0);
    const CQVFigureText<int> diagonal;
    diagonal.SetPosition(1, 1);
    diagonal.Rotate(45.0, 0.0, 0.0);
    EXPECT_EQ(diagonal.GetPosition().x, 0);
    EXPECT_EQ(diagonal.GetPosition().y, 1);
    const CQVFigureText<int> invalid;
    invalid.MakeFigureInvalid();
    EXPECT_EQ(invalid.Rotate(0.0, 0.0, 0.0), EResult_InvalidObject);

    const CQVFigureText<double> label;
    label.SetPosition(5.0, 7.0);
    CQVRect<double> bounds = label.GetBoundaryRect();
    EXPECT_EQ(bounds.left, 5.0);
    EXPECT_EQ(bounds.bottom, 7.0);
    label.SetOutlineMode(true);
    label.SetOutlineThickness(2.0f);
    bounds = label.GetBoundaryRect();
    EXPECT_EQ(bounds.left, 4.0);
    EXPECT_EQ(bounds.top, 6.0);
    EXPECT_EQ(bounds.right, 6.0);
    EXPECT_EQ(bounds.bottom, 8.0);

    const CQVFigureText<int> moved;
    moved.SetPosition(10, 10);
    moved.Offset(0.9, -0.9);
    EXPECT_EQ(moved.GetPosition().x, 10);
    EXPECT_EQ(moved.GetPosition().y, 10);
    moved.SetPosition(3, 3);
    moved.Multiply(0.5);
    EXPECT_EQ(moved.GetPosition().x, 1);

    // Warping leaves one copy with the warped anchor and the same angle.
    const CQVQuad<double> unit(CQVPoint<double>(0.0, 0.0), CQVPoint<double>(1.0, 0.0), CQVPoint<double>(1.0, 1.0),
                               CQVPoint<double>(0.0, 1.0));
    const CQVQuad<double> doubled(CQVPoint<double>(0.0, 0.0), CQVPoint<double>(2.0, 0.0), CQVPoint<double>(2.0, 2.0),
                                  CQVPoint<double>(0.0, 2.0));
    const CQVFigureText<double> warpable;
    warpable.SetPosition(0.5, 0.5);
    warpable.SetAngle(30.0);
    CQVFigureArray result;
    EXPECT_EQ(warpable.Warp(unit, doubled, result, EWarpingType_Bilinear), EResult_OK);
    ASSERT_EQ(result.GetCount(), 1);
    const auto& warped = dynamic_cast<const CQVFigureText<double>&>(*result.GetAt(0));
    EXPECT_EQ(warped.GetPosition().x, 1.0);
    EXPECT_EQ(warped.GetAngle(), 30.0);
    EXPECT_EQ(warpable.GetPosition().x, 0.5);

    CQVFigureText<int> a;
    CQVFigureText<double> b;
    EXPECT_EQ(a.Swap(b), EResult_DifferentType);
    CQVFigureText<int> c;
    c.SetPosition(4, 4);
    c.SetItalic(true);
    EXPECT_EQ(a.Swap(c), EResult_OK);
    EXPECT_TRUE(a.IsItalic());
    EXPECT_EQ(c.GetFigureTextAttribute(), nullptr);
    EXPECT_EQ(a.GetIndexOfMinimumDistance(&c, nullptr), EResult_UnsupportedType);
}

TEST(CQVFigureText, Equality)
{
    const CQVFigureText<int> integer;
    integer.SetPosition(1, 2);
    const CQVFigureText<double> real;
    real.SetPosition(1.0, 2.0);
    EXPECT_TRUE(integer.IsSpecEqual(real, EFigureSpecCompareType_Geometry));
    real.SetPosition(1.0000001, 2.0);
    EXPECT_FALSE(integer.IsSpecEqual(real, EFigureSpecCompareType_Geometry));

    const CQVFigureText<double> defaults;
    defaults.SetFontSize(12.0f);
    const CQVFigureText<double> none;
    EXPECT_TRUE(defaults.IsSpecEqual(none, EFigureSpecCompareType_Attribute));
    defaults.SetFontWeight(400);
    EXPECT_FALSE(defaults.IsSpecEqual(none, EFigureSpecCompareType_Attribute));
}

TEST(CQVFigureText, AttributeTextCarriesTheFontSettings)
{
    const CQVFigureText<double> text;
    text.SetText(CQVString<wchar_t>(L"A(1)"));
    text.SetFontSize(20.0f);
    text.SetFontName(CQVString<wchar_t>(L"Sans [Mono]"));
    text.SetItalic(true);
    const std::wstring written = AttributeText(text);
    EXPECT_EQ(written, L"INFO[NAME(A\\#(1\\#)),FXFS(20.000000),FXFN(Sans \\#[Mono\\#]),FXIT(1)]");

    const CQVFigureText<double> read;
    ASSERT_EQ(read.SetAttributeString(CQVString<wchar_t>(written.c_str())), EResult_OK);
    EXPECT_STREQ(read.GetText().GetString(), L"A(1)");
    EXPECT_EQ(read.GetFontSize(), 20.0f);
    EXPECT_STREQ(read.GetFontName().GetString(), L"Sans [Mono]");
    EXPECT_TRUE(read.IsItalic());
    CQVArray<CQVString<wchar_t>> keys;
    read.GetAttributeKeys(keys);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(AttributeText(read), written);

    // Font settings alone make an attribute text of their own.
    const CQVFigureText<int> bare;
    bare.SetFontWeight(400);
    EXPECT_EQ(AttributeText(bare), L"INFO[FXFW(400)]");
}

TEST(CQVFigureText, RegionsCarryTheirOpenContour)
{
    const CQVRegion region;
    region.SetOpenContour(1);
    EXPECT_EQ(AttributeText(region), L"INFO[RT(1)]");
    region.SetName(L"r");
    EXPECT_EQ(AttributeText(region), L"INFO[NAME(r),RT(1)]");
    EXPECT_EQ(region.SetAttributeString(CQVString<wchar_t>(L"INFO[NAME(r)]")), EResult_OK);
    EXPECT_FALSE(region.IsOpenContour());
    EXPECT_EQ(region.SetAttributeString(CQVString<wchar_t>(L"INFO[RT(1),k(v)]")), EResult_OK);
    EXPECT_TRUE(region.IsOpenContour());
    CQVArray<CQVString<wchar_t>> keys;
    region.GetAttributeKeys(keys);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_STREQ(keys.GetAt(0).GetString(), L"k");
}
