#include "CQVImageFileWorkStatus.h"

#include <utility>

#include "CThreadUtilities.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageFileWorkStatus::CQVImageFileWorkStatus()
{
    Clear();
}

CQVImageFileWorkStatus::CQVImageFileWorkStatus(const CQVImageFileWorkStatus& other) : CQVImageFileWorkStatus()
{
    Assign(&other);
}

CQVImageFileWorkStatus::CQVImageFileWorkStatus(const CQVImageFileWorkStatus* other) : CQVImageFileWorkStatus()
{
    Assign(other);
}

CQVImageFileWorkStatus& CQVImageFileWorkStatus::operator=(const CQVImageFileWorkStatus& other)
{
    Assign(&other);
    return *this;
}

CQVImageFileWorkStatus::~CQVImageFileWorkStatus() = default;

PIXORIA_DEFINE_OBJECT(CQVImageFileWorkStatus)

void CQVImageFileWorkStatus::WaitForLock() const
{
    while(!TryLock())
        CThreadUtilities::Sleep(1);
}

const CResult CQVImageFileWorkStatus::Assign(const CQVImageFileWorkStatus& other)
{
    return Assign(&other);
}

const CResult CQVImageFileWorkStatus::Assign(const CQVImageFileWorkStatus* other)
{
    if(!other)
        return EResult_NullPointer;
    if(other == this)
        return EResult_OK;
    const CQVString<wchar_t> path = other->GetFilePath();
    WaitForLock();
    m_busy.store(other->m_busy.load());
    m_abort.store(other->m_abort.load());
    m_currentAction.store(other->m_currentAction.load());
    m_totalCount.store(other->m_totalCount.load());
    m_totalCountOfFiles.store(other->m_totalCountOfFiles.load());
    m_totalSizeBytes.store(other->m_totalSizeBytes.load());
    m_currentNumber.store(other->m_currentNumber.load());
    m_currentNumberOfFiles.store(other->m_currentNumberOfFiles.load());
    m_currentSizeBytes.store(other->m_currentSizeBytes.load());
    m_filePath = path;
    Unlock();
    return EResult_OK;
}

const CResult CQVImageFileWorkStatus::Clear()
{
    WaitForLock();
    m_busy.store(false);
    m_abort.store(false);
    m_currentAction.store(EAction_None);
    m_totalCount.store(0);
    m_totalCountOfFiles.store(0);
    m_totalSizeBytes.store(0);
    m_currentNumber.store(0);
    m_currentNumberOfFiles.store(0);
    m_currentSizeBytes.store(0);
    m_filePath.Clear();
    Unlock();
    return EResult_OK;
}

const CResult CQVImageFileWorkStatus::Abort()
{
    m_abort.store(true);
    return EResult_OK;
}

bool CQVImageFileWorkStatus::IsAbort() const
{
    return m_abort.load();
}

void CQVImageFileWorkStatus::SetBusy(bool busy)
{
    m_busy.store(busy);
    if(!busy)
    {
        m_abort.store(false);
        m_currentAction.store(EAction_None);
    }
}

bool CQVImageFileWorkStatus::IsBusy() const
{
    return m_busy.load();
}

void CQVImageFileWorkStatus::SetCurrentAction(EAction action)
{
    m_currentAction.store(action);
}

CQVImageFileWorkStatus::EAction CQVImageFileWorkStatus::GetCurrentAction() const
{
    return m_currentAction.load();
}

void CQVImageFileWorkStatus::SetTotalCount(long long count)
{
    m_totalCount.store(count);
}

long long CQVImageFileWorkStatus::GetTotalCount() const
{
    return m_totalCount.load();
}

void CQVImageFileWorkStatus::SetTotalCountOfFiles(long long count)
{
    m_totalCountOfFiles.store(count);
}

long long CQVImageFileWorkStatus::GetTotalCountOfFiles() const
{
    return m_totalCountOfFiles.load();
}

void CQVImageFileWorkStatus::SetTotalSizeBytes(long long bytes)
{
    m_totalSizeBytes.store(bytes);
}

long long CQVImageFileWorkStatus::GetTotalSizeBytes() const
{
    return m_totalSizeBytes.load();
}

void CQVImageFileWorkStatus::SetCurrentNumber(long long number)
{
    m_currentNumber.store(number);
}

long long CQVImageFileWorkStatus::GetCurrentNumber() const
{
    return m_currentNumber.load();
}

void CQVImageFileWorkStatus::SetCurrentNumberOfFiles(long long number)
{
    m_currentNumberOfFiles.store(number);
}

long long CQVImageFileWorkStatus::GetCurrentNumberOfFiles() const
{
    return m_currentNumberOfFiles.load();
}

void CQVImageFileWorkStatus::SetCurrentSizeBytes(long long bytes)
{
    m_currentSizeBytes.store(bytes);
}

long long CQVImageFileWorkStatus::GetCurrentSizeBytes() const
{
    return m_currentSizeBytes.load();
}

const CResult CQVImageFileWorkStatus::SetFilePath(const CQVString<wchar_t>& path)
{
    CQVString<wchar_t> copy(path);
    WaitForLock();
    m_filePath = std::move(copy);
    Unlock();
    return EResult_OK;
}

CQVString<wchar_t> CQVImageFileWorkStatus::GetFilePath() const
{
    WaitForLock();
    CQVString<wchar_t> path(m_filePath);
    Unlock();
    return path;
}
} // namespace Base
} // namespace PixoriaLib
