#include "GpuRuntime.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "CAmdGPUInformation.h"
#include "CNvidiaGPUInformation.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::atomic<GpuRuntimeLoader> g_loaders[2] = {};

constexpr int AttributeMajor = 75; // cudaDevAttrComputeCapabilityMajor
constexpr int AttributeMinor = 76; // cudaDevAttrComputeCapabilityMinor

struct CRuntimeNames
{
    const char* runtime[4];
    const char* support[4];
    const char* prefix;
};

// The runtime library and the driver library beside it that must both be installed.
const CRuntimeNames CudaNames = {
    {"libcudart.so.12", "libcudart.so", nullptr, nullptr}, {"libcuda.so.1", "libcuda.so", nullptr, nullptr}, "cuda"};
const CRuntimeNames HipNames = {{"libamdhip64.so.7", "libamdhip64.so.6", "libamdhip64.so", nullptr},
                                {"libamd_comgr.so.3", "libamd_comgr.so.2", "libamd_comgr.so", nullptr},
                                "hip"};

void* OpenFirst(const char* const* names)
{
    for(int i = 0; i < 4 && names[i]; ++i)
        if(void* module = dlopen(names[i], RTLD_NOW | RTLD_LOCAL))
            return module;
    return nullptr;
}

template<typename Function>
void Find(void* module, const std::string& name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(module, name.c_str()));
}

bool IsSuccess(int code)
{
    return code == EResult_OK || code == EResult_PartialOK;
}
} // namespace

void SetGpuRuntimeLoaderForTesting(EGpuRuntime runtime, GpuRuntimeLoader loader)
{
    g_loaders[runtime == EGpuRuntime::Cuda ? 0 : 1].store(loader);
}

CGpuRuntime& CGpuRuntime::Get(EGpuRuntime runtime)
{
    static CGpuRuntime cuda(EGpuRuntime::Cuda);
    static CGpuRuntime hip(EGpuRuntime::Hip);
    return runtime == EGpuRuntime::Cuda ? cuda : hip;
}

CGpuRuntime::CGpuRuntime(EGpuRuntime runtime) : m_kind(runtime)
{
}

EResult CGpuRuntime::Failure() const
{
    return m_kind == EGpuRuntime::Cuda ? EResult_CudaFailure : EResult_HipFailure;
}

bool CGpuRuntime::LoadAll()
{
    std::lock_guard<std::mutex> hold(m_loadMutex);
    if(m_loadTried)
        return m_allLoaded;
    m_loadTried = true;
    if(const GpuRuntimeLoader loader = g_loaders[m_kind == EGpuRuntime::Cuda ? 0 : 1].load())
    {
        m_runtimeLoaded = loader(m_functions);
        m_allLoaded = m_runtimeLoaded;
        return m_allLoaded;
    }
    const CRuntimeNames& names = m_kind == EGpuRuntime::Cuda ? CudaNames : HipNames;
    // The modules stay loaded for the life of the process.
    void* runtime = OpenFirst(names.runtime);
    void* support = OpenFirst(names.support);
    if(runtime)
    {
        const std::string p = names.prefix;
        CGpuRuntimeFunctions& f = m_functions;
        Find(runtime, p + "GetDeviceCount", f.getDeviceCount);
        Find(runtime, p + "DriverGetVersion", f.driverGetVersion);
        if(m_kind == EGpuRuntime::Cuda)
            Find(runtime, "cudaDeviceGetAttribute", f.deviceGetAttribute);
        else
            Find(runtime, "hipGetDevicePropertiesR0600", f.getDeviceProperties);
        Find(runtime, p + "GetDevice", f.getDevice);
        Find(runtime, p + "SetDevice", f.setDevice);
        Find(runtime, p + "Malloc", f.allocate);
        Find(runtime, p + "Memset", f.fill);
        Find(runtime, p + "Free", f.release);
        Find(runtime, p + "MemGetInfo", f.memGetInfo);
        Find(runtime, p + "DeviceGetPCIBusId", f.deviceGetPCIBusId);
        m_runtimeLoaded = true;
    }
    m_allLoaded = runtime && support;
    return m_allLoaded;
}

bool CGpuRuntime::LoadRuntime()
{
    LoadAll();
    return m_runtimeLoaded;
}

