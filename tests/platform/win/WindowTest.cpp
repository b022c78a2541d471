#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

size_t IndexOf(const std::vector<UINT>& messages, UINT message)
{
    return static_cast<size_t>(std::find(messages.begin(), messages.end(), message) - messages.begin());
}

std::vector<HWND> TopLevelOrder()
{
    std::vector<HWND> order;
    EnumWindows(
        [](HWND hwnd, LPARAM data) {
            reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&order));
    return order;
}

bool Before(const std::vector<HWND>& order, HWND first, HWND second)
{
    return std::find(order.begin(), order.end(), first) < std::find(order.begin(), order.end(), second);
}

// A window that paints its client area in one colour.
CTestWindow::Handler Painter(COLORREF color)
{
    return [color](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message != WM_PAINT)
        {
            return std::nullopt;
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        HBRUSH brush = CreateSolidBrush(color);
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    };
}
} // namespace

TEST_F(WindowTest, CreationAndDestructionSendTheirMessagesInOrder)
{
    CTestWindow parentRecord;
    CTestWindow childRecord;
    CTestWindow grandchildRecord;
    CUiThread thread;
    thread.Run([&]() {
        HWND parent = CreateTestWindow(parentRecord, WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{50, 50, 450, 350});
        ASSERT_NE(parent, nullptr);
        const std::vector<UINT> created = parentRecord.Messages();
        // The procedure learns its record at WM_NCCREATE, the first message it can see.
        EXPECT_EQ(created.front(), WM_NCCREATE);
        EXPECT_LT(IndexOf(created, WM_NCCREATE), IndexOf(created, WM_NCCALCSIZE));
        EXPECT_LT(IndexOf(created, WM_NCCALCSIZE), IndexOf(created, WM_CREATE));
        EXPECT_LT(IndexOf(created, WM_CREATE), IndexOf(created, WM_SIZE));
        EXPECT_LT(IndexOf(created, WM_SIZE), IndexOf(created, WM_SHOWWINDOW));
        EXPECT_LT(IndexOf(created, WM_SHOWWINDOW), IndexOf(created, WM_ACTIVATE));
        EXPECT_EQ(GetActiveWindow(), parent);
        EXPECT_EQ(GetFocus(), parent);

        HWND child = CreateTestWindow(childRecord, WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 110}, parent, 7);
        HWND grandchild = CreateTestWindow(grandchildRecord, WS_CHILD | WS_VISIBLE, RECT{5, 5, 25, 25}, child, 8);
        ASSERT_NE(grandchild, nullptr);
        // The parent heard of its new child.
        bool notified = false;
        for(const SRecordedMessage& entry : parentRecord.Log())
        {
            notified |= entry.message == WM_PARENTNOTIFY && LOWORD(entry.wParam) == WM_CREATE &&
                        reinterpret_cast<HWND>(entry.lParam) == child;
        }
        EXPECT_TRUE(notified);

        std::vector<std::pair<HWND, UINT>> order;
        auto tracker = [&order](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if(message == WM_DESTROY || message == WM_NCDESTROY)
            {
                order.emplace_back(hwnd, message);
            }
            return std::nullopt;
        };
        parentRecord.handler = tracker;
        childRecord.handler = tracker;
        grandchildRecord.handler = tracker;
        EXPECT_TRUE(DestroyWindow(parent));
        const std::vector<std::pair<HWND, UINT>> expected{{parent, WM_DESTROY},     {child, WM_DESTROY},
                                                          {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
                                                          {child, WM_NCDESTROY},    {parent, WM_NCDESTROY}};
        EXPECT_EQ(order, expected);
        EXPECT_FALSE(IsWindow(parent));
        EXPECT_FALSE(IsWindow(child));
        EXPECT_FALSE(IsWindow(grandchild));
    });
}

TEST_F(WindowTest, CreationFailsWhenTheWindowRefuses)
{
    CTestWindow record;
    record.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_CREATE ? std::optional<LRESULT>(-1) : std::nullopt;
    };
    CUiThread thread;
    thread.Run([&]() {
        EXPECT_EQ(CreateTestWindow(record, WS_POPUP, RECT{0, 0, 10, 10}), nullptr);
        EXPECT_EQ(record.Count(WM_NCDESTROY), 1u);
        SetLastError(0);
        EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
                  nullptr);
        EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
        CTestWindow orphan;
        EXPECT_EQ(CreateTestWindow(orphan, WS_CHILD, RECT{0, 0, 1, 1}, nullptr), nullptr);
    });
}

