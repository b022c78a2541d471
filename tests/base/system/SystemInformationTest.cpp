#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <string>
#include <thread>

#include "CSystemInformation.h"
#include "CWQL.h"
#include "FakeSystemFiles.h"
#include "internal/SystemFactsSource.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::string Processor(int number, int physicalId, int coreId, int cores, int siblings, const char* mhz,
                      const char* name)
{
    return "processor\t: " + std::to_string(number) + "\nvendor_id\t: GenuineIntel\nmodel name\t: " + name +
           "\ncpu MHz\t\t: " + mhz + "\nphysical id\t: " + std::to_string(physicalId) +
           "\nsiblings\t: " + std::to_string(siblings) + "\ncore id\t\t: " + std::to_string(coreId) +
           "\ncpu cores\t: " + std::to_string(cores) + "\nflags\t\t: fpu sse sse2\n\n";
}

// An SMBIOS memory device (type 17) with its bank label string.
std::string MemoryDevice(const std::string& bank, int type, int speed, int size = 16384)
{
    std::string raw(0x28, '\0');
    raw[0] = 17;
    raw[1] = 0x28;
    raw[0x0C] = static_cast<char>(size & 0xFF);
    raw[0x0D] = static_cast<char>((size >> 8) & 0xFF);
    raw[0x10] = 1; // device locator: string 1
    raw[0x11] = 2; // bank locator: string 2
    raw[0x12] = static_cast<char>(type);
    raw[0x20] = static_cast<char>(speed & 0xFF);
    raw[0x21] = static_cast<char>((speed >> 8) & 0xFF);
    return raw + "DIMM" + '\0' + bank + '\0' + '\0';
}

void AddCache(FakeSystemFiles& files, int cpu, int index, int level, const char* type, const char* size,
              const char* shared)
{
    const std::string folder =
        "/sys/devices/system/cpu/cpu" + std::to_string(cpu) + "/cache/index" + std::to_string(index) + "/";
    files.Add(folder + "level", std::to_string(level) + "\n");
    files.Add(folder + "type", std::string(type) + "\n");
    files.Add(folder + "size", std::string(size) + "\n");
    files.Add(folder + "coherency_line_size", "64\n");
    files.Add(folder + "shared_cpu_list", std::string(shared) + "\n");
}

// Two packages of two cores with two threads each; caches per core and one L3 per package.
void AddTwoPackageMachine(FakeSystemFiles& files)
{
    std::string cpuinfo;
    for(int cpu = 0; cpu < 8; ++cpu)
    {
        const int package = cpu / 4;
        cpuinfo += Processor(cpu, package, (cpu / 2) % 2, 2, 4, package == 0 ? "2400.500" : "3100.999",
                             package == 0 ? "First Processor" : "Second Processor");
    }
    files.Add("/proc/cpuinfo", cpuinfo);
    for(int cpu = 0; cpu < 8; ++cpu)
    {
        const std::string core = std::to_string(cpu - cpu % 2) + "-" + std::to_string(cpu - cpu % 2 + 1);
        const std::string package = cpu < 4 ? "0-3" : "4-7";
        AddCache(files, cpu, 0, 1, "Data", "48K", core.c_str());
        AddCache(files, cpu, 1, 1, "Instruction", "32K", core.c_str());
        AddCache(files, cpu, 2, 2, "Unified", "1280K", core.c_str());
        AddCache(files, cpu, 3, 3, "Unified", "30M", package.c_str());
    }
    files.Add("/sys/devices/system/cpu/online", "0-7\n");
    files.Add("/sys/devices/system/node/node0/cpulist", "0-3\n");
    files.Add("/sys/devices/system/node/node1/cpulist", "4-7\n");
    files.Add("/sys/devices/system/node/possible", "0-1\n");
    files.Add("/sys/firmware/dmi/entries/17-0/raw", MemoryDevice("P0 CHANNEL A", 26, 3200));
    files.Add("/sys/firmware/dmi/entries/17-1/raw", MemoryDevice("P0 CHANNEL A", 26, 2933));
    files.Add("/sys/firmware/dmi/entries/17-2/raw", MemoryDevice("P0 CHANNEL B", 26, 3200));
    files.Add("/sys/firmware/dmi/entries/17-3/raw", MemoryDevice("EMPTY SLOT", 2, 0, 0));
    files.Add("/sys/firmware/dmi/entries/16-0/raw", std::string("\x10\x17", 2) + std::string(0x15, '\0'));
    files.Add("/proc/dma", " 2: floppy\n 4: cascade\n");
}
} // namespace

