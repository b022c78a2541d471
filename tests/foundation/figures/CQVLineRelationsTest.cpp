// The line's relations: collision, crossings (against shapely), nearest and farthest point pairs and
// arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "CQVCircle.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVRegion.h"
#include "LineReference.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
struct SPair
{
    double x1;
    double y1;
    double x2;
    double y2;
};

CQVLine<double> Line(const SPair& ends)
{
    return CQVLine<double>(ends.x1, ends.y1, ends.x2, ends.y2);
}

void ExpectPair(const CQVPointArray& points, const SPair& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(points.GetCount(), 2);
    EXPECT_NEAR(points.GetAt(0)->x, expected.x1, tolerance);
    EXPECT_NEAR(points.GetAt(0)->y, expected.y1, tolerance);
    EXPECT_NEAR(points.GetAt(1)->x, expected.x2, tolerance);
    EXPECT_NEAR(points.GetAt(1)->y, expected.y2, tolerance);
}
} // namespace

// Closed sets: touching counts; parallel lines collide only when they overlap on one line.
TEST(CQVLineRelations, CollisionOfLinesAndPoints)
{
    struct SLines
    {
        SPair first;
        SPair second;
        bool collide;
    };
    const SLines lines[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, true},        {{0, 0, 10, 0}, {10, 0, 20, 5}, true},
        {{0, 0, 10, 0}, {10.000001, 0, 20, 5}, false}, {{0, 0, 10, 0}, {5, 0, 20, 0}, true},
        {{0, 0, 10, 0}, {11, 0, 20, 0}, false},        {{0, 0, 10, 0}, {0, 1, 10, 1}, false},
        {{5, 5, 5, 5}, {0, 0, 10, 10}, false},         {{0, 0, 10, 10}, {5, 5, 5, 5}, false},
    };
    for(const SLines& c : lines)
    {
        SCOPED_TRACE(testing::Message() << c.second.x1 << " " << c.second.y1);
        EXPECT_EQ(Line(c.first).IsCollision(Line(c.second)), c.collide);
        // Through the general form and another coordinate type.
        const CQVLine<float> converted(Line(c.second));
        EXPECT_EQ(Line(c.first).IsCollision(static_cast<const CQVFigure*>(&converted)), c.collide);
    }

    struct SPoint
    {
        SPair line;
        double x;
        double y;
        bool collide;
    };
    const SPoint points[] = {
        {{0, 0, 10, 10}, 5, 5, true},    {{0, 0, 10, 10}, 5, 5.001, false}, {{0, 0, 10, 10}, 11, 11, false},
        {{0, 0, 10, 10}, 10, 10, true},  {{0, 0, 0, 10}, 0, 3, true},       {{0, 0, 0, 10}, 1e-11, 3, true},
        {{0, 0, 0, 10}, 1e-9, 3, false},
    };
    for(const SPoint& c : points)
    {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        const CQVLine<int> line(c.line.x1, c.line.y1, c.line.x2, c.line.y2);
        EXPECT_EQ(line.IsCollision(CQVPoint<double>(c.x, c.y)), c.collide);
    }
    // A point asks the line.
    EXPECT_TRUE(CQVPoint<int>(5, 5).IsCollision(CQVLine<float>(0.0f, 0.0f, 10.0f, 10.0f)));
    const CQVLine<double> diagonal = Line({0, 0, 10, 10});
    EXPECT_FALSE(CQVPoint<double>(5.0, 5.001).IsCollision(static_cast<const CQVFigure*>(&diagonal)));
    EXPECT_FALSE(Line({0, 0, 1, 1}).IsCollision(static_cast<const CQVCircle<double>*>(nullptr)));
    EXPECT_FALSE(Line({0, 0, 1, 1}).IsCollision(static_cast<const CQVLine<double>*>(nullptr)));
}

