// BMP and PNG decode and encode of a 4000 x 3000 colour image, beside OpenCV's imdecode and imencode
// with the same settings (PNG: zlib level 6, the Sub filter, zlib's default strategy).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cstring>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecBMP.h"
#include "CQVImageCodecPNG.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
constexpr int Width = 4000;
constexpr int Height = 3000;
constexpr int PngLevel = 6;

// A photograph-like colour picture: smooth shading with a little noise, so that deflate has about
// the work of a real photograph.
cv::Mat MakePicture()
{
    cv::Mat picture(Height, Width, CV_8UC3);
    unsigned noise = 12345;
    for(int y = 0; y < Height; ++y)
    {
        unsigned char* row = picture.ptr<unsigned char>(y);
        for(int x = 0; x < Width; ++x)
        {
            noise = noise * 1103515245u + 12345u;
            const int jitter = static_cast<int>(noise >> 28) - 8;
            row[3 * x] = static_cast<unsigned char>((x / 16 + y / 24 + jitter) & 0xFF);
            row[3 * x + 1] = static_cast<unsigned char>(((x + y) / 20 + jitter / 2) & 0xFF);
            row[3 * x + 2] = static_cast<unsigned char>((y / 12 - x / 40 + jitter) & 0xFF);
        }
    }
    return picture;
}

const cv::Mat& Picture()
{
    static const cv::Mat picture = MakePicture();
    return picture;
}

// The same pixels as a page (rows of 12000 bytes need no padding).
const CQVImage& Page()
{
    static const CQVImage page(Width, Height, Picture().data,
                               CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false), 4,
                               static_cast<long long>(Picture().step));
    return page;
}

CQVImageFileData Encoded(const CQVImageCodecBase& codec)
{
    CQVImageFileData data;
    codec.Encode(Page(), data, true, PngLevel, nullptr);
    return data;
}

void EncodeLibrary(benchmark::State& state, const CQVImageCodecBase& codec)
{
    CQVImageFileData data;
    for(auto _ : state)
    {
        if(!codec.Encode(Page(), data, true, PngLevel, nullptr).IsOK())
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(data.GetBuffer());
    }
    state.counters["bytes"] = static_cast<double>(data.GetBufferSize());
}

void DecodeLibrary(benchmark::State& state, const CQVImageCodecBase& codec)
{
    CQVImageFileData data = Encoded(codec);
    CQVImage image;
    for(auto _ : state)
    {
        if(!codec.Decode(data, image, nullptr).IsOK())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.GetBuffer());
    }
}

void EncodeOpenCv(benchmark::State& state, const char* extension, const std::vector<int>& parameters)
{
    std::vector<unsigned char> file;
    for(auto _ : state)
    {
        if(!cv::imencode(extension, Picture(), file, parameters))
            state.SkipWithError("imencode failed");
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}

void DecodeOpenCv(benchmark::State& state, const char* extension, const std::vector<int>& parameters)
{
    std::vector<unsigned char> file;
    cv::imencode(extension, Picture(), file, parameters);
    for(auto _ : state)
    {
        cv::Mat picture = cv::imdecode(file, cv::IMREAD_UNCHANGED);
        if(picture.empty())
            state.SkipWithError("imdecode failed");
        benchmark::DoNotOptimize(picture.data);
    }
}

const std::vector<int> PngParameters = {cv::IMWRITE_PNG_COMPRESSION, PngLevel};

void Bmp_Decode_Library(benchmark::State& state)
{
    DecodeLibrary(state, CQVImageCodecBMP());
}
void Bmp_Decode_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, ".bmp", {});
}
void Bmp_Encode_Library(benchmark::State& state)
{
    EncodeLibrary(state, CQVImageCodecBMP());
}
void Bmp_Encode_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".bmp", {});
}
void Png_Decode_Library(benchmark::State& state)
{
    DecodeLibrary(state, CQVImageCodecPNG());
}
void Png_Decode_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, ".png", PngParameters);
}
void Png_Encode_Library(benchmark::State& state)
{
    EncodeLibrary(state, CQVImageCodecPNG());
}
void Png_Encode_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".png", PngParameters);
}
} // namespace

BENCHMARK(Bmp_Decode_Library)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Bmp_Decode_OpenCV)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Bmp_Encode_Library)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Bmp_Encode_OpenCV)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Png_Decode_Library)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Png_Decode_OpenCV)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Png_Encode_Library)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(Png_Encode_OpenCV)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
