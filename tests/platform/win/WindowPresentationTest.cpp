// What the display is given: only the changed part of a top-level picture, and yet, after any
// change of the window tree, the same picture as one composed afresh.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"

using namespace PlatformTest;
using PixoriaLib::Backend::SCapturedPicture;

namespace
{
class WindowPresentationTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

// A window that fills what it is asked to paint with the colour of the moment.
CTestWindow::Handler FillUpdate(const std::atomic<COLORREF>& color)
{
    return [&color](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if(message != WM_PAINT)
        {
            return std::nullopt;
        }
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        HBRUSH brush = CreateSolidBrush(color.load());
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    };
}

// Compares the last presented picture of a window with one composed now.
::testing::AssertionResult PresentedAsComposed(HWND topLevel)
{
    SCapturedPicture presented;
    SCapturedPicture composed;
    if(!Headless().GetPresented(topLevel, presented))
    {
        return ::testing::AssertionFailure() << "nothing was presented";
    }
    if(!Headless().Capture(topLevel, composed))
    {
        return ::testing::AssertionFailure() << "the window could not be composed";
    }
    if(presented.width != composed.width || presented.height != composed.height)
    {
        return ::testing::AssertionFailure() << "presented " << presented.width << " x " << presented.height
                                             << ", composed " << composed.width << " x " << composed.height;
    }
    for(int y = 0; y < composed.height; ++y)
    {
        for(int x = 0; x < composed.width; ++x)
        {
            if(presented.PixelAt(x, y) != composed.PixelAt(x, y))
            {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") presented as " << std::hex << presented.PixelAt(x, y)
                       << ", composed as " << composed.PixelAt(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST_F(WindowPresentationTest, ASmallChangePresentsOnlyItsArea)
{
    std::atomic<COLORREF> color{RGB(10, 20, 30)};
    CTestWindow record;
    record.handler = FillUpdate(color);
    CUiThread thread;
    HWND hwnd = thread.Run([&]() { return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{0, 0, 640, 480}); });
    ASSERT_TRUE(thread.WaitIdle());
    std::vector<RECT> changed;
    SCapturedPicture picture;
    ASSERT_TRUE(Headless().GetPresented(hwnd, picture, &changed));
    EXPECT_EQ(picture.PixelAt(320, 240), RGB(10, 20, 30));

    // Two small changes far apart, painted together: two small rectangles, not what lies between.
    color = RGB(200, 100, 0);
    thread.Run([&]() {
        const RECT first{10, 10, 30, 25};
        const RECT second{600, 440, 620, 470};
        InvalidateRect(hwnd, &first, FALSE);
        InvalidateRect(hwnd, &second, FALSE);
    });
    ASSERT_TRUE(thread.WaitIdle());
    ASSERT_TRUE(Headless().GetPresented(hwnd, picture, &changed));
    long long pixels = 0;
    for(const RECT& rect : changed)
    {
        pixels += static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
    }
    EXPECT_EQ(pixels, 20 * 15 + 20 * 30);
    EXPECT_EQ(picture.PixelAt(15, 15), RGB(200, 100, 0));
    EXPECT_EQ(picture.PixelAt(610, 450), RGB(200, 100, 0));
    EXPECT_EQ(picture.PixelAt(320, 240), RGB(10, 20, 30));
    EXPECT_TRUE(PresentedAsComposed(hwnd));
    thread.Run([&]() { DestroyWindow(hwnd); });
}

TEST_F(WindowPresentationTest, ThePresentedPictureFollowsEveryChangeOfTheWindowTree)
{
    std::atomic<COLORREF> parentColor{RGB(20, 40, 60)};
    std::atomic<COLORREF> firstColor{RGB(220, 0, 0)};
    std::atomic<COLORREF> secondColor{RGB(0, 220, 0)};
    std::atomic<COLORREF> innerColor{RGB(0, 0, 220)};
    CTestWindow parent;
    CTestWindow first;
    CTestWindow second;
    CTestWindow inner;
    parent.handler = FillUpdate(parentColor);
    first.handler = FillUpdate(firstColor);
    second.handler = FillUpdate(secondColor);
    inner.handler = FillUpdate(innerColor);
    CUiThread thread;
    CUiThread otherThread;
    HWND top = nullptr;
    HWND a = nullptr;
    HWND b = nullptr;
    thread.Run([&]() {
        top = CreateTestWindow(parent, WS_POPUP | WS_BORDER | WS_VISIBLE, RECT{50, 50, 350, 250});
        a = CreateTestWindow(first, WS_CHILD | WS_VISIBLE, RECT{10, 10, 110, 90}, top, 1);
        b = CreateTestWindow(second, WS_CHILD | WS_VISIBLE, RECT{80, 60, 200, 160}, top, 2);
    });
    // A grandchild that another thread owns and paints.
    HWND c = otherThread.Run([&]() {
        return CreateTestWindow(inner, WS_CHILD | WS_VISIBLE, RECT{20, 20, 60, 50}, b, 3);
    });
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first shown", []() {}},
        {"child moved", [&]() { thread.Run([&]() { MoveWindow(a, 150, 100, 100, 80, TRUE); }); }},
        {"child moved without repainting", [&]() { thread.Run([&]() { MoveWindow(a, 30, 120, 100, 80, FALSE); }); }},
        {"child raised",
         [&]() { thread.Run([&]() { SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }); }},
        {"child hidden", [&]() { thread.Run([&]() { ShowWindow(b, SW_HIDE); }); }},
        {"child shown", [&]() { thread.Run([&]() { ShowWindow(b, SW_SHOW); }); }},
        {"grandchild repainted by its thread",
         [&]() {
             innerColor = RGB(250, 250, 0);
             otherThread.Run([&]() { InvalidateRect(c, nullptr, FALSE); });
         }},
        {"child resized", [&]() { thread.Run([&]() { SetWindowPos(b, nullptr, 0, 0, 60, 40, SWP_NOMOVE); }); }},
        {"drawn outside painting",
         [&]() {
             thread.Run([&]() {
                 HDC dc = GetDC(top);
                 HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
                 const RECT spot{200, 20, 230, 40};
                 FillRect(dc, &spot, brush);
                 DeleteObject(brush);
                 ReleaseDC(top, dc);
             });
         }},
        {"child destroyed", [&]() { thread.Run([&]() { DestroyWindow(a); }); }},
        {"top-level resized", [&]() { thread.Run([&]() { SetWindowPos(top, nullptr, 0, 0, 420, 180, SWP_NOMOVE); }); }},
    };
    for(const auto& [name, change] : changes)
    {
        change();
        ASSERT_TRUE(otherThread.WaitIdle()) << name;
        ASSERT_TRUE(thread.WaitIdle()) << name;
        EXPECT_TRUE(PresentedAsComposed(top)) << name;
    }
    otherThread.Run([&]() { DestroyWindow(c); });
    thread.Run([&]() { DestroyWindow(top); });
}
