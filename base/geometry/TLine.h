// A segment in the plane.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint.h"

namespace PixoriaLib
{
namespace Base
{
// points[0] is the first end, points[1] the second. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TLine
{
    TPoint<T> points[2];

    TLine() {}
    TLine(const TLine& other) = default;

    // Assignment answers a constant reference for the four main kinds.
    TLine& operator=(const TLine& other) requires(!GeometryMainKind<T>) = default;
    const TLine& operator=(const TLine& other) requires GeometryMainKind<T>
    {
        points[0] = other.points[0];
        points[1] = other.points[1];
        return *this;
    }
};
} // namespace Base
} // namespace PixoriaLib