TEST_F(WindowTest, ParentsOwnersAndSiblingsAreReportedAsCreated)
{
    CTestWindow owner;
    CTestWindow owned;
    CTestWindow first;
    CTestWindow second;
    CUiThread thread;
    thread.Run([&]() {
        HWND top = CreateTestWindow(owner, WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200});
        HWND popup = CreateTestWindow(owned, WS_POPUP, RECT{10, 10, 50, 50}, top);
        HWND a = CreateTestWindow(first, WS_CHILD, RECT{0, 0, 10, 10}, top, 101);
        HWND b = CreateTestWindow(second, WS_CHILD, RECT{0, 0, 10, 10}, top, 102);
        EXPECT_EQ(GetParent(a), top);
        EXPECT_EQ(GetParent(popup), top);
        EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
        EXPECT_EQ(GetAncestor(popup, GA_PARENT), GetDesktopWindow());
        EXPECT_EQ(GetAncestor(a, GA_ROOT), top);
        EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);
        EXPECT_TRUE(IsChild(top, a));
        EXPECT_FALSE(IsChild(top, popup));
        // Children join at the bottom of the z-order: the first created is first.
        EXPECT_EQ(GetWindow(top, GW_CHILD), a);
        EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
        EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
        EXPECT_EQ(GetDlgItem(top, 102), b);
        EXPECT_EQ(GetDlgCtrlID(a), 101);
        EXPECT_EQ(GetWindowThreadProcessId(a, nullptr), GetCurrentThreadId());
        // The owned window goes with its owner.
        DestroyWindow(top);
        EXPECT_FALSE(IsWindow(popup));
    });
}

