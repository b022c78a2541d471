// A segment in space.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint3.h"

namespace PixoriaLib
{
namespace Base
{
// points[0] is the first end, points[1] the second. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TLine3
{
    TPoint3<T> points[2];

    TLine3() {}
    TLine3(const TLine3& other) = default;

    // Assignment answers a constant reference for the four main kinds.
    TLine3& operator=(const TLine3& other) requires(!GeometryMainKind<T>) = default;
    const TLine3& operator=(const TLine3& other) requires GeometryMainKind<T>
    {
        points[0] = other.points[0];
        points[1] = other.points[1];
        return *this;
    }
};
} // namespace Base
} // namespace PixoriaLib
