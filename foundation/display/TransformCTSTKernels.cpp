// Pages of cosine and sine transform coefficients: the magnitude of each pixel's channel vector.
#include <cmath>

#include "DisplayKernels.h"
#include "DisplaySampling.h"
#include "MagnitudeLevels.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// Precision, mode and scale of one call from the effective range (vmin, vmax).
sMagnitudeParameters CosineSineParameters(const Base::CQVImagePage& page, const sSamplingTables& tables, double vmin,
                                          double vmax)
{
    sMagnitudeParameters p;
    p.channels = page.GetChannels();
    p.floatSamples = page.GetDepth() == 32;
    p.channelStep = page.IsChannelSeparated() ? tables.imageBytes : (p.floatSamples ? 4 : 8);
    p.squaresInDouble = false;

    const double channels = static_cast<double>(page.GetChannels());
    const bool largeSingle = page.GetDepth() == 32 && std::sqrt(channels * (vmax * vmax)) > 1.8446743e19;
    if(page.GetDepth() == 64 || largeSingle)
    {
        p.doublePrecision = true;
        const double span = vmax - vmin;
        double logRange;
        if(largeSingle)
        {
            // The magnitudes of pixels whose channels all equal vmax and vmin.
            double highSquares = 0.0, lowSquares = 0.0;
            for(int k = 0; k < page.GetChannels(); ++k)
            {
                highSquares += vmax * vmax;
                lowSquares += vmin * vmin;
            }
            logRange = std::log(std::sqrt(highSquares) - std::sqrt(lowSquares));
        }
        else
            logRange = std::log(span);
        p.logarithmic = !(logRange <= 0.0 || span == 0.0);
        p.minimum = vmin;
        p.logRange = logRange;
        p.factor = span == 0.0 ? 0.0 : 255.0 / (p.logarithmic ? logRange : span);
    }
    else
    {
        p.doublePrecision = false;
        const float span = static_cast<float>(vmax) - static_cast<float>(vmin);
        const float logRange = SingleLog(span);
        p.logarithmic = !(logRange <= 0.0f || span == 0.0f);
        p.minimumSingle = static_cast<float>(vmin);
        p.logRangeSingle = logRange;
        p.factorSingle = span == 0.0f ? 0.0f : 255.0f / (p.logarithmic ? logRange : span);
    }
    return p;
}

CResult ConvertCosineOrSine(const Base::CQVImagePage& page, const sDisplayView& view, bool hasBlock, double maxValue)
{
    if(!hasBlock)
        return EResult_UnknownError;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;
    if(page.GetDepth() != 32 && page.GetDepth() != 64)
        return EResult_OK;

    const bool defaultRange = view.rangeMin == 0.0 && view.rangeMax == 1.0;
    const double vmin = defaultRange ? 0.0 : view.rangeMin;
    const double vmax = defaultRange ? maxValue : view.rangeMax;
    const sMagnitudeParameters p = CosineSineParameters(page, tables, vmin, vmax);
    DrawNearestRows(page, view, tables,
                    [&p](const unsigned char* row, const long long* columns, long long count,
                         unsigned char* destination) { DrawMagnitudeRow(p, row, columns, count, destination); });
    return EResult_OK;
}
} // namespace

CResult ConvertExtraDataCTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view)
{
    return ConvertCosineOrSine(page, view, extra.hasCT, extra.ctMaxValue);
}

CResult ConvertExtraDataSTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view)
{
    return ConvertCosineOrSine(page, view, extra.hasST, extra.stMaxValue);
}
} // namespace Foundation
} // namespace PixoriaLib
