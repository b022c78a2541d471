// Every complex root of a polynomial with complex coefficients: closed forms for degrees one to four,
// Durand-Kerner iteration above, computed in double or in 113-bit or 237-bit binary floating point.
#pragma once

#include <complex>
#include <vector>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
// The number type of a computation. Any value other than 1 and 2 computes in double.
enum EAccuracy : int
{
    EAccuracy_Double = 0,
    // Boost.Multiprecision's cpp_complex_quad: 113-bit significand, exponent -16382 to 16383.
    EAccuracy_Quadruple = 1,
    // Boost.Multiprecision's cpp_complex_oct: 237-bit significand, exponent -262142 to 262143.
    EAccuracy_Octuple = 2,
};

// The order of a coefficient array. Any value other than 1 reads the constant term first.
enum ECoefficientOrder : int
{
    ECoefficientOrder_Ascending = 0,
    ECoefficientOrder_Descending = 1,
};

// Coefficients go in and roots come out as std::complex<double> whatever the accuracy; the wide
// types only carry the intermediate results to more bits and a wider exponent range.
//
// A complex value counts as zero ("negligible") when both parts are strictly below 2^-52 in
// magnitude; a NaN part never does. Leading coefficients that are negligible lower the degree.
//
// Results: EResult_NullPointer for a missing output; EResult_UnknownError when no root exists
// (every coefficient but the constant negligible, closed forms); EResult_InvalidVariable from Solve
// when fewer than two coefficients remain; EResult_OutOfRange from Solve when the iteration meets a
// NaN (no roots); EResult_PartialOK when it did not converge (the last iterates are the roots). The
// closed forms do not test their arithmetic: non-finite coefficients give NaN roots with EResult_OK.
//
// The operations touch no shared state and may run on any threads at once.
class PIXORIALIB_API CEquation : public Base::CQVBase
{
public:
    CEquation();
    CEquation(const CEquation& other);
    ~CEquation() override;

    PIXORIA_DECLARE_OBJECT()

    // a*x + b = 0. Double: a negligible a leaves *root as it was; the wide types store 0 there.
    static CResult SolveLinear(std::complex<double> a, std::complex<double> b, std::complex<double>* root,
                               EAccuracy accuracy = EAccuracy_Double);
    // a*x^2 + b*x + c = 0. A double root is listed once; the roots array is emptied first.
    static CResult SolveQuadratic(std::complex<double> a, std::complex<double> b, std::complex<double> c,
                                  Base::CQVArray<std::complex<double>>* roots, EAccuracy accuracy = EAccuracy_Double);
    // a*x^3 + b*x^2 + c*x + d = 0.
    static CResult SolveCubic(std::complex<double> a, std::complex<double> b, std::complex<double> c,
                              std::complex<double> d, Base::CQVArray<std::complex<double>>* roots,
                              EAccuracy accuracy = EAccuracy_Double);
    // a*x^4 + b*x^3 + c*x^2 + d*x + e = 0.
    static CResult SolveQuartic(std::complex<double> a, std::complex<double> b, std::complex<double> c,
                                std::complex<double> d, std::complex<double> e,
                                Base::CQVArray<std::complex<double>>* roots, EAccuracy accuracy = EAccuracy_Double);
    // The polynomial given by the coefficient array, of any degree.
    static CResult Solve(const Base::CQVArray<std::complex<double>>* coefficients,
                         Base::CQVArray<std::complex<double>>* roots,
                         ECoefficientOrder order = ECoefficientOrder_Ascending, EAccuracy accuracy = EAccuracy_Double);
    static CResult Solve(const Base::CQVArray<std::complex<double>>& coefficients,
                         Base::CQVArray<std::complex<double>>* roots,
                         ECoefficientOrder order = ECoefficientOrder_Ascending, EAccuracy accuracy = EAccuracy_Double);

private:
    // The kernels, one template over the complex number type T, instantiated for std::complex<double>
    // and the two wide types (internal/EquationKernels.h; one source file per kernel and type). The
    // closed forms take their coefficients leading first; the polynomial kernels take a coefficient
    // sequence in ascending powers.
    template<typename T>
    static CResult SolveLinearClosedForm(const T& a, const T& b, T* root);
    template<typename T>
    static CResult SolveQuadraticClosedForm(const T& a, const T& b, const T& c, std::vector<T>* roots);
    template<typename T>
    static CResult SolveCubicClosedForm(const T& a, const T& b, const T& c, const T& d, std::vector<T>* roots);
    template<typename T>
    static CResult SolveQuarticClosedForm(const T& a, const T& b, const T& c, const T& d, const T& e,
                                          std::vector<T>* roots);
    template<typename T>
    static CResult SolvePolynomial(std::vector<T> coefficients, std::vector<T>* roots);
    template<typename T>
    static CResult SolveByDurandKerner(std::vector<T> coefficients, std::vector<T>* roots);
    template<typename T>
    static T EvaluatePolynomial(const std::vector<T>& coefficients, const T& z);

    // Which kernel a wide computation runs.
    enum EKernel : int
    {
        EKernel_Linear,
        EKernel_Quadratic,
        EKernel_Cubic,
        EKernel_Quartic,
        EKernel_Polynomial,
    };
    // Tags of the two wide number types, so that this header stays free of Boost.
    struct SQuadruple;
    struct SOctuple;
    // Converts the double coefficients (leading first for the closed forms, ascending for the
    // polynomial) to the wide type of Precision, runs the kernel there and converts the roots back.
    // For the linear kernel the single root is written to roots' first element.
    template<typename Precision>
    static CResult SolveInPrecision(EKernel kernel, const std::complex<double>* coefficients, size_t count,
                                    std::vector<std::complex<double>>* roots);
    // SolveInPrecision in the wide type that accuracy names (EAccuracy_Quadruple or EAccuracy_Octuple).
    static CResult SolveWide(EAccuracy accuracy, EKernel kernel, const std::complex<double>* coefficients, size_t count,
                             std::vector<std::complex<double>>* roots);
};
} // namespace Foundation
} // namespace PixoriaLib
