// The line's relations with other figures: collision, the crossing of two segments, the nearest and
// farthest point pairs, and the arrow figures.
//
// The line answers for another line and for a point itself; every other kind knows its own geometry
// against a line and is asked the mirrored question.
#pragma once

#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "FigureDispatch.h"
#include "IntersectionKernels.h"
#include "LineSupport.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// Collinearity of two parallel lines.
constexpr double Epsilon14 = 2.220446049250313e-14;
// The point test's tolerance on coordinates and slopes.
constexpr double Epsilon10 = 2.220446049250313e-10;
// The point test's margin around the segment's bounds.
constexpr double BoxMargin = 5.9604644775390625e-06;
// The upper end of a parameter range, 1 + 2^-52.
constexpr double UpperParameter = 1.0000000000000002;
} // namespace LineDetail

#define PIXORIA_LINE_ASKS(Kind)                                                                                        \
    template<typename T>                                                                                               \
    bool CQVLine<T>::IsCollision(const Kind* figure) const                                                             \
    {                                                                                                                  \
        return figure && figure->IsCollision(this);                                                                    \
    }

PIXORIA_LINE_ASKS(CQVPointArray)
PIXORIA_LINE_ASKS(CQVFigureArray)
PIXORIA_LINE_ASKS(CQVComplexRegion)
PIXORIA_LINE_ASKS(CQVRegion)
PIXORIA_LINE_ASKS(CQVBezierQuarticCurve)
PIXORIA_LINE_ASKS(CQVBezierCubicCurve)
PIXORIA_LINE_ASKS(CQVBezierQuadraticCurve)
PIXORIA_LINE_ASKS(CQVCubicSpline)
PIXORIA_LINE_ASKS(CQVDoughnut<double>)
PIXORIA_LINE_ASKS(CQVEllipse<double>)
PIXORIA_LINE_ASKS(CQVCircle<double>)
PIXORIA_LINE_ASKS(CQVQuad<double>)
PIXORIA_LINE_ASKS(CQVRoundRect<double>)
PIXORIA_LINE_ASKS(CQVRect<double>)
#undef PIXORIA_LINE_ASKS

// Segments that cross or touch collide (parameters in [-2^-52, 1 + 2^-52]); parallel ones (a cross
// product of the directions below 2^-23) only when they lie on one line and overlap. A segment of
// length 0 collides with no line.
template<typename T>
bool CQVLine<T>::IsCollision(const CQVLine<double>* other) const
{
    using namespace LineDetail;
    if(!other || !IsValid() || !other->IsValid())
        return false;
    const SEnds p = EndsOf(*this);
    const SEnds q = EndsOf(*other);
    const double dx = p.x2 - p.x1;
    const double dy = p.y2 - p.y1;
    const double ex = q.x2 - q.x1;
    const double ey = q.y2 - q.y1;
    const double h = ey * dx - ex * dy;
    if(std::fabs(h) >= Epsilon23)
    {
        const double t = ((p.y1 - q.y1) * dx - (p.x1 - q.x1) * dy) / h;
        if(t < -Epsilon52 || t > UpperParameter)
            return false;
        const double s = ((p.y1 - q.y1) * ex - (p.x1 - q.x1) * ey) / h;
        return s >= -Epsilon52 && s <= UpperParameter;
    }
    const double a1 = dy, b1 = -dx, k1 = -(a1 * p.x1 + b1 * p.y1);
    const double a2 = ey, b2 = -ex, k2 = -(a2 * q.x1 + b2 * q.y1);
    const double m = a1 == 0.0 ? a1 / b1 : b1 / a1;
    const double n = a1 == 0.0 ? a2 / b2 : b2 / a2;
    if(!(std::fabs(m - n) < Epsilon14))
        return false;
    const double w = b1 == 0.0 ? k1 / a1 - k2 / a2 : k1 / b1 - k2 / b2;
    if(!(std::fabs(w) < Epsilon14))
        return false;
    const double squared = dx * dx + dy * dy;
    if(squared < Epsilon52)
    {
        const CQVPoint<double> first(p.x1, p.y1);
        return other->IsCollision(&first);
    }
    const double along2 = ((q.x2 - p.x1) * dx + (q.y2 - p.y1) * dy) / squared;
    const double along1 = ((q.x1 - p.x1) * dx + (q.y1 - p.y1) * dy) / squared;
    return std::min(along1, along2) <= UpperParameter && std::max(along1, along2) >= -Epsilon52;
}

