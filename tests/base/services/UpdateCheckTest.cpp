#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CHttpUtilities.h"
#include "CLibraryUtilities.h"
#include "CProcessingUnitManager.h"
#include "CSystemInformation.h"
#include "CVersionUtilities.h"
#include "PixoriaLibVersion.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using WString = CQVString<wchar_t>;

std::wstring Str(const WString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// An HTTP server on 127.0.0.1 that answers every request with one fixed status and body and keeps
// the requests it received. It runs from construction to destruction.
class CLocalHttpServer
{
public:
    CLocalHttpServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if(m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
           listen(m_socket, 8) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CLocalHttpServer()
    {
        m_stop = true;
        if(m_thread.joinable())
            m_thread.join();
        if(m_socket >= 0)
            close(m_socket);
    }

    unsigned short Port() const { return m_port; }
    void Answer(const std::string& status, const std::string& body)
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_status = status;
        m_body = body;
    }
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_requests;
    }

private:
    void Serve()
    {
        while(!m_stop)
        {
            pollfd waiting{m_socket, POLLIN, 0};
            if(poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept(m_socket, nullptr, nullptr);
            if(client < 0)
                continue;
            std::string request;
            char buffer[4096];
            while(request.find("\r\n\r\n") == std::string::npos)
            {
                const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
                if(got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
            std::string reply;
            {
                std::lock_guard<std::mutex> hold(m_mutex);
                m_requests.push_back(request);
                reply = "HTTP/1.1 " + m_status +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(m_body.size()) +
                        "\r\nConnection: close\r\n\r\n" + m_body;
            }
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int m_socket = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::string m_status = "200 OK";
    std::string m_body;
    std::vector<std::string> m_requests;
};

// "User-Agent: PixoriaLib_" followed by a signed decimal and the line end.
bool HasNumberedAgent(const std::string& request)
{
    const std::string head = "\r\nUser-Agent: PixoriaLib_";
    size_t at = request.find(head);
    if(at == std::string::npos)
        return false;
    at += head.size();
    if(at < request.size() && request[at] == '-')
        ++at;
    const size_t digits = at;
    while(at < request.size() && request[at] >= '0' && request[at] <= '9')
        ++at;
    return at > digits && request.compare(at, 2, "\r\n") == 0;
}

// A port on 127.0.0.1 that nothing listens on.
unsigned short ClosedPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}
} // namespace

// The requests go straight to the local server, whatever proxy the environment names.
class UpdateCheckEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { setenv("no_proxy", "127.0.0.1,localhost", 1); }
};
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new UpdateCheckEnvironment);

TEST(UpdateCheckTest, TheServersAnswerDecides)
{
    CLocalHttpServer server;
    ASSERT_NE(server.Port(), 0);
    CLibraryUtilities::SetUpdateServer(L"127.0.0.1", server.Port());
    const std::wstring own = Str(CLibraryUtilities::GetVersion());
    ASSERT_EQ(own, L"" PIXORIALIB_PRODUCT_VERSION_TEXT);
    const std::string same = PIXORIALIB_PRODUCT_VERSION_TEXT;

    const struct
    {
        const char* status;
        const char* body;
        EResult expected;
    } cases[] = {
        {"200 OK", "65535.0.0.0", EResult_NeedToUpdate},
        {"200 OK", "65535.1.2.3\r\n", EResult_NeedToUpdate},
        {"200 OK", same.c_str(), EResult_OK},
        {"200 OK", "0.0.0.1", EResult_OK},
        // An answer that is not a version, or an error status, is no "up to date".
        {"200 OK", "<html><body>Service moved</body></html>", EResult_InvalidData},
        {"200 OK", "", EResult_InvalidData},
        {"200 OK", "1.2.3", EResult_InvalidData},
        {"404 Not Found", "9.9.9.9", EResult_FailedToReceive},
        {"500 Internal Server Error", "oops", EResult_FailedToReceive},
        {"302 Found", "", EResult_FailedToReceive},
    };
    for(const auto& c : cases)
    {
        server.Answer(c.status, c.body);
        EXPECT_EQ(CLibraryUtilities::IsLatestVersion().GetResultCode(), c.expected) << c.status << " " << c.body;
    }

    server.Answer("200 OK", "2.5.0.17\n");
    WString latest;
    EXPECT_EQ(CLibraryUtilities::GetLatestVersion(latest).GetResultCode(), EResult_OK);
    EXPECT_EQ(Str(latest), L"2.5.0.17\n");

    // Every request: the fixed path on the configured port, a numbered user agent, no credentials.
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), std::size(cases) + 1);
    for(const std::string& request : requests)
    {
        EXPECT_EQ(request.rfind("GET /checkforupdates/latestversion.txt HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_TRUE(HasNumberedAgent(request)) << request;
        EXPECT_EQ(request.find("Authorization"), std::string::npos);
        EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"), std::string::npos);
    }
    CLibraryUtilities::SetUpdateServer(L"");
}

TEST(UpdateCheckTest, UnreachableOrUnusableServers)
{
    WString response = L"stale";
    EXPECT_EQ(CHttpUtilities::RequestGet(L"127.0.0.1", response, L"/x", ClosedPort()).GetResultCode(),
              EResult_FailedToSend);
    EXPECT_EQ(Str(response), L"");

    // The server setting names a host and nothing more.
    const wchar_t* const badServers[] = {L"", L"host/extra", L"user@host", L"host:81", L"http://host", L"a b"};
    for(const wchar_t* bad : badServers)
        EXPECT_EQ(CHttpUtilities::RequestGet(bad, response, L"/x", 80).GetResultCode(), EResult_FailedToConnect) << bad;
    EXPECT_EQ(CHttpUtilities::RequestGet(L"127.0.0.1", response, L"no-slash", 80).GetResultCode(),
              EResult_FailedToConnect);

    CLibraryUtilities::SetUpdateServer(L"");
    EXPECT_EQ(CLibraryUtilities::IsLatestVersion().GetResultCode(), EResult_FailedToConnect);
    CLibraryUtilities::SetUpdateServer(L"127.0.0.1", ClosedPort());
    EXPECT_EQ(CLibraryUtilities::IsLatestVersion().GetResultCode(), EResult_FailedToSend);
    CLibraryUtilities::SetUpdateServer(L"");
}

TEST(UpdateCheckTest, BodyIsReadAsUtf8)
{
    CLocalHttpServer server;
    server.Answer("200 OK", "Gr\xC3\xBC\xC3\x9F"
                            "e \xF0\x9F\x98\x80");
    WString response;
    EXPECT_EQ(CHttpUtilities::RequestGet(L"localhost", response, L"/any/path.txt", server.Port()).GetResultCode(),
              EResult_OK);
    EXPECT_EQ(Str(response), L"Gr\u00FC\u00DFe \U0001F600");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].rfind("GET /any/path.txt HTTP/1.1\r\n", 0), 0u);
}

TEST(UpdateCheckTest, InitializeSetsThreeQuartersOfTheProcessors)
{
    CLibraryUtilities::Initialize();
    const int processors = CSystemInformation::GetLogicalProcessorCoreCount();
    EXPECT_EQ(CProcessingUnitManager::GetMaxThreadLimit(), processors > 1 ? static_cast<int>(processors * 0.75) : 1);
    EXPECT_EQ(CLibraryUtilities::GetLibraryPlatform(), EPlatformType_X64);
    EXPECT_EQ(CLibraryUtilities::GetVersionInteger(),
              CVersionUtilities::ConvertVersionStringToInteger(L"" PIXORIALIB_PRODUCT_VERSION_TEXT));
}
