// Addressing and writing of destination pixels.
#pragma once

#include <cstring>

#include "DisplayPage.h"

namespace PixoriaLib
{
namespace Foundation
{
// Bytes of one destination row: 3 x width, rounded up to a multiple of 4 for aligned rows.
inline long long DisplayRowBytes(long long width, bool alignedRowStride)
{
    const long long bytes = 3 * width;
    return alignedRowStride ? (bytes + 3) & ~3LL : bytes;
}

struct sDisplayRows
{
    unsigned char* buffer;
    long long height;
    long long rowBytes;
    bool bottomUp;

    explicit sDisplayRows(const sDisplayView& view)
        : buffer(view.buffer), height(view.height),
          rowBytes(DisplayRowBytes(view.width, view.format.bAlignedRowStride)), bottomUp(view.format.bBottomUp)
    {
    }

    // The first byte of picture row y (0 at the top).
    unsigned char* Row(long long y) const { return buffer + (bottomUp ? height - 1 - y : y) * rowBytes; }
    // Pixel x of picture row y.
    unsigned char* Pixel(long long x, long long y) const { return Row(y) + 3 * x; }
};

// Places blue, green and red by the buffer's byte order.
template<bool BGR>
inline void PutColor(unsigned char* pixel, unsigned char blue, unsigned char green, unsigned char red)
{
    if constexpr(BGR)
    {
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
    }
    else
    {
        pixel[0] = red;
        pixel[1] = green;
        pixel[2] = blue;
    }
}

// A table colour 0x00BBGGRR.
template<bool BGR>
inline void PutTableColor(unsigned char* pixel, unsigned int color)
{
    PutColor<BGR>(pixel, static_cast<unsigned char>(color >> 16), static_cast<unsigned char>(color >> 8),
                  static_cast<unsigned char>(color));
}

inline void PutGray(unsigned char* pixel, unsigned char level)
{
    pixel[0] = level;
    pixel[1] = level;
    pixel[2] = level;
}

// Reads one sample of type T from a byte address of any alignment.
template<typename T>
inline T LoadSample(const unsigned char* address)
{
    T value;
    std::memcpy(&value, address, sizeof(T));
    return value;
}
} // namespace Foundation
} // namespace PixoriaLib
