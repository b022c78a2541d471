#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "IDisplayBackend.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override { Headless(); }
};

HGLOBAL Block(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

std::wstring ReadText(HANDLE data)
{
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    std::wstring result = text != nullptr ? text : L"";
    GlobalUnlock(data);
    return result;
}
} // namespace

TEST_F(ClipboardTest, GlobalBlocksKeepTheirSizeAndContent)
{
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[15], 0);
    bytes[0] = 42;
    GlobalUnlock(block);
    block = GlobalReAlloc(block, 64, GMEM_ZEROINIT);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 64u);
    EXPECT_EQ(static_cast<unsigned char*>(GlobalLock(block))[0], 42);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalFree(block), block);
    // A fixed block is its own address.
    HGLOBAL fixed = GlobalAlloc(GPTR, 8);
    EXPECT_EQ(GlobalLock(fixed), fixed);
    GlobalUnlock(fixed);
    GlobalFree(fixed);
}

TEST_F(ClipboardTest, DataIsExchangedWithRegisteredFormatsAndASequenceNumber)
{
    CTestWindow record;
    CUiThread thread;
    HWND listener = thread.Run([&]() {
        HWND hwnd = CreateTestWindow(record, WS_POPUP, RECT{0, 0, 10, 10});
        EXPECT_TRUE(AddClipboardFormatListener(hwnd));
        return hwnd;
    });
    const UINT imageFormat = RegisterClipboardFormatW(L"Kestrelvane.ClipboardFormat.CQVImage");
    EXPECT_GE(imageFormat, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatW(L"Kestrelvane.ClipboardFormat.CQVImage"), imageFormat);
    wchar_t name[64] = {};
    EXPECT_GT(GetClipboardFormatNameW(imageFormat, name, 64), 0);
    EXPECT_STREQ(name, L"Kestrelvane.ClipboardFormat.CQVImage");

    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    const std::wstring text = L"figure text";
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, Block(text.c_str(), (text.size() + 1) * sizeof(wchar_t))), nullptr);
    const unsigned char image[] = {1, 2, 3, 4, 5};
    ASSERT_NE(SetClipboardData(imageFormat, Block(image, sizeof(image))), nullptr);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_GT(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(Headless().GetLastClipboardSequence(), GetClipboardSequenceNumber());
    EXPECT_TRUE(IsClipboardFormatAvailable(imageFormat));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_EQ(CountClipboardFormats(), 2);
    ASSERT_TRUE(WaitUntil([&]() { return record.Count(WM_CLIPBOARDUPDATE) == 1; }));

    // Reading from another thread.
    std::thread reader([&]() {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EXPECT_EQ(ReadText(GetClipboardData(CF_UNICODETEXT)), text);
        HANDLE data = GetClipboardData(imageFormat);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(GlobalSize(data), sizeof(image));
        EXPECT_EQ(std::memcmp(GlobalLock(data), image, sizeof(image)), 0);
        GlobalUnlock(data);
        const auto* narrow = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
        EXPECT_STREQ(narrow, "figure text");
        UINT format = EnumClipboardFormats(0);
        EXPECT_EQ(format, CF_UNICODETEXT);
        EXPECT_EQ(EnumClipboardFormats(format), imageFormat);
        EXPECT_TRUE(CloseClipboard());
    });
    reader.join();
    // Reading does not count as a change.
    EXPECT_EQ(record.Count(WM_CLIPBOARDUPDATE), 1u);
    thread.Run([&]() {
        RemoveClipboardFormatListener(listener);
        DestroyWindow(listener);
    });
}

TEST_F(ClipboardTest, TheClipboardIsOpenedByOneThreadAtATime)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::thread other([]() {
        SetLastError(0);
        EXPECT_FALSE(OpenClipboard(nullptr));
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
        EXPECT_FALSE(EmptyClipboard());
        EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN);
    });
    other.join();
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    // Data cannot be put without opening, nor left for later rendering.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, GlobalAlloc(GMEM_MOVEABLE, 2)), nullptr);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, ReplacedDataIsFreedByTheClipboard)
{
    const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(nullptr, 4, 4));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects + 1);
    SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(nullptr, 4, 4));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects + 1);
    EmptyClipboard();
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects);
    CloseClipboard();
}

TEST_F(ClipboardTest, ContentFromTheDisplayReplacesTheClipboard)
{
    const DWORD before = GetClipboardSequenceNumber();
    PixoriaLib::Win::SClipboardItem item;
    item.formatName = L"Pixoria.Test.Format";
    item.bytes = {9, 8, 7};
    PixoriaLib::Win::ReplaceClipboardContents({item});
    EXPECT_GT(GetClipboardSequenceNumber(), before);
    const UINT format = RegisterClipboardFormatW(L"Pixoria.Test.Format");
    EXPECT_TRUE(IsClipboardFormatAvailable(format));
    const std::vector<PixoriaLib::Win::SClipboardItem> contents = PixoriaLib::Win::ReadClipboardContents();
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].format, format);
    EXPECT_EQ(contents[0].formatName, L"Pixoria.Test.Format");
    EXPECT_EQ(contents[0].bytes, (std::vector<std::uint8_t>{9, 8, 7}));
}

TEST_F(ClipboardTest, PictureIsOfferedAsBitmapToo)
{
    // A 3 x 2 bottom-up 24-bit picture with a distinct colour per pixel.
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = 3;
    header.biHeight = 2;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const size_t rowBytes = 12;
    std::vector<std::uint8_t> dib(sizeof(header) + rowBytes * 2, 0);
    std::memcpy(dib.data(), &header, sizeof(header));
    for(int row = 0; row < 2; ++row)
        for(int x = 0; x < 3; ++x)
            for(int channel = 0; channel < 3; ++channel)
                dib[sizeof(header) + row * rowBytes + x * 3 + channel] =
                    static_cast<std::uint8_t>(10 * (row * 3 + x) + channel + 1);

    const DWORD objects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, Block(dib.data(), dib.size()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    const HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), bitmap); // made once
    BITMAPINFO request{};
    request.bmiHeader = header;
    std::vector<std::uint8_t> rows(rowBytes * 2, 0xEE);
    ASSERT_EQ(GetDIBits(nullptr, bitmap, 0, 2, rows.data(), &request, DIB_RGB_COLORS), 2);
    for(int row = 0; row < 2; ++row)
        EXPECT_TRUE(std::equal(rows.begin() + row * rowBytes, rows.begin() + row * rowBytes + 9,
                               dib.begin() + sizeof(header) + row * rowBytes))
            << row;
    EmptyClipboard();
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), objects);

    // A picture shorter than its header says gives no bitmap.
    SetClipboardData(CF_DIB, Block(dib.data(), dib.size() - 1));
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    EmptyClipboard();
    CloseClipboard();
}
