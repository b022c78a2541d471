// Shapes the root derives from a figure: warping, exchange, enclosing and inscribed shapes, convex
// hull, estimated line, thickness, contour and sampling defaults, holes and queries.
#include <limits>

#include "CQVCircle.h"
#include "CQVComplexRegion.h"
#include "CQVEllipse.h"
#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "internal/RegionRoute.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVString;

CResult CQVFigure::Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                        EWarpingType type, int value) const
{
    return ThroughRegion(*this,
                         [&](const CQVRegion& region) { return region.Warp(source, target, result, type, value); });
}

CResult CQVFigure::Warp(const CQVPointArray& source, const CQVPointArray& target, CQVFigureArray* result,
                        EWarpingType type, int value) const
{
    return Warp(&source, &target, result, type, value);
}

CResult CQVFigure::Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray& result,
                        EWarpingType type, int value) const
{
    return Warp(source, target, &result, type, value);
}

CResult CQVFigure::Warp(const CQVPointArray& source, const CQVPointArray& target, CQVFigureArray& result,
                        EWarpingType type, int value) const
{
    return Warp(&source, &target, &result, type, value);
}

CResult CQVFigure::Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                        EWarpingType type) const
{
    return ThroughRegion(*this, [&](const CQVRegion& region) { return region.Warp(source, target, result, type); });
}

CResult CQVFigure::Warp(const CQVQuad<double>& source, const CQVQuad<double>& target, CQVFigureArray* result,
                        EWarpingType type) const
{
    return Warp(&source, &target, result, type);
}

CResult CQVFigure::Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray& result,
                        EWarpingType type) const
{
    return Warp(source, target, &result, type);
}

CResult CQVFigure::Warp(const CQVQuad<double>& source, const CQVQuad<double>& target, CQVFigureArray& result,
                        EWarpingType type) const
{
    return Warp(&source, &target, &result, type);
}

CResult CQVFigure::Swap(CQVFigure* other) const
{
    if(!other)
        return EResult_NullPointer;
    SwapAttribute(*other);
    return EResult_OK;
}

CResult CQVFigure::Swap(CQVFigure& other) const
{
    return Swap(&other);
}