TEST_F(WindowTest, TopmostWindowsStayAboveTheOthers)
{
    CTestWindow records[3];
    CUiThread thread;
    thread.Run([&]() {
        HWND a = CreateTestWindow(records[0], WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
        HWND b = CreateTestWindow(records[1], WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
        HWND c = CreateTestWindow(records[2], WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
        EXPECT_TRUE(Before(TopLevelOrder(), c, b));
        EXPECT_TRUE(Before(TopLevelOrder(), b, a));
        SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_NE(GetWindowLongW(a, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        EXPECT_TRUE(Before(TopLevelOrder(), a, c));
        // Bringing another window to the top keeps it under the topmost one.
        SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_TRUE(Before(TopLevelOrder(), a, b));
        EXPECT_TRUE(Before(TopLevelOrder(), b, c));
        SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_EQ(GetWindowLongW(a, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_TRUE(Before(TopLevelOrder(), b, c));
        EXPECT_TRUE(Before(TopLevelOrder(), a, c));
        // Inserting after a sibling.
        SetWindowPos(b, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EXPECT_TRUE(Before(TopLevelOrder(), c, b));
        for(HWND hwnd : {a, b, c})
        {
            DestroyWindow(hwnd);
        }
    });
}

TEST_F(WindowTest, SetWindowPosHonoursItsFlagsAndTheWindowsAnswer)
{
    CTestWindow record;
    CUiThread thread;
    thread.Run([&]() {
        record.handler = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if(message == WM_WINDOWPOSCHANGING)
            {
                auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
                if((position->flags & SWP_NOSIZE) == 0)
                {
                    position->cx = std::min(position->cx, 300);
                }
                return 0;
            }
            return std::nullopt;
        };
        HWND hwnd = CreateTestWindow(record, WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{10, 20, 110, 120});
        RECT rect;
        GetClientRect(hwnd, &rect);
        EXPECT_EQ(rect.right, 98);
        EXPECT_EQ(rect.bottom, 98);

        record.Clear();
        EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 40, 50, 500, 200, SWP_NOZORDER | SWP_NOACTIVATE));
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.left, 40);
        EXPECT_EQ(rect.top, 50);
        EXPECT_EQ(rect.right - rect.left, 300);
        EXPECT_EQ(rect.bottom - rect.top, 200);
        bool sized = false;
        for(const SRecordedMessage& entry : record.Log())
        {
            if(entry.message == WM_SIZE)
            {
                sized = true;
                EXPECT_EQ(LOWORD(entry.lParam), 298);
                EXPECT_EQ(HIWORD(entry.lParam), 198);
                EXPECT_EQ(entry.wParam, SIZE_RESTORED);
            }
        }
        EXPECT_TRUE(sized);

        record.Clear();
        SetWindowPos(hwnd, nullptr, 0, 0, 10, 10, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(record.Count(WM_SIZE), 0u);
        EXPECT_EQ(record.Count(WM_MOVE), 0u);
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.left, 40);

        MoveWindow(hwnd, 1, 2, 30, 40, TRUE);
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.left, 1);
        EXPECT_EQ(rect.bottom, 42);
        DestroyWindow(hwnd);
    });
}

TEST_F(WindowTest, DeferredPositionsApplyTogether)
{
    CTestWindow parent;
    CTestWindow first;
    CTestWindow second;
    CUiThread thread;
    thread.Run([&]() {
        HWND top = CreateTestWindow(parent, WS_POPUP, RECT{0, 0, 200, 200});
        HWND a = CreateTestWindow(first, WS_CHILD, RECT{0, 0, 10, 10}, top);
        HWND b = CreateTestWindow(second, WS_CHILD, RECT{0, 0, 10, 10}, top);
        HDWP defer = BeginDeferWindowPos(2);
        defer = DeferWindowPos(defer, a, nullptr, 5, 5, 20, 20, SWP_NOZORDER);
        defer = DeferWindowPos(defer, b, nullptr, 50, 60, 30, 40, SWP_NOZORDER);
        ASSERT_NE(defer, nullptr);
        EXPECT_TRUE(EndDeferWindowPos(defer));
        EXPECT_FALSE(EndDeferWindowPos(defer));
        RECT rect;
        GetWindowRect(b, &rect);
        EXPECT_EQ(rect.left, 50);
        EXPECT_EQ(rect.bottom, 100);
        GetWindowRect(a, &rect);
        EXPECT_EQ(rect.right, 25);
        DestroyWindow(top);
    });
}

TEST_F(WindowTest, ShowMaximiseMinimiseAndRestore)
{
    CTestWindow record;
    CUiThread thread;
    thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_OVERLAPPEDWINDOW, RECT{100, 100, 500, 400});
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
        EXPECT_TRUE(ShowWindow(hwnd, SW_SHOW));
        EXPECT_TRUE(IsWindowVisible(hwnd));

        record.handler = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if(message == WM_GETMINMAXINFO)
            {
                RECT work;
                SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMaxSize = POINT{work.right - work.left, work.bottom - work.top};
                limits->ptMaxPosition = POINT{work.left, work.top};
                return 0;
            }
            return std::nullopt;
        };
        record.Clear();
        ShowWindow(hwnd, SW_MAXIMIZE);
        EXPECT_TRUE(IsZoomed(hwnd));
        RECT rect;
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.right, 1920);
        EXPECT_EQ(rect.bottom, 1040);
        bool maximizedSize = false;
        for(const SRecordedMessage& entry : record.Log())
        {
            maximizedSize |= entry.message == WM_SIZE && entry.wParam == SIZE_MAXIMIZED;
        }
        EXPECT_TRUE(maximizedSize);

        ShowWindow(hwnd, SW_MINIMIZE);
        EXPECT_TRUE(IsIconic(hwnd));
        EXPECT_FALSE(IsZoomed(hwnd));
        GetClientRect(hwnd, &rect);
        EXPECT_EQ(rect.right, 0);
        EXPECT_EQ(rect.bottom, 0);
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(hwnd, &placement);
        EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
        EXPECT_EQ(placement.rcNormalPosition.left, 100);
        EXPECT_EQ(placement.rcNormalPosition.bottom, 400);

        ShowWindow(hwnd, SW_SHOWNORMAL);
        EXPECT_FALSE(IsIconic(hwnd));
        GetWindowRect(hwnd, &rect);
        EXPECT_EQ(rect.left, 100);
        EXPECT_EQ(rect.right, 500);
        EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
        EXPECT_FALSE(IsWindowVisible(hwnd));
        DestroyWindow(hwnd);
    });
}

