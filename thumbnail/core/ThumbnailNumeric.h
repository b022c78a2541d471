// Conversions of floating-point values to integers with a defined result for every input.
// A plain cast of an out-of-range or NaN value is undefined in C++; the thumbnail levels follow the
// x86-64 conversion instead: truncation toward zero, and NaN or out-of-range values give the type's
// minimum ("integer indefinite"), whose low 8 bits are 0.
#pragma once

#include <cstdint>

namespace VantoriumThumbnail
{
constexpr std::int32_t TruncateToInt32(double value)
{
    // NaN fails both comparisons.
    if(value > -2147483649.0 && value < 2147483648.0)
        return static_cast<std::int32_t>(value);
    return INT32_MIN;
}

constexpr std::int64_t TruncateToInt64(double value)
{
    if(value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        return static_cast<std::int64_t>(value);
    return INT64_MIN;
}

// The low 8 bits of the 32-bit truncation: how a computed level is stored.
constexpr std::uint8_t LevelFromProduct(double value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(TruncateToInt32(value)) & 0xFFu);
}
} // namespace VantoriumThumbnail