// Converting forms of the shape families: the master fills a double shape, which is converted into
// the target only when the master succeeds.
#define PIXORIA_SHAPE_CONVERTED(Name, Shape, T)                                                                        \
    CResult CQVFigure::Name(Shape<T>* shape) const                                                                     \
    {                                                                                                                  \
        if(!shape)                                                                                                     \
            return EResult_NullPointer;                                                                                \
        Shape<double> computed;                                                                                        \
        const CResult result = Name(&computed);                                                                        \
        if(result.IsOK())                                                                                              \
            shape->Assign(computed);                                                                                   \
        return result;                                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(Shape<T>& shape) const                                                                     \
    {                                                                                                                  \
        return Name(&shape);                                                                                           \
    }

#define PIXORIA_TUNED_SHAPE_CONVERTED(Name, Shape, T)                                                                  \
    CResult CQVFigure::Name(Shape<T>* shape, long long count, double factor) const                                     \
    {                                                                                                                  \
        if(!shape)                                                                                                     \
            return EResult_NullPointer;                                                                                \
        Shape<double> computed;                                                                                        \
        const CResult result = Name(&computed, count, factor);                                                         \
        if(result.IsOK())                                                                                              \
            shape->Assign(computed);                                                                                   \
        return result;                                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(Shape<T>& shape, long long count, double factor) const                                     \
    {                                                                                                                  \
        return Name(&shape, count, factor);                                                                            \
    }

#define PIXORIA_SHAPE_FAMILY(Name, Shape, Converted)                                                                   \
    Converted(Name, Shape, float) Converted(Name, Shape, long long) Converted(Name, Shape, int)

PIXORIA_SHAPE_FAMILY(GetMinimumEnclosingRectangle, CQVQuad, PIXORIA_SHAPE_CONVERTED)
PIXORIA_SHAPE_FAMILY(GetMaximumInscribedCircle, CQVCircle, PIXORIA_SHAPE_CONVERTED)
PIXORIA_SHAPE_FAMILY(GetMinimumEnclosingCircle, CQVCircle, PIXORIA_TUNED_SHAPE_CONVERTED)
PIXORIA_SHAPE_FAMILY(GetMinimumEnclosingEllipse, CQVEllipse, PIXORIA_TUNED_SHAPE_CONVERTED)

CResult CQVFigure::GetMinimumEnclosingRectangle(CQVQuad<double>& quad) const
{
    return GetMinimumEnclosingRectangle(&quad);
}

CResult CQVFigure::GetMaximumInscribedCircle(CQVCircle<double>& circle) const
{
    return GetMaximumInscribedCircle(&circle);
}

CResult CQVFigure::GetMinimumEnclosingCircle(CQVCircle<double>& circle, long long count, double factor) const
{
    return GetMinimumEnclosingCircle(&circle, count, factor);
}

CResult CQVFigure::GetMinimumEnclosingEllipse(CQVEllipse<double>& ellipse, long long count, double factor) const
{
    return GetMinimumEnclosingEllipse(&ellipse, count, factor);
}

CResult CQVFigure::GetMinimumEnclosingRectangle(CQVQuad<double>*) const
{
    return EResult_DidNotImplement;
}

CQVQuad<double> CQVFigure::GetMinimumEnclosingRectangle() const
{
    CQVQuad<double> quad;
    GetMinimumEnclosingRectangle(quad);
    return quad;
}

namespace
{
// The region whose enclosing shape stands for the figure's: with outlier rounds every vertex takes
// part; otherwise the convex hull, or the figure itself when there is none.
CResult EnclosingRegion(const CQVFigure& figure, long long count, CQVRegion& region)
{
    if(figure.GetDeclType() == EFigureDeclType_Region)
        return EResult_DidNotImplement;
    if(count > 0 || figure.GetConvexHull(&region).IsFail())
        region.Set(&figure);
    return EResult_OK;
}

CResult NotPartial(const CResult& result)
{
    return result == EResult_PartialOK ? CResult(EResult_OK) : result;
}
} // namespace

CResult CQVFigure::GetMinimumEnclosingCircle(CQVCircle<double>* circle, long long count, double factor) const
{
    if(!circle)
        return EResult_NullPointer;
    CQVRegion region;
    const CResult prepared = EnclosingRegion(*this, count, region);
    if(prepared.IsFail())
        return prepared;
    return NotPartial(region.GetMinimumEnclosingCircle(circle, count, factor));
}

CQVCircle<double> CQVFigure::GetMinimumEnclosingCircle(long long count, double factor) const
{
    CQVCircle<double> circle;
    GetMinimumEnclosingCircle(circle, count, factor);
    return circle;
}

CResult CQVFigure::GetMinimumEnclosingEllipse(CQVEllipse<double>* ellipse, long long count, double factor) const
{
    if(!ellipse)
        return EResult_NullPointer;
    CQVRegion region;
    const CResult prepared = EnclosingRegion(*this, count, region);
    if(prepared.IsFail())
        return prepared;
    return NotPartial(region.GetMinimumEnclosingEllipse(ellipse, count, factor));
}

CQVEllipse<double> CQVFigure::GetMinimumEnclosingEllipse(long long count, double factor) const
{
    CQVEllipse<double> ellipse;
    GetMinimumEnclosingEllipse(ellipse, count, factor);
    return ellipse;
}

CResult CQVFigure::GetMaximumInscribedCircle(CQVCircle<double>* circle) const
{
    return ThroughRegion(*this, [&](const CQVRegion& region) { return region.GetMaximumInscribedCircle(circle); });
}

CQVCircle<double> CQVFigure::GetMaximumInscribedCircle() const
{
    CQVCircle<double> circle;
    if(GetMaximumInscribedCircle(&circle).IsFail())
        circle.MakeFigureInvalid();
    return circle;
}

// The point-list and figure-array forms deliver the pixels of the kind's own integer form.
CResult CQVFigure::GetRasterContour(CQVPointArray* contour, bool reduce) const
{
    if(!contour)
        return EResult_NullPointer;
    contour->Clear();
    Base::CQVArray<Base::TPoint<int>> pixels;
    const CResult result = GetRasterContour(&pixels, reduce);
    if(result.IsOK())
    {
        for(const Base::TPoint<int>& pixel : *pixels.GetContainer())
            contour->GetContainer()->emplace_back(pixel.x, pixel.y);
    }
    contour->UpdateContainerInfo();
    return result.IsOK() ? CResult(EResult_OK) : result;
}

CResult CQVFigure::GetRasterContour(CQVFigureArray* contour, bool reduce) const
{
    if(!contour)
        return EResult_NullPointer;
    Base::CQVArray<Base::TPoint<int>> pixels;
    contour->Clear();
    const CResult result = GetRasterContour(&pixels, reduce);
    if(result.IsOK())
    {
        for(const Base::TPoint<int>& pixel : *pixels.GetContainer())
            contour->GetContainer()->push_back(new CQVPoint<int>(pixel.x, pixel.y));
    }
    contour->UpdateContainerInfo();
    return result;
}

CResult CQVFigure::GetRasterContour(Base::CQVArray<Base::TPoint<int>>*, bool) const
{
    return EResult_DidNotImplement;
}

#define PIXORIA_SAMPLING_FAMILY(Name)                                                                                  \
    CResult CQVFigure::Name(double, CQVPointArray*) const                                                              \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(double step, CQVPointArray& points) const                                                  \
    {                                                                                                                  \
        return Name(step, &points);                                                                                    \
    }                                                                                                                  \
    CResult CQVFigure::Name(double, CQVFigureArray*) const                                                             \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(double step, CQVFigureArray& points) const                                                 \
    {                                                                                                                  \
        return Name(step, &points);                                                                                    \
    }

PIXORIA_SAMPLING_FAMILY(GetSamplingPointsOnSegment)
PIXORIA_SAMPLING_FAMILY(GetSamplingVectorOnSegment)

// The hull's corners come from the figure's vertex list, which the point list builds from any figure;
// until it does the hull cannot be made.
CResult CQVFigure::GetConvexHull(CQVComplexRegion* hull) const
{
    if(!hull)
        return EResult_NullPointer;
    if(hull->GetDeclType() != EFigureDeclType_ComplexRegion)
        return EResult_UnsupportedType;
    hull->Clear();
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetConvexHull(CQVRegion* hull) const
{
    if(!hull)
        return EResult_NullPointer;
    if(hull->GetDeclType() != EFigureDeclType_Region)
        return EResult_UnsupportedType;
    hull->Clear();
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetEstimatedLine(CQVFigureArray* result) const
{
    if(!result)
        return EResult_NullPointer;
    if(GetDeclType() == EFigureDeclType_FigureArray)
    {
        const auto* array = dynamic_cast<const CQVFigureArray*>(this);
        if(!array)
            return EResult_DidNotImplement;
        CQVFigureArray leaves;
        array->Flatten(&leaves);
        result->Clear();
        for(long long i = 0; i < leaves.GetCount(); ++i)
        {
            CQVFigureArray lines;
            if(leaves.GetAt(i)->GetEstimatedLine(&lines).IsOK())
                result->PushBack(lines);
        }
        result->Flatten();
        return result->GetCount() > 0 ? CResult(EResult_OK) : CResult(EResult_NoResult);
    }
    return NotPartial(ThroughRegion(*this, [&](const CQVRegion& region) { return region.GetEstimatedLine(result); }));
}

CResult CQVFigure::GetEstimatedLine(CQVFigureArray& result) const
{
    return GetEstimatedLine(&result);
}

double CQVFigure::GetMinimumThickness(double ratio) const
{
    double thickness = std::numeric_limits<double>::infinity();
    ThroughRegion(*this, [&](const CQVRegion& region) {
        thickness = region.GetMinimumThickness(ratio);
        return CResult(EResult_OK);
    });
    return thickness;
}

double CQVFigure::GetMaximumThickness(double ratio) const
{
    double thickness = std::numeric_limits<double>::infinity();
    ThroughRegion(*this, [&](const CQVRegion& region) {
        thickness = region.GetMaximumThickness(ratio);
        return CResult(EResult_OK);
    });
    return thickness;
}

CResult CQVFigure::GetPointsOfMinimumThickness(CQVPointArray* points, double ratio) const
{
    return ThroughRegion(*this,
                         [&](const CQVRegion& region) { return region.GetPointsOfMinimumThickness(points, ratio); });
}

CResult CQVFigure::GetPointsOfMinimumThickness(CQVPointArray& points, double ratio) const
{
    return GetPointsOfMinimumThickness(&points, ratio);
}

CResult CQVFigure::GetPointsOfMaximumThickness(CQVPointArray* points, double ratio) const
{
    return ThroughRegion(*this,
                         [&](const CQVRegion& region) { return region.GetPointsOfMaximumThickness(points, ratio); });
}

CResult CQVFigure::GetPointsOfMaximumThickness(CQVPointArray& points, double ratio) const
{
    return GetPointsOfMaximumThickness(&points, ratio);
}

CQVFigureArray* CQVFigure::GetHoles() const
{
    return nullptr;
}

CResult CQVFigure::SetHoles(const CQVFigure& holes) const
{
    return SetHoles(&holes);
}

CResult CQVFigure::SetHoles(const CQVFigure*) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::AddHole(const CQVFigure& hole) const
{
    return AddHole(&hole);
}

CResult CQVFigure::AddHole(const CQVFigure*) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::RemoveHole(long long) const
{
    return EResult_DidNotImplement;
}

void CQVFigure::ClearHoles() const
{
}

bool CQVFigure::HasHoles() const
{
    return false;
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>*, CQVFigureArray*, CQVString<wchar_t>*, CQVFigureArray*,
                             bool) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>& expression, CQVFigureArray* selected,
                             CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const
{
    return GetFigure(&expression, selected, message, rest, recursive);
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>* expression, CQVFigureArray& selected,
                             CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const
{
    return GetFigure(expression, &selected, message, rest, recursive);
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>& expression, CQVFigureArray& selected,
                             CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const
{
    return GetFigure(&expression, &selected, message, rest, recursive);
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>*, CQVFigureArray*, CQVString<wchar_t>*, bool) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>& expression, CQVFigureArray* selected,
                             CQVString<wchar_t>* message, bool recursive) const
{
    return GetFigure(&expression, selected, message, recursive);
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>* expression, CQVFigureArray& selected,
                             CQVString<wchar_t>* message, bool recursive) const
{
    return GetFigure(expression, &selected, message, recursive);
}

CResult CQVFigure::GetFigure(const CQVString<wchar_t>& expression, CQVFigureArray& selected,
                             CQVString<wchar_t>* message, bool recursive) const
{
    return GetFigure(&expression, &selected, message, recursive);
}

CResult CQVFigure::RemoveFigure(const CQVString<wchar_t>*, CQVString<wchar_t>*, bool) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::RemoveFigure(const CQVString<wchar_t>& expression, CQVString<wchar_t>* message, bool recursive) const
{
    return RemoveFigure(&expression, message, recursive);
}

CResult CQVFigure::RemoveFigure(const CQVString<wchar_t>*, CQVString<wchar_t>*) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::RemoveFigure(const CQVString<wchar_t>& expression, CQVString<wchar_t>* message) const
{
    return RemoveFigure(&expression, message);
}
} // namespace Foundation
} // namespace PixoriaLib
