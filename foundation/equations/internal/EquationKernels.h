// The polynomial kernels of CEquation, one template over the complex number type. The build makes
// one source file per kernel and number type (foundation/CMakeLists.txt), each of which includes this
// header (after EquationWideNumbers.h for a wide type) and instantiates one kernel with
// PIXORIA_INSTANTIATE_EQUATION_KERNEL.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "CEquation.h"
#include "EquationNumbers.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace EquationKernels
{
using namespace EquationNumbers;

template<typename T>
T Zero()
{
    return MakeComplex<T>(RealOf<T>(0), RealOf<T>(0));
}

template<typename T>
T ComplexConstant(double real, double imaginary)
{
    return MakeComplex<T>(Constant<T>(real), Constant<T>(imaginary));
}

// A value that rounding may have left where exact arithmetic gives zero: at most 2^-26 of the
// magnitude of the terms it was formed from. NaN never vanishes.
template<typename T>
bool Vanishes(const T& value, const RealOf<T>& scale)
{
    return Magnitude(value) <= scale * Constant<T>(1.0 / 67108864.0);
}

// An integer E with |z| < 2^E for a finite non-zero z; false for zero or a non-finite part.
template<typename T>
bool BoundExponent(const T& z, long long& exponent)
{
    using std::abs;
    using std::frexp;
    using std::isfinite;
    const RealOf<T> real = abs(z.real());
    const RealOf<T> imaginary = abs(z.imag());
    if(!isfinite(real) || !isfinite(imaginary))
        return false;
    const RealOf<T> larger = real > imaginary ? real : imaginary;
    if(larger == RealOf<T>(0))
        return false;
    int e = 0;
    frexp(larger, &e);
    // |z| <= sqrt(2) * larger < 2^(e + 1).
    exponent = static_cast<long long>(e) + 1;
    return true;
}

template<typename T>
T ScaleByPowerOfTwo(const T& z, long long exponent)
{
    using std::ldexp;
    const int e = static_cast<int>(exponent);
    return MakeComplex<T>(ldexp(z.real(), e), ldexp(z.imag(), e));
}

template<typename T>
T EvaluateByHorner(const std::vector<T>& coefficients, const T& z)
{
    T value = coefficients.back();
    for(size_t k = coefficients.size() - 1; k-- > 0;)
        value = value * z + coefficients[k];
    return value;
}

// Degrees up to this one start the iteration from the powers of 1 + i; their values stay finite in
// double. Higher degrees work on the polynomial scaled so that its roots lie within |y| < 2.
constexpr size_t HighestDegreeWithPowerSeeds = 45;
} // namespace EquationKernels

template<typename T>
CResult CEquation::SolveLinearClosedForm(const T& a, const T& b, T* root)
{
    using namespace EquationKernels;
    CResult result;
    if(!root)
        return EResult_NullPointer;
    if(IsNegligible(a))
        return result;
    *root = Divide(-b, a);
    return EResult_OK;
}

template<typename T>
CResult CEquation::SolveQuadraticClosedForm(const T& a, const T& b, const T& c, std::vector<T>* roots)
{
    using namespace EquationKernels;
    if(!roots)
        return EResult_NullPointer;
    roots->clear();
    roots->reserve(4);
    if(IsNegligible(a))
    {
        T root = Zero<T>();
        const CResult linear = SolveLinearClosedForm(b, c, &root);
        if(!linear.IsOK())
            return linear;
        roots->push_back(root);
        return EResult_OK;
    }
    const T p = Divide(b, a);
    const T q = Divide(c, a);
    if(IsNegligible(p) && IsNegligible(q))
    {
        roots->push_back(Zero<T>());
        return EResult_OK;
    }
    const T s = SquareRoot(p * p - Scale(4.0, q));
    if(IsNegligible(s))
    {
        roots->push_back(Scale(0.5, T(-p)));
        return EResult_OK;
    }
    roots->push_back(Scale(0.5, T(s - p)));
    roots->push_back(Scale(0.5, T(-p - s)));
    return EResult_OK;
}

