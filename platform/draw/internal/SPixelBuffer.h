// A view of pixel memory (rows of 24-bit BGR, 32-bit BGRX or 32-bit premultiplied BGRA) and the
// interface of everything a device context or render target can draw into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace PixoriaLib
{
namespace Draw
{
class CRectRegion;

enum class EPixelFormat
{
    Bgr24,
    Bgrx32,
    Bgra32
};

inline int BytesPerPixel(EPixelFormat format)
{
    return format == EPixelFormat::Bgr24 ? 3 : 4;
}

// top points at the first byte of the top row; stride is negative for bottom-up memory.
struct SPixelBuffer
{
    std::uint8_t* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    EPixelFormat format = EPixelFormat::Bgrx32;

    bool IsValid() const { return top != nullptr && width > 0 && height > 0; }
    std::uint8_t* Row(int y) const { return top + static_cast<std::ptrdiff_t>(y) * stride; }
    std::uint8_t* At(int x, int y) const { return Row(y) + static_cast<std::ptrdiff_t>(x) * BytesPerPixel(format); }
};

// Pixel memory that may be shared with other threads: LockPixels gives the current memory and keeps
// it from changing size or being read by the compositor until UnlockPixels.
class IPixelTarget
{
public:
    virtual ~IPixelTarget() = default;
    // False when there is nothing to draw on.
    virtual bool LockPixels(SPixelBuffer& buffer) = 0;
    // changed: the pixels written since LockPixels (buffer coordinates), empty when none were.
    virtual void UnlockPixels(const CRectRegion& changed) = 0;
    // Locking is free and the memory never moves (bitmaps); the compositor never reads it.
    virtual bool IsPrivateMemory() const = 0;
};
} // namespace Draw
} // namespace PixoriaLib
