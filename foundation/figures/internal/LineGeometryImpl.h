// The line's geometry: its equation, the long line through it, its normal and direction, sides,
// distances and projections of points, angles, circumcentres and positions along the segment.
//
// Each family has one master taking a CQVPoint<double> or a CQVLine<double>; the forms of the other
// types convert their argument with the converting constructors (a null pointer becoming the origin
// or the line at the origin) and call it.
#pragma once

#include <algorithm>

#include "LineSupport.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// The line through (x1, y1) and (x2, y2) laid across the 31-bit range, each end then moved 2 units
// inside it; the line at the origin when the two points coincide.
inline CQVLine<double> LongLine(double x1, double y1, double x2, double y2)
{
    const double a = y2 - y1;
    const double b = -(x2 - x1);
    const double c = -(a * x1 + b * y1);
    CQVLine<double> line;
    line.Set(a, b, c);
    const CQVPoint<double> inward = line.GetUnitDirection() * 2;
    line.start += inward;
    line.end -= inward;
    return line;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::GetLineEquation(double* a, double* b, double* c) const
{
    if(!a || !b || !c)
        return EResult_UnknownError;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    *a = e.y2 - e.y1;
    *b = -(e.x2 - e.x1);
    *c = -(*a * e.x1 + *b * e.y1);
    return EResult_OK;
}

template<typename T>
CQVLine<double> CQVLine<T>::GetInfiniteLine() const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    return LineDetail::LongLine(e.x1, e.y1, e.x2, e.y2);
}

template<typename T>
CQVPoint<double> CQVLine<T>::GetUnitDirection() const
{
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    if(dx == 0.0 && dy == 0.0)
        return CQVPoint<double>(0.0, 0.0);
    const double length = std::sqrt(dy * dy + dx * dx);
    return CQVPoint<double>(dx / length, dy / length);
}

// The direction turned a quarter: (dy, -dx) of unit length.
template<typename T>
CQVPoint<double> CQVLine<T>::GetUnitNormal() const
{
    const CQVPoint<double> direction = GetUnitDirection();
    return CQVPoint<double>(direction.y, 0.0 - direction.x);
}

template<typename T>
int CQVLine<T>::GetPointSide(double x, double y) const
{
    if(!IsValid() || !std::isfinite(x) || !std::isfinite(y))
        return 0;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double cross = (e.x1 - x) * e.y2 + (e.x2 - e.x1) * y + (x - e.x2) * e.y1;
    if(cross > LineDetail::Epsilon52)
        return -1;
    if(cross < -LineDetail::Epsilon52)
        return 1;
    return 0;
}

template<typename T>
int CQVLine<T>::GetPointSide(const CQVPoint<double>& point) const
{
    return GetPointSide(point.x, point.y);
}

template<typename T>
int CQVLine<T>::GetPointSide(const CQVPoint<double>* point) const
{
    return point ? GetPointSide(point->x, point->y) : 0;
}

// The forms of a family over the other point or line types, and over the plain points: the argument
// converted to double coordinates (a null pointer becomes the origin), then the master.
#define PIXORIA_LINE_CONVERTING_FORMS(Return, Name, Kind, Master)                                                      \
    template<typename T>                                                                                               \
    Return CQVLine<T>::Name(const Master& other) const                                                                 \
    {                                                                                                                  \
        return Name(&other);                                                                                           \
    }                                                                                                                  \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Kind<float>, Master)                                                    \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Kind<long long>, Master)                                                \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Kind<int>, Master)

