#include "CQVPoint.h"

#include <cmath>
#include <limits>

#include "CQVImage.h"
#include "CQVImagePage.h"
#include "internal/FigureCoordinate.h"
#include "internal/FigureDispatch.h"
#include "internal/FixedMeasures.h"
#include "internal/PointBounds.h"
#include "internal/PointWarp.h"
#include "internal/RotationAngles.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;
using Base::TPoint;
using Base::TPoint3;
using Base::TRect;

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double Epsilon52 = 2.220446049250313e-16;
constexpr double Epsilon23 = 1.1920928955078125e-7;

// The tolerance of geometric equality for a figure of the given coordinate type.
double ToleranceOf(EFigureTemplateType type)
{
    return type == EFigureTemplateType_Double ? Epsilon52 : Epsilon23;
}

CQVPoint<double> InvalidPoint()
{
    CQVPoint<double> point;
    point.MakeFigureInvalid();
    return point;
}

// value + offset truncated toward zero, in T; a sum outside T becomes T's invalid marker.
template<typename T>
T AddTruncated(T value, double offset)
{
    if constexpr(std::is_integral_v<T>)
    {
        const T step = ToCoordinate<T>(offset);
        T sum{};
        if(!Base::CQVBase::IsValid(step) || __builtin_add_overflow(value, step, &sum))
            return InvalidCoordinate<T>();
        return sum;
    }
    else if constexpr(std::is_same_v<T, float>)
    {
        return static_cast<float>(offset) + value;
    }
    else
    {
        return value + offset;
    }
}

// The cross product of the line from (x1, y1) to (x2, y2) and the point, as a side: -1, 0, +1.
int SideOf(double x1, double y1, double x2, double y2, double px, double py)
{
    const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    if(cross > Epsilon52)
        return -1;
    if(cross < -Epsilon52)
        return 1;
    return 0;
}
} // namespace

template<typename T>
template<FigureCoordinate V>
T CQVPoint<T>::StoreCoordinate(V value)
{
    return ToCoordinate<T>(value);
}

template<typename T>
CQVPoint<T>::CQVPoint() : x(T(0)), y(T(0))
{
}

template<typename T>
CQVPoint<T>::CQVPoint(const CQVPoint& other) : CQVPoint()
{
    Set(other);
}

template<typename T>
CQVPoint<T>::CQVPoint(const CQVPoint* other) : CQVPoint()
{
    if(other)
        Set(other);
}

template<typename T>
CQVPoint<T>::CQVPoint(const CQVFigure& figure) : CQVPoint()
{
    Set(&figure);
}

template<typename T>
CQVPoint<T>::CQVPoint(const CQVFigure* figure) : CQVPoint()
{
    if(figure)
        Set(figure);
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const CQVPoint& other)
{
    Set(other);
    return *this;
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const TPoint<double>& point)
{
    Set(point);
    return *this;
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const TPoint<float>& point)
{
    Set(point);
    return *this;
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const TPoint<long long>& point)
{
    Set(point);
    return *this;
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const TPoint<int>& point)
{
    Set(point);
    return *this;
}

template<typename T>
CQVPoint<T>::~CQVPoint()
{
    x = T(0);
    y = T(0);
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVPoint<T>)

template<typename T>
bool CQVPoint<T>::IsValid() const
{
    if constexpr(std::is_floating_point_v<T>)
        return std::isfinite(x) && std::isfinite(y);
    else
        return Base::CQVBase::IsValid(x) && Base::CQVBase::IsValid(y);
}

template<typename T>
void CQVPoint<T>::Clear()
{
    x = T(0);
    y = T(0);
    CQVFigure::Clear();
}

template<typename T>
bool CQVPoint<T>::IsFigureValid() const
{
    return IsValid();
}

template<typename T>
EFigureDeclType CQVPoint<T>::GetDeclType() const
{
    return EFigureDeclType_Point;
}

template<typename T>
EFigureTemplateType CQVPoint<T>::GetTemplateType() const
{
    return static_cast<EFigureTemplateType>(TemplateTypeOf<T>());
}

