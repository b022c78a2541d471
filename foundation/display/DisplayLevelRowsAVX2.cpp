// 256-bit forms of the level rows. 16-bit and floating samples, the common deep pages, have their own
// loops of sixteen samples a step; the other types use the shared loops compiled for this set. Every
// form gives the plain rules' bytes.
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "DisplayLevelRows.h"
#include "DisplayTarget.h"

#pragma GCC push_options
#pragma GCC target("avx2")
#include "DisplayLevelRowBodies.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// Rows follow each other in memory: reading ahead across the end of a row brings in the next one.
constexpr long long PrefetchDistance = 1024;

// Sixteen 16-bit levels (low bytes kept) packed into sixteen bytes in order.
inline __m128i PackLevels16(__m256i words)
{
    const __m256i low = _mm256_and_si256(words, _mm256_set1_epi16(0xFF));
    const __m256i packed = _mm256_packus_epi16(low, low); // bytes 0-7 | 8-15 in the lanes' low halves
    return _mm_unpacklo_epi64(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
}

// Sixteen 32-bit levels (0 to 255) packed into sixteen bytes in order.
inline __m128i PackLevels32(__m256i first, __m256i second)
{
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packus_epi32(first, second), 0xD8);
    return _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}

// Float table entries floor(i x 255 / 1000) of eight indices 0 to 1000: i x 255 is exact in single
// precision, and i x 255 x 0.001 + 0.0005 lies within 0.0001 of the exact quotient plus 0.0005, so
// truncation finds the floor (the quotient's fraction is 0 or at least 0.001).
inline __m256i TableEntries(__m256i indices)
{
    const __m256 scaled = _mm256_cvtepi32_ps(_mm256_mullo_epi32(indices, _mm256_set1_epi32(255)));
    return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(scaled, _mm256_set1_ps(0.001f)), _mm256_set1_ps(0.0005f)));
}

struct SRangeConstants
{
    __m256d minimum, maximum, step, reciprocal, tableEnd, top, tolerance;
    // The reciprocal's product equals the quotient (a power-of-two step).
    bool exactReciprocal;
    // Finite limits and a positive normal step with a normal reciprocal.
    bool sane;
    // The step is (maximum - minimum) / 1000 of these limits: then no value up to the maximum
    // reaches 1001 (its offset is at most the range's, and that over the step is 1000 within a few
    // units in the last place), so the values that leave the table need no search.
    bool stepOfRange;
};

// (v - minimum) / step of four values. The product with the reciprocal lies within a few units in
// the last place of the quotient; only next to an integer can their truncations differ, and there
// the quotient itself is taken.
inline __m256d Normalised(__m256d v, const SRangeConstants& c)
{
    const __m256d offset = _mm256_sub_pd(v, c.minimum);
    const __m256d q = _mm256_mul_pd(offset, c.reciprocal);
    if(c.exactReciprocal)
        return q;
    const __m256d nearest = _mm256_round_pd(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256d distance = _mm256_andnot_pd(_mm256_set1_pd(-0.0), _mm256_sub_pd(q, nearest));
    const __m256d close = _mm256_cmp_pd(distance, c.tolerance, _CMP_LT_OQ);
    return _mm256_testz_pd(close, close) ? q : _mm256_div_pd(offset, c.step);
}

// The table indices of four values against a range; below the range index 0 (level 0), above it
// index 1000 (level 255). unusual collects values between the limits whose index leaves the table.
inline __m128i RangeIndices(__m256d v, const SRangeConstants& c, int& unusual)
{
    const __m256d q = Normalised(v, c);
    const __m256d below = _mm256_cmp_pd(c.minimum, v, _CMP_GT_OQ);
    const __m256d above = _mm256_cmp_pd(v, c.maximum, _CMP_GT_OQ);
    const __m256d beyond = _mm256_cmp_pd(q, c.tableEnd, _CMP_GE_OQ);
    const __m256d inTable =
        _mm256_and_pd(_mm256_cmp_pd(q, _mm256_setzero_pd(), _CMP_GE_OQ), _mm256_cmp_pd(q, c.tableEnd, _CMP_LT_OQ));
    unusual |= _mm256_movemask_pd(_mm256_andnot_pd(_mm256_or_pd(below, above), beyond));
    __m256d index = _mm256_and_pd(q, inTable);
    index = _mm256_blendv_pd(index, c.top, above);
    index = _mm256_andnot_pd(below, index);
    return _mm256_cvttpd_epi32(index);
}

// The same for a sane range (finite limits, a positive normal step with a normal reciprocal), in
// fewer steps: below the range q is negative and the clamp to 0 .. 1000 gives index 0; NaN also
// clamps to 0; above it the index is forced to 1000. highest collects the largest q of values not
// above the range, to find those that leave the table.
inline __m128i SaneRangeIndices(__m256d v, const SRangeConstants& c, __m256d& highest)
{
    const __m256d q = Normalised(v, c);
    const __m256d above = _mm256_cmp_pd(v, c.maximum, _CMP_GT_OQ);
    // max_pd answers its second operand when the first is NaN.
    if(!c.stepOfRange)
        highest = _mm256_max_pd(_mm256_andnot_pd(above, q), highest);
    const __m256d clamped = _mm256_min_pd(_mm256_max_pd(q, _mm256_setzero_pd()), c.top);
    return _mm256_cvttpd_epi32(_mm256_blendv_pd(clamped, c.top, above));
}

// The unit range: index trunc(v x 1000) between 0 and 1 (a negative v gives a negative product,
// clamped to 0, as is NaN), above 1 index 1000.
inline __m128i UnitRangeIndices(__m256d v)
{
    const __m256d q = _mm256_mul_pd(v, _mm256_set1_pd(1000.0));
    const __m256d above = _mm256_cmp_pd(v, _mm256_set1_pd(1.0), _CMP_GT_OQ);
    const __m256d clamped = _mm256_min_pd(_mm256_max_pd(q, _mm256_setzero_pd()), _mm256_set1_pd(1000.0));
    return _mm256_cvttpd_epi32(_mm256_blendv_pd(clamped, _mm256_set1_pd(1000.0), above));
}

// Four samples from source as doubles.
template<typename T>
inline __m256d LoadFour(const unsigned char* source)
{
    if constexpr(std::is_same_v<T, float>)
        return _mm256_cvtps_pd(_mm_loadu_ps(reinterpret_cast<const float*>(source)));
    else
        return _mm256_loadu_pd(reinterpret_cast<const double*>(source));
}

// Sixteen levels from sixteen samples through indices(four doubles) -> four indices.
template<typename T, typename Indices>
inline __m128i FloatingLevels16(const unsigned char* source, Indices&& indices)
{
    constexpr long long four = 4 * static_cast<long long>(sizeof(T));
    _mm_prefetch(reinterpret_cast<const char*>(source) + PrefetchDistance, _MM_HINT_T0);
    const __m256i first = _mm256_set_m128i(indices(LoadFour<T>(source + four)), indices(LoadFour<T>(source)));
    const __m256i second =
        _mm256_set_m128i(indices(LoadFour<T>(source + 3 * four)), indices(LoadFour<T>(source + 2 * four)));
    return PackLevels32(TableEntries(first), TableEntries(second));
}

SRangeConstants MakeRangeConstants(double minimum, double maximum, double step)
{
    SRangeConstants c;
    c.minimum = _mm256_set1_pd(minimum);
    c.maximum = _mm256_set1_pd(maximum);
    c.step = _mm256_set1_pd(step);
    const double reciprocal = 1.0 / step;
    c.reciprocal = _mm256_set1_pd(reciprocal);
    c.tableEnd = _mm256_set1_pd(1001.0);
    c.top = _mm256_set1_pd(1000.0);
    c.tolerance = _mm256_set1_pd(1e-6);
    // A normal power of two has an exact normal reciprocal; a step of no such kind (zero, infinite,
    // NaN, subnormal) takes the quotient throughout.
    int exponent = 0;
    const bool powerOfTwo = std::isnormal(step) && std::frexp(step, &exponent) == 0.5 && std::isnormal(reciprocal);
    c.exactReciprocal = powerOfTwo;
    c.stepOfRange = step == (maximum - minimum) / 1000.0;
    c.sane = std::isfinite(minimum) && std::isfinite(maximum) && step > 0.0 && std::isnormal(step) &&
             std::isnormal(reciprocal);
    if(!powerOfTwo && !(std::isnormal(step) && std::isnormal(reciprocal)))
        c.tolerance = _mm256_set1_pd(2.0); // every value is next to an integer: always the quotient
    return c;
}
} // namespace

