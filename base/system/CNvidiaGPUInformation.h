// Facts of the NVIDIA graphics processors, and locking of their clocks.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CNvidiaGPUState;

// Read through NVIDIA's management library ("libnvidia-ml.so.1"), loaded at first use and kept for
// the life of the process. Without it the count is 0 and every query answers its fallback. GPU
// indices run from 0 to GetCount() - 1; an index beyond gives the fallback without a library call.
class PIXORIALIB_API CNvidiaGPUInformation : public CQVBase
{
public:
    ~CNvidiaGPUInformation() override;
    long long GetClassType() const override;

    static unsigned int GetCount();
    // Empty for an index beyond the count.
    static CQVString<wchar_t> GetName(unsigned int index);
    // Bytes; 0 on failure.
    static unsigned long long GetTotalMemory(unsigned int index);
    static unsigned long long GetUsedMemory(unsigned int index);
    static unsigned long long GetFreeMemory(unsigned int index);
    // The graphics engine's load in percent as the library reports it, at most 100; 0 on failure.
    static unsigned int GetProcessorUsage(unsigned int index);
    // Degrees Celsius; 0 on failure.
    static int GetTemperature(unsigned int index);
    // The PCI bus number; -1 on failure.
    static int GetBusID(unsigned int index);
    // EResult_InvalidParameter for a negative bus; EResult_OK and the first index on that bus;
    // EResult_UnknownError when none is.
    static CResult GetPhysicalGPUIndexByBusID(int bus, unsigned int& index);

    // Locks the graphics clock at the boost clock and the memory clock at the highest supported one,
    // or undoes that. EResult_InvalidParameter for an index outside 0 to GetCount() - 1;
    // EResult_UnknownError without root rights (the lock needs them, and the process does not
    // relaunch itself) and on any failed step; EResult_OK on success.
    static CResult FixMaxClockSpeed(long long index);
    static CResult RestoreMaxClockSpeed(long long index);

protected:
    static CNvidiaGPUInformation& GetInstance();

private:
    CNvidiaGPUInformation();
    CNvidiaGPUState* m_state;
};
} // namespace Base
} // namespace PixoriaLib

// Entry points for a separate process that locks or releases a clock: the command line is the
// decimal PCI bus number of the GPU. They end the process with exit code 0 on success, 1 otherwise.
extern "C" PIXORIALIB_API void QVNvFixMaxClockSpeedW(void* window, void* instance, const wchar_t* commandLine,
                                                     int show);
extern "C" PIXORIALIB_API void QVNvRestoreMaxClockSpeedW(void* window, void* instance, const wchar_t* commandLine,
                                                         int show);
