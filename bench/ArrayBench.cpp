// CQVArray<int> against std::vector<int> and std::sort: appending, inserting near the front and in
// the middle, and sorting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "CQVArray.h"

using PixoriaLib::Base::CQVArray;

namespace
{
constexpr int PushCount = 10000000;
constexpr int SortCount = 10000000;
constexpr int InsertBase = 100000; // elements in the array before the insertions
constexpr int InsertCount = 10000; // insertions per run

bool Less(const int& a, const int& b)
{
    return a < b;
}

const std::vector<int>& RandomInts()
{
    static const std::vector<int> values = [] {
        std::mt19937 engine(2024);
        std::vector<int> result(SortCount);
        for(int& value : result)
            value = static_cast<int>(engine());
        return result;
    }();
    return values;
}

// ---- appending ---------------------------------------------------------------------------------

void PushBack_CQVArray(benchmark::State& state)
{
    for(auto _ : state)
    {
        CQVArray<int> array;
        for(int i = 0; i < PushCount; ++i)
            array.PushBack(i);
        benchmark::DoNotOptimize(array.GetBuffer());
    }
}

void PushBack_StdVector(benchmark::State& state)
{
    for(auto _ : state)
    {
        std::vector<int> vector;
        for(int i = 0; i < PushCount; ++i)
            vector.push_back(i);
        benchmark::DoNotOptimize(vector.data());
    }
}

// Through a base reference, as code that receives an array does it.
void PushBack_CQVArrayThroughReference(benchmark::State& state)
{
    for(auto _ : state)
    {
        CQVArray<int> array;
        CQVArray<int>* target = &array;
        benchmark::DoNotOptimize(target);
        for(int i = 0; i < PushCount; ++i)
            target->PushBack(i);
        benchmark::DoNotOptimize(array.GetBuffer());
    }
}

// ---- insertion ---------------------------------------------------------------------------------

// Positions: 0 = within the first 16 elements, 1 = the middle.
long long InsertPosition(int where, long long count, int i)
{
    return where == 0 ? (i & 15) : count / 2;
}

void InsertAt_CQVArray(benchmark::State& state)
{
    const int where = static_cast<int>(state.range(0));
    for(auto _ : state)
    {
        state.PauseTiming();
        CQVArray<int> array;
        array.Resize(InsertBase);
        state.ResumeTiming();
        for(int i = 0; i < InsertCount; ++i)
            array.InsertAt(InsertPosition(where, array.GetCount(), i), i);
        benchmark::DoNotOptimize(array.GetBuffer());
    }
}

void InsertAt_StdVector(benchmark::State& state)
{
    const int where = static_cast<int>(state.range(0));
    for(auto _ : state)
    {
        state.PauseTiming();
        std::vector<int> vector(InsertBase);
        state.ResumeTiming();
        for(int i = 0; i < InsertCount; ++i)
            vector.insert(vector.begin() + InsertPosition(where, static_cast<long long>(vector.size()), i), i);
        benchmark::DoNotOptimize(vector.data());
    }
}

// ---- sorting -----------------------------------------------------------------------------------

void Sort_CQVArrayFunctionPointer(benchmark::State& state)
{
    for(auto _ : state)
    {
        state.PauseTiming();
        CQVArray<int> array;
        array.PushBack(RandomInts().data(), SortCount);
        state.ResumeTiming();
        array.Sort(0, -1, Less);
        benchmark::DoNotOptimize(array.GetBuffer());
    }
}

void Sort_CQVArrayOwnOrdering(benchmark::State& state)
{
    for(auto _ : state)
    {
        state.PauseTiming();
        CQVArray<int> array;
        array.PushBack(RandomInts().data(), SortCount);
        state.ResumeTiming();
        array.Sort(0, -1, nullptr);
        benchmark::DoNotOptimize(array.GetBuffer());
    }
}

void Sort_StdSortFunctionPointer(benchmark::State& state)
{
    for(auto _ : state)
    {
        state.PauseTiming();
        std::vector<int> vector = RandomInts();
        bool (*compare)(const int&, const int&) = Less;
        benchmark::DoNotOptimize(compare); // a pointer known only at run time, as the array gets it
        state.ResumeTiming();
        std::sort(vector.begin(), vector.end(), compare);
        benchmark::DoNotOptimize(vector.data());
    }
}

void Sort_StdSortDefaultLess(benchmark::State& state)
{
    for(auto _ : state)
    {
        state.PauseTiming();
        std::vector<int> vector = RandomInts();
        state.ResumeTiming();
        std::sort(vector.begin(), vector.end());
        benchmark::DoNotOptimize(vector.data());
    }
}
} // namespace

BENCHMARK(PushBack_CQVArray)->Unit(benchmark::kMillisecond);
BENCHMARK(PushBack_CQVArrayThroughReference)->Unit(benchmark::kMillisecond);
BENCHMARK(PushBack_StdVector)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertAt_CQVArray)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertAt_StdVector)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Sort_CQVArrayFunctionPointer)->Unit(benchmark::kMillisecond);
BENCHMARK(Sort_StdSortFunctionPointer)->Unit(benchmark::kMillisecond);
BENCHMARK(Sort_CQVArrayOwnOrdering)->Unit(benchmark::kMillisecond);
BENCHMARK(Sort_StdSortDefaultLess)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
