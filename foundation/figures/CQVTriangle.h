// The triangle figure: three corners in the coordinate type T, in the order 0, 1, 2.
//
// For now the class holds its corners and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the triangle's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVTriangle : public CQVFigure
{
public:
    static constexpr int CornerCount = 3;

    // Three corners at (0, 0).
    CQVTriangle();
    template<typename U>
    CQVTriangle(const CQVPoint<U>& p0, const CQVPoint<U>& p1, const CQVPoint<U>& p2) : CQVTriangle()
    {
        points[0].Set(p0.x, p0.y);
        points[1].Set(p1.x, p1.y);
        points[2].Set(p2.x, p2.y);
    }
    // Corners converted and the attribute object copied; a null pointer leaves the default.
    template<typename U>
    explicit CQVTriangle(const CQVTriangle<U>* other) : CQVTriangle()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVTriangle(const CQVTriangle<U>& other) : CQVTriangle()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVTriangle)

    template<typename U>
    void Assign(const CQVTriangle<U>& other) const
    {
        CQVFigure::Set(&other);
        for(int i = 0; i < CornerCount; ++i)
            points[i].Set(other.points[i].x, other.points[i].y);
    }

    CQVPoint<T> points[CornerCount];
};

#define PIXORIA_EXTERN_TRIANGLE(T) extern template class CQVTriangle<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_TRIANGLE)
#undef PIXORIA_EXTERN_TRIANGLE
} // namespace Foundation
} // namespace PixoriaLib
