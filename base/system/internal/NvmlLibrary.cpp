#include "NvmlLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::atomic<NvmlLoader> g_loader{nullptr};
std::atomic<ElevationCheck> g_elevation{nullptr};

template<typename Function>
void Find(void* module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(module, name));
}
} // namespace

void SetNvmlLoaderForTesting(NvmlLoader loader)
{
    g_loader.store(loader);
}

void SetElevationCheckForTesting(ElevationCheck check)
{
    g_elevation.store(check);
}

bool IsProcessElevated()
{
    const ElevationCheck check = g_elevation.load();
    return check ? check() : geteuid() == 0;
}

CNvmlLibrary::CNvmlLibrary()
{
    if(const NvmlLoader loader = g_loader.load())
    {
        m_loaded = loader(m_functions);
        return;
    }
    m_module = dlopen("libnvidia-ml.so.1", RTLD_NOW | RTLD_LOCAL);
    if(!m_module)
        return;
    CNvmlFunctions& f = m_functions;
    Find(m_module, "nvmlInit_v2", f.init);
    Find(m_module, "nvmlShutdown", f.shutdown);
    Find(m_module, "nvmlDeviceGetCount_v2", f.getCount);
    Find(m_module, "nvmlDeviceGetHandleByIndex_v2", f.getHandleByIndex);
    Find(m_module, "nvmlDeviceGetPciInfo_v3", f.getPciInfo);
    Find(m_module, "nvmlDeviceGetName", f.getName);
    Find(m_module, "nvmlDeviceGetMemoryInfo", f.getMemoryInfo);
    Find(m_module, "nvmlDeviceGetUtilizationRates", f.getUtilizationRates);
    Find(m_module, "nvmlDeviceGetTemperature", f.getTemperature);
    Find(m_module, "nvmlDeviceGetMaxClockInfo", f.getMaxClockInfo);
    Find(m_module, "nvmlDeviceGetSupportedMemoryClocks", f.getSupportedMemoryClocks);
    Find(m_module, "nvmlDeviceSetGpuLockedClocks", f.setGpuLockedClocks);
    Find(m_module, "nvmlDeviceSetMemoryLockedClocks", f.setMemoryLockedClocks);
    Find(m_module, "nvmlDeviceResetGpuLockedClocks", f.resetGpuLockedClocks);
    Find(m_module, "nvmlDeviceResetMemoryLockedClocks", f.resetMemoryLockedClocks);
    m_loaded = true;
}

CNvmlLibrary::~CNvmlLibrary()
{
    if(m_module)
        dlclose(m_module);
}
} // namespace Base
} // namespace PixoriaLib
