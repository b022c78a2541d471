// Figures against Boost.Geometry on 10^6 random pairs: the distance of a point to the line through a
// segment, and a distance asked through the figure interface, which routes by the other figure's
// kind and coordinate type.
// Boost.Geometry includes headers that Boost itself marks deprecated; their notes are not ours to act on.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <random>
#include <vector>

#include "CQVLine.h"
#include "CQVPoint.h"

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
    std::vector<BoostPoint> boostPoints;
    std::vector<BoostPoint> boostOthers;
    std::vector<BoostSegment> boostSegments;
};

const SPairs& Pairs()
{
    static const SPairs pairs = [] {
        SPairs made;
        std::mt19937_64 random(42);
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
} // namespace

BENCHMARK_MAIN();
