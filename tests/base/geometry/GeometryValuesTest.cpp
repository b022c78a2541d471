#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <utility>

#include "TLine.h"
#include "TLine3.h"
#include "TPoint.h"
#include "TPoint3.h"
#include "TPoint4.h"
#include "TQuad.h"
#include "TQuad3.h"
#include "TQuadrilateralSolid3.h"
#include "TRange.h"
#include "TRange3.h"
#include "TRange4.h"
#include "TRect.h"
#include "TTriangle3.h"
#include "TTriangularSolid3.h"

using namespace PixoriaLib::Base;

namespace
{
template<typename V>
using AssignResult = decltype(std::declval<V&>() = std::declval<const V&>());

// Assignment answers a constant reference for the two-dimensional values over the four main kinds.
static_assert(std::is_same_v<AssignResult<TPoint<int>>, const TPoint<int>&>);
static_assert(std::is_same_v<AssignResult<TPoint<double>>, const TPoint<double>&>);
static_assert(std::is_same_v<AssignResult<TRect<long long>>, const TRect<long long>&>);
static_assert(std::is_same_v<AssignResult<TLine3<float>>, const TLine3<float>&>);
static_assert(std::is_same_v<AssignResult<TQuad<int>>, const TQuad<int>&>);
static_assert(std::is_same_v<AssignResult<TRange<double>>, const TRange<double>&>);
static_assert(std::is_same_v<AssignResult<TPoint<short>>, TPoint<short>&>);
static_assert(std::is_same_v<AssignResult<TRect<unsigned char>>, TRect<unsigned char>&>);
static_assert(std::is_same_v<AssignResult<TPoint3<int>>, TPoint3<int>&>);
static_assert(std::is_same_v<AssignResult<TRange3<double>>, TRange3<double>&>);

// No hidden data: the storage is the fields in declaration order.
static_assert(sizeof(TPoint<short>) == 2 * sizeof(short));
static_assert(sizeof(TLine<double>) == 4 * sizeof(double));
static_assert(sizeof(TQuad3<int>) == 12 * sizeof(int));
static_assert(sizeof(TTriangularSolid3<float>) == 18 * sizeof(float));
static_assert(sizeof(TQuadrilateralSolid3<long long>) == 24 * sizeof(long long));
static_assert(sizeof(TRange4<double>) == 8 * sizeof(double));
static_assert(!std::is_polymorphic_v<TRect<int>> && std::is_standard_layout_v<TRect<int>>);
static_assert(offsetof(TRect<float>, right) == offsetof(TRange<float>, upper));

// Members that exist only for some coordinate kinds.
static_assert(std::is_constructible_v<TPoint<int>, long long, long long>);
static_assert(!std::is_constructible_v<TPoint<float>, long long, long long>);
static_assert(std::is_constructible_v<TPoint<double>, TPoint<float>>);
static_assert(!std::is_constructible_v<TPoint<float>, TPoint<double>>);
static_assert(std::is_constructible_v<TPoint3<unsigned char>, unsigned char, unsigned char, unsigned char>);
static_assert(std::is_constructible_v<TRect<float>, TRect<long long>>);
static_assert(!std::is_constructible_v<TRect<long long>, TRect<float>>);

} // namespace

TEST(GeometryValuesTest, IntegerPointsTruncateTowardZero)
{
    const TPoint<int> fromDoubles(2.9, -2.9);
    EXPECT_EQ(fromDoubles.x, 2);
    EXPECT_EQ(fromDoubles.y, -2);
    const TPoint<int> fromFloats(-0.75f, 7.5f);
    EXPECT_EQ(fromFloats.x, 0);
    EXPECT_EQ(fromFloats.y, 7);

    TPoint<int> assigned(9, 9);
    assigned = TPoint<double>(1.99, -0.5);
    EXPECT_EQ(assigned.x, 1);
    EXPECT_EQ(assigned.y, 0);
    const TPoint<int> converted(TPoint<double>(-3.5, 1e9));
    EXPECT_EQ(converted.x, -3);
    EXPECT_EQ(converted.y, 1000000000);
}

TEST(GeometryValuesTest, LongLongToIntKeepsTheLowBits)
{
    const TPoint<int> point(4294967297LL, -1LL);
    EXPECT_EQ(point.x, 1);
    EXPECT_EQ(point.y, -1);
}

TEST(GeometryValuesTest, DoublePointsConvertEveryKind)
{
    const TPoint<double> fromInt(TPoint<int>(-7, 3));
    EXPECT_EQ(fromInt.x, -7.0);
    EXPECT_EQ(fromInt.y, 3.0);
    const TPoint<double> fromFloat(TPoint<float>(0.1f, -2.5f));
    EXPECT_EQ(fromFloat.x, static_cast<double>(0.1f));
    const TPoint<double> fromLong(TPoint<long long>(9007199254740993LL, -5LL));
    EXPECT_EQ(fromLong.x, 9007199254740992.0); // nearest double
    EXPECT_EQ(fromLong.y, -5.0);
    const TPoint<float> narrowed(0.1, 2.5);
    EXPECT_EQ(narrowed.x, 0.1f);
}

TEST(GeometryValuesTest, SubtractionGivesANewPoint)
{
    const TPoint<double> point(3.0, 5.0);
    const TPoint<double> moved = point - 1.5f;
    EXPECT_EQ(moved.x, 1.5);
    EXPECT_EQ(moved.y, 3.5);
    EXPECT_EQ(point.x, 3.0);
    EXPECT_EQ(point.y, 5.0);
}

