#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CNvidiaGPUInformation.h"
#include "CProcessingUnitCuda.h"
#include "CProcessingUnitHip.h"
#include "internal/GpuRuntime.h"
#include "internal/NvmlLibrary.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using Cuda = CProcessingUnitCuda;

namespace
{
struct FakeRuntime
{
    int devices = 2;
    int driver = 12080;
    int majors[2] = {8, 5};
    int current = 0;
    size_t freeBytes = 30ull << 30;
    size_t totalBytes = 40ull << 30; // more than 32 bits hold
    int allocations = 0;
    int fills = 0;
    int releases = 0;
    int calls = 0;
    char block[1024];
};
FakeRuntime g_runtime;

bool LoadFakeCuda(CGpuRuntimeFunctions& f)
{
    f.getDeviceCount = [](int* count) {
        ++g_runtime.calls;
        *count = g_runtime.devices;
        return 0;
    };
    f.driverGetVersion = [](int* version) {
        ++g_runtime.calls;
        *version = g_runtime.driver;
        return 0;
    };
    f.deviceGetAttribute = [](int* value, int attribute, int device) {
        ++g_runtime.calls;
        if(device < 0 || device >= g_runtime.devices)
            return 101;
        *value = attribute == 75 ? g_runtime.majors[device] : 6;
        return attribute == 75 || attribute == 76 ? 0 : 1;
    };
    f.getDevice = [](int* device) {
        ++g_runtime.calls;
        *device = g_runtime.current;
        return 0;
    };
    f.setDevice = [](int device) {
        ++g_runtime.calls;
        g_runtime.current = device;
        return 0;
    };
    f.allocate = [](void** pointer, size_t) {
        ++g_runtime.calls;
        ++g_runtime.allocations;
        *pointer = g_runtime.block;
        return 0;
    };
    f.fill = [](void* pointer, int value, size_t size) {
        ++g_runtime.calls;
        ++g_runtime.fills;
        std::memset(pointer, value, size);
        return 0;
    };
    f.release = [](void*) {
        ++g_runtime.calls;
        ++g_runtime.releases;
        return 0;
    };
    f.memGetInfo = [](size_t* freeBytes, size_t* totalBytes) {
        ++g_runtime.calls;
        *freeBytes = g_runtime.freeBytes;
        *totalBytes = g_runtime.totalBytes;
        return 0;
    };
    f.deviceGetPCIBusId = [](char* text, int length, int device) {
        ++g_runtime.calls;
        std::snprintf(text, static_cast<size_t>(length), "0000:%02x:00.0", device == 0 ? 0x21 : 0x41);
        return 0;
    };
    return true;
}

bool NoRuntime(CGpuRuntimeFunctions&)
{
    return false;
}

// The vendor library of the same GPUs: bus 0x21 with 24 GiB, bus 0x41 with 48 GiB.
struct VendorDevice
{
    unsigned int bus;
    unsigned long long total;
};
VendorDevice g_vendor[2] = {{0x21, 24ull << 30}, {0x41, 48ull << 30}};

bool LoadFakeNvml(CNvmlFunctions& f)
{
    f.init = [] { return 0; };
    f.shutdown = [] { return 0; };
    f.getCount = [](unsigned int* count) {
        *count = 2;
        return 0;
    };
    f.getHandleByIndex = [](unsigned int index, NvmlDevice* handle) {
        *handle = &g_vendor[index];
        return 0;
    };
    f.getPciInfo = [](NvmlDevice handle, CNvmlPciInfo* pci) {
        std::memset(pci, 0, sizeof(*pci));
        pci->bus = static_cast<VendorDevice*>(handle)->bus;
        return 0;
    };
    f.getMemoryInfo = [](NvmlDevice handle, CNvmlMemory* memory) {
        memory->total = static_cast<VendorDevice*>(handle)->total;
        memory->free = 10ull << 30;
        memory->used = memory->total - memory->free;
        return 0;
    };
    return true;
}

std::vector<unsigned int> Values(const CQVArray<unsigned int>& array)
{
    return std::vector<unsigned int>(array.GetBuffer(), array.GetBuffer() + array.GetCount());
}

CQVArray<unsigned int> Array(std::initializer_list<unsigned int> values)
{
    CQVArray<unsigned int> array;
    for(const unsigned int value : values)
        array.PushBack(value);
    return array;
}
} // namespace

TEST(ProcessingUnitCudaTest, WithoutARuntimeNothingIsTouched)
{
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, NoRuntime);
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Hip, NoRuntime);
    EXPECT_EQ(Cuda::IsCudaAvailable().GetResultCode(), EResult_CouldNotFindModules);
    EXPECT_EQ(CProcessingUnitHip::IsHipAvailable().GetResultCode(), EResult_CouldNotFindModules);
    EXPECT_EQ(Cuda::WarmUp().GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(Cuda::GetAvailableCudaDeviceCount(), 0);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(0).GetResultCode(), EResult_CouldNotFindModules);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(64).GetResultCode(), EResult_OutOfRange);
    int version = -5;
    EXPECT_EQ(Cuda::GetCudaDriverVersion(version).GetResultCode(), EResult_CouldNotFindModules);
    EXPECT_EQ(version, 0);
    int device = 7;
    EXPECT_EQ(Cuda::GetDeviceIndex(device).GetResultCode(), EResult_CouldNotFindModules);
    EXPECT_EQ(device, -1);
    EXPECT_TRUE(Values(Cuda::GetPermittedCudaDeviceIndices()).empty());
    unsigned long long bytes = 0;
    EXPECT_EQ(Cuda::GetTotalCudaMemory(bytes).GetResultCode(), EResult_CouldNotFindModules);
}

