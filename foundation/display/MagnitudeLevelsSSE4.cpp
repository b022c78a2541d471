// 128-bit form of the magnitude levels: 16 pixels per block, 2 doubles or 4 floats per operation.
#include <immintrin.h>

#include "DisplayRowCopy.h"
#include "MagnitudeLevels.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
double SampleAt(const sMagnitudeParameters& p, const unsigned char* pixel, int k)
{
    return p.floatSamples ? static_cast<double>(LoadSample<float>(pixel + k * p.channelStep))
                          : LoadSample<double>(pixel + k * p.channelStep);
}

__attribute__((target("sse4.2"))) __m128d SquareSums2(const sMagnitudeParameters& p, const unsigned char* row,
                                                      const long long* columns)
{
    __m128d sum = _mm_setzero_pd();
    for(int k = 0; k < p.channels; ++k)
    {
        const __m128d x = _mm_setr_pd(SampleAt(p, row + columns[0], k), SampleAt(p, row + columns[1], k));
        sum = _mm_add_pd(sum, _mm_mul_pd(x, x));
    }
    return sum;
}

__attribute__((target("sse4.2"))) void Levels2Double(const sMagnitudeParameters& p, const unsigned char* row,
                                                     const long long* columns, unsigned char* levels)
{
    const __m128d d = _mm_sub_pd(_mm_sqrt_pd(SquareSums2(p, row, columns)), _mm_set1_pd(p.minimum));
    const __m128d factor = _mm_set1_pd(p.factor);
    __m128d t;
    if(!p.logarithmic)
        t = _mm_min_pd(_mm_max_pd(_mm_mul_pd(d, factor), _mm_setzero_pd()), _mm_set1_pd(255.0));
    else
    {
        alignas(16) double values[2];
        _mm_store_pd(values, d);
        for(double& v : values)
            v = std::log(v);
        t = _mm_mul_pd(_mm_min_pd(_mm_set1_pd(p.logRange), _mm_load_pd(values)), factor);
        t = _mm_blendv_pd(t, _mm_setzero_pd(), _mm_cmplt_pd(d, _mm_set1_pd(1.0)));
    }
    const __m128i words = _mm_packus_epi32(_mm_cvttpd_epi32(t), _mm_setzero_si128());
    const __m128i bytes = _mm_packus_epi16(words, words);
    levels[0] = static_cast<unsigned char>(_mm_extract_epi8(bytes, 0));
    levels[1] = static_cast<unsigned char>(_mm_extract_epi8(bytes, 1));
}

__attribute__((target("sse4.2"))) void Levels4Single(const sMagnitudeParameters& p, const unsigned char* row,
                                                     const long long* columns, unsigned char* levels)
{
    __m128 magnitude;
    if(p.squaresInDouble)
    {
        const __m128 low = _mm_cvtpd_ps(_mm_sqrt_pd(SquareSums2(p, row, columns)));
        const __m128 high = _mm_cvtpd_ps(_mm_sqrt_pd(SquareSums2(p, row, columns + 2)));
        magnitude = _mm_movelh_ps(low, high);
    }
    else
    {
        __m128 sum = _mm_setzero_ps();
        for(int k = 0; k < p.channels; ++k)
        {
            alignas(16) float v[4];
            for(int i = 0; i < 4; ++i)
                v[i] = LoadSample<float>(row + columns[i] + k * p.channelStep);
            const __m128 x = _mm_load_ps(v);
            sum = _mm_add_ps(sum, _mm_mul_ps(x, x));
        }
        magnitude = _mm_sqrt_ps(sum);
    }
    const __m128 d = _mm_sub_ps(magnitude, _mm_set1_ps(p.minimumSingle));
    const __m128 factor = _mm_set1_ps(p.factorSingle);
    __m128 t;
    if(!p.logarithmic)
        t = _mm_min_ps(_mm_max_ps(_mm_mul_ps(d, factor), _mm_setzero_ps()), _mm_set1_ps(255.0f));
    else
    {
        alignas(16) float values[4];
        _mm_store_ps(values, d);
        for(float& v : values)
            v = SingleLog(v);
        t = _mm_mul_ps(_mm_min_ps(_mm_set1_ps(p.logRangeSingle), _mm_load_ps(values)), factor);
        t = _mm_blendv_ps(t, _mm_setzero_ps(), _mm_cmplt_ps(d, _mm_set1_ps(1.0f)));
    }
    const __m128i words = _mm_packus_epi32(_mm_cvttps_epi32(t), _mm_setzero_si128());
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    __builtin_memcpy(levels, &packed, 4);
}
} // namespace

__attribute__((target("sse4.2"))) long long DrawMagnitudeBlocksSSE4(const sMagnitudeParameters& p,
                                                                    const unsigned char* row, const long long* columns,
                                                                    long long count, unsigned char* destination)
{
    const long long blocks = count / 16;
    alignas(16) unsigned char levels[16];
    for(long long b = 0; b < blocks; ++b)
    {
        const long long* blockColumns = columns + 16 * b;
        if(p.doublePrecision)
            for(int g = 0; g < 8; ++g)
                Levels2Double(p, row, blockColumns + 2 * g, levels + 2 * g);
        else
            for(int g = 0; g < 4; ++g)
                Levels4Single(p, row, blockColumns + 4 * g, levels + 4 * g);
        ExpandGrayBytesSSE4(levels, 16, 0, destination + 48 * b);
    }
    return 16 * blocks;
}
} // namespace Foundation
} // namespace PixoriaLib
