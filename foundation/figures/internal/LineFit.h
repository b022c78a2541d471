// The least-squares straight line through samples, as the line figure's fits use it.
#pragma once

#include <vector>

#include "CResult.h"
#include "TPoint.h"

namespace PixoriaLib
{
namespace Foundation
{
// second = slope * first + intercept, or with firstOverSecond first = slope * second + intercept.
struct SStraightFit
{
    double slope = 0.0;
    double intercept = 0.0;
    bool firstOverSecond = false;
};

// The coordinate with the smaller spread (the sum of its squared deviations from its mean) is fitted
// over the one with the larger spread, so that a steep line is fitted as well as a flat one. EResult_LackOfBasicData for
// fewer than two samples, EResult_FailedToCalculate when every sample is the same point (or a
// coordinate is not a number).
CResult FitStraightLine(const std::vector<Base::TPoint<double>>& samples, SStraightFit& fit);
} // namespace Foundation
} // namespace PixoriaLib
