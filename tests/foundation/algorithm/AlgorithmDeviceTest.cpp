// The choice of a GPU by an algorithm, with stand-ins for the CUDA runtime and NVIDIA's library.
// The runtimes' facts are kept for the life of the process, so each test sets its stand-ins first.
#include <gtest/gtest.h>

#include <cstring>

#include "CAlgorithmBase.h"
#include "CProcessingUnitCuda.h"
#include "CProcessingUnitManager.h"
#include "internal/GpuRuntime.h"
#include "internal/NvmlLibrary.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace PixoriaLib::Foundation;

namespace
{
char g_block[1024];
constexpr unsigned long long FreeDeviceMemory = 10ull << 30;

bool LoadOneCudaDevice(CGpuRuntimeFunctions& f)
{
    f.getDeviceCount = [](int* count) {
        *count = 1;
        return 0;
    };
    f.driverGetVersion = [](int* version) {
        *version = 12080;
        return 0;
    };
    f.deviceGetAttribute = [](int* value, int attribute, int) {
        *value = attribute == 75 ? 8 : 6;
        return 0;
    };
    f.getDevice = [](int* device) {
        *device = 0;
        return 0;
    };
    f.setDevice = [](int) { return 0; };
    f.allocate = [](void** pointer, size_t) {
        *pointer = g_block;
        return 0;
    };
    f.fill = [](void* pointer, int value, size_t size) {
        std::memset(pointer, value, size);
        return 0;
    };
    f.release = [](void*) { return 0; };
    return true;
}

int g_gpu = 0;
bool LoadOneNvidiaGpu(CNvmlFunctions& f)
{
    f.init = [] { return 0; };
    f.shutdown = [] { return 0; };
    f.getCount = [](unsigned int* count) {
        *count = 1;
        return 0;
    };
    f.getHandleByIndex = [](unsigned int, NvmlDevice* handle) {
        *handle = &g_gpu;
        return 0;
    };
    f.getMemoryInfo = [](NvmlDevice, CNvmlMemory* memory) {
        memory->total = 16ull << 30;
        memory->free = FreeDeviceMemory;
        memory->used = memory->total - memory->free;
        return 0;
    };
    return true;
}

// An algorithm that supports CUDA and needs a given amount of device memory.
class CCudaAlgorithm : public CAlgorithmBase
{
public:
    explicit CCudaAlgorithm(unsigned long long need) : m_need(need) {}
    unsigned int GetDefaultExecutionFlags() const override
    {
        return CAlgorithmBase::GetDefaultExecutionFlags() | EExecutionFlag_Cuda;
    }
    unsigned long long GetRequiredMemorySize() const override { return m_need; }

private:
    unsigned long long m_need;
};
} // namespace

TEST(AlgorithmDeviceTest, AnOptimalUnitMovesToTheGpuWhenItsMemorySuffices)
{
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, LoadOneCudaDevice);
    SetNvmlLoaderForTesting(LoadOneNvidiaGpu);
    ASSERT_EQ(CProcessingUnitCuda::IsCudaAvailable().GetResultCode(), EResult_OK);
    CProcessingUnitManager::ResetProcessingUnit();

    // 1.05 x the need must fit into the free memory.
    CCudaAlgorithm fits(static_cast<unsigned long long>(FreeDeviceMemory / 1.05) - 1024);
    EXPECT_EQ(fits.DecideExecutionMode(true).GetResultCode(), EResult_OK);
    EXPECT_EQ(fits.GetExecutionFlags() & CAlgorithmBase::EExecutionFlag_Cuda, CAlgorithmBase::EExecutionFlag_Cuda);

    CCudaAlgorithm tooLarge(static_cast<unsigned long long>(FreeDeviceMemory / 1.05) + 1024);
    EXPECT_EQ(tooLarge.DecideExecutionMode(true).GetResultCode(), EResult_OK);
    EXPECT_EQ(tooLarge.GetExecutionFlags() & CAlgorithmBase::EExecutionFlag_Cuda, 0u);
    EXPECT_EQ(tooLarge.GetExecutionFlags() & CAlgorithmBase::EExecutionFlag_ThreadMask,
              static_cast<unsigned int>(CAlgorithmBase::EExecutionFlag_MultiThread));

    // Without permission to use a device the flags keep the defaults.
    CCudaAlgorithm processorOnly(0);
    EXPECT_EQ(processorOnly.DecideExecutionMode(false).GetResultCode(), EResult_OK);
    EXPECT_EQ(processorOnly.GetExecutionFlags(), processorOnly.GetDefaultExecutionFlags());

    // A CUDA unit runs on the device alone.
    CAlgorithmBase onDevice;
    onDevice.SetProcessingUnit(CProcessingUnitCuda());
    EXPECT_EQ(onDevice.DecideExecutionMode(false).GetResultCode(), EResult_OK);
    EXPECT_EQ(onDevice.GetExecutionFlags(), static_cast<unsigned int>(CAlgorithmBase::EExecutionFlag_Cuda));
}