TEST(CQVLineRelations, CrossingsOfSegments)
{
    struct SCase
    {
        SPair first;
        SPair second;
        bool cross;
        double x;
        double y;
    };
    const SCase cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, true, 5, 5},
        {{0, 0, 10, 0}, {5, -5, 5, 5}, true, 5, 0},
        // Touching at an end, starting on the other segment, parallel, collinear, beyond an end.
        {{0, 0, 10, 0}, {10, 0, 10, 10}, false, 0, 0},
        {{0, 0, 10, 0}, {5, 0, 5, 10}, false, 0, 0},
        {{0, 0, 10, 0}, {0, 1, 10, 1}, false, 0, 0},
        {{0, 0, 10, 0}, {5, 0, 20, 0}, false, 0, 0},
        {{0, 0, 10, 0}, {20, -5, 20, 5}, false, 0, 0},
        {{3, 3, 3, 3}, {0, 0, 10, 10}, false, 0, 0},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.second.x1 << " " << c.second.y1);
        const CQVLine<double> first = Line(c.first);
        const CQVLine<double> second = Line(c.second);
        CQVPoint<double> point;
        const CResult result = first.GetIntersectionPoint(second, &point);
        CQVFigureArray array;
        array.PushBack(CQVPoint<double>());
        const CResult listed = first.GetIntersection(static_cast<const CQVFigure*>(&second), &array);
        if(c.cross)
        {
            EXPECT_EQ(result, EResult_OK);
            EXPECT_TRUE(point == CQVPoint<double>(c.x, c.y));
            EXPECT_EQ(listed, EResult_OK);
            ASSERT_EQ(array.GetCount(), 1);
            EXPECT_TRUE(dynamic_cast<const CQVPoint<double>&>(*array.GetAt(0)) == point);
        }
        else
        {
            EXPECT_EQ(result, EResult_UnknownError);
            EXPECT_FALSE(point.IsFigureValid());
            EXPECT_EQ(listed, EResult_UnknownError);
            EXPECT_EQ(array.GetCount(), 0);
        }
    }
    // Another coordinate type gives the same point; null arguments.
    EXPECT_TRUE(Line({0, 0, 10, 10}).GetIntersectionPoint(CQVLine<int>(0, 10, 10, 0)) == CQVPoint<double>(5.0, 5.0));
    EXPECT_EQ(Line({0, 0, 1, 1}).GetIntersectionPoint(Line({0, 1, 1, 0}), nullptr), EResult_NullPointer);
    CQVPoint<double> point;
    EXPECT_EQ(Line({0, 0, 1, 1}).GetIntersectionPoint(static_cast<const CQVLine<double>*>(nullptr), &point),
              EResult_NullPointer);
    EXPECT_FALSE(point.IsFigureValid());
    EXPECT_EQ(Line({0, 0, 1, 1}).GetIntersection(Line({0, 1, 1, 0}), nullptr), EResult_UnknownError);
    EXPECT_EQ(Line({0, 0, 1, 1}).GetIntersection(static_cast<const CQVCircle<double>*>(nullptr), nullptr),
              EResult_NullPointer);
    EXPECT_EQ(Line({0, 0, 1, 1}).GetIntersection(static_cast<const CQVRegion*>(nullptr), nullptr), EResult_NullPointer);
}

