// Cost of one CLog::Write on the caller's thread, from 1 and 8 threads at once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "CLog.h"

using namespace PixoriaLib::Base;

namespace
{
void LogToTemporaryFolder()
{
    static const bool done = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pixoria-log-bench";
        std::filesystem::remove_all(folder);
        CLog::SetLogPath(folder.wstring().c_str());
        CLog::SetLogBufferSize(256); // the default formats every line into a 64 Ki-character buffer
        return true;
    }();
    (void)done;
}

void BM_LogWrite(benchmark::State& state)
{
    LogToTemporaryFolder();
    long long line = 0;
    for(auto _ : state)
        benchmark::DoNotOptimize(CLog::Write(L"thread %d line %lld value %.3f", state.thread_index(), ++line, 0.5));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWrite)->Threads(1)->Threads(8)->UseRealTime();

void BM_LogWriteDefaultBuffer(benchmark::State& state)
{
    LogToTemporaryFolder();
    CLog::SetLogBufferSize(65536);
    long long line = 0;
    for(auto _ : state)
        benchmark::DoNotOptimize(CLog::Write(L"thread %d line %lld value %.3f", state.thread_index(), ++line, 0.5));
    state.SetItemsProcessed(state.iterations());
    CLog::SetLogBufferSize(256);
}
BENCHMARK(BM_LogWriteDefaultBuffer)->Threads(1)->Threads(8)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
