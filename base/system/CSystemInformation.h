// Facts of the machine the library runs on.
#pragma once

#include "CQVBase.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// SIMD instruction sets of the processor, as bit flags.
enum ECPUInstructionType : int
{
    ECPUInstructionType_SSE = 0x01,
    ECPUInstructionType_SSE2 = 0x02,
    ECPUInstructionType_SSE3 = 0x04,
    ECPUInstructionType_SSE4 = 0x08, // SSE4.1 and SSE4.2 both
    ECPUInstructionType_XOP = 0x10,
    ECPUInstructionType_AVX = 0x20,
    ECPUInstructionType_AVX2 = 0x40,
    ECPUInstructionType_AVX512 = 0x80, // AVX-512 Foundation
};

// Windows releases the library tells apart; any other system (Linux among them) is 0, unknown.
enum EOperatingSystemType : int
{
    EOperatingSystemType_Unknown = 0,
    EOperatingSystemType_WindowsXP = 1,
    EOperatingSystemType_WindowsXPProfessionalX64 = 2,
    EOperatingSystemType_WindowsServer2003 = 3,
    EOperatingSystemType_WindowsHomeServer = 4,
    EOperatingSystemType_WindowsServer2003R2 = 5,
    EOperatingSystemType_WindowsVista = 6,
    EOperatingSystemType_WindowsServer2008 = 7,
    EOperatingSystemType_WindowsServer2008R2 = 8,
    EOperatingSystemType_Windows7 = 9,
    EOperatingSystemType_WindowsServer2012 = 10,
    EOperatingSystemType_Windows8 = 11,
    EOperatingSystemType_WindowsServer2012R2 = 12,
    EOperatingSystemType_Windows8_1 = 13,
    EOperatingSystemType_Windows10 = 14,
    EOperatingSystemType_Windows11 = 15,
    EOperatingSystemType_LaterThanWindows11 = 16,
};

// Processor, memory and system facts. The instruction sets and memory sizes are read at every call;
// processor topology, caches, clock, name and memory modules are gathered once (from /proc/cpuinfo,
// /sys/devices/system/cpu and node, the SMBIOS tables under /sys/firmware/dmi when readable and
// /proc/dma) and kept for the life of the process. Getters never fail: a fact that cannot be had
// reads 0, 1 or null as documented at each.
class PIXORIALIB_API CSystemInformation : public CQVBase
{
public:
    // The memory type of the installed modules: 0 DDR, 1 DDR2, 2 DDR2 FB-DIMM, 3 DDR3, 4 DDR4,
    // 5 DDR5, 6 a later type, -1 unknown.
    enum EMemoryType : int
    {
        EMemoryType_Unknown = -1,
        EMemoryType_DDR = 0,
        EMemoryType_DDR2 = 1,
        EMemoryType_DDR2FBDIMM = 2,
        EMemoryType_DDR3 = 3,
        EMemoryType_DDR4 = 4,
        EMemoryType_DDR5 = 5,
        EMemoryType_Later = 6,
    };

    ~CSystemInformation() override;
    long long GetClassType() const override;

    static ECPUInstructionType GetCPUInstruction();

    // Bytes. Virtual memory is the address space of the process: its size and what no mapping uses.
    static unsigned long long GetTotalPhysicalMemory();
    static unsigned long long GetAvailablePhysicalMemory();
    static unsigned long long GetTotalVirtualMemory();
    static unsigned long long GetAvailableVirtualMemory();
    // The unmapped address space below the size of the physical memory.
    static unsigned long long GetAllocatablePhysicalMemory();
    // Percent 0-100, the mean of the samples of about the last second of calls; 0 at the first call.
    static double GetProcessorUsage();

    // At least 1 each.
    static int GetProcessorPackageCount();
    static int GetPhysicalProcessorCoreCount();
    static int GetLogicalProcessorCoreCount();
    // MHz; 0 when unknown.
    static int GetProcessorClockSpeed();
    // Null when unknown; lives until the process ends.
    static const wchar_t* GetProcessorName();
    // Distinct bank labels of the memory modules, at least 1.
    static int GetMemoryChannelCount();
    // MHz; 0 when unknown.
    static int GetMemoryClockSpeed();
    static EMemoryType GetMemoryType();
    // The highest DMA channel number listed, at least 1.
    static int GetDMAChannelCount();

    // At least 1.
    static int GetNumaNodeCount();
    // Number of caches of a level in the machine, instruction and data caches both counted.
    static int GetProcessorL1CacheCount();
    static int GetProcessorL2CacheCount();
    static int GetProcessorL3CacheCount();
    // Bytes, summed over all data and unified caches of the level in the machine.
    static int GetProcessorL1CacheSize();
    static int GetProcessorL2CacheSize();
    static int GetProcessorL3CacheSize();
    static int GetProcessorL1LineSize();
    static int GetProcessorL2LineSize();
    static int GetProcessorL3LineSize();

    static bool IsX64OperatingSystem();
    static EOperatingSystemType GetOperatingSystemType();
    // Always false; writes nothing.
    static bool GetCpuTemperature(double& celsius, bool& valid);

    // The memory type of an SMBIOS memory type code.
    static EMemoryType ConvertMemoryType(int smbiosMemoryType);

protected:
    CSystemInformation();
};
} // namespace Base
} // namespace PixoriaLib
