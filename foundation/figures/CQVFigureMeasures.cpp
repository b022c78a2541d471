// The root's measures, centres and bounds: the delivery forms of each family around its master, and
// the measures that come from the minimum enclosing rectangle or the convex hull.
#include <algorithm>
#include <cmath>
#include <limits>

#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "internal/FigureCoordinate.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double AreaEpsilon = 2.220446049250313e-10;
constexpr double DegreesPerRadian = 57.29577951308232;

// The sides of a quadrilateral that encloses a figure at its minimum: (first side, second side).
void QuadSides(const CQVQuad<double>& quad, double& first, double& second)
{
    first = std::hypot(quad.points[1].x - quad.points[0].x, quad.points[1].y - quad.points[0].y);
    second = std::hypot(quad.points[2].x - quad.points[1].x, quad.points[2].y - quad.points[1].y);
}
} // namespace

double CQVFigure::GetWidth() const
{
    const CQVRect<double> bounds = GetBoundaryRect();
    return bounds.right - bounds.left;
}

double CQVFigure::GetHeight() const
{
    const CQVRect<double> bounds = GetBoundaryRect();
    return bounds.bottom - bounds.top;
}

double CQVFigure::GetAngle() const
{
    return 0.0;
}

double CQVFigure::GetArea() const
{
    return 0.0;
}

double CQVFigure::GetPerimeter() const
{
    return 0.0;
}

double CQVFigure::GetLength() const
{
    return 0.0;
}

double CQVFigure::GetCircularity() const
{
    double area = GetArea();
    double perimeter = GetPerimeter();
    if(area <= AreaEpsilon || perimeter <= AreaEpsilon)
    {
        CQVRegion hull;
        if(GetConvexHull(&hull).IsFail())
            return NaN;
        area = hull.GetArea();
        perimeter = hull.GetPerimeter();
    }
    if(area > AreaEpsilon && perimeter * perimeter > AreaEpsilon)
        return std::clamp(area * 12.566370614359172 / (perimeter * perimeter), 0.0, 1.0);
    return NaN;
}

// The enclosing rectangle measures are computed afresh for every call; a figure without one gives
// NaN sides.
double CQVFigure::GetMinimumEnclosingRectangleWidth() const
{
    const CQVQuad<double> quad = GetMinimumEnclosingRectangle();
    double first = NaN;
    double second = NaN;
    QuadSides(quad, first, second);
    return first;
}

double CQVFigure::GetMinimumEnclosingRectangleHeight() const
{
    const CQVQuad<double> quad = GetMinimumEnclosingRectangle();
    double first = NaN;
    double second = NaN;
    QuadSides(quad, first, second);
    return second;
}

double CQVFigure::GetMinimumEnclosingRectangleAngle() const
{
    const CQVQuad<double> quad = GetMinimumEnclosingRectangle();
    return std::atan2(quad.points[1].y - quad.points[0].y, quad.points[1].x - quad.points[0].x) * DegreesPerRadian;
}

double CQVFigure::GetMinimumEnclosingRectangleArea() const
{
    return GetMinimumEnclosingRectangleWidth() * GetMinimumEnclosingRectangleHeight();
}

double CQVFigure::GetMinimumEnclosingRectanglePerimeter() const
{
    return 2.0 * (GetMinimumEnclosingRectangleWidth() + GetMinimumEnclosingRectangleHeight());
}

double CQVFigure::GetMinimumEnclosingRectangleLongSideLength() const
{
    return std::max(GetMinimumEnclosingRectangleWidth(), GetMinimumEnclosingRectangleHeight());
}

double CQVFigure::GetMinimumEnclosingRectangleShortSideLength() const
{
    return std::min(GetMinimumEnclosingRectangleWidth(), GetMinimumEnclosingRectangleHeight());
}

double CQVFigure::GetMinimumEnclosingRectangleShortLongRatio() const
{
    const double width = GetMinimumEnclosingRectangleWidth();
    const double height = GetMinimumEnclosingRectangleHeight();
    const double longer = std::max(width, height);
    return longer == 0.0 ? NaN : std::min(width, height) / longer;
}

int CQVFigure::GetWindingDirection() const
{
    return -1;
}

CResult CQVFigure::ReverseSequence() const
{
    return EResult_OK;
}

long long CQVFigure::GetVertexCountRecursive(EIncludingRegionType) const
{
    return 0;
}

CResult CQVFigure::GetVertexCount(CQVFigureArray*, EIncludingRegionType, bool) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetVertexCount(CQVFigureArray& result, EIncludingRegionType type, bool recursive) const
{
    return GetVertexCount(&result, type, recursive);
}