TEST_F(WindowTest, ChildVisibilityDependsOnItsParent)
{
    CTestWindow parent;
    CTestWindow child;
    CUiThread thread;
    thread.Run([&]() {
        HWND top = CreateTestWindow(parent, WS_POPUP, RECT{0, 0, 100, 100});
        HWND inner = CreateTestWindow(child, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, top);
        EXPECT_NE(GetWindowLongW(inner, GWL_STYLE) & WS_VISIBLE, 0);
        EXPECT_FALSE(IsWindowVisible(inner));
        ShowWindow(top, SW_SHOWNA);
        EXPECT_TRUE(IsWindowVisible(inner));
        DestroyWindow(top);
    });
}

TEST_F(WindowTest, CoordinatesConvertThroughFramesAndParents)
{
    CTestWindow parent;
    CTestWindow child;
    CTestWindow grandchild;
    CUiThread thread;
    thread.Run([&]() {
        HWND top = CreateTestWindow(parent, WS_POPUP | WS_BORDER, RECT{100, 200, 500, 600});
        HWND inner = CreateTestWindow(child, WS_CHILD | WS_BORDER, RECT{10, 20, 210, 220}, top);
        HWND innermost = CreateTestWindow(grandchild, WS_CHILD, RECT{3, 4, 23, 24}, inner);
        POINT point{0, 0};
        ClientToScreen(innermost, &point);
        // 100 + 1 (border) + 10 + 1 (border) + 3; 200 + 1 + 20 + 1 + 4.
        EXPECT_EQ(point.x, 115);
        EXPECT_EQ(point.y, 226);
        ScreenToClient(top, &point);
        EXPECT_EQ(point.x, 14);
        EXPECT_EQ(point.y, 25);
        POINT points[2] = {{0, 0}, {5, 5}};
        MapWindowPoints(innermost, top, points, 2);
        EXPECT_EQ(points[0].x, 14);
        EXPECT_EQ(points[1].y, 30);
        RECT rect;
        GetWindowRect(innermost, &rect);
        EXPECT_EQ(rect.left, 115);
        EXPECT_EQ(rect.right, 135);
        EXPECT_EQ(ChildWindowFromPoint(top, POINT{15, 25}), inner);
        EXPECT_EQ(ChildWindowFromPoint(top, POINT{5, 5}), top);
        DestroyWindow(top);
    });
}