template<typename T>
void IntegerLevelRowAVX2(const unsigned char* source, long long count, int shift, unsigned char* levels)
{
    long long i = 0;
    if constexpr(sizeof(T) == 2)
    {
        const __m128i bits = _mm_cvtsi32_si128(shift);
        for(; i + 16 <= count; i += 16)
        {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 2 * i));
            __m128i out;
            if constexpr(std::is_signed_v<T>)
                out = _mm_xor_si128(PackLevels16(_mm256_sra_epi16(v, bits)), _mm_set1_epi8(static_cast<char>(0x80)));
            else
                out = PackLevels16(_mm256_srl_epi16(v, bits));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(levels + i), out);
        }
    }
    IntegerLevelRowBody<T>(source + i * static_cast<long long>(sizeof(T)), count - i, shift, levels + i);
}

template<typename T>
void UnitRangeLevelRowAVX2(const unsigned char* source, long long count, unsigned char* levels)
{
    long long i = 0;
    for(; i + 16 <= count; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(levels + i),
                         FloatingLevels16<T>(source + i * static_cast<long long>(sizeof(T)),
                                             [](__m256d v) { return UnitRangeIndices(v); }));
    UnitRangeLevelRowBody<T>(source + i * static_cast<long long>(sizeof(T)), count - i, levels + i);
}

template<typename T>
bool RangeLevelRowAVX2(const unsigned char* source, long long count, double minimum, double maximum, double step,
                       unsigned char* levels)
{
    const SRangeConstants c = MakeRangeConstants(minimum, maximum, step);
    int unusual = 0;
    long long i = 0;
    for(; i + 16 <= count; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(levels + i),
                         FloatingLevels16<T>(source + i * static_cast<long long>(sizeof(T)),
                                             [&c, &unusual](__m256d v) { return RangeIndices(v, c, unusual); }));
    const bool tailUsual = RangeLevelRowBody<T>(source + i * static_cast<long long>(sizeof(T)), count - i, minimum,
                                                maximum, step, levels + i);
    return unusual == 0 && tailUsual;
}

#define PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW(T)                                                                       \
    template void IntegerLevelRowAVX2<T>(const unsigned char*, long long, int, unsigned char*);
PIXORIA_LEVEL_ROW_INTEGER_TYPES(PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW)
#undef PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW
#define PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS(T)                                                                     \
    template void UnitRangeLevelRowAVX2<T>(const unsigned char*, long long, unsigned char*);                           \
    template bool RangeLevelRowAVX2<T>(const unsigned char*, long long, double, double, double, unsigned char*);
PIXORIA_LEVEL_ROW_FLOATING_TYPES(PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS)
#undef PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS
} // namespace Foundation
} // namespace PixoriaLib
#pragma GCC pop_options
