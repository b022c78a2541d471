// k-d tree and range tree of the library against nanoflann and Boost.Geometry's R-tree on the same
// data: 10^6 random 2D and 3D points and 10^6 random 2D boxes.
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

// Random points of the unit square or cube, and as many more as queries.
template<typename Point>
struct TPointData
{
    CQVArray<Point> points;
    std::vector<Point> queries;
    explicit TPointData(unsigned seed)
    {
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        auto make = [&] {
            Point p;
            p.x = unit(random);
            p.y = unit(random);
            if constexpr(requires { p.z; })
                p.z = unit(random);
            return p;
        };
        points.Reserve(PointCount);
        for(int i = 0; i < PointCount; ++i)
            points.PushBack(make());
        for(int i = 0; i < Queries; ++i)
            queries.push_back(make());
    }
};
using PointData = TPointData<TPoint3<double>>;
using PointData2 = TPointData<TPoint<double>>;

const PointData& Points()
{
    static const PointData data(1);
    return data;
}

const PointData2& Points2()
{
    static const PointData2 data(3);
    return data;
}

// nanoflann's view of the same points.
template<typename Point>
struct TCloud
{
    const Point* points;
    size_t count;
    size_t kdtree_get_point_count() const { return count; }
    double kdtree_get_pt(size_t index, size_t axis) const
    {
        if constexpr(requires { points[index].z; })
            if(axis == 2)
                return points[index].z;
        return axis == 0 ? points[index].x : points[index].y;
    }
    template<class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};
using Cloud = TCloud<TPoint3<double>>;
using Cloud2 = TCloud<TPoint<double>>;
using NanoTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>, Cloud, 3, unsigned>;
using NanoTree2 =
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud2>, Cloud2, 2, unsigned>;

template<typename Data>
auto CloudOf(const Data& data)
{
    return TCloud<typename std::remove_cvref_t<decltype(data.queries)>::value_type>{
        data.points.GetBuffer(), static_cast<size_t>(data.points.GetCount())};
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

// k nearest neighbours of 10^6 random points in 2D and 3D; argument: dimensions.
constexpr int Neighbors = 10;

template<typename Tree, typename Query>
void RunKDTreeNearest(benchmark::State& state, const Tree& tree, const std::vector<Query>& queries)
{
    CQVArray<unsigned int> indices;
    size_t q = 0;
    for(auto _ : state)
    {
        tree.GetNearestNeighborsIndices(queries[q++ % Queries], Neighbors, indices);
        benchmark::DoNotOptimize(indices.GetBuffer());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_KDTreeNearest10(benchmark::State& state)
{
    if(state.range(0) == 2)
    {
        static const CKDTree<TPoint, double> tree(Points2().points);
        RunKDTreeNearest(state, tree, Points2().queries);
    }
    else
    {
        static const CKDTree<TPoint3, double> tree(Points().points);
        RunKDTreeNearest(state, tree, Points().queries);
    }
}
BENCHMARK(BM_KDTreeNearest10)->ArgName("dimensions")->Arg(2)->Arg(3);

template<typename Tree, typename Query, int D>
void RunNanoflannNearest(benchmark::State& state, const Tree& tree, const std::vector<Query>& queries)
{
    unsigned indices[Neighbors];
    double distances[Neighbors];
    size_t q = 0;
    for(auto _ : state)
    {
        const Query& p = queries[q++ % Queries];
        double query[3] = {p.x, p.y, 0.0};
        if constexpr(D == 3)
            query[2] = p.z;
        benchmark::DoNotOptimize(tree.knnSearch(query, Neighbors, indices, distances));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_NanoflannNearest10(benchmark::State& state)
{
    if(state.range(0) == 2)
    {
        static const Cloud2 cloud = CloudOf(Points2());
        static NanoTree2* tree = [] {
            auto* built = new NanoTree2(2, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
            built->buildIndex();
            return built;
        }();
        RunNanoflannNearest<NanoTree2, TPoint<double>, 2>(state, *tree, Points2().queries);
    }
    else
    {
        static const Cloud cloud = CloudOf(Points());
        static NanoTree* tree = [] {
            auto* built = new NanoTree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
            built->buildIndex();
            return built;
        }();
        RunNanoflannNearest<NanoTree, TPoint3<double>, 3>(state, *tree, Points().queries);
    }
}
BENCHMARK(BM_NanoflannNearest10)->ArgName("dimensions")->Arg(2)->Arg(3);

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
