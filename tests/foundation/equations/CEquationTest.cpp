#include "CEquation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Foundation;
using Base::CQVArray;
using Complex = std::complex<double>;
using Roots = std::vector<Complex>;

namespace
{
const EAccuracy Accuracies[] = {EAccuracy_Double, EAccuracy_Quadruple, EAccuracy_Octuple};
const double SquareRootOfThree = std::sqrt(3.0);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

CQVArray<Complex> ArrayOf(const Roots& values)
{
    CQVArray<Complex> array;
    for(const Complex& value : values)
        array.PushBack(value);
    return array;
}

Roots ListOf(const CQVArray<Complex>& array)
{
    return Roots(array.GetContainer()->begin(), array.GetContainer()->end());
}

// The roots in the order the solver gives them, each within tolerance of the expected one.
void ExpectRootsInOrder(const Roots& found, const Roots& expected, double tolerance, const std::string& what)
{
    ASSERT_EQ(found.size(), expected.size()) << what;
    for(size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(std::abs(found[i] - expected[i]), tolerance) << what << ": root " << i << " is " << found[i];
}

// Every reference root matched by a distinct found root (nearest first), within a relative error.
// Returns the largest relative error; infinity when the counts differ.
double MatchRoots(Roots found, const Roots& reference)
{
    if(found.size() != reference.size())
        return std::numeric_limits<double>::infinity();
    double worst = 0.0;
    for(const Complex& root : reference)
    {
        size_t nearest = 0;
        for(size_t i = 1; i < found.size(); ++i)
            if(std::abs(found[i] - root) < std::abs(found[nearest] - root))
                nearest = i;
        worst = std::max(worst, std::abs(found[nearest] - root) / std::max(1.0, std::abs(root)));
        found.erase(found.begin() + static_cast<long>(nearest));
    }
    return worst;
}

void ExpectSameRoots(const Roots& found, const Roots& expected, double tolerance, const std::string& what)
{
    EXPECT_LT(MatchRoots(found, expected), tolerance) << what;
}

std::string Name(EAccuracy accuracy)
{
    return "accuracy " + std::to_string(static_cast<int>(accuracy));
}

struct SPolynomial
{
    std::string reference; // "numpy" or "mpmath"
    Roots coefficients;    // ascending powers
};

// The roots that numpy.roots or mpmath.polyroots give for each polynomial (empty when it failed).
std::vector<Roots> ReferenceRoots(const std::vector<SPolynomial>& polynomials)
{
    ScratchFolder folder;
    const std::string input = folder.File("polynomials.txt");
    FILE* file = std::fopen(input.c_str(), "w");
    for(const SPolynomial& polynomial : polynomials)
    {
        std::fprintf(file, "%s", polynomial.reference.c_str());
        for(const Complex& c : polynomial.coefficients)
            std::fprintf(file, " %.17g %.17g", c.real(), c.imag());
        std::fprintf(file, "\n");
    }
    std::fclose(file);
    const std::string command = std::string(PIXORIA_PYTHON3) + " " + PIXORIA_POLYNOMIAL_ROOTS + " < " + input;
    std::vector<Roots> result;
    FILE* pipe = popen(command.c_str(), "r");
    if(!pipe)
        return result;
    std::string line;
    for(int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
    {
        if(c != '\n')
        {
            line.push_back(static_cast<char>(c));
            continue;
        }
        Roots roots;
        std::istringstream stream(line);
        double real = 0.0;
        double imaginary = 0.0;
        while(stream >> real >> imaginary)
            roots.emplace_back(real, imaginary);
        result.push_back(roots);
        line.clear();
    }
    pclose(pipe);
    return result;
}
} // namespace

TEST(CEquation, SolveHonoursTheCoefficientOrderInEveryAccuracy)
{
    const CQVArray<Complex> coefficients = ArrayOf({1.0, -3.0, 2.0});
    for(EAccuracy accuracy : Accuracies)
    {
        CQVArray<Complex> roots;
        ASSERT_EQ(CEquation::Solve(coefficients, &roots, ECoefficientOrder_Descending, accuracy), EResult_OK);
        ExpectRootsInOrder(ListOf(roots), {2.0, 1.0}, 1e-15, Name(accuracy));
        ASSERT_EQ(CEquation::Solve(&coefficients, &roots, ECoefficientOrder_Ascending, accuracy), EResult_OK);
        ExpectRootsInOrder(ListOf(roots), {1.0, 0.5}, 1e-15, Name(accuracy));
    }
    // Any other order reads the constant term first, any other accuracy computes in double.
    CQVArray<Complex> roots;
    ASSERT_EQ(CEquation::Solve(coefficients, &roots, static_cast<ECoefficientOrder>(5), static_cast<EAccuracy>(7)),
              EResult_OK);
    ExpectRootsInOrder(ListOf(roots), {1.0, 0.5}, 1e-15, "unknown order and accuracy");
}

TEST(CEquation, SolveTrimsNegligibleLeadingCoefficients)
{
    const double epsilon = std::ldexp(1.0, -52);
    struct SCase
    {
        Roots coefficients; // ascending
        EResult code;
        Roots roots;
    };
    const SCase cases[] = {
        {{5.0, 0.0, 0.0}, EResult_InvalidVariable, {}},
        {{}, EResult_InvalidVariable, {}},
        {{3.0}, EResult_InvalidVariable, {}},
        {{2.0, 3.0, 1e-17}, EResult_OK, {-2.0 / 3.0}},
        {{1.0, 0.0, 1e-17, 0.0}, EResult_InvalidVariable, {}},
        {{0.0, 0.0, 0.0, 1.0}, EResult_OK, {0.0}},
        {{0.0, 0.0, 0.0, 0.0, 1.0}, EResult_OK, {0.0}},
        // Exactly 2^-52 is not negligible: the test is strict.
        {{1.0, Complex(epsilon, 0.0)}, EResult_OK, {-1.0 / epsilon}},
        {{1.0, Complex(0.0, 1e-17)}, EResult_InvalidVariable, {}},
    };
    for(EAccuracy accuracy : Accuracies)
        for(const SCase& test : cases)
        {
            CQVArray<Complex> roots = ArrayOf({7.0, 8.0});
            const std::string what = Name(accuracy) + ", degree " + std::to_string(test.coefficients.size());
            EXPECT_EQ(CEquation::Solve(ArrayOf(test.coefficients), &roots, ECoefficientOrder_Ascending, accuracy),
                      test.code)
                << what;
            const double scale = test.roots.empty() ? 1.0 : std::max(1.0, std::abs(test.roots[0]));
            ExpectRootsInOrder(ListOf(roots), test.roots, 1e-15 * scale, what);
        }
    // [0, 0, 5] read highest power first is the constant 5.
    CQVArray<Complex> roots;
    EXPECT_EQ(CEquation::Solve(ArrayOf({0.0, 0.0, 5.0}), &roots, ECoefficientOrder_Descending),
              EResult_InvalidVariable);
    EXPECT_TRUE(roots.IsEmpty());
}

TEST(CEquation, NullOutputsAndNoRoot)
{
    for(EAccuracy accuracy : Accuracies)
    {
        const std::string what = Name(accuracy);
        EXPECT_EQ(CEquation::SolveLinear(1.0, 1.0, nullptr, accuracy), EResult_NullPointer) << what;
        EXPECT_EQ(CEquation::SolveQuadratic(1.0, 1.0, 1.0, nullptr, accuracy), EResult_NullPointer) << what;
        EXPECT_EQ(CEquation::SolveCubic(1.0, 1.0, 1.0, 1.0, nullptr, accuracy), EResult_NullPointer) << what;
        EXPECT_EQ(CEquation::SolveQuartic(1.0, 1.0, 1.0, 1.0, 1.0, nullptr, accuracy), EResult_NullPointer) << what;
        CQVArray<Complex> roots = ArrayOf({7.0});
        EXPECT_EQ(CEquation::Solve(nullptr, &roots, ECoefficientOrder_Ascending, accuracy), EResult_NullPointer);
        EXPECT_EQ(CEquation::Solve(ArrayOf({1.0, 1.0}), nullptr, ECoefficientOrder_Ascending, accuracy),
                  EResult_NullPointer);

        // Every coefficient but the constant negligible: no root, and the list is emptied.
        EXPECT_EQ(CEquation::SolveQuadratic(0.0, 0.0, 4.0, &roots, accuracy), EResult_UnknownError) << what;
        EXPECT_TRUE(roots.IsEmpty()) << what;
        roots.PushBack(7.0);
        EXPECT_EQ(CEquation::SolveCubic(0.0, 0.0, 1e-17, 4.0, &roots, accuracy), EResult_UnknownError) << what;
        EXPECT_TRUE(roots.IsEmpty()) << what;
        roots.PushBack(7.0);
        EXPECT_EQ(CEquation::SolveQuartic(0.0, 0.0, 0.0, 0.0, 4.0, &roots, accuracy), EResult_UnknownError) << what;
        EXPECT_TRUE(roots.IsEmpty()) << what;

        // A linear equation without root leaves the double root alone; the wide types store 0.
        Complex root(7.0, 8.0);
        EXPECT_EQ(CEquation::SolveLinear(0.0, 4.0, &root, accuracy), EResult_UnknownError) << what;
        EXPECT_EQ(root, accuracy == EAccuracy_Double ? Complex(7.0, 8.0) : Complex(0.0, 0.0)) << what;
        EXPECT_EQ(CEquation::SolveLinear(2.0, 4.0, &root, accuracy), EResult_OK) << what;
        EXPECT_EQ(root, Complex(-2.0, 0.0)) << what;
    }
}

TEST(CEquation, ClosedFormsOfDegreeTwoAndThree)
{
    struct SCase
    {
        Roots coefficients; // leading first
        Roots roots;        // in the solver's order
    };
    const Complex i(0.0, 1.0);
    const SCase cases[] = {
        {{1.0, -3.0, 2.0}, {2.0, 1.0}},
        {{2.0, -3.0, 1.0}, {1.0, 0.5}},
        {{1.0, 0.0, 1.0}, {i, -i}},
        {{1.0, 2.0, 5.0}, {Complex(-1.0, 2.0), Complex(-1.0, -2.0)}},
        {{1.0, -2.0, 1.0}, {1.0}},
        {{1.0, 0.0, 0.0}, {0.0}},
        {{0.0, 2.0, 4.0}, {-2.0}},
        {{1.0, 0.0, 0.0, 0.0}, {0.0}},
        {{1.0, 2.0, 0.0, 0.0}, {-2.0, 0.0}},
        {{1.0, 0.0, 0.0, 8.0}, {-2.0, Complex(1.0, SquareRootOfThree), Complex(1.0, -SquareRootOfThree)}},
        {{1.0, 0.0, 0.0, -8.0}, {Complex(-1.0, -SquareRootOfThree), Complex(-1.0, SquareRootOfThree), 2.0}},
        {{1.0, -6.0, 11.0, -6.0}, {3.0, 1.0, 2.0}},
        {{0.0, 1.0, -3.0, 2.0}, {2.0, 1.0}},
    };
    for(EAccuracy accuracy : Accuracies)
        for(const SCase& test : cases)
        {
            CQVArray<Complex> roots = ArrayOf({9.0, 9.0, 9.0, 9.0, 9.0});
            const Roots& c = test.coefficients;
            const std::string what = Name(accuracy) + ", degree " + std::to_string(c.size() - 1);
            if(c.size() == 3)
                ASSERT_EQ(CEquation::SolveQuadratic(c[0], c[1], c[2], &roots, accuracy), EResult_OK) << what;
            else
                ASSERT_EQ(CEquation::SolveCubic(c[0], c[1], c[2], c[3], &roots, accuracy), EResult_OK) << what;
            ExpectRootsInOrder(ListOf(roots), test.roots, 1e-14, what);
        }
}

TEST(CEquation, ClosedFormsPassNonFiniteCoefficientsThrough)
{
    // No test of the arithmetic: a NaN coefficient makes NaN roots (both parts), and the code is still OK.
    for(EAccuracy accuracy : Accuracies)
    {
        CQVArray<Complex> roots;
        ASSERT_EQ(CEquation::SolveQuadratic(Complex(NaN, 0.0), 1.0, 1.0, &roots, accuracy), EResult_OK);
        ASSERT_EQ(roots.GetCount(), 2);
        for(const Complex& root : ListOf(roots))
            EXPECT_TRUE(std::isnan(root.real()) && std::isnan(root.imag())) << Name(accuracy);
    }
}

TEST(CEquation, CubicWhoseFormulaWouldCancelToZero)
{
    // M = 0 with N <= 0: N + sqrt(Delta) is zero, so the other sign is taken; M = N = 0 is a triple root.
    struct SCase
    {
        Roots coefficients;
        Roots roots;
    };
    const SCase cases[] = {
        {{1.0, 3.0, 3.0, 9.0}, {-3.0, Complex(0.0, SquareRootOfThree), Complex(0.0, -SquareRootOfThree)}},
        {{1.0, -3.0, 3.0, -1.0}, {1.0, 1.0, 1.0}},
        {{2.0, 6.0, 6.0, 2.0}, {-1.0, -1.0, -1.0}},
        {{1.0, 3.0, 3.0, -7.0}, {1.0, Complex(-2.0, SquareRootOfThree), Complex(-2.0, -SquareRootOfThree)}},
    };
    for(EAccuracy accuracy : Accuracies)
        for(const SCase& test : cases)
        {
            CQVArray<Complex> roots;
            const Roots& c = test.coefficients;
            ASSERT_EQ(CEquation::SolveCubic(c[0], c[1], c[2], c[3], &roots, accuracy), EResult_OK);
            ExpectSameRoots(ListOf(roots), test.roots, 1e-14, Name(accuracy));
        }
}

TEST(CEquation, QuarticClosedForm)
{
    struct SCase
    {
        Roots coefficients;
        Roots roots;
        bool ordered;
    };
    const Complex i(0.0, 1.0);
    const Complex sixthRoot(-0.5, SquareRootOfThree / 2.0);
    const SCase cases[] = {
        {{1.0, -10.0, 35.0, -50.0, 24.0}, {1.0, 2.0, 3.0, 4.0}, true},
        {{1.0, 0.0, -5.0, 0.0, 4.0}, {-1.0, 1.0, -2.0, 2.0}, true},
        {{1.0, 0.0, 2.0, 0.0, 1.0}, {-i, i, -i, i}, false},
        {{1.0, 0.0, 0.0, -1.0, 0.0}, {sixthRoot, std::conj(sixthRoot), 0.0, 1.0}, false},
        {{1.0, 0.0, -1.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 1.0}, true},
        {{1.0, 1.0, 0.0, 0.0, 0.0}, {-1.0, 0.0}, true},
        {{1.0, 0.0, 0.0, 0.0, 0.0}, {0.0}, true},
        {{2.0, 6.0, 0.0, 0.0, 0.0}, {-3.0, 0.0}, true},
        // A negligible leading coefficient hands the rest to the cubic; exactly 2^-52 does not.
        {{1e-17, 1.0, -6.0, 11.0, -6.0}, {3.0, 1.0, 2.0}, true},
        // Shapes whose formula divides zero by zero: W or U vanishes.
        {{1.0, -4.0, 6.0, -4.0, 1.0}, {1.0, 1.0, 1.0, 1.0}, false},
        {{1.0, 0.0, 0.0, 0.0, -1.0}, {-1.0, 1.0, i, -i}, false},
        {{2.0, 0.0, 0.0, 0.0, -8.0}, {-std::sqrt(2.0), std::sqrt(2.0), std::sqrt(2.0) * i, -std::sqrt(2.0) * i}, false},
        {{1.0, 0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, i, -i}, false},
        {{1.0, -2.0, 0.0, 1.0, -6.0},
         {0.5 - std::sqrt(13.0) / 2.0, 0.5 + std::sqrt(13.0) / 2.0, Complex(0.5, std::sqrt(7.0) / 2.0),
          Complex(0.5, -std::sqrt(7.0) / 2.0)},
         false},
        // x = y + 1/4 with y^4 - 9/8 y^2 - 111/256 = 0.
        {{8.0, -8.0, -6.0, 4.0, -4.0},
         {0.25 - std::sqrt((1.125 + SquareRootOfThree) / 2.0), 0.25 + std::sqrt((1.125 + SquareRootOfThree) / 2.0),
          Complex(0.25, std::sqrt((SquareRootOfThree - 1.125) / 2.0)),
          Complex(0.25, -std::sqrt((SquareRootOfThree - 1.125) / 2.0))},
         false},
    };
    for(EAccuracy accuracy : Accuracies)
        for(const SCase& test : cases)
        {
            CQVArray<Complex> roots;
            const Roots& c = test.coefficients;
            const std::string what = Name(accuracy) + ", " + std::to_string(c[1].real()) + " " +
                                     std::to_string(c[2].real()) + " " + std::to_string(c[4].real());
            ASSERT_EQ(CEquation::SolveQuartic(c[0], c[1], c[2], c[3], c[4], &roots, accuracy), EResult_OK) << what;
            // A fourfold root is only known to the fourth root of the rounding error.
            const double tolerance = c[1] == -4.0 ? 1e-3 : 1e-13;
            if(test.ordered)
                ExpectRootsInOrder(ListOf(roots), test.roots, tolerance, what);
            else
                ExpectSameRoots(ListOf(roots), test.roots, tolerance, what);
        }
    CQVArray<Complex> roots;
    ASSERT_EQ(CEquation::SolveQuartic(std::ldexp(1.0, -52), 1.0, -6.0, 11.0, -6.0, &roots), EResult_OK);
    EXPECT_EQ(roots.GetCount(), 4);
}

TEST(CEquation, DurandKernerIteration)
{
    for(EAccuracy accuracy : Accuracies)
    {
        const std::string what = Name(accuracy);
        // x^5 - 1: the seed 1 is a root and stays exactly 1; the others grow from (1+i)^k.
        CQVArray<Complex> roots;
        ASSERT_EQ(
            CEquation::Solve(ArrayOf({-1.0, 0.0, 0.0, 0.0, 0.0, 1.0}), &roots, ECoefficientOrder_Ascending, accuracy),
            EResult_OK)
            << what;
        Roots fifth;
        for(int k = 0; k < 5; ++k)
            fifth.push_back(std::polar(1.0, 2.0 * M_PI * k / 5.0));
        ASSERT_EQ(roots.GetCount(), 5) << what;
        EXPECT_EQ(roots[0], Complex(1.0, 0.0)) << what;
        ExpectSameRoots(ListOf(roots), fifth, 1e-13, what);

        // x^5: a multiple root is returned once per multiplicity, as close as the convergence test allows.
        ASSERT_EQ(
            CEquation::Solve(ArrayOf({0.0, 0.0, 0.0, 0.0, 0.0, 1.0}), &roots, ECoefficientOrder_Ascending, accuracy),
            EResult_OK)
            << what;
        ASSERT_EQ(roots.GetCount(), 5) << what;
        for(const Complex& root : ListOf(roots))
            EXPECT_LT(std::abs(root), 1e-6) << what;

        // (x - 1)^5 converges only linearly, and its fivefold root is known only to the fifth root of
        // the rounding error: in double and 113 bits the changes never fall below the tolerance, and the
        // last iterates come back. 237 bits reach it.
        const CResult fivefold = CEquation::Solve(ArrayOf({-1.0, 5.0, -10.0, 10.0, -5.0, 1.0}), &roots,
                                                  ECoefficientOrder_Ascending, accuracy);
        EXPECT_EQ(fivefold, accuracy == EAccuracy_Octuple ? EResult_OK : EResult_PartialOK) << what;
        ASSERT_EQ(roots.GetCount(), 5) << what;
        for(const Complex& root : ListOf(roots))
            EXPECT_LT(std::abs(root - 1.0), 1e-2) << what;

        // A NaN coefficient stops the iteration at once.
        EXPECT_EQ(CEquation::Solve(ArrayOf({1.0, Complex(NaN, 0.0), 0.0, 0.0, 0.0, 1.0}), &roots,
                                   ECoefficientOrder_Ascending, accuracy),
                  EResult_OutOfRange)
            << what;
        EXPECT_TRUE(roots.IsEmpty()) << what;
    }
}

TEST(CEquation, HighDegreesStayFinite)
{
    // Degrees above 45 start from a circle sized by the coefficients: the powers of 1 + i would overflow.
    struct SCase
    {
        int degree;
        double constant;
    };
    const SCase cases[] = {{46, -1.0}, {50, -1.0}, {60, -1e200}, {60, 1e-200}, {80, -3.0}};
    for(EAccuracy accuracy : Accuracies)
        for(const SCase& test : cases)
        {
            if(accuracy != EAccuracy_Double && test.degree > 60)
                continue; // slow in the wide types, and nothing they would show differently
            Roots coefficients(static_cast<size_t>(test.degree) + 1, 0.0);
            coefficients.front() = test.constant;
            coefficients.back() = 1.0;
            CQVArray<Complex> roots;
            const std::string what = Name(accuracy) + ", degree " + std::to_string(test.degree);
            ASSERT_EQ(CEquation::Solve(ArrayOf(coefficients), &roots, ECoefficientOrder_Ascending, accuracy),
                      EResult_OK)
                << what;
            Roots expected;
            const double radius = std::pow(std::abs(test.constant), 1.0 / test.degree);
            const double offset = test.constant < 0.0 ? 0.0 : M_PI / test.degree;
            for(int k = 0; k < test.degree; ++k)
                expected.push_back(std::polar(radius, offset + 2.0 * M_PI * k / test.degree));
            EXPECT_LT(MatchRoots(ListOf(roots), expected), 1e-12 * std::max(1.0, radius)) << what;
        }
}

TEST(CEquation, RandomPolynomialsAgreeWithNumpyAndMpmath)
{
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<SPolynomial> polynomials;
    std::vector<EAccuracy> accuracies;
    auto add = [&](Roots coefficients, EAccuracy accuracy) {
        polynomials.push_back({accuracy == EAccuracy_Double ? "numpy" : "mpmath", std::move(coefficients)});
        accuracies.push_back(accuracy);
    };
    for(int degree = 1; degree <= 60; ++degree)
        for(bool complexCoefficients : {false, true})
        {
            // The wide types (and mpmath) cost much more time; a few degrees show their agreement, one
            // of them above the degree from which the iteration scales the polynomial.
            std::vector<EAccuracy> chosen = {EAccuracy_Double};
            if(degree <= 6 || degree == 12 || degree == 25 || degree == 47)
                chosen.push_back(complexCoefficients ? EAccuracy_Octuple : EAccuracy_Quadruple);
            for(EAccuracy accuracy : chosen)
            {
                Roots coefficients;
                for(int k = 0; k <= degree; ++k)
                    coefficients.emplace_back(uniform(random), complexCoefficients ? uniform(random) : 0.0);
                add(coefficients, accuracy);
            }
        }
    for(EAccuracy accuracy : Accuracies)
        for(int sample = 0; sample < 8; ++sample)
        {
            // Cubics with M = 3C - B^2 = 0 (N of either sign), and biquadratic quartics.
            const Complex a(uniform(random), 0.0);
            const Complex B(2.0 * uniform(random), sample % 2 ? uniform(random) : 0.0);
            add({a * uniform(random), a * B * B / 3.0, a * B, a}, accuracy);
            add({uniform(random), 0.0, 5.0 * uniform(random), 0.0, uniform(random)}, accuracy);
        }

    const std::vector<Roots> references = ReferenceRoots(polynomials);
    ASSERT_EQ(references.size(), polynomials.size());
    size_t unanswered = 0;
    for(size_t p = 0; p < polynomials.size(); ++p)
    {
        if(references[p].empty())
        {
            ++unanswered; // mpmath did not converge; nothing to compare with
            continue;
        }
        CQVArray<Complex> roots;
        const CResult result =
            CEquation::Solve(ArrayOf(polynomials[p].coefficients), &roots, ECoefficientOrder_Ascending, accuracies[p]);
        const std::string what = Name(accuracies[p]) + ", degree " +
                                 std::to_string(polynomials[p].coefficients.size() - 1) + ", polynomial " +
                                 std::to_string(p);
        EXPECT_EQ(result, EResult_OK) << what;
        EXPECT_LT(MatchRoots(ListOf(roots), references[p]), 1e-9) << what;
    }
    EXPECT_LE(unanswered, 2u);
}