template<typename T>
CResult CEquation::SolveCubicClosedForm(const T& a, const T& b, const T& c, const T& d, std::vector<T>* roots)
{
    using namespace EquationKernels;
    if(!roots)
        return EResult_NullPointer;
    roots->clear();
    roots->reserve(5);
    if(IsNegligible(a))
        return SolveQuadraticClosedForm(b, c, d, roots);
    const T B = Divide(b, a);
    const T C = Divide(c, a);
    const T D = Divide(d, a);
    if(IsNegligible(C) && IsNegligible(B))
    {
        if(IsNegligible(D))
        {
            roots->push_back(Zero<T>());
            return EResult_OK;
        }
        // The three cube roots of -D.
        const T w = CubeRoot(D);
        roots->push_back(-w);
        roots->push_back(w * ComplexConstant<T>(0.5, 0.8660254037844386));
        roots->push_back(w * ComplexConstant<T>(0.5, -0.8660254037844386));
        return EResult_OK;
    }
    if(IsNegligible(C) && IsNegligible(D))
    {
        roots->push_back(-B);
        roots->push_back(Zero<T>());
        return EResult_OK;
    }
    // N and M are the negated Delta1 and Delta0 of the usual statement of the formula.
    const T N = Scale(9.0, B) * C - Scale(27.0, D) - Scale(2.0, T(B * B * B));
    const T M = Scale(3.0, C) - B * B;
    const T root = SquareRoot(T(N * N + Scale(4.0, T(M * M * M))));
    // Of N + sqrt and N - sqrt the one farther from zero: the nearer one cancels (to zero when M is
    // zero and N is not positive), and either gives the same three roots.
    const T plus = N + root;
    const T minus = N - root;
    const T S = CubeRoot(Magnitude(minus) > Magnitude(plus) ? minus : plus);
    const T thirdOfB = DivideByReal(B, 3.0);
    if(S.real() == RealOf<T>(0) && S.imag() == RealOf<T>(0))
    {
        // M = N = 0: a triple root.
        roots->assign(3, -thirdOfB);
        return EResult_OK;
    }
    const T rotateDown = ComplexConstant<T>(1.0, -1.7320508075688772);
    const T rotateUp = ComplexConstant<T>(1.0, 1.7320508075688772);
    roots->push_back(DivideByReal(S, 3.7797631496846193) - Divide(Scale(1.2599210498948732, M), Scale(3.0, S)) -
                     thirdOfB);
    roots->push_back(DivideByReal(T(-S * rotateDown), 7.559526299369239) +
                     Divide(M * rotateUp, Scale(4.762203155904599, S)) - thirdOfB);
    roots->push_back(DivideByReal(T(-S * rotateUp), 7.559526299369239) +
                     Divide(M * rotateDown, Scale(4.762203155904599, S)) - thirdOfB);
    return EResult_OK;
}

