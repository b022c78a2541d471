// How one sample becomes a display level (0 to 255): the rules that several kernel families share.
// The integer rules, the scales and the unit-range rule of floating samples are those of
// SampleLevels.h, which the thumbnailer follows too.
#pragma once

#include <cstdint>
#include <type_traits>

#include "DisplayTables.h"
#include "NumericConversion.h"
#include "SampleLevels.h"

namespace PixoriaLib
{
namespace Foundation
{
using SampleLevels::FullScale;
using SampleLevels::HalfScale;
using SampleLevels::SignedLevel;
using SampleLevels::UnitFloatLevel;
using SampleLevels::UnsignedLevel;
using SampleLevels::WidenSigned;
using SampleLevels::WidenUnsigned;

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

// A floating value shown in the unit range, in double precision: 0 below 0, 255 above 1, else entry
// trunc(v x 1000).
inline unsigned char UnitRangeLevel(const unsigned char* floatTable, double v)
{
    return UnitFloatLevel(floatTable, v);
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
