// CQVString::Format against the C library's own formatting, for a typical short log line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cwchar>

#include "CQVString.h"

using PixoriaLib::Base::CQVString;

namespace
{
constexpr int Frame = 1234;
constexpr int Width = 2448;
constexpr int Height = 2048;
constexpr double Seconds = 0.0153;

void WideFormat(benchmark::State& state)
{
    CQVString<wchar_t> text;
    for(auto _ : state)
    {
        text.Format(L"frame %d: %dx%d in %.3f s (%s)", Frame, Width, Height, Seconds, L"camera-1");
        benchmark::DoNotOptimize(text.GetString());
    }
}
BENCHMARK(WideFormat);

void WideSwprintf(benchmark::State& state)
{
    wchar_t buffer[256];
    for(auto _ : state)
    {
        std::swprintf(buffer, 256, L"frame %d: %dx%d in %.3f s (%ls)", Frame, Width, Height, Seconds, L"camera-1");
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(WideSwprintf);

void NarrowFormat(benchmark::State& state)
{
    CQVString<char> text;
    for(auto _ : state)
    {
        text.Format("frame %d: %dx%d in %.3f s (%s)", Frame, Width, Height, Seconds, "camera-1");
        benchmark::DoNotOptimize(text.GetString());
    }
}
BENCHMARK(NarrowFormat);

void NarrowSnprintf(benchmark::State& state)
{
    char buffer[256];
    for(auto _ : state)
    {
        std::snprintf(buffer, 256, "frame %d: %dx%d in %.3f s (%s)", Frame, Width, Height, Seconds, "camera-1");
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(NarrowSnprintf);

// A fresh string per line, as code that builds one message and hands it on does.
void WideFormatNewString(benchmark::State& state)
{
    for(auto _ : state)
    {
        CQVString<wchar_t> text;
        text.Format(L"frame %d: %dx%d in %.3f s (%s)", Frame, Width, Height, Seconds, L"camera-1");
        benchmark::DoNotOptimize(text.GetString());
    }
}
BENCHMARK(WideFormatNewString);
} // namespace

BENCHMARK_MAIN();
