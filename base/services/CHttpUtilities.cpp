// The library's one user of libcurl.
#include "CHttpUtilities.h"

#include <memory>
#include <string>
#include <typeinfo>

#include <curl/curl.h>

#include "CRandomGenerator.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
std::string Utf8(const CQVString<wchar_t>& text)
{
    return Text::WideToUtf8(std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength())));
}

size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// libcurl's global set-up, once per process before the first handle.
bool CurlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CUrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CEasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// The address from its parts. The server must be a bare host name or address, so that it cannot
// carry a path, credentials, a port or another scheme; libcurl checks each part on its own.
std::unique_ptr<CURLU, CUrlDeleter> MakeAddress(const std::string& server, const std::string& path, unsigned short port)
{
    std::unique_ptr<CURLU, CUrlDeleter> url(curl_url());
    if(!url || server.empty() || server.find_first_of("/@?#\\ :") != std::string::npos || path.empty() ||
       path[0] != '/' || curl_url_set(url.get(), CURLUPART_SCHEME, "http", 0) != CURLUE_OK ||
       curl_url_set(url.get(), CURLUPART_HOST, server.c_str(), 0) != CURLUE_OK ||
       curl_url_set(url.get(), CURLUPART_PORT, std::to_string(port).c_str(), 0) != CURLUE_OK ||
       curl_url_set(url.get(), CURLUPART_URL, path.c_str(), 0) != CURLUE_OK)
        return nullptr;
    return url;
}
} // namespace

CHttpUtilities::CHttpUtilities() = default;
CHttpUtilities::~CHttpUtilities() = default;

long long CHttpUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CHttpUtilities).hash_code());
}

CResult CHttpUtilities::RequestGet(const CQVString<wchar_t>& server, CQVString<wchar_t>& response,
                                   const CQVString<wchar_t>& path, unsigned short port)
{
    response.Clear();
    const std::string agent =
        "PixoriaLib_" + std::to_string(static_cast<int>(CRandomGenerator::UInt32(0, 0xFFFFFFFFu)));
    if(!CurlReady())
        return EResult_FailedToConnect;
    const std::unique_ptr<CURLU, CUrlDeleter> url = MakeAddress(Utf8(server), Utf8(path), port);
    const std::unique_ptr<CURL, CEasyDeleter> easy(curl_easy_init());
    if(!url || !easy)
        return EResult_FailedToConnect;

    std::string body;
    CURL* handle = easy.get();
    if(curl_easy_setopt(handle, CURLOPT_CURLU, url.get()) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http") != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str()) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody) != CURLE_OK ||
       curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body) != CURLE_OK)
        return EResult_FailedToConnect;
    const CURLcode performed = curl_easy_perform(handle);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const std::wstring text = Text::Utf8ToWide(body);
    response = CQVString<wchar_t>(text.data(), static_cast<long long>(text.size()));
    if(performed != CURLE_OK)
        return status == 0 ? EResult_FailedToSend : EResult_FailedToReceive;
    if(status < 200 || status > 299)
        return EResult_FailedToReceive;
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
