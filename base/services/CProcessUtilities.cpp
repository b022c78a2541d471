#include "CProcessUtilities.h"

#include <cwchar>
#include <string>
#include <typeinfo>

#include "ModuleInformation.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
enum class EModulePart
{
    FileName,
    Folder,
    FullPath,
};

std::wstring ModulePart(const void* module, EModulePart part)
{
    const std::wstring path = Sys::GetModulePath(module);
    const size_t slash = path.rfind(L'/');
    switch(part)
    {
    case EModulePart::FileName:
        return slash == std::wstring::npos ? path : path.substr(slash + 1);
    case EModulePart::Folder:
        return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
    case EModulePart::FullPath:
        return path;
    }
    return path;
}

CResult CopyModulePart(wchar_t* buffer, const void* module, EModulePart part)
{
    if(!buffer)
        return EResult_NullPointer;
    const std::wstring text = ModulePart(module, part);
    const size_t length =
        text.size() < CProcessUtilities::PathLength - 1 ? text.size() : CProcessUtilities::PathLength - 1;
    std::wmemcpy(buffer, text.data(), length);
    buffer[length] = L'\0';
    if(Sys::GetModulePath(module).empty())
        return EResult_CouldNotFindModules;
    return EResult_OK;
}

CQVString<wchar_t> ToString(const std::wstring& text)
{
    return CQVString<wchar_t>(text.c_str(), static_cast<long long>(text.size()));
}

CQVString<wchar_t> VersionText(const void* module, bool product)
{
    std::string fileVersion;
    std::string productVersion;
    Sys::GetModuleVersionNote(module, fileVersion, productVersion);
    std::wstring text = Text::Utf8ToWide(product ? productVersion : fileVersion);
    for(wchar_t& c : text)
        if(c == L',')
            c = L'.';
    return ToString(text);
}
} // namespace

long long CProcessUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CProcessUtilities).hash_code());
}

const CResult CProcessUtilities::GetModuleFileNameStr(wchar_t buffer[PathLength], const void* module)
{
    return CopyModulePart(buffer, module, EModulePart::FileName);
}

CQVString<wchar_t> CProcessUtilities::GetModuleFileNameStr(const void* module)
{
    return ToString(ModulePart(module, EModulePart::FileName));
}

const CResult CProcessUtilities::GetModulePathName(wchar_t buffer[PathLength], const void* module)
{
    return CopyModulePart(buffer, module, EModulePart::Folder);
}

CQVString<wchar_t> CProcessUtilities::GetModulePathName(const void* module)
{
    return ToString(ModulePart(module, EModulePart::Folder));
}

const CResult CProcessUtilities::GetModuleFileNameWithPath(wchar_t buffer[PathLength], const void* module)
{
    return CopyModulePart(buffer, module, EModulePart::FullPath);
}

CQVString<wchar_t> CProcessUtilities::GetModuleFileNameWithPath(const void* module)
{
    const std::wstring path = ModulePart(module, EModulePart::FullPath);
    return ToString(path);
}

const CResult CProcessUtilities::GetModuleFileVersion(CQVString<wchar_t>& version, const void* module)
{
    version = VersionText(module, false);
    return EResult_OK;
}

CQVString<wchar_t> CProcessUtilities::GetModuleFileVersion(const void* module)
{
    return VersionText(module, false);
}

const CResult CProcessUtilities::GetModuleProductVersion(CQVString<wchar_t>& version, const void* module)
{
    version = VersionText(module, true);
    return EResult_OK;
}

CQVString<wchar_t> CProcessUtilities::GetModuleProductVersion(const void* module)
{
    return VersionText(module, true);
}

bool CProcessUtilities::IsX64Process(unsigned int process)
{
    return Sys::IsProcess64Bit(process);
}

long long CProcessUtilities::GetCurrentProcessWorkingSetSize()
{
    return Sys::GetProcessStatusBytes("VmRSS");
}

long long CProcessUtilities::GetCurrentProcessCommitSize()
{
    const long long data = Sys::GetProcessStatusBytes("VmData");
    const long long stack = Sys::GetProcessStatusBytes("VmStk");
    if(data < 0 || stack < 0)
        return -1;
    return data + stack;
}
} // namespace Base
} // namespace PixoriaLib
