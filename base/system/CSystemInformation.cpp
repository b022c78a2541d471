#include "CSystemInformation.h"

#include <cpuid.h>
#include <sys/resource.h>
#include <sys/utsname.h>

#include <chrono>
#include <cwchar>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>

#include "CWQL.h"
#include "SystemFacts.h"
#include "internal/SystemFactsSource.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The facts gathered once per process.
struct CGatheredFacts
{
    std::mutex passMutex; // serialises the query pass
    CWQL::Instances processors;
    CWQL::Instances memory;
    CWQL::Instances dmaChannels;
    int packageCount = 0;
    int physicalCores = 0;
    int logicalProcessors = 0;
    int clockSpeed = 0;
    const wchar_t* processorName = nullptr;
    int memoryChannels = 0;
    int memoryClock = 0;
    int memoryType = 0;
    int dmaChannelCount = 0;

    long long cacheSize[3] = {};
    int lineSize[3] = {};
    int cacheCount[3] = {};
    int numaNodes = 0;
};

CGatheredFacts& Facts()
{
    static CGatheredFacts facts;
    return facts;
}

int ToInt(const std::map<std::wstring, std::wstring>& instance, const wchar_t* key)
{
    const auto found = instance.find(key);
    return found == instance.end() ? 0 : static_cast<int>(std::wcstol(found->second.c_str(), nullptr, 10));
}

// Fills every fact that comes from the query classes, each class queried until it once succeeds.
void RunQueryPass()
{
    CGatheredFacts& facts = Facts();
    while(!facts.passMutex.try_lock())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> hold(facts.passMutex, std::adopt_lock);

    CWQL wql;
    if(wql.IsConnected() || wql.Connect().IsOK())
    {
        if(facts.processors.empty())
        {
            facts.packageCount = 0;
            facts.physicalCores = 0;
            facts.logicalProcessors = 0;
            if(wql.GetClassProperties(L"Win32_Processor", facts.processors,
                                      L"NumberOfCores,NumberOfLogicalProcessors,CurrentClockSpeed,Name")
                   .IsOK())
            {
                facts.packageCount = static_cast<int>(facts.processors.size());
                for(const auto& instance : facts.processors)
                {
                    facts.physicalCores += ToInt(instance, L"NumberOfCores");
                    facts.logicalProcessors += ToInt(instance, L"NumberOfLogicalProcessors");
                    facts.clockSpeed = std::max(facts.clockSpeed, ToInt(instance, L"CurrentClockSpeed"));
                    const auto name = instance.find(L"Name");
                    if(!facts.processorName && name != instance.end())
                        facts.processorName = name->second.c_str();
                }
            }
        }
        if(facts.memory.empty())
        {
            facts.memoryChannels = 0;
            facts.memoryClock = 0;
            if(wql.GetClassProperties(L"Win32_PhysicalMemory", facts.memory, nullptr).IsOK())
            {
                std::set<std::wstring> banks;
                for(const auto& instance : facts.memory)
                {
                    const auto bank = instance.find(L"BankLabel");
                    if(bank != instance.end())
                        banks.insert(bank->second);
                    if(facts.memoryClock == 0)
                        facts.memoryClock = ToInt(instance, L"ConfiguredClockSpeed");
                    if(facts.memoryType == 0)
                        facts.memoryType = ToInt(instance, L"SMBIOSMemoryType");
                }
                facts.memoryChannels = static_cast<int>(banks.size());
            }
        }
        if(facts.dmaChannels.empty())
        {
            facts.dmaChannelCount = 1;
            if(wql.GetClassProperties(L"Win32_DMAChannel", facts.dmaChannels, L"DMAChannel").IsOK())
                for(const auto& instance : facts.dmaChannels)
                    facts.dmaChannelCount = std::max(facts.dmaChannelCount, ToInt(instance, L"DMAChannel"));
        }
    }
    wql.Close();
    for(int* count : {&facts.packageCount, &facts.physicalCores, &facts.logicalProcessors, &facts.memoryChannels,
                      &facts.dmaChannelCount})
        if(*count == 0)
            *count = 1;
}

int LevelIndex(int level)
{
    return level >= 1 && level <= 3 ? level - 1 : -1;
}

// Sizes and line sizes of the data and unified caches.
void RunCacheQuery()
{
    CGatheredFacts& facts = Facts();
    for(const Sys::CCacheDescription& cache : Sys::ReadCaches(SystemFactsFiles()))
    {
        const int level = LevelIndex(cache.level);
        if(level < 0 || (cache.type != "Data" && cache.type != "Unified"))
            continue;
        facts.cacheSize[level] += static_cast<long long>(cache.size);
        if(facts.lineSize[level] == 0)
            facts.lineSize[level] = cache.lineSize;
    }
}

