#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class ScrollingTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
    PixoriaLib::Backend::CHeadlessBackend& Display() { return Headless(); }
};

// A 300 x 200 window at (100, 100) without frame. With both scroll bars its client area is 283 x 183
// at 96 DPI; with the vertical bar only, that bar's track runs from 17 to 183 between its arrows.
constexpr RECT ScrolledWindowRect{100, 100, 400, 300};
constexpr int BarThickness = 17;

bool Same(const RECT& first, const RECT& second)
{
    return EqualRect(&first, &second) != FALSE;
}

SCROLLINFO Info(UINT mask, int minPos, int maxPos, UINT page, int pos)
{
    return SCROLLINFO{sizeof(SCROLLINFO), mask, minPos, maxPos, page, pos, 0};
}

std::vector<WORD> ScrollRequests(const CTestWindow& record, UINT message)
{
    std::vector<WORD> result;
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == message)
        {
            result.push_back(LOWORD(entry.wParam));
        }
    }
    return result;
}

WORD LastPositionOf(const CTestWindow& record, UINT message, WORD request)
{
    WORD position = 0xFFFF;
    for(const SRecordedMessage& entry : record.Log())
    {
        if(entry.message == message && LOWORD(entry.wParam) == request)
        {
            position = HIWORD(entry.wParam);
        }
    }
    return position;
}

// A window with the vertical bar only, range 0 to 99, page 10, at position 0.
HWND CreateScrolledWindow(CUiThread& thread, CTestWindow& record)
{
    return thread.Run([&]() {
        HWND window = CreateTestWindow(record, WS_POPUP | WS_VISIBLE | WS_VSCROLL, ScrolledWindowRect);
        SCROLLINFO info = Info(SIF_ALL, 0, 99, 10, 0);
        SetScrollInfo(window, SB_VERT, &info, TRUE);
        return window;
    });
}

// Fills the client area with vertical stripes: column x gets the colour (x, 0, 255 - x).
void PaintColumns(HWND hwnd)
{
    HDC dc = GetDC(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    for(int x = client.left; x < client.right; ++x)
    {
        HBRUSH brush = CreateSolidBrush(RGB(x, 0, 255 - x));
        const RECT column{x, client.top, x + 1, client.bottom};
        FillRect(dc, &column, brush);
        DeleteObject(brush);
    }
    ReleaseDC(hwnd, dc);
}
} // namespace