TEST(GeometryValuesTest, PointSetAndPointerConstructors)
{
    TPoint<int> point;
    point.Set(4, -4);
    TPoint<int> copy;
    copy.Set(point);
    EXPECT_EQ(copy.x, 4);
    EXPECT_EQ(copy.y, -4);
    const TPoint<int> fromPointer(&point);
    EXPECT_EQ(fromPointer.y, -4);
    const TPoint<double> fromNull(static_cast<const TPoint<double>*>(nullptr));
    EXPECT_EQ(fromNull.x, 0.0);
    EXPECT_EQ(fromNull.y, 0.0);

    TPoint3<double> p3(1.0, 2.0, 3.0);
    TPoint3<double> q3;
    q3.Set(p3);
    EXPECT_EQ(q3.z, 3.0);
}

TEST(GeometryValuesTest, RectanglesStoreAndConvertInFieldOrder)
{
    const TRect<long long> fromInts(-1, 2, 3, 4);
    EXPECT_EQ(fromInts.left, -1);
    EXPECT_EQ(fromInts.top, 2);
    EXPECT_EQ(fromInts.right, 3);
    EXPECT_EQ(fromInts.bottom, 4);

    const TRect<int> truncated(TRect<double>(1.9, -1.9, 2.5, -0.1));
    EXPECT_EQ(truncated.left, 1);
    EXPECT_EQ(truncated.top, -1);
    EXPECT_EQ(truncated.right, 2);
    EXPECT_EQ(truncated.bottom, 0);

    // long long to float goes through the nearest double first: 2^60 + 2^36 + 1 becomes the double
    // 2^60 + 2^36, a tie that rounds to the even float 2^60 (a direct rounding would give 2^60 + 2^37).
    const long long big = (1LL << 60) + (1LL << 36) + 1;
    const TRect<float> viaDouble(TRect<long long>(big, 0LL, -big, 1LL));
    EXPECT_EQ(viaDouble.left, 1152921504606846976.0f);
    EXPECT_EQ(viaDouble.right, -1152921504606846976.0f);
    const TRect<double> wide(TRect<long long>(big, 0LL, 0LL, 0LL));
    EXPECT_EQ(wide.left, 1152921573326323712.0);

    // No normalisation: reversed corners stay as they are.
    const TRect<float> reversed(30.0f, 40.0f, 10.0f, 20.0f);
    const TRect<float> copy = reversed;
    EXPECT_EQ(copy.left, 30.0f);
    EXPECT_EQ(copy.right, 10.0f);

    const TRect<double> source(1.0, 2.0, 3.0, 4.0);
    const TRect<double> fromPointer(&source);
    EXPECT_EQ(fromPointer.bottom, 4.0);
}

TEST(GeometryValuesTest, RangesFromValuesPointsAndRectangles)
{
    const TRange<float> fromRect(TRect<float>(10.0f, 20.0f, 30.0f, 40.0f));
    EXPECT_EQ(fromRect.lower.x, 10.0f);
    EXPECT_EQ(fromRect.lower.y, 20.0f);
    EXPECT_EQ(fromRect.upper.x, 30.0f);
    EXPECT_EQ(fromRect.upper.y, 40.0f);

    const TRange<double> fromPoints(TPoint<double>(1.0, 2.0), TPoint<double>(-3.0, -4.0));
    EXPECT_EQ(fromPoints.lower.y, 2.0);
    EXPECT_EQ(fromPoints.upper.x, -3.0);

    TRange<double> set;
    set.Set(TRange<double>(5.0, 6.0, 7.0, 8.0));
    EXPECT_EQ(set.lower.x, 5.0);
    EXPECT_EQ(set.upper.y, 8.0);
}

TEST(GeometryValuesTest, SolidsKeepTheirPointsInArgumentOrder)
{
    TPoint3<double> p[8];
    for(int i = 0; i < 8; ++i)
        p[i] = TPoint3<double>(i, 10.0 * i, 100.0 * i);

    const TQuadrilateralSolid3<double> fromQuads(TQuad3<double>(p[0], p[1], p[2], p[3]),
                                                 TQuad3<double>(p[4], p[5], p[6], p[7]));
    const TQuadrilateralSolid3<double> fromPoints(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    for(int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(fromQuads.quads[i / 4].points[i % 4].x, static_cast<double>(i));
        EXPECT_EQ(fromPoints.quads[i / 4].points[i % 4].z, 100.0 * i);
    }

    TTriangle3<double> first;
    first.Set(p[0], p[1], p[2]);
    TTriangle3<double> second;
    second.Set(p[3], p[4], p[5]);
    const TTriangularSolid3<double> fromTriangles(first, second);
    const TTriangularSolid3<double> fromSix(p[0], p[1], p[2], p[3], p[4], p[5]);
    for(int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(fromTriangles.triangles[i / 3].points[i % 3].y, 10.0 * i);
        EXPECT_EQ(fromSix.triangles[i / 3].points[i % 3].y, 10.0 * i);
    }

    TQuad3<int> quad;
    quad.Set(TPoint3<int>(1, 2, 3), TPoint3<int>(4, 5, 6), TPoint3<int>(7, 8, 9), TPoint3<int>(10, 11, 12));
    TQuad<int> flat;
    for(int i = 0; i < 4; ++i)
        flat.points[i] = TPoint<int>(i, -1 - i);
    TQuad<int> flatCopy;
    flatCopy.Set(flat);
    EXPECT_EQ(quad.points[3].z, 12);
    EXPECT_EQ(flatCopy.points[3].y, -4);
}
