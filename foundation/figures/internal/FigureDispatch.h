// Routing of an operation to the overload for another figure's exact kind and coordinate type.
//
// VisitFigure casts the figure to its class by GetDeclType and GetTemplateType and calls visit with
// the typed pointer; the caller's generic lambda then picks the overload (or another route, with
// if constexpr on the type). Kinds without a class of their own here (the 3D kinds, unknown codes)
// are passed as const CQVFigure*. A kind with four coordinate types that reports another template
// code is not visited: the answer is false and visit is not called. A class that reports a kind it is
// not derived from is passed as const CQVFigure*, never cast to a class it is not.
#pragma once

#include <type_traits>

#include "CQVBezierCubicCurve.h"
#include "CQVBezierQuadraticCurve.h"
#include "CQVBezierQuarticCurve.h"
#include "CQVComplexRegion.h"
#include "CQVCubicSpline.h"
#include "CQVDoughnut.h"
#include "CQVEllipse.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "CQVRoundRect.h"
#include "CQVScalar.h"
#include "CQVTriangle.h"

namespace PixoriaLib
{
namespace Foundation
{
// True when K is Kind<T> for some coordinate type T.
template<typename K, template<typename> class Kind>
struct SIsKindOf : std::false_type
{
};
template<template<typename> class Kind, typename T>
struct SIsKindOf<Kind<T>, Kind> : std::true_type
{
};
template<typename K, template<typename> class Kind>
inline constexpr bool IsKindOf = SIsKindOf<std::remove_cv_t<K>, Kind>::value;

namespace Detail
{
template<typename K, typename Visit>
bool VisitAs(const CQVFigure& figure, Visit&& visit)
{
    if(const K* typed = dynamic_cast<const K*>(&figure))
        visit(typed);
    else
        visit(&figure);
    return true;
}

template<template<typename> class Kind, typename Visit>
bool VisitTyped(const CQVFigure& figure, Visit&& visit)
{
    switch(figure.GetTemplateType())
    {
    case EFigureTemplateType_Int:
        return VisitAs<Kind<int>>(figure, visit);
    case EFigureTemplateType_LongLong:
        return VisitAs<Kind<long long>>(figure, visit);
    case EFigureTemplateType_Float:
        return VisitAs<Kind<float>>(figure, visit);
    case EFigureTemplateType_Double:
        return VisitAs<Kind<double>>(figure, visit);
    default:
        return false;
    }
}
} // namespace Detail

// False (and visit not called) only for a four-type kind with an unknown coordinate code.
template<typename Visit>
bool VisitFigure(const CQVFigure& figure, Visit&& visit)
{
    switch(figure.GetDeclType())
    {
    case EFigureDeclType_Point:
        return Detail::VisitTyped<CQVPoint>(figure, visit);
    case EFigureDeclType_Line:
        return Detail::VisitTyped<CQVLine>(figure, visit);
    case EFigureDeclType_Rect:
        return Detail::VisitTyped<CQVRect>(figure, visit);
    case EFigureDeclType_RoundRect:
        return Detail::VisitTyped<CQVRoundRect>(figure, visit);
    case EFigureDeclType_Quad:
        return Detail::VisitTyped<CQVQuad>(figure, visit);
    case EFigureDeclType_Circle:
        return Detail::VisitTyped<CQVCircle>(figure, visit);
    case EFigureDeclType_Ellipse:
        return Detail::VisitTyped<CQVEllipse>(figure, visit);
    case EFigureDeclType_Doughnut:
        return Detail::VisitTyped<CQVDoughnut>(figure, visit);
    case EFigureDeclType_Scalar:
        return Detail::VisitTyped<CQVScalar>(figure, visit);
    case EFigureDeclType_FigureText:
        return Detail::VisitTyped<CQVFigureText>(figure, visit);
    case EFigureDeclType_Triangle:
        return Detail::VisitTyped<CQVTriangle>(figure, visit);
    case EFigureDeclType_CubicSpline:
        return Detail::VisitAs<CQVCubicSpline>(figure, visit);
    case EFigureDeclType_ComplexRegion:
        return Detail::VisitAs<CQVComplexRegion>(figure, visit);
    case EFigureDeclType_FigureArray:
        return Detail::VisitAs<CQVFigureArray>(figure, visit);
    case EFigureDeclType_Region:
        return Detail::VisitAs<CQVRegion>(figure, visit);
    case EFigureDeclType_PointArray:
        return Detail::VisitAs<CQVPointArray>(figure, visit);
    case EFigureDeclType_BezierQuadraticCurve:
        return Detail::VisitAs<CQVBezierQuadraticCurve>(figure, visit);
    case EFigureDeclType_BezierCubicCurve:
        return Detail::VisitAs<CQVBezierCubicCurve>(figure, visit);
    case EFigureDeclType_BezierQuarticCurve:
        return Detail::VisitAs<CQVBezierQuarticCurve>(figure, visit);
    default:
        visit(&figure);
        return true;
    }
}
} // namespace Foundation
} // namespace PixoriaLib
