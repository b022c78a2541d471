// The complex number types of the polynomial kernels and the few operations whose results the kernels
// define for themselves: the negligible test, complex division in double, scaling by a real constant
// and the principal cube root. The wide types come from EquationWideNumbers.h, which only the wide
// kernels' source files include (Boost.Multiprecision is heavy to compile).
#pragma once

#include <cmath>
#include <complex>
#include <limits>

#include "CEquation.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace EquationNumbers
{
using Double = std::complex<double>;

// The real component type of a complex number type and the Durand-Kerner convergence tolerance on the
// sum of squared changes of one sweep.
template<typename T>
struct SNumberTraits;
template<>
struct SNumberTraits<Double>
{
    using Real = double;
    static double Tolerance() { return 1e-14; }
};
template<typename T>
using RealOf = typename SNumberTraits<T>::Real;

// Constants are double values; the wide types convert them exactly and compute with them.
template<typename T>
RealOf<T> Constant(double value)
{
    return RealOf<T>(value);
}

// 2^-52, the double machine epsilon, in every type.
constexpr double Negligible = 2.220446049250313e-16;

template<typename R>
bool IsNaN(const R& value)
{
    using std::isnan;
    return isnan(value);
}

template<typename T>
bool HasNaNPart(const T& z)
{
    return IsNaN(z.real()) || IsNaN(z.imag());
}

// Both parts strictly below 2^-52 in magnitude; a NaN part fails the comparison.
template<typename T>
bool IsNegligible(const T& z)
{
    using std::abs;
    const RealOf<T> limit = Constant<T>(Negligible);
    return abs(z.real()) < limit && abs(z.imag()) < limit;
}

template<typename T>
T MakeComplex(const RealOf<T>& real, const RealOf<T>& imaginary)
{
    return T(real, imaginary);
}

// The product of a complex value with a real constant scales both parts.
template<typename T>
T Scale(double factor, const T& z)
{
    const RealOf<T> f = Constant<T>(factor);
    return MakeComplex<T>(z.real() * f, z.imag() * f);
}

// A complex value divided by a real constant divides both parts.
template<typename T>
T DivideByReal(const T& z, double divisor)
{
    const RealOf<T> d = Constant<T>(divisor);
    return MakeComplex<T>(z.real() / d, z.imag() / d);
}

// Complex division. The wide types use their own; double uses the scaled division that gives NaN in
// both parts for a zero or NaN divisor (the C library's Annex G division would give infinities).
template<typename T>
T Divide(const T& n, const T& d)
{
    return n / d;
}

inline Double Divide(const Double& n, const Double& d)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const double dr = d.real();
    const double di = d.imag();
    if(std::isnan(dr) || std::isnan(di))
        return Double(NaN, NaN);
    double real = 0.0;
    double imaginary = 0.0;
    if(std::fabs(dr) > std::fabs(di))
    {
        const double r = di / dr;
        const double s = dr + di * r;
        if(std::isnan(s) || s == 0.0)
            return Double(NaN, NaN);
        real = (n.real() + n.imag() * r) / s;
        imaginary = (n.imag() - n.real() * r) / s;
    }
    else
    {
        if(di == 0.0)
            return Double(NaN, NaN);
        const double r = dr / di;
        const double s = dr * r + di;
        if(std::isnan(s) || s == 0.0)
            return Double(NaN, NaN);
        real = (n.real() * r + n.imag()) / s;
        imaginary = (n.imag() * r - n.real()) / s;
    }
    return Double(real, imaginary);
}

template<typename T>
T SquareRoot(const T& z)
{
    using std::sqrt;
    return sqrt(z);
}

// The principal cube root |z|^(1/3) e^(i arg(z)/3) with arg(z) = atan2(Im z, Re z), the exponent being
// the double nearest to one third: a negative real z with a +0 imaginary part has the argument pi, one
// with -0 the argument -pi, and a zero imaginary part stays a signed zero for a positive real z. Zero
// gives zero.
template<typename T>
T CubeRoot(const T& z)
{
    using std::abs;
    using std::atan2;
    using std::cos;
    using std::pow;
    using std::sin;
    using R = RealOf<T>;
    const R third = Constant<T>(0.3333333333333333);
    const R magnitude = abs(z);
    if(magnitude == R(0))
        return MakeComplex<T>(R(0), R(0));
    const R radius = pow(magnitude, third);
    const R angle = atan2(z.imag(), z.real()) * third;
    return MakeComplex<T>(radius * cos(angle), radius * sin(angle));
}

// The magnitude of a complex value, as the number type computes it.
template<typename T>
RealOf<T> Magnitude(const T& z)
{
    using std::abs;
    return abs(z);
}

template<typename T>
T FromDouble(const Double& z)
{
    return MakeComplex<T>(RealOf<T>(z.real()), RealOf<T>(z.imag()));
}

template<typename T>
Double ToDouble(const T& z)
{
    return Double(z.real().template convert_to<double>(), z.imag().template convert_to<double>());
}

inline Double ToDouble(const Double& z)
{
    return z;
}
} // namespace EquationNumbers

} // namespace Foundation
} // namespace PixoriaLib
