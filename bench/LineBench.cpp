// The line figure against the libraries a user would otherwise pick: segment crossings and
// point-to-segment distances against Boost.Geometry on 10^6 pairs, the least-squares fit of 10^6
// points against OpenCV's fitLine (time only: the models differ), and the row runs of segments
// against OpenCV's LineIterator.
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
    std::vector<CQVLine<double>> lines;
    std::vector<CQVLine<double>> others;
    std::vector<CQVPoint<double>> points;
    std::vector<BoostSegment> boostLines;
    std::vector<BoostSegment> boostOthers;
    std::vector<BoostPoint> boostPoints;
};

// Segments of up to 400 in [-1000, 1000]^2, so that about one pair in twenty crosses.
const SPairs& Pairs()
{
    static const SPairs pairs = [] {
        SPairs made;
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
        std::uniform_real_distribution<double> step(-200.0, 200.0);
        for(size_t i = 0; i < PairCount; ++i)
        {
            const double x1 = coordinate(random), y1 = coordinate(random);
            const double x2 = x1 + step(random), y2 = y1 + step(random);
            const double x3 = coordinate(random), y3 = coordinate(random);
            const double x4 = x3 + step(random), y4 = y3 + step(random);
            const double px = coordinate(random), py = coordinate(random);
            made.lines.emplace_back(x1, y1, x2, y2);
            made.others.emplace_back(x3, y3, x4, y4);
            made.points.emplace_back(px, py);
            made.boostLines.emplace_back(BoostPoint(x1, y1), BoostPoint(x2, y2));
            made.boostOthers.emplace_back(BoostPoint(x3, y3), BoostPoint(x4, y4));
            made.boostPoints.emplace_back(px, py);
        }
        return made;
    }();
    return pairs;
}

void LineCrossing(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    CQVPoint<double> crossing;
    for(auto _ : state)
    {
        size_t found = 0;
        for(size_t i = 0; i < PairCount; ++i)
            found += pairs.lines[i].GetIntersectionPoint(&pairs.others[i], &crossing).IsOK();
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
            bg::intersection(pairs.boostLines[i], pairs.boostOthers[i], crossing);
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
            found += pairs.lines[i].IsCollision(&pairs.others[i]);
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
            found += bg::intersects(pairs.boostLines[i], pairs.boostOthers[i]);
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

void BoostPointToSegment(benchmark::State& state)
{
    const SPairs& pairs = Pairs();
    for(auto _ : state)
    {
        double sum = 0.0;
        for(size_t i = 0; i < PairCount; ++i)
            sum += bg::distance(pairs.boostPoints[i], pairs.boostLines[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BoostPointToSegment)->Unit(benchmark::kMillisecond);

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