CResult CQVFigure::GetDiameter(double*, int, int) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetDiameter(double& diameter, int option, int reserved) const
{
    return GetDiameter(&diameter, option, reserved);
}

CResult CQVFigure::MakeFigureValid() const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::MakeFigureInvalid() const
{
    return EResult_DidNotImplement;
}

// GetCenter and GetCenterOfGravity: converting forms start from NaN and store whatever the master
// left, so a figure without a centre hands out NaN (or the integer types' invalid marker).
#define PIXORIA_CENTER_CONVERTING(Name, T)                                                                             \
    CResult CQVFigure::Name(CQVPoint<T>* point) const                                                                  \
    {                                                                                                                  \
        return point ? Name(*point) : CResult(EResult_NullPointer);                                                    \
    }                                                                                                                  \
    CResult CQVFigure::Name(CQVPoint<T>& point) const                                                                  \
    {                                                                                                                  \
        return Name(point.x, point.y);                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(T* x, T* y) const                                                                          \
    {                                                                                                                  \
        return x && y ? Name(*x, *y) : CResult(EResult_NullPointer);                                                   \
    }                                                                                                                  \
    CResult CQVFigure::Name(T& x, T& y) const                                                                          \
    {                                                                                                                  \
        double cx = NaN;                                                                                               \
        double cy = NaN;                                                                                               \
        const CResult result = Name(cx, cy);                                                                           \
        x = ToCoordinate<T>(cx);                                                                                       \
        y = ToCoordinate<T>(cy);                                                                                       \
        return result;                                                                                                 \
    }

#define PIXORIA_CENTER_FAMILY(Name)                                                                                    \
    PIXORIA_CENTER_CONVERTING(Name, float)                                                                             \
    PIXORIA_CENTER_CONVERTING(Name, long long)                                                                         \
    PIXORIA_CENTER_CONVERTING(Name, int)                                                                               \
    CResult CQVFigure::Name(CQVPoint<double>* point) const                                                             \
    {                                                                                                                  \
        return point ? Name(point->x, point->y) : CResult(EResult_NullPointer);                                        \
    }                                                                                                                  \
    CResult CQVFigure::Name(CQVPoint<double>& point) const                                                             \
    {                                                                                                                  \
        return Name(point.x, point.y);                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(double* x, double* y) const                                                                \
    {                                                                                                                  \
        return x && y ? Name(*x, *y) : CResult(EResult_NullPointer);                                                   \
    }                                                                                                                  \
    CResult CQVFigure::Name(double&, double&) const                                                                    \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CQVPoint<double> CQVFigure::Name() const                                                                           \
    {                                                                                                                  \
        CQVPoint<double> point(NaN, NaN);                                                                              \
        Name(point.x, point.y);                                                                                        \
        return point;                                                                                                  \
    }

PIXORIA_CENTER_FAMILY(GetCenter)
PIXORIA_CENTER_FAMILY(GetCenterOfGravity)

// The centre of the minimum enclosing rectangle; the scalar forms store only on success.
#define PIXORIA_ENCLOSING_CENTER_CONVERTING(T)                                                                         \
    CResult CQVFigure::GetMinimumEnclosingRectangleCenter(CQVPoint<T>* point) const                                    \
    {                                                                                                                  \
        if(!point)                                                                                                     \
            return EResult_NullPointer;                                                                                \
        double cx = NaN;                                                                                               \
        double cy = NaN;                                                                                               \
        const CResult result = GetMinimumEnclosingRectangleCenter(cx, cy);                                             \
        point->x = ToCoordinate<T>(cx);                                                                                \
        point->y = ToCoordinate<T>(cy);                                                                                \
        return result;                                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::GetMinimumEnclosingRectangleCenter(CQVPoint<T>& point) const                                    \
    {                                                                                                                  \
        return GetMinimumEnclosingRectangleCenter(point.x, point.y);                                                   \
    }                                                                                                                  \
    CResult CQVFigure::GetMinimumEnclosingRectangleCenter(T* x, T* y) const                                            \
    {                                                                                                                  \
        if(!x || !y)                                                                                                   \
            return EResult_NullPointer;                                                                                \
        double cx = NaN;                                                                                               \
        double cy = NaN;                                                                                               \
        const CResult result = GetMinimumEnclosingRectangleCenter(cx, cy);                                             \
        if(result.IsFail())                                                                                            \
            return result;                                                                                             \
        *x = ToCoordinate<T>(cx);                                                                                      \
        *y = ToCoordinate<T>(cy);                                                                                      \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    CResult CQVFigure::GetMinimumEnclosingRectangleCenter(T& x, T& y) const                                            \
    {                                                                                                                  \
        return GetMinimumEnclosingRectangleCenter(&x, &y);                                                             \
    }

PIXORIA_ENCLOSING_CENTER_CONVERTING(float)
PIXORIA_ENCLOSING_CENTER_CONVERTING(long long)
PIXORIA_ENCLOSING_CENTER_CONVERTING(int)

CResult CQVFigure::GetMinimumEnclosingRectangleCenter(CQVPoint<double>* point) const
{
    return point ? GetMinimumEnclosingRectangleCenter(point->x, point->y) : CResult(EResult_NullPointer);
}

CResult CQVFigure::GetMinimumEnclosingRectangleCenter(CQVPoint<double>& point) const
{
    return GetMinimumEnclosingRectangleCenter(point.x, point.y);
}

CResult CQVFigure::GetMinimumEnclosingRectangleCenter(double* x, double* y) const
{
    if(!x || !y)
        return EResult_NullPointer;
    CQVQuad<double> quad;
    const CResult result = GetMinimumEnclosingRectangle(quad);
    if(result.IsOK())
    {
        *x = quad.GetCenter().x;
        *y = quad.GetCenter().y;
    }
    return result;
}

CResult CQVFigure::GetMinimumEnclosingRectangleCenter(double& x, double& y) const
{
    return GetMinimumEnclosingRectangleCenter(&x, &y);
}

CQVPoint<double> CQVFigure::GetMinimumEnclosingRectangleCenter() const
{
    CQVPoint<double> point;
    GetMinimumEnclosingRectangleCenter(point.x, point.y);
    return point;
}

// GetBoundaryRect: converting forms start from NaN and store whatever the master left; rectangles
// keep their angle.
#define PIXORIA_BOUNDS_CONVERTING(T)                                                                                   \
    CResult CQVFigure::GetBoundaryRect(CQVRect<T>* rect) const                                                         \
    {                                                                                                                  \
        return rect ? GetBoundaryRect(*rect) : CResult(EResult_NullPointer);                                           \
    }                                                                                                                  \
    CResult CQVFigure::GetBoundaryRect(CQVRect<T>& rect) const                                                         \
    {                                                                                                                  \
        return GetBoundaryRect(rect.left, rect.top, rect.right, rect.bottom);                                          \
    }                                                                                                                  \
    CResult CQVFigure::GetBoundaryRect(T* left, T* top, T* right, T* bottom) const                                     \
    {                                                                                                                  \
        if(!left || !top || !right || !bottom)                                                                         \
            return EResult_NullPointer;                                                                                \
        return GetBoundaryRect(*left, *top, *right, *bottom);                                                          \
    }                                                                                                                  \
    CResult CQVFigure::GetBoundaryRect(T& left, T& top, T& right, T& bottom) const                                     \
    {                                                                                                                  \
        double l = NaN;                                                                                                \
        double t = NaN;                                                                                                \
        double r = NaN;                                                                                                \
        double b = NaN;                                                                                                \
        const CResult result = GetBoundaryRect(l, t, r, b);                                                            \
        left = ToCoordinate<T>(l);                                                                                     \
        top = ToCoordinate<T>(t);                                                                                      \
        right = ToCoordinate<T>(r);                                                                                    \
        bottom = ToCoordinate<T>(b);                                                                                   \
        return result;                                                                                                 \
    }

PIXORIA_BOUNDS_CONVERTING(float)
PIXORIA_BOUNDS_CONVERTING(long long)
PIXORIA_BOUNDS_CONVERTING(int)

CResult CQVFigure::GetBoundaryRect(CQVRect<double>* rect) const
{
    return rect ? GetBoundaryRect(rect->left, rect->top, rect->right, rect->bottom) : CResult(EResult_NullPointer);
}

CResult CQVFigure::GetBoundaryRect(CQVRect<double>& rect) const
{
    return GetBoundaryRect(rect.left, rect.top, rect.right, rect.bottom);
}

CResult CQVFigure::GetBoundaryRect(double* left, double* top, double* right, double* bottom) const
{
    if(!left || !top || !right || !bottom)
        return EResult_NullPointer;
    return GetBoundaryRect(*left, *top, *right, *bottom);
}

CResult CQVFigure::GetBoundaryRect(double&, double&, double&, double&) const
{
    return EResult_DidNotImplement;
}

CQVRect<double> CQVFigure::GetBoundaryRect() const
{
    double l = NaN;
    double t = NaN;
    double r = NaN;
    double b = NaN;
    GetBoundaryRect(l, t, r, b);
    return CQVRect<double>(l, t, r, b, 0.0);
}
} // namespace Foundation
} // namespace PixoriaLib
