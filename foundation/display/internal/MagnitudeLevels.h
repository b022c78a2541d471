// Gray levels of coefficient magnitudes, for pages of transform results: the length of a pixel's
// channel vector, shifted by the range minimum and mapped onto 0 to 255 linearly or logarithmically.
#pragma once

#include <cmath>

#include "DisplayLevels.h"
#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
struct sMagnitudeParameters
{
    // Channels of a pixel and the byte distance between them.
    int channels = 2;
    long long channelStep = 4;
    // Samples of 32 bits (float) or 64 bits (double).
    bool floatSamples = true;
    // The working precision: double, or single.
    bool doublePrecision = false;
    // In single precision: form the sum of squares and its root in double before rounding the root
    // to single precision (transform pages with a real and an imaginary part), or in single precision.
    bool squaresInDouble = false;
    bool logarithmic = false;
    double minimum = 0.0;
    double factor = 0.0;
    double logRange = 0.0;
    float minimumSingle = 0.0f;
    float factorSingle = 0.0f;
    float logRangeSingle = 0.0f;
};

// The natural logarithm of a single-precision value, computed in double and rounded to single.
inline float SingleLog(float v)
{
    return static_cast<float>(std::log(static_cast<double>(v)));
}

// The gray level of the pixel at `pixel`. Linear: d x factor limited to 0 .. 255; logarithmic: 0 below
// 1, else min(ln d, logRange) x factor; a NaN level is 0. Every vector path gives these bytes.
inline unsigned char MagnitudeLevel(const sMagnitudeParameters& p, const unsigned char* pixel)
{
    auto sample = [&](int k) {
        return p.floatSamples ? static_cast<double>(LoadSample<float>(pixel + k * p.channelStep))
                              : LoadSample<double>(pixel + k * p.channelStep);
    };
    if(p.doublePrecision)
    {
        double sum = 0.0;
        for(int k = 0; k < p.channels; ++k)
        {
            const double v = sample(k);
            sum += v * v;
        }
        const double d = std::sqrt(sum) - p.minimum;
        if(!p.logarithmic)
        {
            double t = d * p.factor;
            if(t > 255.0)
                t = 255.0;
            if(t < 0.0)
                t = 0.0;
            return LowByte(t);
        }
        if(d < 1.0)
            return 0;
        return LowByte(MinKeepFirst(std::log(d), p.logRange) * p.factor);
    }
    float magnitude;
    if(p.squaresInDouble)
    {
        double sum = 0.0;
        for(int k = 0; k < p.channels; ++k)
        {
            const double v = sample(k);
            sum += v * v;
        }
        magnitude = static_cast<float>(std::sqrt(sum));
    }
    else
    {
        float sum = 0.0f;
        for(int k = 0; k < p.channels; ++k)
        {
            const float v = LoadSample<float>(pixel + k * p.channelStep);
            sum += v * v;
        }
        magnitude = std::sqrt(sum);
    }
    const float d = magnitude - p.minimumSingle;
    if(!p.logarithmic)
    {
        float t = d * p.factorSingle;
        if(t > 255.0f)
            t = 255.0f;
        if(t < 0.0f)
            t = 0.0f;
        return LowByte(t);
    }
    if(d < 1.0f)
        return 0;
    const float l = SingleLog(d);
    return LowByte(static_cast<double>((p.logRangeSingle < l ? p.logRangeSingle : l) * p.factorSingle));
}

// Writes count pixels (3 bytes each) of one destination row: pixel i shows row + columns[i].
void DrawMagnitudeRow(const sMagnitudeParameters& p, const unsigned char* row, const long long* columns,
                      long long count, unsigned char* destination);

// Whole blocks of 16 (SSE4) or 32 (AVX2) pixels from the start of the row; the number of pixels done.
long long DrawMagnitudeBlocksSSE4(const sMagnitudeParameters& p, const unsigned char* row, const long long* columns,
                                  long long count, unsigned char* destination);
long long DrawMagnitudeBlocksAVX2(const sMagnitudeParameters& p, const unsigned char* row, const long long* columns,
                                  long long count, unsigned char* destination);
} // namespace Foundation
} // namespace PixoriaLib