// Counts of caches per level, whatever their type, and of NUMA nodes.
void RunTopologyQuery()
{
    CGatheredFacts& facts = Facts();
    int counts[3] = {};
    for(const Sys::CCacheDescription& cache : Sys::ReadCaches(SystemFactsFiles()))
    {
        const int level = LevelIndex(cache.level);
        if(level >= 0)
            ++counts[level];
    }
    for(int i = 0; i < 3; ++i)
        facts.cacheCount[i] = counts[i];
    facts.numaNodes = Sys::ReadNumaNodeCount(SystemFactsFiles());
    if(facts.numaNodes == 0)
        facts.numaNodes = 1;
}

template<typename T>
T QueryFact(T& value, void (*query)())
{
    if(value == T(0))
        query();
    return value;
}

int CacheSizeAsInt(long long size)
{
    return size > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(size);
}

std::map<std::string, unsigned long long> MemInfo()
{
    std::string text;
    if(!SystemFactsFiles().Read("/proc/meminfo", text))
        return {};
    return Sys::ParseMemInfo(text);
}

unsigned long long MemInfoValue(const char* key)
{
    const auto values = MemInfo();
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

std::vector<std::pair<unsigned long long, unsigned long long>> MappedRanges()
{
    std::string text;
    if(!SystemFactsFiles().Read("/proc/self/maps", text))
        return {};
    return Sys::ParseMappedRanges(text);
}

// The size of the address space of the process: the address-space limit when one is set, else the
// 47-bit user space of x86-64.
unsigned long long AddressSpaceSize()
{
    constexpr unsigned long long UserSpace = 0x00007FFFFFFFF000ULL;
    rlimit limit{};
    if(getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < UserSpace)
        return static_cast<unsigned long long>(limit.rlim_cur);
    return UserSpace;
}

// Bytes of [0, end) that no mapping covers.
unsigned long long UnmappedBelow(unsigned long long end)
{
    auto ranges = MappedRanges();
    std::sort(ranges.begin(), ranges.end());
    unsigned long long free = 0;
    unsigned long long at = 0;
    for(const auto& [low, high] : ranges)
    {
        if(at >= end)
            break;
        if(low > at)
            free += std::min(low, end) - at;
        at = std::max(at, high);
    }
    if(at < end)
        free += end - at;
    return free;
}

struct CUsageState
{
    std::mutex guard;
    std::chrono::steady_clock::time_point start;
    Sys::CProcessorTimes previous;
    std::deque<std::pair<double, double>> samples;
    bool first = true;
};
} // namespace

CSystemInformation::CSystemInformation() = default;
CSystemInformation::~CSystemInformation() = default;

long long CSystemInformation::GetClassType() const
{
    return static_cast<long long>(typeid(CSystemInformation).hash_code());
}

ECPUInstructionType CSystemInformation::GetCPUInstruction()
{
    int flags = 0;
    unsigned int a = 0, b = 0, c = 0, d = 0;
    __cpuid(0, a, b, c, d);
    const unsigned int highest = a;
    if(highest >= 1)
    {
        __cpuid(1, a, b, c, d);
        if(d & (1u << 25))
            flags |= ECPUInstructionType_SSE;
        if(d & (1u << 26))
            flags |= ECPUInstructionType_SSE2;
        if(c & (1u << 0))
            flags |= ECPUInstructionType_SSE3;
        if((c & (1u << 19)) && (c & (1u << 20)))
            flags |= ECPUInstructionType_SSE4;
        if(c & (1u << 28))
            flags |= ECPUInstructionType_AVX;
    }
    if(highest >= 7)
    {
        __cpuid_count(7, 0, a, b, c, d);
        if(b & (1u << 5))
            flags |= ECPUInstructionType_AVX2;
        if(b & (1u << 16))
            flags |= ECPUInstructionType_AVX512;
    }
    __cpuid(0x80000000u, a, b, c, d);
    if(a >= 0x80000001u)
    {
        __cpuid(0x80000001u, a, b, c, d);
        if(c & (1u << 11))
            flags |= ECPUInstructionType_XOP;
    }
    return static_cast<ECPUInstructionType>(flags);
}

unsigned long long CSystemInformation::GetTotalPhysicalMemory()
{
    return MemInfoValue("MemTotal");
}

unsigned long long CSystemInformation::GetAvailablePhysicalMemory()
{
    return MemInfoValue("MemAvailable");
}

unsigned long long CSystemInformation::GetTotalVirtualMemory()
{
    return AddressSpaceSize();
}

unsigned long long CSystemInformation::GetAvailableVirtualMemory()
{
    return UnmappedBelow(AddressSpaceSize());
}

unsigned long long CSystemInformation::GetAllocatablePhysicalMemory()
{
    return UnmappedBelow(GetTotalPhysicalMemory());
}

