// Files dragged from a file manager (XDND) and dropped on our windows.
#include <gtest/gtest.h>

#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
class X11DragDrop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(CServer::Get().IsOpen());
    }
};
} // namespace

TEST_F(X11DragDrop, DroppedFilesArriveAsWmDropFiles)
{
    CTestWindow topRecord;
    CTestWindow childRecord;
    std::mutex mutex;
    std::vector<std::wstring> names;
    POINT point{0, 0};
    HWND receiver = nullptr;
    childRecord.handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_DROPFILES)
        {
            auto drop = reinterpret_cast<HDROP>(wParam);
            std::lock_guard<std::mutex> lock(mutex);
            for(UINT i = 0; i < DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0); ++i)
            {
                std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
                DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
                names.push_back(name);
            }
            DragQueryPoint(drop, &point);
            receiver = hwnd;
            DragFinish(drop);
            return 0;
        }
        return std::nullopt;
    };
    CUiThread thread;
    HWND top = nullptr;
    HWND child = nullptr;
    thread.Run([&]() {
        top = CreateTestWindow(topRecord, WS_POPUP | WS_VISIBLE, RECT{300, 300, 700, 600});
        child = CreateTestWindow(childRecord, WS_CHILD | WS_VISIBLE, RECT{20, 30, 220, 230}, top, 1);
        DragAcceptFiles(child, TRUE);
    });
    ASSERT_TRUE(Backend()->WaitForMapped(top, true, GenerousTimeout));
    const std::uint32_t native = Backend()->GetNativeWindow(top);
    EXPECT_FALSE(CServer::Get().ReadProperty(native, "XdndAware").empty());

    // Over the child that accepts files: local file URIs become paths; other schemes, other
    // hosts and comments are left out.
    char host[256] = {};
    gethostname(host, sizeof(host) - 1);
    const std::string list = std::string("# dragged\r\n") + "file:///tmp/Bild%201.png\r\n" + "file://" + host +
                             "/home/anna/%C3%9Cberblick.qvif\r\n" + "http://example.org/x.png\r\n" +
                             "file://elsewhere/tmp/y.png\r\n" + "file://localhost/srv/z.tif";
    bool accepted = false;
    bool taken = false;
    ASSERT_TRUE(CServer::Get().DropUriList(native, 300 + 20 + 15, 300 + 30 + 25, list, accepted, taken));
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(taken);
    ASSERT_TRUE(WaitUntil([&]() {
        std::lock_guard<std::mutex> lock(mutex);
        return receiver != nullptr;
    }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(receiver, child);
        const std::vector<std::wstring> expected = {L"/tmp/Bild 1.png", L"/home/anna/Überblick.qvif", L"/srv/z.tif"};
        EXPECT_EQ(names, expected);
        EXPECT_EQ(point.x, 15);
        EXPECT_EQ(point.y, 25);
    }

    // Outside the child nobody takes files: the drag is refused.
    ASSERT_TRUE(CServer::Get().DropUriList(native, 300 + 300, 300 + 100, "file:///tmp/a.png", accepted, taken));
    EXPECT_FALSE(accepted);
    // Only web addresses: accepted over the child, but nothing is delivered.
    ASSERT_TRUE(CServer::Get().DropUriList(native, 300 + 50, 300 + 50, "http://example.org/a.png", accepted, taken));
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(taken);
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(childRecord.Count(WM_DROPFILES), 1u);
    thread.Run([&]() { DestroyWindow(top); });
}
