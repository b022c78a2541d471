// Names and version texts of loaded modules, and facts about processes.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
// A module is named by any address inside it (a function or object of the module); null, or the
// address of all ones, names the executable of the process.
class PIXORIALIB_API CProcessUtilities : public CQVBase
{
public:
    static constexpr int PathLength = 260;

    long long GetClassType() const override;

    // The module's file name without its folder. EResult_NullPointer for a null buffer,
    // EResult_CouldNotFindModules when no module holds the address (the buffer then holds an empty
    // text).
    static const CResult GetModuleFileNameStr(wchar_t buffer[PathLength], const void* module = nullptr);
    static CQVString<wchar_t> GetModuleFileNameStr(const void* module = nullptr);
    // The module's folder, without a trailing '/'.
    static const CResult GetModulePathName(wchar_t buffer[PathLength], const void* module = nullptr);
    static CQVString<wchar_t> GetModulePathName(const void* module = nullptr);
    // The module's full path, cut to 259 characters in the buffer form.
    static const CResult GetModuleFileNameWithPath(wchar_t buffer[PathLength], const void* module = nullptr);
    static CQVString<wchar_t> GetModuleFileNameWithPath(const void* module = nullptr);
    // The file and product version texts of the module's version note ("," read as "."); empty for a
    // module without one. Always EResult_OK.
    static const CResult GetModuleFileVersion(CQVString<wchar_t>& version, const void* module = nullptr);
    static CQVString<wchar_t> GetModuleFileVersion(const void* module = nullptr);
    static const CResult GetModuleProductVersion(CQVString<wchar_t>& version, const void* module = nullptr);
    static CQVString<wchar_t> GetModuleProductVersion(const void* module = nullptr);
    // True when the process with the id runs 64-bit code; false for 0 or an unknown process.
    static bool IsX64Process(unsigned int process);
    // The process's resident memory in bytes, or -1.
    static long long GetCurrentProcessWorkingSetSize();
    // The process's private data (data segments, heap, anonymous mappings and stack) in bytes, or -1.
    static long long GetCurrentProcessCommitSize();

protected:
    CProcessUtilities() = default;
    ~CProcessUtilities() override = default;
};
} // namespace Base
} // namespace PixoriaLib