double CSystemInformation::GetProcessorUsage()
{
    static CUsageState state;
    if(state.first)
        state.start = std::chrono::steady_clock::now();
    std::string text;
    if(!SystemFactsFiles().Read("/proc/stat", text))
        return 0.0;
    const Sys::CProcessorTimes now = Sys::ParseProcStat(text);
    if(!now.valid)
        return 0.0;
    double result = 0.0;
    if(!state.first)
    {
        while(!state.guard.try_lock())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard<std::mutex> hold(state.guard, std::adopt_lock);
        const double total =
            static_cast<double>((now.kernel + now.user) - (state.previous.kernel + state.previous.user));
        const double idle = static_cast<double>(now.idle - state.previous.idle);
        // An interval in which the times did not advance says nothing about the load: skip it.
        if(total > 0.0)
        {
            double sample = (total - idle) * 100.0 / total;
            sample = std::min(100.0, std::max(0.0, sample));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - state.start).count();
            state.samples.emplace_back(seconds, sample);
            while(state.samples.size() > 1 && state.samples.back().first - state.samples.front().first > 1.0)
                state.samples.pop_front();
        }
        if(!state.samples.empty())
        {
            double sum = 0.0;
            for(const auto& entry : state.samples)
                sum += entry.second;
            result = sum / static_cast<double>(state.samples.size());
        }
    }
    state.previous = now;
    state.first = false;
    return result;
}

int CSystemInformation::GetProcessorPackageCount()
{
    return QueryFact(Facts().packageCount, RunQueryPass);
}

int CSystemInformation::GetPhysicalProcessorCoreCount()
{
    return QueryFact(Facts().physicalCores, RunQueryPass);
}

int CSystemInformation::GetLogicalProcessorCoreCount()
{
    return QueryFact(Facts().logicalProcessors, RunQueryPass);
}

int CSystemInformation::GetProcessorClockSpeed()
{
    return QueryFact(Facts().clockSpeed, RunQueryPass);
}

const wchar_t* CSystemInformation::GetProcessorName()
{
    if(!Facts().processorName)
        RunQueryPass();
    return Facts().processorName;
}

int CSystemInformation::GetMemoryChannelCount()
{
    return QueryFact(Facts().memoryChannels, RunQueryPass);
}

int CSystemInformation::GetMemoryClockSpeed()
{
    return QueryFact(Facts().memoryClock, RunQueryPass);
}

CSystemInformation::EMemoryType CSystemInformation::GetMemoryType()
{
    return ConvertMemoryType(QueryFact(Facts().memoryType, RunQueryPass));
}

int CSystemInformation::GetDMAChannelCount()
{
    return QueryFact(Facts().dmaChannelCount, RunQueryPass);
}

int CSystemInformation::GetNumaNodeCount()
{
    return QueryFact(Facts().numaNodes, RunTopologyQuery);
}

int CSystemInformation::GetProcessorL1CacheCount()
{
    return QueryFact(Facts().cacheCount[0], RunTopologyQuery);
}

int CSystemInformation::GetProcessorL2CacheCount()
{
    return QueryFact(Facts().cacheCount[1], RunTopologyQuery);
}

int CSystemInformation::GetProcessorL3CacheCount()
{
    return QueryFact(Facts().cacheCount[2], RunTopologyQuery);
}

int CSystemInformation::GetProcessorL1CacheSize()
{
    return CacheSizeAsInt(QueryFact(Facts().cacheSize[0], RunCacheQuery));
}

int CSystemInformation::GetProcessorL2CacheSize()
{
    return CacheSizeAsInt(QueryFact(Facts().cacheSize[1], RunCacheQuery));
}

int CSystemInformation::GetProcessorL3CacheSize()
{
    return CacheSizeAsInt(QueryFact(Facts().cacheSize[2], RunCacheQuery));
}

int CSystemInformation::GetProcessorL1LineSize()
{
    return QueryFact(Facts().lineSize[0], RunCacheQuery);
}

int CSystemInformation::GetProcessorL2LineSize()
{
    return QueryFact(Facts().lineSize[1], RunCacheQuery);
}

int CSystemInformation::GetProcessorL3LineSize()
{
    return QueryFact(Facts().lineSize[2], RunCacheQuery);
}

bool CSystemInformation::IsX64OperatingSystem()
{
    static const bool is64 = [] {
        utsname name{};
        if(uname(&name) != 0)
            return false;
        const std::string machine = name.machine;
        return machine == "x86_64" || machine == "aarch64" || machine == "ppc64le" || machine == "s390x" ||
               machine == "riscv64";
    }();
    return is64;
}

EOperatingSystemType CSystemInformation::GetOperatingSystemType()
{
    return EOperatingSystemType_Unknown;
}

bool CSystemInformation::GetCpuTemperature(double&, bool&)
{
    return false;
}

CSystemInformation::EMemoryType CSystemInformation::ConvertMemoryType(int code)
{
    switch(code)
    {
    case 20:
        return EMemoryType_DDR;
    case 21:
        return EMemoryType_DDR2;
    case 22:
        return EMemoryType_DDR2FBDIMM;
    case 24:
        return EMemoryType_DDR3;
    case 26:
        return EMemoryType_DDR4;
    case 34:
        return EMemoryType_DDR5;
    default:
        return code > 34 ? EMemoryType_Later : EMemoryType_Unknown;
    }
}
} // namespace Base
} // namespace PixoriaLib
