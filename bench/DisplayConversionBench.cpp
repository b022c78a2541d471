// The display conversion into a 1920 x 1080 destination of 24 bits, against OpenCV (cv::resize with
// nearest or area sampling, cv::convertTo to 8 bits for 16-bit and float pages, cv::cvtColor from gray
// to BGR) and a plain memcpy of the destination's bytes. Pages of one and three unsigned 8-bit
// channels, one unsigned 16-bit channel and one float channel (values 0 to 1000, shown against that
// range): 1920 x 1080 at zoom 1, 480 x 270 at zoom 4 and 7680 x 4320 at zoom 0.25 (nearest sampling and
// block means). Each case runs on one thread and on up to 16 (the library's thread limit and OpenCV's
// thread count).
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "CProcessingUnitManager.h"
#include "CQVImage.h"
#include "CQVImageDisplayUtilities.h"
#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
constexpr long long DestinationWidth = 1920;
constexpr long long DestinationHeight = 1080;
constexpr double FloatRange = 1000.0;

enum EBenchPage
{
    EBenchPage_Gray8 = 0,
    EBenchPage_Color8 = 1,
    EBenchPage_Gray16 = 2,
    EBenchPage_Float = 3,
};

// A page of smooth content with some texture, in a cv::Mat that the image's page shows.
struct CBenchPage
{
    cv::Mat mat;
    CQVImage image;

    CBenchPage(int width, int height, EBenchPage kind)
    {
        const int channels = kind == EBenchPage_Color8 ? 3 : 1;
        const int cvType = kind == EBenchPage_Gray16  ? CV_16UC1
                           : kind == EBenchPage_Float ? CV_32FC1
                                                      : CV_8UC(channels);
        mat.create(height, width, cvType);
        for(int y = 0; y < height; ++y)
            for(int x = 0; x < width * channels; ++x)
            {
                const int level = (x / 7 + y / 5 + ((x * 13) ^ (y * 7))) & 0xFFFF;
                if(kind == EBenchPage_Gray16)
                    mat.ptr<unsigned short>(y)[x] = static_cast<unsigned short>(level * 37);
                else if(kind == EBenchPage_Float)
                    mat.ptr<float>(y)[x] = static_cast<float>(level % 1100) - 50.0f;
                else
                    mat.ptr<unsigned char>(y)[x] = static_cast<unsigned char>(level);
            }
        const EPixelFormat format =
            kind == EBenchPage_Gray16  ? CQVImage::MakePixelFormat(1, 16, EValueType_Unsigned, false)
            : kind == EBenchPage_Float ? CQVImage::MakePixelFormat(1, 32, EValueType_FloatingPoint, false)
                                       : CQVImage::MakePixelFormat(channels, 8, EValueType_Unsigned, false);
        image.SetBuffer(mat.data, width, height, format, 4, false, true, static_cast<long long>(mat.step));
        image.ClearExtraData();
        if(channels == 3)
        {
            CQVImageExtraDataColor color;
            color.SetColorSequence(EColorSequence_BGR);
            image.AddExtraData(&color);
        }
    }
};

// The page's width by the benchmark's zoom argument (1 = 1, 4 = 4, 0 = 0.25).
int PageWidth(int zoom)
{
    return zoom == 1 ? 1920 : zoom == 4 ? 480 : 7680;
}
double Zoom(int zoom)
{
    return zoom == 0 ? 0.25 : static_cast<double>(zoom);
}

const CBenchPage& Page(EBenchPage kind, int zoom)
{
    static std::map<std::pair<int, int>, std::unique_ptr<CBenchPage>> pages;
    std::unique_ptr<CBenchPage>& page = pages[{kind, zoom}];
    if(!page)
        page = std::make_unique<CBenchPage>(PageWidth(zoom), PageWidth(zoom) * 9 / 16, kind);
    return *page;
}

// Arguments: page kind, zoom (1, 4 or 0 for 0.25), block means (0 or 1), threads.
void BM_DisplayConversion(benchmark::State& state)
{
    const EBenchPage kind = static_cast<EBenchPage>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    const CBenchPage& page = Page(kind, zoom);
    std::vector<unsigned char> destination(static_cast<size_t>(DestinationWidth * DestinationHeight * 3));
    const double scale = Zoom(zoom);
    const bool means = state.range(2) != 0;
    const double rangeMax = kind == EBenchPage_Float ? FloatRange : 1.0;
    CProcessingUnitManager::SetMaxThreadLimit(static_cast<int>(state.range(3)));
    for(auto _ : state)
    {
        if(CQVImageDisplayUtilities::ConvertQVImageToBuffer(page.image, destination.data(), DestinationWidth,
                                                            DestinationHeight, nullptr, scale, scale, 0.0, rangeMax,
                                                            false, means)
               .GetResultCode() != EResult_OK)
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(destination.size()));
}

// The same destination from OpenCV: resize (nearest or area), to 8 bits where needed, then gray to BGR.
void BM_OpenCV(benchmark::State& state)
{
    const EBenchPage kind = static_cast<EBenchPage>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    const int interpolation = state.range(2) != 0 ? cv::INTER_AREA : cv::INTER_NEAREST;
    cv::setNumThreads(static_cast<int>(state.range(3)));
    const CBenchPage& page = Page(kind, zoom);
    const double alpha = kind == EBenchPage_Gray16 ? 1.0 / 256.0 : 255.0 / FloatRange;
    cv::Mat resized, levels, destination(DestinationHeight, DestinationWidth, CV_8UC3);
    const cv::Size size(static_cast<int>(DestinationWidth), static_cast<int>(DestinationHeight));
    for(auto _ : state)
    {
        const bool sameSize = page.mat.cols == size.width && page.mat.rows == size.height;
        if(kind == EBenchPage_Color8)
            cv::resize(page.mat, destination, size, 0.0, 0.0, interpolation);
        else if(kind == EBenchPage_Gray8)
        {
            cv::resize(page.mat, resized, size, 0.0, 0.0, interpolation);
            cv::cvtColor(resized, destination, cv::COLOR_GRAY2BGR);
        }
        else
        {
            if(sameSize)
                page.mat.convertTo(levels, CV_8U, alpha);
            else
            {
                cv::resize(page.mat, resized, size, 0.0, 0.0, interpolation);
                resized.convertTo(levels, CV_8U, alpha);
            }
            cv::cvtColor(levels, destination, cv::COLOR_GRAY2BGR);
        }
        benchmark::DoNotOptimize(destination.data);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * DestinationWidth * DestinationHeight * 3);
}

// Copying the destination's bytes once: the floor of any conversion that writes them.
void BM_Memcpy(benchmark::State& state)
{
    std::vector<unsigned char> source(static_cast<size_t>(DestinationWidth * DestinationHeight * 3), 7);
    std::vector<unsigned char> destination(source.size());
    for(auto _ : state)
    {
        std::memcpy(destination.data(), source.data(), source.size());
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(destination.size()));
}

void Arguments(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"page", "zoom", "means", "threads"});
    for(int threads : {1, 16})
    {
        for(int kind : {EBenchPage_Gray8, EBenchPage_Color8})
        {
            b->Args({kind, 1, 0, threads});
            b->Args({kind, 4, 0, threads});
            b->Args({kind, 0, 0, threads});
            b->Args({kind, 0, 1, threads});
        }
        for(int kind : {EBenchPage_Gray16, EBenchPage_Float})
        {
            b->Args({kind, 1, 0, threads});
            b->Args({kind, 0, 1, threads});
        }
    }
    b->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(BM_DisplayConversion)->Apply(Arguments);
BENCHMARK(BM_OpenCV)->Apply(Arguments);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
