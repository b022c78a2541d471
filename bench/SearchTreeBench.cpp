// k-d tree and range tree of the library against nanoflann and Boost.Geometry's R-tree on the same
// data: 10^6 random 3D points and 10^6 random 2D boxes.
#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <nanoflann.hpp>

#include <memory>
#include <random>
#include <vector>

#include "CKDTree.h"
#include "CRangeTree.h"

using namespace PixoriaLib::Base;

namespace
{
constexpr int PointCount = 1000000;
constexpr int Queries = 1000;
constexpr double Radius = 0.02; // about 34 points of the unit cube per ball

struct PointData
{
    CQVArray<TPoint3<double>> points;
    std::vector<TPoint3<double>> queries;
    PointData()
    {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        points.Reserve(PointCount);
        for(int i = 0; i < PointCount; ++i)
            points.PushBack(TPoint3<double>(unit(random), unit(random), unit(random)));
        for(int i = 0; i < Queries; ++i)
            queries.push_back(TPoint3<double>(unit(random), unit(random), unit(random)));
    }
};

const PointData& Points()
{
    static const PointData data;
    return data;
}

// nanoflann's view of the same points.
struct Cloud
{
    const TPoint3<double>* points;
    size_t count;
    size_t kdtree_get_point_count() const { return count; }
    double kdtree_get_pt(size_t index, size_t axis) const
    {
        return axis == 0 ? points[index].x : axis == 1 ? points[index].y : points[index].z;
    }
    template<class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};
using NanoTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>, Cloud, 3, unsigned>;

Cloud CloudOf(const PointData& data)
{
    return Cloud{data.points.GetBuffer(), static_cast<size_t>(data.points.GetCount())};
}

void BM_KDTreeBuild(benchmark::State& state)
{
    const PointData& data = Points();
    for(auto _ : state)
    {
        CKDTree<TPoint3, double> tree(data.points);
        benchmark::DoNotOptimize(tree.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
}
BENCHMARK(BM_KDTreeBuild)->Unit(benchmark::kMillisecond);

void BM_NanoflannBuild(benchmark::State& state)
{
    const PointData& data = Points();
    const Cloud cloud = CloudOf(data);
    for(auto _ : state)
    {
        NanoTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(static_cast<size_t>(state.range(0))));
        tree.buildIndex();
        benchmark::DoNotOptimize(tree.usedMemory(tree));
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
}
BENCHMARK(BM_NanoflannBuild)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_KDTreeNearest8(benchmark::State& state)
{
    const PointData& data = Points();
    static const CKDTree<TPoint3, double> tree(data.points);
    CQVArray<unsigned int> indices;
    size_t q = 0;
    for(auto _ : state)
    {
        tree.GetNearestNeighborsIndices(data.queries[q++ % Queries], 8, indices);
        benchmark::DoNotOptimize(indices.GetBuffer());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KDTreeNearest8);

void BM_NanoflannNearest8(benchmark::State& state)
{
    const PointData& data = Points();
    static const Cloud cloud = CloudOf(data);
    static NanoTree* tree = [] {
        auto* built = new NanoTree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
        built->buildIndex();
        return built;
    }();
    unsigned indices[8];
    double distances[8];
    size_t q = 0;
    for(auto _ : state)
    {
        const TPoint3<double>& p = data.queries[q++ % Queries];
        const double query[3] = {p.x, p.y, p.z};
        benchmark::DoNotOptimize(tree->knnSearch(query, 8, indices, distances));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NanoflannNearest8);

void BM_KDTreeRadius(benchmark::State& state)
{
    const PointData& data = Points();
    static const CKDTree<TPoint3, double> tree(data.points);
    CQVArray<unsigned int> indices;
    size_t q = 0;
    size_t found = 0;
    for(auto _ : state)
    {
        tree.GetIndicesInRadius(data.queries[q++ % Queries], Radius, indices);
        found += static_cast<size_t>(indices.GetCount());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KDTreeRadius);

void BM_NanoflannRadius(benchmark::State& state)
{
    const PointData& data = Points();
    static const Cloud cloud = CloudOf(data);
    static NanoTree* tree = [] {
        auto* built = new NanoTree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
        built->buildIndex();
        return built;
    }();
    std::vector<std::pair<unsigned, double>> matches;
    const nanoflann::SearchParams unsorted(32, 0.0f, false);
    size_t q = 0;
    size_t found = 0;
    for(auto _ : state)
    {
        const TPoint3<double>& p = data.queries[q++ % Queries];
        const double query[3] = {p.x, p.y, p.z};
        found += tree->radiusSearch(query, Radius * Radius, matches, unsorted);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NanoflannRadius);

// ---- boxes ------------------------------------------------------------------------------------------

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BoostPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BoostBox = bg::model::box<BoostPoint>;

struct BoxData
{
    CQVArray<TRange<double>> boxes;
    std::vector<TRange<double>> queries;
    BoxData()
    {
        std::mt19937_64 random(2);
        std::uniform_real_distribution<double> position(0.0, 1000.0);
        std::uniform_real_distribution<double> size(0.0, 1.0);
        boxes.Reserve(PointCount);
        for(int i = 0; i < PointCount; ++i)
        {
            const double x = position(random), y = position(random);
            boxes.PushBack(TRange<double>(x, y, x + size(random), y + size(random)));
        }
        for(int i = 0; i < Queries; ++i)
        {
            const double x = position(random), y = position(random);
            queries.push_back(TRange<double>(x, y, x + 5.0, y + 5.0));
        }
    }
};

const BoxData& Boxes()
{
    static const BoxData data;
    return data;
}

BoostBox ToBoost(const TRange<double>& box)
{
    return BoostBox(BoostPoint(box.lower.x, box.lower.y), BoostPoint(box.upper.x, box.upper.y));
}

void BM_RangeTreeBuild(benchmark::State& state)
{
    const BoxData& data = Boxes();
    for(auto _ : state)
    {
        CRangeTree<TRange, double> tree(data.boxes);
        benchmark::DoNotOptimize(tree.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
}
BENCHMARK(BM_RangeTreeBuild)->Unit(benchmark::kMillisecond);

using BoostTree = bgi::rtree<std::pair<BoostBox, unsigned>, bgi::rstar<16>>;

std::vector<std::pair<BoostBox, unsigned>> BoostValues(const BoxData& data)
{
    std::vector<std::pair<BoostBox, unsigned>> values;
    values.reserve(PointCount);
    for(int i = 0; i < PointCount; ++i)
        values.emplace_back(ToBoost(data.boxes[i]), static_cast<unsigned>(i));
    return values;
}

void BM_BoostRtreeBuild(benchmark::State& state)
{
    const auto values = BoostValues(Boxes());
    for(auto _ : state)
    {
        BoostTree tree(values.begin(), values.end()); // packing construction
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetItemsProcessed(state.iterations() * PointCount);
}
BENCHMARK(BM_BoostRtreeBuild)->Unit(benchmark::kMillisecond);

void BM_RangeTreeQuery(benchmark::State& state)
{
    const BoxData& data = Boxes();
    static const CRangeTree<TRange, double> tree(data.boxes);
    CQVArray<unsigned int> indices;
    size_t q = 0;
    size_t found = 0;
    for(auto _ : state)
    {
        tree.GetIndicesInRange(data.queries[q++ % Queries], indices);
        found += static_cast<size_t>(indices.GetCount());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RangeTreeQuery);

void BM_BoostRtreeQuery(benchmark::State& state)
{
    const BoxData& data = Boxes();
    static const BoostTree* tree = [&] {
        const auto values = BoostValues(data);
        return new BoostTree(values.begin(), values.end());
    }();
    std::vector<std::pair<BoostBox, unsigned>> results;
    size_t q = 0;
    size_t found = 0;
    for(auto _ : state)
    {
        results.clear();
        tree->query(bgi::intersects(ToBoost(data.queries[q++ % Queries])), std::back_inserter(results));
        found += results.size();
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoostRtreeQuery);
} // namespace

BENCHMARK_MAIN();
