// A quadrilateral in the plane.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint.h"

namespace PixoriaLib
{
namespace Base
{
// Four corners in order. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TQuad
{
    TPoint<T> points[4];

    TQuad() {}
    TQuad(const TQuad& other) = default;

    // Assignment answers a constant reference for the four main kinds.
    TQuad& operator=(const TQuad& other) requires(!GeometryMainKind<T>) = default;
    const TQuad& operator=(const TQuad& other) requires GeometryMainKind<T>
    {
        for(int i = 0; i < 4; ++i)
            points[i] = other.points[i];
        return *this;
    }

    void Set(const TQuad& other) requires GeometryMainKind<T> { *this = other; }
};
} // namespace Base
} // namespace PixoriaLib
