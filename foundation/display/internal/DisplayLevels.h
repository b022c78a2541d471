// How one sample becomes a display level (0 to 255): the rules that several kernel families share.
#pragma once

#include <cstdint>
#include <type_traits>

#include "DisplayTables.h"
#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
// The unit range 0 to 1 of floating pages: both limits within 2^-52 of 0 and 1 (strict tests).
inline bool IsUnitRange(double rangeMin, double rangeMax)
{
    constexpr double epsilon = 2.220446049250313e-16;
    return (rangeMin < 0.0 ? -rangeMin : rangeMin) < epsilon &&
           (rangeMax - 1.0 < 0.0 ? 1.0 - rangeMax : rangeMax - 1.0) < epsilon;
}

// Float table entry of a normalised value q (0 to 1000): q truncated toward zero, of which the low
// 32 bits count (a NaN or infinite q gives entry 0); an index past the table stays at its top.
inline unsigned char FloatTableLevel(const unsigned char* floatTable, double q)
{
    const unsigned int index = static_cast<unsigned int>(Base::ConvertToInteger<long long>(q));
    return floatTable[index < DisplayFloatTableSize ? index : DisplayFloatTableSize - 1];
}

// A floating value shown in the unit range: 0 below 0, 255 above 1, else entry trunc(v x 1000).
inline unsigned char UnitRangeLevel(const unsigned char* floatTable, double v)
{
    if(0.0 > v)
        return 0;
    if(v > 1.0)
        return 255;
    return FloatTableLevel(floatTable, v * 1000.0);
}

// A floating value shown against (minimum, maximum): 0 below, 255 above, else entry
// trunc((v - minimum) / step) with step = (maximum - minimum) / 1000.
inline unsigned char RangeLevel(const unsigned char* floatTable, double v, double minimum, double maximum, double step)
{
    if(minimum > v)
        return 0;
    if(v > maximum)
        return 255;
    return FloatTableLevel(floatTable, (v - minimum) / step);
}

// An integer sample widened to 64 bits: signed types with their sign, unsigned ones with zeros.
template<typename T>
inline long long WidenSigned(T v)
{
    return static_cast<long long>(v);
}

template<typename T>
inline unsigned long long WidenUnsigned(T v)
{
    if constexpr(std::is_signed_v<T>)
        return static_cast<unsigned long long>(static_cast<long long>(v));
    else
        return static_cast<unsigned long long>(v);
}

// The eight highest bits of the declared depth: (v >> shift) modulo 256, logical shift.
template<typename T>
inline unsigned char UnsignedLevel(T v, int shift)
{
    return static_cast<unsigned char>(WidenUnsigned(v) >> shift);
}

// Signed samples: the arithmetic shift, then + 128 modulo 256 (-128 shows 0, 127 shows 255).
template<typename T>
inline unsigned char SignedLevel(T v, int shift)
{
    return static_cast<unsigned char>((WidenSigned(v) >> shift) + 128);
}

// Full scale of an integer depth: 2^d - 1, and 2^64 for depth 64.
inline double FullScale(int depth)
{
    return depth >= 64 ? 18446744073709551616.0 : static_cast<double>((1ULL << depth) - 1ULL);
}

// Half scale 2^(d - 1).
inline double HalfScale(int depth)
{
    return static_cast<double>(1ULL << (depth - 1));
}

// min(a, b) that keeps a when either is NaN.
inline double MinKeepFirst(double a, double b)
{
    return b < a ? b : a;
}

// A value truncated toward zero, of which the low eight bits are stored.
inline unsigned char LowByte(double v)
{
    return static_cast<unsigned char>(Base::ConvertToInteger<int>(v));
}
} // namespace Foundation
} // namespace PixoriaLib
