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

// A narrow format with a wide argument outside ASCII: formatted as UTF-8, then widened.
void BM_LogWriteNarrowWithWideText(benchmark::State& state)
{
    LogToTemporaryFolder();
    long long line = 0;
    for(auto _ : state)
        benchmark::DoNotOptimize(
            CLog::Write("thread %d line %lld %S", state.thread_index(), ++line, L"Gr\u00FC\u00DFe"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWriteNarrowWithWideText)->Threads(1)->Threads(8)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
