#include "AfxResources.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AfxState.h"
#include "ModuleHandles.h"
#include "WinBasics.h"

namespace
{
// A type or name: an id, or a text compared without regard to case.
struct SResourceName
{
    UINT_PTR id = 0;
    std::wstring text;

    explicit SResourceName(LPCWSTR name)
    {
        if(IS_INTRESOURCE(name))
        {
            id = reinterpret_cast<UINT_PTR>(name);
        }
        else
        {
            text = name;
            for(wchar_t& character : text)
            {
                character = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(character)));
            }
        }
    }
    bool operator<(const SResourceName& other) const { return id != other.id ? id < other.id : text < other.text; }
};

struct SResourceEntry
{
    const void* data = nullptr;
    DWORD size = 0;
};

struct SModuleResources
{
    std::map<std::pair<SResourceName, SResourceName>, std::unique_ptr<SResourceEntry>> resources;
    std::map<UINT, std::wstring> strings;
};

struct SResourceTable
{
    std::mutex mutex;
    std::map<HMODULE, SModuleResources> modules;
    std::vector<HMODULE> order; // modules in the order they first registered resources
};

SResourceTable& Table()
{
    static SResourceTable table;
    return table;
}

SModuleResources& ModuleLocked(SResourceTable& table, HMODULE module)
{
    auto found = table.modules.find(module);
    if(found == table.modules.end())
    {
        table.order.push_back(module);
        found = table.modules.emplace(module, SModuleResources{}).first;
    }
    return found->second;
}

bool HasResourceLocked(SResourceTable& table, HMODULE module, LPCWSTR name, LPCWSTR type)
{
    auto found = table.modules.find(module);
    if(found == table.modules.end())
    {
        return false;
    }
    if(type == RT_STRING && IS_INTRESOURCE(name))
    {
        return found->second.strings.count(static_cast<UINT>(reinterpret_cast<UINT_PTR>(name))) != 0;
    }
    return found->second.resources.count({SResourceName(type), SResourceName(name)}) != 0;
}
} // namespace

void AfxRegisterResources(const void* moduleAddress, const AFX_RESOURCE* resources, size_t count)
{
    const HMODULE module = AfxModuleFromAddress(moduleAddress);
    SResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    SModuleResources& entries = ModuleLocked(table, module);
    for(size_t i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<SResourceEntry>();
        entry->data = resources[i].data;
        entry->size = resources[i].size;
        entries.resources[{SResourceName(resources[i].type), SResourceName(resources[i].name)}] = std::move(entry);
    }
}

void AfxRegisterStrings(const void* moduleAddress, const AFX_STRING_RESOURCE* strings, size_t count)
{
    const HMODULE module = AfxModuleFromAddress(moduleAddress);
    SResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    SModuleResources& entries = ModuleLocked(table, module);
    for(size_t i = 0; i < count; ++i)
    {
        entries.strings[strings[i].id] = strings[i].text != nullptr ? strings[i].text : L"";
    }
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    if(module == nullptr)
    {
        module = GetModuleHandleW(nullptr);
    }
    SResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.modules.find(module);
    if(found != table.modules.end() && name != nullptr && type != nullptr)
    {
        auto resource = found->second.resources.find({SResourceName(type), SResourceName(name)});
        if(resource != found->second.resources.end())
        {
            // The entry lives as long as the registration: its address is the handle.
            return reinterpret_cast<HRSRC>(resource->second.get());
        }
    }
    SetLastError(1814); // ERROR_RESOURCE_NAME_NOT_FOUND
    return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    return resource != nullptr ? const_cast<void*>(reinterpret_cast<SResourceEntry*>(resource)->data) : nullptr;
}

LPVOID LockResource(HGLOBAL resource)
{
    return resource;
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource != nullptr ? reinterpret_cast<SResourceEntry*>(resource)->size : 0;
}

BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferLength)
{
    if(instance == nullptr)
    {
        instance = GetModuleHandleW(nullptr);
    }
    SResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto module = table.modules.find(instance);
    if(buffer == nullptr || module == table.modules.end())
    {
        return 0;
    }
    auto found = module->second.strings.find(id);
    if(found == module->second.strings.end())
    {
        if(bufferLength > 0)
        {
            buffer[0] = 0;
        }
        return 0;
    }
    const std::wstring& text = found->second;
    if(bufferLength == 0)
    {
        *reinterpret_cast<const wchar_t**>(buffer) = text.c_str();
        return static_cast<int>(text.size());
    }
    const int copied = std::min(static_cast<int>(text.size()), bufferLength - 1);
    std::wmemcpy(buffer, text.c_str(), static_cast<size_t>(copied));
    buffer[copied] = 0;
    return copied;
}

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    const HMODULE program = GetModuleHandleW(nullptr);
    SResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    for(HMODULE candidate : {state->m_hCurrentResourceHandle, state->m_hCurrentInstanceHandle, program})
    {
        if(candidate != nullptr && HasResourceLocked(table, candidate, name, type))
        {
            return candidate;
        }
    }
    for(HMODULE candidate : table.order)
    {
        if(HasResourceLocked(table, candidate, name, type))
        {
            return candidate;
        }
    }
    return nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

int AfxLoadString(UINT id, LPWSTR buffer, UINT bufferLength)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_STRING);
    if(module == nullptr || buffer == nullptr || bufferLength == 0)
    {
        if(buffer != nullptr && bufferLength > 0)
        {
            buffer[0] = 0;
        }
        return 0;
    }
    return LoadStringW(module, id, buffer, static_cast<int>(bufferLength));
}
