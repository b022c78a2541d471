// The memory picture of one window (32-bit BGRX, the size of the window rectangle). What is drawn
// into it is reported as a change of the window's picture, to be presented.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "CRectRegion.h"
#include "PlatformExport.h"
#include "SPixelBuffer.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Win
{
class CWindowSurface : public Draw::IPixelTarget
{
public:
    explicit CWindowSurface(HWND hwnd) : m_hwnd(hwnd) {}

    bool LockPixels(Draw::SPixelBuffer& buffer) override;
    void UnlockPixels(const Draw::CRectRegion& changed) override;
    bool IsPrivateMemory() const override { return false; }

    // Keeps the pixels that stay inside; new pixels are black.
    void Resize(int width, int height);
    // Copies the parts of the surface that land inside the areas (destination coordinates) to the
    // destination, with the surface's top-left corner at offset. False when the surface was busy
    // and wait was false.
    bool CopyTo(const Draw::SPixelBuffer& destination, POINT offset, const std::vector<RECT>& areas, bool wait);

private:
    HWND m_hwnd;
    std::mutex m_mutex;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