// Within the segment's bounds (with a margin), then on its line: exactly for vertical and horizontal
// lines, otherwise by the slope towards a corner of the bounds.
template<typename T>
bool CQVLine<T>::IsCollision(const CQVPoint<double>* point) const
{
    using namespace LineDetail;
    if(!point || !IsValid() || !point->IsValid())
        return false;
    const SEnds e = EndsOf(*this);
    const double px = point->x;
    const double py = point->y;
    if(px < std::min(e.x1, e.x2) - BoxMargin || px > std::max(e.x1, e.x2) + BoxMargin ||
       py < std::min(e.y1, e.y2) - BoxMargin || py > std::max(e.y1, e.y2) + BoxMargin)
        return false;
    const double dx = e.x2 - e.x1;
    if(std::fabs(dx) < Epsilon10)
        return std::fabs(px - e.x1) < Epsilon10;
    const double dy = e.y2 - e.y1;
    if(std::fabs(dy) < Epsilon10)
        return std::fabs(py - e.y1) < Epsilon10;
    double rx = e.x1;
    double ry = e.y1;
    if(std::fabs(e.x1 - px) < Epsilon10)
    {
        if(std::fabs(e.x2 - px) < Epsilon10)
            return false;
        rx = e.x2;
        ry = e.y2;
    }
    return !(std::fabs(std::fabs(dy / dx) - std::fabs((ry - py) / (rx - px))) > Epsilon10);
}

namespace LineDetail
{
// The crossing of two segments strictly inside both (an end touching the other is no crossing).
inline bool CrossingOf(const SEnds& p, const SEnds& q, double& x, double& y)
{
    const double dx = p.x2 - p.x1;
    const double dy = p.y2 - p.y1;
    const double odx = q.x2 - q.x1;
    const double ody = q.y2 - q.y1;
    const double a = dy, b = -dx, c = -(p.x1 * a + p.y1 * b);
    const double d = ody, e = -odx, f = -(q.x1 * d + q.y1 * e);
    if(!GetIntersectionOfLines(a, b, c, d, e, f, &x, &y))
        return false;
    const double r = std::fabs(dx) >= std::fabs(dy) ? (x - p.x1) / dx : (y - p.y1) / dy;
    const double s = std::fabs(odx) >= std::fabs(ody) ? (x - q.x1) / odx : (y - q.y1) / ody;
    return r > 0.0 && r < 1.0 && s > 0.0 && s < 1.0;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::GetIntersectionPoint(const CQVLine<double>* other, CQVPoint<double>* point) const
{
    if(!other || !point)
    {
        if(point)
            point->MakeFigureInvalid();
        return EResult_NullPointer;
    }
    double x = 0.0;
    double y = 0.0;
    if(!LineDetail::CrossingOf(LineDetail::EndsOf(*this), LineDetail::EndsOf(*other), x, y))
    {
        point->MakeFigureInvalid();
        return EResult_UnknownError;
    }
    point->Set(x, y);
    return EResult_OK;
}

template<typename T>
CQVPoint<double> CQVLine<T>::GetIntersectionPoint(const CQVLine<double>* other) const
{
    CQVPoint<double> point = LineDetail::InvalidPoint();
    if(other)
        GetIntersectionPoint(other, &point);
    return point;
}

#define PIXORIA_LINE_CROSSING_FORMS(U)                                                                                 \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::GetIntersectionPoint(const CQVLine<U>* other, CQVPoint<double>* point) const                   \
    {                                                                                                                  \
        const CQVLine<double> converted(other);                                                                        \
        return GetIntersectionPoint(&converted, point);                                                                \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::GetIntersectionPoint(const CQVLine<U>& other, CQVPoint<double>* point) const                   \
    {                                                                                                                  \
        const CQVLine<double> converted(other);                                                                        \
        return GetIntersectionPoint(&converted, point);                                                                \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CQVPoint<double> CQVLine<T>::GetIntersectionPoint(const CQVLine<U>* other) const                                   \
    {                                                                                                                  \
        const CQVLine<double> converted(other);                                                                        \
        return GetIntersectionPoint(&converted);                                                                       \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CQVPoint<double> CQVLine<T>::GetIntersectionPoint(const CQVLine<U>& other) const                                   \
    {                                                                                                                  \
        const CQVLine<double> converted(other);                                                                        \
        return GetIntersectionPoint(&converted);                                                                       \
    }

PIXORIA_LINE_CROSSING_FORMS(float)
PIXORIA_LINE_CROSSING_FORMS(long long)
PIXORIA_LINE_CROSSING_FORMS(int)
#undef PIXORIA_LINE_CROSSING_FORMS

template<typename T>
CResult CQVLine<T>::GetIntersectionPoint(const CQVLine<double>& other, CQVPoint<double>* point) const
{
    return GetIntersectionPoint(&other, point);
}

template<typename T>
CQVPoint<double> CQVLine<T>::GetIntersectionPoint(const CQVLine<double>& other) const
{
    return GetIntersectionPoint(&other);
}

// The crossing as one point; no crossing leaves the array empty with EResult_UnknownError.
template<typename T>
CResult CQVLine<T>::GetIntersection(const CQVLine<double>* other, CQVFigureArray* result) const
{
    const CQVPoint<double> crossing = GetIntersectionPoint(other);
    if(!result)
        return EResult_UnknownError;
    result->Clear();
    if(!crossing.IsFigureValid())
        return EResult_UnknownError;
    result->PushBack(crossing);
    return EResult_OK;
}

// Containers and curves answer with their own code.
#define PIXORIA_LINE_ASKS_INTERSECTION(Kind)                                                                           \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::GetIntersection(const Kind* figure, CQVFigureArray* result) const                              \
    {                                                                                                                  \
        return figure ? figure->GetIntersection(this, result) : CResult(EResult_NullPointer);                          \
    }

PIXORIA_LINE_ASKS_INTERSECTION(CQVFigureArray)
PIXORIA_LINE_ASKS_INTERSECTION(CQVComplexRegion)
PIXORIA_LINE_ASKS_INTERSECTION(CQVBezierQuarticCurve)
PIXORIA_LINE_ASKS_INTERSECTION(CQVBezierCubicCurve)
PIXORIA_LINE_ASKS_INTERSECTION(CQVBezierQuadraticCurve)
PIXORIA_LINE_ASKS_INTERSECTION(CQVCubicSpline)
PIXORIA_LINE_ASKS_INTERSECTION(CQVRegion)
#undef PIXORIA_LINE_ASKS_INTERSECTION

// Shapes: a partial success counts as success.
#define PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(Kind)                                                                     \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::GetIntersection(const Kind* figure, CQVFigureArray* result) const                              \
    {                                                                                                                  \
        if(!figure || !result)                                                                                         \
            return EResult_NullPointer;                                                                                \
        const CResult answer = figure->GetIntersection(this, result);                                                  \
        return answer.IsOK() ? CResult(EResult_OK) : answer;                                                           \
    }

PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVDoughnut<double>)
PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVEllipse<double>)
PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVCircle<double>)
PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVQuad<double>)
PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVRoundRect<double>)
PIXORIA_LINE_ASKS_SHAPE_INTERSECTION(CQVRect<double>)
#undef PIXORIA_LINE_ASKS_SHAPE_INTERSECTION

