#include "CArgbBitmap.h"

#include <algorithm>
#include <cstring>

#include "WinGdi.h"

namespace PixoriaLib
{
namespace Draw
{
CArgbBitmap::CArgbBitmap(int width, int height)
{
    if(width > 0 && height > 0)
    {
        m_width = width;
        m_height = height;
        m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    }
}

SPixelBuffer CArgbBitmap::Buffer()
{
    SPixelBuffer buffer;
    if(IsEmpty())
    {
        return buffer;
    }
    buffer.top = m_pixels.data();
    buffer.stride = GetStride();
    buffer.width = m_width;
    buffer.height = m_height;
    buffer.format = EPixelFormat::Bgra32;
    return buffer;
}

std::uint32_t CArgbBitmap::GetPixel(int x, int y) const
{
    if(x < 0 || y < 0 || x >= m_width || y >= m_height)
    {
        return 0;
    }
    const std::uint8_t* pixel = m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4;
    const unsigned alpha = pixel[3];
    auto straight = [alpha](unsigned value) {
        return alpha == 0 ? 0u : std::min(255u, (value * 255 + alpha / 2) / alpha);
    };
    return (alpha << 24) | (straight(pixel[2]) << 16) | (straight(pixel[1]) << 8) | straight(pixel[0]);
}

void CArgbBitmap::SetPixel(int x, int y, std::uint32_t argb)
{
    if(x < 0 || y < 0 || x >= m_width || y >= m_height)
    {
        return;
    }
    std::uint8_t* pixel = m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4;
    const unsigned alpha = argb >> 24;
    auto premultiplied = [alpha](unsigned value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    pixel[0] = premultiplied(argb & 0xFF);
    pixel[1] = premultiplied((argb >> 8) & 0xFF);
    pixel[2] = premultiplied((argb >> 16) & 0xFF);
    pixel[3] = static_cast<std::uint8_t>(alpha);
}

HBITMAP CArgbBitmap::ToDibSection() const
{
    if(IsEmpty())
    {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if(bitmap != nullptr && bits != nullptr)
    {
        std::memcpy(bits, m_pixels.data(), m_pixels.size());
    }
    return bitmap;
}
} // namespace Draw
} // namespace PixoriaLib
