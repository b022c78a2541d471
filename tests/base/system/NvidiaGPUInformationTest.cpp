#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CNvidiaGPUInformation.h"
#include "internal/NvmlLibrary.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
struct FakeDevice
{
    const char* name;
    unsigned int bus;
    unsigned int device;
    CNvmlMemory memory;
    unsigned int load;
    unsigned int temperature;
    unsigned int boostMHz;
};

FakeDevice g_devices[2] = {
    {"Fake GPU A", 1, 0, {8ull << 30, 6ull << 30, 2ull << 30}, 90, 61, 1800},
    {"Fake GPU B", 7, 0, {24ull << 30, 20ull << 30, 4ull << 30}, 86, 45, 2100},
};

struct Calls
{
    std::vector<std::pair<unsigned int, unsigned int>> gpuLocks;
    std::vector<std::pair<unsigned int, unsigned int>> memoryLocks;
    int gpuResets = 0;
    int memoryResets = 0;
    int inits = 0;
    int shutdowns = 0;
};
Calls g_calls;
bool g_elevated = true;

FakeDevice* Device(NvmlDevice handle)
{
    return static_cast<FakeDevice*>(handle);
}

bool LoadFakeNvml(CNvmlFunctions& f)
{
    f.init = [] {
        ++g_calls.inits;
        return 0;
    };
    f.shutdown = [] {
        ++g_calls.shutdowns;
        return 0;
    };
    f.getCount = [](unsigned int* count) {
        *count = 2;
        return 0;
    };
    f.getHandleByIndex = [](unsigned int index, NvmlDevice* handle) {
        if(index >= 2)
            return 2;
        *handle = &g_devices[index];
        return 0;
    };
    f.getPciInfo = [](NvmlDevice handle, CNvmlPciInfo* pci) {
        std::memset(pci, 0, sizeof(*pci));
        pci->bus = Device(handle)->bus;
        pci->device = Device(handle)->device;
        return 0;
    };
    f.getName = [](NvmlDevice handle, char* name, unsigned int size) {
        std::strncpy(name, Device(handle)->name, size);
        return 0;
    };
    f.getMemoryInfo = [](NvmlDevice handle, CNvmlMemory* memory) {
        *memory = Device(handle)->memory;
        return 0;
    };
    f.getUtilizationRates = [](NvmlDevice handle, CNvmlUtilization* utilization) {
        utilization->gpu = Device(handle)->load;
        utilization->memory = 0;
        return 0;
    };
    f.getTemperature = [](NvmlDevice handle, int sensor, unsigned int* celsius) {
        *celsius = Device(handle)->temperature;
        return sensor == 0 ? 0 : 1;
    };
    f.getMaxClockInfo = [](NvmlDevice handle, int type, unsigned int* mhz) {
        *mhz = type == 0 ? Device(handle)->boostMHz : 0;
        return 0;
    };
    f.getSupportedMemoryClocks = [](NvmlDevice, unsigned int* count, unsigned int* clocks) {
        const unsigned int supported[] = {405, 9501, 5001, 810};
        *count = 4;
        std::memcpy(clocks, supported, sizeof(supported));
        return 0;
    };
    f.setGpuLockedClocks = [](NvmlDevice, unsigned int low, unsigned int high) {
        g_calls.gpuLocks.emplace_back(low, high);
        return 0;
    };
    f.setMemoryLockedClocks = [](NvmlDevice, unsigned int low, unsigned int high) {
        g_calls.memoryLocks.emplace_back(low, high);
        return 0;
    };
    f.resetGpuLockedClocks = [](NvmlDevice) {
        ++g_calls.gpuResets;
        return 0;
    };
    f.resetMemoryLockedClocks = [](NvmlDevice) {
        ++g_calls.memoryResets;
        return 0;
    };
    return true;
}

bool NoNvml(CNvmlFunctions&)
{
    return false;
}
} // namespace