#define PIXORIA_LINE_CONVERTING_FORM(Return, Name, Argument, Master)                                                   \
    template<typename T>                                                                                               \
    Return CQVLine<T>::Name(const Argument* other) const                                                               \
    {                                                                                                                  \
        const Master converted(other);                                                                                 \
        return Name(&converted);                                                                                       \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Return CQVLine<T>::Name(const Argument& other) const                                                               \
    {                                                                                                                  \
        const Master converted(other);                                                                                 \
        return Name(&converted);                                                                                       \
    }

// The plain points: all four types converted, a null pointer becoming the origin.
#define PIXORIA_LINE_PLAIN_POINT_FORMS(Return, Name)                                                                   \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Base::TPoint<double>, CQVPoint<double>)                                 \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Base::TPoint<float>, CQVPoint<double>)                                  \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Base::TPoint<long long>, CQVPoint<double>)                              \
    PIXORIA_LINE_CONVERTING_FORM(Return, Name, Base::TPoint<int>, CQVPoint<double>)

// Distance from the infinite line through the segment; NaN for coincident ends.
template<typename T>
double CQVLine<T>::GetDistance(const CQVPoint<double>* point) const
{
    if(!point)
        return LineDetail::Infinity;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    return std::fabs(e.x2 * e.y1 - e.x1 * e.y2 + dy * point->x - dx * point->y) / std::sqrt(dy * dy + dx * dx);
}
PIXORIA_LINE_CONVERTING_FORMS(double, GetDistance, CQVPoint, CQVPoint<double>)
PIXORIA_LINE_PLAIN_POINT_FORMS(double, GetDistance)

// The foot of the perpendicular, when it falls on the segment with a margin of 2^-23 in its
// parameter; the start for a segment of length 0.
template<typename T>
CQVPoint<double> CQVLine<T>::GetProjection(const CQVPoint<double>* point) const
{
    CQVPoint<double> result = LineDetail::InvalidPoint();
    double x = 0.0;
    double y = 0.0;
    if(point && LineDetail::ProjectOnto(LineDetail::EndsOf(*this), point->x, point->y, x, y))
        result.Set(x, y);
    return result;
}
PIXORIA_LINE_CONVERTING_FORMS(CQVPoint<double>, GetProjection, CQVPoint, CQVPoint<double>)
PIXORIA_LINE_CONVERTING_FORM(CQVPoint<double>, GetProjection, Base::TPoint<float>, CQVPoint<double>)
PIXORIA_LINE_CONVERTING_FORM(CQVPoint<double>, GetProjection, Base::TPoint<long long>, CQVPoint<double>)
PIXORIA_LINE_CONVERTING_FORM(CQVPoint<double>, GetProjection, Base::TPoint<int>, CQVPoint<double>)

// A plain double point is read as it is; null gives the invalid point.
template<typename T>
CQVPoint<double> CQVLine<T>::GetProjection(const Base::TPoint<double>* point) const
{
    if(!point)
        return LineDetail::InvalidPoint();
    const CQVPoint<double> converted(point->x, point->y);
    return GetProjection(&converted);
}

template<typename T>
CQVPoint<double> CQVLine<T>::GetProjection(const Base::TPoint<double>& point) const
{
    return GetProjection(&point);
}

// The signed angle at this line's end from the ray back to the start to the other line's direction.
template<typename T>
double CQVLine<T>::GetAngle(const CQVLine<double>* other) const
{
    if(!other || !other->IsValid() || !IsValid())
        return LineDetail::Infinity;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const LineDetail::SEnds o = LineDetail::EndsOf(*other);
    const double ux = e.x1 - e.x2;
    const double uy = e.y1 - e.y2;
    const double vx = (e.x2 - o.x1) + (o.x2 - e.x2);
    const double vy = (e.y2 - o.y1) + (o.y2 - e.y2);
    const double cross = ux * vy - uy * vx;
    const double dot = uy * vy + ux * vx;
    return std::atan2(cross, dot) * LineDetail::DegreesPerRadian;
}
PIXORIA_LINE_CONVERTING_FORMS(double, GetAngle, CQVLine, CQVLine<double>)

// The signed angle at this line's end from the ray to the start to the ray to the point.
template<typename T>
double CQVLine<T>::GetAngle(const CQVPoint<double>* point) const
{
    if(!point || !point->IsValid() || !IsValid())
        return LineDetail::Infinity;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    const double ux = e.x1 - e.x2;
    const double uy = e.y1 - e.y2;
    const double wx = point->x - e.x2;
    const double wy = point->y - e.y2;
    const double cross = ux * wy - uy * wx;
    const double dot = uy * wy + ux * wx;
    return std::atan2(cross, dot) * LineDetail::DegreesPerRadian;
}
PIXORIA_LINE_CONVERTING_FORMS(double, GetAngle, CQVPoint, CQVPoint<double>)

// The centre of the circle through the point and both ends, by the point's own three-point rule.
template<typename T>
CQVPoint<double> CQVLine<T>::GetCircumcenter(const CQVPoint<double>* point) const
{
    if(!point)
        return LineDetail::InvalidPoint();
    const CQVPoint<double> first(start.x, start.y);
    const CQVPoint<double> second(end.x, end.y);
    return point->GetCircumcenter(&first, &second);
}
PIXORIA_LINE_CONVERTING_FORMS(CQVPoint<double>, GetCircumcenter, CQVPoint, CQVPoint<double>)

template<typename T>
CQVPoint<double> CQVLine<T>::GetPointAtPosition(double position) const
{
    CQVPoint<double> result = LineDetail::InvalidPoint();
    if(position < 0.0 || position > 1.0)
        return result;
    const LineDetail::SEnds e = LineDetail::EndsOf(*this);
    result.Set((e.x2 - e.x1) * position + e.x1, (e.y2 - e.y1) * position + e.y1);
    return result;
}

namespace LineDetail
{
// Where (px, py) lies along the segment from (x1, y1) to (x2, y2): EResult_DoesNotIntersect off its
// line (a cross product of 2^-23 or more, or two axes that disagree on the position), EResult_OutOfRange
// beyond an end, else EResult_OK with the position clamped to [0, 1].
inline CResult PositionAlong(const SEnds& e, double px, double py, double& position)
{
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    const double cross = dy * px - dx * py - (e.y1 * (-dx) + e.x1 * dy);
    if(!(std::fabs(cross) < Epsilon23))
        return EResult_DoesNotIntersect;
    const bool flatX = std::fabs(dx) < Epsilon23;
    const bool flatY = std::fabs(dy) < Epsilon23;
    double tx = flatX ? 0.0 : (px - e.x1) / dx;
    double ty = flatY ? 0.0 : (py - e.y1) / dy;
    if(flatX && !flatY)
        tx = ty;
    if(flatY && !flatX)
        ty = tx;
    if(!(std::fabs(tx - ty) < 5.9604644775390625e-06))
        return EResult_DoesNotIntersect;
    if(tx < -Epsilon23 || tx > 1.0 + Epsilon23)
        return EResult_OutOfRange;
    position = std::clamp(tx, 0.0, 1.0);
    return EResult_OK;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::GetPositionOfPoint(double x, double y, double* position) const
{
    double found = 0.0;
    const CResult result = LineDetail::PositionAlong(LineDetail::EndsOf(*this), x, y, found);
    if(result.IsOK())
        *position = found;
    return result;
}

template<typename T>
double CQVLine<T>::GetPositionOfPoint(double x, double y) const
{
    double position = LineDetail::NaN;
    GetPositionOfPoint(x, y, &position);
    return position;
}

template<typename T>
CResult CQVLine<T>::GetPositionOfPoint(const CQVPoint<double>* point, double* position) const
{
    return point ? GetPositionOfPoint(point->x, point->y, position) : CResult(EResult_NullPointer);
}

template<typename T>
CResult CQVLine<T>::GetPositionOfPoint(const CQVPoint<double>& point, double* position) const
{
    return GetPositionOfPoint(point.x, point.y, position);
}

template<typename T>
double CQVLine<T>::GetPositionOfPoint(const CQVPoint<double>* point) const
{
    return point ? GetPositionOfPoint(point->x, point->y) : LineDetail::NaN;
}

template<typename T>
double CQVLine<T>::GetPositionOfPoint(const CQVPoint<double>& point) const
{
    return GetPositionOfPoint(point.x, point.y);
}
} // namespace Foundation
} // namespace PixoriaLib
