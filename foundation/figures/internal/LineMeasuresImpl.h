// The line's measures, bounds and the transforms that move its ends.
//
// Everything is computed in double, also differences and sums of long long coordinates (which 64-bit
// integers could overflow), and stored back through LineDetail::Store.
#pragma once

#include <algorithm>

#include "CQVQuad.h"
#include "FixedMeasures.h"
#include "LineSupport.h"
#include "RotationAngles.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// value + amount, as the line's moves add: integer types truncate the amount first and add exactly
// (a sum outside the type becomes its minimum), float adds the amount rounded to float in float.
template<typename T>
T AddAmount(T value, double amount)
{
    if constexpr(std::is_integral_v<T>)
    {
        const T step = Base::ConvertToInteger<T>(amount);
        T sum{};
        if(__builtin_add_overflow(value, step, &sum))
            return std::numeric_limits<T>::min();
        return sum;
    }
    else if constexpr(std::is_same_v<T, float>)
    {
        return value + static_cast<float>(amount);
    }
    else
    {
        return value + amount;
    }
}
} // namespace LineDetail

template<typename T>
double CQVLine<T>::GetLength() const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    if(dx == 0.0 && dy == 0.0)
        return 0.0;
    return std::sqrt(dy * dy + dx * dx);
}

template<typename T>
double CQVLine<T>::GetWidth() const
{
    return GetLength();
}

template<typename T>
double CQVLine<T>::GetHeight() const
{
    return 0.0;
}

template<typename T>
double CQVLine<T>::GetArea() const
{
    return 0.0;
}

// The closed path there and back.
template<typename T>
double CQVLine<T>::GetPerimeter() const
{
    return GetLength() * 2.0;
}

template<typename T>
double CQVLine<T>::GetAngle() const
{
    if(!IsValid())
        return LineDetail::Infinity;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    return std::atan2(e.y2 - e.y1, e.x2 - e.x1) * LineDetail::DegreesPerRadian;
}

template<typename T>
int CQVLine<T>::GetWindingDirection() const
{
    if(start.x < end.x || (!(end.x < start.x) && start.y < end.y))
        return -1;
    return 1;
}

template<typename T>
long long CQVLine<T>::GetVertexCountRecursive(EIncludingRegionType type) const
{
    return type == EIncludingRegionType_Exclude ? 0 : 2;
}

template<typename T>
CResult CQVLine<T>::GetVertexCount(CQVFigureArray* result, EIncludingRegionType type, bool) const
{
    return DeliverVertexCount(GetVertexCountRecursive(type), result);
}

template<typename T>
CResult CQVLine<T>::GetDiameter(double* diameter, int, int) const
{
    return DeliverDiameter(0.0, diameter);
}

// Per axis the midpoint, or the start's coordinate when the two are within 2^-23.
template<typename T>
CResult CQVLine<T>::GetCenter(double& x, double& y) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    x = std::fabs(e.x1 - e.x2) < LineDetail::Epsilon23 ? e.x1 : (e.x1 + e.x2) * 0.5;
    y = std::fabs(e.y1 - e.y2) < LineDetail::Epsilon23 ? e.y1 : (e.y1 + e.y2) * 0.5;
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::GetCenterOfGravity(double& x, double& y) const
{
    return GetCenter(x, y);
}

template<typename T>
CResult CQVLine<T>::GetBoundaryRect(double& left, double& top, double& right, double& bottom) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double half = IsOutlineMode() ? GetOutlineThickness() * 0.5 : 0.0;
    left = std::min(e.x1, e.x2) - half;
    top = std::min(e.y1, e.y2) - half;
    right = std::max(e.x1, e.x2) + half;
    bottom = std::max(e.y1, e.y2) + half;
    return EResult_OK;
}

