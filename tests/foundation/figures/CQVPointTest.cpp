#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "CMultiVar.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVImage.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVScalar.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr int IntMarker = -1431655766;

CQVQuad<double> Square(double size)
{
    return CQVQuad<double>(CQVPoint<double>(0.0, 0.0), CQVPoint<double>(size, 0.0), CQVPoint<double>(size, size),
                           CQVPoint<double>(0.0, size));
}

template<typename T>
CQVPoint<T> Only(const CQVFigureArray& array)
{
    EXPECT_EQ(array.GetCount(), 1);
    const auto* point = dynamic_cast<const CQVPoint<T>*>(array.GetAt(0));
    return point ? *point : CQVPoint<T>(NaN, NaN);
}
} // namespace

TEST(CQVPoint, ConvertsBetweenCoordinateTypes)
{
    const CQVPoint<int> fromDouble(2.7, -2.7);
    EXPECT_EQ(fromDouble.x, 2);
    EXPECT_EQ(fromDouble.y, -2);
    const CQVPoint<long long> halves(-2.5, 2.5);
    EXPECT_EQ(halves.x, -2);
    EXPECT_EQ(halves.y, 2);
    const CQVPoint<float> nearest(0.1, 0.2);
    EXPECT_EQ(nearest.x, 0.1f);
    EXPECT_EQ(nearest.y, 0.2f);
    CQVPoint<int> low;
    EXPECT_EQ(low.Set(CQVPoint<long long>((1LL << 32) + 7, -1LL)), EResult_OK);
    EXPECT_EQ(low.x, 7);
    EXPECT_EQ(low.y, -1);
    EXPECT_EQ(low.Set(CQVScalar<double>(3.9)), EResult_OK);
    EXPECT_EQ(low.x, 3);
    EXPECT_EQ(low.y, 0);
    EXPECT_EQ(low.Set(CQVPoint<double>(2.9, -2.9)), EResult_OK);
    EXPECT_EQ(low.x, 2);

    // Values without an integer become the invalid marker instead of an undefined conversion.
    const struct
    {
        double value;
        bool valid;
    } cases[] = {{NaN, false}, {Infinity, false},     {-Infinity, false},
                 {3e9, false}, {-2147483648.9, true}, {2147483647.9, true}};
    for(const auto& c : cases)
    {
        const CQVPoint<int> point(c.value, 0.0);
        EXPECT_EQ(point.IsValid(), c.valid) << c.value;
        if(!c.valid)
        {
            EXPECT_EQ(point.x, IntMarker);
        }
    }
    EXPECT_FALSE(CQVPoint<long long>(1e19, 0.0).IsValid());
}

