#include "CExternalFunctionManager.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
struct SRegistry
{
    std::shared_mutex lock;
    std::map<std::wstring, CExternalFunctionManager::Function> functions;
};

SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

std::wstring Key(const Base::CQVString<wchar_t>& name)
{
    return std::wstring(name.GetString(), static_cast<size_t>(name.GetLength()));
}
} // namespace

CExternalFunctionManager::Function CExternalFunctionManager::GetFunction(const Base::CQVString<wchar_t>& name)
{
    SRegistry& registry = Registry();
    std::shared_lock lock(registry.lock);
    const auto found = registry.functions.find(Key(name));
    return found == registry.functions.end() ? nullptr : found->second;
}

CResult CExternalFunctionManager::RegisterFunction(const Base::CQVString<wchar_t>& name, Function function)
{
    if(!function)
        return EResult_NullPointer;
    if(name.IsEmpty())
        return EResult_EmptyElement;
    SRegistry& registry = Registry();
    std::unique_lock lock(registry.lock);
    registry.functions[Key(name)] = function;
    return EResult_OK;
}

CResult CExternalFunctionManager::UnregisterFunction(const Base::CQVString<wchar_t>& name)
{
    SRegistry& registry = Registry();
    std::unique_lock lock(registry.lock);
    return registry.functions.erase(Key(name)) > 0 ? CResult(EResult_OK) : CResult(EResult_NoData);
}

CResult CExternalFunctionManager::LoadModule(const wchar_t* path)
{
    if(!path)
        return EResult_NullPointer;
    const std::string narrow = Text::WideToUtf8(path);
    // The module stays loaded: the functions it registered are called until the process ends.
    return dlopen(narrow.c_str(), RTLD_NOW | RTLD_LOCAL) ? CResult(EResult_OK) : CResult(EResult_FailedToOpen);
}
} // namespace Foundation
} // namespace PixoriaLib
