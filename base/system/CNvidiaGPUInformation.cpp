#include "CNvidiaGPUInformation.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <typeinfo>

#include "TextConversion.h"
#include "internal/NvmlLibrary.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr unsigned int MaximumGpus = 64;
constexpr int TemperatureGpu = 0; // NVML_TEMPERATURE_GPU
constexpr int ClockGraphics = 0;  // NVML_CLOCK_GRAPHICS

// Bus numbers already asked for, by GPU index.
struct CBusCache
{
    std::atomic<bool> known[MaximumGpus] = {};
    std::atomic<int> bus[MaximumGpus] = {};
};

CBusCache& BusCache()
{
    static CBusCache cache;
    return cache;
}
} // namespace

class CNvidiaGPUState
{
public:
    std::unique_ptr<CNvmlLibrary> library;
    bool initialized = false;
    NvmlDevice handles[MaximumGpus] = {};
    unsigned int count = 0;

    const CNvmlFunctions& F() const { return library->Functions(); }
};

CNvidiaGPUInformation::CNvidiaGPUInformation() : m_state(new CNvidiaGPUState())
{
    CNvidiaGPUState& state = *m_state;
    state.library = std::make_unique<CNvmlLibrary>();
    const CNvmlFunctions& f = state.F();
    bool usable = state.library->IsLoaded() && f.init && f.getCount && f.getHandleByIndex && f.init() == 0;
    state.initialized = usable;
    unsigned int count = 0;
    if(usable && f.getCount(&count) != 0)
        usable = false;
    if(usable)
    {
        count = std::min(count, MaximumGpus);
        for(unsigned int i = 0; i < count && usable; ++i)
            usable = f.getHandleByIndex(i, &state.handles[i]) == 0;
    }
    if(usable)
        state.count = count;
    else
    {
        if(state.initialized && f.shutdown)
            f.shutdown();
        state.initialized = false;
        state.library.reset();
        std::fill(std::begin(state.handles), std::end(state.handles), nullptr);
        state.count = 0;
    }
}

CNvidiaGPUInformation::~CNvidiaGPUInformation()
{
    if(m_state->initialized && m_state->F().shutdown)
        m_state->F().shutdown();
    delete m_state;
}

long long CNvidiaGPUInformation::GetClassType() const
{
    return static_cast<long long>(typeid(CNvidiaGPUInformation).hash_code());
}

CNvidiaGPUInformation& CNvidiaGPUInformation::GetInstance()
{
    static CNvidiaGPUInformation instance;
    return instance;
}

unsigned int CNvidiaGPUInformation::GetCount()
{
    return GetInstance().m_state->count;
}

CQVString<wchar_t> CNvidiaGPUInformation::GetName(unsigned int index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    if(index >= state.count || !state.F().getName)
        return CQVString<wchar_t>();
    char name[96] = {};
    if(state.F().getName(state.handles[index], name, sizeof(name)) != 0)
        return CQVString<wchar_t>();
    name[sizeof(name) - 1] = '\0';
    return CQVString<wchar_t>(Text::Utf8ToWide(name).c_str());
}

namespace
{
bool MemoryOf(const CNvidiaGPUState& state, unsigned int index, CNvmlMemory& memory)
{
    return index < state.count && state.F().getMemoryInfo &&
           state.F().getMemoryInfo(state.handles[index], &memory) == 0;
}
} // namespace

unsigned long long CNvidiaGPUInformation::GetTotalMemory(unsigned int index)
{
    CNvmlMemory memory{};
    return MemoryOf(*GetInstance().m_state, index, memory) ? memory.total : 0;
}

unsigned long long CNvidiaGPUInformation::GetUsedMemory(unsigned int index)
{
    CNvmlMemory memory{};
    return MemoryOf(*GetInstance().m_state, index, memory) ? memory.used : 0;
}

unsigned long long CNvidiaGPUInformation::GetFreeMemory(unsigned int index)
{
    CNvmlMemory memory{};
    return MemoryOf(*GetInstance().m_state, index, memory) ? memory.free : 0;
}

unsigned int CNvidiaGPUInformation::GetProcessorUsage(unsigned int index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    CNvmlUtilization utilization{};
    if(index >= state.count || !state.F().getUtilizationRates ||
       state.F().getUtilizationRates(state.handles[index], &utilization) != 0)
        return 0;
    return std::min(utilization.gpu, 100u);
}

int CNvidiaGPUInformation::GetTemperature(unsigned int index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    unsigned int celsius = 0;
    if(index >= state.count || !state.F().getTemperature ||
       state.F().getTemperature(state.handles[index], TemperatureGpu, &celsius) != 0)
        return 0;
    return static_cast<int>(celsius);
}

int CNvidiaGPUInformation::GetBusID(unsigned int index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    if(index >= state.count)
        return -1;
    CBusCache& cache = BusCache();
    if(cache.known[index].load())
        return cache.bus[index].load();
    CNvmlPciInfo pci{};
    if(!state.F().getPciInfo || state.F().getPciInfo(state.handles[index], &pci) != 0)
        return -1;
    cache.bus[index].store(static_cast<int>(pci.bus));
    cache.known[index].store(true);
    return static_cast<int>(pci.bus);
}

CResult CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(int bus, unsigned int& index)
{
    if(bus < 0)
        return EResult_InvalidParameter;
    const unsigned int count = GetCount();
    for(unsigned int i = 0; i < count; ++i)
    {
        if(GetBusID(i) == bus)
        {
            index = i;
            return EResult_OK;
        }
    }
    return CResult();
}

