// Image creation, deep copies and bilinear sampling, against OpenCV's equivalents.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "CMultiVar.h"
#include "CQVImage.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
constexpr int LargeSide = 8000;
constexpr int SampleSide = 4096;
constexpr int SamplePoints = 10000000;
constexpr int MapColumns = 10000; // the points as a 1000 x 10000 map for cv::remap

struct SSamplePoints
{
    std::vector<float> x;
    std::vector<float> y;
};

const SSamplePoints& Points()
{
    static const SSamplePoints points = [] {
        SSamplePoints made;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> coordinate(0.0f, static_cast<float>(SampleSide - 1));
        made.x.resize(SamplePoints);
        made.y.resize(SamplePoints);
        for(int i = 0; i < SamplePoints; ++i)
        {
            made.x[i] = coordinate(random);
            made.y[i] = coordinate(random);
        }
        return made;
    }();
    return points;
}

void FillWithNoise(float* values, size_t count)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> value(0.0f, 1000.0f);
    for(size_t i = 0; i < count; ++i)
        values[i] = value(random);
}
} // namespace

static void BM_CreateAndFill_Pixoria(benchmark::State& state)
{
    for(auto _ : state)
    {
        CQVImage image(LargeSide, LargeSide, CMultiVar<int>(10, 20, 30), EPixelFormat_C3_U8, 4);
        benchmark::DoNotOptimize(image.GetBuffer());
    }
}
BENCHMARK(BM_CreateAndFill_Pixoria)->Unit(benchmark::kMillisecond);

static void BM_CreateAndFill_OpenCV(benchmark::State& state)
{
    for(auto _ : state)
    {
        cv::Mat image(LargeSide, LargeSide, CV_8UC3, cv::Scalar(10, 20, 30));
        benchmark::DoNotOptimize(image.data);
    }
}
BENCHMARK(BM_CreateAndFill_OpenCV)->Unit(benchmark::kMillisecond);

static void BM_DeepCopy_Pixoria(benchmark::State& state)
{
    const CQVImage source(LargeSide, LargeSide, CMultiVar<int>(10, 20, 30), EPixelFormat_C3_U8, 4);
    for(auto _ : state)
    {
        CQVImage copy(source);
        benchmark::DoNotOptimize(copy.GetBuffer());
    }
}
BENCHMARK(BM_DeepCopy_Pixoria)->Unit(benchmark::kMillisecond);

static void BM_DeepCopy_OpenCV(benchmark::State& state)
{
    const cv::Mat source(LargeSide, LargeSide, CV_8UC3, cv::Scalar(10, 20, 30));
    for(auto _ : state)
    {
        cv::Mat copy = source.clone();
        benchmark::DoNotOptimize(copy.data);
    }
}
BENCHMARK(BM_DeepCopy_OpenCV)->Unit(benchmark::kMillisecond);

static void BM_SubPixel_Pixoria(benchmark::State& state)
{
    CQVImage image(SampleSide, SampleSide, CMultiVar<float>(), EPixelFormat_C1_F32, 4);
    for(int y = 0; y < SampleSide; ++y)
        FillWithNoise(reinterpret_cast<float*>(image.GetYOffsetTable()[y]), SampleSide);
    const SSamplePoints& points = Points();
    std::vector<float> samples(SamplePoints);
    for(auto _ : state)
    {
        for(int i = 0; i < SamplePoints; ++i)
            image.GetSubPixel(points.x[i], points.y[i], samples[i]);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetItemsProcessed(state.iterations() * SamplePoints);
}
BENCHMARK(BM_SubPixel_Pixoria)->Unit(benchmark::kMillisecond);

// Argument: OpenCV's thread count.
static void BM_SubPixel_OpenCVRemap(benchmark::State& state)
{
    cv::setNumThreads(static_cast<int>(state.range(0)));
    cv::Mat image(SampleSide, SampleSide, CV_32FC1);
    for(int y = 0; y < SampleSide; ++y)
        FillWithNoise(image.ptr<float>(y), SampleSide);
    const SSamplePoints& points = Points();
    const cv::Mat mapX(SamplePoints / MapColumns, MapColumns, CV_32FC1, const_cast<float*>(points.x.data()));
    const cv::Mat mapY(SamplePoints / MapColumns, MapColumns, CV_32FC1, const_cast<float*>(points.y.data()));
    cv::Mat samples;
    for(auto _ : state)
    {
        cv::remap(image, samples, mapX, mapY, cv::INTER_LINEAR);
        benchmark::DoNotOptimize(samples.data);
    }
    state.SetItemsProcessed(state.iterations() * SamplePoints);
}
BENCHMARK(BM_SubPixel_OpenCVRemap)->ArgName("threads")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
