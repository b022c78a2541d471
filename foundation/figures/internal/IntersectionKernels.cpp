#include "IntersectionKernels.h"

#include <cmath>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr double ParallelDeterminant = 2.220446049250313e-10;
} // namespace

// y comes from the equation whose y coefficient is larger in magnitude. A horizontal first line is
// solved with exact tests against 0, so that an almost horizontal second line still meets it.
bool GetIntersectionOfLines(double a1, double b1, double c1, double a2, double b2, double c2, double* x, double* y)
{
    double px = 0.0;
    double py = 0.0;
    if(a1 != 0.0)
    {
        const double determinant = a1 * b2 - b1 * a2;
        if(std::fabs(determinant) < ParallelDeterminant)
            return false;
        px = (b1 * c2 - c1 * b2) / determinant;
        py = std::fabs(b2) >= std::fabs(b1) ? -(px * a2 + c2) / b2 : -(px * a1 + c1) / b1;
    }
    else if(a2 == 0.0 || b1 == 0.0)
    {
        return false;
    }
    else if(b2 == 0.0)
    {
        px = -c2 / a2;
        py = -c1 / b1;
    }
    else
    {
        px = (b1 * c2 - c1 * b2) / (-a2 * b1);
        py = std::fabs(b2) >= std::fabs(b1) ? -(px * a2 + c2) / b2 : -c1 / b1;
    }
    *x = px;
    *y = py;
    return true;
}
} // namespace Foundation
} // namespace PixoriaLib