TEST(SystemInformationTest, ProcessorFactsOfTwoPackages)
{
    FakeSystemFiles files;
    AddTwoPackageMachine(files);
    SetSystemFactsFilesForTesting(&files);
    EXPECT_EQ(CSystemInformation::GetProcessorPackageCount(), 2);
    EXPECT_EQ(CSystemInformation::GetPhysicalProcessorCoreCount(), 4);
    EXPECT_EQ(CSystemInformation::GetLogicalProcessorCoreCount(), 8);
    EXPECT_EQ(CSystemInformation::GetProcessorClockSpeed(), 3100);
    ASSERT_NE(CSystemInformation::GetProcessorName(), nullptr);
    EXPECT_STREQ(CSystemInformation::GetProcessorName(), L"First Processor");
    // Two modules share a bank label: two channels. The first module decides clock and type.
    EXPECT_EQ(CSystemInformation::GetMemoryChannelCount(), 2);
    EXPECT_EQ(CSystemInformation::GetMemoryClockSpeed(), 3200);
    EXPECT_EQ(CSystemInformation::GetMemoryType(), CSystemInformation::EMemoryType_DDR4);
    EXPECT_EQ(CSystemInformation::GetDMAChannelCount(), 4);
    SetSystemFactsFilesForTesting(nullptr);
}

TEST(SystemInformationTest, CacheAndTopologyFacts)
{
    FakeSystemFiles files;
    AddTwoPackageMachine(files);
    SetSystemFactsFilesForTesting(&files);
    // Four cores with an L1 data cache of 48 KiB each; sizes are machine totals.
    EXPECT_EQ(CSystemInformation::GetProcessorL1CacheSize(), 4 * 48 * 1024);
    EXPECT_EQ(CSystemInformation::GetProcessorL2CacheSize(), 4 * 1280 * 1024);
    EXPECT_EQ(CSystemInformation::GetProcessorL3CacheSize(), 2 * 30 * 1024 * 1024);
    EXPECT_EQ(CSystemInformation::GetProcessorL1LineSize(), 64);
    EXPECT_EQ(CSystemInformation::GetProcessorL3LineSize(), 64);
    // Counts include the instruction caches.
    EXPECT_EQ(CSystemInformation::GetProcessorL1CacheCount(), 8);
    EXPECT_EQ(CSystemInformation::GetProcessorL2CacheCount(), 4);
    EXPECT_EQ(CSystemInformation::GetProcessorL3CacheCount(), 2);
    EXPECT_EQ(CSystemInformation::GetNumaNodeCount(), 2);
    SetSystemFactsFilesForTesting(nullptr);
}

TEST(SystemInformationTest, MissingSourcesGiveTheFallbacks)
{
    FakeSystemFiles files; // nothing readable: no cpuinfo, no SMBIOS tables, no /proc/dma
    SetSystemFactsFilesForTesting(&files);
    EXPECT_EQ(CSystemInformation::GetProcessorPackageCount(), 1);
    EXPECT_EQ(CSystemInformation::GetPhysicalProcessorCoreCount(), 1);
    EXPECT_EQ(CSystemInformation::GetLogicalProcessorCoreCount(), 1);
    EXPECT_EQ(CSystemInformation::GetProcessorClockSpeed(), 0);
    EXPECT_EQ(CSystemInformation::GetProcessorName(), nullptr);
    EXPECT_EQ(CSystemInformation::GetMemoryChannelCount(), 1);
    EXPECT_EQ(CSystemInformation::GetMemoryClockSpeed(), 0);
    EXPECT_EQ(CSystemInformation::GetMemoryType(), CSystemInformation::EMemoryType_Unknown);
    EXPECT_EQ(CSystemInformation::GetDMAChannelCount(), 1);
    EXPECT_EQ(CSystemInformation::GetNumaNodeCount(), 1);
    EXPECT_EQ(CSystemInformation::GetProcessorL2CacheSize(), 0);
    EXPECT_EQ(CSystemInformation::GetTotalPhysicalMemory(), 0u);
    EXPECT_EQ(CSystemInformation::GetProcessorUsage(), 0.0);

    // A getter whose value is still unknown runs the pass again, which fills what it now finds.
    AddTwoPackageMachine(files);
    EXPECT_STREQ(CSystemInformation::GetProcessorName(), L"First Processor");
    EXPECT_EQ(CSystemInformation::GetProcessorClockSpeed(), 3100);
    EXPECT_EQ(CSystemInformation::GetProcessorPackageCount(), 2);
    SetSystemFactsFilesForTesting(nullptr);
}

