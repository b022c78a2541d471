// A solid between two triangles (a triangular prism or frustum).
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint3.h"
#include "TTriangle3.h"

namespace PixoriaLib
{
namespace Base
{
// triangles[0] and triangles[1], six points in all. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TTriangularSolid3
{
    TTriangle3<T> triangles[2];

    TTriangularSolid3() {}
    TTriangularSolid3(const TTriangularSolid3& other) = default;
    TTriangularSolid3& operator=(const TTriangularSolid3& other) = default;

    // The first three points form triangles[0], the other three triangles[1].
    TTriangularSolid3(const TPoint3<T>& p0, const TPoint3<T>& p1, const TPoint3<T>& p2, const TPoint3<T>& p3,
                      const TPoint3<T>& p4, const TPoint3<T>& p5) requires GeometryMainKind<T>
    {
        triangles[0].Set(p0, p1, p2);
        triangles[1].Set(p3, p4, p5);
    }
    TTriangularSolid3(const TTriangle3<T>& first, const TTriangle3<T>& second) requires GeometryMainKind<T>
        : triangles{first, second}
    {
    }
};
} // namespace Base
} // namespace PixoriaLib
