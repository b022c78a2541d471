// Our windows under a real window manager (openbox, EWMH): placement, maximising and moves made by
// the window manager. These run only where ctest starts the window manager
// (PIXORIA_TEST_WINDOW_MANAGER set); elsewhere they are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
class X11WindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if(std::getenv("PIXORIA_TEST_WINDOW_MANAGER") == nullptr)
        {
            GTEST_SKIP() << "runs only with a window manager (the X11BackendWithWindowManager test)";
        }
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(WaitUntil([]() {
            return !CServer::Get().ReadProperty(CServer::Get().Root(), "_NET_SUPPORTING_WM_CHECK").empty();
        })) << "no window manager came up";
    }
    static std::uint32_t Native(HWND hwnd) { return Backend()->GetNativeWindow(hwnd); }
    static bool HasState(std::uint32_t window, const char* name)
    {
        const std::vector<std::uint8_t> bytes = CServer::Get().ReadProperty(window, "_NET_WM_STATE");
        std::vector<std::uint32_t> atoms(bytes.size() / 4);
        if(!atoms.empty())
        {
            std::memcpy(atoms.data(), bytes.data(), atoms.size() * 4);
        }
        return std::find(atoms.begin(), atoms.end(), CServer::Get().Atom(name)) != atoms.end();
    }
    static std::string Describe(HWND hwnd)
    {
        RECT screen{};
        RECT layer{};
        CServer::Get().Geometry(Native(hwnd), screen);
        GetWindowRect(hwnd, &layer);
        char text[160];
        std::snprintf(text, sizeof(text), "server (%d, %d, %d, %d), layer (%d, %d, %d, %d)", screen.left, screen.top,
                      screen.right, screen.bottom, layer.left, layer.top, layer.right, layer.bottom);
        return text;
    }
    // True once the server shows the window where the layer has it.
    static bool InAgreement(HWND hwnd, const RECT& wanted)
    {
        RECT screen{};
        RECT layer{};
        return CServer::Get().Geometry(Native(hwnd), screen) && GetWindowRect(hwnd, &layer) &&
               SameRect(screen, wanted) && SameRect(layer, wanted);
    }
};
} // namespace

TEST_F(X11WindowManager, PlacementAndMaximisingAgreeWithTheWindowManager)
{
    CTestWindow record;
    CUiThread thread;
    const RECT normal{200, 150, 600, 450};
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, normal); });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    // The position asked for is kept, without a frame of the window manager's.
    EXPECT_TRUE(WaitUntil([&]() { return InAgreement(hwnd, normal); }));

    thread.Run([&]() { ShowWindow(hwnd, SW_MAXIMIZE); });
    EXPECT_TRUE(WaitUntil([&]() {
        return HasState(Native(hwnd), "_NET_WM_STATE_MAXIMIZED_VERT") &&
               HasState(Native(hwnd), "_NET_WM_STATE_MAXIMIZED_HORZ");
    }));
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    EXPECT_TRUE(WaitUntil([&]() {
        RECT layer{};
        GetWindowRect(hwnd, &layer);
        return InAgreement(hwnd, layer) && IsZoomed(hwnd);
    }));
    thread.Run([&]() { ShowWindow(hwnd, SW_RESTORE); });
    EXPECT_TRUE(WaitUntil([&]() { return !HasState(Native(hwnd), "_NET_WM_STATE_MAXIMIZED_VERT"); }));
    EXPECT_TRUE(WaitUntil([&]() { return InAgreement(hwnd, normal); })) << Describe(hwnd);
    EXPECT_FALSE(IsZoomed(hwnd));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11WindowManager, MovesMadeByTheWindowManagerReachTheLayer)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    ASSERT_TRUE(WaitUntil([&]() { return InAgreement(hwnd, RECT{100, 100, 400, 300}); }));
    record.Clear();
    // A pager or the user asks the window manager to move and size the window (EWMH).
    const std::uint32_t gravityAndFlags = (1u << 8) | (1u << 9) | (1u << 10) | (1u << 11) | 1u; // x, y, width, height
    CServer::Get().SendRootMessage(Native(hwnd), "_NET_MOVERESIZE_WINDOW", {gravityAndFlags, 333, 222, 350, 260, 2});
    EXPECT_TRUE(WaitUntil([&]() { return InAgreement(hwnd, RECT{333, 222, 683, 482}); }));
    ASSERT_TRUE(thread.WaitIdle());
    bool movedOnOwner = false;
    for(const SRecordedMessage& entry : record.Log())
    {
        movedOnOwner |= entry.message == WM_WINDOWPOSCHANGED && entry.threadId == thread.Id();
    }
    EXPECT_TRUE(movedOnOwner);
    thread.Run([&]() { DestroyWindow(hwnd); });
}
