// A solid between two quadrilaterals (a hexahedron).
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint3.h"
#include "TQuad3.h"

namespace PixoriaLib
{
namespace Base
{
// quads[0] and quads[1], eight points in all. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TQuadrilateralSolid3
{
    TQuad3<T> quads[2];

    TQuadrilateralSolid3() {}
    TQuadrilateralSolid3(const TQuadrilateralSolid3& other) = default;
    TQuadrilateralSolid3& operator=(const TQuadrilateralSolid3& other) = default;

    // The first four points form quads[0], the other four quads[1].
    TQuadrilateralSolid3(const TPoint3<T>& p0, const TPoint3<T>& p1, const TPoint3<T>& p2, const TPoint3<T>& p3,
                         const TPoint3<T>& p4, const TPoint3<T>& p5, const TPoint3<T>& p6,
                         const TPoint3<T>& p7) requires GeometryMainKind<T>
        : quads{TQuad3<T>(p0, p1, p2, p3), TQuad3<T>(p4, p5, p6, p7)}
    {
    }
    TQuadrilateralSolid3(const TQuad3<T>& first, const TQuad3<T>& second) requires GeometryMainKind<T>
        : quads{first, second}
    {
    }
};
} // namespace Base
} // namespace PixoriaLib
