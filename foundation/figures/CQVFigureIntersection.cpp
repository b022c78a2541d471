// Intersection of the root: every form reaches the double master of its kind, which answers
// EResult_DidNotImplement until a kind overrides it; the general form routes by the argument's kind
// and type.
#include "CQVFigure.h"
#include "internal/FigureDispatch.h"

namespace PixoriaLib
{
namespace Foundation
{
#define PIXORIA_INTERSECTION_TYPED(Kind)                                                                               \
    CResult CQVFigure::GetIntersection(const Kind<double>*, CQVFigureArray*) const                                     \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::GetIntersection(const Kind<double>& figure, CQVFigureArray* result) const                       \
    {                                                                                                                  \
        return GetIntersection(&figure, result);                                                                       \
    }                                                                                                                  \
    PIXORIA_INTERSECTION_CONVERTED(Kind, float)                                                                        \
    PIXORIA_INTERSECTION_CONVERTED(Kind, long long)                                                                    \
    PIXORIA_INTERSECTION_CONVERTED(Kind, int)

#define PIXORIA_INTERSECTION_CONVERTED(Kind, T)                                                                        \
    CResult CQVFigure::GetIntersection(const Kind<T>* figure, CQVFigureArray* result) const                            \
    {                                                                                                                  \
        const Kind<double> converted(figure);                                                                          \
        return GetIntersection(&converted, result);                                                                    \
    }                                                                                                                  \
    CResult CQVFigure::GetIntersection(const Kind<T>& figure, CQVFigureArray* result) const                            \
    {                                                                                                                  \
        const Kind<double> converted(figure);                                                                          \
        return GetIntersection(&converted, result);                                                                    \
    }

#define PIXORIA_INTERSECTION_PLAIN(Kind)                                                                               \
    CResult CQVFigure::GetIntersection(const Kind*, CQVFigureArray*) const                                             \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::GetIntersection(const Kind& figure, CQVFigureArray* result) const                               \
    {                                                                                                                  \
        return GetIntersection(&figure, result);                                                                       \
    }

PIXORIA_INTERSECTION_PLAIN(CQVFigureArray)
PIXORIA_INTERSECTION_PLAIN(CQVComplexRegion)
PIXORIA_INTERSECTION_PLAIN(CQVBezierQuarticCurve)
PIXORIA_INTERSECTION_PLAIN(CQVBezierCubicCurve)
PIXORIA_INTERSECTION_PLAIN(CQVBezierQuadraticCurve)
PIXORIA_INTERSECTION_PLAIN(CQVCubicSpline)
PIXORIA_INTERSECTION_PLAIN(CQVRegion)
PIXORIA_INTERSECTION_TYPED(CQVDoughnut)
PIXORIA_INTERSECTION_TYPED(CQVEllipse)
PIXORIA_INTERSECTION_TYPED(CQVCircle)
PIXORIA_INTERSECTION_TYPED(CQVQuad)
PIXORIA_INTERSECTION_TYPED(CQVRoundRect)
PIXORIA_INTERSECTION_TYPED(CQVRect)
PIXORIA_INTERSECTION_TYPED(CQVLine)

CResult CQVFigure::GetIntersection(const CQVFigure* figure, CQVFigureArray* result) const
{
    if(!figure || !result)
        return EResult_NullPointer;
    if(result->GetDeclType() != EFigureDeclType_FigureArray)
        return EResult_InvalidParameter;
    CResult answer = EResult_UnknownError;
    VisitFigure(*figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVTriangle>)
        {
            const CQVRegion region(typed);
            answer = GetIntersection(region, result);
        }
        else if constexpr(IsKindOf<K, CQVPoint> || IsKindOf<K, CQVScalar> || IsKindOf<K, CQVFigureText> ||
                          std::is_same_v<K, CQVPointArray> || std::is_same_v<K, CQVFigure>)
            answer = EResult_DidNotImplement;
        else
            answer = GetIntersection(typed, result);
    });
    return answer;
}

CResult CQVFigure::GetIntersection(const CQVFigure& figure, CQVFigureArray* result) const
{
    return GetIntersection(&figure, result);
}
} // namespace Foundation
} // namespace PixoriaLib
