// Helpers of the window-layer benchmarks.
#pragma once

#include "WinApi.h"

namespace BenchSupport
{
// Handles every message of the calling thread; running out of them presents changed windows.
inline void PumpMessages()
{
    MSG message;
    while(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        DispatchMessageW(&message);
    }
}
} // namespace BenchSupport
