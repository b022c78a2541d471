// The entry points of NVIDIA's management library that the library uses, loaded by name.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Records of the management library, as it defines them.
struct CNvmlMemory
{
    unsigned long long total;
    unsigned long long free;
    unsigned long long used;
};

struct CNvmlUtilization
{
    unsigned int gpu;
    unsigned int memory;
};

struct CNvmlPciInfo
{
    char busIdLegacy[16];
    unsigned int domain;
    unsigned int bus;
    unsigned int device;
    unsigned int pciDeviceId;
    unsigned int pciSubSystemId;
    char busId[32];
};

using NvmlDevice = void*;

// Every entry point returns 0 on success. A missing entry point is null.
struct CNvmlFunctions
{
    int (*init)() = nullptr;                                             // nvmlInit_v2
    int (*shutdown)() = nullptr;                                         // nvmlShutdown
    int (*getCount)(unsigned int*) = nullptr;                            // nvmlDeviceGetCount_v2
    int (*getHandleByIndex)(unsigned int, NvmlDevice*) = nullptr;        // nvmlDeviceGetHandleByIndex_v2
    int (*getPciInfo)(NvmlDevice, CNvmlPciInfo*) = nullptr;              // nvmlDeviceGetPciInfo_v3
    int (*getName)(NvmlDevice, char*, unsigned int) = nullptr;           // nvmlDeviceGetName
    int (*getMemoryInfo)(NvmlDevice, CNvmlMemory*) = nullptr;            // nvmlDeviceGetMemoryInfo
    int (*getUtilizationRates)(NvmlDevice, CNvmlUtilization*) = nullptr; // nvmlDeviceGetUtilizationRates
    int (*getTemperature)(NvmlDevice, int, unsigned int*) = nullptr;     // nvmlDeviceGetTemperature
    int (*getMaxClockInfo)(NvmlDevice, int, unsigned int*) = nullptr;    // nvmlDeviceGetMaxClockInfo
    int (*getSupportedMemoryClocks)(NvmlDevice, unsigned int*, unsigned int*) = nullptr;
    int (*setGpuLockedClocks)(NvmlDevice, unsigned int, unsigned int) = nullptr;
    int (*setMemoryLockedClocks)(NvmlDevice, unsigned int, unsigned int) = nullptr;
    int (*resetGpuLockedClocks)(NvmlDevice) = nullptr;
    int (*resetMemoryLockedClocks)(NvmlDevice) = nullptr;
};

// A loaded copy of the library; unloads when destroyed. Loaded is false when "libnvidia-ml.so.1"
// cannot be opened.
class CNvmlLibrary
{
public:
    CNvmlLibrary();
    ~CNvmlLibrary();
    CNvmlLibrary(const CNvmlLibrary&) = delete;
    CNvmlLibrary& operator=(const CNvmlLibrary&) = delete;

    bool IsLoaded() const { return m_loaded; }
    const CNvmlFunctions& Functions() const { return m_functions; }

private:
    void* m_module = nullptr;
    bool m_loaded = false;
    CNvmlFunctions m_functions;
};

// Tests put fixed entry points in place of the library (null: the real one). With a loader set,
// a load succeeds when it returns true, with the functions it filled in.
using NvmlLoader = bool (*)(CNvmlFunctions& functions);
PIXORIALIB_API void SetNvmlLoaderForTesting(NvmlLoader loader);
// Whether the process may lock clocks (root); tests replace the answer (null: the real one).
using ElevationCheck = bool (*)();
PIXORIALIB_API void SetElevationCheckForTesting(ElevationCheck check);
bool IsProcessElevated();
} // namespace Base
} // namespace PixoriaLib