// 10^4 random pairs: half on a small integer grid, where ends touch segments and segments overlap
// often, half anywhere. Every crossing shapely finds inside both segments is found at the same point;
// a touch at an end, an overlap or no common point is no crossing.
TEST(CQVLineRelations, CrossingsAgreeWithShapely)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> grid(0, 6);
    std::uniform_real_distribution<double> anywhere(-1000.0, 1000.0);
    std::vector<std::vector<double>> pairs;
    while(pairs.size() < 10000)
    {
        std::vector<double> pair(8);
        for(double& value : pair)
            value = pairs.size() % 2 ? anywhere(random) : grid(random);
        // Segments of length 0 are no segments for shapely.
        if((pair[0] != pair[2] || pair[1] != pair[3]) && (pair[4] != pair[6] || pair[5] != pair[7]))
            pairs.push_back(pair);
    }
    const std::vector<std::string> reference = LineReference("intersections", pairs);
    ASSERT_EQ(reference.size(), pairs.size());
    int crossings = 0;
    int touches = 0;
    for(size_t i = 0; i < pairs.size(); ++i)
    {
        const std::vector<double>& p = pairs[i];
        const CQVPoint<double> found =
            CQVLine<double>(p[0], p[1], p[2], p[3]).GetIntersectionPoint(CQVLine<double>(p[4], p[5], p[6], p[7]));
        std::istringstream expected(reference[i]);
        std::string kind;
        expected >> kind;
        SCOPED_TRACE(testing::Message() << "pair " << i << ": " << reference[i]);
        if(kind == "P")
        {
            double x = 0.0, y = 0.0;
            expected >> x >> y;
            ASSERT_TRUE(found.IsFigureValid());
            EXPECT_NEAR(found.x, x, 1e-9 * (1.0 + std::fabs(x)));
            EXPECT_NEAR(found.y, y, 1e-9 * (1.0 + std::fabs(y)));
            ++crossings;
        }
        else
        {
            EXPECT_FALSE(found.IsFigureValid());
            touches += kind == "T";
        }
    }
    // Both kinds of answer are well represented.
    EXPECT_GT(crossings, 1000);
    EXPECT_GT(touches, 100);
}

TEST(CQVLineRelations, NearestAndFarthestPoints)
{
    const CQVLine<double> axis(0.0, 0.0, 10.0, 0.0);
    CQVPointArray points;
    EXPECT_EQ(axis.GetPointsOfMinimumDistance(CQVPoint<double>(5.0, 3.0), &points), EResult_OK);
    ExpectPair(points, {5, 0, 5, 3});
    // The two ends are equally far: the end point wins.
    EXPECT_EQ(axis.GetPointsOfMaximumDistance(CQVPoint<int>(5, 3), &points), EResult_OK);
    ExpectPair(points, {10, 0, 5, 3});
    axis.GetPointsOfMinimumDistance(CQVPoint<double>(-4.0, 2.0), &points);
    ExpectPair(points, {0, 0, -4, 2});
    axis.GetPointsOfMaximumDistance(CQVPoint<double>(-4.0, 2.0), &points);
    ExpectPair(points, {10, 0, -4, 2});

    struct SCase
    {
        SPair first;
        SPair second;
        SPair nearest;
        SPair farthest;
    };
    const SCase cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, {5, 5, 5, 5}, {0, 0, 0, 10}},
        {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 0, 10, 0}, {0, 0, 10, 10}},
        {{0, 0, 10, 0}, {3, 4, 7, 9}, {3, 0, 3, 4}, {0, 0, 7, 9}},
        {{0, 0, 10, 0}, {12, 3, 20, 8}, {10, 0, 12, 3}, {0, 0, 20, 8}},
    };
    for(const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.second.x1 << " " << c.second.y1);
        const CQVLine<double> first = Line(c.first);
        const CQVLine<int> second(c.second.x1, c.second.y1, c.second.x2, c.second.y2);
        EXPECT_EQ(first.GetPointsOfMinimumDistance(second, &points), EResult_OK);
        ExpectPair(points, c.nearest);
        EXPECT_NEAR(first.GetMinimumDistance(second),
                    std::hypot(c.nearest.x2 - c.nearest.x1, c.nearest.y2 - c.nearest.y1), 1e-12);
        EXPECT_EQ(first.GetPointsOfMaximumDistance(second, &points), EResult_OK);
        ExpectPair(points, c.farthest);
    }

    // A point asks the line and turns the pair round.
    EXPECT_EQ(CQVPoint<double>(5.0, 3.0).GetPointsOfMinimumDistance(axis, &points), EResult_OK);
    ExpectPair(points, {5, 3, 5, 0});

    // A text label stands for its anchor.
    CQVFigureText<double> label;
    label.SetPosition(5.0, 3.0);
    EXPECT_EQ(axis.GetPointsOfMinimumDistance(label, &points), EResult_OK);
    ExpectPair(points, {5, 0, 5, 3});
    EXPECT_EQ(axis.GetPointsOfMinimumDistance(static_cast<const CQVFigure*>(nullptr), &points), EResult_NullPointer);
    EXPECT_EQ(axis.GetPointsOfMinimumDistance(CQVPoint<double>(), nullptr), EResult_NullPointer);
}