namespace
{
// A copy of the management library loaded for one lock or release, initialised while it lives.
class CNvmlSession
{
public:
    CNvmlSession()
    {
        const CNvmlFunctions& f = m_library.Functions();
        m_ready = m_library.IsLoaded() && f.init && f.shutdown && f.getCount && f.getHandleByIndex && f.getPciInfo &&
                  f.init() == 0;
    }
    ~CNvmlSession()
    {
        if(m_ready)
            m_library.Functions().shutdown();
    }
    CNvmlSession(const CNvmlSession&) = delete;
    CNvmlSession& operator=(const CNvmlSession&) = delete;

    bool IsReady() const { return m_ready; }
    const CNvmlFunctions& F() const { return m_library.Functions(); }

    // The device on the bus (and, unless slot is -1, with that device number).
    bool FindDevice(int bus, int slot, NvmlDevice& device) const
    {
        unsigned int count = 0;
        if(F().getCount(&count) != 0)
            return false;
        for(unsigned int i = 0; i < count; ++i)
        {
            NvmlDevice handle = nullptr;
            CNvmlPciInfo pci{};
            if(F().getHandleByIndex(i, &handle) != 0 || F().getPciInfo(handle, &pci) != 0)
                continue;
            if(static_cast<int>(pci.bus) == bus && (slot == -1 || static_cast<int>(pci.device) == slot))
            {
                device = handle;
                return true;
            }
        }
        return false;
    }

private:
    CNvmlLibrary m_library;
    bool m_ready = false;
};

// The device number of the GPU on its bus, -1 when unknown.
int SlotOf(const CNvidiaGPUState& state, unsigned int index)
{
    CNvmlPciInfo pci{};
    if(!state.F().getPciInfo || state.F().getPciInfo(state.handles[index], &pci) != 0)
        return -1;
    return static_cast<int>(pci.device);
}
} // namespace

CResult CNvidiaGPUInformation::FixMaxClockSpeed(long long index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    if(index < 0 || index >= static_cast<long long>(state.count))
        return EResult_InvalidParameter;
    if(!IsProcessElevated())
        return CResult();
    const unsigned int gpu = static_cast<unsigned int>(index);

    unsigned int boostMHz = 0;
    if(!state.F().getMaxClockInfo || state.F().getMaxClockInfo(state.handles[gpu], ClockGraphics, &boostMHz) != 0 ||
       boostMHz == 0)
        return CResult();
    const int bus = GetBusID(gpu);
    if(bus < 0)
        return CResult();
    CNvmlSession session;
    if(!session.IsReady() || !session.F().setGpuLockedClocks)
        return CResult();
    const int slot = SlotOf(state, gpu);
    NvmlDevice device = nullptr;
    if(!session.FindDevice(bus, slot, device))
        return CResult();
    if(session.F().getSupportedMemoryClocks && session.F().setMemoryLockedClocks)
    {
        unsigned int clocks[128] = {};
        unsigned int count = 128;
        if(session.F().getSupportedMemoryClocks(device, &count, clocks) == 0)
        {
            const unsigned int highest = *std::max_element(clocks, clocks + std::min(count, 128u));
            if(highest != 0)
                session.F().setMemoryLockedClocks(device, highest, highest);
        }
    }
    if(session.F().setGpuLockedClocks(device, boostMHz, boostMHz) == 0)
        return EResult_OK;
    return CResult();
}

CResult CNvidiaGPUInformation::RestoreMaxClockSpeed(long long index)
{
    const CNvidiaGPUState& state = *GetInstance().m_state;
    if(index < 0 || index >= static_cast<long long>(state.count))
        return EResult_InvalidParameter;
    if(!IsProcessElevated())
        return CResult();
    const unsigned int gpu = static_cast<unsigned int>(index);
    const int bus = GetBusID(gpu);
    if(bus < 0)
        return CResult();
    CNvmlSession session;
    if(!session.IsReady() || !session.F().resetGpuLockedClocks)
        return CResult();
    NvmlDevice device = nullptr;
    if(!session.FindDevice(bus, SlotOf(state, gpu), device))
        return CResult();
    if(session.F().resetMemoryLockedClocks)
        session.F().resetMemoryLockedClocks(device);
    if(session.F().resetGpuLockedClocks(device) == 0)
        return EResult_OK;
    return CResult();
}

namespace
{
[[noreturn]] void RunClockEntryPoint(const wchar_t* commandLine, CResult (*operation)(long long))
{
    if(!commandLine || commandLine[0] == L'\0')
        std::exit(1);
    const int bus = static_cast<int>(std::wcstol(commandLine, nullptr, 10));
    unsigned int index = 0;
    if(!CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(bus, index).IsOK())
        std::exit(1);
    std::exit(operation(static_cast<long long>(index)).IsOK() ? 0 : 1);
}
} // namespace
} // namespace Base
} // namespace PixoriaLib

extern "C" void QVNvFixMaxClockSpeedW(void*, void*, const wchar_t* commandLine, int)
{
    PixoriaLib::Base::RunClockEntryPoint(commandLine, PixoriaLib::Base::CNvidiaGPUInformation::FixMaxClockSpeed);
}

extern "C" void QVNvRestoreMaxClockSpeedW(void*, void*, const wchar_t* commandLine, int)
{
    PixoriaLib::Base::RunClockEntryPoint(commandLine, PixoriaLib::Base::CNvidiaGPUInformation::RestoreMaxClockSpeed);
}