// The end follows the moved start by the old vector, so an integer line keeps its vector even when
// the offset has a fraction.
template<typename T>
CResult CQVLine<T>::Offset(double dx, double dy) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    start.x = LineDetail::Store<T>(e.x1 + dx);
    start.y = LineDetail::Store<T>(e.y1 + dy);
    end.x = LineDetail::Store<T>((e.x2 - e.x1) + static_cast<double>(start.x));
    end.y = LineDetail::Store<T>((e.y2 - e.y1) + static_cast<double>(start.y));
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Multiply(double fx, double fy) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    SetEnds(e.x1 * fx, e.y1 * fy, e.x2 * fx, e.y2 * fy);
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Inflate(double left, double top, double right, double bottom) const
{
    if(!IsValid())
        return EResult_InvalidObject;
    using LineDetail::AddAmount;
    // Equal x (or y) gives the start the role of the smaller end.
    if(end.x < start.x)
    {
        start.x = AddAmount(start.x, right);
        end.x = AddAmount(end.x, -left);
    }
    else
    {
        start.x = AddAmount(start.x, -left);
        end.x = AddAmount(end.x, right);
    }
    if(end.y < start.y)
    {
        start.y = AddAmount(start.y, bottom);
        end.y = AddAmount(end.y, -top);
    }
    else
    {
        start.y = AddAmount(start.y, -top);
        end.y = AddAmount(end.y, bottom);
    }
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Scale(double pivotX, double pivotY, double ratioX, double ratioY) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    SetEnds((e.x1 - pivotX) * ratioX + pivotX, (e.y1 - pivotY) * ratioY + pivotY, (e.x2 - pivotX) * ratioX + pivotX,
            (e.y2 - pivotY) * ratioY + pivotY);
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Rotate(double angle, double pivotX, double pivotY) const
{
    if(angle == 0.0)
        return EResult_OK;
    double sine = 0.0;
    double cosine = 1.0;
    RotationSineCosine(angle, sine, cosine);
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const auto turnX = [&](double x, double y) { return (x - pivotX) * cosine + pivotX - (y - pivotY) * sine; };
    const auto turnY = [&](double x, double y) { return (x - pivotX) * sine + pivotY + (y - pivotY) * cosine; };
    SetEnds(turnX(e.x1, e.y1), turnY(e.x1, e.y1), turnX(e.x2, e.y2), turnY(e.x2, e.y2));
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Flip(EFigureFlipDirection direction, double pivotX, double pivotY) const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    if(direction & EFigureFlipDirection_Horizontal)
    {
        start.x = LineDetail::Store<T>((pivotX - e.x1) + pivotX);
        end.x = LineDetail::Store<T>((pivotX - e.x2) + pivotX);
    }
    if(direction & EFigureFlipDirection_Vertical)
    {
        start.y = LineDetail::Store<T>((pivotY - e.y1) + pivotY);
        end.y = LineDetail::Store<T>((pivotY - e.y2) + pivotY);
    }
    return EResult_OK;
}

// The start moves back by first and the end forward by third along the segment; second and fourth
// belong to figures with two axes. A change that would leave no positive length is refused: the
// line stays as it was.
template<typename T>
CResult CQVLine<T>::Extend(double first, double, double third, double) const
{
    if(first == 0.0 && third == 0.0)
        return EResult_OK;
    if(GetLength() + (first + third) <= 0.0)
        return EResult_InvalidParameter;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double theta = std::atan2(e.y2 - e.y1, e.x2 - e.x1);
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    using LineDetail::AddAmount;
    start.x = AddAmount(start.x, -(cosine * first));
    start.y = AddAmount(start.y, -(sine * first));
    end.x = AddAmount(end.x, cosine * third);
    end.y = AddAmount(end.y, sine * third);
    return EResult_OK;
}

// The rectangle along the segment, whose width is the length and whose height is 0 (the band of the
// outline in outline mode): corners start, end, end, start.
template<typename T>
CResult CQVLine<T>::GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const
{
    if(!quad)
        return EResult_NullPointer;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double half = IsOutlineMode() ? GetOutlineThickness() * 0.5 : 0.0;
    CQVPoint<double> along = GetUnitDirection();
    if(along.x == 0.0 && along.y == 0.0)
        along.Set(1.0, 0.0);
    const double ux = along.x * half;
    const double uy = along.y * half;
    quad->points[0].Set(e.x1 - ux + uy, e.y1 - uy - ux);
    quad->points[1].Set(e.x2 + ux + uy, e.y2 + uy - ux);
    quad->points[2].Set(e.x2 + ux - uy, e.y2 + uy + ux);
    quad->points[3].Set(e.x1 - ux - uy, e.y1 - uy + ux);
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
