// The display conversion into a 1920 x 1080 destination of 24 bits, against OpenCV (cv::resize with
// nearest or area sampling, cv::cvtColor from gray to BGR, one thread) and a plain memcpy of the
// destination's bytes. Pages of one and three unsigned 8-bit channels: 1920 x 1080 at zoom 1,
// 480 x 270 at zoom 4 and 7680 x 4320 at zoom 0.25 (nearest sampling and block means).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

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

// A page of smooth content with some texture, in a cv::Mat that the image's page shows.
struct CBenchPage
{
    cv::Mat mat;
    CQVImage image;

    CBenchPage(int width, int height, int channels)
    {
        mat.create(height, width, channels == 1 ? CV_8UC1 : CV_8UC3);
        for(int y = 0; y < height; ++y)
        {
            unsigned char* row = mat.ptr<unsigned char>(y);
            for(int x = 0; x < width * channels; ++x)
                row[x] = static_cast<unsigned char>((x / 7 + y / 5 + ((x * 13) ^ (y * 7))) & 0xFF);
        }
        const EPixelFormat format = CQVImage::MakePixelFormat(channels, 8, EValueType_Unsigned, false);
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

const CBenchPage& Page(int width, int channels)
{
    static CBenchPage gray1(1920, 1080, 1), color1(1920, 1080, 3);
    static CBenchPage gray4(480, 270, 1), color4(480, 270, 3);
    static CBenchPage grayQuarter(7680, 4320, 1), colorQuarter(7680, 4320, 3);
    if(width == 1920)
        return channels == 1 ? gray1 : color1;
    if(width == 480)
        return channels == 1 ? gray4 : color4;
    return channels == 1 ? grayQuarter : colorQuarter;
}

// The page's width by the benchmark's zoom argument (1 = 1, 4 = 4, 0 = 0.25).
int PageWidth(int zoom)
{
    return zoom == 1 ? 1920 : zoom == 4 ? 480 : 7680;
}
double Zoom(int zoom)
{
    return zoom == 0 ? 0.25 : static_cast<double>(zoom);
}

// Arguments: zoom (1, 4 or 0 for 0.25), channels, block means (0 or 1).
void BM_DisplayConversion(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const CBenchPage& page = Page(PageWidth(zoom), channels);
    std::vector<unsigned char> destination(static_cast<size_t>(DestinationWidth * DestinationHeight * 3));
    const double scale = Zoom(zoom);
    const bool means = state.range(2) != 0;
    for(auto _ : state)
    {
        if(CQVImageDisplayUtilities::ConvertQVImageToBuffer(page.image, destination.data(), DestinationWidth,
                                                            DestinationHeight, nullptr, scale, scale, 0.0, 1.0, false,
                                                            means)
               .GetResultCode() != EResult_OK)
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(destination.size()));
}

// The same destination from OpenCV: resize (nearest or area), then gray to BGR where needed.
void BM_OpenCV(benchmark::State& state)
{
    cv::setNumThreads(1);
    const int zoom = static_cast<int>(state.range(0));
    const int channels = static_cast<int>(state.range(1));
    const int interpolation = state.range(2) != 0 ? cv::INTER_AREA : cv::INTER_NEAREST;
    const CBenchPage& page = Page(PageWidth(zoom), channels);
    cv::Mat resized, destination(DestinationHeight, DestinationWidth, CV_8UC3);
    const cv::Size size(static_cast<int>(DestinationWidth), static_cast<int>(DestinationHeight));
    for(auto _ : state)
    {
        if(channels == 1)
        {
            cv::resize(page.mat, resized, size, 0.0, 0.0, interpolation);
            cv::cvtColor(resized, destination, cv::COLOR_GRAY2BGR);
        }
        else
            cv::resize(page.mat, destination, size, 0.0, 0.0, interpolation);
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
    b->ArgNames({"zoom", "channels", "means"});
    for(int channels : {1, 3})
    {
        b->Args({1, channels, 0});
        b->Args({4, channels, 0});
        b->Args({0, channels, 0});
        b->Args({0, channels, 1});
    }
    b->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(BM_DisplayConversion)->Apply(Arguments);
BENCHMARK(BM_OpenCV)->Apply(Arguments);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
