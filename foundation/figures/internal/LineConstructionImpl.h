// Set of the line from every source: another figure (by its kind), an image, points, plain values,
// coordinates, line coefficients and point lists.
//
// Each coordinate is converted once, when it is stored. A source figure's attributes are copied where
// the source is a figure that stands for the line (a point, a line, a shape, a curve); pairs of points
// and plain values leave the line's attributes as they are.
#pragma once

#include <vector>

#include "CQVBezierCubicCurve.h"
#include "CQVBezierQuadraticCurve.h"
#include "CQVBezierQuarticCurve.h"
#include "CQVCircle.h"
#include "CQVComplexRegion.h"
#include "CQVCubicSpline.h"
#include "CQVDoughnut.h"
#include "CQVEllipse.h"
#include "CQVFigureArray.h"
#include "CQVImage.h"
#include "CQVImagePage.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "CQVRoundRect.h"
#include "FigureDispatch.h"
#include "LineFit.h"
#include "LineGeometryImpl.h"
#include "LineSupport.h"
#include "RotationAngles.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// A copied attribute object: 0 or 1 from the copy count as success.
inline CResult CopiedAttributes(const CQVFigure& line, const CQVFigure& source)
{
    const CResult copied = line.CQVFigure::Set(&source);
    return copied.IsOK() ? CResult(EResult_OK) : copied;
}

// (left, top) to (right, bottom), turned by the rectangle's angle about the stored segment's midpoint,
// with the rectangle's attributes.
template<typename T, typename Rectangle>
void SetFromRectangle(const CQVLine<T>& line, const Rectangle& rect)
{
    line.SetEnds(rect.left, rect.top, rect.right, rect.bottom);
    if(rect.angle != 0.0)
        line.Rotate(rect.angle);
    line.CQVFigure::Set(&rect);
}

// The diagonal of the source's axis-parallel bounding rectangle, with the source's attributes. A
// source that cannot give its bounds passes on its code and leaves the line.
template<typename T>
CResult SetFromBounds(const CQVLine<T>& line, const CQVFigure& source)
{
    CQVRect<double> bounds(0.0, 0.0, 0.0, 0.0, 0.0);
    const CResult found = source.GetBoundaryRect(&bounds);
    if(found.IsFail())
        return found;
    line.SetEnds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    line.CQVFigure::Set(&source);
    return EResult_OK;
}

// Any other kind: the diagonal of its bounds when they are finite.
template<typename T>
CResult SetFromAnyBounds(const CQVLine<T>& line, const CQVFigure& source)
{
    const CQVRect<double> bounds = source.GetBoundaryRect();
    if(!std::isfinite(bounds.left) || !std::isfinite(bounds.top) || !std::isfinite(bounds.right) ||
       !std::isfinite(bounds.bottom) || !std::isfinite(bounds.angle))
        return EResult_UnsupportedFigure;
    SetFromRectangle(line, bounds);
    return CopiedAttributes(line, source);
}

// First and last point of a curve's point list.
template<typename T>
void SetFromEndPoints(const CQVLine<T>& line, const CQVPointArray& points)
{
    const CQVPoint<double>& first = *points.GetAt(0);
    const CQVPoint<double>& last = *points.GetAt(points.GetCount() - 1);
    line.SetEnds(first.x, first.y, last.x, last.y);
}

template<typename T>
CResult SetFromBezier(const CQVLine<T>& line, const CQVPointArray* curve)
{
    if(!curve)
        return EResult_NullPointer;
    if(!curve->IsFigureValid() || curve->GetCount() == 0)
        return EResult_InvalidObject;
    SetFromEndPoints(line, *curve);
    return CopiedAttributes(line, *curve);
}

// The end of a set from a list of points: on success the list's attributes, on failure a cleared line.
template<typename T>
CResult FinishFromList(const CQVLine<T>& line, CResult result, const CQVFigure& list)
{
    if(result.IsOK())
        result = CopiedAttributes(line, list);
    if(result.IsFail())
        Reset(line);
    return result;
}