TEST(SystemInformationTest, MemoryTypeCodes)
{
    const struct
    {
        int code;
        int type;
    } cases[] = {{20, 0}, {21, 1}, {22, 2},  {24, 3},  {26, 4},  {34, 5},  {35, 6},
                 {90, 6}, {0, -1}, {23, -1}, {25, -1}, {27, -1}, {33, -1}, {-4, -1}};
    for(const auto& c : cases)
        EXPECT_EQ(CSystemInformation::ConvertMemoryType(c.code), c.type) << c.code;
}

TEST(SystemInformationTest, MemoryAndLoadFromProc)
{
    FakeSystemFiles files;
    files.Add("/proc/meminfo", "MemTotal:       16384 kB\nMemFree:         1024 kB\nMemAvailable:    8192 kB\n");
    files.Add("/proc/self/maps", "00001000-00003000 r-xp 00000000 08:01 1 /bin/x\n"
                                 "00004000-00005000 rw-p 00000000 00:00 0\n"
                                 "00800000-00900000 rw-p 00000000 00:00 0 [heap]\n");
    files.Add("/proc/stat", "cpu  100 0 50 800 50 0 0 0 0 0\ncpu0 100 0 50 800 50 0 0 0 0 0\n");
    SetSystemFactsFilesForTesting(&files);
    EXPECT_EQ(CSystemInformation::GetTotalPhysicalMemory(), 16384u * 1024u);
    EXPECT_EQ(CSystemInformation::GetAvailablePhysicalMemory(), 8192u * 1024u);
    // 16 MiB of address space minus the three mappings (8 KiB, 4 KiB, 1 MiB).
    EXPECT_EQ(CSystemInformation::GetAllocatablePhysicalMemory(), 16384ull * 1024 - 0x2000 - 0x1000 - 0x100000);
    EXPECT_GT(CSystemInformation::GetTotalVirtualMemory(), CSystemInformation::GetAvailableVirtualMemory());

    EXPECT_EQ(CSystemInformation::GetProcessorUsage(), 0.0);
    // 300 more busy ticks (user 200, system 100) and 100 idle ones: 75 %.
    files.Add("/proc/stat", "cpu  300 0 150 880 70 0 0 0 0 0\n");
    EXPECT_DOUBLE_EQ(CSystemInformation::GetProcessorUsage(), 75.0);
    // The next second: 25 %; the mean of both samples within one second is 50 %.
    files.Add("/proc/stat", "cpu  325 0 150 950 75 0 0 0 0 0\n");
    EXPECT_DOUBLE_EQ(CSystemInformation::GetProcessorUsage(), 50.0);
    // No ticks at all: the interval adds no sample.
    EXPECT_DOUBLE_EQ(CSystemInformation::GetProcessorUsage(), 50.0);
    SetSystemFactsFilesForTesting(nullptr);
}

