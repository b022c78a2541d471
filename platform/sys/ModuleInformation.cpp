#include "ModuleInformation.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Sys
{
namespace
{
// Note name and type of the version note (PixoriaVersionNote.h writes the same).
constexpr char VersionNoteName[] = "Pixoria";
constexpr unsigned int VersionNoteType = 0x50580001u;

bool NamesExecutable(const void* address)
{
    return address == nullptr || address == reinterpret_cast<const void*>(~static_cast<std::uintptr_t>(0));
}

// An address inside the executable: its program headers.
const void* ExecutableAddress()
{
    return reinterpret_cast<const void*>(getauxval(AT_PHDR));
}

std::string ExecutablePath()
{
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if(length <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

struct SModuleSearch
{
    std::uintptr_t address = 0;
    bool found = false;
    std::string fileVersion;
    std::string productVersion;
};

size_t Align(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

void ReadVersionNotes(const dl_phdr_info* info, SModuleSearch& search)
{
    for(int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if(header.p_type != PT_NOTE)
            continue;
        const size_t alignment = header.p_align >= 8 ? 8 : 4;
        const unsigned char* note = reinterpret_cast<const unsigned char*>(info->dlpi_addr + header.p_vaddr);
        const unsigned char* end = note + header.p_memsz;
        while(note + sizeof(ElfW(Nhdr)) <= end)
        {
            ElfW(Nhdr) noteHeader;
            std::memcpy(&noteHeader, note, sizeof(noteHeader));
            const unsigned char* name = note + sizeof(noteHeader);
            const unsigned char* description = name + Align(noteHeader.n_namesz, alignment);
            const unsigned char* next = description + Align(noteHeader.n_descsz, alignment);
            if(next > end || description > end)
                break;
            if(noteHeader.n_type == VersionNoteType && noteHeader.n_namesz == sizeof(VersionNoteName) &&
               std::memcmp(name, VersionNoteName, sizeof(VersionNoteName)) == 0)
            {
                const char* text = reinterpret_cast<const char*>(description);
                const size_t size = noteHeader.n_descsz;
                const size_t first = strnlen(text, size);
                search.fileVersion.assign(text, first);
                if(first + 1 < size)
                    search.productVersion.assign(text + first + 1, strnlen(text + first + 1, size - first - 1));
                search.found = true;
                return;
            }
            note = next;
        }
    }
}

int FindModule(dl_phdr_info* info, size_t, void* data)
{
    SModuleSearch& search = *static_cast<SModuleSearch*>(data);
    for(int i = 0; i < info->dlpi_phnum; ++i)
    {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if(header.p_type != PT_LOAD)
            continue;
        const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
        if(search.address >= start && search.address < start + header.p_memsz)
        {
            ReadVersionNotes(info, search);
            return 1; // the module is found, with or without a note
        }
    }
    return 0;
}
} // namespace

std::wstring GetModulePath(const void* address)
{
    if(NamesExecutable(address))
        return Text::Utf8ToWide(ExecutablePath());
    Dl_info module = {};
    if(::dladdr(address, &module) == 0 || !module.dli_fbase)
        return std::wstring();
    Dl_info executable = {};
    if(::dladdr(ExecutableAddress(), &executable) != 0 && executable.dli_fbase == module.dli_fbase)
        return Text::Utf8ToWide(ExecutablePath());
    if(!module.dli_fname)
        return std::wstring();
    char resolved[4096];
    if(module.dli_fname[0] != '/' && ::realpath(module.dli_fname, resolved))
        return Text::Utf8ToWide(resolved);
    return Text::Utf8ToWide(module.dli_fname);
}

bool GetModuleVersionNote(const void* address, std::string& fileVersion, std::string& productVersion)
{
    fileVersion.clear();
    productVersion.clear();
    SModuleSearch search;
    search.address = reinterpret_cast<std::uintptr_t>(NamesExecutable(address) ? ExecutableAddress() : address);
    ::dl_iterate_phdr(&FindModule, &search);
    if(!search.found)
        return false;
    fileVersion = search.fileVersion;
    productVersion = search.productVersion;
    return true;
}

long long GetProcessStatusBytes(const char* key)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if(!file)
        return -1;
    const size_t keyLength = std::strlen(key);
    char line[256];
    long long bytes = -1;
    while(std::fgets(line, sizeof(line), file))
    {
        if(std::strncmp(line, key, keyLength) != 0 || line[keyLength] != ':')
            continue;
        long long kilobytes = 0;
        if(std::sscanf(line + keyLength + 1, "%lld", &kilobytes) == 1)
            bytes = kilobytes * 1024;
        break;
    }
    std::fclose(file);
    return bytes;
}

bool IsProcess64Bit(unsigned int processId)
{
    if(processId == 0)
        return false;
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/%u/exe", processId);
    std::FILE* file = std::fopen(path, "rb");
    if(!file)
        return false;
    unsigned char header[20] = {};
    const size_t got = std::fread(header, 1, sizeof(header), file);
    std::fclose(file);
    if(got < sizeof(header) || std::memcmp(header, ELFMAG, SELFMAG) != 0)
        return false;
    const unsigned machine = static_cast<unsigned>(header[18]) | static_cast<unsigned>(header[19]) << 8;
    return header[EI_CLASS] == ELFCLASS64 && machine == EM_X86_64;
}
} // namespace Sys
} // namespace PixoriaLib
