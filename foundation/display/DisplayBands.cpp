#include "DisplayBands.h"

#include <omp.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "CProcessingUnitManager.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// Below this much work a band's start on another thread costs more than it saves.
constexpr long long MinimumParallelWork = 1LL << 18;
constexpr int MaximumThreads = 16;
constexpr long long BandsPerThread = 4;
constexpr long long MinimumBandRows = 16;

int ThreadLimit()
{
    if(omp_in_parallel())
        return 1;
    const int limit = Base::CProcessingUnitManager::GetMaxThreadLimit();
    return limit < 1 ? 1 : (limit > MaximumThreads ? MaximumThreads : limit);
}

// The display's workers: up to fifteen threads, started on first use, that help the calling thread
// through the bands of one conversion. Bands are taken one at a time from a shared counter and the
// caller takes them too, so a worker that the system does not run in time delays nothing: the
// caller waits only for bands that were started. One conversion at a time uses the workers; a
// conversion that finds them busy (another view painting) draws its bands alone.
class CDisplayWorkers
{
public:
    static CDisplayWorkers& Instance()
    {
        // Never destroyed: the workers sleep until the process ends.
        static CDisplayWorkers* workers = new CDisplayWorkers();
        return *workers;
    }

    void Run(long long bands, int threads, void (*body)(void*, long long), void* context)
    {
        std::unique_lock<std::mutex> busy(m_busy, std::try_to_lock);
        if(!busy.owns_lock() || !StartWorkers(threads - 1))
        {
            for(long long band = 0; band < bands; ++band)
                body(context, band);
            return;
        }
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_body = body;
            m_context = context;
            m_bands = bands;
            m_next.store(0);
            m_done.store(0);
            m_active = true;
            ++m_generation;
        }
        m_wake.notify_all();
        TakeBands();
        std::unique_lock<std::mutex> hold(m_mutex);
        m_active = false;
        m_finished.wait(hold, [this] { return m_done.load() == m_bands && m_helping == 0; });
    }

private:
    bool StartWorkers(int count)
    {
        try
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            while(static_cast<int>(m_threads.size()) < count)
                m_threads.emplace_back([this] { Work(); }).detach();
        }
        catch(...)
        {
        }
        return !m_threads.empty();
    }

    void TakeBands()
    {
        for(;;)
        {
            const long long band = m_next.fetch_add(1);
            if(band >= m_bands)
                return;
            m_body(m_context, band);
            m_done.fetch_add(1);
        }
    }

    void Work()
    {
        unsigned long long seen = 0;
        std::unique_lock<std::mutex> hold(m_mutex);
        for(;;)
        {
            m_wake.wait(hold, [&] { return m_active && m_generation != seen; });
            seen = m_generation;
            ++m_helping;
            hold.unlock();
            TakeBands();
            hold.lock();
            --m_helping;
            m_finished.notify_all();
        }
    }

    std::mutex m_busy;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::vector<std::thread> m_threads;
    void (*m_body)(void*, long long) = nullptr;
    void* m_context = nullptr;
    long long m_bands = 0;
    std::atomic<long long> m_next{0};
    std::atomic<long long> m_done{0};
    bool m_active = false;
    unsigned long long m_generation = 0;
    int m_helping = 0;
};
} // namespace

long long DisplayBandCount(const sSamplingTables& tables, long long workBytes)
{
    if(workBytes < MinimumParallelWork)
        return 1;
    const int threads = ThreadLimit();
    if(threads <= 1)
        return 1;
    long long bands = threads * BandsPerThread;
    if(bands > tables.Rows() / MinimumBandRows)
        bands = tables.Rows() / MinimumBandRows;
    return bands < 1 ? 1 : bands;
}

unsigned char* DisplayThreadScratch(long long bytes)
{
    thread_local std::unique_ptr<unsigned char[]> scratch;
    thread_local long long size = 0;
    if(bytes > size)
    {
        scratch.reset(new (std::nothrow) unsigned char[static_cast<size_t>(bytes)]);
        size = scratch ? bytes : 0;
    }
    return scratch.get();
}

void RunDisplayBands(long long bands, void (*body)(void*, long long), void* context)
{
    CDisplayWorkers::Instance().Run(bands, ThreadLimit(), body, context);
}
} // namespace Foundation
} // namespace PixoriaLib