TEST(SystemInformationTest, RealMachine)
{
    const int flags = CSystemInformation::GetCPUInstruction();
    __builtin_cpu_init();
    EXPECT_EQ((flags & ECPUInstructionType_SSE2) != 0, __builtin_cpu_supports("sse2") != 0);
    EXPECT_EQ((flags & ECPUInstructionType_AVX) != 0, __builtin_cpu_supports("avx") != 0);
    EXPECT_EQ((flags & ECPUInstructionType_AVX2) != 0, __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ((flags & ECPUInstructionType_AVX512) != 0, __builtin_cpu_supports("avx512f") != 0);
    EXPECT_EQ((flags & ECPUInstructionType_SSE4) != 0,
              __builtin_cpu_supports("sse4.1") != 0 && __builtin_cpu_supports("sse4.2") != 0);

    EXPECT_EQ(CSystemInformation::GetLogicalProcessorCoreCount(), static_cast<int>(sysconf(_SC_NPROCESSORS_CONF)));
    EXPECT_EQ(CSystemInformation::GetTotalPhysicalMemory(), static_cast<unsigned long long>(sysconf(_SC_PHYS_PAGES)) *
                                                                static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)));
    EXPECT_GE(CSystemInformation::GetNumaNodeCount(), 1);
    EXPECT_TRUE(CSystemInformation::IsX64OperatingSystem());
    EXPECT_EQ(CSystemInformation::GetOperatingSystemType(), EOperatingSystemType_Unknown);
    double temperature = -1;
    bool valid = true;
    EXPECT_FALSE(CSystemInformation::GetCpuTemperature(temperature, valid));
    EXPECT_EQ(temperature, -1);
    EXPECT_TRUE(valid);
    const double usage = CSystemInformation::GetProcessorUsage();
    EXPECT_EQ(usage, 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double later = CSystemInformation::GetProcessorUsage();
    EXPECT_GE(later, 0.0);
    EXPECT_LE(later, 100.0);
}

namespace
{
class CTestWQL : public CWQL
{
public:
    using CWQL::RunWQL;
};
} // namespace

TEST(SystemInformationTest, QueryClient)
{
    FakeSystemFiles files;
    AddTwoPackageMachine(files);
    std::string dma;
    for(int i = 0; i < 1500; ++i)
        dma += std::to_string(i) + ": channel\n";
    files.Add("/proc/dma", dma);
    SetSystemFactsFilesForTesting(&files);

    CTestWQL wql;
    CWQL::Instances instances;
    EXPECT_FALSE(wql.IsConnected());
    EXPECT_EQ(wql.GetClassProperties(L"Win32_Processor", instances).GetResultCode(), EResult_NeedToInitialize);
    EXPECT_EQ(wql.Connect().GetResultCode(), EResult_OK);
    EXPECT_TRUE(wql.IsConnected());

    EXPECT_EQ(wql.GetClassProperties(L"Win32_Processor", instances, L"Name, NumberOfCores").GetResultCode(),
              EResult_OK);
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[1].size(), 2u);
    EXPECT_EQ(instances[1].at(L"Name"), L"Second Processor");
    EXPECT_EQ(instances[1].at(L"NumberOfCores"), L"2");
    EXPECT_EQ(wql.GetClassProperties(L"Win32_Processor", instances).GetResultCode(), EResult_OK);
    EXPECT_EQ(instances[0].at(L"NumberOfLogicalProcessors"), L"4");
    EXPECT_EQ(instances[0].at(L"CurrentClockSpeed"), L"2400");

    EXPECT_EQ(wql.RunWQL(L"select BankLabel from win32_physicalmemory", instances).GetResultCode(), EResult_OK);
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[2].at(L"BankLabel"), L"P0 CHANNEL B");

    EXPECT_EQ(wql.GetClassProperties(L"Win32_DMAChannel", instances, L"DMAChannel").GetResultCode(), EResult_OK);
    EXPECT_EQ(instances.size(), 1024u);
    EXPECT_EQ(wql.GetClassProperties(L"Win32_Bogus", instances).GetResultCode(), EResult_FailedToExecute);
    EXPECT_EQ(wql.RunWQL(L"delete from Win32_Processor", instances).GetResultCode(), EResult_FailedToExecute);

    FakeSystemFiles empty;
    SetSystemFactsFilesForTesting(&empty);
    EXPECT_EQ(wql.GetClassProperties(L"Win32_PhysicalMemory", instances).GetResultCode(), EResult_NoResult);
    EXPECT_TRUE(instances.empty());
    EXPECT_EQ(wql.Close().GetResultCode(), EResult_OK);
    EXPECT_FALSE(wql.IsConnected());
    SetSystemFactsFilesForTesting(nullptr);
}
