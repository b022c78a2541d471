// Facts about the library itself, its start-up routine and the update check.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// The platform a build of the library runs on.
enum EPlatformType : int
{
    EPlatformType_X86 = 1,
    EPlatformType_X64 = 2,
    EPlatformType_ARM32 = 3,
    EPlatformType_ARM64 = 4,
};

class PIXORIALIB_API CLibraryUtilities : public CQVBase
{
public:
    static constexpr const wchar_t* UpdatePath = L"/checkforupdates/latestversion.txt";
    static constexpr unsigned short DefaultUpdatePort = 80;

    ~CLibraryUtilities() override;
    long long GetClassType() const override;

    // For a host to call once at start-up (the library never does): gathers the machine facts, warms
    // up the CUDA runtime and sets the thread limit of the parallel loops to three quarters of the
    // logical processors (at least 1). Takes about half a second.
    static void Initialize();

    // The product version text of the library's version note, and its number.
    static CQVString<wchar_t> GetVersion();
    static unsigned long long GetVersionInteger();
    static EPlatformType GetLibraryPlatform();

    // The host name (or address) of the update server, a setting of the host; empty (the start
    // value) means that no update server is configured.
    static void SetUpdateServer(const wchar_t* server, unsigned short port = DefaultUpdatePort);
    static CQVString<wchar_t> GetUpdateServer();
    static unsigned short GetUpdatePort();

    // EResult_NeedToUpdate when the server names a newer version than the library's, EResult_OK
    // when it names the same or an older one; the request's code when it fails
    // (EResult_FailedToConnect without an update server), EResult_InvalidData when the answer is
    // not a version text.
    static CResult IsLatestVersion();
    // The server's answer text in latest; codes as IsLatestVersion's request.
    static CResult GetLatestVersion(CQVString<wchar_t>& latest);

protected:
    CLibraryUtilities();
};
} // namespace Base
} // namespace PixoriaLib