TEST_F(WindowTest, TextAndDataWorkFromAnyThread)
{
    CTestWindow record;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = TestWindowProcedure;
    windowClass.cbWndExtra = 2 * sizeof(LONG_PTR);
    windowClass.lpszClassName = L"PixoriaTestExtraBytes";
    static const ATOM atom = RegisterClassExW(&windowClass);
    ASSERT_NE(atom, 0);
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateWindowExW(0, L"PixoriaTestExtraBytes", L"first", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                               &record);
    });
    wchar_t buffer[32] = {};
    EXPECT_EQ(GetWindowTextW(hwnd, buffer, 32), 5);
    EXPECT_STREQ(buffer, L"first");
    EXPECT_TRUE(SetWindowTextW(hwnd, L"second title"));
    EXPECT_EQ(GetWindowTextLengthW(hwnd), 12);
    EXPECT_EQ(GetWindowTextW(hwnd, buffer, 7), 6);
    EXPECT_STREQ(buffer, L"second");
    // The text messages ran on the window's thread.
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == WM_SETTEXT || entry.message == WM_GETTEXT)
        {
            EXPECT_EQ(entry.threadId, thread.Id());
        }
    }
    EXPECT_EQ(SetWindowLongPtrW(hwnd, sizeof(LONG_PTR), 1234), 0);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, sizeof(LONG_PTR)), 1234);
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, 2 * sizeof(LONG_PTR)), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
    EXPECT_TRUE(SetPropW(hwnd, L"Key", reinterpret_cast<HANDLE>(42)));
    EXPECT_EQ(GetPropW(hwnd, L"key"), nullptr);
    EXPECT_EQ(GetPropW(hwnd, L"Key"), reinterpret_cast<HANDLE>(42));
    EXPECT_EQ(RemovePropW(hwnd, L"Key"), reinterpret_cast<HANDLE>(42));
    EXPECT_EQ(GetPropW(hwnd, L"Key"), nullptr);

    record.Clear();
    const LONG_PTR previous = SetWindowLongPtrW(hwnd, GWL_STYLE, WS_POPUP | WS_BORDER);
    EXPECT_EQ(previous, static_cast<LONG_PTR>(WS_POPUP));
    EXPECT_EQ(record.Messages({WM_STYLECHANGING, WM_STYLECHANGED}),
              (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

namespace
{
std::vector<std::string> g_chain;

LRESULT OuterSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if(message == WM_APP)
    {
        g_chain.push_back("outer");
        return DefSubclassProc(hwnd, message, wParam, lParam) + 100;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT InnerSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR refData)
{
    if(message == WM_APP)
    {
        g_chain.push_back("inner" + std::to_string(id) + ":" + std::to_string(refData));
        return DefSubclassProc(hwnd, message, wParam, lParam) + 10;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

WNDPROC g_previousProcedure = nullptr;

LRESULT ReplacedProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_APP)
    {
        g_chain.push_back("replaced");
        return CallWindowProcW(g_previousProcedure, hwnd, message, wParam, lParam) + 1000;
    }
    return CallWindowProcW(g_previousProcedure, hwnd, message, wParam, lParam);
}
} // namespace

TEST_F(WindowTest, SubclassChainRunsNewestFirst)
{
    CTestWindow record;
    record.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_APP)
        {
            g_chain.push_back("window");
            return 1;
        }
        return std::nullopt;
    };
    CUiThread thread;
    thread.Run([&]() {
        g_chain.clear();
        HWND hwnd = CreateTestWindow(record, WS_POPUP, RECT{0, 0, 10, 10});
        EXPECT_TRUE(SetWindowSubclass(hwnd, InnerSubclass, 1, 5));
        EXPECT_TRUE(SetWindowSubclass(hwnd, OuterSubclass, 2, 0));
        EXPECT_EQ(SendMessageW(hwnd, WM_APP, 0, 0), 111);
        EXPECT_EQ(g_chain, (std::vector<std::string>{"outer", "inner1:5", "window"}));
        DWORD_PTR refData = 0;
        EXPECT_TRUE(GetWindowSubclass(hwnd, InnerSubclass, 1, &refData));
        EXPECT_EQ(refData, 5u);
        EXPECT_TRUE(RemoveWindowSubclass(hwnd, OuterSubclass, 2));
        EXPECT_FALSE(RemoveWindowSubclass(hwnd, OuterSubclass, 2));
        g_chain.clear();
        EXPECT_EQ(SendMessageW(hwnd, WM_APP, 0, 0), 11);

        g_previousProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReplacedProcedure)));
        EXPECT_EQ(g_previousProcedure, TestWindowProcedure);
        g_chain.clear();
        EXPECT_EQ(SendMessageW(hwnd, WM_APP, 0, 0), 1011);
        EXPECT_EQ(g_chain, (std::vector<std::string>{"inner1:5", "replaced", "window"}));
        DestroyWindow(hwnd);
    });
}

TEST_F(WindowTest, DefaultHitTestFindsFrameCaptionAndClient)
{
    CTestWindow record;
    CUiThread thread;
    thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_OVERLAPPEDWINDOW, RECT{100, 100, 500, 400});
        RECT window;
        GetWindowRect(hwnd, &window);
        POINT client{0, 0};
        ClientToScreen(hwnd, &client);
        auto hit = [hwnd](int x, int y) { return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(x, y)); };
        EXPECT_EQ(hit(client.x + 10, client.y + 10), HTCLIENT);
        EXPECT_EQ(hit(200, client.y - 5), HTCAPTION);
        EXPECT_EQ(hit(window.right - 10, client.y - 5), HTCLOSE);
        EXPECT_EQ(hit(window.left + 1, 250), HTLEFT);
        EXPECT_EQ(hit(window.right - 1, window.bottom - 1), HTBOTTOMRIGHT);
        EXPECT_EQ(hit(50, 50), HTNOWHERE);
        RECT adjusted{0, 0, 100, 100};
        AdjustWindowRectEx(&adjusted, WS_OVERLAPPEDWINDOW, FALSE, 0);
        RECT clientRect;
        GetClientRect(hwnd, &clientRect);
        EXPECT_EQ((window.right - window.left) - clientRect.right, (adjusted.right - adjusted.left) - 100);
        EXPECT_EQ((window.bottom - window.top) - clientRect.bottom, (adjusted.bottom - adjusted.top) - 100);
        DestroyWindow(hwnd);
    });
}

