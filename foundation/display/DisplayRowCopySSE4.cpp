// 128-bit forms of the 8-bit row conversions.
#include <immintrin.h>

#include "DisplayRowCopy.h"

namespace PixoriaLib
{
namespace Foundation
{
__attribute__((target("sse4.2"))) void ExpandGrayBytesSSE4(const unsigned char* source, long long count,
                                                           unsigned char flip, unsigned char* destination)
{
    const __m128i mask0 = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m128i mask1 = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10);
    const __m128i mask2 = _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
    const __m128i flips = _mm_set1_epi8(static_cast<char>(flip));
    long long i = 0;
    for(; i + 16 <= count; i += 16)
    {
        const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)), flips);
        unsigned char* out = destination + 3 * i;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(v, mask0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_shuffle_epi8(v, mask1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32), _mm_shuffle_epi8(v, mask2));
    }
    for(; i < count; ++i)
    {
        const unsigned char level = source[i] ^ flip;
        destination[3 * i] = level;
        destination[3 * i + 1] = level;
        destination[3 * i + 2] = level;
    }
}

// Five pixels per 16-byte load and store; the 16th byte stored is rewritten by the next step, so the
// vector loop stops while a whole 16 bytes still lie inside the row.
__attribute__((target("sse4.2"))) void SwapColorBytesSSE4(const unsigned char* source, long long count,
                                                          unsigned char* destination)
{
    const __m128i mask = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    long long i = 0;
    for(; i + 6 <= count; i += 5)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 3 * i), _mm_shuffle_epi8(v, mask));
    }
    for(; i < count; ++i)
    {
        destination[3 * i] = source[3 * i + 2];
        destination[3 * i + 1] = source[3 * i + 1];
        destination[3 * i + 2] = source[3 * i];
    }
}
} // namespace Foundation
} // namespace PixoriaLib
