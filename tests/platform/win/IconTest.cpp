#include <gtest/gtest.h>

#include <cstring>

#include "IDisplayBackend.h"
#include "PlatformTestSupport.h"

using namespace PlatformTest;

namespace
{
// A 32-bit top-down DIB section holding the pixels (0xAARRGGBB).
HBITMAP ColorBitmap(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::memcpy(bits, pixels.data(), pixels.size() * 4);
    return bitmap;
}

// A monochrome bitmap from rows of '1' and '0', each row padded to 16 bits.
HBITMAP MaskBitmap(const std::vector<const char*>& rows)
{
    const int width = static_cast<int>(std::strlen(rows[0]));
    std::vector<std::uint8_t> bits(rows.size() * 2, 0);
    for(size_t y = 0; y < rows.size(); ++y)
    {
        for(int x = 0; x < width; ++x)
        {
            if(rows[y][x] == '1')
            {
                bits[y * 2 + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return CreateBitmap(width, static_cast<int>(rows.size()), 1, 1, bits.data());
}
} // namespace

TEST(Icons, AlphaPicturesKeepTheirAlphaAndCursorsTheirHotSpot)
{
    const std::vector<std::uint32_t> pixels = {0xFF102030, 0x80405060, 0x00000000, 0x20FFFFFF,
                                               0xFF000000, 0xFFFFFFFF, 0x7F7F7F7F, 0x01020304};
    HBITMAP color = ColorBitmap(4, 2, pixels);
    HBITMAP mask = MaskBitmap({"0000", "0000"});
    ICONINFO info{FALSE, 3, 1, mask, color};
    HCURSOR cursor = CreateIconIndirect(&info);
    // The caller keeps its bitmaps: deleting them does not touch the cursor.
    DeleteObject(color);
    DeleteObject(mask);
    ASSERT_NE(cursor, nullptr);

    PixoriaLib::Win::SIconPicture picture;
    ASSERT_TRUE(PixoriaLib::Win::GetIconPicture(cursor, picture));
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 2);
    EXPECT_TRUE(picture.cursor);
    EXPECT_EQ(picture.hotspot.x, 3);
    EXPECT_EQ(picture.hotspot.y, 1);
    EXPECT_EQ(picture.pixels, pixels);

    ICONINFO back{};
    ASSERT_TRUE(GetIconInfo(cursor, &back));
    EXPECT_EQ(back.fIcon, FALSE);
    EXPECT_EQ(back.xHotspot, 3u);
    EXPECT_EQ(back.yHotspot, 1u);
    HCURSOR copy = CreateIconIndirect(&back);
    DeleteObject(back.hbmColor);
    DeleteObject(back.hbmMask);
    PixoriaLib::Win::SIconPicture copied;
    ASSERT_TRUE(PixoriaLib::Win::GetIconPicture(copy, copied));
    EXPECT_EQ(copied.pixels, pixels);

    EXPECT_TRUE(DestroyCursor(cursor));
    EXPECT_FALSE(PixoriaLib::Win::GetIconPicture(cursor, picture));
    EXPECT_FALSE(DestroyCursor(cursor));
    EXPECT_TRUE(DestroyIcon(copy));
    // Stock cursors are shared: destroying one is allowed and changes nothing.
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
}

TEST(Icons, WithoutAlphaTheMaskMakesPixelsTransparent)
{
    // Opaque colours with zero alpha bytes: the mask decides; an icon's hot spot is its centre.
    const std::vector<std::uint32_t> pixels = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
    HBITMAP color = ColorBitmap(2, 2, pixels);
    HBITMAP mask = MaskBitmap({"10", "01"});
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(color);
    DeleteObject(mask);
    PixoriaLib::Win::SIconPicture picture;
    ASSERT_TRUE(PixoriaLib::Win::GetIconPicture(icon, picture));
    EXPECT_FALSE(picture.cursor);
    EXPECT_EQ(picture.hotspot.x, 1);
    EXPECT_EQ(picture.hotspot.y, 1);
    const std::vector<std::uint32_t> expected = {0x00FF0000, 0xFF00FF00, 0xFF0000FF, 0x00FFFFFF};
    EXPECT_EQ(picture.pixels, expected);

    // A monochrome cursor: AND mask above XOR picture in one bitmap of twice the height.
    HBITMAP both = MaskBitmap({"10", "00", "01", "11"});
    ICONINFO mono{FALSE, 0, 0, both, nullptr};
    HCURSOR cursor = CreateIconIndirect(&mono);
    DeleteObject(both);
    ASSERT_TRUE(PixoriaLib::Win::GetIconPicture(cursor, picture));
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 2);
    const std::vector<std::uint32_t> monoExpected = {0x00000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    EXPECT_EQ(picture.pixels, monoExpected);
    DestroyCursor(cursor);
    DestroyIcon(icon);

    // No bitmaps at all: no icon, and the reason.
    ICONINFO empty{TRUE, 0, 0, nullptr, nullptr};
    SetLastError(0);
    EXPECT_EQ(CreateIconIndirect(&empty), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    ICONINFO none{};
    EXPECT_FALSE(GetIconInfo(reinterpret_cast<HICON>(0x1234), &none));
}
