// Resources by id or name without a resource compiler: a module (the library or a program built on
// it) registers its resources at start-up from data in C++ or from files embedded at build time
// (pixoria_add_resources in cmake/PixoriaResources.cmake), each under a type (RT_ICON for .ico data,
// RT_DIALOG for an in-memory dialog template, ...) and an id; strings are registered by id.
//
//   static const AFX_STRING_RESOURCE g_strings[] = {{1001, L"Menu panel"}, {1002, L"Log Window"}};
//   static const AFX_RESOURCE_REGISTRATION g_registerStrings(&g_strings, g_strings);
//
// A registration belongs to the module that holds the address it is given. Look-ups by module
// (FindResourceW, LoadStringW) find that module's resources only; AfxFindResourceHandle searches the
// current resource module, then the program's, then every other module with resources.
#pragma once

#include <cstddef>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

struct HRSRC__;
using HRSRC = HRSRC__*;

// Resource types.
inline LPCWSTR const RT_CURSOR = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(1));
inline LPCWSTR const RT_BITMAP = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(2));
inline LPCWSTR const RT_ICON = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(3));
inline LPCWSTR const RT_MENU = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(4));
inline LPCWSTR const RT_DIALOG = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(5));
inline LPCWSTR const RT_STRING = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(6));
inline LPCWSTR const RT_ACCELERATOR = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(9));
inline LPCWSTR const RT_RCDATA = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(10));
inline LPCWSTR const RT_GROUP_CURSOR = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(12));
inline LPCWSTR const RT_GROUP_ICON = reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(14));

// One resource: the bytes of an .ico or .cur file (RT_GROUP_ICON, RT_GROUP_CURSOR), a BMP file
// (RT_BITMAP), a dialog template (RT_DIALOG), a menu template (RT_MENU), an array of ACCEL
// (RT_ACCELERATOR) or any data (RT_RCDATA). The bytes are not copied: they must stay where they are.
struct AFX_RESOURCE
{
    LPCWSTR type;
    LPCWSTR name; // an id (MAKEINTRESOURCEW) or a name
    const void* data;
    DWORD size;
};

struct AFX_STRING_RESOURCE
{
    UINT id;
    LPCWSTR text;
};

// Registers the resources for the module that holds moduleAddress (any address in it: a function or
// the array itself). A later registration of the same type and name replaces the earlier one.
void AfxRegisterResources(const void* moduleAddress, const AFX_RESOURCE* resources, size_t count);
void AfxRegisterStrings(const void* moduleAddress, const AFX_STRING_RESOURCE* strings, size_t count);

// Registers at start-up (a static object of the module).
struct AFX_RESOURCE_REGISTRATION
{
    template<size_t N>
    AFX_RESOURCE_REGISTRATION(const void* moduleAddress, const AFX_RESOURCE (&resources)[N])
    {
        AfxRegisterResources(moduleAddress, resources, N);
    }
    template<size_t N>
    AFX_RESOURCE_REGISTRATION(const void* moduleAddress, const AFX_STRING_RESOURCE (&strings)[N])
    {
        AfxRegisterStrings(moduleAddress, strings, N);
    }
};

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL resource);
// The string's length. With bufferLength 0 the buffer receives a pointer to the string itself (not
// zero-terminated); otherwise at most bufferLength - 1 characters and a zero are copied. 0 when the
// module has no string of that id.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferLength);

// The module to load the resource from: the current resource module when it has it, else the
// program's, else the first other module that has it; null when none has it.
HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
HINSTANCE AfxGetInstanceHandle();
// A string of any module (as AfxFindResourceHandle finds it) into the buffer; its length, 0 if none.
int AfxLoadString(UINT id, LPWSTR buffer, UINT bufferLength = 256);

PIXORIA_PLATFORM_END_EXPORTS