namespace LineDetail
{
enum class EExtreme
{
    Minimum,
    Maximum
};

struct SPair
{
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    double Squared() const { return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1); }
};

// The point of the segment nearest to (qx, qy).
inline void NearestOnSegment(const SEnds& e, double qx, double qy, double& nx, double& ny)
{
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    if((qx - e.x1) * dx + (qy - e.y1) * dy <= 0.0)
    {
        nx = e.x1;
        ny = e.y1;
    }
    else if((e.x2 - qx) * dx + (e.y2 - qy) * dy <= 0.0)
    {
        nx = e.x2;
        ny = e.y2;
    }
    else
    {
        const double ux = e.x1 - e.x2;
        const double uy = e.y1 - e.y2;
        const double k1 = ux * e.y1 - uy * e.x1;
        const double k2 = ux * qx + uy * qy;
        const double squared = ux * ux + uy * uy;
        nx = (k2 * ux - k1 * uy) / squared;
        ny = (k1 * ux + k2 * uy) / squared;
    }
}

// The pair of the segment and a point: the nearest point of the segment, or the farther end (the end
// on a tie).
inline SPair PairWithPoint(const SEnds& e, double qx, double qy, EExtreme extreme)
{
    SPair pair{0.0, 0.0, qx, qy};
    if(extreme == EExtreme::Minimum)
    {
        NearestOnSegment(e, qx, qy, pair.x1, pair.y1);
    }
    else
    {
        const double toStart = (qx - e.x1) * (qx - e.x1) + (qy - e.y1) * (qy - e.y1);
        const double toEnd = (qx - e.x2) * (qx - e.x2) + (qy - e.y2) * (qy - e.y2);
        pair.x1 = toStart > toEnd ? e.x1 : e.x2;
        pair.y1 = toStart > toEnd ? e.y1 : e.y2;
    }
    return pair;
}

