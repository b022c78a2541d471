#include "CLibraryUtilities.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>

#include "CHttpUtilities.h"
#include "CProcessUtilities.h"
#include "CProcessingUnitCuda.h"
#include "CProcessingUnitManager.h"
#include "CSystemInformation.h"
#include "CVersionUtilities.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
struct CUpdateServer
{
    std::mutex mutex;
    std::wstring host;
    unsigned short port = CLibraryUtilities::DefaultUpdatePort;
};

CUpdateServer& UpdateServer()
{
    static CUpdateServer server;
    return server;
}

// A version text is four decimal numbers joined by dots, with blanks or a line end around them at
// most; anything else (an error page, an empty answer) is not one.
bool IsVersionText(const CQVString<wchar_t>& text)
{
    std::wstring_view view(text.GetString(), static_cast<size_t>(text.GetLength()));
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
    while(!view.empty() && blank(view.front()))
        view.remove_prefix(1);
    while(!view.empty() && blank(view.back()))
        view.remove_suffix(1);
    int dots = 0;
    bool digit = false;
    for(const wchar_t c : view)
    {
        if(c == L'.')
        {
            if(!digit)
                return false;
            ++dots;
            digit = false;
        }
        else if(c >= L'0' && c <= L'9')
            digit = true;
        else
            return false;
    }
    return dots == 3 && digit;
}
} // namespace

CLibraryUtilities::CLibraryUtilities() = default;
CLibraryUtilities::~CLibraryUtilities() = default;

long long CLibraryUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CLibraryUtilities).hash_code());
}

void CLibraryUtilities::Initialize()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    CSystemInformation::GetPhysicalProcessorCoreCount();
    CProcessingUnitCuda::WarmUp();
    CProcessingUnitManager::SetMaxThreadLimit(0);
    const int threads = CProcessingUnitManager::GetMaxThreadLimit();
    if(threads > 1)
        CProcessingUnitManager::SetMaxThreadLimit(static_cast<int>(threads * 0.75));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

CQVString<wchar_t> CLibraryUtilities::GetVersion()
{
    // Any address inside the library names it.
    return CProcessUtilities::GetModuleProductVersion(reinterpret_cast<const void*>(&CLibraryUtilities::GetVersion));
}

unsigned long long CLibraryUtilities::GetVersionInteger()
{
    return CVersionUtilities::ConvertVersionStringToInteger(GetVersion());
}

EPlatformType CLibraryUtilities::GetLibraryPlatform()
{
#if defined(__x86_64__)
    return EPlatformType_X64;
#elif defined(__aarch64__)
    return EPlatformType_ARM64;
#elif defined(__arm__)
    return EPlatformType_ARM32;
#else
    return EPlatformType_X86;
#endif
}

void CLibraryUtilities::SetUpdateServer(const wchar_t* server, unsigned short port)
{
    CUpdateServer& settings = UpdateServer();
    std::lock_guard<std::mutex> hold(settings.mutex);
    settings.host = server ? server : L"";
    settings.port = port;
}

CQVString<wchar_t> CLibraryUtilities::GetUpdateServer()
{
    CUpdateServer& settings = UpdateServer();
    std::lock_guard<std::mutex> hold(settings.mutex);
    return CQVString<wchar_t>(settings.host.c_str());
}

unsigned short CLibraryUtilities::GetUpdatePort()
{
    CUpdateServer& settings = UpdateServer();
    std::lock_guard<std::mutex> hold(settings.mutex);
    return settings.port;
}

CResult CLibraryUtilities::GetLatestVersion(CQVString<wchar_t>& latest)
{
    latest.Clear();
    const CQVString<wchar_t> server = GetUpdateServer();
    if(server.IsEmpty())
        return EResult_FailedToConnect;
    const CResult result = CHttpUtilities::RequestGet(server, latest, UpdatePath, GetUpdatePort());
    if(!result.IsOK())
        return result;
    return IsVersionText(latest) ? CResult(EResult_OK) : CResult(EResult_InvalidData);
}

CResult CLibraryUtilities::IsLatestVersion()
{
    const CQVString<wchar_t> own = GetVersion();
    CQVString<wchar_t> latest;
    const CResult result = GetLatestVersion(latest);
    if(!result.IsOK())
        return result;
    return CVersionUtilities::CompareVersion(own, latest) < 0 ? CResult(EResult_NeedToUpdate) : CResult(EResult_OK);
}
} // namespace Base
} // namespace PixoriaLib