TEST_F(WindowTest, PlacementFromAnotherThreadRunsOnTheOwner)
{
    CTestWindow record;
    CUiThread thread;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP, RECT{0, 0, 10, 10}); });
    record.Clear();
    EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 5, 6, 70, 80, SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOWNA) == FALSE);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    bool changed = false;
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == WM_WINDOWPOSCHANGED)
        {
            changed = true;
            EXPECT_EQ(entry.threadId, thread.Id());
        }
    }
    EXPECT_TRUE(changed);
    EXPECT_FALSE(EnableWindow(hwnd, FALSE));
    EXPECT_FALSE(IsWindowEnabled(hwnd));
    EXPECT_TRUE(EnableWindow(hwnd, TRUE));
    EXPECT_EQ(record.Count(WM_ENABLE), 2u);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(WindowTest, ChildWindowsAreComposedIntoTheirTopLevelPicture)
{
    CTestWindow parent;
    CTestWindow left;
    CTestWindow right;
    CTestWindow nested;
    CTestWindow hidden;
    parent.handler = Painter(RGB(10, 20, 30));
    left.handler = Painter(RGB(200, 0, 0));
    right.handler = Painter(RGB(0, 200, 0));
    nested.handler = Painter(RGB(0, 0, 200));
    hidden.handler = Painter(RGB(255, 255, 0));
    CUiThread thread;
    HWND top = thread.Run([&]() {
        HWND window = CreateTestWindow(parent, WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{300, 300, 402, 102 + 300});
        CreateTestWindow(left, WS_CHILD | WS_VISIBLE, RECT{10, 10, 60, 60}, window);
        HWND overlapping = CreateTestWindow(right, WS_CHILD | WS_VISIBLE, RECT{40, 40, 90, 90}, window);
        // Partly outside its parent: clipped to the parent's client area.
        CreateTestWindow(nested, WS_CHILD | WS_VISIBLE, RECT{40, 40, 80, 80}, overlapping);
        CreateTestWindow(hidden, WS_CHILD, RECT{0, 0, 100, 100}, window);
        return window;
    });
    ASSERT_TRUE(thread.WaitIdle());
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Headless().Capture(top, picture));
    ASSERT_EQ(picture.width, 102);
    ASSERT_EQ(picture.height, 102);
    const int o = 1; // the border
    EXPECT_EQ(picture.PixelAt(o + 5, o + 5), RGB(10, 20, 30));
    EXPECT_EQ(picture.PixelAt(o + 20, o + 20), RGB(200, 0, 0));
    // The first child is at the top of the z-order, over the second where they overlap.
    EXPECT_EQ(picture.PixelAt(o + 45, o + 45), RGB(200, 0, 0));
    EXPECT_EQ(picture.PixelAt(o + 65, o + 65), RGB(0, 200, 0));
    EXPECT_EQ(picture.PixelAt(o + 85, o + 85), RGB(0, 0, 200));
    EXPECT_EQ(picture.PixelAt(o + 89, o + 89), RGB(0, 0, 200));
    // The grandchild reaches beyond its parent, which clips it.
    EXPECT_EQ(picture.PixelAt(o + 95, o + 95), RGB(10, 20, 30));
    // The border comes from the frame painting, not from the children.
    EXPECT_NE(picture.PixelAt(0, 50), RGB(0, 0, 200));
    EXPECT_NE(picture.PixelAt(101, 95), RGB(0, 0, 200));
    thread.Run([&]() { DestroyWindow(top); });
}

