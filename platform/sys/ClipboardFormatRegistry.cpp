#include "ClipboardFormatRegistry.h"

#include <mutex>
#include <new>
#include <vector>

namespace PixoriaLib
{
namespace Sys
{
namespace
{
struct SRegistry
{
    std::mutex mutex;
    std::vector<std::wstring> names; // index + FirstRegisteredClipboardFormat is the number
};

SRegistry& Registry()
{
    static SRegistry* registry = new SRegistry(); // lives until the process ends
    return *registry;
}
} // namespace

unsigned int RegisterClipboardFormatName(std::wstring_view name)
{
    if(name.empty())
        return 0;
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    for(size_t i = 0; i < registry.names.size(); ++i)
        if(registry.names[i] == name)
            return FirstRegisteredClipboardFormat + static_cast<unsigned int>(i);
    try
    {
        registry.names.emplace_back(name);
    }
    catch(const std::bad_alloc&)
    {
        return 0;
    }
    return FirstRegisteredClipboardFormat + static_cast<unsigned int>(registry.names.size() - 1);
}

std::wstring GetClipboardFormatName(unsigned int format)
{
    SRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    if(format < FirstRegisteredClipboardFormat || format - FirstRegisteredClipboardFormat >= registry.names.size())
        return std::wstring();
    return registry.names[format - FirstRegisteredClipboardFormat];
}
} // namespace Sys
} // namespace PixoriaLib
