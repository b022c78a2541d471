// Runs functions on one dedicated worker thread: the caller hands over a function, blocks until the
// worker has run it and receives its result. Calls from many threads are served one at a time, in the
// order they arrived.
#pragma once

#include <functional>

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class CInternalThreadExecution;

class PIXORIALIB_API CThreadExecution : public CQVBase
{
public:
    CThreadExecution();
    CThreadExecution(const CThreadExecution&) = delete;
    CThreadExecution& operator=(const CThreadExecution&) = delete;
    // Terminates the worker; requests still queued get 4.
    ~CThreadExecution() override;

    long long GetClassType() const override;

    // Starts the worker when none runs; always 0.
    virtual const CResult Initialize();
    virtual bool IsInitialized() const;
    // Stops the worker after the request it is running; queued requests get 4 without being run.
    // Always 0. Must not be called from a function that the worker runs.
    virtual const CResult Terminate();
    // 4 when no worker runs, otherwise the function's result (-1 for an empty function, 57 when it
    // throws). Must not be called from a function that the worker runs.
    virtual const CResult Execute(const std::function<CResult()>& function);

private:
    CInternalThreadExecution* m_execution;
};
} // namespace Base
} // namespace PixoriaLib
