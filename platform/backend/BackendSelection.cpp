#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "CHeadlessBackend.h"
#include "CX11Backend.h"
#include "IDisplayBackend.h"

namespace PixoriaLib
{
namespace Backend
{
namespace
{
std::mutex g_mutex;
IDisplayBackend* g_backend = nullptr; // lives until the process ends

// Every backend this build knows, by name.
IDisplayBackend* CreateBackend(const std::string& name)
{
    if(name == "headless")
    {
        return new CHeadlessBackend();
    }
    if(name == "x11")
    {
        CX11Backend* backend = CX11Backend::Create();
        if(backend != nullptr)
        {
            // The display thread stops before the rest of the process is torn down.
            std::atexit([]() {
                if(CX11Backend* x11 = dynamic_cast<CX11Backend*>(g_backend))
                {
                    x11->Shutdown();
                }
            });
        }
        return backend;
    }
    return nullptr;
}
} // namespace

IDisplayBackend& GetDisplayBackend()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if(g_backend == nullptr)
    {
        const char* requested = std::getenv("PIXORIA_BACKEND");
        std::string name = requested != nullptr ? requested : "";
        if(name.empty())
        {
            const char* display = std::getenv("DISPLAY");
            name = display != nullptr && *display != 0 ? "x11" : "headless";
        }
        g_backend = CreateBackend(name);
        if(g_backend == nullptr)
        {
            if(requested != nullptr && *requested != 0)
            {
                std::fprintf(stderr, "PixoriaLib: display backend \"%s\" is not available; using headless\n",
                             requested);
            }
            g_backend = CreateBackend("headless");
        }
    }
    return *g_backend;
}

bool SelectDisplayBackend(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if(g_backend != nullptr)
    {
        return name == g_backend->GetName();
    }
    g_backend = CreateBackend(name);
    return g_backend != nullptr;
}
} // namespace Backend
} // namespace PixoriaLib
