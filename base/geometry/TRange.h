// An axis-aligned box in the plane given by its low and high corners.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"
#include "TPoint.h"
#include "TRect.h"

namespace PixoriaLib
{
namespace Base
{
// lower, then upper (lower.x, lower.y, upper.x, upper.y). Read as a closed box by the range trees;
// nothing is validated. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TRange
{
    TPoint<T> lower;
    TPoint<T> upper;

    TRange() {}
    TRange(const TRange& other) = default;

    // In the order lower.x, lower.y, upper.x, upper.y: TRange<double> from double, TRange<float>
    // from float.
    TRange(T lowerX, T lowerY, T upperX, T upperY) requires GeometryCoordinateOneOf<T, float, double>
    {
        lower.x = lowerX;
        lower.y = lowerY;
        upper.x = upperX;
        upper.y = upperY;
    }
    TRange(const TPoint<T>& lower_, const TPoint<T>& upper_) requires std::same_as<T, double> : lower(lower_),
                                                                                                upper(upper_)
    {
    }
    // left, top become lower; right, bottom become upper.
    TRange(const TRect<T>& rect) requires std::same_as<T, float> : TRange(rect.left, rect.top, rect.right, rect.bottom)
    {
    }

    // Assignment answers a constant reference for the four main kinds.
    TRange& operator=(const TRange& other) requires(!GeometryMainKind<T>) = default;
    const TRange& operator=(const TRange& other) requires GeometryMainKind<T>
    {
        lower = other.lower;
        upper = other.upper;
        return *this;
    }

    void Set(const TRange& other) requires GeometryMainKind<T> { *this = other; }
};
} // namespace Base
} // namespace PixoriaLib
