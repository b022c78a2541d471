// The curve figure of the quadratic Bezier curve: a point list of anchors and control points.
//
// For now the class holds its points and answers its kind; the rest of the figure interface answers
// the root's defaults until the curve's own operations join it.
#pragma once

#include "CQVPointArray.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVBezierQuadraticCurve : public CQVPointArray
{
public:
    CQVBezierQuadraticCurve();
    PIXORIA_DECLARE_FIGURE_KIND(CQVBezierQuadraticCurve)
};
} // namespace Foundation
} // namespace PixoriaLib
