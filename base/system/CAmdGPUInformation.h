// Facts of the AMD graphics processors.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CAmdGPUState;

// Read from the amdgpu driver's files under /sys/class/drm: every card of vendor 0x1002 that the
// driver runs, each PCI bus listed once, at most 64, gathered at first use. GPU indices run from 0 to
// GetCount() - 1; an index beyond gives the fallback.
class PIXORIALIB_API CAmdGPUInformation : public CQVBase
{
public:
    ~CAmdGPUInformation() override;
    long long GetClassType() const override;

    static unsigned int GetCount();
    // The product name the driver reports, else "AMD GPU" and the PCI address; empty beyond the count.
    static CQVString<wchar_t> GetName(unsigned int index);
    // Bytes of video memory; 0 on failure. Free is total minus used (used counts as 0 when it cannot
    // be read and as the total when it exceeds it).
    static unsigned long long GetTotalMemory(unsigned int index);
    static unsigned long long GetUsedMemory(unsigned int index);
    static unsigned long long GetFreeMemory(unsigned int index);
    // Percent, at most 100; 0 on failure.
    static unsigned int GetProcessorUsage(unsigned int index);
    // The edge temperature in degrees Celsius; 0 on failure.
    static int GetTemperature(unsigned int index);
    // The PCI bus number; -1 beyond the count.
    static int GetBusID(unsigned int index);
    // EResult_InvalidParameter for a negative bus; EResult_OK and the first index on that bus;
    // EResult_CouldNotFindDevice when none is.
    static CResult GetPhysicalGPUIndexByBusID(int bus, unsigned int& index);

protected:
    static CAmdGPUInformation& GetInstance();

private:
    CAmdGPUInformation();
    CAmdGPUState* m_state;
};
} // namespace Base
} // namespace PixoriaLib