// The coordinates of a point or the ends of a line of any coordinate type; false for a class that
// does not hold them.
inline bool ReadPoint(const CQVFigure& figure, double& x, double& y)
{
    bool read = false;
    VisitFigure(figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVPoint>)
        {
            x = static_cast<double>(typed->x);
            y = static_cast<double>(typed->y);
            read = true;
        }
    });
    return read;
}

inline bool ReadLine(const CQVFigure& figure, SEnds& ends)
{
    bool read = false;
    VisitFigure(figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVLine>)
        {
            ends = EndsOf(*typed);
            read = true;
        }
    });
    return read;
}

// The farthest pair of ends, the first of equal pairs winning.
inline SPair FarthestEnds(const SEnds& p, const SEnds& q)
{
    const SPair candidates[] = {
        {p.x1, p.y1, q.x1, q.y1}, {p.x1, p.y1, q.x2, q.y2}, {p.x2, p.y2, q.x1, q.y1}, {p.x2, p.y2, q.x2, q.y2}};
    SPair best = candidates[0];
    for(const SPair& candidate : candidates)
    {
        if(candidate.Squared() > best.Squared())
            best = candidate;
    }
    return best;
}

// The nearest pair of two segments: the crossing, or the best of this segment against the other's
// ends and this segment's ends against the other (where two segments that do not cross come closest).
template<typename T>
CResult NearestToLine(const CQVLine<T>& line, const CQVFigure& other, const SEnds& q, SPair& best)
{
    CQVFigureArray crossings;
    line.GetIntersection(&other, &crossings);
    if(crossings.GetCount() > 0)
    {
        const CQVPoint<double> crossing(crossings.GetAt(0));
        best = SPair{crossing.x, crossing.y, crossing.x, crossing.y};
        return EResult_OK;
    }
    const SEnds p = EndsOf(line);
    best = PairWithPoint(p, q.x1, q.y1, EExtreme::Minimum);
    const SPair towardsSecond = PairWithPoint(p, q.x2, q.y2, EExtreme::Minimum);
    if(towardsSecond.Squared() < best.Squared())
        best = towardsSecond;
    for(const CQVPoint<T>* end : {&line.start, &line.end})
    {
        CQVPointArray answer;
        const CResult asked = end->GetPointsOfMinimumDistance(&other, &answer);
        if(asked.IsFail())
            continue;
        if(answer.GetCount() < 2)
            return EResult_NullPointer;
        const SPair pair{answer.GetAt(0)->x, answer.GetAt(0)->y, answer.GetAt(1)->x, answer.GetAt(1)->y};
        if(pair.Squared() < best.Squared())
            best = pair;
    }
    return EResult_OK;
}

// [point on the line, point on the other figure]. Points and lines are answered here; the other
// two-dimensional kinds are asked and their pair turned round; a text label stands for its anchor.
template<typename T>
CResult PointsOfDistance(const CQVLine<T>& line, const CQVFigure* other, CQVPointArray* points, EExtreme extreme)
{
    if(!other)
    {
        if(points)
            points->UpdateContainerInfo();
        return EResult_NullPointer;
    }
    if(!points)
        return EResult_NullPointer;
    points->Clear();
    CResult result = EResult_OK;
    const EFigureDeclType kind = other->GetDeclType();
    const SEnds p = EndsOf(line);
    const auto deliver = [&](const SPair& pair) {
        CQVPointArray::Container& container = *points->GetContainer();
        container.reserve(2);
        container.emplace_back(pair.x1, pair.y1);
        container.emplace_back(pair.x2, pair.y2);
    };
    if(kind == EFigureDeclType_Point)
    {
        double qx = 0.0;
        double qy = 0.0;
        if(ReadPoint(*other, qx, qy))
            deliver(PairWithPoint(p, qx, qy, extreme));
    }
    else if(kind == EFigureDeclType_Line)
    {
        SEnds q{};
        const bool read = ReadLine(*other, q);
        SPair pair;
        if(read && extreme == EExtreme::Maximum)
            pair = FarthestEnds(p, q);
        else if(read)
            result = NearestToLine(line, *other, q, pair);
        deliver(pair);
    }
    else if((kind >= EFigureDeclType_Rect && kind <= EFigureDeclType_BezierQuarticCurve) ||
            kind == EFigureDeclType_Triangle)
    {
        result = extreme == EExtreme::Minimum ? other->GetPointsOfMinimumDistance(&line, points)
                                              : other->GetPointsOfMaximumDistance(&line, points);
        if(result.IsOK() && points->GetCount() == 2)
        {
            CQVPointArray::Container& pair = *points->GetContainer();
            std::swap(pair[0], pair[1]);
        }
    }
    else if(kind == EFigureDeclType_FigureText)
    {
        const CQVPoint<double> anchor(other);
        result = PointsOfDistance(line, &anchor, points, extreme);
    }
    else
    {
        result = EResult_UnsupportedType;
    }
    points->UpdateContainerInfo();
    return result;
}

