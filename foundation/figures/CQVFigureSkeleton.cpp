// The skeleton of a figure: the centre lines of its area, thinned by a registered image-processing
// function and traced back into polylines.
#include <algorithm>

#include "CExternalFunctionManager.h"
#include "CQVComplexRegion.h"
#include "CQVFigure.h"
#include "CQVPointArray.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "FigureModuleFunctions.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
bool HasArea(const CQVFigure& figure)
{
    switch(figure.GetDeclType())
    {
    case EFigureDeclType_Rect:
    case EFigureDeclType_RoundRect:
    case EFigureDeclType_Quad:
    case EFigureDeclType_Circle:
    case EFigureDeclType_Ellipse:
    case EFigureDeclType_FigureArray:
    case EFigureDeclType_Doughnut:
    case EFigureDeclType_Line3:
    case EFigureDeclType_Triangle:
    case EFigureDeclType_Polyline3:
        return true;
    case EFigureDeclType_Region:
    {
        const auto* region = dynamic_cast<const CQVRegion*>(&figure);
        return region && !region->IsOpenContour();
    }
    case EFigureDeclType_ComplexRegion:
    {
        const auto* region = dynamic_cast<const CQVComplexRegion*>(&figure);
        return region && !region->IsOpenContour();
    }
    default:
        return false;
    }
}

// The outputs are cleared before anything can fail, so they are empty after every failure.
CResult ExtractFigureSkeleton(const CQVFigure& figure, CQVFigureArray* paths, CQVPointArray* junctions)
{
    if(!paths && !junctions)
        return EResult_NullPointer;
    if(paths && paths != &figure)
        paths->Clear();
    if(junctions && junctions != &figure)
        junctions->Clear();
    const CQVRect<double> bounds = figure.GetBoundaryRect();
    const double width = bounds.right - bounds.left;
    const double height = bounds.bottom - bounds.top;
    if(!(std::max(width, height) >= 1.1920928955078125e-7))
        return EResult_TooSmall;
    if(!CExternalFunctionManager::GetFunction(Base::CQVString<wchar_t>(FigureSkeletonImageName)))
        return EResult_CouldNotFindFunction;
    // Tracing the thinned pixels reduces each path with the region's vertex reduction, which joins
    // with the region kind.
    return EResult_DidNotImplement;
}
} // namespace

CResult CQVFigure::GetSkeleton(CQVFigureArray* paths, double, CQVPointArray* junctions) const
{
    if(!HasArea(*this))
        return EResult_UnsupportedFigure;
    return ExtractFigureSkeleton(*this, paths, junctions);
}

CResult CQVFigure::GetSkeleton(CQVFigureArray& paths, double factor, CQVPointArray& junctions) const
{
    return GetSkeleton(&paths, factor, &junctions);
}
} // namespace Foundation
} // namespace PixoriaLib
