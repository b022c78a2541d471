// The names and signatures of the image-processing functions that a module registers for the figure
// operations (CExternalFunctionManager). Without a registered function the operation answers
// EResult_CouldNotFindFunction.
#pragma once

#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
class CProcessingUnitBase;
class CQVImage;
} // namespace Base

namespace Foundation
{
class CQVFigure;
class CQVFigureArray;

// Morphology of figure by a structuring element given as a figure, results as regions into result.
using FigureMorphologyElementFunction = CResult (*)(const CQVFigure* figure, const CQVFigure* element,
                                                    CQVFigureArray* result, const Base::CProcessingUnitBase* unit);
// Morphology of figure by a rectangle, rhombus or circle of width by height.
using FigureMorphologyShapeFunction = CResult (*)(const CQVFigure* figure, double width, double height,
                                                  CQVFigureArray* result, const Base::CProcessingUnitBase* unit);
// Rasterises and thins figure into image, one byte per pixel, non-zero on the one-pixel-wide skeleton.
using FigureSkeletonImageFunction = void (*)(CResult* result, const CQVFigure* figure, Base::CQVImage* image,
                                             const Base::CProcessingUnitBase* unit);

inline constexpr const wchar_t* FigureSkeletonImageName = L"__C__ImageProcessing_CFigureSkeleton_Image";

// The name of a morphology function: operation is Dilate, Erode, Open or Close; element is
// Rectangle, Rhombus, Circle or Region.
#define PIXORIA_FIGURE_MORPHOLOGY_NAME(Operation, Element)                                                             \
    L"__C__ImageProcessing_CFigureMorphology_" Operation L"_" Element
} // namespace Foundation
} // namespace PixoriaLib
