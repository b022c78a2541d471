// Writing and reading an 8000 x 8000 three-channel 8-bit image (192 MB) as a QVIF file: raw against
// fwrite/fread of the same bytes, compressed against zlib's compress2/uncompress called directly at
// the same level.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
constexpr long long Side = 8000;
constexpr int Level = 6;

// A camera-like picture: smooth gradients with a little noise, so that compression has work to do
// without being trivial.
const CQVImage& Picture()
{
    static const CQVImage image = [] {
        CQVImage picture(Side, Side, CMultiVar<int>(0), EPixelFormat_C3_U8);
        unsigned char* pixels = const_cast<unsigned char*>(picture.GetBuffer());
        const long long step = picture.GetWidthStepByte();
        unsigned noise = 12345;
        for(long long y = 0; y < Side; ++y)
            for(long long x = 0; x < Side; ++x)
            {
                noise = noise * 1664525u + 1013904223u;
                unsigned char* pixel = pixels + y * step + 3 * x;
                pixel[0] = static_cast<unsigned char>((x / 32 + (noise >> 29)) & 0xFF);
                pixel[1] = static_cast<unsigned char>((y / 32 + (noise >> 30)) & 0xFF);
                pixel[2] = static_cast<unsigned char>(((x + y) / 64) & 0xFF);
            }
        return picture;
    }();
    return image;
}

std::string FilePath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

std::wstring WidePath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).wstring();
}

struct CFree
{
    void operator()(void* block) const { std::free(block); }
};

// The image's encode into a file data (its buffer reused from one round to the next, as when an
// image is saved again) and the file write.
void QvifWriteRaw(benchmark::State& state)
{
    const CQVImage& image = Picture();
    const CQVImageCodecQVIF codec;
    CQVImageFileData data;
    const std::wstring path = WidePath("pixoria-bench-raw.qvif");
    for(auto _ : state)
    {
        if(!codec.Encode(image, data, false, 0, nullptr).IsOK() || !data.Write(path.c_str()).IsOK())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * image.GetImageSizeByte());
    std::filesystem::remove(std::filesystem::path(path));
}

void FwriteRaw(benchmark::State& state)
{
    const CQVImage& image = Picture();
    const std::string path = FilePath("pixoria-bench-raw.bin");
    for(auto _ : state)
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if(!file || std::fwrite(image.GetBuffer(), 1, static_cast<size_t>(image.GetImageSizeByte()), file) !=
                        static_cast<size_t>(image.GetImageSizeByte()))
            state.SkipWithError("fwrite failed");
        if(file)
            std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * image.GetImageSizeByte());
    std::filesystem::remove(path);
}

// Reading the file into a new image: delay load, so that the pixels go from the file straight into
// the page (digests of the header and the page head checked).
void QvifReadRaw(benchmark::State& state)
{
    const CQVImageCodecQVIF codec;
    const std::wstring path = WidePath("pixoria-bench-read.qvif");
    {
        CQVImageFileData data;
        codec.Encode(Picture(), data, false, 0, nullptr);
        data.Write(path.c_str());
    }
    for(auto _ : state)
    {
        CQVImageFileData data;
        CQVImage image;
        if(!data.Read(CQVString<wchar_t>(path.c_str()), 0, nullptr, true).IsOK() ||
           !codec.Decode(data, image, nullptr).IsOK())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(image.GetBuffer());
    }
    state.SetBytesProcessed(state.iterations() * Picture().GetImageSizeByte());
    std::filesystem::remove(std::filesystem::path(path));
}

void FreadRaw(benchmark::State& state)
{
    const long long size = Picture().GetImageSizeByte();
    const std::string path = FilePath("pixoria-bench-read.bin");
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(Picture().GetBuffer(), 1, static_cast<size_t>(size), file);
        std::fclose(file);
    }
    for(auto _ : state)
    {
        std::unique_ptr<unsigned char, CFree> pixels(
            static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size))));
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if(!file || std::fread(pixels.get(), 1, static_cast<size_t>(size), file) != static_cast<size_t>(size))
            state.SkipWithError("fread failed");
        if(file)
            std::fclose(file);
        benchmark::DoNotOptimize(pixels.get());
    }
    state.SetBytesProcessed(state.iterations() * size);
    std::filesystem::remove(path);
}

// Compressed: the encode alone (compress2 of the page head and of the pixels) against compress2 of
// the pixels into a buffer of compressBound's size.
void QvifEncodeCompressed(benchmark::State& state)
{
    const CQVImage& image = Picture();
    const CQVImageCodecQVIF codec;
    for(auto _ : state)
    {
        CQVImageFileData data;
        if(!codec.Encode(image, data, true, Level, nullptr).IsOK())
            state.SkipWithError("encode failed");
        state.counters["bytes"] = static_cast<double>(data.GetBufferSize());
    }
    state.SetBytesProcessed(state.iterations() * image.GetImageSizeByte());
}

void Compress2(benchmark::State& state)
{
    const CQVImage& image = Picture();
    const uLong size = static_cast<uLong>(image.GetImageSizeByte());
    for(auto _ : state)
    {
        uLongf length = compressBound(size);
        std::unique_ptr<unsigned char, CFree> stream(static_cast<unsigned char*>(std::malloc(length)));
        if(compress2(stream.get(), &length, image.GetBuffer(), size, Level) != Z_OK)
            state.SkipWithError("compress2 failed");
        state.counters["bytes"] = static_cast<double>(length);
    }
    state.SetBytesProcessed(state.iterations() * image.GetImageSizeByte());
}

const std::string& CompressedFile()
{
    static const std::string file = [] {
        const CQVImageCodecQVIF codec;
        CQVImageFileData data;
        codec.Encode(Picture(), data, true, Level, nullptr);
        return std::string(reinterpret_cast<const char*>(data.GetBuffer()), static_cast<size_t>(data.GetBufferSize()));
    }();
    return file;
}

void QvifDecodeCompressed(benchmark::State& state)
{
    const std::string& file = CompressedFile();
    const CQVImageCodecQVIF codec;
    CQVImageFileData data;
    data.Alloc(static_cast<long long>(file.size()));
    std::memcpy(data.GetBuffer(), file.data(), file.size());
    for(auto _ : state)
    {
        CQVImage image;
        if(!codec.Decode(data, image, nullptr).IsOK())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.GetBuffer());
    }
    state.SetBytesProcessed(state.iterations() * Picture().GetImageSizeByte());
}

void Uncompress(benchmark::State& state)
{
    const CQVImage& image = Picture();
    const uLong size = static_cast<uLong>(image.GetImageSizeByte());
    uLongf length = compressBound(size);
    std::vector<unsigned char> stream(length);
    compress2(stream.data(), &length, image.GetBuffer(), size, Level);
    for(auto _ : state)
    {
        std::unique_ptr<unsigned char, CFree> pixels(static_cast<unsigned char*>(std::malloc(size)));
        uLongf produced = size;
        if(uncompress(pixels.get(), &produced, stream.data(), length) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(pixels.get());
    }
    state.SetBytesProcessed(state.iterations() * image.GetImageSizeByte());
}
} // namespace

BENCHMARK(QvifWriteRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(FwriteRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(QvifReadRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(FreadRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(QvifEncodeCompressed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Compress2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QvifDecodeCompressed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Uncompress)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
