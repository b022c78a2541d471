// The loaded modules (the program and its shared libraries) as instance handles: a module's handle is
// its load address, so it names the module for resource look-ups and window classes.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

// Null: the program's own module. A name matches a loaded module's file name with or without a
// leading "lib" and without its extension ("PixoriaLib", "libPixoriaLib.so" and
// "libPixoriaLib.so.1" all name libPixoriaLib.so.1). Null when no such module is loaded.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// The module that holds the address (null or an unknown address: null).
HMODULE AfxModuleFromAddress(const void* address);
// The module's full path; the number of characters copied (without the terminating zero), the
// buffer's length when the path was cut, 0 for an unknown module.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD bufferLength);
// The program's command line: its arguments, each quoted when it holds a blank or a quote.
LPWSTR GetCommandLineW();

PIXORIA_PLATFORM_END_EXPORTS