TEST(CQVLineRelations, Arrows)
{
    const CQVLine<double> line(0.0, 0.0, 10.0, 0.0);
    line.SetName(L"arrow");
    const double c = 2.0 * std::cos(30.0 * M_PI / 180.0);
    const auto lineAt = [](const CQVFigureArray& array, long long index) {
        return dynamic_cast<const CQVLine<double>&>(*array.GetAt(index));
    };
    struct SCase
    {
        bool atEnd;
        bool atStart;
        std::vector<SPair> barbs;
    };
    const SCase cases[] = {
        {true, false, {{10, 0, 10 - c, 1}, {10, 0, 10 - c, -1}}},
        {false, true, {{0, 0, c, 1}, {0, 0, c, -1}}},
        {true, true, {{10, 0, 10 - c, 1}, {10, 0, 10 - c, -1}, {0, 0, c, 1}, {0, 0, c, -1}}},
    };
    for(const SCase& arrowCase : cases)
    {
        CQVFigureArray arrow;
        EXPECT_EQ(line.GetArrow(-2.0, arrow, arrowCase.atEnd, 30.0, arrowCase.atStart), EResult_OK);
        ASSERT_EQ(arrow.GetCount(), static_cast<long long>(arrowCase.barbs.size() + 1));
        EXPECT_TRUE(lineAt(arrow, 0) == line);
        EXPECT_EQ(lineAt(arrow, 0).GetName(), nullptr);
        EXPECT_STREQ(arrow.GetName(), L"arrow");
        for(size_t i = 0; i < arrowCase.barbs.size(); ++i)
        {
            const SPair& barb = arrowCase.barbs[i];
            EXPECT_TRUE(lineAt(arrow, static_cast<long long>(i) + 1) ==
                        CQVLine<double>(barb.x1, barb.y1, barb.x2, barb.y2))
                << i;
        }
        // As a ratio of the length: the same; a negative ratio opens the heads the other way.
        const CQVFigureArray byRatio = line.GetArrowByRatio(0.2, arrowCase.atEnd, 30.0, arrowCase.atStart);
        ASSERT_EQ(byRatio.GetCount(), arrow.GetCount());
        for(long long i = 0; i < arrow.GetCount(); ++i)
            EXPECT_TRUE(lineAt(byRatio, i) == lineAt(arrow, i));
    }
    const CQVFigureArray opened = line.GetArrowByRatio(-0.2, true, 30.0, false);
    EXPECT_TRUE(lineAt(opened, 1) == CQVLine<double>(10.0, 0.0, 10.0 + c, -1.0));

    CQVFigureArray arrow;
    EXPECT_EQ(line.GetArrow(1e-17, arrow), EResult_OK);
    EXPECT_EQ(arrow.GetCount(), 1);
    EXPECT_EQ(CQVLine<double>(0.0, 0.0, std::numeric_limits<double>::infinity(), 0.0).GetArrow(2.0, arrow),
              EResult_InvalidObject);
    EXPECT_EQ(arrow.GetCount(), 0);
    EXPECT_EQ(line.GetArrow(2.0, static_cast<CQVFigureArray*>(nullptr)), EResult_NullPointer);
}
