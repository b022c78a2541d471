// Conversions of floating-point values to integers with defined results for every input.
//
// A plain cast of an out-of-range or NaN value is undefined in C++. The library's numeric results
// follow the x86-64 conversion instructions instead, and every such conversion goes through here:
//   - to a signed 32- or 64-bit integer: truncation toward zero; NaN and values outside the type give
//     the "integer indefinite" value, the type's minimum (0x80000000 / 0x8000000000000000);
//   - to an 8- or 16-bit integer: the 32-bit conversion, then the low bits;
//   - to an unsigned 32-bit integer: the 64-bit signed conversion, then the low 32 bits;
//   - to an unsigned 64-bit integer: values below 2^63 through the signed conversion, others
//     through the signed conversion of (value - 2^63) with the top bit flipped.
#pragma once

#include <cstdint>
#include <type_traits>

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
constexpr std::int64_t TruncateToInt64(double value)
{
    // NaN fails both comparisons.
    if(value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        return static_cast<std::int64_t>(value);
    return INT64_MIN;
}

constexpr std::int32_t TruncateToInt32(double value)
{
    if(value > -2147483649.0 && value < 2147483648.0)
        return static_cast<std::int32_t>(value);
    return INT32_MIN;
}

constexpr std::uint64_t TruncateToUInt64(double value)
{
    constexpr double Two63 = 9223372036854775808.0;
    if(value < Two63)
        return static_cast<std::uint64_t>(TruncateToInt64(value));
    return static_cast<std::uint64_t>(TruncateToInt64(value - Two63)) ^ 0x8000000000000000ULL;
}
} // namespace Detail

// The integer of type To that the x86-64 conversion gives for value (see above).
template<typename To>
constexpr To ConvertToInteger(double value)
{
    static_assert(std::is_integral_v<To>, "ConvertToInteger converts to integer types");
    if constexpr(std::is_same_v<To, bool>)
        return value != 0.0;
    else if constexpr(sizeof(To) == 8 && std::is_signed_v<To>)
        return static_cast<To>(Detail::TruncateToInt64(value));
    else if constexpr(sizeof(To) == 8)
        return static_cast<To>(Detail::TruncateToUInt64(value));
    else if constexpr(sizeof(To) == 4 && std::is_unsigned_v<To>)
        return static_cast<To>(static_cast<std::uint64_t>(Detail::TruncateToInt64(value)));
    else
        return static_cast<To>(Detail::TruncateToInt32(value));
}

// A 64-bit integer to float through double, as the library's numeric results expect.
constexpr float ConvertInt64ToFloat(long long value)
{
    return static_cast<float>(static_cast<double>(value));
}
} // namespace Base
} // namespace PixoriaLib
