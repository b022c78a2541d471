// A 32-bit bitmap with premultiplied alpha: rows top-down, bytes blue, green, red, alpha.
#pragma once

#include <cstdint>
#include <vector>

#include "PlatformExport.h"
#include "SPixelBuffer.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CArgbBitmap
{
public:
    CArgbBitmap() = default;
    // A transparent bitmap; zero or negative sizes give an empty one.
    CArgbBitmap(int width, int height);

    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetStride() const { return m_width * 4; }
    std::uint8_t* GetPixels() { return m_pixels.data(); }
    const std::uint8_t* GetPixels() const { return m_pixels.data(); }
    SPixelBuffer Buffer();

    // The pixel as straight (not premultiplied) 0xAARRGGBB.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t argb);
    // A bottom-up 32-bit DIB section with the same pixels (null when empty).
    HBITMAP ToDibSection() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
