// The line figure: its class, construction from every source, conversions, measures, geometry and
// simple transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "CMultiVar.h"
#include "CQVBezierCubicCurve.h"
#include "CQVEllipse.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVImage.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRoundRect.h"
#include "CQVScalar.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int IntMinimum = std::numeric_limits<int>::min();
constexpr double Lower = -1073741824.0;
constexpr double Upper = 1073741823.0;

struct SEnds
{
    double x1;
    double y1;
    double x2;
    double y2;
};

template<typename T>
SEnds EndsOf(const CQVLine<T>& line)
{
    return SEnds{static_cast<double>(line.start.x), static_cast<double>(line.start.y), static_cast<double>(line.end.x),
                 static_cast<double>(line.end.y)};
}

// The ends equal within tolerance (NaN matching NaN, infinities matching exactly).
template<typename T>
void ExpectEnds(const CQVLine<T>& line, const SEnds& expected, double tolerance = 0.0)
{
    const SEnds actual = EndsOf(line);
    const double a[] = {actual.x1, actual.y1, actual.x2, actual.y2};
    const double e[] = {expected.x1, expected.y1, expected.x2, expected.y2};
    for(int i = 0; i < 4; ++i)
    {
        if(std::isnan(e[i]))
            EXPECT_TRUE(std::isnan(a[i])) << "coordinate " << i;
        else if(std::isinf(e[i]))
            EXPECT_EQ(a[i], e[i]) << "coordinate " << i;
        else
            EXPECT_NEAR(a[i], e[i], tolerance) << "coordinate " << i;
    }
}
} // namespace

TEST(CQVLine, ValidityKindAndCopies)
{
    const CQVLine<double> empty;
    EXPECT_TRUE(empty.IsValid());
    EXPECT_FALSE(empty.IsFigureValid());
    EXPECT_EQ(empty.GetDeclType(), EFigureDeclType_Line);
    EXPECT_EQ(empty.GetTemplateType(), EFigureTemplateType_Double);
    EXPECT_EQ(CQVLine<int>().GetTemplateType(), EFigureTemplateType_Int);
    EXPECT_EQ(CQVLine<long long>().GetTemplateType(), EFigureTemplateType_LongLong);
    EXPECT_EQ(CQVLine<float>().GetTemplateType(), EFigureTemplateType_Float);

    const CQVLine<int> upright(0, 0, 0, 1);
    EXPECT_TRUE(upright.IsFigureValid());
    upright.MakeFigureInvalid();
    EXPECT_FALSE(upright.IsValid());
    EXPECT_FALSE(upright.IsFigureValid());
    EXPECT_EQ(upright.end.x, -1431655766);
    const CQVLine<double> invalid(0.0, 0.0, 1.0, 1.0);
    invalid.MakeFigureInvalid();
    ExpectEnds(invalid, {Infinity, Infinity, Infinity, Infinity});
    EXPECT_FALSE(CQVLine<double>(0.0, NaN, 1.0, 1.0).IsValid());
    EXPECT_FALSE(CQVLine<int>(0, 0, -1431655766, 1).IsValid());
    // The type's minimum, which out-of-range values become, is an ordinary coordinate.
    EXPECT_TRUE(CQVLine<int>(0, 0, IntMinimum, 1).IsValid());

    CQVLine<double> named(1.0, 2.0, 3.0, 4.0);
    named.SetName(L"edge");
    std::unique_ptr<CQVBase> duplicate(named.DuplicateObject());
    auto& copy = dynamic_cast<CQVLine<double>&>(*duplicate);
    EXPECT_TRUE(copy.IsSpecEqual(&named));
    EXPECT_STREQ(copy.GetName(), L"edge");
    duplicate.reset();
    ExpectEnds(named, {1.0, 2.0, 3.0, 4.0});
    EXPECT_STREQ(named.GetName(), L"edge");
    std::unique_ptr<CQVBase> fresh(named.CreateNewObject());
    EXPECT_FALSE(dynamic_cast<CQVLine<double>&>(*fresh).IsFigureValid());

    named.Clear();
    ExpectEnds(named, {0.0, 0.0, 0.0, 0.0});
    EXPECT_EQ(named.GetName(), nullptr);

    EXPECT_NE(CQVLine<int>().GetClassType(), CQVLine<double>().GetClassType());
    EXPECT_EQ(CQVLine<int>(1, 2, 3, 4).GetClassType(), CQVLine<int>().GetClassType());

    CQVLine<int> assigned;
    assigned = CQVLine<double>(1.9, -1.9, 2.5, 3.5);
    ExpectEnds(assigned, {1.0, -1.0, 2.0, 3.0});
    EXPECT_TRUE(CQVLine<double>(0.0, 0.0, 1.0, 1.0) == CQVLine<double>(1e-8, 0.0, 1.0, 1.0));
    EXPECT_FALSE(CQVLine<double>(0.0, 0.0, 1.0, 1.0) == CQVLine<double>(1.0, 1.0, 0.0, 0.0));
    ExpectEnds(CQVLine<double>(1.0, 2.0, 3.0, 4.0) + CQVPoint<double>(10.0, 20.0), {11.0, 22.0, 13.0, 24.0});
}

