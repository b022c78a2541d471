// Coordinate conversions shared by the geometry value templates (TPoint, TRect, TRange, ...).
//
// floating -> integer: truncation toward zero, through ConvertToInteger (no rounding, no clamping of
//                      in-range values; out-of-range values give the x86-64 "indefinite" result);
// long long -> int:    the low 32 bits;            int -> long long: sign extension;
// integer -> double:   the nearest double;          double / int -> float: the nearest float;
// long long -> float:  first to the nearest double, then to the nearest float.
#pragma once

#include <concepts>
#include <type_traits>

#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Base
{
// T is one of the listed types.
template<typename T, typename... Candidates>
concept GeometryCoordinateOneOf = (std::same_as<T, Candidates> || ...);

// The four coordinate kinds that carry most of the members: int, long long, float and double.
template<typename T>
concept GeometryMainKind = GeometryCoordinateOneOf<T, int, long long, float, double>;

template<typename To, typename From>
constexpr To ConvertCoordinate(From value)
{
    if constexpr(std::is_same_v<To, From>)
        return value;
    else if constexpr(std::is_integral_v<To> && std::is_floating_point_v<From>)
        return ConvertToInteger<To>(static_cast<double>(value));
    else if constexpr(std::is_same_v<To, float> && std::is_integral_v<From> && sizeof(From) == 8)
        return static_cast<float>(static_cast<double>(value));
    else
        return static_cast<To>(value); // integer narrowing keeps the low bits (C++20 modular rule)
}
} // namespace Base
} // namespace PixoriaLib
