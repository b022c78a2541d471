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
    // Terminates the worker; requests still queued get EResult_NeedToInitialize.
    ~CThreadExecution() override;

    long long GetClassType() const override;

    // Starts the worker when none runs; always EResult_OK.
    virtual const CResult Initialize();
    virtual bool IsInitialized() const;
    // Stops the worker after the request it is running; queued requests get
    // EResult_NeedToInitialize without being run. Always EResult_OK. Must not be called from a
    // function that the worker runs.
    virtual const CResult Terminate();
    // EResult_NeedToInitialize when no worker runs, otherwise the function's result
    // (EResult_UnknownError for an empty function, EResult_FailedToExecute when it throws). Must
    // not be called from a function that the worker runs.
    virtual const CResult Execute(const std::function<CResult()>& function);

private:
    CInternalThreadExecution* m_execution;
};
} // namespace Base
} // namespace PixoriaLib
