#include "LineFit.h"

#include <cmath>

namespace PixoriaLib
{
namespace Foundation
{
// In closed form from the centred sums, which keep their precision far from the origin.
CResult FitStraightLine(const std::vector<Base::TPoint<double>>& samples, bool overY, double& slope, double& intercept)
{
    const auto along = [overY](const Base::TPoint<double>& sample) { return overY ? sample.y : sample.x; };
    const auto across = [overY](const Base::TPoint<double>& sample) { return overY ? sample.x : sample.y; };
    if(samples.size() < 2)
        return EResult_LackOfBasicData;
    const double count = static_cast<double>(samples.size());
    double meanX = 0.0;
    double meanY = 0.0;
    for(const Base::TPoint<double>& sample : samples)
    {
        meanX += along(sample);
        meanY += across(sample);
    }
    meanX /= count;
    meanY /= count;
    double spread = 0.0;
    double covariance = 0.0;
    for(const Base::TPoint<double>& sample : samples)
    {
        const double dx = along(sample) - meanX;
        spread += dx * dx;
        covariance += dx * (across(sample) - meanY);
    }
    if(!(spread > 0.0) || !std::isfinite(spread) || !std::isfinite(covariance))
        return EResult_FailedToCalculate;
    slope = covariance / spread;
    intercept = meanY - slope * meanX;
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