// The segment, then the barbs: each from the tip to the point length along the segment's direction
// beyond the tip, turned about the tip by the given angles.
template<typename T>
CResult Arrow(const CQVLine<T>& line, double length, CQVFigureArray* arrow, bool headAtEnd, double headAngle,
              bool headAtStart)
{
    if(!arrow)
        return EResult_NullPointer;
    arrow->Clear();
    if(!line.IsValid())
        return EResult_InvalidObject;
    const SEnds e = EndsOf(line);
    arrow->PushBack(CQVLine<double>(e.x1, e.y1, e.x2, e.y2));
    if(std::fabs(length) >= Epsilon52)
    {
        const double theta = line.GetAngle() * RadiansPerDegree;
        const double vx = std::cos(theta) * length;
        const double vy = std::sin(theta) * length;
        const auto barb = [&](double tipX, double tipY, double angle) {
            const CQVPoint<double> tip(tipX, tipY);
            CQVPoint<double> point(tipX + vx, tipY + vy);
            point.Rotate(angle, tipX, tipY);
            arrow->PushBack(CQVLine<double>(tip, point));
        };
        if(headAtEnd)
        {
            barb(e.x2, e.y2, 180.0 - headAngle);
            barb(e.x2, e.y2, headAngle - 180.0);
        }
        if(headAtStart)
        {
            barb(e.x1, e.y1, headAngle);
            barb(e.x1, e.y1, -headAngle);
        }
    }
    arrow->CQVFigure::Set(&line);
    return EResult_OK;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return LineDetail::PointsOfDistance(*this, other, points, LineDetail::EExtreme::Minimum);
}

template<typename T>
CResult CQVLine<T>::GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return LineDetail::PointsOfDistance(*this, other, points, LineDetail::EExtreme::Maximum);
}

template<typename T>
CResult CQVLine<T>::GetArrow(double headLength, CQVFigureArray* arrow, bool headAtEnd, double headAngle,
                             bool headAtStart) const
{
    return LineDetail::Arrow(*this, std::fabs(headLength), arrow, headAtEnd, headAngle, headAtStart);
}

template<typename T>
CResult CQVLine<T>::GetArrow(double headLength, CQVFigureArray& arrow, bool headAtEnd, double headAngle,
                             bool headAtStart) const
{
    return GetArrow(headLength, &arrow, headAtEnd, headAngle, headAtStart);
}

template<typename T>
CQVFigureArray CQVLine<T>::GetArrow(double headLength, bool headAtEnd, double headAngle, bool headAtStart) const
{
    CQVFigureArray arrow;
    GetArrow(headLength, &arrow, headAtEnd, headAngle, headAtStart);
    return arrow;
}

// A negative ratio opens the heads the other way.
template<typename T>
CResult CQVLine<T>::GetArrowByRatio(double ratio, CQVFigureArray* arrow, bool headAtEnd, double headAngle,
                                    bool headAtStart) const
{
    return LineDetail::Arrow(*this, GetLength() * ratio, arrow, headAtEnd, headAngle, headAtStart);
}

template<typename T>
CResult CQVLine<T>::GetArrowByRatio(double ratio, CQVFigureArray& arrow, bool headAtEnd, double headAngle,
                                    bool headAtStart) const
{
    return GetArrowByRatio(ratio, &arrow, headAtEnd, headAngle, headAtStart);
}

template<typename T>
CQVFigureArray CQVLine<T>::GetArrowByRatio(double ratio, bool headAtEnd, double headAngle, bool headAtStart) const
{
    CQVFigureArray arrow;
    GetArrowByRatio(ratio, &arrow, headAtEnd, headAngle, headAtStart);
    return arrow;
}
} // namespace Foundation
} // namespace PixoriaLib