CResult CGpuRuntime::IsAvailable()
{
    if(m_availabilityKnown.load())
        return static_cast<EResult>(m_availability.load());
    int code = EResult_CouldNotFindModules;
    if(LoadAll())
    {
        const CGpuRuntimeFunctions& f = m_functions;
        int count = 0;
        int version = 0;
        const int minimum = m_kind == EGpuRuntime::Cuda ? 12080 : 70000000;
        const EResult mismatch =
            m_kind == EGpuRuntime::Cuda ? EResult_CudaVersionMismatched : EResult_HipVersionMismatched;
        if(!f.getDeviceCount || !f.driverGetVersion)
            code = EResult_CouldNotFindFunction;
        else if(f.getDeviceCount(&count) != 0)
            code = Failure();
        else if(count < 1)
            code = EResult_CouldNotFindDevice;
        else if(f.driverGetVersion(&version) != 0)
            code = Failure();
        else if(version < minimum)
            code = mismatch;
        else
            code = EResult_OK;
    }
    m_availability.store(code);
    m_availabilityKnown.store(true);
    return static_cast<EResult>(code);
}

CResult CGpuRuntime::ReadCapability(int device, int& major, int& minor)
{
    const CGpuRuntimeFunctions& f = m_functions;
    if(m_kind == EGpuRuntime::Cuda)
    {
        if(!f.deviceGetAttribute)
            return EResult_CouldNotFindFunction;
        if(f.deviceGetAttribute(&major, AttributeMajor, device) != 0 ||
           f.deviceGetAttribute(&minor, AttributeMinor, device) != 0)
            return Failure();
        return EResult_OK;
    }
    if(!f.getDeviceProperties)
        return EResult_CouldNotFindFunction;
    // Room for every version of the properties record.
    std::vector<unsigned char> record(8192, 0);
    if(f.getDeviceProperties(record.data(), device) != 0)
        return Failure();
    std::memcpy(&major, record.data() + 360, sizeof(int));
    std::memcpy(&minor, record.data() + 364, sizeof(int));
    return EResult_OK;
}

CResult CGpuRuntime::DeviceCode(int device, int threshold, std::atomic<int>* codes, std::atomic<bool>* filled)
{
    if(device < 0 || device >= MaximumDevices)
        return EResult_OutOfRange;
    if(filled[device].load())
        return static_cast<EResult>(codes[device].load());
    const CResult availability = IsAvailable();
    int code = availability.GetResultCode();
    if(IsSuccess(code))
    {
        code = EResult_CouldNotFindDevice;
        if(!LoadRuntime())
            code = EResult_CouldNotFindModules;
        else
        {
            int major = 0;
            int minor = 0;
            const CResult read = ReadCapability(device, major, minor);
            if(!read.IsStrictOK())
                code = read.GetResultCode();
            else
                code = major >= threshold ? EResult_OK : EResult_UnsupportedDevice;
        }
    }
    codes[device].store(code);
    filled[device].store(true);
    return static_cast<EResult>(code);
}

CResult CGpuRuntime::IsImageProcessingAvailable(int device)
{
    return DeviceCode(device, m_kind == EGpuRuntime::Cuda ? 5 : 9, m_imageCode, m_imageFilled);
}

CResult CGpuRuntime::IsDeepLearningAvailable(int device)
{
    return DeviceCode(device, m_kind == EGpuRuntime::Cuda ? 8 : 11, m_deepCode, m_deepFilled);
}

CResult CGpuRuntime::GetComputeCapability(int device, int& major, int& minor)
{
    if(device < 0 || device >= MaximumDevices)
        return EResult_OutOfRange;
    if(!m_capabilityFilled[device].load())
    {
        int code = IsAvailable().GetResultCode();
        if(IsSuccess(code))
        {
            code = EResult_CouldNotFindDevice;
            if(!LoadRuntime())
                code = EResult_CouldNotFindModules;
            else if(device < GetAvailableDeviceCount())
            {
                int readMajor = 0;
                int readMinor = 0;
                const CResult read = ReadCapability(device, readMajor, readMinor);
                code = read.GetResultCode();
                if(read.IsStrictOK())
                {
                    m_major[device].store(readMajor);
                    m_minor[device].store(readMinor);
                }
            }
        }
        m_capabilityCode[device].store(code);
        m_capabilityFilled[device].store(true);
    }
    major = m_major[device].load();
    minor = m_minor[device].load();
    return static_cast<EResult>(m_capabilityCode[device].load());
}

