// Names registered as numbers in 0xC000..0xFFFF: window messages and clipboard formats share them.
#include <cwctype>
#include <map>
#include <mutex>
#include <string>

#include "WinApi.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
struct SAtoms
{
    std::mutex mutex;
    std::map<std::wstring, UINT> byName;
    std::map<UINT, std::wstring> names;
    UINT next = MAXINTATOM;
};

SAtoms& Atoms()
{
    static SAtoms* atoms = new SAtoms();
    return *atoms;
}

std::wstring Fold(LPCWSTR name)
{
    std::wstring folded;
    for(const wchar_t* p = name; *p != 0; ++p)
    {
        folded.push_back(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*p))));
    }
    return folded;
}
} // namespace

UINT RegisterAtom(LPCWSTR name)
{
    if(name == nullptr || *name == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    SAtoms& atoms = Atoms();
    std::lock_guard<std::mutex> lock(atoms.mutex);
    const std::wstring key = Fold(name);
    auto it = atoms.byName.find(key);
    if(it != atoms.byName.end())
    {
        return it->second;
    }
    if(atoms.next > 0xFFFF)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    const UINT value = atoms.next++;
    atoms.byName.emplace(key, value);
    atoms.names.emplace(value, std::wstring(name));
    return value;
}

UINT FindAtom(LPCWSTR name)
{
    if(name == nullptr || *name == 0)
    {
        return 0;
    }
    SAtoms& atoms = Atoms();
    std::lock_guard<std::mutex> lock(atoms.mutex);
    auto it = atoms.byName.find(Fold(name));
    return it != atoms.byName.end() ? it->second : 0;
}

bool AtomName(UINT atom, std::wstring& name)
{
    SAtoms& atoms = Atoms();
    std::lock_guard<std::mutex> lock(atoms.mutex);
    auto it = atoms.names.find(atom);
    if(it == atoms.names.end())
    {
        return false;
    }
    name = it->second;
    return true;
}
} // namespace Win
} // namespace PixoriaLib

UINT RegisterWindowMessageW(LPCWSTR name)
{
    return PixoriaLib::Win::RegisterAtom(name);
}
