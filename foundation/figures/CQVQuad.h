// The quadrilateral figure: four corners in the coordinate type T, in the order 0, 1, 2, 3.
//
// For now the class holds its corners and converts between coordinate types; the rest of the figure
// interface answers the root's defaults until the quadrilateral's own operations join it.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVQuad : public CQVFigure
{
public:
    static constexpr int CornerCount = 4;

    // Four corners at (0, 0).
    CQVQuad();
    template<typename U>
    CQVQuad(const CQVPoint<U>& p0, const CQVPoint<U>& p1, const CQVPoint<U>& p2, const CQVPoint<U>& p3) : CQVQuad()
    {
        points[0].Set(p0.x, p0.y);
        points[1].Set(p1.x, p1.y);
        points[2].Set(p2.x, p2.y);
        points[3].Set(p3.x, p3.y);
    }
    // Corners converted and the attribute object copied; a null pointer leaves the default.
    template<typename U>
    explicit CQVQuad(const CQVQuad<U>* other) : CQVQuad()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVQuad(const CQVQuad<U>& other) : CQVQuad()
    {
        Assign(other);
    }
    PIXORIA_DECLARE_FIGURE_KIND(CQVQuad)

    template<typename U>
    void Assign(const CQVQuad<U>& other) const
    {
        CQVFigure::Set(&other);
        for(int i = 0; i < CornerCount; ++i)
            points[i].Set(other.points[i].x, other.points[i].y);
    }

    CQVPoint<T> points[CornerCount];
};

#define PIXORIA_EXTERN_QUAD(T) extern template class CQVQuad<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_QUAD)
#undef PIXORIA_EXTERN_QUAD
} // namespace Foundation
} // namespace PixoriaLib
