// Figures against Boost.Geometry on 10^6 random pairs: the distance of a point to the line through a
// segment, and a distance asked through the figure interface, which routes by the other figure's
// kind and coordinate type; crossings of segments and the nearest distance of a segment and a point.
// Lines against OpenCV: the least-squares fit of 10^6 points (time only: the models differ) and the
// row runs of segments against LineIterator.
// Boost.Geometry includes headers that Boost itself marks deprecated; their notes are not ours to act on.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <random>
#include <vector>

#include "CQVArray.h"
#include "CQVLine.h"
#include "CQVPoint.h"
#include "TPoint3.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostSegment = bg::model::segment<BoostPoint>;

constexpr size_t PairCount = 1000000;

struct SPairs
{
    std::vector<CQVPoint<double>> points;
    std::vector<CQVPoint<double>> others;
    std::vector<CQVLine<double>> lines;
    std::vector<CQVLine<double>> otherLines;
    std::vector<BoostPoint> boostPoints;
    std::vector<BoostPoint> boostOthers;
    std::vector<BoostSegment> boostSegments;
    std::vector<BoostSegment> boostOtherSegments;
};

const SPairs& Pairs()
{
    static const SPairs pairs = [] {
        SPairs made;
        std::mt19937_64 random(42);
        std::mt19937_64 otherRandom(43);
        std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
        for(size_t i = 0; i < PairCount; ++i)
        {
            const double px = coordinate(random), py = coordinate(random);
            const double qx = coordinate(random), qy = coordinate(random);
            const double x1 = coordinate(random), y1 = coordinate(random);
            const double x2 = coordinate(random), y2 = coordinate(random);
            made.points.emplace_back(px, py);
            made.others.emplace_back(qx, qy);
            made.lines.emplace_back(x1, y1, x2, y2);
            made.boostPoints.emplace_back(px, py);
            made.boostOthers.emplace_back(qx, qy);
            made.boostSegments.emplace_back(BoostPoint(x1, y1), BoostPoint(x2, y2));
            const double x3 = coordinate(otherRandom), y3 = coordinate(otherRandom);
            const double x4 = coordinate(otherRandom), y4 = coordinate(otherRandom);
            made.otherLines.emplace_back(x3, y3, x4, y4);
            made.boostOtherSegments.emplace_back(BoostPoint(x3, y3), BoostPoint(x4, y4));
        }
        return made;
    }();
    return pairs;
}

