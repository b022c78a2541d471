// Conversions of computed values into a figure's coordinate type.
//
// Figures compute in double and store in their own type T. Into an integer type the value is
// truncated toward zero; a value that has no integer (NaN, an infinity, a value outside the type)
// becomes T's invalid marker, so that the figure reports itself invalid instead of holding an
// arbitrary number. Between the other types the geometry conversions apply (long long to int keeps
// the low 32 bits, double to float rounds to nearest).
#pragma once

#include <cmath>
#include <type_traits>

#include "CQVBase.h"
#include "GeometryConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
T InvalidCoordinate()
{
    T value{};
    Base::CQVBase::GenerateInvalid(value);
    return value;
}

template<typename T, typename From>
T ToCoordinate(From value)
{
    if constexpr(std::is_integral_v<T> && std::is_floating_point_v<From>)
    {
        const double wide = static_cast<double>(value);
        // NaN fails every test.
        const bool fits = sizeof(T) == 8 ? (wide >= -9223372036854775808.0 && wide < 9223372036854775808.0)
                                         : (wide > -2147483649.0 && wide < 2147483648.0);
        if(!fits)
            return InvalidCoordinate<T>();
        return Base::ConvertCoordinate<T>(wide);
    }
    else
    {
        return Base::ConvertCoordinate<T>(value);
    }
}

// The coordinate type's EFigureTemplateType value.
template<typename T>
constexpr int TemplateTypeOf()
{
    if constexpr(std::is_same_v<T, int>)
        return 1;
    else if constexpr(std::is_same_v<T, long long>)
        return 2;
    else if constexpr(std::is_same_v<T, float>)
        return 4;
    else
        return 8;
}

// Whether two coordinates differ by less than tolerance, their difference formed in the usual
// arithmetic of the two types. Two integers are compared exactly: their difference is a whole
// number, and forming it could overflow.
template<typename A, typename B>
bool IsWithin(A a, B b, double tolerance)
{
    if constexpr(std::is_integral_v<A> && std::is_integral_v<B>)
        return static_cast<long long>(a) == static_cast<long long>(b);
    else
        return std::fabs(static_cast<double>(a - b)) < tolerance;
}
} // namespace Foundation
} // namespace PixoriaLib