int CGpuRuntime::GetAvailableDeviceCount()
{
    if(m_countKnown.load())
        return m_count.load();
    int count = 0;
    if(IsAvailable().IsOK() && m_functions.getDeviceCount && m_functions.getDeviceCount(&count) != 0)
        count = 0;
    m_count.store(count < 0 ? 0 : count);
    m_countKnown.store(true);
    return m_count.load();
}

CResult CGpuRuntime::GetDeviceIndex(int& device)
{
    device = -1;
    if(!LoadRuntime())
        return EResult_CouldNotFindModules;
    if(!m_functions.getDevice)
        return EResult_CouldNotFindFunction;
    return m_functions.getDevice(&device) == 0 ? CResult(EResult_OK) : CResult(Failure());
}

CResult CGpuRuntime::SetDeviceIndex(int device)
{
    const int count = GetAvailableDeviceCount();
    if(device < 0 || device >= count)
        return EResult_OutOfRange;
    if(!LoadRuntime())
        return EResult_CouldNotFindModules;
    if(!m_functions.setDevice)
        return EResult_CouldNotFindFunction;
    return m_functions.setDevice(device) == 0 ? CResult(EResult_OK) : CResult(Failure());
}

CResult CGpuRuntime::WarmUp()
{
    std::lock_guard<std::mutex> hold(m_warmUpMutex);
    const CResult availability = IsAvailable();
    if(availability.IsOK() && !m_warmUpDone)
    {
        m_warmUpDone = true;
        m_warmUpResult = availability.GetResultCode();
        const CGpuRuntimeFunctions& f = m_functions;
        void* block = nullptr;
        if(!LoadRuntime())
            m_warmUpResult = EResult_CouldNotFindModules;
        else if(!f.allocate || !f.fill || !f.release)
            m_warmUpResult = EResult_CouldNotFindFunction;
        else if(f.allocate(&block, 1024) != 0)
            m_warmUpResult = Failure();
        else if(!block)
            m_warmUpResult = EResult_NotEnoughMemory;
        else if(f.fill(block, 0, 1024) != 0)
        {
            f.release(block);
            m_warmUpResult = Failure();
        }
        else if(f.release(block) != 0)
            m_warmUpResult = Failure();
        else
            m_warmUpResult = EResult_OK;
    }
    return static_cast<EResult>(m_warmUpResult);
}

std::vector<unsigned int> CGpuRuntime::GetInvolvedDeviceIndices()
{
    std::lock_guard<std::mutex> hold(m_involvedMutex);
    return m_involved;
}

CResult CGpuRuntime::SetInvolvedDeviceIndices(const std::vector<unsigned int>& indices)
{
    std::lock_guard<std::mutex> hold(m_involvedMutex);
    if(m_involvedLock.load() <= 0)
        m_involved = indices;
    return EResult_OK;
}

CResult CGpuRuntime::ClearInvolvedDeviceIndices()
{
    std::lock_guard<std::mutex> hold(m_involvedMutex);
    m_involved.clear();
    return EResult_OK;
}

CResult CGpuRuntime::LockInvolvedDeviceIndices()
{
    ++m_involvedLock;
    return EResult_OK;
}

CResult CGpuRuntime::UnlockInvolvedDeviceIndices()
{
    long long current = m_involvedLock.load();
    while(current > 0)
        if(m_involvedLock.compare_exchange_weak(current, current - 1))
            return EResult_OK;
    return CResult();
}

std::vector<unsigned int> CGpuRuntime::GetPermittedDeviceIndices()
{
    const unsigned int count = static_cast<unsigned int>(GetAvailableDeviceCount());
    const std::vector<unsigned int> involved = GetInvolvedDeviceIndices();
    std::vector<unsigned int> permitted;
    if(involved.empty())
    {
        for(unsigned int i = 0; i < count; ++i)
            permitted.push_back(i);
        return permitted;
    }
    std::set<unsigned int> chosen;
    for(const unsigned int index : involved)
    {
        if(chosen.size() >= count)
            break;
        if(index < count)
            chosen.insert(index);
    }
    return std::vector<unsigned int>(chosen.begin(), chosen.end());
}