TEST(CQVPoint, ValidityAndSetting)
{
    EXPECT_FALSE(CQVPoint<int>(0, IntMarker).IsValid());
    EXPECT_FALSE(CQVPoint<double>(NaN, 0.0).IsValid());
    EXPECT_TRUE(CQVPoint<double>(1e308, -1e308).IsValid());
    CQVPoint<double> point(4.0, 5.0);
    EXPECT_EQ(point.MakeFigureInvalid(), EResult_OK);
    EXPECT_FALSE(point.IsFigureValid());

    CQVPoint<double> kept(1.0, 2.0);
    EXPECT_EQ(kept.Set(static_cast<const CQVPoint<double>*>(nullptr)), EResult_UnknownError);
    EXPECT_EQ(kept.Set(static_cast<const TPoint<int>*>(nullptr)), EResult_UnknownError);
    EXPECT_EQ(kept.Set(static_cast<const CQVFigureText<double>*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(kept.Set(kept), EResult_OK);
    EXPECT_EQ(kept.x, 1.0);

    CQVPoint<double> named(1.0, 1.0);
    named.SetName(L"p");
    const CQVPoint<double> copy(named);
    EXPECT_STREQ(copy.GetName(), L"p");
    std::unique_ptr<CQVBase> duplicate(named.DuplicateObject());
    EXPECT_STREQ(dynamic_cast<CQVPoint<double>&>(*duplicate).GetName(), L"p");
    named = TPoint<double>(2.9, -2.9);
    EXPECT_STREQ(named.GetName(), L"p");
    CQVPoint<int> assigned;
    assigned = TPoint<double>(2.9, -2.9);
    EXPECT_EQ(assigned.x, 2);
    EXPECT_EQ(assigned.y, -2);

    // The centre of an image: a 641 x 480 image puts a double point at (320.5, 240), an int at (320, 240).
    CQVImage image;
    ASSERT_TRUE(image.Create(641, 480, CMultiVar<int>(0), EPixelFormat_C1_U8).IsOK());
    CQVPoint<double> center;
    EXPECT_EQ(center.Set(image), EResult_OK);
    EXPECT_EQ(center.x, 320.5);
    EXPECT_EQ(center.y, 240.0);
    CQVPoint<int> pixel;
    EXPECT_EQ(pixel.Set(image.GetPage(0)), EResult_OK);
    EXPECT_EQ(pixel.x, 320);
    EXPECT_EQ(pixel.Set(static_cast<const CQVImage*>(nullptr)), EResult_UnknownError);
}

TEST(CQVPoint, MeasuresBoundsAndRuns)
{
    CQVPoint<double> point(1.0, 2.0);
    CQVRect<double> bounds = point.GetBoundaryRect();
    EXPECT_EQ(bounds.left, 1.0);
    EXPECT_EQ(bounds.bottom, 2.0);
    point.SetOutlineMode(true);
    point.SetOutlineThickness(3.0f);
    bounds = point.GetBoundaryRect();
    EXPECT_EQ(bounds.left, -0.5);
    EXPECT_EQ(bounds.top, 0.5);
    EXPECT_EQ(bounds.right, 2.5);
    EXPECT_EQ(bounds.bottom, 3.5);
    double diameter = 1.0;
    EXPECT_EQ(point.GetDiameter(diameter), EResult_OK);
    EXPECT_EQ(diameter, 0.0);
    EXPECT_EQ(point.GetVertexCountRecursive(EIncludingRegionType_Include), 1);
    EXPECT_EQ(point.GetVertexCountRecursive(EIncludingRegionType_Exclude), 0);
    CQVFigureArray counts;
    EXPECT_EQ(point.GetVertexCount(counts), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVScalar<long long>&>(*counts.GetAt(0)).value, 1);

    struct SCase
    {
        double x;
        double y;
        bool clipped;
        long long clipRight;
        EResult expected;
        int px;
        int py;
    };
    const SCase cases[] = {
        {3.0, 4.0, false, 0, EResult_OK, 3, 4},
        {-0.5, 2.999, false, 0, EResult_OK, -1, 2},
        {10.0, 10.0, true, 10, EResult_NoResult, 0, 0},
        {10.0, 10.0, true, 11, EResult_OK, 10, 10},
        {Infinity, 1.0, false, 0, EResult_NoResult, 0, 0},
        {NaN, 1.0, false, 0, EResult_NoResult, 0, 0},
    };
    for(const SCase& c : cases)
    {
        const CQVPoint<double> p(c.x, c.y);
        const CQVRect<long long> clip(0LL, 0LL, c.clipRight, 20LL, 0.0);
        CQVArray<TPoint3<int>> runs;
        EXPECT_EQ(p.GetRasterRegion(runs, c.clipped ? &clip : nullptr), c.expected) << c.x;
        if(c.expected == EResult_OK)
        {
            ASSERT_EQ(runs.GetCount(), 1);
            EXPECT_EQ(runs.GetAt(0).x, c.px);
            EXPECT_EQ(runs.GetAt(0).y, c.py);
            EXPECT_EQ(runs.GetAt(0).z, c.px + 1);
        }
        else
        {
            EXPECT_EQ(runs.GetCount(), 0);
        }
    }
    CQVArray<TRect<int>> rects;
    EXPECT_EQ(CQVPoint<int>(3, 4).GetRasterRegion(rects), EResult_OK);
    EXPECT_EQ(rects.GetAt(0).right, 4);
    EXPECT_EQ(rects.GetAt(0).bottom, 5);
    CQVFigureArray cells;
    EXPECT_EQ(CQVPoint<int>(3, 4).GetRasterRegion(cells), EResult_OK);
    EXPECT_EQ(dynamic_cast<CQVRect<double>&>(*cells.GetAt(0)).right, 4.0);
}

TEST(CQVPoint, OffsetAndMultiplyInTheCoordinateType)
{
    const CQVPoint<int> moved(0, 0);
    moved.Offset(1.9, -1.9);
    EXPECT_EQ(moved.x, 1);
    EXPECT_EQ(moved.y, -1);
    const CQVPoint<int> scaled(3, -3);
    scaled.Multiply(0.5);
    EXPECT_EQ(scaled.x, 1);
    EXPECT_EQ(scaled.y, -1);
    // An offset that leaves the type gives the invalid marker rather than a wrapped value.
    const CQVPoint<int> far(2147483000, 0);
    far.Offset(1000.0, 0.0);
    EXPECT_FALSE(far.IsValid());
    const CQVPoint<float> single(1.0f, 1.0f);
    single.Offset(1e-8, 0.0);
    EXPECT_EQ(single.x, 1.0f);
}

TEST(CQVPoint, EqualityWithinTheToleranceOfTheCoordinateTypes)
{
    struct SCase
    {
        const CQVFigure& a;
        const CQVFigure& b;
        bool equal;
    };
    const CQVPoint<int> i12(1, 2);
    const CQVPoint<double> d12(1.0, 2.0);
    const CQVPoint<double> d12b(1.0 + std::ldexp(1.0, -50), 2.0);
    const CQVPoint<float> quarter(0.25f, 2.0f);
    const CQVPoint<float> quarterb(0.25f + std::ldexp(1.0f, -25), 2.0f);
    const CQVPoint<float> one(1.0f, 2.0f);
    const CQVPoint<float> oneb(1.0f + std::ldexp(1.0f, -23), 2.0f);
    const CQVLine<double> line;
    const CQVPoint<int> largest(2147483647, 0);
    const CQVPoint<int> negative(-1, 0);
    const SCase cases[] = {
        {i12, d12, true},   {d12, d12b, false}, {quarter, quarterb, true},
        {one, oneb, false}, {d12, line, false}, {largest, negative, false},
    };
    for(const SCase& c : cases)
        EXPECT_EQ(c.a.IsSpecEqual(c.b, EFigureSpecCompareType_Geometry), c.equal);
    EXPECT_TRUE(d12.IsSpecEqual(line, EFigureSpecCompareType_Name));

    EXPECT_TRUE(CQVPoint<double>(1.0, 2.0) == CQVPoint<double>(1.0 + 1e-8, 2.0));
    EXPECT_FALSE(CQVPoint<double>(1.0, 2.0) == CQVPoint<double>(1.0 + std::ldexp(1.0, -23), 2.0));
    EXPECT_TRUE(CQVPoint<double>(1.0, 2.0) != CQVPoint<int>(1, 3));
    const CQVPoint<double> nan(NaN, 0.0);
    EXPECT_FALSE(nan == nan);
}

TEST(CQVPoint, ArithmeticGivesDoublePoints)
{
    CQVPoint<int> left(3, 4);
    left.SetName(L"left");
    const CQVPoint<double> sum = left + CQVPoint<double>(0.5, 0.25);
    EXPECT_EQ(sum.x, 3.5);
    EXPECT_EQ(sum.y, 4.25);
    EXPECT_STREQ(sum.GetName(), L"left");
    EXPECT_EQ((CQVPoint<double>(5.0, 5.0) / 4).x, 1.25);
    EXPECT_EQ((CQVPoint<double>(1.0, 2.0) * CQVPoint<double>(3.0, 4.0)).y, 8.0);
    EXPECT_EQ((CQVPoint<int>(7, 7) * 0.5).x, 3.5);
    CQVPoint<int> compound(7, 7);
    compound *= 0.5;
    EXPECT_EQ(compound.x, 3);
    EXPECT_EQ((left - 1).y, 3.0);
    EXPECT_EQ(left.GetPointDouble().x, 3.0);
}

// A division by zero has no point for an answer: the result is the invalid point.
TEST(CQVPoint, DivisionByZeroGivesTheInvalidPoint)
{
    CQVPoint<double> point(5.0, 5.0);
    point.SetName(L"p");
    const CQVPoint<double> divided = point / 0;
    EXPECT_FALSE(divided.IsValid());
    EXPECT_STREQ(divided.GetName(), L"p");
    EXPECT_FALSE((point / 0.0).IsValid());
    EXPECT_TRUE(point.IsValid());
    point /= 0.0;
    EXPECT_FALSE(point.IsValid());
    CQVPoint<int> integer(6, 6);
    integer /= 4.0;
    EXPECT_EQ(integer.x, 1);
}

TEST(CQVPoint, Transforms)
{
    struct SRotation
    {
        double angle;
        double x;
        double y;
    };
    const SRotation rotations[] = {{90.0, 1.0, 2.0}, {-270.0, 1.0, 2.0}, {360.0, 2.0, 1.0}, {180.0, 0.0, 1.0}};
    for(const SRotation& r : rotations)
    {
        const CQVPoint<double> point(2.0, 1.0);
        EXPECT_EQ(point.Rotate(r.angle, 1.0, 1.0), EResult_OK);
        EXPECT_EQ(point.x, r.x) << r.angle;
        EXPECT_EQ(point.y, r.y) << r.angle;
    }
    const CQVPoint<int> invalid(IntMarker, 0);
    EXPECT_EQ(invalid.Rotate(0.0, 0.0, 0.0), EResult_InvalidObject);
    const CQVPoint<int> turned(10, 0);
    EXPECT_EQ(turned.Rotate(90.0, CQVPoint<int>(0, 0)), EResult_OK);
    EXPECT_EQ(turned.x, 0);
    EXPECT_EQ(turned.y, 10);

    struct SFlip
    {
        int direction;
        double pivotX;
        double pivotY;
        double x;
        double y;
    };
    const SFlip flips[] = {
        {1, 3.0, 0.0, 4.0, 5.0}, {2, 0.0, 1.0, 2.0, -3.0}, {3, 3.0, 1.0, 4.0, -3.0}, {0, 9.0, 9.0, 2.0, 5.0}};
    for(const SFlip& f : flips)
    {
        const CQVPoint<double> point(2.0, 5.0);
        EXPECT_EQ(point.Flip(EFigureFlipDirection(f.direction), f.pivotX, f.pivotY), EResult_OK);
        EXPECT_EQ(point.x, f.x);
        EXPECT_EQ(point.y, f.y);
    }

    const CQVPoint<int> scaled(3, 3);
    scaled.Scale(1.0, 1.0, 0.5, 0.5);
    EXPECT_EQ(scaled.x, 2);
    const CQVPoint<int> negative(0, 0);
    negative.Scale(1.0, 1.0, 2.5, 2.5);
    EXPECT_EQ(negative.x, -1);

    CQVPoint<int> a(1, 2);
    CQVPoint<double> b(3.0, 4.0);
    EXPECT_EQ(a.Swap(b), EResult_DifferentType);
    EXPECT_EQ(a.x, 1);
    CQVPoint<int> c(5, 6);
    EXPECT_EQ(a.Swap(c), EResult_OK);
    EXPECT_EQ(a.x, 5);
    EXPECT_EQ(c.y, 2);
}

TEST(CQVPoint, WarpsBetweenQuadrilaterals)
{
    const CQVQuad<double> unit = Square(1.0);
    const CQVQuad<double> doubled = Square(2.0);
    CQVFigureArray result;
    const CQVPoint<double> middle(0.5, 0.5);
    EXPECT_EQ(middle.Warp(unit, doubled, result, EWarpingType_Bilinear), EResult_OK);
    EXPECT_EQ(Only<double>(result).x, 1.0);
    EXPECT_EQ(Only<double>(result).y, 1.0);
    EXPECT_EQ(middle.Warp(unit, doubled, result, EWarpingType_Perspective), EResult_OK);
    EXPECT_NEAR(Only<double>(result).x, 1.0, 1e-12);
    EXPECT_NEAR(Only<double>(result).y, 1.0, 1e-12);
    for(int corner = 0; corner < 4; ++corner)
    {
        for(const EWarpingType type : {EWarpingType_Bilinear, EWarpingType_Perspective})
        {
            ASSERT_EQ(unit.points[corner].Warp(unit, doubled, result, type), EResult_OK);
            EXPECT_NEAR(Only<double>(result).x, doubled.points[corner].x, 1e-12);
            EXPECT_NEAR(Only<double>(result).y, doubled.points[corner].y, 1e-12);
        }
    }

    // A perspective warp between a unit square and a trapezoid, against the closed form.
    const CQVQuad<double> trapezoid(CQVPoint<double>(0.0, 0.0), CQVPoint<double>(4.0, 0.0), CQVPoint<double>(3.0, 2.0),
                                    CQVPoint<double>(1.0, 2.0));
    EXPECT_EQ(CQVPoint<double>(0.5, 0.5).Warp(unit, trapezoid, result, EWarpingType_Perspective), EResult_OK);
    // A perspective map keeps lines: the centre of the square goes to where the trapezoid's diagonals
    // cross, (2, 4/3).
    EXPECT_NEAR(Only<double>(result).x, 2.0, 1e-12);
    EXPECT_NEAR(Only<double>(result).y, 4.0 / 3.0, 1e-12);

    const CQVQuad<double> collinear(CQVPoint<double>(0.0, 0.0), CQVPoint<double>(1.0, 0.0), CQVPoint<double>(2.0, 0.0),
                                    CQVPoint<double>(3.0, 0.0));
    result.PushBack(middle);
    EXPECT_EQ(middle.Warp(collinear, doubled, result, EWarpingType_Perspective), EResult_FailedToExecute);
    EXPECT_EQ(result.GetCount(), 0);

    // The warped point keeps the point's coordinate type: (2.7, -1.2) becomes (2, -1).
    const CQVQuad<double> shifted(CQVPoint<double>(2.7, -1.2), CQVPoint<double>(3.7, -1.2), CQVPoint<double>(3.7, -0.2),
                                  CQVPoint<double>(2.7, -0.2));
    EXPECT_EQ(CQVPoint<int>(0, 0).Warp(unit, shifted, result, EWarpingType_Bilinear), EResult_OK);
    EXPECT_EQ(Only<int>(result).x, 2);
    EXPECT_EQ(Only<int>(result).y, -1);

    EXPECT_EQ(middle.Warp(static_cast<const CQVQuad<double>*>(nullptr), &doubled, &result), EResult_LackOfBasicData);
    EXPECT_EQ(middle.Warp(unit, doubled, result, EWarpingType(5)), EResult_InvalidParameter);

    CQVPointArray sixteen;
    CQVPointArray fifteen;
    for(int i = 0; i < 16; ++i)
    {
        sixteen.PushBack(CQVPoint<double>(i % 4, i / 4));
        if(i < 15)
            fifteen.PushBack(CQVPoint<double>(i % 4, i / 4));
    }
    EXPECT_EQ(middle.Warp(sixteen, fifteen, result), EResult_DifferentSize);
    EXPECT_EQ(middle.Warp(sixteen, sixteen, result, EWarpingType(5)), EResult_InvalidParameter);
    // Sixteen pairs of a grid scaled by 2: the least-squares perspective map is the scaling.
    CQVPointArray grid2;
    for(int i = 0; i < 16; ++i)
        grid2.PushBack(CQVPoint<double>(2.0 * (i % 4), 2.0 * (i / 4)));
    EXPECT_EQ(CQVPoint<double>(1.5, 0.25).Warp(sixteen, grid2, result), EResult_OK);
    EXPECT_NEAR(Only<double>(result).x, 3.0, 1e-9);
    EXPECT_NEAR(Only<double>(result).y, 0.5, 1e-9);
}

TEST(CQVPoint, Geometry)
{
    const CQVPoint<double> origin(0.0, 0.0);
    EXPECT_DOUBLE_EQ(origin.GetAngle(CQVPoint<double>(1.0, 1.0)), 45.0);
    EXPECT_DOUBLE_EQ(origin.GetAngle(CQVPoint<int>(-1, -1)), -135.0);
    EXPECT_EQ(origin.GetAngle(origin), 0.0);
    EXPECT_EQ(origin.GetAngle(static_cast<const CQVPoint<double>*>(nullptr)), Infinity);
    EXPECT_DOUBLE_EQ(origin.GetAngle(CQVPoint<double>(1.0, 0.0), CQVPoint<double>(0.0, 1.0)), 90.0);
    EXPECT_DOUBLE_EQ(origin.GetAngle(CQVPoint<double>(0.0, 1.0), CQVPoint<double>(1.0, 0.0)), -90.0);
    EXPECT_DOUBLE_EQ(origin.GetAngle(CQVPoint<float>(1.0f, 0.0f), CQVPoint<float>(-1.0f, 0.0f)), 180.0);

    const CQVLine<double> axis(0.0, 0.0, 1.0, 0.0);
    EXPECT_EQ(CQVPoint<double>(0.0, 1.0).GetSideOfLine(axis), -1);
    EXPECT_EQ(CQVPoint<double>(0.0, -1.0).GetSideOfLine(CQVLine<int>(0, 0, 1, 0)), 1);
    EXPECT_EQ(CQVPoint<double>(5.0, 0.0).GetSideOfLine(0.0, 0.0, 1.0, 0.0), 0);
    EXPECT_EQ(origin.GetSideOfLine(static_cast<const CQVLine<double>*>(nullptr)), 0);

    EXPECT_EQ(origin.GetDistance(CQVPoint<int>(3, 4)), 5.0);
    EXPECT_EQ(origin.GetDistance(static_cast<const CQVPoint<double>*>(nullptr)), Infinity);
    EXPECT_EQ(CQVPoint<double>(3.0, 4.0).GetDistance(axis), 4.0);
    EXPECT_EQ(origin.GetDistance(static_cast<const CQVLine<double>*>(nullptr)), -1.0);

    const CQVPoint<double> center = origin.GetCircumcenter(CQVPoint<double>(2.0, 0.0), CQVPoint<double>(0.0, 2.0));
    EXPECT_EQ(center.x, 1.0);
    EXPECT_EQ(center.y, 1.0);
    EXPECT_FALSE(origin.GetCircumcenter(CQVPoint<double>(1.0, 1.0), CQVPoint<double>(2.0, 2.0)).IsValid());

    const CQVPoint<double> from(1.0, 1.0);
    const CQVPoint<double> direction = from.GetUnitDirection(CQVPoint<double>(4.0, 5.0));
    EXPECT_DOUBLE_EQ(direction.x, 0.6);
    EXPECT_DOUBLE_EQ(direction.y, 0.8);
    const CQVPoint<double> normal = from.GetUnitNormal(CQVPoint<double>(4.0, 5.0));
    EXPECT_DOUBLE_EQ(normal.x, 0.8);
    EXPECT_DOUBLE_EQ(normal.y, -0.6);
    EXPECT_FALSE(from.GetUnitDirection(from).IsValid());
    EXPECT_EQ(from.GetUnitNormal(from).x, 0.0);

    CQVFigureArray cross;
    cross.PushBack(origin);
    CQVPoint<double> marked(5.0, 5.0);
    marked.SetName(L"m");
    EXPECT_EQ(marked.GetCrossLines(cross, 10.0), EResult_OK);
    ASSERT_EQ(cross.GetCount(), 2);
    const auto& upright = dynamic_cast<const CQVLine<double>&>(*cross.GetAt(0));
    EXPECT_EQ(upright.start.y, 0.0);
    EXPECT_EQ(upright.end.y, 10.0);
    EXPECT_STREQ(cross.GetName(), L"m");
    const CQVFigureArray diagonal = marked.GetCrossLines(10.0, true);
    const auto& first = dynamic_cast<const CQVLine<double>&>(*diagonal.GetAt(0));
    EXPECT_DOUBLE_EQ(first.start.x, 1.4644660940672622);
    EXPECT_DOUBLE_EQ(first.end.y, 8.535533905932738);

    EXPECT_TRUE(CQVPoint<int>(3, 4).IsCollision(CQVPoint<double>(3.9, 4.2)));
    EXPECT_FALSE(CQVPoint<double>(3.0, 4.0).IsCollision(CQVPoint<double>(3.0, 4.0000001)));
    EXPECT_FALSE(CQVPoint<int>(IntMarker, 0).IsCollision(CQVPoint<double>(NaN, 0.0)));
}

TEST(CQVPoint, ContourSamplingAndPairs)
{
    const CQVPoint<double> point(-0.5, 2.7);
    CQVArray<TPoint<int>> pixels;
    EXPECT_EQ(point.GetRasterContour(&pixels), EResult_OK);
    EXPECT_EQ(pixels.GetAt(0).x, -1);
    EXPECT_EQ(pixels.GetAt(0).y, 2);

    // Appended to an array that does not own its elements, the pixel is an owned copy that outlives
    // the call (the array is asked to delete it after use).
    CQVFigureArray owner;
    CQVFigureArray view(owner, false);
    EXPECT_EQ(point.GetRasterContour(&view), EResult_OK);
    ASSERT_EQ(view.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<const CQVPoint<int>&>(*view.GetAt(0)).x, -1);
    delete view.GetAt(0);
    view.GetContainer()->clear();

    CQVPointArray samples;
    samples.PushBack(CQVPoint<double>(9.0, 9.0));
    for(const double step : {0.0, 1e-20, -1.0})
    {
        EXPECT_EQ(point.GetSamplingPointsOnSegment(step, samples), EResult_InvalidParameter);
        EXPECT_EQ(samples.GetCount(), 0);
    }
    EXPECT_EQ(point.GetSamplingPointsOnSegment(1.0, samples), EResult_OK);
    ASSERT_EQ(samples.GetCount(), 1);
    EXPECT_EQ(samples.GetAt(0)->y, 2.7);

    CQVQuad<double> quad;
    EXPECT_EQ(CQVPoint<int>(2, 3).GetMinimumEnclosingRectangle(quad), EResult_OK);
    for(const CQVPoint<double>& corner : quad.points)
    {
        EXPECT_EQ(corner.x, 2.0);
        EXPECT_EQ(corner.y, 3.0);
    }

    CQVPointArray pair;
    EXPECT_EQ(CQVPoint<int>(1, 1).GetPointsOfMinimumDistance(CQVPoint<float>(4.0f, 5.0f), &pair), EResult_OK);
    ASSERT_EQ(pair.GetCount(), 2);
    EXPECT_EQ(pair.GetAt(1)->x, 4.0);
    EXPECT_EQ(CQVPoint<int>(1, 1).GetPointsOfMinimumDistance(CQVScalar<int>(3), &pair), EResult_OK);
    EXPECT_EQ(pair.GetAt(0)->x, 1.0);
    EXPECT_EQ(pair.GetAt(1)->x, 3.0);
    CQVFigureText<double> text;
    text.SetPosition(4.0, 5.0);
    double distance = 0.0;
    EXPECT_EQ(CQVPoint<int>(1, 1).GetMinimumDistance(text, distance), EResult_OK);
    EXPECT_EQ(distance, 5.0);
}
