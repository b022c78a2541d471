// The compute runtimes of the GPU processing units (CUDA and HIP), loaded by name and asked through
// one table of entry points; the facts they give are computed once and kept.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Entry points of a runtime; every one returns 0 on success. A missing one is null.
struct CGpuRuntimeFunctions
{
    int (*getDeviceCount)(int*) = nullptr;
    int (*driverGetVersion)(int*) = nullptr;
    // CUDA: cudaDeviceGetAttribute(value, attribute, device), 75 and 76 the compute capability.
    int (*deviceGetAttribute)(int*, int, int) = nullptr;
    // HIP: hipGetDevicePropertiesR0600(record, device); major and minor at bytes 360 and 364.
    int (*getDeviceProperties)(void*, int) = nullptr;
    int (*getDevice)(int*) = nullptr;
    int (*setDevice)(int) = nullptr;
    int (*allocate)(void**, size_t) = nullptr;
    int (*fill)(void*, int, size_t) = nullptr;
    int (*release)(void*) = nullptr;
    int (*memGetInfo)(size_t*, size_t*) = nullptr;
    int (*deviceGetPCIBusId)(char*, int, int) = nullptr;
};

enum class EGpuRuntime
{
    Cuda,
    Hip
};

// Tests put fixed entry points in place of a runtime (null: the real libraries). A loader that
// returns false stands for a runtime that is not installed.
using GpuRuntimeLoader = bool (*)(CGpuRuntimeFunctions& functions);
PIXORIALIB_API void SetGpuRuntimeLoaderForTesting(EGpuRuntime runtime, GpuRuntimeLoader loader);

// The state of one runtime for the life of the process.
class CGpuRuntime
{
public:
    static constexpr int MaximumDevices = 64;

    static CGpuRuntime& Get(EGpuRuntime runtime);

    CResult IsAvailable();
    CResult IsImageProcessingAvailable(int device);
    CResult IsDeepLearningAvailable(int device);
    int GetAvailableDeviceCount();
    CResult GetDeviceIndex(int& device);
    CResult SetDeviceIndex(int device);
    CResult WarmUp();
    std::vector<unsigned int> GetInvolvedDeviceIndices();
    CResult SetInvolvedDeviceIndices(const std::vector<unsigned int>& indices);
    CResult ClearInvolvedDeviceIndices();
    CResult LockInvolvedDeviceIndices();
    CResult UnlockInvolvedDeviceIndices();
    std::vector<unsigned int> GetPermittedDeviceIndices();
    CResult GetTotalMemory(unsigned long long& bytes);
    CResult GetAvailableMemory(unsigned long long& bytes);
    CResult GetBusID(int& bus);
    CResult GetComputeCapability(int device, int& major, int& minor);
    CResult GetDriverVersion(int& version);

private:
    explicit CGpuRuntime(EGpuRuntime runtime);

    // Loads the runtime once; false when it cannot be loaded.
    bool LoadRuntime();
    bool LoadAll();
    EResult Failure() const;
    CResult ReadCapability(int device, int& major, int& minor);
    CResult DeviceCode(int device, int threshold, std::atomic<int>* codes, std::atomic<bool>* filled);
    CResult Memory(unsigned long long& bytes, bool total);

    EGpuRuntime m_kind;
    std::mutex m_loadMutex;
    bool m_loadTried = false;
    bool m_runtimeLoaded = false;
    bool m_allLoaded = false;
    CGpuRuntimeFunctions m_functions;

    std::atomic<bool> m_availabilityKnown{false};
    std::atomic<int> m_availability{-1};
    std::atomic<bool> m_driverKnown{false};
    std::atomic<int> m_driverCode{-1};
    std::atomic<int> m_driverVersion{0};
    std::atomic<bool> m_countKnown{false};
    std::atomic<int> m_count{0};

    std::atomic<bool> m_imageFilled[MaximumDevices] = {};
    std::atomic<int> m_imageCode[MaximumDevices] = {};
    std::atomic<bool> m_deepFilled[MaximumDevices] = {};
    std::atomic<int> m_deepCode[MaximumDevices] = {};
    std::atomic<bool> m_capabilityFilled[MaximumDevices] = {};
    std::atomic<int> m_capabilityCode[MaximumDevices] = {};
    std::atomic<int> m_major[MaximumDevices] = {};
    std::atomic<int> m_minor[MaximumDevices] = {};
    std::atomic<bool> m_busFilled[MaximumDevices] = {};
    std::atomic<int> m_bus[MaximumDevices] = {};

    std::mutex m_warmUpMutex;
    bool m_warmUpDone = false;
    int m_warmUpResult = -1;

    std::mutex m_involvedMutex;
    std::vector<unsigned int> m_involved;
    std::atomic<long long> m_involvedLock{0};
};
} // namespace Base
} // namespace PixoriaLib
