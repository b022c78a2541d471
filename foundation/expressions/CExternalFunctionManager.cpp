#include "CExternalFunctionManager.h"

#include <dlfcn.h>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
std::wstring Key(const Base::CQVString<wchar_t>& name)
{
    return std::wstring(name.GetString(), static_cast<size_t>(name.GetLength()));
}
} // namespace

CExternalFunctionManager::CExternalFunctionManager() = default;

CExternalFunctionManager::~CExternalFunctionManager() = default;

CExternalFunctionManager& CExternalFunctionManager::GetInstance()
{
    static CExternalFunctionManager instance;
    return instance;
}

CResult CExternalFunctionManager::RegisterFunction(const Base::CQVString<wchar_t>& name, void* function)
{
    if(!function)
        return EResult_NullPointer;
    CExternalFunctionManager& registry = GetInstance();
    std::lock_guard lock(registry.m_lock);
    void*& entry = registry.m_functions[Key(name)];
    if(entry)
        return EResult_AlreadyCreated;
    entry = function;
    return EResult_OK;
}

CResult CExternalFunctionManager::UnregisterFunction(const Base::CQVString<wchar_t>& name)
{
    CExternalFunctionManager& registry = GetInstance();
    std::lock_guard lock(registry.m_lock);
    return registry.m_functions.erase(Key(name)) > 0 ? CResult(EResult_OK) : CResult(EResult_DoesNotExist);
}

void* CExternalFunctionManager::GetFunction(const Base::CQVString<wchar_t>& name)
{
    CExternalFunctionManager& registry = GetInstance();
    std::lock_guard lock(registry.m_lock);
    return registry.m_functions[Key(name)];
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