TEST(CQVLine, ConstructionFromFiguresAndValues)
{
    struct SCase
    {
        const char* source;
        std::function<CQVLine<double>()> make;
        SEnds ends;
    };
    const SCase cases[] = {
        {"TRect<int>", [] { return CQVLine<double>(TRect<int>(10, 20, 30, 40)); }, {10, 20, 30, 40}},
        {"CQVRect", [] { return CQVLine<double>(CQVRect<double>(0.0, 0.0, 4.0, 2.0, 0.0)); }, {0, 0, 4, 2}},
        // The diagonal turned by the angle about its midpoint (5, 10).
        {"turned CQVRect",
         [] { return CQVLine<double>(CQVRect<double>(0.0, 0.0, 10.0, 20.0, 90.0)); },
         {15, 5, -5, 15}},
        {"CQVRoundRect",
         [] {
             CQVRoundRect<int> rounded;
             rounded.SetEdges(0, 0, 10, 20);
             rounded.angle = 90.0;
             rounded.radius = 3.0;
             return CQVLine<double>(rounded);
         },
         {15, 5, -5, 15}},
        {"CQVPoint", [] { return CQVLine<double>(CQVPoint<double>(3.0, 4.0)); }, {0, 0, 3, 4}},
        {"point, angle, length", [] { return CQVLine<double>(CQVPoint<double>(0.0, 0.0), 90.0, 2.0); }, {0, -1, 0, 1}},
        {"TLine3<double>",
         [] {
             TLine3<double> segment;
             segment.points[0] = TPoint3<double>(1.0, 2.0, 3.0);
             segment.points[1] = TPoint3<double>(4.0, 5.0, 6.0);
             return CQVLine<double>(segment);
         },
         {1, 2, 4, 5}},
        {"two TPoint", [] { return CQVLine<double>(TPoint<int>(1, 2), TPoint<int>(3, 4)); }, {1, 2, 3, 4}},
        // The major axis: along the second radius when it is the longer.
        {"ellipse", [] { return CQVLine<double>(CQVEllipse<double>(0.0, 0.0, 1.0, 3.0)); }, {0, 3, 0, -3}},
        {"equal radii", [] { return CQVLine<double>(CQVEllipse<int>(1, 1, 2.0, 2.0)); }, {3, 1, -1, 1}},
        {"turned ellipse",
         [] { return CQVLine<double>(CQVEllipse<double>(0.0, 0.0, 10.0, 5.0, 90.0)); },
         {0, 10, 0, -10}},
        {"null", [] { return CQVLine<double>(static_cast<const CQVRect<int>*>(nullptr)); }, {0, 0, 0, 0}},
        {"null figure", [] { return CQVLine<double>(static_cast<const CQVFigure*>(nullptr)); }, {0, 0, 0, 0}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.source);
        ExpectEnds(c.make(), c.ends, 1e-12);
    }

    // Integer lines convert each stored value once, by truncation.
    ExpectEnds(CQVLine<int>(CQVLine<double>(1.9, -1.9, 2.5, 3.5)), {1, -1, 2, 3});
    ExpectEnds(CQVLine<int>(CQVRect<double>(1.9, 2.9, 10.9, 20.9, 0.0)), {1, 2, 10, 20});
    ExpectEnds(CQVLine<int>(CQVPoint<double>(0.0, 0.0), 90.0, 10.0), {0, -5, 0, 5});
    ExpectEnds(CQVLine<int>(CQVPoint<double>(2.5, 3.5), CQVPoint<double>(-1.5, 7.9)), {2, 3, -1, 7});

    // Attributes: a single point gives its own, a pair of points none.
    CQVPoint<int> named(7, -3);
    named.SetName(L"tip");
    const CQVLine<double> fromPoint(named);
    EXPECT_STREQ(fromPoint.GetName(), L"tip");
    EXPECT_EQ(CQVLine<double>(named, named).GetName(), nullptr);
    EXPECT_EQ(fromPoint.Set(static_cast<const CQVPoint<int>*>(nullptr)), EResult_NullPointer);
    ExpectEnds(fromPoint, {0, 0, 7, -3});

    // Through the general form: a text label gives its anchor but keeps its own name.
    CQVFigureText<int> label;
    label.SetPosition(7, 8);
    label.SetName(L"label");
    CQVLine<double> line;
    EXPECT_EQ(line.Set(static_cast<const CQVFigure*>(&label)), EResult_OK);
    ExpectEnds(line, {0, 0, 7, 8});
    EXPECT_EQ(line.GetName(), nullptr);
    EXPECT_EQ(line.Set(static_cast<const CQVFigure*>(&line)), EResult_OK);
    const CQVPoint<double> point(2.7, -3.9);
    CQVLine<int> truncated;
    EXPECT_EQ(truncated.Set(static_cast<const CQVFigure&>(point)), EResult_OK);
    ExpectEnds(truncated, {0, 0, 2, -3});
    // A kind without a rule of its own gives the diagonal of its bounds; a scalar has none.
    const CQVScalar<double> scalar(2.0);
    EXPECT_EQ(line.Set(static_cast<const CQVFigure*>(&scalar)), EResult_UnsupportedFigure);

    // Curves: first and last anchor; an empty curve is refused and leaves the line.
    CQVBezierCubicCurve curve;
    curve.PushBack(CQVPoint<double>(0.0, 0.0));
    curve.PushBack(CQVPoint<double>(5.0, 9.0));
    curve.PushBack(CQVPoint<double>(10.0, 0.0));
    EXPECT_EQ(line.Set(curve), EResult_OK);
    ExpectEnds(line, {0, 0, 10, 0});
    EXPECT_EQ(line.Set(CQVBezierCubicCurve()), EResult_InvalidObject);
    ExpectEnds(line, {0, 0, 10, 0});

    // Images and pages: their diagonal, the line's attributes kept.
    CQVImage image;
    ASSERT_TRUE(image.Create(640, 480, CMultiVar<int>(0), EPixelFormat_C1_U8).IsOK());
    line.SetName(L"kept");
    EXPECT_EQ(line.Set(image), EResult_OK);
    ExpectEnds(line, {0, 0, 640, 480});
    EXPECT_STREQ(line.GetName(), L"kept");
    ExpectEnds(CQVLine<int>(image.GetPage(0)), {0, 0, 640, 480});
    EXPECT_EQ(line.Set(static_cast<const CQVImage*>(nullptr)), EResult_UnknownError);

    // A figure array is cleared first, also for null.
    EXPECT_EQ(line.Set(static_cast<const CQVFigureArray*>(nullptr)), EResult_NullPointer);
    ExpectEnds(line, {0, 0, 0, 0});
    EXPECT_EQ(line.GetName(), nullptr);
}

