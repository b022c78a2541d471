// The least-squares straight line through samples, as the line figure's fits use it.
#pragma once

#include <vector>

#include "CResult.h"
#include "TPoint.h"

namespace PixoriaLib
{
namespace Foundation
{
// The polynomial of degree 1 of y over x that fits the samples (x, y) by least squares:
// y = slope * x + intercept; with overY the one of x over y, x = slope * y + intercept.
// EResult_LackOfBasicData for fewer than two samples, EResult_FailedToCalculate when every sample has
// the same x (with overY the same y), or a coordinate is not a number.
CResult FitStraightLine(const std::vector<Base::TPoint<double>>& samples, bool overY, double& slope, double& intercept);
} // namespace Foundation
} // namespace PixoriaLib
