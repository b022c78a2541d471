// The shared progress record of one load or save of image files: the worker writes what it does and
// how far it has come; another thread reads it and may request an abort, which the worker answers with
// EResult_Abort at its next check.
#pragma once

#include <atomic>

#include "CQVBase.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
// The flags, action and counters are single fields written by the worker and read by other threads
// without a lock (a reader may see a slightly older counter). The file path, Clear and Assign take the
// object's CQVBase lock by polling it with 1 ms sleeps.
class PIXORIALIB_API CQVImageFileWorkStatus : public CQVBase
{
public:
    enum EAction : int
    {
        EAction_None = 0,
        EAction_Allocating = 1,
        EAction_Reading = 2,
        EAction_Validating = 3,
        EAction_Decoding = 4,
        EAction_Encoding = 5,
        EAction_Writing = 6,
    };

    CQVImageFileWorkStatus();
    CQVImageFileWorkStatus(const CQVImageFileWorkStatus& other);
    explicit CQVImageFileWorkStatus(const CQVImageFileWorkStatus* other);
    CQVImageFileWorkStatus& operator=(const CQVImageFileWorkStatus& other);
    ~CQVImageFileWorkStatus() override;

    PIXORIA_DECLARE_OBJECT()

    // Copies every field of other (locking only this object); EResult_NullPointer for null.
    virtual const CResult Assign(const CQVImageFileWorkStatus* other);
    virtual const CResult Assign(const CQVImageFileWorkStatus& other);
    // Both flags false, action 0, the six counters 0, the path empty; EResult_OK.
    virtual const CResult Clear();
    virtual const CResult Abort();
    virtual bool IsAbort() const;
    // Setting it false also clears the abort flag and the action.
    virtual void SetBusy(bool busy);
    virtual bool IsBusy() const;
    virtual void SetCurrentAction(EAction action);
    virtual EAction GetCurrentAction() const;
    // Pages (or frames) to process.
    virtual void SetTotalCount(long long count);
    virtual long long GetTotalCount() const;
    virtual void SetTotalCountOfFiles(long long count);
    virtual long long GetTotalCountOfFiles() const;
    virtual void SetTotalSizeBytes(long long bytes);
    virtual long long GetTotalSizeBytes() const;
    virtual void SetCurrentNumber(long long number);
    virtual long long GetCurrentNumber() const;
    virtual void SetCurrentNumberOfFiles(long long number);
    virtual long long GetCurrentNumberOfFiles() const;
    virtual void SetCurrentSizeBytes(long long bytes);
    virtual long long GetCurrentSizeBytes() const;
    virtual const CResult SetFilePath(const CQVString<wchar_t>& path);
    virtual CQVString<wchar_t> GetFilePath() const;

private:
    void WaitForLock() const;

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_abort{false};
    std::atomic<EAction> m_currentAction{EAction_None};
    std::atomic<long long> m_totalCount{0};
    std::atomic<long long> m_totalCountOfFiles{0};
    std::atomic<long long> m_totalSizeBytes{0};
    std::atomic<long long> m_currentNumber{0};
    std::atomic<long long> m_currentNumberOfFiles{0};
    std::atomic<long long> m_currentSizeBytes{0};
    CQVString<wchar_t> m_filePath;
};
} // namespace Base
} // namespace PixoriaLib
