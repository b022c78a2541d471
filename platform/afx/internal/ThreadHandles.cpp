#include "ThreadHandles.h"

#include <map>

#include "CWinThread.h"
#include "WinBasics.h"

namespace PixoriaLib
{
namespace Afx
{
namespace
{
struct SThreadHandleTable
{
    std::mutex mutex;
    std::map<HANDLE, std::shared_ptr<SThreadRecord>> records;
    UINT_PTR next = 0x7A000;
};

SThreadHandleTable& Table()
{
    static SThreadHandleTable table;
    return table;
}
} // namespace

HANDLE RegisterThreadHandle(const std::shared_ptr<SThreadRecord>& record)
{
    SThreadHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    HANDLE handle = reinterpret_cast<HANDLE>(table.next);
    table.next += 4;
    table.records[handle] = record;
    return handle;
}

std::shared_ptr<SThreadRecord> FindThreadRecord(HANDLE handle)
{
    SThreadHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.records.find(handle);
    return found != table.records.end() ? found->second : nullptr;
}

void CloseThreadHandle(HANDLE handle)
{
    SThreadHandleTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.records.erase(handle);
}
} // namespace Afx
} // namespace PixoriaLib

using PixoriaLib::Afx::FindThreadRecord;
using PixoriaLib::Afx::SThreadRecord;

DWORD ResumeThread(HANDLE thread)
{
    std::shared_ptr<SThreadRecord> record = FindThreadRecord(thread);
    if(record == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    std::lock_guard<std::mutex> lock(record->mutex);
    const int previous = record->suspendCount;
    if(record->suspendCount > 0 && --record->suspendCount == 0)
    {
        record->changed.notify_all();
    }
    return static_cast<DWORD>(previous);
}

DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds)
{
    std::shared_ptr<SThreadRecord> record = FindThreadRecord(thread);
    if(record == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> lock(record->mutex);
    const auto finished = [&record]() { return record->finished; };
    if(milliseconds == INFINITE)
    {
        record->changed.wait(lock, finished);
        return WAIT_OBJECT_0;
    }
    return record->changed.wait_for(lock, std::chrono::milliseconds(milliseconds), finished) ? WAIT_OBJECT_0
                                                                                             : WAIT_TIMEOUT;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode)
{
    std::shared_ptr<SThreadRecord> record = FindThreadRecord(thread);
    if(record == nullptr || exitCode == nullptr)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(record->mutex);
    *exitCode = record->finished ? record->exitCode : STILL_ACTIVE;
    return TRUE;
}
