// The figures every geometry is made of: straight and cubic segments in double precision.
#pragma once

#include <vector>

#include "CVectorCanvas.h"
#include "CVectorPath.h"
#include "DrawTypes.h"

namespace PixoriaLib
{
namespace Draw
{
struct SGeometrySegment
{
    bool cubic = false;
    SPointD control1{};
    SPointD control2{};
    SPointD end{};
};

struct SGeometryFigure
{
    SPointD start{};
    std::vector<SGeometrySegment> segments;
    bool filled = true;
    bool closed = false;
};

inline SMatrix2D ToMatrix2D(const SMatrix3x2F* matrix)
{
    if(matrix == nullptr)
    {
        return SMatrix2D();
    }
    return SMatrix2D{matrix->m11, matrix->m12, matrix->m21, matrix->m22, matrix->dx, matrix->dy};
}

inline EFillRule ToFillRule(EFillMode mode)
{
    return mode == EFillMode::Winding ? EFillRule::Winding : EFillRule::EvenOdd;
}

void TransformFigure(SGeometryFigure& figure, const SMatrix2D& matrix);
// A path of the figures; with filledOnly, hollow figures are left out. Open figures stay open.
CVectorPath FiguresToPath(const std::vector<SGeometryFigure>& figures, bool filledOnly);
// Polylines of the figures, within tolerance of the curves.
std::vector<SPolyline> FlattenFigures(const std::vector<SGeometryFigure>& figures, double tolerance, bool filledOnly);
// The cubic segments of an endpoint arc from start.
void AppendArc(SPointD start, const SArcSegment& arc, std::vector<SGeometrySegment>& segments);
} // namespace Draw
} // namespace PixoriaLib