template<typename T>
bool CQVPoint<T>::IsSpecEqual(const CQVFigure* other, int flags) const
{
    if(!other || !CQVFigure::IsSpecEqual(other, flags))
        return false;
    if(!(flags & EFigureSpecCompareType_Geometry))
        return true;
    if(other->GetDeclType() != EFigureDeclType_Point)
        return false;
    const double tolerance = std::min(ToleranceOf(GetTemplateType()), ToleranceOf(other->GetTemplateType()));
    bool equal = true;
    const auto compare = [&](const auto* point) {
        if(point)
        {
            equal = IsWithin(x, point->x, tolerance) && IsWithin(y, point->y, tolerance);
        }
    };
    switch(other->GetTemplateType())
    {
    case EFigureTemplateType_Int:
        compare(dynamic_cast<const CQVPoint<int>*>(other));
        break;
    case EFigureTemplateType_LongLong:
        compare(dynamic_cast<const CQVPoint<long long>*>(other));
        break;
    case EFigureTemplateType_Float:
        compare(dynamic_cast<const CQVPoint<float>*>(other));
        break;
    case EFigureTemplateType_Double:
        compare(dynamic_cast<const CQVPoint<double>*>(other));
        break;
    default:
        break;
    }
    return equal;
}

template<typename T>
double CQVPoint<T>::GetWidth() const
{
    return 0.0;
}

template<typename T>
double CQVPoint<T>::GetHeight() const
{
    return 0.0;
}

template<typename T>
double CQVPoint<T>::GetAngle() const
{
    return 0.0;
}

template<typename T>
double CQVPoint<T>::GetArea() const
{
    return 0.0;
}

template<typename T>
double CQVPoint<T>::GetPerimeter() const
{
    return 0.0;
}

template<typename T>
double CQVPoint<T>::GetLength() const
{
    return 0.0;
}

template<typename T>
long long CQVPoint<T>::GetVertexCountRecursive(EIncludingRegionType type) const
{
    return type == EIncludingRegionType_Exclude ? 0 : 1;
}

template<typename T>
CResult CQVPoint<T>::GetVertexCount(CQVFigureArray* result, EIncludingRegionType type, bool) const
{
    return DeliverVertexCount(GetVertexCountRecursive(type), result);
}

template<typename T>
CResult CQVPoint<T>::GetDiameter(double* diameter, int, int) const
{
    return DeliverDiameter(0.0, diameter);
}