CResult CGpuRuntime::GetBusID(int& bus)
{
    int device = -1;
    const CResult current = GetDeviceIndex(device);
    if(!current.IsStrictOK())
        return current;
    if(device >= 0 && device < MaximumDevices && m_busFilled[device].load())
    {
        bus = m_bus[device].load();
        return EResult_OK;
    }
    if(device < 0 || device >= GetAvailableDeviceCount() || device >= MaximumDevices)
        return EResult_OutOfRange;
    if(!m_functions.deviceGetPCIBusId)
        return EResult_CouldNotFindFunction;
    char text[16] = {};
    if(m_functions.deviceGetPCIBusId(text, sizeof(text), device) != 0)
        return Failure();
    text[sizeof(text) - 1] = '\0';
    // "domain:bus:device.function": the number after the first colon.
    const char* colon = std::strchr(text, ':');
    const int value = static_cast<int>(std::strtol(colon ? colon + 1 : text + 5, nullptr, 16));
    m_bus[device].store(value);
    m_busFilled[device].store(true);
    bus = value;
    return EResult_OK;
}

CResult CGpuRuntime::Memory(unsigned long long& bytes, bool total)
{
    int device = -1;
    const CResult current = GetDeviceIndex(device);
    if(!current.IsStrictOK())
        return current;
    if(device < 0 || device >= GetAvailableDeviceCount())
        return EResult_OutOfRange;
    if(!m_functions.memGetInfo)
        return EResult_CouldNotFindFunction;
    size_t freeBytes = 0;
    size_t totalBytes = 0;
    if(m_functions.memGetInfo(&freeBytes, &totalBytes) != 0)
        return Failure();
    bytes = total ? totalBytes : freeBytes;

    // The vendor's own figure for the same GPU, when it is smaller.
    int bus = -1;
    const CResult busResult = GetBusID(bus);
    if(!busResult.IsStrictOK())
        return busResult;
    unsigned int index = 0;
    unsigned long long vendor = 0;
    if(m_kind == EGpuRuntime::Cuda)
    {
        const CResult found = CNvidiaGPUInformation::GetPhysicalGPUIndexByBusID(bus, index);
        if(!found.IsOK())
            return found;
        vendor = total ? CNvidiaGPUInformation::GetTotalMemory(index) : CNvidiaGPUInformation::GetFreeMemory(index);
    }
    else
    {
        const CResult found = CAmdGPUInformation::GetPhysicalGPUIndexByBusID(bus, index);
        if(!found.IsOK())
            return found;
        vendor = total ? CAmdGPUInformation::GetTotalMemory(index) : CAmdGPUInformation::GetFreeMemory(index);
    }
    if(vendor < bytes)
        bytes = vendor;
    return EResult_OK;
}

CResult CGpuRuntime::GetTotalMemory(unsigned long long& bytes)
{
    return Memory(bytes, true);
}

CResult CGpuRuntime::GetAvailableMemory(unsigned long long& bytes)
{
    return Memory(bytes, false);
}

CResult CGpuRuntime::GetDriverVersion(int& version)
{
    if(!m_driverKnown.load())
    {
        int code = EResult_OK;
        int count = 0;
        int read = 0;
        if(!LoadRuntime())
            code = EResult_CouldNotFindModules;
        else if(!m_functions.getDeviceCount || !m_functions.driverGetVersion)
            code = EResult_CouldNotFindFunction;
        else if(m_functions.getDeviceCount(&count) != 0)
            code = Failure();
        else if(count <= 0)
            code = EResult_CouldNotFindDevice;
        else if(m_functions.driverGetVersion(&read) != 0)
            code = Failure();
        else
            m_driverVersion.store(read);
        m_driverCode.store(code);
        m_driverKnown.store(true);
    }
    version = m_driverVersion.load();
    return static_cast<EResult>(m_driverCode.load());
}
} // namespace Base
} // namespace PixoriaLib
