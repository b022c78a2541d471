// A memory device context with a DIB section selected, for the drawing tests.
#pragma once

#include <cstddef>
#include <cstring>

#include "WinApi.h"

namespace PlatformTest
{
// A memory device context with a DIB section selected; the bits are as laid out in memory.
class CDibCanvas
{
public:
    CDibCanvas(int width, int height, int bitCount, bool bottomUp = true)
        : m_width(width), m_height(height), m_bitCount(bitCount)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = bottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = static_cast<WORD>(bitCount);
        info.bmiHeader.biCompression = BI_RGB;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        m_previous = SelectObject(m_dc, m_bitmap);
        m_bottomUp = bottomUp;
    }
    CDibCanvas(const CDibCanvas&) = delete;
    CDibCanvas& operator=(const CDibCanvas&) = delete;
    ~CDibCanvas()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HBITMAP Bitmap() const { return m_bitmap; }
    int RowBytes() const { return ((m_width * m_bitCount + 31) / 32) * 4; }
    size_t Size() const { return static_cast<size_t>(RowBytes()) * m_height; }
    BYTE* Bits() const { return static_cast<BYTE*>(m_bits); }
    // The first byte of the pixel at (x, y) of the picture.
    BYTE* At(int x, int y) const
    {
        const int row = m_bottomUp ? m_height - 1 - y : y;
        return Bits() + static_cast<size_t>(row) * RowBytes() + static_cast<size_t>(x) * (m_bitCount / 8);
    }
    COLORREF Pixel(int x, int y) const
    {
        const BYTE* pixel = At(x, y);
        return RGB(pixel[2], pixel[1], pixel[0]);
    }
    void Fill(BYTE value) const { std::memset(Bits(), value, Size()); }

private:
    int m_width;
    int m_height;
    int m_bitCount;
    bool m_bottomUp = true;
    void* m_bits = nullptr;
    HBITMAP m_bitmap = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
};
} // namespace PlatformTest
