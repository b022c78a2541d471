#include "ModuleHandles.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "ModuleInformation.h"
#include "TextConversion.h"
#include "WinBasics.h"

namespace
{
struct SModuleSearch
{
    std::string name;
    void* base = nullptr;
};

// The file name without its folder, a leading "lib" and everything from the first dot on.
std::string BareModuleName(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find('.');
    if(dot != std::string::npos)
    {
        name.resize(dot);
    }
    return name;
}

bool NamesMatch(const std::string& wanted, const std::string& path)
{
    const std::string bare = BareModuleName(path);
    const std::string wantedBare = BareModuleName(wanted);
    if(wantedBare == bare)
    {
        return true;
    }
    const auto stripLib = [](const std::string& text) { return text.rfind("lib", 0) == 0 ? text.substr(3) : text; };
    return stripLib(wantedBare) == stripLib(bare);
}

} // namespace

HMODULE GetModuleHandleW(LPCWSTR moduleName)
{
    if(moduleName == nullptr)
    {
        // The start of the program's first loaded segment (never 0, unlike a fixed-address program's bias).
        void* base = nullptr;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) -> int {
                for(int i = 0; i < info->dlpi_phnum; ++i)
                {
                    if(info->dlpi_phdr[i].p_type == PT_LOAD)
                    {
                        *static_cast<void**>(data) =
                            reinterpret_cast<void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                        return 1;
                    }
                }
                return 1;
            },
            &base);
        return static_cast<HMODULE>(base);
    }
    SModuleSearch search{PixoriaLib::Text::WideToUtf8(moduleName), nullptr};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            auto* found = static_cast<SModuleSearch*>(data);
            if(info->dlpi_name == nullptr || info->dlpi_name[0] == 0 || !NamesMatch(found->name, info->dlpi_name))
            {
                return 0;
            }
            for(int i = 0; i < info->dlpi_phnum; ++i)
            {
                if(info->dlpi_phdr[i].p_type == PT_LOAD)
                {
                    found->base = reinterpret_cast<void*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
                    return 1;
                }
            }
            return 0;
        },
        &search);
    if(search.base == nullptr)
    {
        SetLastError(126); // ERROR_MOD_NOT_FOUND
    }
    return static_cast<HMODULE>(search.base);
}

HMODULE AfxModuleFromAddress(const void* address)
{
    Dl_info info{};
    if(address == nullptr || dladdr(address, &info) == 0 || info.dli_fbase == nullptr)
    {
        return nullptr;
    }
    // The start of the module's first loaded segment, as GetModuleHandleW gives it.
    return static_cast<HMODULE>(info.dli_fbase);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD bufferLength)
{
    std::wstring path;
    if(module == nullptr || module == GetModuleHandleW(nullptr))
    {
        path = PixoriaLib::Sys::GetModulePath(nullptr);
    }
    else
    {
        path = PixoriaLib::Sys::GetModulePath(module);
    }
    if(path.empty() || buffer == nullptr || bufferLength == 0)
    {
        return 0;
    }
    const size_t copied = std::min<size_t>(path.size(), bufferLength - 1);
    std::wmemcpy(buffer, path.c_str(), copied);
    buffer[copied] = 0;
    return copied < path.size() ? bufferLength : static_cast<DWORD>(copied);
}

LPWSTR GetCommandLineW()
{
    static std::once_flag once;
    static std::wstring commandLine;
    std::call_once(once, []() {
        std::ifstream file("/proc/self/cmdline", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        size_t start = 0;
        while(start < bytes.size())
        {
            const size_t end = bytes.find('\0', start);
            const std::string argument =
                bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if(!commandLine.empty())
            {
                commandLine += L' ';
            }
            std::wstring wide = PixoriaLib::Text::Utf8ToWide(argument);
            if(wide.empty() || wide.find_first_of(L" \t\"") != std::wstring::npos)
            {
                std::wstring quoted = L"\"";
                for(wchar_t character : wide)
                {
                    if(character == L'"')
                    {
                        quoted += L'\\';
                    }
                    quoted += character;
                }
                wide = quoted + L"\"";
            }
            commandLine += wide;
            if(end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
    });
    return commandLine.data();
}