template<typename T>
CResult CEquation::SolveQuarticClosedForm(const T& a, const T& b, const T& c, const T& d, const T& e,
                                          std::vector<T>* roots)
{
    using namespace EquationKernels;
    using R = RealOf<T>;
    CResult result;
    if(!roots)
        return result;
    roots->clear();
    if(IsNegligible(a))
        return SolveCubicClosedForm(b, c, d, e, roots);
    const T A3 = Divide(b, a);
    const T A2 = Divide(c, a);
    const T A1 = Divide(d, a);
    const T A0 = Divide(e, a);
    const bool zero3 = IsNegligible(A3);
    const bool zero2 = IsNegligible(A2);
    const bool zero1 = IsNegligible(A1);
    const bool zero0 = IsNegligible(A0);
    if(zero3 && zero2 && zero1 && zero0)
    {
        roots->push_back(Zero<T>());
        return EResult_OK;
    }
    if(zero2 && zero1 && zero0)
    {
        roots->push_back(-A3);
        roots->push_back(Zero<T>());
        return EResult_OK;
    }
    if(zero3 && !zero2 && zero1 && !zero0)
    {
        // x^4 + A2 x^2 + A0.
        const T s = SquareRoot(T(A2 * A2 - Scale(4.0, A0)));
        const T r1 = SquareRoot(T(-A2 - s));
        const T r2 = SquareRoot(T(-A2 + s));
        constexpr double SquareRootOfTwo = 1.4142135623730951;
        roots->push_back(DivideByReal(T(-r1), SquareRootOfTwo));
        roots->push_back(DivideByReal(r1, SquareRootOfTwo));
        roots->push_back(DivideByReal(T(-r2), SquareRootOfTwo));
        roots->push_back(DivideByReal(r2, SquareRootOfTwo));
        return EResult_OK;
    }
    // The quantities of the depressed quartic y^4 + p y^2 + q y + r, x = y - A3/4: M = -2p/3,
    // T = (Q + Delta0/Q)/3, U = M + T = 4 S^2, K = -q/S.
    const T M = Scale(0.25, T(A3 * A3)) - Scale(0.6666666666666666, A2);
    const T delta0 = A2 * A2 - Scale(3.0, T(A3 * A1)) + Scale(12.0, A0);
    const T delta1 = Scale(2.0, T(A2 * A2 * A2)) - Scale(9.0, T(A3 * A2 * A1)) + Scale(27.0, T(A3 * A3 * A0)) +
                     Scale(27.0, T(A1 * A1)) - Scale(72.0, T(A2 * A0));
    const T root = SquareRoot(T(delta1 * delta1 - Scale(4.0, T(delta0 * delta0 * delta0))));
    T W = delta1 + root;
    // W vanishes only with Delta0; the other sign then gives Q (both vanish when Delta0 = Delta1 = 0).
    if(Vanishes(W, R(Magnitude(delta1) + Magnitude(root))))
        W = delta1 - root;
    const T principal = CubeRoot(W);
    // Any of the three cube roots of W gives the roots; when U vanishes with the principal one (as for
    // x^4 - 1, or whenever q is zero), K would be 0/0, so another one is taken.
    const T rotation = ComplexConstant<T>(-0.5, 0.8660254037844386);
    T cubeRoot = principal;
    T T3 = Zero<T>();
    T U = Zero<T>();
    for(int attempt = 0; attempt < 3; ++attempt)
    {
        const T Q3 = DivideByReal(cubeRoot, 3.7797631496846193);
        T part = Zero<T>();
        if(Q3.real() != R(0) || Q3.imag() != R(0))
            part = Divide(delta0, Scale(9.0, Q3));
        T3 = Q3 + part;
        U = M + T3;
        if(!Vanishes(U, R(Magnitude(M) + Magnitude(Q3) + Magnitude(part))))
            break;
        if(attempt == 2)
        {
            // U vanishes for every cube root only for (x + A3/4)^4 up to rounding: keep the
            // principal one.
            const T Q3First = DivideByReal(principal, 3.7797631496846193);
            T3 = Q3First;
            if(Q3First.real() != R(0) || Q3First.imag() != R(0))
                T3 = Q3First + Divide(delta0, Scale(9.0, Q3First));
            U = M + T3;
            break;
        }
        cubeRoot = cubeRoot * rotation;
    }
    const T V = SquareRoot(U);
    const T numerator = A3 * A2 - Scale(0.25, T(A3 * A3 * A3)) - Scale(2.0, A1);
    // V is zero only where q is: the depressed quartic is then biquadratic and K is 0.
    const T K = (V.real() == R(0) && V.imag() == R(0)) ? Zero<T>() : Divide(numerator, V);
    const T S = Scale(0.5, V);
    const T twoM = Scale(2.0, M);
    const T F1 = Scale(0.5, SquareRoot(T(twoM - K - T3)));
    const T F2 = Scale(0.5, SquareRoot(T(twoM + K - T3)));
    const T shift = Scale(0.25, T(-A3));
    roots->push_back(shift - S - F1);
    roots->push_back(shift - S + F1);
    roots->push_back(shift + S - F2);
    roots->push_back(shift + S + F2);
    return EResult_OK;
}

template<typename T>
T CEquation::EvaluatePolynomial(const std::vector<T>& coefficients, const T& z)
{
    using namespace EquationKernels;
    T value = Zero<T>() + coefficients[0];
    T power = z;
    for(size_t k = 1; k < coefficients.size(); ++k)
    {
        value += power * coefficients[k];
        power *= z;
    }
    return value;
}

