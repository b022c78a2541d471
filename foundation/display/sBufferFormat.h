// The memory layout of a 24-bit display buffer.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
struct PIXORIALIB_API sBufferFormat
{
    // Every row is padded to a multiple of 4 bytes.
    bool bAlignedRowStride;
    // A pixel's bytes are blue, green, red in memory; otherwise red, green, blue.
    bool bBGROrder;
    // The first row in memory is the bottom row of the picture.
    bool bBottomUp;

    // The layout of a 24-bit bottom-up bitmap: all three set.
    sBufferFormat() : bAlignedRowStride(true), bBGROrder(true), bBottomUp(true) {}
    sBufferFormat(bool alignedRowStride, bool bgrOrder, bool bottomUp)
        : bAlignedRowStride(alignedRowStride), bBGROrder(bgrOrder), bBottomUp(bottomUp)
    {
    }
};
} // namespace Foundation
} // namespace PixoriaLib
