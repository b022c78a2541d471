// Windows on a real X server: their pictures read back from the server, their placement, titles,
// state requests to a window manager, closing, monitors, and windows of two UI threads at once.
#include <gtest/gtest.h>

#include <cstring>

#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
class X11Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(CServer::Get().IsOpen());
    }
    static std::uint32_t Native(HWND hwnd) { return Backend()->GetNativeWindow(hwnd); }
};

// A picture in which neighbouring pixels differ in every channel, shifted by a seed.
COLORREF PatternAt(int x, int y, int seed)
{
    return RGB((x * 7 + seed) & 0xFF, (y * 5 + seed * 3) & 0xFF, ((x ^ y) * 3 + seed) & 0xFF);
}

// Paints the pattern over the whole client area through a 32-bit DIB section.
void PaintPattern(HWND hwnd, int seed)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for(int y = 0; y < client.bottom; ++y)
    {
        for(int x = 0; x < client.right; ++x)
        {
            const COLORREF color = PatternAt(x, y, seed);
            pixels[y * client.right + x] = ServerColor(color);
        }
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    EndPaint(hwnd, &paint);
}

// Waits until the client area of the window shows exactly what 'expected' gives for each pixel;
// reports the first difference otherwise.
::testing::AssertionResult ClientShows(HWND hwnd, const std::function<COLORREF(int, int)>& expected)
{
    RECT window{};
    RECT client{};
    POINT origin{0, 0};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    ClientToScreen(hwnd, &origin);
    const int left = origin.x - window.left;
    const int top = origin.y - window.top;
    const std::uint32_t native = Backend()->GetNativeWindow(hwnd);
    std::vector<std::uint32_t> pixels;
    std::string difference = "the window could not be read";
    const bool same = WaitUntil(
        [&]() {
            if(!CServer::Get().ReadPixels(native, left, top, client.right, client.bottom, pixels))
            {
                return false;
            }
            for(int y = 0; y < client.bottom; ++y)
            {
                for(int x = 0; x < client.right; ++x)
                {
                    const std::uint32_t want = ServerColor(expected(x, y));
                    const std::uint32_t got = pixels[static_cast<size_t>(y) * client.right + x];
                    if(got != want)
                    {
                        char text[128];
                        std::snprintf(text, sizeof(text), "pixel (%d, %d) is %06X, expected %06X", x, y, got, want);
                        difference = text;
                        return false;
                    }
                }
            }
            return true;
        },
        5000);
    return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << difference;
}

// A window that paints the pattern of the seed of the moment.
CTestWindow::Handler PatternPainter(const std::atomic<int>& seed)
{
    return [&seed](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message != WM_PAINT)
        {
            return std::nullopt;
        }
        PaintPattern(hwnd, seed);
        return 0;
    };
}