TEST(ProcessingUnitCudaTest, FactsOfTwoDevices)
{
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, LoadFakeCuda);
    SetNvmlLoaderForTesting(LoadFakeNvml);
    EXPECT_EQ(Cuda::IsCudaAvailable().GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::GetAvailableCudaDeviceCount(), 2);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(0).GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(1).GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::IsCudaDeepLearningAvailable(0).GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::IsCudaDeepLearningAvailable(1).GetResultCode(), EResult_UnsupportedDevice);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(64).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(Cuda::IsCudaDeepLearningAvailable(-1).GetResultCode(), EResult_OutOfRange);

    int major = -1;
    int minor = -1;
    EXPECT_EQ(Cuda::GetCudaComputeCapability(1, major, minor).GetResultCode(), EResult_OK);
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 6);
    EXPECT_EQ(Cuda::GetCudaComputeCapability(5, major, minor).GetResultCode(), EResult_CouldNotFindDevice);
    EXPECT_EQ(major, 0);
    major = 42;
    EXPECT_EQ(Cuda::GetCudaComputeCapability(64, major, minor).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(major, 42);

    // Cached: a second question does not reach the runtime.
    const int calls = g_runtime.calls;
    EXPECT_EQ(Cuda::IsCudaDeepLearningAvailable(1).GetResultCode(), EResult_UnsupportedDevice);
    EXPECT_EQ(g_runtime.calls, calls);

    int version = 0;
    EXPECT_EQ(Cuda::GetCudaDriverVersion(version).GetResultCode(), EResult_OK);
    EXPECT_EQ(version, 12080);

    EXPECT_EQ(Cuda::SetDeviceIndex(2).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(Cuda::SetDeviceIndex(1).GetResultCode(), EResult_OK);
    int device = -1;
    EXPECT_EQ(Cuda::GetDeviceIndex(device).GetResultCode(), EResult_OK);
    EXPECT_EQ(device, 1);
    int bus = 0;
    EXPECT_EQ(Cuda::GetBusID(bus).GetResultCode(), EResult_OK);
    EXPECT_EQ(bus, 0x41);

    // Memory in 64 bits, capped by the vendor's own figure of the same GPU (bus 0x41: 48 GiB).
    unsigned long long bytes = 0;
    EXPECT_EQ(Cuda::GetTotalCudaMemory(bytes).GetResultCode(), EResult_OK);
    EXPECT_EQ(bytes, 40ull << 30);
    EXPECT_EQ(Cuda::SetDeviceIndex(0).GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::GetTotalCudaMemory(bytes).GetResultCode(), EResult_OK);
    EXPECT_EQ(bytes, 24ull << 30);
    EXPECT_EQ(Cuda::GetAvailableCudaMemory(bytes).GetResultCode(), EResult_OK);
    EXPECT_EQ(bytes, 10ull << 30);
}

TEST(ProcessingUnitCudaTest, WarmUpRunsOnce)
{
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, LoadFakeCuda);
    EXPECT_EQ(Cuda::WarmUp().GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::WarmUp().GetResultCode(), EResult_OK);
    EXPECT_EQ(g_runtime.allocations, 1);
    EXPECT_EQ(g_runtime.fills, 1);
    EXPECT_EQ(g_runtime.releases, 1);
}

TEST(ProcessingUnitCudaTest, AnOldDriverIsRefused)
{
    g_runtime.driver = 12000;
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, LoadFakeCuda);
    EXPECT_EQ(Cuda::IsCudaAvailable().GetResultCode(), EResult_CudaVersionMismatched);
    EXPECT_EQ(Cuda::IsCudaImageProcessingAvailable(0).GetResultCode(), EResult_CudaVersionMismatched);
    EXPECT_EQ(Cuda::WarmUp().GetResultCode(), EResult_UnknownError);
}

TEST(ProcessingUnitCudaTest, InvolvedAndPermittedDevices)
{
    SetGpuRuntimeLoaderForTesting(EGpuRuntime::Cuda, LoadFakeCuda);
    EXPECT_EQ(Values(Cuda::GetPermittedCudaDeviceIndices()), (std::vector<unsigned int>{0, 1}));
    EXPECT_EQ(Cuda::SetInvolvedCudaDeviceIndices(Array({5, 1, 1, 0})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Values(Cuda::GetInvolvedCudaDeviceIndices()), (std::vector<unsigned int>{5, 1, 1, 0}));
    EXPECT_EQ(Values(Cuda::GetPermittedCudaDeviceIndices()), (std::vector<unsigned int>{0, 1}));
    EXPECT_EQ(Cuda::SetInvolvedCudaDeviceIndices(Array({1, 7})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Values(Cuda::GetPermittedCudaDeviceIndices()), (std::vector<unsigned int>{1}));

    EXPECT_EQ(Cuda::UnlockToModifyInvolvedCudaDeviceIndices().GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(Cuda::LockToModifyInvolvedCudaDeviceIndices().GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::SetInvolvedCudaDeviceIndices(Array({0})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Values(Cuda::GetInvolvedCudaDeviceIndices()), (std::vector<unsigned int>{1, 7}));
    EXPECT_EQ(Cuda::ClearInvolvedCudaDeviceIndices().GetResultCode(), EResult_OK);
    EXPECT_TRUE(Values(Cuda::GetInvolvedCudaDeviceIndices()).empty());
    EXPECT_EQ(Cuda::UnlockToModifyInvolvedCudaDeviceIndices().GetResultCode(), EResult_OK);
    EXPECT_EQ(Cuda::SetInvolvedCudaDeviceIndices(Array({0})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Values(Cuda::GetInvolvedCudaDeviceIndices()), (std::vector<unsigned int>{0}));
}
