#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVRect.h"
#include "CQVScalar.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
// A figure that is nothing the scalar knows: kind 0.
class CUnknownFigure : public CQVFigure
{
public:
    EFigureDeclType GetDeclType() const override { return EFigureDeclType_Unknown; }
};
} // namespace

TEST(CQVScalar, TakesTheDistanceOfAFiguresReferencePoint)
{
    const CQVScalar<int> scalar;
    EXPECT_EQ(scalar.Set(CQVPoint<double>(3.0, 4.0)), EResult_OK);
    EXPECT_EQ(scalar.value, 5);
    EXPECT_EQ(scalar.Set(CQVPoint<double>(1.5, 2.0)), EResult_OK);
    EXPECT_EQ(scalar.value, 2);
    const CQVScalar<double> norm;
    EXPECT_EQ(norm.Set(CQVLine<double>(0.0, 0.0, 6.0, 8.0)), EResult_OK);
    EXPECT_EQ(norm.value, 5.0);
    EXPECT_EQ(norm.Set(static_cast<const CQVFigure&>(CQVRect<int>(2, 0, 4, 0))), EResult_OK);
    EXPECT_EQ(norm.value, 3.0);
    EXPECT_EQ(scalar.Set(CQVScalar<long long>((1LL << 32) + 5)), EResult_OK);
    EXPECT_EQ(scalar.value, 5);
    CQVFigureText<long long> text;
    text.SetPosition(3000000000LL, 4000000000LL);
    const CQVScalar<long long> far(text);
    EXPECT_EQ(far.value, 5000000000LL);
    EXPECT_EQ(CQVScalar<double>(CQVPoint<int>(3, 4)).value, 5.0);

    EXPECT_EQ(scalar.Set(scalar), EResult_OK);
    const CUnknownFigure unknown;
    EXPECT_EQ(scalar.Set(unknown), EResult_UnsupportedFigure);
    EXPECT_EQ(scalar.Set(static_cast<const CQVFigure*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(scalar.Set(static_cast<const CQVLine<int>*>(nullptr)), EResult_NullPointer);

    // Setting copies no attributes; a duplicate has none either.
    CQVScalar<double> named(2.0);
    named.SetName(L"n");
    CQVPoint<double> source(3.0, 4.0);
    source.SetName(L"other");
    named.Set(source);
    EXPECT_STREQ(named.GetName(), L"n");
    std::unique_ptr<CQVBase> duplicate(named.DuplicateObject());
    EXPECT_EQ(dynamic_cast<CQVScalar<double>&>(*duplicate).value, 5.0);
    EXPECT_EQ(dynamic_cast<CQVScalar<double>&>(*duplicate).GetName(), nullptr);
}

TEST(CQVScalar, ArithmeticAndValidity)
{
    // The product is formed in double before it is stored: 10 * 0.5 is 5 for an int scalar too.
    const CQVScalar<int> integer(10);
    integer.Multiply(0.5, 7.0);
    EXPECT_EQ(integer.value, 5);
    integer.Multiply(2.9);
    EXPECT_EQ(integer.value, 14);
    const CQVScalar<int> moved(10);
    moved.Offset(2.9, 100.0);
    EXPECT_EQ(moved.value, 12);
    const CQVScalar<double> real(10.0);
    real.Multiply(0.5, 7.0);
    EXPECT_EQ(real.value, 5.0);

    for(const CQVFigure* figure : std::initializer_list<const CQVFigure*>{
            new CQVScalar<int>(1), new CQVScalar<long long>(1), new CQVScalar<float>(1.0f), new CQVScalar<double>(1.0)})
    {
        std::unique_ptr<const CQVFigure> owned(figure);
        EXPECT_TRUE(owned->IsValid());
        owned->MakeFigureInvalid();
        EXPECT_FALSE(owned->IsValid());
    }
    EXPECT_FALSE(CQVScalar<double>(std::nan("")).IsValid());
    EXPECT_TRUE(CQVScalar<int>(3) == CQVScalar<int>(3));
}

TEST(CQVScalar, EqualitySwapAndDistancePoints)
{
    EXPECT_TRUE(CQVScalar<int>(3).IsSpecEqual(CQVScalar<double>(3.0), EFigureSpecCompareType_Geometry));
    EXPECT_FALSE(CQVScalar<double>(1.0).IsSpecEqual(CQVScalar<double>(1.0 + std::ldexp(1.0, -50)),
                                                    EFigureSpecCompareType_Geometry));
    EXPECT_FALSE(CQVScalar<double>(1.0).IsSpecEqual(CQVPoint<double>(1.0, 0.0), EFigureSpecCompareType_Geometry));

    CQVScalar<int> a(1);
    CQVScalar<double> b(2.0);
    CQVScalar<int> c(3);
    EXPECT_EQ(a.Swap(b), EResult_DifferentType);
    EXPECT_EQ(a.Swap(c), EResult_OK);
    EXPECT_EQ(a.value, 3);

    struct SCase
    {
        double left;
        double right;
        bool maximum;
        double expected;
    };
    const SCase cases[] = {
        {2.0, 9.0, false, 5.0}, {7.0, 9.0, false, 7.0}, {2.0, 9.0, true, 9.0}, {3.0, 7.0, true, 3.0}};
    for(const SCase& k : cases)
    {
        const CQVLine<double> bounds(k.left, 0.0, k.right, 1.0);
        CQVPointArray points;
        const CQVScalar<double> five(5.0);
        ASSERT_EQ(k.maximum ? five.GetPointsOfMaximumDistance(&bounds, &points)
                            : five.GetPointsOfMinimumDistance(&bounds, &points),
                  EResult_OK);
        ASSERT_EQ(points.GetCount(), 2);
        EXPECT_EQ(points.GetAt(0)->x, 5.0);
        EXPECT_EQ(points.GetAt(1)->x, k.expected);
        EXPECT_EQ(points.GetAt(1)->y, 0.0);
    }
    CQVFigureArray indices;
    EXPECT_EQ(CQVScalar<int>(1).GetIndexOfMinimumDistance(&a, &indices), EResult_UnsupportedType);
}