std::string Utf8(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

TEST_F(X11Window, PaintedPatternIsReadBackFromTheServerExactly)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<int> seed{11};
    record.handler = PatternPainter(seed);
    HWND hwnd = thread.Run([&]() {
        HWND created = CreateTestWindow(record, WS_OVERLAPPEDWINDOW, RECT{120, 90, 120 + 331, 90 + 247});
        ShowWindow(created, SW_SHOW);
        UpdateWindow(created);
        return created;
    });
    ASSERT_NE(hwnd, nullptr);
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    EXPECT_TRUE(CServer::Get().IsViewable(Native(hwnd)));
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) { return PatternAt(x, y, 11); }));

    // A new picture after invalidation, and again after the window grew.
    seed = 77;
    thread.Run([&]() { InvalidateRect(hwnd, nullptr, FALSE); });
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) { return PatternAt(x, y, 77); }));
    thread.Run([&]() { SetWindowPos(hwnd, nullptr, 0, 0, 401, 303, SWP_NOMOVE | SWP_NOZORDER); });
    RECT screen{};
    ASSERT_TRUE(WaitUntil(
        [&]() { return CServer::Get().Geometry(Native(hwnd), screen) && screen.right - screen.left == 401; }));
    EXPECT_EQ(screen.bottom - screen.top, 303);
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) { return PatternAt(x, y, 77); }));

    // Unmapped, the server forgets the picture; shown again, it is presented anew.
    thread.Run([&]() { ShowWindow(hwnd, SW_HIDE); });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, false, GenerousTimeout));
    thread.Run([&]() { ShowWindow(hwnd, SW_SHOW); });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) { return PatternAt(x, y, 77); }));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, PartialUpdatesChangeOnlyTheirArea)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<bool> marked{false};
    record.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_PAINT)
        {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            HBRUSH blue = CreateSolidBrush(RGB(10, 20, 200));
            HBRUSH yellow = CreateSolidBrush(RGB(250, 220, 5));
            FillRect(dc, &paint.rcPaint, marked ? yellow : blue);
            DeleteObject(blue);
            DeleteObject(yellow);
            EndPaint(hwnd, &paint);
            return 0;
        }
        return std::nullopt;
    };
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{40, 500, 40 + 160, 500 + 100});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    EXPECT_TRUE(ClientShows(hwnd, [](int, int) { return RGB(10, 20, 200); }));
    marked = true;
    const RECT area{30, 20, 71, 53};
    thread.Run([&]() { InvalidateRect(hwnd, &area, FALSE); });
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) {
        const POINT point{x, y};
        return PtInRect(&area, point) ? RGB(250, 220, 5) : RGB(10, 20, 200);
    }));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, QuickSuccessionsAndScatteredChangesEndOnTheLastPicture)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<int> seed{1};
    record.handler = PatternPainter(seed);
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{300, 200, 300 + 257, 200 + 181});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    EXPECT_TRUE(ClientShows(hwnd, [](int x, int y) { return PatternAt(x, y, 1); }));

    // Whole pictures one after the other, each presented before the next is drawn: the memory the
    // server reads is written again at once.
    thread.Run([&]() {
        for(int i = 2; i <= 40; ++i)
        {
            seed = i;
            InvalidateRect(hwnd, nullptr, FALSE);
            UpdateWindow(hwnd);
            MSG message;
            while(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            {
                DispatchMessageW(&message);
            }
        }
    });
    EXPECT_TRUE(ClientShows(hwnd, [](int x, int y) { return PatternAt(x, y, 40); }));

    // More separate changes than are kept apart: some are shown merged, none is lost.
    std::vector<RECT> spots;
    for(int i = 0; i < 12; ++i)
    {
        const int left = (i % 4) * 60 + 5 + i;
        const int top = (i / 4) * 55 + 7;
        spots.push_back(RECT{left, top, left + 9 + i, top + 5 + i % 3});
    }
    seed = 41;
    thread.Run([&]() {
        for(const RECT& spot : spots)
        {
            InvalidateRect(hwnd, &spot, FALSE);
        }
    });
    EXPECT_TRUE(ClientShows(hwnd, [&](int x, int y) {
        const POINT point{x, y};
        for(const RECT& spot : spots)
        {
            if(PtInRect(&spot, point))
            {
                return PatternAt(x, y, 41);
            }
        }
        return PatternAt(x, y, 40);
    }));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, TitleIconAndPlacementReachTheServer)
{
    CTestWindow record;
    CUiThread thread;
    const wchar_t* title = L"Prüfbild – 表示 🙂";
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{200, 150, 200 + 300, 150 + 200}, nullptr,
                                0, 0, title);
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    const std::uint32_t native = Native(hwnd);
    std::string type;
    EXPECT_EQ(Utf8(CServer::Get().ReadProperty(native, "_NET_WM_NAME", &type)), "Prüfbild – 表示 🙂");
    EXPECT_EQ(type, "UTF8_STRING");
    RECT screen{};
    ASSERT_TRUE(CServer::Get().Geometry(native, screen));
    EXPECT_EQ(screen.left, 200);
    EXPECT_EQ(screen.top, 150);
    EXPECT_EQ(screen.right, 500);
    EXPECT_EQ(screen.bottom, 350);

    // A new title, an icon, a move and a resize.
    std::vector<std::uint32_t> iconPixels(16 * 16);
    for(size_t i = 0; i < iconPixels.size(); ++i)
    {
        iconPixels[i] = i % 3 == 0 ? 0xFF2040E0u : 0x80000000u | static_cast<std::uint32_t>(i);
    }
    thread.Run([&]() {
        SetWindowTextW(hwnd, L"Zweites Bild");
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 16;
        info.bmiHeader.biHeight = -16;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        std::memcpy(bits, iconPixels.data(), iconPixels.size() * 4);
        HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
        ICONINFO iconInfo{TRUE, 0, 0, mask, color};
        HICON icon = CreateIconIndirect(&iconInfo);
        DeleteObject(color);
        DeleteObject(mask);
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SetWindowPos(hwnd, nullptr, 260, 170, 350, 240, SWP_NOZORDER);
    });
    ASSERT_TRUE(
        WaitUntil([&]() { return Utf8(CServer::Get().ReadProperty(native, "_NET_WM_NAME")) == "Zweites Bild"; }));
    ASSERT_TRUE(WaitUntil([&]() {
        return CServer::Get().Geometry(native, screen) && screen.left == 260 && screen.top == 170 &&
               screen.right == 610 && screen.bottom == 410;
    }));
    const std::vector<std::uint8_t> iconBytes = CServer::Get().ReadProperty(native, "_NET_WM_ICON");
    ASSERT_EQ(iconBytes.size(), (2 + iconPixels.size()) * 4);
    std::vector<std::uint32_t> icon(iconBytes.size() / 4);
    std::memcpy(icon.data(), iconBytes.data(), iconBytes.size());
    EXPECT_EQ(icon[0], 16u);
    EXPECT_EQ(icon[1], 16u);
    EXPECT_TRUE(std::equal(iconPixels.begin(), iconPixels.end(), icon.begin() + 2));

    // Hidden and shown again.
    thread.Run([&]() { ShowWindow(hwnd, SW_HIDE); });
    EXPECT_TRUE(Backend()->WaitForMapped(hwnd, false, GenerousTimeout));
    EXPECT_FALSE(CServer::Get().IsViewable(native));
    thread.Run([&]() { ShowWindow(hwnd, SW_SHOWNA); });
    EXPECT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, MaximiseAndTopmostAreAskedOfTheWindowManager)
{
    CServer::Get().WatchRootMessages();
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 400, 300});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    const std::uint32_t native = Native(hwnd);
    thread.Run([&]() { ShowWindow(hwnd, SW_MAXIMIZE); });
    std::vector<std::uint32_t> data;
    ASSERT_TRUE(CServer::Get().WaitForRootMessage("_NET_WM_STATE", native, data, 5000));
    EXPECT_EQ(data[0], 1u); // add
    EXPECT_EQ(data[1], CServer::Get().Atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    EXPECT_EQ(data[2], CServer::Get().Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    // Without a window manager the layer's own placement shows: the work area of the monitor.
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    RECT window{};
    GetWindowRect(hwnd, &window);
    RECT screen{};
    ASSERT_TRUE(WaitUntil([&]() { return CServer::Get().Geometry(native, screen) && SameRect(screen, window); }));

    thread.Run([&]() { SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
    ASSERT_TRUE(CServer::Get().WaitForRootMessage("_NET_WM_STATE", native, data, 5000));
    EXPECT_EQ(data[0], 1u);
    EXPECT_EQ(data[1], CServer::Get().Atom("_NET_WM_STATE_ABOVE"));
    thread.Run([&]() { ShowWindow(hwnd, SW_RESTORE); });
    ASSERT_TRUE(CServer::Get().WaitForRootMessage("_NET_WM_STATE", native, data, 5000));
    EXPECT_EQ(data[0], 0u); // remove
    EXPECT_EQ(data[1], CServer::Get().Atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    ASSERT_TRUE(WaitUntil([&]() {
        return CServer::Get().Geometry(native, screen) && SameRect(screen, RECT{100, 100, 400, 300});
    }));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, TheWindowManagersMinimiseMaximiseAndRestoreReachTheWindow)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{150, 150, 450, 350});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    const std::uint32_t native = Native(hwnd);
    CServer& server = CServer::Get();
    auto state = [&]() {
        return thread.Run([&]() { return std::make_pair(IsIconic(hwnd) != FALSE, IsZoomed(hwnd) != FALSE); });
    };
    auto commands = [&]() {
        std::vector<WPARAM> result;
        for(const SRecordedMessage& entry : record.Log())
        {
            if(entry.message == WM_SYSCOMMAND)
            {
                result.push_back(entry.wParam & 0xFFF0);
            }
        }
        return result;
    };
    record.Clear();

    // As a window manager does when the user minimises the window from the task bar, and restores it.
    server.SetProperty32(native, "WM_STATE", "WM_STATE", {3, 0});
    EXPECT_TRUE(WaitUntil([&]() { return state().first; }));
    server.SetProperty32(native, "WM_STATE", "WM_STATE", {1, 0});
    EXPECT_TRUE(WaitUntil([&]() { return !state().first; }));
    // Maximised and back through the EWMH state.
    const std::uint32_t vertical = server.Atom("_NET_WM_STATE_MAXIMIZED_VERT");
    const std::uint32_t horizontal = server.Atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    server.SetProperty32(native, "_NET_WM_STATE", "ATOM", {vertical, horizontal});
    EXPECT_TRUE(WaitUntil([&]() { return state().second; }));
    // Only one of the two directions is no maximised window.
    server.SetProperty32(native, "_NET_WM_STATE", "ATOM", {vertical});
    EXPECT_TRUE(WaitUntil([&]() { return !state().second; }));
    ASSERT_TRUE(Backend()->Synchronize(GenerousTimeout));
    ASSERT_TRUE(thread.WaitIdle());
    const std::vector<WPARAM> expected = {SC_MINIMIZE, SC_RESTORE, SC_MAXIMIZE, SC_RESTORE};
    EXPECT_EQ(commands(), expected);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(X11Window, ThePopupAppearsAtItsScreenPosition)
{
    CTestWindow ownerRecord;
    CTestWindow popupRecord;
    CUiThread thread;
    HWND owner = thread.Run([&]() {
        return CreateTestWindow(ownerRecord, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 450, 350});
    });
    HWND popup = thread.Run([&]() {
        HWND created = CreateWindowExW(WS_EX_TOOLWINDOW, TestWindowClass(), L"", WS_POPUP | WS_BORDER, 333, 222, 120,
                                       80, owner, nullptr, nullptr, &popupRecord);
        ShowWindow(created, SW_SHOWNOACTIVATE);
        return created;
    });
    ASSERT_TRUE(Backend()->WaitForMapped(popup, true, GenerousTimeout));
    const std::uint32_t native = Native(popup);
    EXPECT_TRUE(CServer::Get().IsOverrideRedirect(native));
    EXPECT_FALSE(CServer::Get().IsOverrideRedirect(Native(owner)));
    RECT screen{};
    ASSERT_TRUE(CServer::Get().Geometry(native, screen));
    EXPECT_TRUE(SameRect(screen, RECT{333, 222, 453, 302}));
    // Showing it did not take the activation from its owner.
    EXPECT_EQ(thread.Run([]() { return GetActiveWindow(); }), owner);

    // Moved like a menu that follows its item, and at a place partly off the screen.
    thread.Run([&]() { SetWindowPos(popup, nullptr, 1200, 990, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); });
    ASSERT_TRUE(WaitUntil([&]() { return CServer::Get().Geometry(native, screen) && screen.left == 1200; }));
    EXPECT_TRUE(SameRect(screen, RECT{1200, 990, 1320, 1070}));
    thread.Run([&]() { DestroyWindow(owner); });
}

TEST_F(X11Window, TheCloseButtonSendsWmClose)
{
    CTestWindow record;
    CUiThread thread;
    std::atomic<int> closes{0};
    record.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_CLOSE && closes++ == 0)
        {
            return 0; // the first time the window refuses
        }
        return std::nullopt;
    };
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{300, 300, 500, 450});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    const std::uint32_t native = Native(hwnd);
    const std::vector<std::uint8_t> protocols = CServer::Get().ReadProperty(native, "WM_PROTOCOLS");
    std::vector<std::uint32_t> atoms(protocols.size() / 4);
    std::memcpy(atoms.data(), protocols.data(), atoms.size() * 4);
    EXPECT_NE(std::find(atoms.begin(), atoms.end(), CServer::Get().Atom("WM_DELETE_WINDOW")), atoms.end());

    CServer::Get().SendDeleteWindow(native);
    ASSERT_TRUE(WaitUntil([&]() { return closes == 1; }));
    EXPECT_TRUE(thread.Run([&]() { return IsWindow(hwnd) != FALSE; }));
    CServer::Get().SendDeleteWindow(native);
    ASSERT_TRUE(WaitUntil([&]() { return closes == 2; }));
    EXPECT_TRUE(WaitUntil([&]() { return record.Count(WM_NCDESTROY) == 1; }));
    EXPECT_EQ(Backend()->GetNativeWindow(hwnd), 0u);
}

