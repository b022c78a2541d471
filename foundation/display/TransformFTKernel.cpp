// Pages of Fourier transform results (real and imaginary part): the magnitude of each coefficient.
#include <cmath>

#include "DisplayKernels.h"
#include "DisplaySampling.h"
#include "MagnitudeLevels.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
CResult ConvertExtraDataFTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view)
{
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;
    if(!extra.hasFT && !extra.hasRFT)
        return EResult_UnknownError;
    if(page.GetDepth() != 32 && page.GetDepth() != 64)
        return EResult_OK;

    // The default range runs from 0 to the block's maximum, rounded to single precision.
    const bool defaultRange = view.rangeMin == 0.0 && view.rangeMax == 1.0;
    const double blockMaximum =
        static_cast<double>(static_cast<float>(extra.hasFT ? extra.ftMaxValue : extra.rftMaxValue));
    const double vmin = defaultRange ? 0.0 : view.rangeMin;
    const double vmax = defaultRange ? blockMaximum : view.rangeMax;

    sMagnitudeParameters p;
    p.channels = 2;
    p.floatSamples = page.GetDepth() == 32;
    p.channelStep = page.IsChannelSeparated() ? tables.imageBytes : (p.floatSamples ? 4 : 8);
    // Real and imaginary parts are squared and added in double also in single precision.
    p.squaresInDouble = true;
    if(page.GetDepth() == 64 || vmax > 1.8446743e19)
    {
        p.doublePrecision = true;
        const double span = vmax - vmin;
        const double logRange = std::log(span);
        p.logarithmic = !(logRange <= 0.0 || span == 0.0);
        p.minimum = vmin;
        p.logRange = logRange;
        p.factor = span == 0.0 ? 0.0 : 255.0 / (p.logarithmic ? logRange : span);
    }
    else
    {
        const float span = static_cast<float>(vmax) - static_cast<float>(vmin);
        const float logRange = SingleLog(span);
        p.logarithmic = !(logRange <= 0.0f || span == 0.0f);
        p.minimumSingle = static_cast<float>(vmin);
        p.logRangeSingle = logRange;
        p.factorSingle = span == 0.0f ? 0.0f : 255.0f / (p.logarithmic ? logRange : span);
    }
    DrawNearestRows(page, view, tables,
                    [&p](const unsigned char* row, const long long* columns, long long count,
                         unsigned char* destination) { DrawMagnitudeRow(p, row, columns, count, destination); });
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