TEST_F(ScrollingTest, ScrollInfoKeepsPageAndPositionInsideTheRange)
{
    struct SCase
    {
        int minPos;
        int maxPos;
        UINT page;
        int pos;
        UINT expectedPage;
        int expectedPos;
    };
    const SCase cases[] = {
        {0, 99, 10, 50, 10, 50},   // inside
        {0, 99, 10, 95, 10, 90},   // the last position leaves a full page
        {0, 99, 0, 200, 0, 99},    // without a page the last position is the maximum
        {10, 20, 5, 0, 5, 10},     // below the minimum
        {0, 9, 50, 3, 10, 0},      // the page is at most the range
        {-50, 50, 1, -60, 1, -50}, // negative ranges
    };
    CUiThread thread;
    CTestWindow record;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP | WS_VSCROLL, ScrolledWindowRect); });
    for(const SCase& testCase : cases)
    {
        SCROLLINFO set = Info(SIF_ALL, testCase.minPos, testCase.maxPos, testCase.page, testCase.pos);
        EXPECT_EQ(SetScrollInfo(hwnd, SB_VERT, &set, FALSE), testCase.expectedPos);
        SCROLLINFO read = Info(SIF_ALL, 0, 0, 0, 0);
        ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &read));
        EXPECT_EQ(read.nMin, testCase.minPos);
        EXPECT_EQ(read.nMax, testCase.maxPos);
        EXPECT_EQ(read.nPage, testCase.expectedPage);
        EXPECT_EQ(read.nPos, testCase.expectedPos);
        EXPECT_EQ(read.nTrackPos, testCase.expectedPos);
    }
    // The older calls read and write the same state.
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, -20, FALSE), -50);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), -20);
    EXPECT_FALSE(SetScrollRange(hwnd, SB_VERT, 5, 1, FALSE));
    int minPos = 0;
    int maxPos = 0;
    EXPECT_TRUE(GetScrollRange(hwnd, SB_VERT, &minPos, &maxPos));
    EXPECT_EQ(minPos, -50);
    EXPECT_EQ(maxPos, 50);
    SCROLLINFO bad = Info(SIF_ALL, 0, 1, 0, 0);
    bad.cbSize = 4;
    EXPECT_EQ(SetScrollInfo(hwnd, SB_VERT, &bad, FALSE), 0);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(ScrollingTest, BarsComeAndGoWithWhatThereIsToScroll)
{
    CUiThread thread;
    CTestWindow record;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, ScrolledWindowRect);
    });
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 300 - BarThickness);
    EXPECT_EQ(client.bottom, 200 - BarThickness);
    // Everything fits: the vertical bar goes and the client area grows.
    record.Clear();
    SCROLLINFO fits = Info(SIF_RANGE | SIF_PAGE, 0, 99, 100, 0);
    thread.Run([&]() { SetScrollInfo(hwnd, SB_VERT, &fits, TRUE); });
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & WS_VSCROLL, 0);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_GE(record.Count(WM_SIZE), 1u);
    // Asked to stay: the horizontal bar is only disabled.
    SCROLLINFO keep = Info(SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 10, 20, 0);
    thread.Run([&]() { SetScrollInfo(hwnd, SB_HORZ, &keep, TRUE); });
    EXPECT_NE(GetWindowLongW(hwnd, GWL_STYLE) & WS_HSCROLL, 0);
    EXPECT_FALSE(EnableScrollBar(hwnd, SB_HORZ, ESB_DISABLE_BOTH));
    // Something to scroll again: the bar is back.
    SCROLLINFO scrolls = Info(SIF_RANGE | SIF_PAGE, 0, 99, 10, 0);
    thread.Run([&]() { SetScrollInfo(hwnd, SB_VERT, &scrolls, TRUE); });
    EXPECT_NE(GetWindowLongW(hwnd, GWL_STYLE) & WS_VSCROLL, 0);
    thread.Run([&]() { ShowScrollBar(hwnd, SB_BOTH, FALSE); });
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.bottom, 200);
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(ScrollingTest, TheThumbIsDrawnWhereThePositionIs)
{
    CUiThread thread;
    CTestWindow record;
    HWND hwnd = CreateScrolledWindow(thread, record);
    ASSERT_TRUE(thread.WaitIdle());
    // Track of 200 - 2 * 17 = 166 pixels, thumb of 166 * 10 / 100 = 16, free travel 150 for 90 positions.
    const int x = 300 - BarThickness / 2;
    PixoriaLib::Backend::SCapturedPicture picture;
    ASSERT_TRUE(Display().Capture(hwnd, picture));
    EXPECT_EQ(picture.PixelAt(x, 17 + 7), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(picture.PixelAt(x, 120), GetSysColor(COLOR_SCROLLBAR));
    thread.Run([&]() { SetScrollPos(hwnd, SB_VERT, 60, TRUE); });
    ASSERT_TRUE(thread.WaitIdle());
    ASSERT_TRUE(Display().Capture(hwnd, picture));
    const int thumbTop = 17 + 150 * 60 / 90;
    EXPECT_EQ(picture.PixelAt(x, thumbTop + 7), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(picture.PixelAt(x, 17 + 7), GetSysColor(COLOR_SCROLLBAR));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(ScrollingTest, TheMouseOperatesTheBar)
{
    CUiThread thread;
    CTestWindow record;
    HWND hwnd = CreateScrolledWindow(thread, record);
    ASSERT_TRUE(thread.WaitIdle());
    const int x = ScrolledWindowRect.left + 300 - BarThickness / 2;
    const int top = ScrolledWindowRect.top;

    // A click on the lower arrow, then one on the track below the thumb.
    Display().Click(0, POINT{x, top + 200 - 5});
    Display().Click(0, POINT{x, top + 150});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(ScrollRequests(record, WM_VSCROLL),
              (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(thread.Run([]() { return GetCapture(); }), nullptr);

    // Held on the arrow, the request repeats until the button is released.
    record.Clear();
    Display().PressButton(0, POINT{x, top + 5});
    ASSERT_TRUE(WaitUntil([&]() { return record.Count(WM_VSCROLL) >= 3; }));
    Display().ReleaseButton(0, POINT{x, top + 5});
    ASSERT_TRUE(thread.WaitIdle());
    std::vector<WORD> requests = ScrollRequests(record, WM_VSCROLL);
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests.back(), SB_ENDSCROLL);
    requests.pop_back();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), SB_LINEUP), static_cast<long>(requests.size()));

    // The thumb dragged 30 pixels down stands for position 30 * 90 / 150 = 18; the window is told
    // while dragging and at the end, and the tracked position is readable meanwhile.
    record.Clear();
    int trackedWhileDragging = -1;
    record.handler = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if(message == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK)
        {
            SCROLLINFO info = Info(SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0);
            GetScrollInfo(window, SB_VERT, &info);
            trackedWhileDragging = info.nTrackPos;
            EXPECT_EQ(info.nPos, 0);
        }
        return std::nullopt;
    };
    Display().PressButton(0, POINT{x, top + 17 + 5});
    Display().MoveMouse(POINT{x, top + 17 + 5 + 30});
    Display().ReleaseButton(0, POINT{x, top + 17 + 5 + 30});
    ASSERT_TRUE(thread.WaitIdle());
    EXPECT_EQ(LastPositionOf(record, WM_VSCROLL, SB_THUMBTRACK), 18);
    EXPECT_EQ(LastPositionOf(record, WM_VSCROLL, SB_THUMBPOSITION), 18);
    EXPECT_EQ(trackedWhileDragging, 18);
    EXPECT_EQ(ScrollRequests(record, WM_VSCROLL).back(), SB_ENDSCROLL);
    record.handler = nullptr;
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(ScrollingTest, ScrollingAWindowMovesPixelsPendingPaintAndChildren)
{
    CUiThread thread;
    CTestWindow record;
    CTestWindow childRecord;
    thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
        HWND child = CreateTestWindow(childRecord, WS_CHILD | WS_VISIBLE, RECT{50, 10, 70, 30}, hwnd);
        UpdateWindow(hwnd);
        ValidateRect(hwnd, nullptr);
        PaintColumns(hwnd);
        const RECT pending{60, 10, 70, 20};
        InvalidateRect(hwnd, &pending, FALSE);

        HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
        RECT uncoveredRect{};
        EXPECT_EQ(ScrollWindowEx(hwnd, -20, 0, nullptr, nullptr, uncovered, &uncoveredRect,
                                 SW_INVALIDATE | SW_SCROLLCHILDREN),
                  SIMPLEREGION);
        EXPECT_TRUE(Same(uncoveredRect, RECT{80, 0, 100, 100}));
        HDC dc = GetDC(hwnd);
        EXPECT_EQ(GetPixel(dc, 25, 50), RGB(45, 0, 210));
        EXPECT_EQ(GetPixel(dc, 79, 50), RGB(99, 0, 156));
        ReleaseDC(hwnd, dc);
        // The pending area moved with the pixels; the uncovered strip was added.
        HRGN update = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetUpdateRgn(hwnd, update, FALSE), COMPLEXREGION);
        EXPECT_TRUE(PtInRegion(update, 45, 15));
        EXPECT_FALSE(PtInRegion(update, 65, 15));
        EXPECT_TRUE(PtInRegion(update, 90, 90));
        RECT childRect{};
        GetWindowRect(child, &childRect);
        EXPECT_EQ(childRect.left, 30);
        DeleteObject(update);
        DeleteObject(uncovered);

        // Inside a scroll rectangle and a clip rectangle only.
        ValidateRect(hwnd, nullptr);
        PaintColumns(hwnd);
        const RECT scroll{0, 0, 50, 50};
        EXPECT_EQ(ScrollWindowEx(hwnd, 0, 10, &scroll, &scroll, nullptr, &uncoveredRect, 0), SIMPLEREGION);
        EXPECT_TRUE(Same(uncoveredRect, RECT{0, 0, 50, 10}));
        RECT still{};
        EXPECT_FALSE(GetUpdateRect(hwnd, &still, FALSE));
        DestroyWindow(hwnd);
    });
}

