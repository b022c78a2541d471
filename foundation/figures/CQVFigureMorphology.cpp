// Morphology and outline bands of figures as areas: the elliptic element offsets the figure's outline
// paths; other elements come from registered image-processing functions.
#include <cmath>

#include "CExternalFunctionManager.h"
#include "CQVFigure.h"
#include "CQVFigureArray.h"
#include "FigureModuleFunctions.h"
#include "internal/FigurePaths.h"

namespace PixoriaLib
{
namespace Foundation
{
using Geometry::EPathOffsetEnds;
using Geometry::SIntegerPath;
using Geometry::SIntegerPaths;

namespace
{
constexpr double MiterLimit = 2.0;
// Width and height closer than this make a circular element.
constexpr double CircularTolerance = 5.9604644775390625e-6;

enum class EMorphology
{
    Dilate,
    Erode,
    Open,
    Close
};

const wchar_t* ShapeFunctionName(EMorphology operation, EMorphologyKernelShape shape)
{
    static const wchar_t* const names[4][3] = {
        {PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Dilate", L"Rectangle"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Dilate", L"Rhombus"),
         PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Dilate", L"Circle")},
        {PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Erode", L"Rectangle"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Erode", L"Rhombus"),
         PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Erode", L"Circle")},
        {PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Open", L"Rectangle"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Open", L"Rhombus"),
         PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Open", L"Circle")},
        {PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Close", L"Rectangle"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Close", L"Rhombus"),
         PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Close", L"Circle")}};
    if(shape < EMorphologyKernelShape_Rectangle || shape > EMorphologyKernelShape_Circle)
        return nullptr;
    return names[static_cast<int>(operation)][shape];
}

const wchar_t* ElementFunctionName(EMorphology operation)
{
    static const wchar_t* const names[4] = {
        PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Dilate", L"Region"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Erode", L"Region"),
        PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Open", L"Region"), PIXORIA_FIGURE_MORPHOLOGY_NAME(L"Close", L"Region")};
    return names[static_cast<int>(operation)];
}

CResult NotPartial(const CResult& result)
{
    return result.IsOK() ? CResult(EResult_OK) : result;
}

CResult ByElement(const CQVFigure& figure, EMorphology operation, const CQVFigure* element, CQVFigureArray* result)
{
    if(!element || !result)
        return EResult_NullPointer;
    const auto function = reinterpret_cast<FigureMorphologyElementFunction>(
        CExternalFunctionManager::GetFunction(Base::CQVString<wchar_t>(ElementFunctionName(operation))));
    if(!function)
        return EResult_CouldNotFindFunction;
    return NotPartial(function(&figure, element, result, figure.GetProcessingUnit()));
}

CResult ByShape(const CQVFigure& figure, EMorphology operation, double width, double height, CQVFigureArray* result,
                EMorphologyKernelShape shape)
{
    if(!result)
        return EResult_NullPointer;
    const wchar_t* name = ShapeFunctionName(operation, shape);
    if(!name)
        return EResult_CouldNotFindFunction;
    const auto function = reinterpret_cast<FigureMorphologyShapeFunction>(
        CExternalFunctionManager::GetFunction(Base::CQVString<wchar_t>(name)));
    if(!function)
        return EResult_CouldNotFindFunction;
    return NotPartial(function(&figure, width, height, result, figure.GetProcessingUnit()));
}

// The figure's outline paths, united first when their bounds overlap.
CResult OutlinePaths(const CQVFigure& figure, SIntegerPaths& paths)
{
    const CResult result = FigureToPaths(&figure, paths);
    if(result.IsFail())
        return result;
    if(paths.empty())
        return EResult_EmptyElement;
    if(HasOverlappingPathBounds(paths))
        paths = Geometry::UnitePaths(paths);
    return EResult_OK;
}

long long RoundHalfAway(double value)
{
    return std::llround(value);
}

void ScaleY(SIntegerPaths& paths, double factor)
{
    for(SIntegerPath& path : paths)
    {
        for(Geometry::SIntegerPoint& point : path)
            point.y = RoundHalfAway(static_cast<double>(point.y) * factor);
    }
}

// One offset by delta with a circular element, or with an elliptic one of width / height as the
// ratio of its axes (the paths are stretched in y, offset and shrunk back).
SIntegerPaths OffsetByElement(SIntegerPaths paths, double delta, double width, double height)
{
    if(std::fabs(width - height) <= CircularTolerance)
        return Geometry::OffsetPaths(paths, delta, EPathOffsetEnds::Polygon, MiterLimit, 0.0);
    const double ratio = width / height;
    ScaleY(paths, ratio);
    SIntegerPaths offset = Geometry::OffsetPaths(paths, delta, EPathOffsetEnds::Polygon, MiterLimit, 0.0);
    ScaleY(offset, 1.0 / ratio);
    return offset;
}

CResult Elliptic(const CQVFigure& figure, EMorphology operation, double width, double height, CQVFigureArray* result)
{
    if(!result)
        return EResult_NullPointer;
    if(!(width > 0.0) || !(height > 0.0))
        return EResult_InvalidParameter;
    SIntegerPaths paths;
    const CResult outline = OutlinePaths(figure, paths);
    if(outline.IsFail())
        return outline;
    const double delta = width * 0.5 * PathScale;
    switch(operation)
    {
    case EMorphology::Dilate:
        return PathsToRegions(OffsetByElement(paths, delta, width, height), result);
    case EMorphology::Erode:
        return PathsToRegions(OffsetByElement(paths, -delta, width, height), result);
    default:
    {
        const double first = operation == EMorphology::Open ? -delta : delta;
        const SIntegerPaths once = OffsetByElement(paths, first, width, height);
        // Nothing left after the first pass: nothing is left at all, so the result is emptied
        // instead of keeping what it held before.
        if(once.empty())
        {
            result->Clear();
            return EResult_OK;
        }
        return PathsToRegions(OffsetByElement(once, -first, width, height), result);
    }
    }
}
} // namespace

#define PIXORIA_MORPHOLOGY_FAMILY(Name)                                                                                \
    CResult CQVFigure::Name(const CQVFigure* element, CQVFigureArray* result) const                                    \
    {                                                                                                                  \
        return ByElement(*this, EMorphology::Name, element, result);                                                   \
    }                                                                                                                  \
    CResult CQVFigure::Name(const CQVFigure& element, CQVFigureArray* result) const                                    \
    {                                                                                                                  \
        return Name(&element, result);                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(const CQVFigure* element, CQVFigureArray& result) const                                    \
    {                                                                                                                  \
        return Name(element, &result);                                                                                 \
    }                                                                                                                  \
    CResult CQVFigure::Name(const CQVFigure& element, CQVFigureArray& result) const                                    \
    {                                                                                                                  \
        return Name(&element, &result);                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(double width, double height, CQVFigureArray* result, EMorphologyKernelShape shape) const   \
    {                                                                                                                  \
        return ByShape(*this, EMorphology::Name, width, height, result, shape);                                        \
    }                                                                                                                  \
    CResult CQVFigure::Name(double width, double height, CQVFigureArray& result, EMorphologyKernelShape shape) const   \
    {                                                                                                                  \
        return Name(width, height, &result, shape);                                                                    \
    }                                                                                                                  \
    CResult CQVFigure::Name(double width, double height, CQVFigureArray* result) const                                 \
    {                                                                                                                  \
        return Elliptic(*this, EMorphology::Name, width, height, result);                                              \
    }                                                                                                                  \
    CResult CQVFigure::Name(double width, double height, CQVFigureArray& result) const                                 \
    {                                                                                                                  \
        return Name(width, height, &result);                                                                           \
    }                                                                                                                  \
    CResult CQVFigure::Name(double size, CQVFigureArray* result) const                                                 \
    {                                                                                                                  \
        return Name(size, size, result);                                                                               \
    }                                                                                                                  \
    CResult CQVFigure::Name(double size, CQVFigureArray& result) const                                                 \
    {                                                                                                                  \
        return Name(size, size, &result);                                                                              \
    }

PIXORIA_MORPHOLOGY_FAMILY(Dilate)
PIXORIA_MORPHOLOGY_FAMILY(Erode)
PIXORIA_MORPHOLOGY_FAMILY(Open)
PIXORIA_MORPHOLOGY_FAMILY(Close)

CResult CQVFigure::GetOutlinedFigure(double width, CQVFigureArray* result) const
{
    if(!result)
        return EResult_NullPointer;
    if(!(width > 0.0))
        return EResult_InvalidParameter;
    SIntegerPaths paths;
    const CResult outline = OutlinePaths(*this, paths);
    if(outline.IsFail())
        return outline;
    const SIntegerPaths band =
        Geometry::OffsetPaths(paths, width * 0.5 * PathScale, EPathOffsetEnds::Band, MiterLimit, 0.0);
    // An empty band leaves an empty result, not what the array held before.
    return PathsToRegions(band, result);
}

CResult CQVFigure::GetOutlinedFigure(double width, CQVFigureArray& result) const
{
    return GetOutlinedFigure(width, &result);
}
} // namespace Foundation
} // namespace PixoriaLib
