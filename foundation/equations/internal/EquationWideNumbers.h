// The two wide complex number types of the polynomial kernels: Boost.Multiprecision's complex types
// over binary floating types with 113-bit and 237-bit significands (expression templates off).
// Included only by the source files of the wide kernels.
#pragma once

#include <boost/multiprecision/cpp_complex.hpp>

#include "CEquation.h"
#include "EquationNumbers.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace EquationNumbers
{
using Quadruple = boost::multiprecision::cpp_complex_quad;
using Octuple = boost::multiprecision::cpp_complex_oct;

// The tolerances are double constants multiplied in the wide type: about 1e-21 and 1e-28.
template<>
struct SNumberTraits<Quadruple>
{
    using Real = boost::multiprecision::component_type<Quadruple>::type;
    static Real Tolerance() { return Real(1e-14) * Real(1e-7); }
};
template<>
struct SNumberTraits<Octuple>
{
    using Real = boost::multiprecision::component_type<Octuple>::type;
    static Real Tolerance() { return Real(1e-14) * Real(1e-14); }
};
} // namespace EquationNumbers

// The wide number type each tag of CEquation stands for.
struct CEquation::SQuadruple
{
    using Type = EquationNumbers::Quadruple;
};
struct CEquation::SOctuple
{
    using Type = EquationNumbers::Octuple;
};
} // namespace Foundation
} // namespace PixoriaLib