TEST_F(WindowTest, ReparentedWindowsMoveBetweenPictures)
{
    CTestWindow first;
    CTestWindow second;
    CTestWindow child;
    first.handler = Painter(RGB(1, 1, 1));
    second.handler = Painter(RGB(2, 2, 2));
    child.handler = Painter(RGB(250, 100, 50));
    CUiThread ownerThread;
    CUiThread otherThread;
    HWND a = ownerThread.Run([&]() { return CreateTestWindow(first, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}); });
    HWND b = otherThread.Run([&]() { return CreateTestWindow(second, WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50}); });
    HWND inner = ownerThread.Run([&]() {
        return CreateTestWindow(child, WS_CHILD | WS_VISIBLE, RECT{10, 10, 20, 20}, a);
    });
    // A child can live under a parent of another thread.
    EXPECT_EQ(SetParent(inner, b), a);
    EXPECT_EQ(GetParent(inner), b);
    ASSERT_TRUE(ownerThread.WaitIdle());
    ASSERT_TRUE(otherThread.WaitIdle());
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Headless().Capture(b, picture));
    EXPECT_EQ(picture.PixelAt(15, 15), RGB(250, 100, 50));
    ASSERT_TRUE(Headless().Capture(a, picture));
    EXPECT_EQ(picture.PixelAt(15, 15), RGB(1, 1, 1));
    // Without a parent it becomes a top-level window of its own.
    SetParent(inner, nullptr);
    PixoriaLib::Backend::SNativeWindowState state;
    EXPECT_TRUE(Headless().GetNativeState(inner, state));
    EXPECT_EQ(GetAncestor(inner, GA_PARENT), GetDesktopWindow());
    ownerThread.Run([&]() {
        DestroyWindow(inner);
        DestroyWindow(a);
    });
    EXPECT_FALSE(Headless().GetNativeState(inner, state));
    otherThread.Run([&]() { DestroyWindow(b); });
}

TEST_F(WindowTest, GetUpdateRectErasesWhenAsked)
{
    CTestWindow record;
    CUiThread thread;
    thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{0, 0, 60, 60});
        UpdateWindow(hwnd);
        const RECT area{10, 10, 20, 20};
        struct SCase
        {
            BOOL invalidateErase;
            BOOL askErase;
            size_t erases;
        };
        for(const SCase& testCase : {SCase{TRUE, TRUE, 1}, SCase{TRUE, FALSE, 0}, SCase{FALSE, TRUE, 0}})
        {
            ValidateRect(hwnd, nullptr);
            record.Clear();
            InvalidateRect(hwnd, &area, testCase.invalidateErase);
            RECT update{};
            EXPECT_TRUE(GetUpdateRect(hwnd, &update, testCase.askErase));
            EXPECT_TRUE(EqualRect(&update, &area));
            EXPECT_EQ(record.Count(WM_ERASEBKGND), testCase.erases);
            // Erased once: painting does not erase again.
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            EndPaint(hwnd, &paint);
            EXPECT_FALSE(paint.fErase);
            EXPECT_EQ(record.Count(WM_ERASEBKGND), testCase.invalidateErase ? 1u : 0u);
        }
        DestroyWindow(hwnd);
    });
}

TEST_F(WindowTest, ShowingAWindowRepaintsItsChildren)
{
    CTestWindow parent;
    CTestWindow child;
    parent.handler = Painter(RGB(10, 10, 10));
    child.handler = Painter(RGB(0, 150, 250));
    CUiThread thread;
    HWND top = thread.Run([&]() {
        // The child is made tiny while its parent is hidden, then grown without a redraw.
        HWND window = CreateTestWindow(parent, WS_POPUP, RECT{0, 0, 100, 100});
        HWND inner = CreateTestWindow(child, WS_CHILD | WS_VISIBLE, RECT{0, 0, 1, 1}, window);
        MoveWindow(inner, 10, 10, 60, 60, FALSE);
        ShowWindow(window, SW_SHOWNA);
        return window;
    });
    ASSERT_TRUE(thread.WaitIdle());
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Headless().Capture(top, picture));
    EXPECT_EQ(picture.PixelAt(65, 65), RGB(0, 150, 250));
    EXPECT_EQ(picture.PixelAt(75, 75), RGB(10, 10, 10));
    thread.Run([&]() { DestroyWindow(top); });
}