template<typename T>
CResult CQVPoint<T>::MakeFigureInvalid() const
{
    x = InvalidCoordinate<T>();
    y = InvalidCoordinate<T>();
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Scale(double pivotX, double pivotY, double ratioX, double ratioY) const
{
    x = ToCoordinate<T>((static_cast<double>(x) - pivotX) * ratioX + pivotX);
    y = ToCoordinate<T>((static_cast<double>(y) - pivotY) * ratioY + pivotY);
    return EResult_OK;
}

// Every kind but a point is asked the mirrored question with this point.
#define PIXORIA_POINT_ASKS(Kind)                                                                                       \
    template<typename T>                                                                                               \
    bool CQVPoint<T>::IsCollision(const Kind* figure) const                                                            \
    {                                                                                                                  \
        return figure && figure->IsCollision(this);                                                                    \
    }

PIXORIA_POINT_ASKS(CQVPointArray)
PIXORIA_POINT_ASKS(CQVFigureArray)
PIXORIA_POINT_ASKS(CQVComplexRegion)
PIXORIA_POINT_ASKS(CQVRegion)
PIXORIA_POINT_ASKS(CQVBezierCubicCurve)
PIXORIA_POINT_ASKS(CQVBezierQuadraticCurve)
PIXORIA_POINT_ASKS(CQVCubicSpline)
PIXORIA_POINT_ASKS(CQVDoughnut<double>)
PIXORIA_POINT_ASKS(CQVEllipse<double>)
PIXORIA_POINT_ASKS(CQVCircle<double>)
PIXORIA_POINT_ASKS(CQVQuad<double>)
PIXORIA_POINT_ASKS(CQVRoundRect<double>)
PIXORIA_POINT_ASKS(CQVRect<double>)
PIXORIA_POINT_ASKS(CQVLine<double>)
#undef PIXORIA_POINT_ASKS

// Equal after the other point is converted to this point's type; a coordinate that is not a number
// matches nothing.
template<typename T>
bool CQVPoint<T>::IsCollision(const CQVPoint<double>* figure) const
{
    if(!figure || std::isnan(figure->x) || std::isnan(figure->y))
        return false;
    return ToCoordinate<T>(figure->x) == x && ToCoordinate<T>(figure->y) == y;
}

template<typename T>
CResult CQVPoint<T>::GetCenter(double& cx, double& cy) const
{
    cx = static_cast<double>(x);
    cy = static_cast<double>(y);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::GetCenterOfGravity(double& cx, double& cy) const
{
    return GetCenter(cx, cy);
}

template<typename T>
CResult CQVPoint<T>::GetBoundaryRect(double& left, double& top, double& right, double& bottom) const
{
    return PointBounds(*this, static_cast<double>(x), static_cast<double>(y), left, top, right, bottom);
}

template<typename T>
CResult CQVPoint<T>::Offset(double dx, double dy) const
{
    x = AddTruncated(x, dx);
    y = AddTruncated(y, dy);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Multiply(double fx, double fy) const
{
    if constexpr(std::is_same_v<T, double>)
    {
        x *= fx;
        y *= fy;
    }
    else
    {
        x = ToCoordinate<T>(static_cast<double>(x) * fx);
        y = ToCoordinate<T>(static_cast<double>(y) * fy);
    }
    return EResult_OK;
}

namespace
{
// The pixel cell of a point as one run, or nothing when the point lies outside the clip bounds (a
// coordinate that is not a number lies outside every bound).
template<typename T>
bool PixelCell(const CQVPoint<T>& point, const CQVRect<long long>* clip, int& px, int& py)
{
    long long left = -2147483647;
    long long top = -2147483647;
    long long right = 2147483647;
    long long bottom = 2147483647;
    if(clip)
    {
        left = ToCoordinate<int>(std::floor(static_cast<double>(clip->left)));
        top = ToCoordinate<int>(std::floor(static_cast<double>(clip->top)));
        right = ToCoordinate<int>(std::floor(static_cast<double>(clip->right)));
        bottom = ToCoordinate<int>(std::floor(static_cast<double>(clip->bottom)));
    }
    bool inside = false;
    if constexpr(std::is_integral_v<T>)
        inside = left <= point.x && top <= point.y && point.x < right && point.y < bottom;
    else
    {
        using C = T;
        inside = C(left) <= point.x && C(top) <= point.y && point.x < C(right) && point.y < C(bottom);
    }
    if(!inside)
        return false;
    px = ToCoordinate<int>(std::floor(static_cast<double>(point.x)));
    py = ToCoordinate<int>(std::floor(static_cast<double>(point.y)));
    return true;
}

template<typename T, typename Run, typename Make>
CResult RasterizePoint(const CQVPoint<T>& point, CQVArray<Run>* runs, const CQVRect<long long>* clip, bool flag,
                       Make&& make)
{
    if(point.IsOutlineMode())
    {
        const CQVCircle<T> disc(point.x, point.y, point.GetOutlineThickness() * 0.5);
        return disc.GetRasterRegion(runs, clip, flag);
    }
    if(!runs)
        return EResult_NullPointer;
    runs->Clear();
    int px = 0;
    int py = 0;
    if(PixelCell(point, clip, px, py))
        runs->PushBack(make(px, py));
    runs->UpdateContainerInfo();
    return runs->GetCount() > 0 ? CResult(EResult_OK) : CResult(EResult_NoResult);
}
} // namespace

template<typename T>
CResult CQVPoint<T>::GetRasterRegion(CQVArray<TPoint3<int>>* runs, const CQVRect<long long>* clip, bool flag) const
{
    return RasterizePoint(*this, runs, clip, flag, [](int px, int py) {
        TPoint3<int> run;
        run.x = px;
        run.y = py;
        run.z = px + 1;
        return run;
    });
}

#define PIXORIA_POINT_RECT_RUNS(R)                                                                                     \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::GetRasterRegion(CQVArray<TRect<R>>* runs, const CQVRect<long long>* clip, bool flag) const    \
    {                                                                                                                  \
        return RasterizePoint(*this, runs, clip, flag, [](int px, int py) {                                            \
            TRect<R> run;                                                                                              \
            run.left = static_cast<R>(px);                                                                             \
            run.top = static_cast<R>(py);                                                                              \
            run.right = static_cast<R>(static_cast<long long>(px) + 1);                                                \
            run.bottom = static_cast<R>(static_cast<long long>(py) + 1);                                               \
            return run;                                                                                                \
        });                                                                                                            \
    }

PIXORIA_POINT_RECT_RUNS(double)
PIXORIA_POINT_RECT_RUNS(float)
PIXORIA_POINT_RECT_RUNS(long long)
PIXORIA_POINT_RECT_RUNS(int)
#undef PIXORIA_POINT_RECT_RUNS

template<typename T>
CResult CQVPoint<T>::Set(const CQVFigure* figure) const
{
    if(figure == this)
        return EResult_OK;
    const CResult copied = CQVFigure::Set(figure);
    if(copied.IsFail())
        return copied;
    if(figure->GetDeclType() == EFigureDeclType_Scalar)
    {
        bool known = true;
        switch(figure->GetTemplateType())
        {
        case EFigureTemplateType_Int:
            x = ToCoordinate<T>(dynamic_cast<const CQVScalar<int>&>(*figure).value);
            break;
        case EFigureTemplateType_LongLong:
            x = ToCoordinate<T>(dynamic_cast<const CQVScalar<long long>&>(*figure).value);
            break;
        case EFigureTemplateType_Float:
            x = ToCoordinate<T>(dynamic_cast<const CQVScalar<float>&>(*figure).value);
            break;
        case EFigureTemplateType_Double:
            x = ToCoordinate<T>(dynamic_cast<const CQVScalar<double>&>(*figure).value);
            break;
        default:
            known = false;
            break;
        }
        if(known)
            y = T(0);
        return EResult_OK;
    }
    figure->GetCenter(x, y);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Set(const CQVFigure& figure) const
{
    return Set(&figure);
}

template<typename T>
CResult CQVPoint<T>::Set(const Base::CQVImagePage* page) const
{
    return page ? Set(*page) : CResult(EResult_UnknownError);
}

template<typename T>
CResult CQVPoint<T>::Set(const Base::CQVImagePage& page) const
{
    x = ToCoordinate<T>(static_cast<double>(page.GetWidth()) * 0.5);
    y = ToCoordinate<T>(static_cast<double>(page.GetHeight()) * 0.5);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Set(const Base::CQVImage* image) const
{
    return image ? Set(*image) : CResult(EResult_UnknownError);
}

template<typename T>
CResult CQVPoint<T>::Set(const Base::CQVImage& image) const
{
    x = ToCoordinate<T>(static_cast<double>(image.GetWidth()) * 0.5);
    y = ToCoordinate<T>(static_cast<double>(image.GetHeight()) * 0.5);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Rotate(double angle, double pivotX, double pivotY) const
{
    if(!IsValid())
        return EResult_InvalidObject;
    if(angle == 0.0)
        return EResult_OK;
    double sine = 0.0;
    double cosine = 1.0;
    RotationSineCosine(angle, sine, cosine);
    const double dx = static_cast<double>(x) - pivotX;
    const double dy = static_cast<double>(y) - pivotY;
    x = ToCoordinate<T>((dx * cosine + pivotX) - dy * sine);
    y = ToCoordinate<T>((dx * sine + pivotY) + dy * cosine);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::Flip(EFigureFlipDirection direction, double pivotX, double pivotY) const
{
    if(direction & EFigureFlipDirection_Horizontal)
        x = ToCoordinate<T>((pivotX - static_cast<double>(x)) + pivotX);
    if(direction & EFigureFlipDirection_Vertical)
        y = ToCoordinate<T>((pivotY - static_cast<double>(y)) + pivotY);
    return EResult_OK;
}

namespace
{
// The warped position as a point of the original's coordinate type and attributes, appended to
// result; failure codes pass through with result left empty.
template<typename T>
CResult DeliverWarped(const CQVPoint<T>& original, const CResult& mapped, double wx, double wy, CQVFigureArray& result)
{
    if(mapped.IsFail())
        return mapped;
    CQVPoint<T> warped(wx, wy);
    warped.CQVFigure::Set(&original);
    result.PushBack(warped);
    return EResult_OK;
}
} // namespace

template<typename T>
CResult CQVPoint<T>::Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                          EWarpingType type, int) const
{
    const CResult usable = PrepareWarp(source, target, result);
    if(usable.IsFail())
        return usable;
    double wx = 0.0;
    double wy = 0.0;
    const CResult mapped =
        WarpPointByLists(*source, *target, type, static_cast<double>(x), static_cast<double>(y), wx, wy);
    return DeliverWarped(*this, mapped, wx, wy, *result);
}

template<typename T>
CResult CQVPoint<T>::Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                          EWarpingType type) const
{
    const CResult usable = PrepareWarp(source, target, result);
    if(usable.IsFail())
        return usable;
    double wx = 0.0;
    double wy = 0.0;
    const CResult mapped =
        WarpPointByQuads(*source, *target, type, static_cast<double>(x), static_cast<double>(y), wx, wy);
    return DeliverWarped(*this, mapped, wx, wy, *result);
}

template<typename T>
CResult CQVPoint<T>::Swap(CQVFigure* other) const
{
    if(!other)
        return EResult_NullPointer;
    if(other->GetDeclType() != GetDeclType() || other->GetTemplateType() != GetTemplateType())
        return EResult_DifferentType;
    auto* point = dynamic_cast<CQVPoint<T>*>(other);
    if(!point)
        return EResult_UnsupportedType;
    std::swap(x, point->x);
    std::swap(y, point->y);
    return CQVFigure::Swap(other);
}

template<typename T>
CResult CQVPoint<T>::GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const
{
    if(!quad)
        return EResult_NullPointer;
    for(const CQVPoint<double>& corner : quad->points)
        corner.Set(*this);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::GetRasterContour(CQVPointArray* contour, bool) const
{
    if(!contour)
        return EResult_NullPointer;
    const CResult pushed =
        contour->PushBack(CQVPoint<double>(std::floor(static_cast<double>(x)), std::floor(static_cast<double>(y))));
    return pushed.IsOK() ? CResult(EResult_OK) : pushed;
}

// The contour pixel is appended as a copy of its own, also to an array that does not own its
// elements, so that it outlives this call.
template<typename T>
CResult CQVPoint<T>::GetRasterContour(CQVFigureArray* contour, bool) const
{
    if(!contour)
        return EResult_NullPointer;
    auto* pixel =
        new (std::nothrow) CQVPoint<int>(std::floor(static_cast<double>(x)), std::floor(static_cast<double>(y)));
    if(!pixel)
        return EResult_NotEnoughMemory;
    if(contour->IsOwner())
    {
        const CResult pushed = contour->PushBack(pixel);
        delete pixel;
        return pushed.IsOK() ? CResult(EResult_OK) : pushed;
    }
    contour->GetContainer()->push_back(pixel);
    contour->UpdateContainerInfo();
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::GetRasterContour(CQVArray<TPoint<int>>* contour, bool) const
{
    if(!contour)
        return EResult_NullPointer;
    TPoint<int> pixel;
    pixel.x = ToCoordinate<int>(std::floor(static_cast<double>(x)));
    pixel.y = ToCoordinate<int>(std::floor(static_cast<double>(y)));
    contour->PushBack(pixel);
    contour->UpdateContainerInfo();
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::GetSamplingPointsOnSegment(double step, CQVPointArray* points) const
{
    if(!points)
        return EResult_NullPointer;
    points->Clear();
    if(std::fabs(step) < Epsilon52 || step < 0.0)
        return EResult_InvalidParameter;
    points->PushBack(CQVPoint<double>(static_cast<double>(x), static_cast<double>(y)));
    return points->GetCount() > 0 ? CResult(EResult_OK) : CResult(EResult_NoResult);
}

template<typename T>
CResult CQVPoint<T>::GetSamplingPointsOnSegment(double step, CQVFigureArray* points) const
{
    if(!points)
        return EResult_NullPointer;
    points->Clear();
    if(std::fabs(step) < Epsilon52 || step < 0.0)
        return EResult_InvalidParameter;
    points->PushBack(CQVPoint<double>(static_cast<double>(x), static_cast<double>(y)));
    return points->GetCount() > 0 ? CResult(EResult_OK) : CResult(EResult_NoResult);
}

namespace
{
enum class EPointDistance
{
    Minimum,
    Maximum
};

// The nearest or farthest pair of this point and another figure, this point first.
template<typename T>
CResult PointsOfDistance(const CQVPoint<T>& self, const CQVFigure* other, CQVPointArray* points, EPointDistance which)
{
    if(!other || !points)
        return EResult_NullPointer;
    points->Clear();
    const EFigureDeclType kind = other->GetDeclType();
    CResult result = EResult_OK;
    if(kind == EFigureDeclType_Point)
    {
        points->PushBack(CQVPoint<double>(&self));
        points->PushBack(CQVPoint<double>(other));
    }
    else if((kind >= EFigureDeclType_Line && kind <= EFigureDeclType_BezierQuarticCurve) ||
            kind == EFigureDeclType_Triangle)
    {
        result = which == EPointDistance::Minimum ? other->GetPointsOfMinimumDistance(&self, points)
                                                  : other->GetPointsOfMaximumDistance(&self, points);
        if(result.IsOK() && points->GetCount() == 2)
        {
            CQVPointArray::Container& pair = *points->GetContainer();
            std::swap(pair[0], pair[1]);
        }
    }
    else if(kind == EFigureDeclType_FigureText)
    {
        const CQVPoint<double> anchor(other);
        result = PointsOfDistance(self, &anchor, points, which);
    }
    else
    {
        result = EResult_UnsupportedType;
    }
    points->UpdateContainerInfo();
    return result;
}
} // namespace

template<typename T>
CResult CQVPoint<T>::GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return PointsOfDistance(*this, other, points, EPointDistance::Minimum);
}

template<typename T>
CResult CQVPoint<T>::GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return PointsOfDistance(*this, other, points, EPointDistance::Maximum);
}

// The families over one or two points: the double pointer form computes; the other forms convert
// their points to double (a null pointer of another type becomes the point (0, 0)).
#define PIXORIA_POINT_FAMILY(Return, Name)                                                                             \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<double>& point) const                                                      \
    {                                                                                                                  \
        return Name(&point);                                                                                           \
    }                                                                                                                  \
    PIXORIA_POINT_FAMILY_CONVERTED(Return, Name, float)                                                                \
    PIXORIA_POINT_FAMILY_CONVERTED(Return, Name, long long)                                                            \
    PIXORIA_POINT_FAMILY_CONVERTED(Return, Name, int)

#define PIXORIA_POINT_FAMILY_CONVERTED(Return, Name, U)                                                                \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<U>* point) const                                                           \
    {                                                                                                                  \
        const CQVPoint<double> converted(point);                                                                       \
        return Name(&converted);                                                                                       \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<U>& point) const                                                           \
    {                                                                                                                  \
        const CQVPoint<double> converted(point);                                                                       \
        return Name(&converted);                                                                                       \
    }

#define PIXORIA_POINT_PAIR_FAMILY(Return, Name)                                                                        \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<double>& first, const CQVPoint<double>& second) const                      \
    {                                                                                                                  \
        return Name(&first, &second);                                                                                  \
    }                                                                                                                  \
    PIXORIA_POINT_PAIR_FAMILY_CONVERTED(Return, Name, float)                                                           \
    PIXORIA_POINT_PAIR_FAMILY_CONVERTED(Return, Name, long long)                                                       \
    PIXORIA_POINT_PAIR_FAMILY_CONVERTED(Return, Name, int)

#define PIXORIA_POINT_PAIR_FAMILY_CONVERTED(Return, Name, U)                                                           \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<U>* first, const CQVPoint<U>* second) const                                \
    {                                                                                                                  \
        const CQVPoint<double> a(first);                                                                               \
        const CQVPoint<double> b(second);                                                                              \
        return Name(&a, &b);                                                                                           \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Return CQVPoint<T>::Name(const CQVPoint<U>& first, const CQVPoint<U>& second) const                                \
    {                                                                                                                  \
        const CQVPoint<double> a(first);                                                                               \
        const CQVPoint<double> b(second);                                                                              \
        return Name(&a, &b);                                                                                           \
    }

PIXORIA_POINT_FAMILY(double, GetAngle)
PIXORIA_POINT_FAMILY(double, GetDistance)
PIXORIA_POINT_FAMILY(CQVPoint<double>, GetUnitDirection)
PIXORIA_POINT_FAMILY(CQVPoint<double>, GetUnitNormal)
PIXORIA_POINT_PAIR_FAMILY(int, GetSideOfLine)
PIXORIA_POINT_PAIR_FAMILY(double, GetAngle)
PIXORIA_POINT_PAIR_FAMILY(CQVPoint<double>, GetCircumcenter)

template<typename T>
double CQVPoint<T>::GetAngle(const CQVPoint<double>* point) const
{
    if(!point)
        return Infinity;
    return std::atan2(point->y - static_cast<double>(y), point->x - static_cast<double>(x)) * DegreesPerRadian;
}

template<typename T>
double CQVPoint<T>::GetDistance(const CQVPoint<double>* point) const
{
    if(!point)
        return Infinity;
    const double dx = static_cast<double>(x) - point->x;
    const double dy = static_cast<double>(y) - point->y;
    return std::sqrt(dx * dx + dy * dy);
}

template<typename T>
CQVPoint<double> CQVPoint<T>::GetUnitDirection(const CQVPoint<double>* point) const
{
    if(!point)
        return InvalidPoint();
    const double dx = point->x - static_cast<double>(x);
    const double dy = point->y - static_cast<double>(y);
    if(dx == 0.0 && dy == 0.0)
        return InvalidPoint();
    const double length = std::sqrt(dy * dy + dx * dx);
    return CQVPoint<double>(dx / length, dy / length);
}

template<typename T>
CQVPoint<double> CQVPoint<T>::GetUnitNormal(const CQVPoint<double>* point) const
{
    if(!point)
        return CQVPoint<double>();
    const double nx = point->y - static_cast<double>(y);
    const double ny = static_cast<double>(x) - point->x;
    if(nx == 0.0 && ny == 0.0)
        return CQVPoint<double>();
    const double length = std::sqrt(nx * nx + ny * ny);
    return CQVPoint<double>(nx / length, ny / length);
}

template<typename T>
int CQVPoint<T>::GetSideOfLine(const CQVPoint<double>* first, const CQVPoint<double>* second) const
{
    if(!first || !second)
        return 0;
    return SideOf(first->x, first->y, second->x, second->y, static_cast<double>(x), static_cast<double>(y));
}

template<typename T>
int CQVPoint<T>::GetSideOfLine(double x1, double y1, double x2, double y2) const
{
    return SideOf(x1, y1, x2, y2, static_cast<double>(x), static_cast<double>(y));
}

template<typename T>
double CQVPoint<T>::GetAngle(const CQVPoint<double>* first, const CQVPoint<double>* second) const
{
    if(!first || !second)
        return Infinity;
    const double ux = first->x - static_cast<double>(x);
    const double uy = first->y - static_cast<double>(y);
    const double vx = second->x - static_cast<double>(x);
    const double vy = second->y - static_cast<double>(y);
    return std::atan2(ux * vy - uy * vx, uy * vy + ux * vx) * DegreesPerRadian;
}

template<typename T>
CQVPoint<double> CQVPoint<T>::GetCircumcenter(const CQVPoint<double>* first, const CQVPoint<double>* second) const
{
    if(!first || !second)
        return InvalidPoint();
    const double x0 = static_cast<double>(x);
    const double y0 = static_cast<double>(y);
    const double x1 = first->x;
    const double y1 = first->y;
    const double x2 = second->x;
    const double y2 = second->y;
    const double h = 2.0 * ((y2 - y1) * (x1 - x0) - (x2 - x1) * (y1 - y0));
    if(h == 0.0)
        return InvalidPoint();
    const double l1 = (y1 + y0) * (y1 - y0) + (x1 + x0) * (x1 - x0);
    const double l2 = (y2 + y0) * (y2 - y0) + (x2 + x0) * (x2 - x0);
    return CQVPoint<double>((l1 * (y2 - y0) - l2 * (y1 - y0)) / h, (l2 * (x1 - x0) - l1 * (x2 - x0)) / h);
}

// The line families: the segment's two ends.
#define PIXORIA_POINT_LINE_FORMS(U)                                                                                    \
    template<typename T>                                                                                               \
    int CQVPoint<T>::GetSideOfLine(const CQVLine<U>* line) const                                                       \
    {                                                                                                                  \
        if(!line)                                                                                                      \
            return 0;                                                                                                  \
        return GetSideOfLine(static_cast<double>(line->start.x), static_cast<double>(line->start.y),                   \
                             static_cast<double>(line->end.x), static_cast<double>(line->end.y));                      \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    int CQVPoint<T>::GetSideOfLine(const CQVLine<U>& line) const                                                       \
    {                                                                                                                  \
        return GetSideOfLine(&line);                                                                                   \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    double CQVPoint<T>::GetDistance(const CQVLine<U>* line) const                                                      \
    {                                                                                                                  \
        if(!line)                                                                                                      \
            return std::is_same_v<U, double> ? -1.0 : DistanceToLine(0.0, 0.0, 0.0, 0.0);                              \
        return DistanceToLine(static_cast<double>(line->start.x), static_cast<double>(line->start.y),                  \
                              static_cast<double>(line->end.x), static_cast<double>(line->end.y));                     \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    double CQVPoint<T>::GetDistance(const CQVLine<U>& line) const                                                      \
    {                                                                                                                  \
        return GetDistance(&line);                                                                                     \
    }

template<typename T>
double CQVPoint<T>::DistanceToLine(double x1, double y1, double x2, double y2) const
{
    // The distance to the infinite line through the two ends; to the end itself for a degenerate line.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double px = static_cast<double>(x) - x1;
    const double py = static_cast<double>(y) - y1;
    if(length * length < Epsilon52)
        return std::sqrt(px * px + py * py);
    return std::fabs(dx * py - dy * px) / length;
}

PIXORIA_POINT_LINE_FORMS(double)
PIXORIA_POINT_LINE_FORMS(float)
PIXORIA_POINT_LINE_FORMS(long long)
PIXORIA_POINT_LINE_FORMS(int)

template<typename T>
CResult CQVPoint<T>::GetCrossLines(CQVFigureArray* lines, double size, bool diagonal) const
{
    if(!lines)
        return EResult_NullPointer;
    lines->Clear();
    const double px = static_cast<double>(x);
    const double py = static_cast<double>(y);
    if(diagonal)
    {
        const double f = std::sqrt(size * size * 0.5) * 0.5;
        lines->PushBack(CQVLine<double>(px - f, py - f, px + f, py + f));
        lines->PushBack(CQVLine<double>(px + f, py - f, px - f, py + f));
    }
    else
    {
        const double h = size * 0.5;
        lines->PushBack(CQVLine<double>(px, py - h, px, py + h));
        lines->PushBack(CQVLine<double>(px - h, py, px + h, py));
    }
    if(lines->GetCount() != 2)
        return EResult_UnknownError;
    lines->CQVFigure::Set(this);
    return EResult_OK;
}

template<typename T>
CResult CQVPoint<T>::GetCrossLines(CQVFigureArray& lines, double size, bool diagonal) const
{
    return GetCrossLines(&lines, size, diagonal);
}

template<typename T>
CQVFigureArray CQVPoint<T>::GetCrossLines(double size, bool diagonal) const
{
    CQVFigureArray lines;
    GetCrossLines(&lines, size, diagonal);
    return CQVFigureArray(lines, true);
}

// Set from a text figure: its position, then its attributes.
#define PIXORIA_POINT_SET_TEXT(U)                                                                                      \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const CQVFigureText<U>* text) const                                                       \
    {                                                                                                                  \
        if(!text)                                                                                                      \
            return EResult_NullPointer;                                                                                \
        const CQVPoint<U> position = text->GetPosition();                                                              \
        x = ToCoordinate<T>(position.x);                                                                               \
        y = ToCoordinate<T>(position.y);                                                                               \
        const CResult copied = CQVFigure::Set(text);                                                                   \
        return copied.IsOK() ? CResult(EResult_OK) : copied;                                                           \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const CQVFigureText<U>& text) const                                                       \
    {                                                                                                                  \
        return Set(&text);                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const CQVPoint<U>* point) const                                                           \
    {                                                                                                                  \
        if(!point)                                                                                                     \
            return EResult_UnknownError;                                                                               \
        CQVFigure::Set(point);                                                                                         \
        x = ToCoordinate<T>(point->x);                                                                                 \
        y = ToCoordinate<T>(point->y);                                                                                 \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const CQVPoint<U>& point) const                                                           \
    {                                                                                                                  \
        return Set(&point);                                                                                            \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const TPoint<U>* point) const                                                             \
    {                                                                                                                  \
        if(!point)                                                                                                     \
            return EResult_UnknownError;                                                                               \
        x = ToCoordinate<T>(point->x);                                                                                 \
        y = ToCoordinate<T>(point->y);                                                                                 \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVPoint<T>::Set(const TPoint<U>& point) const                                                             \
    {                                                                                                                  \
        return Set(&point);                                                                                            \
    }

PIXORIA_POINT_SET_TEXT(double)
PIXORIA_POINT_SET_TEXT(float)
PIXORIA_POINT_SET_TEXT(long long)
PIXORIA_POINT_SET_TEXT(int)

template<typename T>
TPoint<double> CQVPoint<T>::GetPointDouble() const
{
    TPoint<double> point;
    point.x = static_cast<double>(x);
    point.y = static_cast<double>(y);
    return point;
}

template<typename T>
bool CQVPoint<T>::IsNear(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < Epsilon23 && std::fabs(y1 - y2) < Epsilon23;
}

template<typename T>
CQVPoint<double> CQVPoint<T>::Divided(double value) const
{
    if(value == 0.0)
    {
        const CQVPoint<double> result(this);
        result.MakeFigureInvalid();
        return result;
    }
    const double reciprocal = 1.0 / value;
    return Scaled(reciprocal, reciprocal);
}

template<typename T>
CQVPoint<double> CQVPoint<T>::Shifted(double dx, double dy) const
{
    const CQVPoint<double> result(this);
    result.Offset(dx, dy);
    return result;
}

template<typename T>
CQVPoint<double> CQVPoint<T>::Scaled(double fx, double fy) const
{
    const CQVPoint<double> result(this);
    result.Multiply(fx, fy);
    return result;
}

#define PIXORIA_INSTANTIATE_POINT(T)                                                                                   \
    template class CQVPoint<T>;                                                                                        \
    template T CQVPoint<T>::StoreCoordinate<int>(int);                                                                 \
    template T CQVPoint<T>::StoreCoordinate<long long>(long long);                                                     \
    template T CQVPoint<T>::StoreCoordinate<float>(float);                                                             \
    template T CQVPoint<T>::StoreCoordinate<double>(double);
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_INSTANTIATE_POINT)
} // namespace Foundation
} // namespace PixoriaLib
