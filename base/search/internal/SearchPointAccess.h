// Component access and exact distance arithmetic shared by the search trees.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace PixoriaLib
{
namespace Base
{
namespace Search
{
// Number of components of a point value with fields x, y and, when present, z and w.
template<typename P>
constexpr int PointDimensions()
{
    if constexpr(requires(P p) { p.w; })
        return 4;
    else if constexpr(requires(P p) { p.z; })
        return 3;
    else
        return 2;
}

// Component a of a point, in declaration order.
template<typename P>
constexpr auto& Component(P& point, int a)
{
    constexpr int Dimensions = PointDimensions<std::remove_const_t<P>>();
    if constexpr(Dimensions == 4)
    {
        if(a == 3)
            return point.w;
    }
    if constexpr(Dimensions >= 3)
    {
        if(a == 2)
            return point.z;
    }
    return a == 0 ? point.x : point.y;
}

// An unsigned number of 160 bits: room for the exact sum of four squared differences of 64-bit
// integers. Integer trees compare squared distances in it, so no distance wraps around.
struct CWideSquare
{
    unsigned __int128 low = 0;
    unsigned int high = 0;

    CWideSquare& operator+=(const CWideSquare& other)
    {
        const unsigned __int128 sum = low + other.low;
        high += other.high + (sum < low ? 1u : 0u);
        low = sum;
        return *this;
    }
    friend bool operator<(const CWideSquare& a, const CWideSquare& b)
    {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
    friend bool operator<=(const CWideSquare& a, const CWideSquare& b) { return !(b < a); }
    friend bool operator==(const CWideSquare& a, const CWideSquare& b) = default;
};

// The square of the exact difference of two integer coordinates.
template<typename T>
CWideSquare SquaredDifference(T a, T b)
{
    static_assert(std::is_integral_v<T> && sizeof(T) <= 8);
    const __int128 difference = static_cast<__int128>(a) - static_cast<__int128>(b);
    const unsigned __int128 magnitude =
        difference < 0 ? static_cast<unsigned __int128>(-difference) : static_cast<unsigned __int128>(difference);
    // magnitude < 2^64, so its square fits in 128 bits.
    CWideSquare square;
    square.low = magnitude * magnitude;
    return square;
}

// The distance type of a coordinate type: the coordinate itself for the floating types (their
// arithmetic), the exact wide square for the integer types.
template<typename T>
using DistanceType = std::conditional_t<std::is_integral_v<T>, CWideSquare, T>;

template<typename T, typename P>
DistanceType<T> SquaredDistance(const P& a, const P& b, int dimensions)
{
    DistanceType<T> sum{};
    for(int i = 0; i < dimensions; ++i)
    {
        if constexpr(std::is_integral_v<T>)
            sum += SquaredDifference<T>(Component(a, i), Component(b, i));
        else
        {
            const T difference = Component(a, i) - Component(b, i);
            sum += difference * difference;
        }
    }
    return sum;
}

// The square of one axis difference in the distance type.
template<typename T>
DistanceType<T> AxisSquare(T a, T b)
{
    if constexpr(std::is_integral_v<T>)
        return SquaredDifference<T>(a, b);
    else
    {
        const T difference = a - b;
        return difference * difference;
    }
}

// Half of a + b: exact for the integer types (truncated toward zero), times 0.5 for the floating
// types, in the arithmetic of T.
template<typename T>
T Half(T a, T b)
{
    if constexpr(std::is_integral_v<T>)
        return static_cast<T>((static_cast<__int128>(a) + static_cast<__int128>(b)) / 2);
    else
        return (a + b) * T(0.5);
}

template<typename T>
T EmptyCoordinate()
{
    if constexpr(std::is_integral_v<T>)
        return T(0);
    else
        return std::numeric_limits<T>::quiet_NaN();
}
} // namespace Search
} // namespace Base
} // namespace PixoriaLib
