// Thumbnails of an 8000 x 8000 page of three unsigned 8-bit channels, stored plain and compressed.
// The files are written once into the temporary folder (they stay in the page cache, so "reading"
// here is reading from memory the system already holds) and removed at the end.
#include "CQVImageDataFile.h"
#include "CQVImageDecoder.h"
#include "CThumbnailFileMaker.h"
#include "QvifTestWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr std::int64_t Side = 8000;

struct BenchFiles
{
    std::string folder;
    std::string plainV6;
    std::string compressedV6;
    std::string plainV5;

    BenchFiles()
    {
        folder = (std::filesystem::temp_directory_path() / ("pixoria-thumbnail-bench-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder);
        QvifTest::Page page;
        page.width = Side;
        page.height = Side;
        page.pixelFormat = QvifTest::Format(8, 0, 3);
        page.alignByte = 4;
        page.widthStep = QvifTest::RowStride(Side, page.pixelFormat, 4);
        page.pixels.resize(static_cast<std::size_t>(page.widthStep * Side));
        // A smooth picture with some texture, as camera images are.
        for(std::int64_t y = 0; y < Side; ++y)
        {
            std::uint8_t* row = page.pixels.data() + y * page.widthStep;
            for(std::int64_t x = 0; x < Side; ++x)
            {
                row[3 * x + 0] = static_cast<std::uint8_t>((x / 32 + y / 64) & 0xFF);
                row[3 * x + 1] = static_cast<std::uint8_t>(((x ^ y) >> 5) & 0xFF);
                row[3 * x + 2] = static_cast<std::uint8_t>((x * 7 + y * 3) >> 8);
            }
        }
        plainV6 = Write("plain-v6.qvif", QvifTest::WriteFile(6, false, {page}));
        compressedV6 = Write("compressed-v6.qvif", QvifTest::WriteFile(6, true, {page}));
        plainV5 = Write("plain-v5.qvif", QvifTest::WriteFile(5, false, {page}));
    }
    ~BenchFiles() { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

const BenchFiles& Files()
{
    static const BenchFiles files;
    return files;
}

void Thumbnail(benchmark::State& state, const std::string& path)
{
    for(auto _ : state)
    {
        std::ifstream input(path, std::ios::binary);
        VantoriumThumbnail::CQVImageDataFile source(&input);
        VantoriumThumbnail::CQVImageDecoder decoder(&source);
        if(!decoder.GetThumbBits())
            state.SkipWithError("no thumbnail");
        benchmark::DoNotOptimize(decoder.GetThumbBits());
    }
    state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void BM_ThumbnailPlainV6(benchmark::State& state)
{
    Thumbnail(state, Files().plainV6);
}
void BM_ThumbnailCompressedV6(benchmark::State& state)
{
    Thumbnail(state, Files().compressedV6);
}
// Versions 1 to 5 guard the whole file with one digest: the whole file is read and hashed.
void BM_ThumbnailPlainV5(benchmark::State& state)
{
    Thumbnail(state, Files().plainV5);
}

// Reading the whole plain file once, in 1 MiB pieces: the cost of reading the file alone.
void BM_ReadWholePlainFile(benchmark::State& state)
{
    std::vector<char> buffer(1 << 20);
    for(auto _ : state)
    {
        std::ifstream input(Files().plainV5, std::ios::binary);
        while(input.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || input.gcount() > 0)
            benchmark::DoNotOptimize(buffer.data());
    }
}

// What the thumbnailer program does: the thumbnail and its PNG file.
void BM_ThumbnailFilePlainV6(benchmark::State& state)
{
    const std::string output = Files().folder + "/out.png";
    for(auto _ : state)
        if(VantoriumThumbnail::CThumbnailFileMaker::MakeThumbnailFile(Files().plainV6, output).IsFail())
            state.SkipWithError("no thumbnail file");
}
} // namespace

BENCHMARK(BM_ThumbnailPlainV6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailCompressedV6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailPlainV5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholePlainFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailFilePlainV6)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
