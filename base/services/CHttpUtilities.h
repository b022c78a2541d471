// The plain HTTP GET of the update check.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CHttpUtilities : public CQVBase
{
public:
    ~CHttpUtilities() override;
    long long GetClassType() const override;

    // GET http://server:port/path (server: a host name or address, nothing else), with the user agent
    // "PixoriaLib_<random number>", no authentication and no redirects; proxies as the environment
    // sets them (http_proxy, no_proxy). The body, read as UTF-8, goes to response.
    // EResult_FailedToConnect for a server or path that cannot form the address; EResult_FailedToSend
    // when the request cannot be sent (the server cannot be reached); EResult_FailedToReceive when
    // the answer breaks off or its status is not a success (2xx): the response then holds what was
    // received; EResult_OK otherwise.
    static CResult RequestGet(const CQVString<wchar_t>& server, CQVString<wchar_t>& response,
                              const CQVString<wchar_t>& path, unsigned short port);

private:
    CHttpUtilities();
};
} // namespace Base
} // namespace PixoriaLib
