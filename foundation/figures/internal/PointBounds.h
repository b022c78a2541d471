// The bounds of a figure that is one point: the point, grown by half the outline thickness when the
// figure is drawn in outline mode.
#pragma once

#include "CQVFigure.h"

namespace PixoriaLib
{
namespace Foundation
{
inline CResult PointBounds(const CQVFigure& figure, double x, double y, double& left, double& top, double& right,
                           double& bottom)
{
    const double half = figure.IsOutlineMode() ? figure.GetOutlineThickness() * 0.5 : 0.0;
    left = x - half;
    top = y - half;
    right = x + half;
    bottom = y + half;
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
