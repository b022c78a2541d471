// The memory picture of one window (32-bit BGRX, the size of the window rectangle) and the
// composition of a top-level window with all its visible descendants.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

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
    void UnlockPixels(bool changed) override;
    bool IsPrivateMemory() const override { return false; }

    // Keeps the pixels that stay inside; new pixels are black.
    void Resize(int width, int height);
    // Copies the part of the surface that lands inside clip (destination coordinates) to the
    // destination, with the surface's top-left corner at offset. False when the surface was busy and
    // wait was false.
    bool CopyTo(const Draw::SPixelBuffer& destination, POINT offset, const RECT& clip, bool wait);

private:
    HWND m_hwnd;
    std::mutex m_mutex;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

// A composed top-level picture (32-bit BGRX, top-down).
struct SComposedPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Draw::SPixelBuffer View();
};

// Composes the picture of a top-level window: the window, then its visible children from the
// bottom of the z-order up, each clipped to its parent's client area. With wait false, surfaces
// another thread is drawing into are left out and the result is false.
bool ComposeTopLevel(HWND topLevel, SComposedPicture& picture, bool wait);
// Drops the last presented picture of a window that is going away.
void ForgetPresentedPicture(HWND hwnd);
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
