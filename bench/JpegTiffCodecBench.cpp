// The JPEG and TIFF codecs against OpenCV's imdecode and imencode on one 4000 x 3000 colour image,
// with the same settings on both sides: the same file bytes to decode, the same JPEG quality, the same
// TIFF compression (LZW with horizontal differencing, or none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
constexpr int Width = 4000;
constexpr int Height = 3000;

// A photograph-like picture: smooth shading, edges and a little grain, B, G, R.
const cv::Mat& Picture()
{
    static const cv::Mat picture = [] {
        cv::Mat made(Height, Width, CV_8UC3);
        unsigned int seed = 1;
        for(int y = 0; y < Height; ++y)
        {
            unsigned char* row = made.ptr<unsigned char>(y);
            for(int x = 0; x < Width; ++x)
            {
                seed = seed * 1103515245u + 12345u;
                const int grain = static_cast<int>((seed >> 16) % 9) - 4;
                const double shade = 0.5 + 0.5 * std::sin(x * 0.004) * std::cos(y * 0.003);
                const int edge = ((x / 250 + y / 200) % 2) * 40;
                for(int c = 0; c < 3; ++c)
                {
                    const int value = static_cast<int>(40 + 160 * shade + edge + 15 * c) + grain;
                    row[3 * x + c] = static_cast<unsigned char>(std::clamp(value, 0, 255));
                }
            }
        }
        return made;
    }();
    return picture;
}

// The same picture as a page with rows aligned to 4 bytes (12000 bytes per row: no padding).
const CQVImage& Page()
{
    static const CQVImage page = [] {
        const cv::Mat& picture = Picture();
        CQVImage made(Width, Height, picture.data, EPixelFormat_C3_U8, 4, static_cast<long long>(picture.step));
        made.AddExtraData(CQVImageExtraDataColor());
        return made;
    }();
    return page;
}

std::vector<unsigned char> OpenCvFile(const char* extension, const std::vector<int>& parameters)
{
    std::vector<unsigned char> file;
    cv::imencode(extension, Picture(), file, parameters);
    return file;
}

CQVImageFileData DataOf(const std::vector<unsigned char>& bytes)
{
    CQVImageFileData data;
    data.Alloc(static_cast<long long>(bytes.size()));
    std::memcpy(data.GetBuffer(), bytes.data(), bytes.size());
    return data;
}

const std::vector<int> JpegQuality50 = {cv::IMWRITE_JPEG_QUALITY, 50};
const std::vector<int> JpegQuality100 = {cv::IMWRITE_JPEG_QUALITY, 100};
const std::vector<int> TiffLzw = {cv::IMWRITE_TIFF_COMPRESSION, 5};
const std::vector<int> TiffPlain = {cv::IMWRITE_TIFF_COMPRESSION, 1};

void DecodeOurs(benchmark::State& state, const CQVImageCodecBase& codec, const std::vector<unsigned char>& file)
{
    CQVImageFileData data = DataOf(file);
    for(auto _ : state)
    {
        CQVImage image;
        if(codec.Decode(data, image, nullptr).IsFail())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.GetBuffer());
    }
}

void DecodeOpenCv(benchmark::State& state, const std::vector<unsigned char>& file)
{
    for(auto _ : state)
    {
        cv::Mat image = cv::imdecode(file, cv::IMREAD_UNCHANGED);
        if(image.empty())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.data);
    }
}

void EncodeOurs(benchmark::State& state, const CQVImageCodecBase& codec, bool compress, int level)
{
    const CQVImage& page = Page();
    for(auto _ : state)
    {
        CQVImageFileData data;
        if(codec.Encode(page, data, compress, level, nullptr).IsFail())
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(data.GetBuffer());
    }
}

void EncodeOpenCv(benchmark::State& state, const char* extension, const std::vector<int>& parameters)
{
    for(auto _ : state)
    {
        std::vector<unsigned char> file;
        if(!cv::imencode(extension, Picture(), file, parameters))
            state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(file.data());
    }
}
} // namespace

// JPEG: quality 50 (our level 1) and 100 (our level 0); decoding a file written at that quality.
static void BM_JpegDecodeQ50_Pixoria(benchmark::State& state)
{
    DecodeOurs(state, CQVImageCodecJPEG(), OpenCvFile(".jpg", JpegQuality50));
}
static void BM_JpegDecodeQ50_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, OpenCvFile(".jpg", JpegQuality50));
}
static void BM_JpegDecodeQ100_Pixoria(benchmark::State& state)
{
    DecodeOurs(state, CQVImageCodecJPEG(), OpenCvFile(".jpg", JpegQuality100));
}
static void BM_JpegDecodeQ100_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, OpenCvFile(".jpg", JpegQuality100));
}
static void BM_JpegEncodeQ50_Pixoria(benchmark::State& state)
{
    EncodeOurs(state, CQVImageCodecJPEG(), true, 1);
}
static void BM_JpegEncodeQ50_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".jpg", JpegQuality50);
}
static void BM_JpegEncodeQ100_Pixoria(benchmark::State& state)
{
    EncodeOurs(state, CQVImageCodecJPEG(), true, 0);
}
static void BM_JpegEncodeQ100_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".jpg", JpegQuality100);
}

// TIFF: LZW with horizontal differencing, and uncompressed; decoding the file OpenCV wrote.
static void BM_TiffDecodeLzw_Pixoria(benchmark::State& state)
{
    DecodeOurs(state, CQVImageCodecTIFF(), OpenCvFile(".tiff", TiffLzw));
}
static void BM_TiffDecodeLzw_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, OpenCvFile(".tiff", TiffLzw));
}
static void BM_TiffDecodePlain_Pixoria(benchmark::State& state)
{
    DecodeOurs(state, CQVImageCodecTIFF(), OpenCvFile(".tiff", TiffPlain));
}
static void BM_TiffDecodePlain_OpenCV(benchmark::State& state)
{
    DecodeOpenCv(state, OpenCvFile(".tiff", TiffPlain));
}
static void BM_TiffEncodeLzw_Pixoria(benchmark::State& state)
{
    EncodeOurs(state, CQVImageCodecTIFF(), true, 6);
}
static void BM_TiffEncodeLzw_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".tiff", TiffLzw);
}
static void BM_TiffEncodePlain_Pixoria(benchmark::State& state)
{
    EncodeOurs(state, CQVImageCodecTIFF(), false, 6);
}
static void BM_TiffEncodePlain_OpenCV(benchmark::State& state)
{
    EncodeOpenCv(state, ".tiff", TiffPlain);
}

BENCHMARK(BM_JpegDecodeQ50_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegDecodeQ50_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegDecodeQ100_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegDecodeQ100_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncodeQ50_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncodeQ50_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncodeQ100_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegEncodeQ100_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffDecodeLzw_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffDecodeLzw_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffDecodePlain_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffDecodePlain_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffEncodeLzw_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffEncodeLzw_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffEncodePlain_Pixoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiffEncodePlain_OpenCV)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
