// The row and column offset tables of a page buffer.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace PixoriaLib
{
namespace Base
{
namespace PageOffsetTables
{
// Allocates (malloc) and fills the column table (width entries: the byte offset of column x within a
// row; for 1- and 4-bit samples the byte that holds its first bit) and the row table (rows entries:
// the address of row r). False, with nothing allocated, when either allocation fails.
inline bool Build(unsigned char* buffer, std::int64_t width, std::int64_t rows, std::int64_t widthStep, int depth,
                  int pixelSizeBit, int pixelSizeByte, long long** xTable, unsigned char*** yTable)
{
    *xTable = nullptr;
    *yTable = nullptr;
    if(width < 0 || rows < 0)
        return false;
    // At least one entry each, so that an empty geometry still has tables.
    const std::uint64_t xEntries = width > 0 ? static_cast<std::uint64_t>(width) : 1u;
    const std::uint64_t yEntries = rows > 0 ? static_cast<std::uint64_t>(rows) : 1u;
    if(xEntries > SIZE_MAX / sizeof(long long) || yEntries > SIZE_MAX / sizeof(unsigned char*))
        return false;
    long long* x = static_cast<long long*>(std::malloc(xEntries * sizeof(long long)));
    unsigned char** y = static_cast<unsigned char**>(std::malloc(yEntries * sizeof(unsigned char*)));
    if(!x || !y)
    {
        std::free(x);
        std::free(y);
        return false;
    }
    x[0] = 0;
    if(depth >= 8)
    {
        for(std::int64_t i = 0; i < width; ++i)
            x[i] = i * pixelSizeByte;
    }
    else
    {
        for(std::int64_t i = 0; i < width; ++i)
            x[i] = i * pixelSizeBit / 8;
    }
    y[0] = buffer;
    for(std::int64_t r = 0; r < rows; ++r)
        y[r] = buffer + r * widthStep;
    *xTable = x;
    *yTable = y;
    return true;
}
} // namespace PageOffsetTables
} // namespace Base
} // namespace PixoriaLib