TEST(CQVLine, ConstructionFromPointLists)
{
    const auto list = [](std::initializer_list<TPoint<double>> points) {
        CQVArray<TPoint<double>> made;
        for(const TPoint<double>& point : points)
            made.PushBack(point);
        return made;
    };
    struct SCase
    {
        const char* points;
        CQVArray<TPoint<double>> list;
        SEnds ends;
    };
    const SCase cases[] = {
        {"one point: length 0 at it", list({{4, 5}}), {4, 5, 4, 5}},
        {"two points in list order", list({{3, 1}, {0, 0}}), {3, 1, 0, 0}},
        {"three on a row, any order", list({{20, 0}, {0, 0}, {10, 0}}), {0, 0, 20, 0}},
        {"three on a column: lowest to highest y", list({{5, 1}, {5, 9}, {5, 4}}), {5, 1, 5, 9}},
        {"steep: cut by the square's sides", list({{0, 0}, {1, 10}, {2, 20}}), {0, 0, 2, 20}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.points);
        CQVLine<double> line;
        EXPECT_EQ(line.Set(c.list), EResult_OK);
        ExpectEnds(line, c.ends, 1e-6);
    }

    // A point off the fitted line contributes its projection: the ends lie on the fit.
    CQVLine<double> fitted;
    EXPECT_EQ(fitted.Set(list({{0, 0}, {10, 2}, {20, 0}})), EResult_OK);
    ExpectEnds(fitted, {0, 2.0 / 3.0, 20, 2.0 / 3.0}, 1e-6);

    // Three copies of one point have no line: the line is left cleared.
    CQVLine<double> named(1.0, 2.0, 3.0, 4.0);
    named.SetName(L"gone");
    EXPECT_EQ(named.Set(list({{3, 4}, {3, 4}, {3, 4}})), EResult_FailedToCalculate);
    ExpectEnds(named, {0, 0, 0, 0});
    EXPECT_EQ(named.GetName(), nullptr);
    EXPECT_EQ(named.Set(CQVArray<TPoint<int>>()), EResult_LackOfBasicData);

    // A point array of one point: from the origin, with the element's attributes, then the array's.
    CQVPointArray single;
    CQVPoint<double> element(4.0, 5.0);
    element.SetName(L"element");
    single.PushBack(element);
    CQVLine<double> line;
    EXPECT_EQ(line.Set(single), EResult_OK);
    ExpectEnds(line, {0, 0, 4, 5});
    EXPECT_STREQ(line.GetName(), L"element");
    single.SetName(L"array");
    EXPECT_EQ(line.Set(single), EResult_OK);
    EXPECT_STREQ(line.GetName(), L"array");
    EXPECT_EQ(line.Set(CQVPointArray()), EResult_LackOfBasicData);
}

