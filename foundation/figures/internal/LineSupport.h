// What the members of the line figure share: its tolerances, the conversion of computed values into
// its coordinate type, its ends as doubles, the invalid point and the limits of the long lines that
// stand for infinite ones.
#pragma once

#include <cmath>
#include <limits>

#include "CQVLine.h"
#include "FigureCoordinate.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// Squared lengths, cross products and parameter margins below it count as zero.
constexpr double Epsilon52 = 2.220446049250313e-16;
// Coordinate differences and positions along a segment below it count as equal.
constexpr double Epsilon23 = 1.1920928955078125e-7;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double RadiansPerDegree = 0.017453292519943295;
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The most points (2^24, about 16.8 million) a raster walk, a sampling or a row raster may produce. A
// line laid across the 31-bit range (an infinite line) would otherwise ask for billions.
constexpr long long MaximumPointCount = 1LL << 24;

// A value computed in double, stored in the line's type: integers truncate toward zero, and NaN,
// infinities and values out of range become the type's minimum.
template<typename T>
T Store(double value)
{
    return Base::ConvertCoordinate<T>(value);
}

struct SEnds
{
    double x1;
    double y1;
    double x2;
    double y2;
};

template<typename T>
SEnds EndsOf(const CQVLine<T>& line)
{
    return SEnds{static_cast<double>(line.start.x), static_cast<double>(line.start.y), static_cast<double>(line.end.x),
                 static_cast<double>(line.end.y)};
}

// Both ends at (0, 0) and no attribute objects: what Clear leaves, for the operations (const like every
// change of a figure) that start from a cleared line.
template<typename T>
void Reset(const CQVLine<T>& line)
{
    line.SetEnds(0, 0, 0, 0);
    line.start.FreeFigureAttribute();
    line.end.FreeFigureAttribute();
    line.FreeFigureAttribute();
}

inline CQVPoint<double> InvalidPoint()
{
    CQVPoint<double> point;
    point.MakeFigureInvalid();
    return point;
}

// The foot of the perpendicular from (px, py) on the segment, when it falls on it with a margin of 2^-23
// in its parameter; the start for a segment of length 0. False, and the foot at +infinity, beyond an
// end.
inline bool ProjectOnto(const SEnds& e, double px, double py, double& fx, double& fy)
{
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    const double squared = dy * dy + dx * dx;
    if(std::fabs(squared) < Epsilon52)
    {
        fx = e.x1;
        fy = e.y1;
        return true;
    }
    const double t = ((py - e.y1) * dy + (px - e.x1) * dx) / squared;
    if(t >= -Epsilon23 && t <= 1.0 + Epsilon23)
    {
        fx = e.x1 + t * dx;
        fy = e.y1 + t * dy;
        return true;
    }
    fx = Infinity;
    fy = Infinity;
    return false;
}

// The limits of the 31-bit range in T: -2^30 and 2^30 - 1 (2^30 for float, which cannot hold it).
template<typename T>
T LowerLimit()
{
    T value{};
    Base::CQVBase::GenerateMinInt31(value);
    return value;
}

template<typename T>
T UpperLimit()
{
    T value{};
    Base::CQVBase::GenerateMaxInt31(value);
    return value;
}

} // namespace LineDetail
} // namespace Foundation
} // namespace PixoriaLib
