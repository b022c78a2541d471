#include "LineFit.h"

#include <cmath>

namespace PixoriaLib
{
namespace Foundation
{
// In closed form from the centred sums, which keep their precision far from the origin.
CResult FitStraightLine(const std::vector<Base::TPoint<double>>& samples, SStraightFit& fit)
{
    if(samples.size() < 2)
        return EResult_LackOfBasicData;
    const double count = static_cast<double>(samples.size());
    double meanFirst = 0.0;
    double meanSecond = 0.0;
    for(const Base::TPoint<double>& sample : samples)
    {
        meanFirst += sample.x;
        meanSecond += sample.y;
    }
    meanFirst /= count;
    meanSecond /= count;
    double spreadFirst = 0.0;
    double spreadSecond = 0.0;
    double covariance = 0.0;
    for(const Base::TPoint<double>& sample : samples)
    {
        const double first = sample.x - meanFirst;
        const double second = sample.y - meanSecond;
        spreadFirst += first * first;
        spreadSecond += second * second;
        covariance += first * second;
    }
    fit.firstOverSecond = spreadFirst < spreadSecond;
    const double spread = fit.firstOverSecond ? spreadSecond : spreadFirst;
    if(!(spread > 0.0) || !std::isfinite(covariance))
        return EResult_FailedToCalculate;
    fit.slope = covariance / spread;
    fit.intercept = fit.firstOverSecond ? meanFirst - fit.slope * meanSecond : meanSecond - fit.slope * meanFirst;
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
