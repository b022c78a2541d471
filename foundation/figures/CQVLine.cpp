// The members of CQVLine<T> are in internal/Line*Impl.h, compiled once per coordinate type by the
// build; this source holds the line figure's free operations.
#include "CQVLine.h"

#include <cmath>

#include "CQVPointArray.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr double Epsilon23 = 1.1920928955078125e-7;

// The perpendicular to the step from first to second through its middle, pointing to the side of the
// step that the offset (-50, -50) lies on.
CQVLine<double> CutAcross(const CQVPoint<double>& first, const CQVPoint<double>& second)
{
    const CQVLine<double> step(first, second);
    const CQVLine<double> shifted(first - 50, second - 50);
    double a = 0.0, b = 0.0, c = 0.0;
    shifted.GetLineEquation(&a, &b, &c);
    const CQVLine<double> parallel(a, b, c);
    const CQVPoint<double> middle = step.GetCenter();
    return CQVLine<double>(middle, parallel.GetProjection(middle));
}
} // namespace

CResult GetControlPointGridSize(const CQVPointArray* points, CQVPoint<int>* size)
{
    const long long count = points->GetCount();
    if(count < 4)
        return EResult_UnknownError;
    const auto point = [&](long long index) -> const CQVPoint<double>& { return *points->GetAt(index); };
    CQVLine<double> cut = CutAcross(point(0), point(1));
    const int side = cut.GetPointSide(point(1));
    long long columns = -1;
    for(long long i = 2; i < count; ++i)
    {
        if(cut.GetPointSide(point(i)) != side)
        {
            columns = i;
            break;
        }
        cut = CutAcross(point(i - 1), point(i));
    }
    const long long rows = count / columns;
    if(static_cast<double>(count) / static_cast<double>(columns) - static_cast<double>(rows) > Epsilon23 ||
       columns < 2 || rows < 2)
        return EResult_InvalidData;
    size->x = static_cast<int>(columns);
    size->y = static_cast<int>(rows);
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
