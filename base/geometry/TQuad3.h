// A quadrilateral in space.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint3.h"

namespace PixoriaLib
{
namespace Base
{
// Four corners in order. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TQuad3
{
    TPoint3<T> points[4];

    TQuad3() {}
    TQuad3(const TQuad3& other) = default;
    TQuad3& operator=(const TQuad3& other) = default;

    TQuad3(const TPoint3<T>& p0, const TPoint3<T>& p1, const TPoint3<T>& p2,
           const TPoint3<T>& p3) requires GeometryMainKind<T> : points{p0, p1, p2, p3}
    {
    }

    void Set(const TPoint3<T>& p0, const TPoint3<T>& p1, const TPoint3<T>& p2,
             const TPoint3<T>& p3) requires GeometryMainKind<T>
    {
        points[0] = p0;
        points[1] = p1;
        points[2] = p2;
        points[3] = p3;
    }
};
} // namespace Base
} // namespace PixoriaLib