void PointToLine(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += pairs.points[i].GetDistance(pairs.lines[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(PointToLine)->Unit(benchmark::kMillisecond);

void BoostPointToSegment(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += bg::distance(pairs.boostPoints[i], pairs.boostSegments[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BoostPointToSegment)->Unit(benchmark::kMillisecond);

// The general form: the argument's kind and type are read, the pair of nearest points is built and
// measured.
void DispatchedPointDistance(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += pairs.points[i].GetMinimumDistance(static_cast<const CQVFigure*>(&pairs.others[i]));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DispatchedPointDistance)->Unit(benchmark::kMillisecond);

void DirectPointDistance(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += pairs.points[i].GetDistance(pairs.others[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(DirectPointDistance)->Unit(benchmark::kMillisecond);

void BoostPointDistance(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += bg::distance(pairs.boostPoints[i], pairs.boostOthers[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BoostPointDistance)->Unit(benchmark::kMillisecond);

void LineCrossing(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    CQVPoint<double> crossing;
    for(auto _ : state)
    {
        size_t found = 0;
        for(size_t i = 0; i < PairCount; ++i)
            found += pairs.lines[i].GetIntersectionPoint(&pairs.otherLines[i], &crossing).IsOK();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(LineCrossing)->Unit(benchmark::kMillisecond);

void BoostSegmentIntersection(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    std::vector<BoostPoint> crossing;
    for(auto _ : state)
    {
        size_t found = 0;
        for(size_t i = 0; i < PairCount; ++i)
        {
            crossing.clear();
            bg::intersection(pairs.boostSegments[i], pairs.boostOtherSegments[i], crossing);
            found += crossing.size();
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BoostSegmentIntersection)->Unit(benchmark::kMillisecond);

void LineCollision(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        size_t found = 0;
        for(size_t i = 0; i < PairCount; ++i)
            found += pairs.lines[i].IsCollision(&pairs.otherLines[i]);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(LineCollision)->Unit(benchmark::kMillisecond);

void BoostSegmentIntersects(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        size_t found = 0;
        for(size_t i = 0; i < PairCount; ++i)
            found += bg::intersects(pairs.boostSegments[i], pairs.boostOtherSegments[i]);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BoostSegmentIntersects)->Unit(benchmark::kMillisecond);

// The nearest points of the segment and the point, and their distance, through the figure interface.
void LinePointMinimumDistance(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += pairs.lines[i].GetMinimumDistance(&pairs.points[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(LinePointMinimumDistance)->Unit(benchmark::kMillisecond);

struct SCloud
{
    CQVArray<TPoint<double>> points;
    std::vector<cv::Point2d> cvPoints;
};

// 10^6 points near y = 0.3 x + 5.
const SCloud& Cloud()
{
    static const SCloud cloud = [] {
        SCloud made;
        std::mt19937_64 random(3);
        std::uniform_real_distribution<double> along(0.0, 1000.0);
        std::normal_distribution<double> noise(0.0, 2.0);
        for(size_t i = 0; i < PairCount; ++i)
        {
            const double x = along(random);
            const double y = 0.3 * x + 5.0 + noise(random);
            made.points.PushBack(TPoint<double>(x, y));
            made.cvPoints.emplace_back(x, y);
        }
        return made;
    }();
    return cloud;
}

void LineFit(benchmark::State& state)
{
    const SCloud& cloud = Cloud();
    const CQVLine<double> line;
    for(auto _ : state)
    {
        line.Fit(&cloud.points);
        benchmark::DoNotOptimize(line.end.y);
    }
}
BENCHMARK(LineFit)->Unit(benchmark::kMillisecond);

void LineFitTwoRounds(benchmark::State& state)
{
    const SCloud& cloud = Cloud();
    const CQVLine<double> line;
    for(auto _ : state)
    {
        line.Fit(&cloud.points, 2, 2.0);
        benchmark::DoNotOptimize(line.end.y);
    }
}
BENCHMARK(LineFitTwoRounds)->Unit(benchmark::kMillisecond);

void OpenCVFitLine(benchmark::State& state)
{
    const SCloud& cloud = Cloud();
    cv::Vec4d fitted;
    for(auto _ : state)
    {
        cv::fitLine(cloud.cvPoints, fitted, cv::DIST_L2, 0.0, 0.01, 0.01);
        benchmark::DoNotOptimize(fitted);
    }
}
BENCHMARK(OpenCVFitLine)->Unit(benchmark::kMillisecond);

constexpr size_t SegmentCount = 10000;
constexpr int Side = 4096;

// 10^4 segments with integer ends in a 4096 x 4096 picture, up to 1000 pixels long.
const std::vector<CQVLine<int>>& Segments()
{
    static const std::vector<CQVLine<int>> segments = [] {
        std::vector<CQVLine<int>> made;
        std::mt19937_64 random(9);
        std::uniform_int_distribution<int> coordinate(500, Side - 501);
        std::uniform_int_distribution<int> step(-500, 500);
        for(size_t i = 0; i < SegmentCount; ++i)
        {
            const int x = coordinate(random), y = coordinate(random);
            made.emplace_back(x, y, x + step(random), y + step(random));
        }
        return made;
    }();
    return segments;
}

void LineRowRuns(benchmark::State& state)
{
    const std::vector<CQVLine<int>>& segments = Segments();
    CQVArray<TPoint3<int>> runs;
    for(auto _ : state)
    {
        size_t count = 0;
        for(const CQVLine<int>& segment : segments)
        {
            segment.GetRasterRegion(&runs);
            count += static_cast<size_t>(runs.GetCount());
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(LineRowRuns)->Unit(benchmark::kMillisecond);

void LinePartialPixelRuns(benchmark::State& state)
{
    const std::vector<CQVLine<int>>& segments = Segments();
    CQVArray<TPoint3<int>> runs;
    for(auto _ : state)
    {
        size_t count = 0;
        for(const CQVLine<int>& segment : segments)
        {
            segment.GetRasterRegion(&runs, static_cast<const CQVRect<long long>*>(nullptr), true);
            count += static_cast<size_t>(runs.GetCount());
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(LinePartialPixelRuns)->Unit(benchmark::kMillisecond);

// The pixels of each segment visited one by one, gathered into row runs as the figure gives them.
void OpenCVLineIterator(benchmark::State& state)
{
    const std::vector<CQVLine<int>>& segments = Segments();
    std::vector<cv::Vec3i> runs;
    for(auto _ : state)
    {
        size_t count = 0;
        for(const CQVLine<int>& segment : segments)
        {
            runs.clear();
            cv::LineIterator pixel(cv::Size(Side, Side), cv::Point(segment.start.x, segment.start.y),
                                   cv::Point(segment.end.x, segment.end.y), 8);
            for(int i = 0; i < pixel.count; ++i, ++pixel)
            {
                const cv::Point at = pixel.pos();
                if(!runs.empty() && runs.back()[1] == at.y && runs.back()[2] == at.x)
                    ++runs.back()[2];
                else if(!runs.empty() && runs.back()[1] == at.y && runs.back()[0] == at.x + 1)
                    --runs.back()[0];
                else
                    runs.emplace_back(at.x, at.y, at.x + 1);
            }
            count += runs.size();
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(OpenCVLineIterator)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