// Whether a point of a list comes before another in the order that picks the ends of a fitted line:
// ascending x, and for x within 2^-52 ascending y.
inline bool ComesBefore(double ax, double ay, double bx, double by)
{
    if(std::fabs(ax - bx) < Epsilon52)
        return ay < by;
    return ax < bx;
}

// Three or more points: the least-squares line (x over y when every x is the same), laid across the
// 31-bit range and cut to the first and the last projection of the points on it.
template<typename T>
CResult SetFromFit(const CQVLine<T>& line, const std::vector<Base::TPoint<double>>& points)
{
    bool vertical = true;
    for(size_t i = 1; i < points.size() && vertical; ++i)
        vertical = points[i].x == points[i - 1].x;
    double slope = 0.0;
    double intercept = 0.0;
    const CResult fitted = FitStraightLine(points, vertical, slope, intercept);
    if(fitted.IsFail())
        return fitted;
    if(vertical)
        line.SetFromSlopeOnY(slope, intercept);
    else
        line.SetFromSlopeOnX(slope, intercept);
    const SEnds laid = EndsOf(line);
    double firstX = 0.0, firstY = 0.0, lastX = 0.0, lastY = 0.0;
    for(size_t i = 0; i < points.size(); ++i)
    {
        double x = 0.0;
        double y = 0.0;
        ProjectOnto(laid, points[i].x, points[i].y, x, y);
        if(i == 0 || ComesBefore(x, y, firstX, firstY))
        {
            firstX = x;
            firstY = y;
        }
        if(i == 0 || !ComesBefore(x, y, lastX, lastY))
        {
            lastX = x;
            lastY = y;
        }
    }
    line.SetEnds(firstX, firstY, lastX, lastY);
    return EResult_OK;
}

// The points of a list as doubles, in order.
template<typename Point>
std::vector<Base::TPoint<double>> AsDoubles(const std::vector<Point>& points)
{
    std::vector<Base::TPoint<double>> converted;
    converted.reserve(points.size());
    for(const Point& point : points)
        converted.emplace_back(static_cast<double>(point.x), static_cast<double>(point.y));
    return converted;
}
} // namespace LineDetail

// The kind of the figure decides; kinds with no rule of their own give the diagonal of their bounds.
template<typename T>
CResult CQVLine<T>::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    if(figure->GetDeclType() == EFigureDeclType_Unknown)
        return EResult_UnsupportedFigure;
    CResult result = EResult_UnknownError;
    VisitFigure(*figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVFigureText>)
        {
            // The text's anchor as a point of its own: the text's attributes stay with the text.
            using Anchor = decltype(typed->GetPosition());
            const Anchor anchor(typed->GetPosition().x, typed->GetPosition().y);
            result = Set(&anchor);
        }
        else if constexpr(IsKindOf<K, CQVScalar> || IsKindOf<K, CQVTriangle> || std::is_same_v<K, CQVFigure>)
        {
            result = LineDetail::SetFromAnyBounds(*this, *typed);
        }
        else
        {
            result = Set(typed);
        }
    });
    return result;
}

