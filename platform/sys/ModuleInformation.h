// Facts about the loaded modules and the running process, from the dynamic loader and /proc.
#pragma once

#include <string>

namespace PixoriaLib
{
namespace Sys
{
// The full path of the module (executable or shared library) that holds address; null or an address
// of all ones names the executable. Empty when no loaded module holds the address.
std::wstring GetModulePath(const void* address);

// The two texts of the version note that our own binaries carry (PixoriaVersionNote.h); false, with
// both emptied, when the module has none.
bool GetModuleVersionNote(const void* address, std::string& fileVersion, std::string& productVersion);

// A "<key>: <n> kB" value of /proc/self/status in bytes, or -1.
long long GetProcessStatusBytes(const char* key);

// True when the process with the id runs 64-bit x86 code (from its executable's ELF header).
bool IsProcess64Bit(unsigned int processId);
} // namespace Sys
} // namespace PixoriaLib
