#include "DisplayRowCopy.h"

#include <cstdint>
#include <cstring>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// All pixels but the last are written with one 4-byte store each, whose fourth byte the next pixel
// overwrites; the last one with three bytes, so nothing past the row's count is touched.
void ExpandGrayBytesPlain(const unsigned char* source, long long count, unsigned char flip, unsigned char* destination)
{
    long long i = 0;
    for(; i + 1 < count; ++i)
    {
        const std::uint32_t word = static_cast<std::uint32_t>(source[i] ^ flip) * 0x01010101u;
        std::memcpy(destination + 3 * i, &word, 4);
    }
    if(i < count)
    {
        const unsigned char level = source[i] ^ flip;
        destination[3 * i] = level;
        destination[3 * i + 1] = level;
        destination[3 * i + 2] = level;
    }
}
} // namespace

void ExpandGrayBytes(const unsigned char* source, long long count, unsigned char flip, unsigned char* destination)
{
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        ExpandGrayBytesAVX2(source, count, flip, destination);
        break;
    case EDisplayInstructionLevel::SSE4:
        ExpandGrayBytesSSE4(source, count, flip, destination);
        break;
    default:
        ExpandGrayBytesPlain(source, count, flip, destination);
        break;
    }
}

void GatherGrayBytes(const unsigned char* source, const long long* columns, long long count, unsigned char flip,
                     unsigned char* destination)
{
    long long i = 0;
    for(; i + 1 < count; ++i)
    {
        const std::uint32_t word = static_cast<std::uint32_t>(source[columns[i]] ^ flip) * 0x01010101u;
        std::memcpy(destination + 3 * i, &word, 4);
    }
    if(i < count)
    {
        const unsigned char level = source[columns[i]] ^ flip;
        destination[3 * i] = level;
        destination[3 * i + 1] = level;
        destination[3 * i + 2] = level;
    }
}

void CopyColorBytes(const unsigned char* source, long long count, bool swap, unsigned char* destination)
{
    if(!swap)
    {
        CopyBytes(destination, source, 3 * count);
        return;
    }
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        SwapColorBytesAVX2(source, count, destination);
        break;
    case EDisplayInstructionLevel::SSE4:
        SwapColorBytesSSE4(source, count, destination);
        break;
    default:
        for(long long i = 0; i < count; ++i)
        {
            destination[3 * i] = source[3 * i + 2];
            destination[3 * i + 1] = source[3 * i + 1];
            destination[3 * i + 2] = source[3 * i];
        }
        break;
    }
}

void GatherColorBytes(const unsigned char* source, const long long* columns, long long count, int byte0, int byte1,
                      int byte2, unsigned char flip, long long wideCount, unsigned char* destination)
{
    long long i = 0;
    // Four-byte reads and writes where the layout allows; the fourth byte written is the next
    // pixel's first, which that pixel writes again.
    const long long wide = wideCount < count - 1 ? wideCount : count - 1;
    if(flip == 0 && byte0 == 0 && byte1 == 1 && byte2 == 2)
    {
        for(; i < wide; ++i)
        {
            std::uint32_t word;
            std::memcpy(&word, source + columns[i], 4);
            std::memcpy(destination + 3 * i, &word, 4);
        }
    }
    else if(flip == 0 && byte0 == 2 && byte1 == 1 && byte2 == 0)
    {
        for(; i < wide; ++i)
        {
            std::uint32_t word;
            std::memcpy(&word, source + columns[i], 4);
            word = (word & 0xFF) << 16 | (word & 0xFF00) | (word >> 16 & 0xFF);
            std::memcpy(destination + 3 * i, &word, 4);
        }
    }
    for(; i + 1 < count; ++i)
    {
        const unsigned char* pixel = source + columns[i];
        const std::uint32_t word = static_cast<std::uint32_t>(pixel[byte0] ^ flip) |
                                   static_cast<std::uint32_t>(pixel[byte1] ^ flip) << 8 |
                                   static_cast<std::uint32_t>(pixel[byte2] ^ flip) << 16;
        std::memcpy(destination + 3 * i, &word, 4);
    }
    if(i < count)
    {
        const unsigned char* pixel = source + columns[i];
        destination[3 * i] = pixel[byte0] ^ flip;
        destination[3 * i + 1] = pixel[byte1] ^ flip;
        destination[3 * i + 2] = pixel[byte2] ^ flip;
    }
}

void CopyBytes(unsigned char* destination, const unsigned char* source, long long bytes)
{
    if(DisplayInstructionLevel() == EDisplayInstructionLevel::AVX2)
        CopyBytesAVX2(destination, source, bytes);
    else
        std::memcpy(destination, source, static_cast<size_t>(bytes));
}

long long WideReadableCount(const long long* columns, long long count, long long rowBytes)
{
    long long n = 0;
    while(n < count && columns[n] + 4 <= rowBytes)
        ++n;
    return n;
}
} // namespace Foundation
} // namespace PixoriaLib
