// 256-bit form of the magnitude levels: 32 pixels per block, 4 doubles or 8 floats per operation.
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

// Sum of squares of 4 pixels in double, channel by channel.
__attribute__((target("avx2"))) __m256d SquareSums4(const sMagnitudeParameters& p, const unsigned char* row,
                                                    const long long* columns)
{
    __m256d sum = _mm256_setzero_pd();
    for(int k = 0; k < p.channels; ++k)
    {
        alignas(32) double v[4];
        for(int i = 0; i < 4; ++i)
            v[i] = SampleAt(p, row + columns[i], k);
        const __m256d x = _mm256_load_pd(v);
        sum = _mm256_add_pd(sum, _mm256_mul_pd(x, x));
    }
    return sum;
}

__attribute__((target("avx2"))) void StoreLevels4(__m256d t, unsigned char* levels)
{
    const __m128i words = _mm_packus_epi32(_mm256_cvttpd_epi32(t), _mm_setzero_si128());
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    __builtin_memcpy(levels, &packed, 4);
}

__attribute__((target("avx2"))) void Levels4Double(const sMagnitudeParameters& p, const unsigned char* row,
                                                   const long long* columns, unsigned char* levels)
{
    const __m256d d = _mm256_sub_pd(_mm256_sqrt_pd(SquareSums4(p, row, columns)), _mm256_set1_pd(p.minimum));
    const __m256d factor = _mm256_set1_pd(p.factor);
    __m256d t;
    if(!p.logarithmic)
    {
        // max before min: a NaN lane ends at 0.
        t = _mm256_min_pd(_mm256_max_pd(_mm256_mul_pd(d, factor), _mm256_setzero_pd()), _mm256_set1_pd(255.0));
    }
    else
    {
        alignas(32) double values[4];
        _mm256_store_pd(values, d);
        for(double& v : values)
            v = std::log(v);
        // min(logRange, ln d) keeps ln d when either is NaN, as the one-at-a-time rule does.
        t = _mm256_mul_pd(_mm256_min_pd(_mm256_set1_pd(p.logRange), _mm256_load_pd(values)), factor);
        t = _mm256_blendv_pd(t, _mm256_setzero_pd(), _mm256_cmp_pd(d, _mm256_set1_pd(1.0), _CMP_LT_OQ));
    }
    StoreLevels4(t, levels);
}

__attribute__((target("avx2"))) void Levels8Single(const sMagnitudeParameters& p, const unsigned char* row,
                                                   const long long* columns, unsigned char* levels)
{
    __m256 magnitude;
    if(p.squaresInDouble)
    {
        const __m128 low = _mm256_cvtpd_ps(_mm256_sqrt_pd(SquareSums4(p, row, columns)));
        const __m128 high = _mm256_cvtpd_ps(_mm256_sqrt_pd(SquareSums4(p, row, columns + 4)));
        magnitude = _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
    }
    else
    {
        __m256 sum = _mm256_setzero_ps();
        for(int k = 0; k < p.channels; ++k)
        {
            alignas(32) float v[8];
            for(int i = 0; i < 8; ++i)
                v[i] = LoadSample<float>(row + columns[i] + k * p.channelStep);
            const __m256 x = _mm256_load_ps(v);
            sum = _mm256_add_ps(sum, _mm256_mul_ps(x, x));
        }
        magnitude = _mm256_sqrt_ps(sum);
    }
    const __m256 d = _mm256_sub_ps(magnitude, _mm256_set1_ps(p.minimumSingle));
    const __m256 factor = _mm256_set1_ps(p.factorSingle);
    __m256 t;
    if(!p.logarithmic)
        t = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(d, factor), _mm256_setzero_ps()), _mm256_set1_ps(255.0f));
    else
    {
        alignas(32) float values[8];
        _mm256_store_ps(values, d);
        for(float& v : values)
            v = SingleLog(v);
        t = _mm256_mul_ps(_mm256_min_ps(_mm256_set1_ps(p.logRangeSingle), _mm256_load_ps(values)), factor);
        t = _mm256_blendv_ps(t, _mm256_setzero_ps(), _mm256_cmp_ps(d, _mm256_set1_ps(1.0f), _CMP_LT_OQ));
    }
    const __m256i integers = _mm256_cvttps_epi32(t);
    const __m128i words = _mm_packus_epi32(_mm256_castsi256_si128(integers), _mm256_extracti128_si256(integers, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(levels), _mm_packus_epi16(words, words));
}
} // namespace

__attribute__((target("avx2"))) long long DrawMagnitudeBlocksAVX2(const sMagnitudeParameters& p,
                                                                  const unsigned char* row, const long long* columns,
                                                                  long long count, unsigned char* destination)
{
    const long long blocks = count / 32;
    alignas(32) unsigned char levels[32];
    for(long long b = 0; b < blocks; ++b)
    {
        const long long* blockColumns = columns + 32 * b;
        if(p.doublePrecision)
            for(int g = 0; g < 8; ++g)
                Levels4Double(p, row, blockColumns + 4 * g, levels + 4 * g);
        else
            for(int g = 0; g < 4; ++g)
                Levels8Single(p, row, blockColumns + 8 * g, levels + 8 * g);
        ExpandGrayBytesAVX2(levels, 32, 0, destination + 96 * b);
    }
    return 32 * blocks;
}
} // namespace Foundation
} // namespace PixoriaLib