template<typename T>
CResult CEquation::SolveByDurandKerner(std::vector<T> coefficients, std::vector<T>* roots)
{
    using namespace EquationKernels;
    using R = RealOf<T>;
    if(!roots)
        return EResult_NullPointer;
    if(coefficients.size() < 2)
        return EResult_InvalidVariable;
    const size_t n = coefficients.size() - 1;
    roots->assign(n, Zero<T>());
    const T lead = coefficients.back();
    for(T& coefficient : coefficients)
        coefficient = Divide(coefficient, lead);

    // Above the degree whose powers of 1 + i stay finite, the polynomial is scaled by 2^-scale in x
    // (exactly: every coefficient by a power of two) so that its roots lie within |y| < 2, and the
    // seeds lie on the unit circle.
    const bool scaled = n > HighestDegreeWithPowerSeeds;
    long long scale = 0;
    if(scaled)
    {
        bool found = false;
        for(size_t k = 0; k < n; ++k)
        {
            long long exponent = 0;
            if(!BoundExponent(coefficients[k], exponent))
                continue;
            const long long power = static_cast<long long>(n - k);
            // The smallest s with exponent <= s * power.
            const long long s = exponent >= 0 ? (exponent + power - 1) / power : -((-exponent) / power);
            if(!found || s > scale)
                scale = s;
            found = true;
        }
        for(size_t k = 0; k < n; ++k)
            coefficients[k] = ScaleByPowerOfTwo(coefficients[k], -scale * static_cast<long long>(n - k));
        constexpr double Pi = 3.14159265358979323846;
        for(size_t k = 0; k < n; ++k)
        {
            const double angle = 2.0 * Pi * static_cast<double>(k) / static_cast<double>(n) + 0.4;
            (*roots)[k] = FromDouble<T>(Double(std::cos(angle), std::sin(angle)));
        }
    }
    else
    {
        T seed = ComplexConstant<T>(1.0, 0.0);
        for(size_t k = 0; k < n; ++k)
        {
            (*roots)[k] = seed;
            seed = MakeComplex<T>(seed.real() - seed.imag(), seed.real() + seed.imag());
        }
    }

    const R tolerance = SNumberTraits<T>::Tolerance();
    std::vector<T> previous = *roots;
    CResult result = EResult_PartialOK;
    constexpr int SweepLimit = 499;
    for(int sweep = 0; sweep < SweepLimit && result == EResult_PartialOK; ++sweep)
    {
        for(size_t i = 0; i < n; ++i)
        {
            const T z = (*roots)[i];
            T value = scaled ? EvaluateByHorner(coefficients, z) : EvaluatePolynomial(coefficients, z);
            if(HasNaNPart(value))
            {
                result = EResult_OutOfRange;
                break;
            }
            for(size_t j = 0; j < n; ++j)
            {
                const T& other = (*roots)[j];
                if(other.real() == z.real() && other.imag() == z.imag())
                    continue;
                value = Divide(value, T(z - other));
            }
            (*roots)[i] = z - value;
        }
        if(result == EResult_OutOfRange)
            break;
        R change = R(0);
        for(size_t i = 0; i < n; ++i)
        {
            const R real = (*roots)[i].real() - previous[i].real();
            const R imaginary = (*roots)[i].imag() - previous[i].imag();
            change += real * real + imaginary * imaginary;
            previous[i] = (*roots)[i];
        }
        if(change <= tolerance)
            result = EResult_OK;
    }
    if(result == EResult_OutOfRange)
    {
        roots->clear();
        return result;
    }
    if(scaled)
        for(T& root : *roots)
            root = ScaleByPowerOfTwo(root, scale);
    return result;
}

template<typename T>
CResult CEquation::SolvePolynomial(std::vector<T> coefficients, std::vector<T>* roots)
{
    using namespace EquationKernels;
    if(!roots)
        return EResult_NullPointer;
    roots->clear();
    while(!coefficients.empty() && IsNegligible(coefficients.back()))
        coefficients.pop_back();
    if(coefficients.size() < 2)
        return EResult_InvalidVariable;
    const size_t n = coefficients.size() - 1;
    roots->assign(n, Zero<T>());
    const std::vector<T>& c = coefficients;
    switch(n)
    {
    case 1:
        return SolveLinearClosedForm(c[1], c[0], roots->data());
    case 2:
        return SolveQuadraticClosedForm(c[2], c[1], c[0], roots);
    case 3:
        return SolveCubicClosedForm(c[3], c[2], c[1], c[0], roots);
    case 4:
        return SolveQuarticClosedForm(c[4], c[3], c[2], c[1], c[0], roots);
    default:
        return SolveByDurandKerner(std::move(coefficients), roots);
    }
}

