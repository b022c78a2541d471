#include "CThreadExecution.h"

#include <atomic>
#include <deque>
#include <future>
#include <new>
#include <typeinfo>

#include "CThreadUtilities.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// A request lives on the stack of the thread that called Execute.
struct SExecutionRequest
{
    explicit SExecutionRequest(const std::function<CResult()>& f) : function(f) {}
    const std::function<CResult()>& function;
    CResult result;
    std::atomic<bool> done{false};
};
} // namespace

// The worker's state; its CQVBase lock guards the queue and the worker handle and is always taken by
// polling, so the worker, which only ever tries it, never blocks on it.
class CInternalThreadExecution : public CQVBase
{
public:
    ~CInternalThreadExecution() override = default;
    long long GetClassType() const override
    {
        return static_cast<long long>(typeid(CInternalThreadExecution).hash_code());
    }

    virtual bool IsRunning() const { return running.load(); }

    void WaitForLock() const
    {
        while(!TryLock())
            CThreadUtilities::Sleep(1);
    }

    void Run()
    {
        while(running.load())
        {
            SExecutionRequest* request = nullptr;
            if(TryLock())
            {
                if(!queue.empty())
                {
                    request = queue.front();
                    queue.pop_front();
                }
                Unlock();
            }
            if(request)
            {
                if(request->function)
                {
                    try
                    {
                        request->result = request->function().GetResult();
                    }
                    catch(...)
                    {
                        request->result = EResult_FailedToExecute;
                    }
                }
                request->done.store(true);
            }
            CThreadUtilities::Sleep(1);
        }
        running.store(false);
        stopped.store(true);
    }

    std::atomic<bool> running{false};
    std::atomic<bool> stopped{false};
    std::future<void> worker;
    bool hasWorker = false;
    std::deque<SExecutionRequest*> queue;
};

CThreadExecution::CThreadExecution() : m_execution(new CInternalThreadExecution())
{
}

CThreadExecution::~CThreadExecution()
{
    Terminate();
    delete m_execution;
}

long long CThreadExecution::GetClassType() const
{
    return static_cast<long long>(typeid(CThreadExecution).hash_code());
}

const CResult CThreadExecution::Initialize()
{
    CInternalThreadExecution& state = *m_execution;
    state.WaitForLock();
    if(!state.hasWorker)
    {
        state.running.store(true);
        state.stopped.store(false);
        try
        {
            state.worker = std::async(std::launch::async, [&state]() { state.Run(); });
            state.hasWorker = true;
        }
        catch(...)
        {
            // No thread could be started: the object stays without a worker.
            state.running.store(false);
            state.stopped.store(true);
        }
    }
    state.Unlock();
    return EResult_OK;
}

bool CThreadExecution::IsInitialized() const
{
    return m_execution->IsRunning();
}

const CResult CThreadExecution::Terminate()
{
    CInternalThreadExecution& state = *m_execution;
    state.WaitForLock();
    if(state.hasWorker)
    {
        state.running.store(false);
        while(!state.stopped.load())
            CThreadUtilities::Sleep(1);
        state.worker.get();
        for(SExecutionRequest* request : state.queue)
        {
            request->result = EResult_NeedToInitialize;
            request->done.store(true);
        }
        state.queue.clear();
        state.hasWorker = false;
    }
    state.Unlock();
    return EResult_OK;
}

const CResult CThreadExecution::Execute(const std::function<CResult()>& function)
{
    CInternalThreadExecution& state = *m_execution;
    SExecutionRequest request(function);
    state.WaitForLock();
    if(!state.hasWorker || !state.running.load())
    {
        state.Unlock();
        return EResult_NeedToInitialize;
    }
    try
    {
        state.queue.push_back(&request);
    }
    catch(const std::bad_alloc&)
    {
        state.Unlock();
        return EResult_NotEnoughMemory;
    }
    state.Unlock();
    while(!request.done.load())
        CThreadUtilities::Sleep(1);
    return request.result;
}
} // namespace Base
} // namespace PixoriaLib