TEST_F(X11Window, MonitorsAndWorkAreasComeFromTheServer)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTOPRIMARY), &info));
    EXPECT_TRUE(SameRect(info.rcMonitor, RECT{0, 0, 1280, 1024}));
    EXPECT_NE(info.dwFlags & MONITORINFOF_PRIMARY, 0u);

    // A window manager publishes a work area without a 30-pixel panel at the top.
    CServer::Get().SetRootCardinals("_NET_WORKAREA", {0, 30, 1280, 994});
    Backend()->Synchronize(GenerousTimeout);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTOPRIMARY), &info));
    EXPECT_TRUE(SameRect(info.rcWork, RECT{0, 30, 1280, 1024}));
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_TRUE(SameRect(work, RECT{0, 30, 1280, 1024}));
    CServer::Get().SetRootCardinals("_NET_WORKAREA", {0, 0, 1280, 1024});
    Backend()->Synchronize(GenerousTimeout);
}

TEST_F(X11Window, TwoUiThreadsShowTheirWindowsAtOnce)
{
    struct SSide
    {
        CTestWindow record;
        CUiThread thread;
        HWND hwnd = nullptr;
        COLORREF color = 0;
    };
    SSide sides[2];
    sides[0].color = RGB(200, 30, 40);
    sides[1].color = RGB(20, 180, 90);
    for(int i = 0; i < 2; ++i)
    {
        SSide& side = sides[i];
        side.record.handler = [&side](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if(message == WM_PAINT)
            {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd, &paint);
                HBRUSH brush = CreateSolidBrush(side.color);
                FillRect(dc, &paint.rcPaint, brush);
                DeleteObject(brush);
                EndPaint(hwnd, &paint);
                return 0;
            }
            return std::nullopt;
        };
        side.hwnd = side.thread.Run([&side, i]() {
            return CreateTestWindow(side.record, WS_POPUP | WS_VISIBLE,
                                    RECT{600 + i * 250, 100, 600 + i * 250 + 200, 250});
        });
    }
    for(SSide& side : sides)
    {
        ASSERT_TRUE(Backend()->WaitForMapped(side.hwnd, true, GenerousTimeout));
        EXPECT_TRUE(ClientShows(side.hwnd, [&side](int, int) { return side.color; }));
    }
    // Both repaint at the same time, many times over, while the other thread presents too.
    std::atomic<bool> stop{false};
    std::thread invalidate([&]() {
        for(int round = 0; round < 50 && !stop; ++round)
        {
            for(SSide& side : sides)
            {
                InvalidateRect(side.hwnd, nullptr, FALSE);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Clicks reach each window on the thread that owns it.
    for(int i = 0; i < 2; ++i)
    {
        CServer::Get().MovePointer(600 + i * 250 + 50, 150);
        CServer::Get().Button(1, true);
        CServer::Get().Button(1, false);
    }
    invalidate.join();
    for(SSide& side : sides)
    {
        ASSERT_TRUE(WaitUntil([&]() { return side.record.Count(WM_LBUTTONUP) == 1; }));
        for(const SRecordedMessage& entry : side.record.Log())
        {
            if(entry.message == WM_LBUTTONDOWN)
            {
                EXPECT_EQ(entry.threadId, side.thread.Id());
                EXPECT_EQ(GET_X_LPARAM(entry.lParam), 50);
                EXPECT_EQ(GET_Y_LPARAM(entry.lParam), 50);
            }
        }
        EXPECT_TRUE(ClientShows(side.hwnd, [&side](int, int) { return side.color; }));
    }
    for(SSide& side : sides)
    {
        side.thread.Run([&side]() { DestroyWindow(side.hwnd); });
    }
}

TEST_F(X11Window, PlacementsBeyondTheServersRangeAreHeldAtItsLimits)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{-70000, 50, -70000 + 40000, 60});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    RECT screen{};
    ASSERT_TRUE(CServer::Get().Geometry(Native(hwnd), screen));
    EXPECT_EQ(screen.left, -32768);
    EXPECT_EQ(screen.right - screen.left, 32767);
    EXPECT_EQ(screen.bottom - screen.top, 10);
    thread.Run([&]() { SetWindowPos(hwnd, nullptr, 90000, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER); });
    ASSERT_TRUE(WaitUntil([&]() { return CServer::Get().Geometry(Native(hwnd), screen) && screen.left == 32767; }));
    EXPECT_EQ(screen.top, 20);
    // The layer keeps its own placement.
    RECT layer{};
    GetWindowRect(hwnd, &layer);
    EXPECT_EQ(layer.left, 90000);
    thread.Run([&]() { DestroyWindow(hwnd); });
}