template<typename Precision>
CResult CEquation::SolveInPrecision(EKernel kernel, const std::complex<double>* coefficients, size_t count,
                                    std::vector<std::complex<double>>* roots)
{
    using namespace EquationKernels;
    using T = typename Precision::Type;
    std::vector<T> wide;
    wide.reserve(count);
    for(size_t i = 0; i < count; ++i)
        wide.push_back(FromDouble<T>(coefficients[i]));
    if(kernel == EKernel_Linear)
    {
        T root = Zero<T>();
        const CResult result = SolveLinearClosedForm(wide[0], wide[1], &root);
        roots->assign(1, ToDouble(root));
        return result;
    }
    std::vector<T> found;
    CResult result;
    switch(kernel)
    {
    case EKernel_Quadratic:
        result = SolveQuadraticClosedForm(wide[0], wide[1], wide[2], &found);
        break;
    case EKernel_Cubic:
        result = SolveCubicClosedForm(wide[0], wide[1], wide[2], wide[3], &found);
        break;
    case EKernel_Quartic:
        result = SolveQuarticClosedForm(wide[0], wide[1], wide[2], wide[3], wide[4], &found);
        break;
    default:
        result = SolvePolynomial(std::move(wide), &found);
        break;
    }
    roots->resize(found.size());
    for(size_t i = 0; i < found.size(); ++i)
        (*roots)[i] = ToDouble(found[i]);
    return result;
}
} // namespace Foundation
} // namespace PixoriaLib

// The explicit instances of one kernel in one number type (Double, Quadruple or Octuple); the kernel
// Precision converts between double and a wide type and exists for Quadruple and Octuple only.
#define PIXORIA_EQUATION_KERNEL_SIGNATURE(Name, T, ...)                                                                \
    template PixoriaLib::CResult PixoriaLib::Foundation::CEquation::Name<T>(__VA_ARGS__);
#define PIXORIA_INSTANTIATE_EQUATION_Linear(T, Type)                                                                   \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveLinearClosedForm, T, const T&, const T&, T*)
#define PIXORIA_INSTANTIATE_EQUATION_Quadratic(T, Type)                                                                \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveQuadraticClosedForm, T, const T&, const T&, const T&, std::vector<T>*)
#define PIXORIA_INSTANTIATE_EQUATION_Cubic(T, Type)                                                                    \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveCubicClosedForm, T, const T&, const T&, const T&, const T&, std::vector<T>*)
#define PIXORIA_INSTANTIATE_EQUATION_Quartic(T, Type)                                                                  \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveQuarticClosedForm, T, const T&, const T&, const T&, const T&, const T&,     \
                                      std::vector<T>*)
#define PIXORIA_INSTANTIATE_EQUATION_Polynomial(T, Type)                                                               \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolvePolynomial, T, std::vector<T>, std::vector<T>*)                             \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveByDurandKerner, T, std::vector<T>, std::vector<T>*)                         \
    template T PixoriaLib::Foundation::CEquation::EvaluatePolynomial<T>(const std::vector<T>&, const T&);
#define PIXORIA_INSTANTIATE_EQUATION_Precision(T, Type)                                                                \
    PIXORIA_EQUATION_KERNEL_SIGNATURE(SolveInPrecision, PixoriaLib::Foundation::CEquation::S##Type,                    \
                                      PixoriaLib::Foundation::CEquation::EKernel, const std::complex<double>*, size_t, \
                                      std::vector<std::complex<double>>*)
#define PIXORIA_INSTANTIATE_EQUATION_KERNEL(Kernel, Type)                                                              \
    PIXORIA_INSTANTIATE_EQUATION_##Kernel(PixoriaLib::Foundation::EquationNumbers::Type, Type)