template<typename T>
CResult CQVLine<T>::Set(const Base::CQVImagePage* page) const
{
    if(!page)
        return EResult_UnknownError;
    SetEnds(0, 0, page->GetWidth(), page->GetHeight());
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Set(const Base::CQVImage* image) const
{
    if(!image)
        return EResult_UnknownError;
    SetEnds(0, 0, image->GetWidth(), image->GetHeight());
    return EResult_OK;
}

// The line is cleared first, and again when the points give no line.
template<typename T>
CResult CQVLine<T>::Set(const CQVFigureArray* figures) const
{
    LineDetail::Reset(*this);
    if(!figures)
        return EResult_NullPointer;
    CQVPointArray points;
    CResult result = points.Set(figures);
    if(result.IsOK())
        result = Set(&points);
    return LineDetail::FinishFromList(*this, result, *figures);
}

template<typename T>
CResult CQVLine<T>::Set(const CQVFigureArray& figures) const
{
    return Set(&figures);
}

// One point gives the segment from the origin (with the point's attributes), two the segment between
// them, more the fitted line; the list's attributes follow.
template<typename T>
CResult CQVLine<T>::Set(const CQVPointArray* points) const
{
    LineDetail::Reset(*this);
    if(!points)
        return EResult_NullPointer;
    const long long count = points->GetCount();
    CResult result = EResult_UnknownError;
    if(count == 0)
    {
        result = EResult_LackOfBasicData;
    }
    else if(count == 1)
    {
        const CQVPoint<double>& only = *points->GetAt(0);
        SetEnds(0, 0, only.x, only.y);
        result = LineDetail::CopiedAttributes(*this, only);
    }
    else if(count == 2)
    {
        const CQVPoint<double>& first = *points->GetAt(0);
        const CQVPoint<double>& second = *points->GetAt(1);
        SetEnds(first.x, first.y, second.x, second.y);
        result = EResult_OK;
    }
    else
    {
        result = LineDetail::SetFromFit(*this, LineDetail::AsDoubles(*points->GetContainer()));
    }
    return LineDetail::FinishFromList(*this, result, *points);
}

template<typename T>
CResult CQVLine<T>::Set(const CQVPointArray& points) const
{
    return Set(&points);
}

template<typename T>
CResult CQVLine<T>::Set(const CQVRegion* region) const
{
    return Set(static_cast<const CQVPointArray*>(region));
}

template<typename T>
CResult CQVLine<T>::Set(const CQVRegion& region) const
{
    return Set(static_cast<const CQVPointArray*>(&region));
}

// One point gives the segment of length 0 at it; the line's attributes stay.
#define PIXORIA_LINE_SET_FROM_LIST(U)                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Base::CQVArray<Base::TPoint<U>>* points) const                                       \
    {                                                                                                                  \
        LineDetail::Reset(*this);                                                                                      \
        if(!points)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        const long long count = points->GetCount();                                                                    \
        CResult result = EResult_LackOfBasicData;                                                                      \
        if(count == 1)                                                                                                 \
        {                                                                                                              \
            SetEnds(points->Front().x, points->Front().y, points->Front().x, points->Front().y);                       \
            result = EResult_OK;                                                                                       \
        }                                                                                                              \
        else if(count == 2)                                                                                            \
        {                                                                                                              \
            SetEnds(points->GetAt(0).x, points->GetAt(0).y, points->GetAt(1).x, points->GetAt(1).y);                   \
            result = EResult_OK;                                                                                       \
        }                                                                                                              \
        else if(count > 2)                                                                                             \
        {                                                                                                              \
            result = LineDetail::SetFromFit(*this, LineDetail::AsDoubles(*points->GetContainer()));                    \
        }                                                                                                              \
        if(result.IsFail())                                                                                            \
            LineDetail::Reset(*this);                                                                                  \
        return result;                                                                                                 \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Base::CQVArray<Base::TPoint<U>>& points) const                                       \
    {                                                                                                                  \
        return Set(&points);                                                                                           \
    }

PIXORIA_LINE_SET_FROM_LIST(int)
PIXORIA_LINE_SET_FROM_LIST(long long)
PIXORIA_LINE_SET_FROM_LIST(float)
PIXORIA_LINE_SET_FROM_LIST(double)
#undef PIXORIA_LINE_SET_FROM_LIST

template<typename T>
CResult CQVLine<T>::Set(const CQVComplexRegion* region) const
{
    return region ? LineDetail::SetFromBounds(*this, *region) : CResult(EResult_UnknownError);
}

template<typename T>
CResult CQVLine<T>::Set(const CQVComplexRegion& region) const
{
    return Set(&region);
}

#define PIXORIA_LINE_SET_FROM_CURVE(Curve)                                                                             \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Curve* curve) const                                                                  \
    {                                                                                                                  \
        return LineDetail::SetFromBezier(*this, curve);                                                                \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Curve& curve) const                                                                  \
    {                                                                                                                  \
        return Set(&curve);                                                                                            \
    }

PIXORIA_LINE_SET_FROM_CURVE(CQVBezierQuadraticCurve)
PIXORIA_LINE_SET_FROM_CURVE(CQVBezierCubicCurve)
PIXORIA_LINE_SET_FROM_CURVE(CQVBezierQuarticCurve)
#undef PIXORIA_LINE_SET_FROM_CURVE

// The first and last point of a valid spline; an invalid one leaves the line (EResult_UnknownError).
template<typename T>
CResult CQVLine<T>::Set(const CQVCubicSpline* spline) const
{
    if(!spline || !spline->IsFigureValid())
        return EResult_UnknownError;
    LineDetail::SetFromEndPoints(*this, *spline);
    CQVFigure::Set(spline);
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::Set(const CQVCubicSpline& spline) const
{
    return Set(&spline);
}

namespace LineDetail
{
// A full ellipse gives its major axis, from its point at 0 degrees to the one at 180 (at 90 to 270
// when the second radius is longer): the axis turned by the ellipse's angle about its centre. A
// partial sweep gives the diagonal of the bounds of its minimum enclosing rectangle.
template<typename T, typename U>
CResult SetFromEllipse(const CQVLine<T>& line, const CQVEllipse<U>* ellipse)
{
    if(!ellipse)
        return EResult_NullPointer;
    if(std::fabs(ellipse->deltaDegree) < 360.0)
    {
        CQVQuad<double> enclosing;
        const CResult found = ellipse->GetMinimumEnclosingRectangle(&enclosing);
        if(found.IsFail())
            return found;
        const CResult bounded = SetFromBounds(line, enclosing);
        if(bounded.IsFail())
            return bounded;
        return CopiedAttributes(line, *ellipse);
    }
    const double cx = static_cast<double>(ellipse->center.x);
    const double cy = static_cast<double>(ellipse->center.y);
    const double r1 = static_cast<double>(ellipse->radius1);
    const double r2 = static_cast<double>(ellipse->radius2);
    const bool alongFirst = std::fabs(r1) >= std::fabs(r2);
    const double ax = alongFirst ? r1 : 0.0;
    const double ay = alongFirst ? 0.0 : r2;
    double sine = 0.0;
    double cosine = 1.0;
    RotationSineCosine(ellipse->angle, sine, cosine);
    const double tx = ax * cosine - ay * sine;
    const double ty = ax * sine + ay * cosine;
    line.SetEnds(cx + tx, cy + ty, cx - tx, cy - ty);
    return CopiedAttributes(line, *ellipse);
}

// Circles, doughnuts and quadrilaterals: the diagonal of their bounds; null leaves the line.
template<typename T, typename Shape>
CResult SetFromShape(const CQVLine<T>& line, const Shape* shape)
{
    return shape ? SetFromBounds(line, *shape) : CResult(EResult_UnknownError);
}

template<typename T, typename Rectangle>
CResult SetFromRectangleFigure(const CQVLine<T>& line, const Rectangle* rect)
{
    if(!rect)
        return EResult_UnknownError;
    SetFromRectangle(line, *rect);
    return EResult_OK;
}

template<typename T, typename U>
CResult SetFromPlainRect(const CQVLine<T>& line, const Base::TRect<U>* rect)
{
    if(!rect)
        return EResult_UnknownError;
    line.SetEnds(rect->left, rect->top, rect->right, rect->bottom);
    return EResult_OK;
}

// TLine and TLine3: their first two coordinates of each end.
template<typename T, typename Segment>
CResult SetFromPlainLine(const CQVLine<T>& line, const Segment* segment)
{
    if(!segment)
        return EResult_NullPointer;
    line.SetEnds(segment->points[0].x, segment->points[0].y, segment->points[1].x, segment->points[1].y);
    return EResult_OK;
}

template<typename T, typename U>
CResult SetFromLine(const CQVLine<T>& line, const CQVLine<U>* other)
{
    if(!other)
        return EResult_UnknownError;
    line.Assign(*other);
    return EResult_OK;
}

// From the origin to the point, with the point's attributes.
template<typename T, typename U>
CResult SetFromPoint(const CQVLine<T>& line, const CQVPoint<U>* point)
{
    if(!point)
        return EResult_NullPointer;
    line.SetEnds(0, 0, point->x, point->y);
    return CopiedAttributes(line, *point);
}
} // namespace LineDetail

// The forms of one kind in every coordinate type: the pointer form asks the helper, the reference form
// calls the pointer form.
#define PIXORIA_LINE_SET_TYPED(Kind, Helper)                                                                           \
    PIXORIA_LINE_SET_TYPED_ONE(Kind, double, Helper)                                                                   \
    PIXORIA_LINE_SET_TYPED_ONE(Kind, float, Helper)                                                                    \
    PIXORIA_LINE_SET_TYPED_ONE(Kind, long long, Helper)                                                                \
    PIXORIA_LINE_SET_TYPED_ONE(Kind, int, Helper)
#define PIXORIA_LINE_SET_TYPED_ONE(Kind, U, Helper)                                                                    \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Kind<U>* source) const                                                               \
    {                                                                                                                  \
        return LineDetail::Helper(*this, source);                                                                      \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Kind<U>& source) const                                                               \
    {                                                                                                                  \
        return Set(&source);                                                                                           \
    }

PIXORIA_LINE_SET_TYPED(CQVEllipse, SetFromEllipse)
PIXORIA_LINE_SET_TYPED(CQVCircle, SetFromShape)
PIXORIA_LINE_SET_TYPED(CQVQuad, SetFromShape)
PIXORIA_LINE_SET_TYPED(CQVRoundRect, SetFromRectangleFigure)
PIXORIA_LINE_SET_TYPED(CQVRect, SetFromRectangleFigure)
PIXORIA_LINE_SET_TYPED(Base::TRect, SetFromPlainRect)
PIXORIA_LINE_SET_TYPED(Base::TLine3, SetFromPlainLine)
PIXORIA_LINE_SET_TYPED(Base::TLine, SetFromPlainLine)
PIXORIA_LINE_SET_TYPED(CQVLine, SetFromLine)
PIXORIA_LINE_SET_TYPED(CQVPoint, SetFromPoint)
#undef PIXORIA_LINE_SET_TYPED
#undef PIXORIA_LINE_SET_TYPED_ONE

// The point forms with extra arguments and the pairs.
#define PIXORIA_LINE_SET_FROM_POINTS(U)                                                                                \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>* point, double angle, double length) const                               \
    {                                                                                                                  \
        if(!point)                                                                                                     \
            return EResult_UnknownError;                                                                               \
        const double theta = angle * LineDetail::RadiansPerDegree;                                                     \
        const double half = length * 0.5;                                                                              \
        const double px = static_cast<double>(point->x);                                                               \
        const double py = static_cast<double>(point->y);                                                               \
        SetEnds(px - std::cos(theta) * half, py - std::sin(theta) * half, px + std::cos(theta) * half,                 \
                py + std::sin(theta) * half);                                                                          \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>& point, double angle, double length) const                               \
    {                                                                                                                  \
        return Set(&point, angle, length);                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>* point, double angle) const                                              \
    {                                                                                                                  \
        if(!point)                                                                                                     \
            return EResult_UnknownError;                                                                               \
        const double theta = angle * LineDetail::RadiansPerDegree;                                                     \
        const double px = static_cast<double>(point->x);                                                               \
        const double py = static_cast<double>(point->y);                                                               \
        Set(LineDetail::LongLine(px, py, px + std::cos(theta), py + std::sin(theta)));                                 \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>& point, double angle) const                                              \
    {                                                                                                                  \
        return Set(&point, angle);                                                                                     \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>* first, const CQVPoint<U>* second) const                                 \
    {                                                                                                                  \
        if(!first || !second)                                                                                          \
            return EResult_UnknownError;                                                                               \
        SetEnds(first->x, first->y, second->x, second->y);                                                             \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const CQVPoint<U>& first, const CQVPoint<U>& second) const                                 \
    {                                                                                                                  \
        return Set(&first, &second);                                                                                   \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Base::TPoint<U>* first, const Base::TPoint<U>* second) const                         \
    {                                                                                                                  \
        if(!first || !second)                                                                                          \
            return EResult_UnknownError;                                                                               \
        SetEnds(first->x, first->y, second->x, second->y);                                                             \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(const Base::TPoint<U>& first, const Base::TPoint<U>& second) const                         \
    {                                                                                                                  \
        return Set(&first, &second);                                                                                   \
    }

PIXORIA_LINE_SET_FROM_POINTS(double)
PIXORIA_LINE_SET_FROM_POINTS(float)
PIXORIA_LINE_SET_FROM_POINTS(long long)
PIXORIA_LINE_SET_FROM_POINTS(int)
#undef PIXORIA_LINE_SET_FROM_POINTS

// The line a x + b y + c = 0 between the limits of the 31-bit range: along x when its slope is below 1
// in magnitude (with the intercept's sign taken into the test), along y otherwise.
template<typename T>
CResult CQVLine<T>::Set(double a, double b, double c) const
{
    if(a == 0.0 && b == 0.0)
        return EResult_UnknownError;
    const T lowerT = LineDetail::LowerLimit<T>();
    const T upperT = LineDetail::UpperLimit<T>();
    const double lower = static_cast<double>(lowerT);
    const double upper = static_cast<double>(upperT);
    if(a == 0.0)
    {
        const T y = LineDetail::Store<T>(-c / b);
        SetEnds(lowerT, y, upperT, y);
    }
    else if(b == 0.0)
    {
        const T x = LineDetail::Store<T>(-c / a);
        SetEnds(x, lowerT, x, upperT);
    }
    else
    {
        const double slope = a / -b;
        const double intercept = c / -b;
        constexpr double Limit = 1073741823.0;
        if(Limit > std::fabs(Limit * slope) + intercept)
        {
            SetEnds(lowerT, slope * lower + intercept, upperT, slope * upper + intercept);
        }
        else
        {
            const double shift = intercept / slope;
            SetEnds(lower / slope - shift, lowerT, upper / slope - shift, upperT);
        }
    }
    return EResult_OK;
}

#define PIXORIA_LINE_DEFINE_SCALAR_SET(A, B, C, D)                                                                     \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::Set(A x1, B y1, C x2, D y2) const                                                              \
    {                                                                                                                  \
        SetEnds(x1, y1, x2, y2);                                                                                       \
        return EResult_OK;                                                                                             \
    }
PIXORIA_LINE_SCALAR_MIXES(PIXORIA_LINE_DEFINE_SCALAR_SET)
#undef PIXORIA_LINE_DEFINE_SCALAR_SET

namespace LineDetail
{
// y = slope x + intercept across [lower, upper] in x, cut by the square's lower and upper sides when it
// leaves it there; the result runs from the lower limit to the upper one on the axis it was laid on.
// Returned as (first along, first across, second along, second across).
inline void LayAcrossSquare(double slope, double intercept, double lower, double upper, double& along1, double& across1,
                            double& along2, double& across2)
{
    along1 = lower;
    along2 = upper;
    if(slope == 0.0)
    {
        across1 = intercept;
        across2 = intercept;
        return;
    }
    const double first = lower * slope + intercept;
    const double second = upper * slope + intercept;
    if(first < lower || first > upper || second < lower || second > upper)
    {
        const double ratio = (upper - lower) / (second - first);
        across1 = lower;
        across2 = upper;
        along1 = lower * ratio + (lower - first * ratio);
        along2 = (lower - first * ratio) + upper * ratio;
        return;
    }
    across1 = first;
    across2 = second;
}
} // namespace LineDetail

template<typename T>
CResult CQVLine<T>::SetFromSlopeOnX(double slope, double intercept) const
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    LineDetail::LayAcrossSquare(slope, intercept, static_cast<double>(LineDetail::LowerLimit<T>()),
                                static_cast<double>(LineDetail::UpperLimit<T>()), x1, y1, x2, y2);
    SetEnds(x1, y1, x2, y2);
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::SetFromSlopeOnY(double slope, double intercept) const
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    LineDetail::LayAcrossSquare(slope, intercept, static_cast<double>(LineDetail::LowerLimit<T>()),
                                static_cast<double>(LineDetail::UpperLimit<T>()), y1, x1, y2, x2);
    SetEnds(x1, y1, x2, y2);
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
