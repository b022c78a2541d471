// Pointer shapes on the server: stock cursors from the cursor theme or the server's cursor font,
// and cursors drawn as pictures.
#include <gtest/gtest.h>

#include <cstring>

#include "X11TestSupport.h"

using namespace PlatformTest;
using namespace X11Test;

namespace
{
class X11Cursor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Backend(), nullptr) << "the X11 backend could not use the display named by DISPLAY";
        ASSERT_TRUE(CServer::Get().IsOpen());
    }
};

// A cursor of 12 x 10 pixels with straight alpha, its hot spot at (7, 3).
HCURSOR PictureCursor(std::vector<std::uint32_t>& pixels)
{
    constexpr int width = 12;
    constexpr int height = 10;
    pixels.resize(width * height);
    for(int y = 0; y < height; ++y)
    {
        for(int x = 0; x < width; ++x)
        {
            const std::uint32_t alpha = (x + y) % 3 == 0 ? 0xFF : ((x + y) % 3 == 1 ? 0x80 : 0x00);
            pixels[y * width + x] = (alpha << 24) | (static_cast<std::uint32_t>(x * 20) << 16) |
                                    (static_cast<std::uint32_t>(y * 25) << 8) | 0x40;
        }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::memcpy(bits, pixels.data(), pixels.size() * 4);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    ICONINFO iconInfo{FALSE, 7, 3, mask, color};
    HCURSOR cursor = CreateIconIndirect(&iconInfo);
    DeleteObject(color);
    DeleteObject(mask);
    return cursor;
}
} // namespace

TEST_F(X11Cursor, TheWindowsCursorIsThePointersPicture)
{
    std::vector<std::uint32_t> pixels;
    HCURSOR picture = PictureCursor(pixels);
    ASSERT_NE(picture, nullptr);
    std::atomic<HCURSOR> wanted{LoadCursorW(nullptr, IDC_ARROW)};
    CTestWindow record;
    record.handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if(message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT)
        {
            SetCursor(wanted.load());
            return TRUE;
        }
        return std::nullopt;
    };
    CUiThread thread;
    HWND hwnd = thread.Run([&]() {
        return CreateTestWindow(record, WS_POPUP | WS_VISIBLE, RECT{800, 500, 1000, 700});
    });
    ASSERT_TRUE(Backend()->WaitForMapped(hwnd, true, GenerousTimeout));
    CServer& server = CServer::Get();
    int x = 850;
    // Each shape shows once the pointer moved over the window (a new shape has a new serial).
    std::uint32_t lastSerial = 0;
    auto showWith = [&](HCURSOR cursor, CServer::SCursorImage& image) {
        wanted = cursor;
        server.MovePointer(++x, 600);
        Backend()->Synchronize(GenerousTimeout);
        thread.WaitIdle();
        const bool shown = WaitUntil(
            [&]() { return server.CursorImage(image) && image.width > 0 && image.serial != lastSerial; }, 2000);
        lastSerial = image.serial;
        return shown;
    };

    CServer::SCursorImage arrow;
    ASSERT_TRUE(showWith(LoadCursorW(nullptr, IDC_ARROW), arrow));
    CServer::SCursorImage cross;
    ASSERT_TRUE(showWith(LoadCursorW(nullptr, IDC_CROSS), cross));
    EXPECT_NE(cross.pixels, arrow.pixels);
    CServer::SCursorImage hand;
    ASSERT_TRUE(showWith(LoadCursorW(nullptr, IDC_HAND), hand));
    EXPECT_NE(hand.pixels, arrow.pixels);
    EXPECT_NE(hand.pixels, cross.pixels);

    // The sizing, text, waiting and refusing shapes each look different from the arrow.
    for(LPCWSTR id : {IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEALL, IDC_IBEAM, IDC_WAIT, IDC_NO})
    {
        CServer::SCursorImage stock;
        ASSERT_TRUE(showWith(LoadCursorW(nullptr, id), stock)) << reinterpret_cast<std::uintptr_t>(id);
        EXPECT_NE(stock.pixels, arrow.pixels) << reinterpret_cast<std::uintptr_t>(id);
    }

    // A picture cursor: its pixels, premultiplied, and its hot spot.
    CServer::SCursorImage drawn;
    ASSERT_TRUE(showWith(picture, drawn));
    ASSERT_TRUE(WaitUntil([&]() { return server.CursorImage(drawn) && drawn.width == 12; }, 2000));
    EXPECT_EQ(drawn.height, 10);
    EXPECT_EQ(drawn.hotX, 7);
    EXPECT_EQ(drawn.hotY, 3);
    ASSERT_EQ(drawn.pixels.size(), pixels.size());
    for(size_t i = 0; i < pixels.size(); ++i)
    {
        const std::uint32_t alpha = pixels[i] >> 24;
        auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        const std::uint32_t expected = (alpha << 24) | (scale((pixels[i] >> 16) & 0xFF) << 16) |
                                       (scale((pixels[i] >> 8) & 0xFF) << 8) | scale(pixels[i] & 0xFF);
        EXPECT_EQ(drawn.pixels[i], expected) << i;
    }
    // No cursor at all hides the pointer.
    CServer::SCursorImage hidden;
    wanted = nullptr;
    server.MovePointer(++x, 600);
    Backend()->Synchronize(GenerousTimeout);
    thread.WaitIdle();
    EXPECT_TRUE(WaitUntil(
        [&]() {
            return server.CursorImage(hidden) && std::all_of(hidden.pixels.begin(), hidden.pixels.end(),
                                                             [](std::uint32_t pixel) { return pixel >> 24 == 0; });
        },
        2000));
    thread.Run([&]() { DestroyWindow(hwnd); });
    DestroyCursor(picture);
}
