// How a stored sample becomes a display level (0 to 255): the rules that the library's display
// conversion and the thumbnailer's kernels both follow, so that a page looks the same in the viewer
// and in its thumbnail. It depends on nothing but the standard library.
#pragma once

#include <cmath>
#include <type_traits>

namespace SampleLevels
{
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

// The sample shifted right by shift (the declared depth less 8): an arithmetic shift for the signed
// kind, a logical one for the unsigned kind.
template<typename T>
inline long long ShiftedSigned(T v, int shift)
{
    return WidenSigned(v) >> shift;
}

template<typename T>
inline unsigned long long ShiftedUnsigned(T v, int shift)
{
    return WidenUnsigned(v) >> shift;
}

// The eight highest bits of the declared depth: (v >> shift) modulo 256.
template<typename T>
inline unsigned char UnsignedLevel(T v, int shift)
{
    return static_cast<unsigned char>(ShiftedUnsigned(v, shift));
}

// Signed samples: the arithmetic shift, then + 128 modulo 256 (-128 shows 0, 127 shows 255).
template<typename T>
inline unsigned char SignedLevel(T v, int shift)
{
    return static_cast<unsigned char>(ShiftedSigned(v, shift) + 128);
}

// Full scale of an integer depth: 2^d - 1, and 2^64 for depth 64.
inline double FullScale(int depth)
{
    return depth >= 64 ? std::ldexp(1.0, 64) : std::ldexp(1.0, depth) - 1.0;
}

// Half scale 2^(d - 1): the offset that centres a signed sample in its full scale.
inline double HalfScale(int depth)
{
    return depth >= 64 ? std::ldexp(1.0, 63) : std::ldexp(1.0, depth - 1);
}

// A floating sample shown in the unit range, through a level table of 1001 entries: 0 below 0, 255
// above 1, else the entry at the value times 1000, truncated. The product is formed in the sample's
// own precision (single for float samples), so the float 0.7 takes entry 700 like the double 0.7. A
// NaN takes entry 0.
template<typename F>
inline unsigned char UnitFloatLevel(const unsigned char* table, F v)
{
    static_assert(std::is_floating_point_v<F>);
    if(std::isnan(v))
        return table[0];
    if(v < F(0))
        return 0;
    if(v > F(1))
        return 255;
    return table[static_cast<int>(v * F(1000))];
}
} // namespace SampleLevels