TEST(NvidiaGPUInformationTest, WithoutTheLibraryEverythingFallsBack)
{
    SetNvmlLoaderForTesting(NoNvml);
    EXPECT_EQ(CNvidiaGPUInformation::GetCount(), 0u);
    EXPECT_TRUE(CNvidiaGPUInformation::GetName(0).IsEmpty());
    EXPECT_EQ(CNvidiaGPUInformation::GetTotalMemory(0), 0u);
    EXPECT_EQ(CNvidiaGPUInformation::GetFreeMemory(0), 0u);
    EXPECT_EQ(CNvidiaGPUInformation::GetProcessorUsage(0), 0u);
    EXPECT_EQ(CNvidiaGPUInformation::GetTemperature(0), 0);
    EXPECT_EQ(CNvidiaGPUInformation::GetBusID(0), -1);
    unsigned int index = 77;
    EXPECT_EQ(CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(-1, index).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(1, index).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(index, 77u);
    EXPECT_EQ(CNvidiaGPUInformation::FixMaxClockSpeed(-1).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(CNvidiaGPUInformation::FixMaxClockSpeed(0).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(CNvidiaGPUInformation::RestoreMaxClockSpeed(0).GetResultCode(), EResult_InvalidParameter);
}

TEST(NvidiaGPUInformationTest, FactsAsTheLibraryReportsThem)
{
    SetNvmlLoaderForTesting(LoadFakeNvml);
    ASSERT_EQ(CNvidiaGPUInformation::GetCount(), 2u);
    EXPECT_STREQ(CNvidiaGPUInformation::GetName(1).GetString(), L"Fake GPU B");
    EXPECT_TRUE(CNvidiaGPUInformation::GetName(2).IsEmpty());
    EXPECT_EQ(CNvidiaGPUInformation::GetTotalMemory(1), 24ull << 30);
    EXPECT_EQ(CNvidiaGPUInformation::GetFreeMemory(1), 20ull << 30);
    EXPECT_EQ(CNvidiaGPUInformation::GetUsedMemory(1), 4ull << 30);
    // The load is the value read: 90 stays 90, 86 stays 86.
    EXPECT_EQ(CNvidiaGPUInformation::GetProcessorUsage(0), 90u);
    EXPECT_EQ(CNvidiaGPUInformation::GetProcessorUsage(1), 86u);
    g_devices[0].load = 250;
    EXPECT_EQ(CNvidiaGPUInformation::GetProcessorUsage(0), 100u);
    EXPECT_EQ(CNvidiaGPUInformation::GetTemperature(0), 61);
    EXPECT_EQ(CNvidiaGPUInformation::GetBusID(1), 7);
    unsigned int index = 0;
    EXPECT_EQ(CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(7, index).GetResultCode(), EResult_OK);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(3, index).GetResultCode(), EResult_UnknownError);
    // The bus number is asked once and kept.
    g_devices[1].bus = 9;
    EXPECT_EQ(CNvidiaGPUInformation::GetBusID(1), 7);
}

TEST(NvidiaGPUInformationTest, ClockLockingNeedsRootAndUsesBoostAndHighestMemoryClock)
{
    SetNvmlLoaderForTesting(LoadFakeNvml);
    SetElevationCheckForTesting([] { return g_elevated; });
    g_elevated = false;
    EXPECT_EQ(CNvidiaGPUInformation::FixMaxClockSpeed(1).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(CNvidiaGPUInformation::RestoreMaxClockSpeed(1).GetResultCode(), EResult_UnknownError);
    EXPECT_TRUE(g_calls.gpuLocks.empty());
    EXPECT_EQ(g_calls.gpuResets, 0);

    g_elevated = true;
    const int initsBefore = g_calls.inits;
    EXPECT_EQ(CNvidiaGPUInformation::FixMaxClockSpeed(1).GetResultCode(), EResult_OK);
    ASSERT_EQ(g_calls.gpuLocks.size(), 1u);
    EXPECT_EQ(g_calls.gpuLocks[0], std::make_pair(2100u, 2100u));
    ASSERT_EQ(g_calls.memoryLocks.size(), 1u);
    EXPECT_EQ(g_calls.memoryLocks[0], std::make_pair(9501u, 9501u));
    // The library is opened and shut down for the one lock.
    EXPECT_EQ(g_calls.inits, initsBefore + 1);
    EXPECT_EQ(CNvidiaGPUInformation::RestoreMaxClockSpeed(1).GetResultCode(), EResult_OK);
    EXPECT_EQ(g_calls.gpuResets, 1);
    EXPECT_EQ(g_calls.memoryResets, 1);
    EXPECT_EQ(CNvidiaGPUInformation::FixMaxClockSpeed(2).GetResultCode(), EResult_InvalidParameter);
}

TEST(NvidiaGPUInformationTest, EntryPointsEndTheProcessWithTheirOutcome)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetNvmlLoaderForTesting(LoadFakeNvml);
    SetElevationCheckForTesting([] { return true; });
    EXPECT_EXIT(QVNvRestoreMaxClockSpeedW(nullptr, nullptr, L"3", 0), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(QVNvRestoreMaxClockSpeedW(nullptr, nullptr, L"", 0), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(QVNvFixMaxClockSpeedW(nullptr, nullptr, nullptr, 0), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(QVNvFixMaxClockSpeedW(nullptr, nullptr, L"7", 0), testing::ExitedWithCode(0), "");
    SetElevationCheckForTesting([] { return false; });
    EXPECT_EXIT(QVNvFixMaxClockSpeedW(nullptr, nullptr, L"7", 0), testing::ExitedWithCode(1), "");
}