// Every coordinate is converted once, by the geometry conversions: integers truncate (NaN, infinities
// and values out of range becoming the minimum), long long to int keeps the low 32 bits, long long to
// float goes through double.
TEST(CQVLine, ScalarSetConvertsEachCoordinate)
{
    const long long two32 = 1LL << 32;
    struct SIntCase
    {
        std::function<void(const CQVLine<int>&)> set;
        int stored;
    };
    const SIntCase intCases[] = {
        {[](const CQVLine<int>& l) { l.Set(2.9, 0, 0, 0); }, 2},
        {[](const CQVLine<int>& l) { l.Set(-2.9, 0, 0, 0); }, -2},
        {[](const CQVLine<int>& l) { l.Set(-0.5, 0, 0, 0); }, 0},
        {[](const CQVLine<int>& l) { l.Set(2147483647.9, 0, 0, 0); }, 2147483647},
        {[](const CQVLine<int>& l) { l.Set(-2147483648.9, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(2147483648.0, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(-2147483649.0, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(1e10, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(Infinity, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(-Infinity, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(NaN, 0, 0, 0); }, IntMinimum},
        {[](const CQVLine<int>& l) { l.Set(2147483520.0f, 0, 0, 0); }, 2147483520},
        {[](const CQVLine<int>& l) { l.Set(2147483648.0f, 0, 0, 0); }, IntMinimum},
        {[&](const CQVLine<int>& l) { l.Set(two32 + 5, 0, 0, 0); }, 5},
        {[](const CQVLine<int>& l) { l.Set(1LL << 31, 0, 0, 0); }, IntMinimum},
        {[&](const CQVLine<int>& l) { l.Set(-(two32 + 1), 0, 0, 0); }, -1},
    };
    for(size_t i = 0; i < std::size(intCases); ++i)
    {
        SCOPED_TRACE(i);
        const CQVLine<int> line(1, 1, 1, 1);
        intCases[i].set(line);
        EXPECT_EQ(line.start.x, intCases[i].stored);
    }

    // Long long: truncation, and the minimum beyond 2^63.
    const CQVLine<long long> wide;
    EXPECT_EQ(wide.Set(-2.9, 1e19, NaN, 9007199254740993LL), EResult_OK);
    EXPECT_EQ(wide.start.x, -2);
    EXPECT_EQ(wide.start.y, std::numeric_limits<long long>::min());
    EXPECT_EQ(wide.end.x, std::numeric_limits<long long>::min());
    EXPECT_EQ(wide.end.y, 9007199254740993LL);

    // Float: long long through double rounds twice: 2^53 + 2^29 + 1 becomes the double 2^53 + 2^29,
    // halfway between two floats, which goes to the even one, 2^53 (one rounding would give 2^53 + 2^30).
    const CQVLine<float> narrow;
    narrow.Set((1LL << 53) + (1LL << 29) + 1, (1 << 24) + 1, 1e39, -1e39);
    EXPECT_EQ(narrow.start.x, 9007199254740992.0f);
    EXPECT_NE(narrow.start.x, static_cast<float>((1LL << 53) + (1LL << 30)));
    EXPECT_EQ(narrow.start.y, 16777216.0f);
    EXPECT_EQ(narrow.end.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(narrow.end.y, -std::numeric_limits<float>::infinity());

    const CQVLine<double> exact;
    exact.Set((1LL << 53) + 1, std::numeric_limits<long long>::max(), std::numeric_limits<float>::quiet_NaN(), 3);
    EXPECT_EQ(exact.start.x, 9007199254740992.0);
    EXPECT_EQ(exact.start.y, 9223372036854775808.0);
    EXPECT_TRUE(std::isnan(exact.end.x));
    EXPECT_FALSE(exact.IsValid());

    // Four rules in one call; reversed ends stay, the attributes are not touched.
    const CQVLine<int> mixed;
    mixed.SetName(L"kept");
    EXPECT_EQ(mixed.Set(-7.9, 2.5f, two32 + 9, -4), EResult_OK);
    ExpectEnds(mixed, {-7, 2, 9, -4});
    EXPECT_STREQ(mixed.GetName(), L"kept");
    const CQVLine<double> mixedDouble;
    mixedDouble.Set(-7.9, 2.5f, two32 + 9, -4);
    ExpectEnds(mixedDouble, {-7.9, 2.5, 4294967305.0, -4});
}

// The line a x + b y + c = 0 laid between the limits of the 31-bit range on the axis it runs along.
TEST(CQVLine, CoefficientSetLaysTheLineAcrossTheRange)
{
    struct SCase
    {
        double a;
        double b;
        double c;
        SEnds onDouble;
        SEnds onInt;
    };
    const SCase cases[] = {
        {1, 0, -10, {10, Lower, 10, Upper}, {10, Lower, 10, Upper}},
        {0, 1, -10, {Lower, 10, Upper, 10}, {Lower, 10, Upper, 10}},
        {0, 2, -5, {Lower, 2.5, Upper, 2.5}, {Lower, 2, Upper, 2}},
        {0, 1, -3e9, {Lower, 3e9, Upper, 3e9}, {Lower, IntMinimum, Upper, IntMinimum}},
        {1, -2, 0, {Lower, -536870912, Upper, 536870911.5}, {Lower, -536870912, Upper, 536870911}},
        {2, -1, 0, {-536870912, Lower, 536870911.5, Upper}, {-536870912, Lower, 536870911, Upper}},
        // Slope 1 is laid along y.
        {1, -1, 0, {Lower, Lower, Upper, Upper}, {Lower, Lower, Upper, Upper}},
        {3, 4, 5, {Lower, 805306366.75, Upper, -805306368.5}, {Lower, 805306366, Upper, -805306368}},
        // A negative intercept keeps the line along x beyond the range.
        {1, -1, -2e9, {Lower, -3073741824, Upper, -926258177}, {Lower, IntMinimum, Upper, -926258177}},
        {NaN, 1, 0, {NaN, Lower, NaN, Upper}, {IntMinimum, Lower, IntMinimum, Upper}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        const CQVLine<double> line(c.a, c.b, c.c);
        ExpectEnds(line, c.onDouble);
        const CQVLine<int> pixels;
        EXPECT_EQ(pixels.Set(c.a, c.b, c.c), EResult_OK);
        ExpectEnds(pixels, c.onInt);
    }
    // float holds 2^30 as its upper limit.
    const CQVLine<float> single;
    single.Set(1.0, 0.0, -10.0);
    EXPECT_EQ(single.end.y, 1073741824.0f);

    const CQVLine<double> unchanged(1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(unchanged.Set(0.0, 0.0, 5.0), EResult_UnknownError);
    EXPECT_EQ(unchanged.Set(0.0, -0.0, 1.0), EResult_UnknownError);
    ExpectEnds(unchanged, {1, 2, 3, 4});

    // Slope over x and over y, cut by the square where the line leaves it.
    const CQVLine<double> flat;
    flat.SetFromSlopeOnX(0.0, 3.5);
    ExpectEnds(flat, {Lower, 3.5, Upper, 3.5});
    const CQVLine<int> steep;
    steep.SetFromSlopeOnX(2.0, 0.0);
    ExpectEnds(steep, {-536870912, Lower, 536870911, Upper});
    const CQVLine<double> upright;
    upright.SetFromSlopeOnY(0.0, 7.0);
    ExpectEnds(upright, {7, Lower, 7, Upper});
}

// The long line through a point in a direction: 2 units inside the range, the same for opposite
// directions; the line's attributes stay.
TEST(CQVLine, PointAndAngleGiveTheLongLine)
{
    const CQVLine<int> line;
    line.SetName(L"ray");
    line.Set(CQVPoint<int>(0, 0), 0.0);
    ExpectEnds(line, {-1073741822, 0, 1073741821, 0});
    EXPECT_STREQ(line.GetName(), L"ray");
    line.Set(CQVPoint<int>(0, 0), 180.0);
    ExpectEnds(line, {-1073741822, 0, 1073741821, 0});
    line.Set(CQVPoint<double>(0.0, 0.0), 90.0);
    ExpectEnds(line, {0, -1073741822, 0, 1073741821});
    // The direction is taken before it is stored, so an integer line gets the line at any angle.
    line.Set(CQVPoint<int>(10, 10), 30.0);
    EXPECT_NEAR(line.GetAngle(), 30.0, 1e-6);
    EXPECT_LT(line.GetDistance(CQVPoint<int>(10, 10)), 1.0);
    EXPECT_EQ(line.Set(static_cast<const CQVPoint<double>*>(nullptr), 30.0), EResult_UnknownError);

    const CQVLine<double> horizontal(-100.0, 5.0, 100.0, 5.0);
    ExpectEnds(horizontal.GetInfiniteLine(), {Lower + 2, 5, Upper - 2, 5});
}

TEST(CQVLine, Measures)
{
    struct SCase
    {
        SEnds ends;
        double length;
        double centerX;
        double centerY;
    };
    const SCase cases[] = {
        {{2, 3, 2, 3}, 0, 2, 3},
        {{0, 0, 3, 4}, 5, 1.5, 2},
        {{1, 1, 2, 2}, std::sqrt(2.0), 1.5, 1.5},
    };
    for(const SCase& c : cases)
    {
        const CQVLine<int> line(c.ends.x1, c.ends.y1, c.ends.x2, c.ends.y2);
        EXPECT_DOUBLE_EQ(line.GetLength(), c.length);
        EXPECT_DOUBLE_EQ(line.GetWidth(), c.length);
        EXPECT_DOUBLE_EQ(line.GetPerimeter(), 2 * c.length);
        EXPECT_EQ(line.GetHeight(), 0.0);
        EXPECT_EQ(line.GetArea(), 0.0);
        double x = 0.0, y = 0.0;
        EXPECT_EQ(line.GetCenter(x, y), EResult_OK);
        EXPECT_EQ(x, c.centerX);
        EXPECT_EQ(y, c.centerY);
    }
    // Integer coordinates far apart: differences and sums in double, not in the integer type.
    const CQVLine<int> wideInt(-2000000000, 0, 2000000000, 0);
    EXPECT_EQ(wideInt.GetLength(), 4000000000.0);
    EXPECT_EQ(wideInt.GetCenter().x, 0.0);
    const long long big = 9000000000000000000LL;
    const CQVLine<long long> wideLong(-big, big, big, -big);
    EXPECT_DOUBLE_EQ(wideLong.GetLength(), std::sqrt(2.0) * 2.0 * 9e18);
    EXPECT_EQ(wideLong.GetCenter().x, 0.0);

    const CQVLine<double> bounded(5.0, 1.0, 2.0, 7.0);
    CQVRect<double> rect = bounded.GetBoundaryRect();
    EXPECT_EQ(rect.left, 2.0);
    EXPECT_EQ(rect.top, 1.0);
    EXPECT_EQ(rect.right, 5.0);
    EXPECT_EQ(rect.bottom, 7.0);
    bounded.SetOutlineMode(true);
    bounded.SetOutlineThickness(2.0f);
    rect = bounded.GetBoundaryRect();
    EXPECT_EQ(rect.left, 1.0);
    EXPECT_EQ(rect.top, 0.0);
    EXPECT_EQ(rect.right, 6.0);
    EXPECT_EQ(rect.bottom, 8.0);

    // The end follows the moved start by the old vector.
    const CQVLine<int> moved(1, 1, 4, 5);
    moved.Offset(0.7, 0.7);
    ExpectEnds(moved, {1, 1, 4, 5});
    moved.Offset(1.5, 2.5);
    ExpectEnds(moved, {2, 3, 5, 7});
    moved.Offset(-1.0, -2.0);
    moved.Offset(0.7, -0.7);
    ExpectEnds(moved, {1, 0, 4, 4});
    const CQVLine<int> halved(3, -3, 5, 7);
    halved.Multiply(0.5, 0.5);
    ExpectEnds(halved, {1, -1, 2, 3});

    const CQVLine<double> forward(0.0, 0.0, 1.0, 1.0);
    const CQVLine<int> backward(1, 1, 0, 0);
    EXPECT_FALSE(forward.IsSpecEqual(&backward, EFigureSpecCompareType_Geometry));
    EXPECT_TRUE(forward.IsSpecEqual(&backward, EFigureSpecCompareType_Name));
    EXPECT_TRUE(forward.IsSpecEqual(CQVLine<float>(0.0f, 0.0f, 1.0f, 1.0f), EFigureSpecCompareType_All));
    EXPECT_FALSE(forward.IsSpecEqual(CQVPoint<double>(), EFigureSpecCompareType_Geometry));

    double diameter = 1.0;
    EXPECT_EQ(forward.GetDiameter(&diameter), EResult_OK);
    EXPECT_EQ(diameter, 0.0);
    EXPECT_EQ(forward.GetDiameter(nullptr), EResult_NullPointer);
}

TEST(CQVLine, GeometryOfPointsAndLines)
{
    const CQVLine<double> axis(0.0, 0.0, 10.0, 0.0);
    const CQVPoint<double> above(5.0, 3.0);
    EXPECT_EQ(axis.GetDistance(above), 3.0);
    EXPECT_EQ(axis.GetDistance(TPoint<int>(5, -2)), 2.0);
    // A null point of another type is the origin; of the double type it has no distance.
    EXPECT_EQ(CQVLine<double>(0.0, 1.0, 1.0, 1.0).GetDistance(static_cast<const TPoint<int>*>(nullptr)), 1.0);
    EXPECT_EQ(axis.GetDistance(static_cast<const CQVPoint<double>*>(nullptr)), Infinity);
    EXPECT_TRUE(axis.GetProjection(above) == CQVPoint<double>(5.0, 0.0));
    EXPECT_FALSE(axis.GetProjection(CQVPoint<double>(12.0, 0.0)).IsFigureValid());
    EXPECT_FALSE(axis.GetProjection(static_cast<const TPoint<double>*>(nullptr)).IsFigureValid());

    double position = -1.0;
    EXPECT_EQ(axis.GetPositionOfPoint(above, &position), EResult_DoesNotIntersect);
    EXPECT_EQ(axis.GetPositionOfPoint(CQVPoint<double>(12.0, 0.0), &position), EResult_OutOfRange);
    EXPECT_TRUE(std::isnan(axis.GetPositionOfPoint(12.0, 0.0)));
    EXPECT_EQ(axis.GetPositionOfPoint(10.00000001, 0.0, &position), EResult_OK);
    EXPECT_EQ(position, 1.0);
    EXPECT_EQ(axis.GetPositionOfPoint(2.5, 0.0), 0.25);
    EXPECT_EQ(axis.GetPositionOfPoint(static_cast<const CQVPoint<double>*>(nullptr), &position), EResult_NullPointer);

    EXPECT_TRUE(axis.GetPointAtPosition(0.0) == CQVPoint<double>(0.0, 0.0));
    EXPECT_TRUE(axis.GetPointAtPosition(1.0) == CQVPoint<double>(10.0, 0.0));
    EXPECT_FALSE(axis.GetPointAtPosition(1.0000001).IsFigureValid());

    // Signed angles at this line's end.
    EXPECT_DOUBLE_EQ(axis.GetAngle(CQVLine<double>(0.0, 0.0, 0.0, 10.0)), -90.0);
    EXPECT_DOUBLE_EQ(axis.GetAngle(CQVLine<int>(10, 0, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(axis.GetAngle(CQVPoint<double>(10.0, 5.0)), -90.0);
    EXPECT_EQ(axis.GetAngle(static_cast<const CQVLine<double>*>(nullptr)), Infinity);
    EXPECT_DOUBLE_EQ(CQVLine<double>(0.0, 0.0, 0.0, 10.0).GetAngle(), 90.0);
    EXPECT_DOUBLE_EQ(CQVLine<double>(0.0, 0.0, -10.0, 0.0).GetAngle(), 180.0);
    EXPECT_EQ(CQVLine<double>(0.0, NaN, 1.0, 1.0).GetAngle(), Infinity);

    EXPECT_TRUE(axis.GetCircumcenter(CQVPoint<double>(5.0, 5.0)) == CQVPoint<double>(5.0, 0.0));
    EXPECT_FALSE(axis.GetCircumcenter(CQVPoint<int>(20, 0)).IsFigureValid());

    double a = 0.0, b = 0.0, c = 0.0;
    EXPECT_EQ(CQVLine<double>(1.0, 2.0, 4.0, 6.0).GetLineEquation(&a, &b, &c), EResult_OK);
    EXPECT_EQ(a, 4.0);
    EXPECT_EQ(b, -3.0);
    EXPECT_EQ(c, 2.0);
    EXPECT_EQ(axis.GetLineEquation(&a, nullptr, &c), EResult_UnknownError);
    EXPECT_TRUE(axis.GetUnitNormal() == CQVPoint<double>(0.0, -1.0));
    EXPECT_TRUE(CQVLine<int>(0, 0, 3, 4).GetUnitDirection() == CQVPoint<double>(0.6, 0.8));
    EXPECT_EQ(axis.GetPointSide(5.0, -1.0), 1);
    EXPECT_EQ(axis.GetPointSide(CQVPoint<double>(5.0, 1.0)), -1);
    EXPECT_EQ(axis.GetPointSide(20.0, 0.0), 0);
    EXPECT_EQ(axis.GetPointSide(5.0, NaN), 0);

    // A segment of length 0.
    const CQVLine<double> dot(2.0, 3.0, 2.0, 3.0);
    EXPECT_TRUE(std::isnan(dot.GetDistance(above)));
    EXPECT_TRUE(dot.GetProjection(above) == CQVPoint<double>(2.0, 3.0));
    EXPECT_TRUE(dot.GetUnitNormal() == CQVPoint<double>(0.0, 0.0));
    EXPECT_FALSE(dot.GetCircumcenter(above).IsFigureValid());
    EXPECT_EQ(dot.GetPositionOfPoint(above, &position), EResult_OK);
    EXPECT_EQ(position, 0.0);
}

TEST(CQVLine, TransformsOfTheEnds)
{
    const CQVLine<double> line(0.0, 0.0, 10.0, 0.0);
    EXPECT_EQ(line.Extend(2.0, 0.0, 3.0, 0.0), EResult_OK);
    ExpectEnds(line, {-2, 0, 13, 0});
    const CQVLine<int> diagonal(0, 0, 10, 10);
    diagonal.Extend(2.0, 0.0, 2.0, 0.0);
    ExpectEnds(diagonal, {-1, -1, 11, 11});
    // A change that leaves no positive length is refused, and the line stays.
    const CQVLine<double> ten(0.0, 0.0, 10.0, 0.0);
    EXPECT_EQ(ten.Extend(-6.0, 0.0, -5.0, 0.0), EResult_InvalidParameter);
    ExpectEnds(ten, {0, 0, 10, 0});
    EXPECT_EQ(ten.Extend(0.0, 5.0, 0.0, 5.0), EResult_OK);
    ExpectEnds(ten, {0, 0, 10, 0});

    const CQVLine<double> flipped(0.0, 0.0, 10.0, 2.0);
    flipped.Flip(EFigureFlipDirection_Horizontal, 5.0, 0.0);
    ExpectEnds(flipped, {10, 0, 0, 2});
    flipped.Flip(EFigureFlipDirection_Vertical, 0.0, 1.0);
    ExpectEnds(flipped, {10, 2, 0, 0});
    const CQVLine<int> mirrored(0, 0, 2, 0);
    mirrored.Flip(EFigureFlipDirection_Horizontal, 0.3, 0.0);
    ExpectEnds(mirrored, {0, 0, -1, 0});

    const CQVLine<int> turned(1, 0, 2, 0);
    turned.Rotate(90.0, 0.0, 0.0);
    ExpectEnds(turned, {0, 1, 0, 2});
    turned.Rotate(450.0, 0.0, 0.0);
    ExpectEnds(turned, {-1, 0, -2, 0});
    turned.Rotate(-90.0, 0.0, 0.0);
    ExpectEnds(turned, {0, 1, 0, 2});
    const CQVLine<int> slanted(10, 0, 20, 0);
    slanted.Rotate(45.0, 0.0, 0.0);
    ExpectEnds(slanted, {7, 7, 14, 14});

    const CQVLine<int> scaled(3, 3, -3, -3);
    scaled.Scale(0.0, 0.0, 0.5, 0.5);
    ExpectEnds(scaled, {1, 1, -1, -1});

    const CQVLine<int> inflated(10, 20, 0, 0);
    EXPECT_EQ(inflated.Inflate(1.0, 2.0, 3.0, 4.0), EResult_OK);
    ExpectEnds(inflated, {13, 24, -1, -2});
    const CQVLine<int> ordered(0, 0, 10, 20);
    ordered.Inflate(1.0, 2.0, 3.0, 4.0);
    ExpectEnds(ordered, {-1, -2, 13, 24});
    ordered.Inflate(0.9, 0.9, 0.9, 0.9);
    ExpectEnds(ordered, {-1, -2, 13, 24});
    EXPECT_EQ(CQVLine<double>(NaN, 0.0, 1.0, 1.0).Inflate(1.0, 1.0, 1.0, 1.0), EResult_InvalidObject);

    const CQVLine<double> reversed(1.0, 2.0, 3.0, 4.0);
    reversed.ReverseSequence();
    ExpectEnds(reversed, {3, 4, 1, 2});
    EXPECT_EQ(CQVLine<int>(0, 0, 5, 0).GetWindingDirection(), -1);
    EXPECT_EQ(CQVLine<int>(0, 0, 0, 5).GetWindingDirection(), -1);
    EXPECT_EQ(CQVLine<int>(5, 0, 0, 0).GetWindingDirection(), 1);
    EXPECT_EQ(CQVLine<int>(0, 5, 0, 0).GetWindingDirection(), 1);
    EXPECT_EQ(CQVLine<int>(1, 1, 1, 1).GetWindingDirection(), 1);

    // Swap exchanges ends and attributes with a line of the same type only.
    const CQVLine<int> first(1, 2, 3, 4);
    first.SetName(L"first");
    const CQVLine<int> second(5, 6, 7, 8);
    CQVLine<double> other(0.0, 0.0, 1.0, 1.0);
    EXPECT_EQ(first.Swap(&other), EResult_DifferentType);
    EXPECT_EQ(first.Swap(nullptr), EResult_NullPointer);
    CQVLine<int> target(second);
    EXPECT_EQ(first.Swap(target), EResult_OK);
    ExpectEnds(first, {5, 6, 7, 8});
    ExpectEnds(target, {1, 2, 3, 4});
    EXPECT_STREQ(target.GetName(), L"first");
    EXPECT_EQ(first.GetName(), nullptr);
}

TEST(CQVLine, VerticesAndEnclosingRectangle)
{
    const CQVLine<double> line(0.0, 0.0, 10.0, 10.0);
    EXPECT_EQ(line.GetVertexCountRecursive(), 2);
    EXPECT_EQ(line.GetVertexCountRecursive(EIncludingRegionType_Exclude), 0);
    CQVFigureArray counts;
    EXPECT_EQ(line.GetVertexCount(counts, EIncludingRegionType_Exclude), EResult_OK);
    ASSERT_EQ(counts.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<const CQVScalar<long long>&>(*counts.GetAt(0)).value, 0);
    EXPECT_EQ(line.GetVertexCount(static_cast<CQVFigureArray*>(nullptr)), EResult_NullPointer);

    // The rectangle along the segment: as long as the line, of no width, turned by its angle.
    CQVQuad<double> quad;
    EXPECT_EQ(line.GetMinimumEnclosingRectangle(&quad), EResult_OK);
    EXPECT_TRUE(quad.points[0] == CQVPoint<double>(0.0, 0.0));
    EXPECT_TRUE(quad.points[1] == CQVPoint<double>(10.0, 10.0));
    EXPECT_NEAR(line.GetMinimumEnclosingRectangleWidth(), std::sqrt(200.0), 1e-12);
    EXPECT_EQ(line.GetMinimumEnclosingRectangleHeight(), 0.0);
    EXPECT_EQ(line.GetMinimumEnclosingRectangleArea(), 0.0);
    EXPECT_DOUBLE_EQ(line.GetMinimumEnclosingRectangleAngle(), 45.0);
    // In outline mode it encloses the band of the outline.
    line.SetOutlineMode(true);
    line.SetOutlineThickness(2.0f);
    EXPECT_NEAR(line.GetMinimumEnclosingRectangleWidth(), std::sqrt(200.0) + 2.0, 1e-12);
    EXPECT_NEAR(line.GetMinimumEnclosingRectangleHeight(), 2.0, 1e-12);
    EXPECT_EQ(line.GetMinimumEnclosingRectangle(static_cast<CQVQuad<double>*>(nullptr)), EResult_NullPointer);
}

TEST(CQVLine, SamplingAlongTheSegment)
{
    struct SCase
    {
        SEnds ends;
        double step;
        CResult result;
        std::vector<std::pair<double, double>> points;
    };
    const SCase cases[] = {
        {{0, 0, 10, 0}, 3.0, EResult_OK, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}},
        {{0, 0, 10, 0}, 2.5, EResult_OK, {{0, 0}, {2.5, 0}, {5, 0}, {7.5, 0}, {10, 0}}},
        {{0, 0, 10, 0}, 10.0, EResult_OK, {{0, 0}, {10, 0}}},
        {{0, 0, 10, 0}, 11.0, EResult_OK, {{0, 0}}},
        {{0, 0, 3, 4}, 2.0, EResult_OK, {{0, 0}, {1.2, 1.6}, {2.4, 3.2}}},
        {{4, 4, 4, 4}, 1.0, EResult_OK, {{4, 4}}},
        {{0, 0, 10, 0}, 0.0, EResult_InvalidParameter, {}},
        {{0, 0, 10, 0}, 1e-17, EResult_InvalidParameter, {}},
        {{0, 0, 10, 0}, -1.0, EResult_InvalidParameter, {}},
        // A step that would give billions of points is refused before any is made.
        {{0, 0, 1e9, 0}, 1e-3, EResult_NotEnoughMemory, {}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(c.step);
        const CQVLine<int> line(c.ends.x1, c.ends.y1, c.ends.x2, c.ends.y2);
        CQVPointArray points;
        points.PushBack(CQVPoint<double>(-1.0, -1.0));
        EXPECT_EQ(line.GetSamplingPointsOnSegment(c.step, points), c.result);
        ASSERT_EQ(points.GetCount(), static_cast<long long>(c.points.size()));
        for(size_t i = 0; i < c.points.size(); ++i)
        {
            EXPECT_NEAR(points.GetAt(i)->x, c.points[i].first, 1e-12);
            EXPECT_NEAR(points.GetAt(i)->y, c.points[i].second, 1e-12);
        }
        CQVFigureArray figures;
        EXPECT_EQ(line.GetSamplingVectorOnSegment(c.step, figures), c.result);
        ASSERT_EQ(figures.GetCount(), static_cast<long long>(c.points.size()));
        for(size_t i = 0; i < c.points.size(); ++i)
            EXPECT_NEAR(dynamic_cast<const CQVPoint<double>&>(*figures.GetAt(i)).x, c.points[i].first, 1e-12);
    }
    EXPECT_EQ(CQVLine<double>().GetSamplingPointsOnSegment(1.0, static_cast<CQVPointArray*>(nullptr)),
              EResult_NullPointer);
}
