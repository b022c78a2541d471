// Fit of the line to points, against numpy's least-squares polynomial, with its rejection rounds.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "CQVFigureArray.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "LineReference.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
CQVArray<TPoint<double>> List(const std::vector<std::pair<double, double>>& points)
{
    CQVArray<TPoint<double>> list;
    for(const auto& [x, y] : points)
        list.PushBack(TPoint<double>(x, y));
    return list;
}

CQVArray<long long> Indices(std::initializer_list<long long> values)
{
    CQVArray<long long> indices;
    for(long long value : values)
        indices.PushBack(value);
    return indices;
}

std::vector<long long> Values(const CQVArray<long long>& indices)
{
    return *indices.GetContainer();
}
} // namespace

// The ten points (x, 2x + 1) and one far above them: one round with factor 2 rejects only the last.
TEST(CQVLineFit, RejectsTheOutlier)
{
    std::vector<std::pair<double, double>> points;
    for(int x = 0; x < 10; ++x)
        points.emplace_back(x, 2.0 * x + 1.0);
    points.emplace_back(5.0, 60.0);
    const CQVLine<double> line;
    CQVArray<long long> outliers;
    EXPECT_EQ(line.Fit(List(points), 1, 2.0, &outliers), EResult_OK);
    EXPECT_EQ(Values(outliers), std::vector<long long>{10});
    EXPECT_NEAR(line.start.x, 0.0, 1e-6);
    EXPECT_NEAR(line.start.y, 1.0, 1e-6);
    EXPECT_NEAR(line.end.x, 9.0, 1e-6);
    EXPECT_NEAR(line.end.y, 19.0, 1e-6);

    // The same through a point array and through a figure array of points, by every centre choice.
    CQVPointArray array;
    CQVFigureArray figures;
    for(const auto& [x, y] : points)
    {
        array.PushBack(CQVPoint<double>(x, y));
        figures.PushBack(CQVPoint<double>(x, y));
    }
    const CQVLine<double> fromArray;
    EXPECT_EQ(fromArray.Fit(array, 1, 2.0), EResult_OK);
    EXPECT_TRUE(fromArray == line);
    for(ECenterType center :
        {ECenterType_RectangleBoundaryCenter, ECenterType_CenterOfGravity, ECenterType_MinimumEnclosingRectangle})
    {
        const CQVLine<double> fromFigures;
        EXPECT_EQ(fromFigures.Fit(figures, 1, 2.0, center), EResult_OK);
        EXPECT_TRUE(fromFigures == line) << center;
    }
    EXPECT_EQ(line.Fit(figures, 1, 2.0, static_cast<ECenterType>(3)), EResult_LackOfBasicData);
}

// Random noisy points, flat and steep: the fit is numpy's polynomial of degree 1 of y over x, and the
// ends are the projections of the points with the smallest and the largest x on it.
TEST(CQVLineFit, AgreesWithNumpy)
{
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0.0, 0.5);
    std::uniform_real_distribution<double> along(0.0, 100.0);
    for(const double trueSlope : {0.3, -1.7, 5.0, -12.0})
    {
        SCOPED_TRACE(trueSlope);
        std::vector<std::vector<double>> samples;
        CQVArray<TPoint<double>> points;
        for(int i = 0; i < 200; ++i)
        {
            const double x = along(random);
            const double y = trueSlope * x + 40.0 + noise(random);
            samples.push_back({x, y});
            points.PushBack(TPoint<double>(x, y));
        }
        const std::vector<std::string> reference = LineReference("polyfit", samples);
        ASSERT_EQ(reference.size(), 1u);
        double slope = 0.0, intercept = 0.0;
        std::istringstream(reference[0]) >> slope >> intercept;

        const CQVLine<double> line;
        ASSERT_EQ(line.Fit(points), EResult_OK);
        const double fittedSlope = (line.end.y - line.start.y) / (line.end.x - line.start.x);
        EXPECT_NEAR(fittedSlope, slope, 1e-7 * std::fabs(slope));
        EXPECT_NEAR(line.start.y - fittedSlope * line.start.x, intercept, 1e-5);

        double first = std::numeric_limits<double>::infinity();
        double last = -first;
        for(const std::vector<double>& sample : samples)
        {
            const double foot = (sample[0] + slope * (sample[1] - intercept)) / (1.0 + slope * slope);
            first = std::min(first, foot);
            last = std::max(last, foot);
        }
        EXPECT_NEAR(line.start.x, first, 1e-6);
        EXPECT_NEAR(line.end.x, last, 1e-6);
    }
}

TEST(CQVLineFit, RoundsAndTheirEdges)
{
    const CQVLine<double> line;
    CQVArray<long long> outliers = Indices({7, 8});
    EXPECT_EQ(line.Fit(List({{4, 5}}), 5, 2.0, &outliers), EResult_OK);
    EXPECT_TRUE(line == CQVLine<double>(4.0, 5.0, 4.0, 5.0));
    EXPECT_EQ(line.Fit(List({{3, 1}, {0, 0}}), 5, 2.0, &outliers), EResult_OK);
    EXPECT_TRUE(line == CQVLine<double>(3.0, 1.0, 0.0, 0.0));
    // Three points are never rejected, nor are points when no round is asked: the outliers stay.
    EXPECT_EQ(line.Fit(List({{0, 0}, {10, 2}, {20, 0}}), 100, 0.1, &outliers), EResult_OK);
    std::vector<std::pair<double, double>> many;
    for(int i = 0; i < 100; ++i)
        many.emplace_back(i, i % 3);
    EXPECT_EQ(line.Fit(List(many), 0, 0.1, &outliers), EResult_OK);
    EXPECT_EQ(Values(outliers), (std::vector<long long>{7, 8}));

    // A negative factor rejects every point that lies off the line: the line stays as it was.
    const CQVLine<double> kept(1.0, 2.0, 3.0, 4.0);
    kept.SetName(L"kept");
    EXPECT_EQ(kept.Fit(List(many), 1, -1.0, &outliers), EResult_NoResult);
    EXPECT_TRUE(kept == CQVLine<double>(1.0, 2.0, 3.0, 4.0));
    EXPECT_STREQ(kept.GetName(), L"kept");
    EXPECT_EQ(outliers.GetCount(), 100);
    // Points on the line have residual 0 and stay even then.
    EXPECT_EQ(kept.Fit(List({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), 2, -1.0, &outliers), EResult_OK);
    EXPECT_EQ(outliers.GetCount(), 0);

    // Failures leave the line as it was.
    EXPECT_EQ(kept.Fit(CQVArray<TPoint<int>>()), EResult_LackOfBasicData);
    EXPECT_EQ(kept.Fit(List({{3, 4}, {3, 4}, {3, 4}})), EResult_FailedToCalculate);
    EXPECT_EQ(kept.Fit(static_cast<const CQVArray<TPoint<float>>*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(kept.Fit(static_cast<const CQVPointArray*>(nullptr)), EResult_NullPointer);
    EXPECT_EQ(kept.Fit(static_cast<const CQVFigureArray*>(nullptr)), EResult_NullPointer);
    EXPECT_TRUE(kept == CQVLine<double>(0.0, 0.0, 3.0, 3.0));

    // An integer line truncates the fitted ends.
    const CQVLine<int> pixels;
    EXPECT_EQ(pixels.Fit(List({{-3.9, 1}, {0, 1}, {3.9, 1}})), EResult_OK);
    EXPECT_EQ(pixels.start.x, -3);
    EXPECT_EQ(pixels.end.x, 3);
    EXPECT_EQ(pixels.end.y, 1);
}
