// The handles of the framework's threads: a record per thread that the thread object and waiters share.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "WinTypes.h"

namespace PixoriaLib
{
namespace Afx
{
struct SThreadRecord
{
    std::mutex mutex;
    std::condition_variable changed;
    DWORD threadId = 0;
    bool started = false; // the thread runs and its queue exists
    int suspendCount = 0; // the thread waits before its own work while this is above 0
    bool finished = false;
    DWORD exitCode = 0x103; // STILL_ACTIVE
};

// A handle value for the record (never a pointer, so that a closed handle cannot reach freed memory).
HANDLE RegisterThreadHandle(const std::shared_ptr<SThreadRecord>& record);
std::shared_ptr<SThreadRecord> FindThreadRecord(HANDLE handle);
// The thread object lets its handle go (the record lives on while the thread runs).
void CloseThreadHandle(HANDLE handle);
} // namespace Afx
} // namespace PixoriaLib
