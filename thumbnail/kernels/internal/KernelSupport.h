// Helpers shared by the conversion kernels.
#pragma once

#include "CQVImageDecoder.h"
#include "SampleLevels.h"
#include "ThumbnailNumeric.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace VantoriumThumbnail
{
// The level rules of SampleLevels.h, which the viewer's display follows too.
using SampleLevels::FullScale;
using SampleLevels::HalfScale;
using SampleLevels::ShiftedSigned;
using SampleLevels::ShiftedUnsigned;
using SampleLevels::SignedLevel;
using SampleLevels::UnsignedLevel;

// A floating value's level in the unit range, through the level table.
template<typename F>
std::uint8_t CQVImageDecoder::FloatLevel(F value) const
{
    return SampleLevels::UnitFloatLevel(m_LevelTable, value);
}

template<typename T>
T LoadValue(const std::uint8_t* bytes, int index)
{
    T value;
    std::memcpy(&value, bytes + static_cast<std::size_t>(index) * sizeof(T), sizeof(T));
    return value;
}

// The level of an integer value of a page of value kind valueType (1 signed, else unsigned).
template<typename T>
std::uint8_t IntegerLevel(T value, std::uint32_t valueType, int shift)
{
    if(valueType == 1)
        return SignedLevel(static_cast<std::int64_t>(value), shift);
    return UnsignedLevel(static_cast<std::uint64_t>(value), shift);
}

inline void WriteGrey(std::uint8_t* pixel, std::uint8_t level)
{
    pixel[0] = pixel[1] = pixel[2] = level;
}

// The unit-range value of a stored value for the colour-model conversions: a floating value limited
// to [0, 1]; an integer over the full scale of its depth, the signed kind offset by half of it.
template<typename T>
double UnitValue(T value, std::uint32_t valueType, double fullScale, double midOffset)
{
    if constexpr(std::is_floating_point_v<T>)
    {
        const double d = static_cast<double>(value);
        return d < 0.0 ? 0.0 : (d > 1.0 ? 1.0 : d);
    }
    else if(valueType == 1)
        return (static_cast<double>(value) + midOffset) / fullScale;
    else
        return static_cast<double>(value) / fullScale;
}

// The level of a stored value shown as it is (floating values through the level table).
template<typename T>
std::uint8_t CQVImageDecoder::DirectLevel(T value, int shift) const
{
    if constexpr(std::is_floating_point_v<T>)
        return FloatLevel(value);
    else
        return IntegerLevel(value, m_ValueType, shift);
}

// Reads the values of the listed channels of the pixel at position, from their planes or from the
// pixel's bytes (pixel: scratch room for at least one pixel).
template<typename T, int N>
void CQVImageDecoder::ReadChannelValues(std::uint64_t position, const int (&channels)[N], std::uint8_t* pixel,
                                        T (&values)[N])
{
    if(m_IsPlanar)
    {
        for(int k = 0; k < N; ++k)
            ReadPixelBytes(&values[k], sizeof(T),
                           position +
                               static_cast<std::uint64_t>(channels[k]) * static_cast<std::uint64_t>(m_PlaneSize));
    }
    else
    {
        ReadPixelBytes(pixel, m_PixelBytes, position);
        for(int k = 0; k < N; ++k)
            values[k] = LoadValue<T>(pixel, channels[k]);
    }
}

// The colour-model conversions to a BGR thumbnail pixel. Components are in double precision and a
// result becomes a level by truncation.

// A component limited to [0, 1] (NaN gives 0) as a level.
inline std::uint8_t LimitedLevel(double value)
{
    if(!(value < 1.0))
        value = 1.0;
    if(!(value > 0.0))
        value = 0.0;
    return LevelFromProduct(value * 255.0);
}

// Luma in [0, 1], chroma centred on 0.
inline void WriteYCbCrPixel(std::uint8_t* out, double luma, double cb, double cr)
{
    out[2] = LimitedLevel(cr * 1.403 + luma);
    out[1] = LimitedLevel((luma - cb * 0.344) - cr * 0.714);
    out[0] = LimitedLevel(cb * 1.773 + luma);
}

// Hue in degrees [0, 360], saturation and value in [0, 1].
inline void WriteHsvPixel(std::uint8_t* out, double h, double s, double v)
{
    const double q = v * s;
    const double xc = (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0)) * q;
    const double m = v - q;
    double r, g, b;
    if(h < 60.0)
    {
        r = q;
        g = xc;
        b = 0.0;
    }
    else if(h < 120.0)
    {
        r = xc;
        g = q;
        b = 0.0;
    }
    else if(h < 180.0)
    {
        r = 0.0;
        g = q;
        b = xc;
    }
    else if(h < 240.0)
    {
        r = 0.0;
        g = xc;
        b = q;
    }
    else if(h < 300.0)
    {
        r = xc;
        g = 0.0;
        b = q;
    }
    else
    {
        r = q;
        g = 0.0;
        b = xc;
    }
    out[2] = LevelFromProduct((r + m) * 255.0);
    out[1] = LevelFromProduct((g + m) * 255.0);
    out[0] = LevelFromProduct((b + m) * 255.0);
}

// Ink fractions in [0, 1] of cyan, magenta, yellow and black.
inline void WriteCmykPixel(std::uint8_t* out, double c, double m, double y, double black)
{
    const double k = 1.0 - black;
    out[2] = LevelFromProduct((1.0 - c) * 255.0 * k);
    out[1] = LevelFromProduct((1.0 - m) * 255.0 * k);
    out[0] = LevelFromProduct((1.0 - y) * 255.0 * k);
}

#define VANTORIUM_INSTANTIATE_KERNEL(Kernel)                                                                           \
    template void CQVImageDecoder::Kernel<std::int8_t>();                                                              \
    template void CQVImageDecoder::Kernel<std::uint8_t>();                                                             \
    template void CQVImageDecoder::Kernel<std::int16_t>();                                                             \
    template void CQVImageDecoder::Kernel<std::uint16_t>();                                                            \
    template void CQVImageDecoder::Kernel<std::int32_t>();                                                             \
    template void CQVImageDecoder::Kernel<std::uint32_t>();                                                            \
    template void CQVImageDecoder::Kernel<float>();                                                                    \
    template void CQVImageDecoder::Kernel<double>();                                                                   \
    template void CQVImageDecoder::Kernel<std::int64_t>();                                                             \
    template void CQVImageDecoder::Kernel<std::uint64_t>();
} // namespace VantoriumThumbnail