TEST_F(ScrollingTest, ScrollDCMovesPixelsInsideTheClip)
{
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 40, -40, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for(int y = 0; y < 40; ++y)
    {
        for(int x = 0; x < 40; ++x)
        {
            SetPixelV(dc, x, y, RGB(x * 5, y * 5, 0));
        }
    }
    // Down by 8 inside (0, 0)-(40, 30), drawing only inside (0, 0)-(40, 20).
    const RECT scroll{0, 0, 40, 30};
    const RECT clip{0, 0, 40, 20};
    HRGN uncovered = CreateRectRgn(0, 0, 0, 0);
    RECT uncoveredRect{};
    EXPECT_TRUE(ScrollDC(dc, 0, 8, &scroll, &clip, uncovered, &uncoveredRect));
    EXPECT_TRUE(Same(uncoveredRect, RECT{0, 0, 40, 8}));
    EXPECT_EQ(GetPixel(dc, 3, 15), RGB(15, 35, 0));
    EXPECT_EQ(GetPixel(dc, 3, 25), RGB(15, 125, 0)); // outside the clip: unchanged
    EXPECT_EQ(GetPixel(dc, 3, 5), RGB(15, 25, 0));   // uncovered: left as it was
    SelectObject(dc, previous);
    DeleteObject(uncovered);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
