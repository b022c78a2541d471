// Helpers shared by the conversion kernels.
#pragma once

#include "CQVImageDecoder.h"
#include "ThumbnailNumeric.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace VantoriumThumbnail
{
// A floating value's level: 0 below 0, 255 above 1, otherwise the level-table entry at the value
// times 1000 truncated. The product is formed in the value's own precision (single for float pages,
// double for double pages), so the float 0.7 takes entry 700 like the double 0.7. NaN takes entry 0.
template<typename F>
std::uint8_t CQVImageDecoder::FloatLevel(F value) const
{
    static_assert(std::is_floating_point_v<F>);
    if(std::isnan(value))
        return m_LevelTable[0];
    if(value < F(0))
        return 0;
    if(value > F(1))
        return 255;
    return m_LevelTable[static_cast<int>(value * F(1000))];
}

template<typename T>
T LoadValue(const std::uint8_t* bytes, int index)
{
    T value;
    std::memcpy(&value, bytes + static_cast<std::size_t>(index) * sizeof(T), sizeof(T));
    return value;
}

// The top 8 bits of a signed value within its depth, offset by 128 (s = depth - 8).
inline std::uint8_t SignedLevel(std::int64_t value, int shift)
{
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>((value >> shift) + 128) & 0xFFu);
}

// The top 8 bits of an unsigned value within its depth (s = depth - 8).
inline std::uint8_t UnsignedLevel(std::uint64_t value, int shift)
{
    return static_cast<std::uint8_t>((value >> shift) & 0xFFu);
}

// The level of an integer value of a page of value kind valueType (1 signed, else unsigned).
template<typename T>
std::uint8_t IntegerLevel(T value, std::uint32_t valueType, int shift)
{
    if(valueType == 1)
        return SignedLevel(static_cast<std::int64_t>(value), shift);
    return UnsignedLevel(static_cast<std::uint64_t>(value), shift);
}

// The shifted value of an integer sample (arithmetic shift for the signed kind).
template<typename T>
std::int64_t ShiftedSigned(T value, int shift)
{
    return static_cast<std::int64_t>(value) >> shift;
}

template<typename T>
std::uint64_t ShiftedUnsigned(T value, int shift)
{
    return static_cast<std::uint64_t>(value) >> shift;
}

inline void WriteGrey(std::uint8_t* pixel, std::uint8_t level)
{
    pixel[0] = pixel[1] = pixel[2] = level;
}

// Full scale and mid offset of integer values of a depth, for the colour-model conversions.
inline double FullScale(int depth)
{
    return depth >= 64 ? std::ldexp(1.0, 64) : std::ldexp(1.0, depth) - 1.0;
}

inline double MidOffset(int depth)
{
    return depth >= 64 ? std::ldexp(1.0, 63) : std::ldexp(1.0, depth - 1);
}

#define VANTORIUM_INSTANTIATE_KERNEL(Kernel)                                                         \
    template void CQVImageDecoder::Kernel<std::int8_t>();                                           \
    template void CQVImageDecoder::Kernel<std::uint8_t>();                                          \
    template void CQVImageDecoder::Kernel<std::int16_t>();                                          \
    template void CQVImageDecoder::Kernel<std::uint16_t>();                                         \
    template void CQVImageDecoder::Kernel<std::int32_t>();                                          \
    template void CQVImageDecoder::Kernel<std::uint32_t>();                                         \
    template void CQVImageDecoder::Kernel<float>();                                                 \
    template void CQVImageDecoder::Kernel<double>();                                                \
    template void CQVImageDecoder::Kernel<std::int64_t>();                                          \
    template void CQVImageDecoder::Kernel<std::uint64_t>();
} // namespace VantoriumThumbnail
