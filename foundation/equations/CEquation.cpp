#include "CEquation.h"

#include <algorithm>
#include <new>

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;
using Complex = std::complex<double>;

PIXORIA_DEFINE_OBJECT(CEquation)

CEquation::CEquation() = default;

CEquation::CEquation(const CEquation& other) = default;

CEquation::~CEquation() = default;

namespace
{
// The wide types run behind SolveInPrecision; every other accuracy computes in double.
bool IsWide(EAccuracy accuracy)
{
    return accuracy == EAccuracy_Quadruple || accuracy == EAccuracy_Octuple;
}
} // namespace

CResult CEquation::SolveWide(EAccuracy accuracy, EKernel kernel, const Complex* coefficients, size_t count,
                             std::vector<Complex>* roots)
{
    return accuracy == EAccuracy_Quadruple ? SolveInPrecision<SQuadruple>(kernel, coefficients, count, roots)
                                           : SolveInPrecision<SOctuple>(kernel, coefficients, count, roots);
}

CResult CEquation::SolveLinear(Complex a, Complex b, Complex* root, EAccuracy accuracy)
{
    if(!root)
        return EResult_NullPointer;
    if(!IsWide(accuracy))
        return SolveLinearClosedForm(a, b, root);
    const Complex coefficients[] = {a, b};
    std::vector<Complex> found;
    const CResult result = SolveWide(accuracy, EKernel_Linear, coefficients, 2, &found);
    *root = found.front();
    return result;
}

namespace
{
// Runs one closed form or the polynomial solver into the roots array: double straight into the
// array's own storage, the wide types through a temporary list. Running out of memory gives
// EResult_NotEnoughMemory.
template<typename RunDouble, typename RunWide>
CResult RunInto(CQVArray<Complex>* roots, EAccuracy accuracy, RunDouble runDouble, RunWide runWide)
{
    CResult result;
    try
    {
        if(IsWide(accuracy))
        {
            std::vector<Complex> found;
            result = runWide(&found);
            roots->GetContainer()->swap(found);
        }
        else
        {
            result = runDouble(roots->GetContainer());
        }
    }
    catch(const std::bad_alloc&)
    {
        roots->GetContainer()->clear();
        result = EResult_NotEnoughMemory;
    }
    roots->UpdateContainerInfo();
    return result;
}
} // namespace

CResult CEquation::SolveQuadratic(Complex a, Complex b, Complex c, CQVArray<Complex>* roots, EAccuracy accuracy)
{
    if(!roots)
        return EResult_NullPointer;
    const Complex coefficients[] = {a, b, c};
    return RunInto(
        roots, accuracy, [&](std::vector<Complex>* found) { return SolveQuadraticClosedForm(a, b, c, found); },
        [&](std::vector<Complex>* found) { return SolveWide(accuracy, EKernel_Quadratic, coefficients, 3, found); });
}

CResult CEquation::SolveCubic(Complex a, Complex b, Complex c, Complex d, CQVArray<Complex>* roots, EAccuracy accuracy)
{
    if(!roots)
        return EResult_NullPointer;
    const Complex coefficients[] = {a, b, c, d};
    return RunInto(
        roots, accuracy, [&](std::vector<Complex>* found) { return SolveCubicClosedForm(a, b, c, d, found); },
        [&](std::vector<Complex>* found) { return SolveWide(accuracy, EKernel_Cubic, coefficients, 4, found); });
}

CResult CEquation::SolveQuartic(Complex a, Complex b, Complex c, Complex d, Complex e, CQVArray<Complex>* roots,
                                EAccuracy accuracy)
{
    if(!roots)
        return EResult_NullPointer;
    const Complex coefficients[] = {a, b, c, d, e};
    return RunInto(
        roots, accuracy, [&](std::vector<Complex>* found) { return SolveQuarticClosedForm(a, b, c, d, e, found); },
        [&](std::vector<Complex>* found) { return SolveWide(accuracy, EKernel_Quartic, coefficients, 5, found); });
}

CResult CEquation::Solve(const CQVArray<Complex>* coefficients, CQVArray<Complex>* roots, ECoefficientOrder order,
                         EAccuracy accuracy)
{
    if(!coefficients || !roots)
        return EResult_NullPointer;
    // The working list holds the coefficient of x^k at position k.
    std::vector<Complex> list;
    try
    {
        list = *coefficients->GetContainer();
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    if(order == ECoefficientOrder_Descending)
        std::reverse(list.begin(), list.end());
    return RunInto(
        roots, accuracy, [&](std::vector<Complex>* found) { return SolvePolynomial(std::move(list), found); },
        [&](std::vector<Complex>* found) {
            return SolveWide(accuracy, EKernel_Polynomial, list.data(), list.size(), found);
        });
}

CResult CEquation::Solve(const CQVArray<Complex>& coefficients, CQVArray<Complex>* roots, ECoefficientOrder order,
                         EAccuracy accuracy)
{
    return Solve(&coefficients, roots, order, accuracy);
}
} // namespace Foundation
} // namespace PixoriaLib
