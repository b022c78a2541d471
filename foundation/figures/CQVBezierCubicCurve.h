// The curve figure of the cubic Bezier curve: a point list of anchors and control points.
//
// For now the class holds its points and answers its kind; the rest of the figure interface answers
// the root's defaults until the curve's own operations join it.
#pragma once

#include "CQVPointArray.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVBezierCubicCurve : public CQVPointArray
{
public:
    CQVBezierCubicCurve();
    PIXORIA_DECLARE_FIGURE_KIND(CQVBezierCubicCurve)
};
} // namespace Foundation
} // namespace PixoriaLib
