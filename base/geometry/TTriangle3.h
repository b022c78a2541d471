// A triangle in space.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint3.h"

namespace PixoriaLib
{
namespace Base
{
// Three corners in order. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TTriangle3
{
    TPoint3<T> points[3];

    TTriangle3() {}
    TTriangle3(const TTriangle3& other) = default;
    TTriangle3& operator=(const TTriangle3& other) = default;

    void Set(const TPoint3<T>& p0, const TPoint3<T>& p1, const TPoint3<T>& p2) requires GeometryMainKind<T>
    {
        points[0] = p0;
        points[1] = p1;
        points[2] = p2;
    }
};
} // namespace Base
} // namespace PixoriaLib
