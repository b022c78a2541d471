// 256-bit forms of the 8-bit row conversions.
#include <immintrin.h>

#include <cstdint>

#include "DisplayRowCopy.h"

namespace PixoriaLib
{
namespace Foundation
{
__attribute__((target("avx2"))) void ExpandGrayBytesAVX2(const unsigned char* source, long long count,
                                                         unsigned char flip, unsigned char* destination)
{
    // Both 128-bit lanes hold the same 16 samples; lane 0 spreads samples 0 to 5, lane 1 samples 5 to 10.
    const __m256i mask01 = _mm256_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8,
                                            8, 8, 9, 9, 9, 10, 10);
    const __m128i mask2 = _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
    const __m128i flips = _mm_set1_epi8(static_cast<char>(flip));
    long long i = 0;
    for(; i + 16 <= count; i += 16)
    {
        const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)), flips);
        unsigned char* out = destination + 3 * i;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                            _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(v), mask01));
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

// Ten pixels per step: two groups of five, one in each lane; the low lane is stored first so that the
// high lane's store replaces its 16th byte.
__attribute__((target("avx2"))) void SwapColorBytesAVX2(const unsigned char* source, long long count,
                                                        unsigned char* destination)
{
    const __m256i mask = _mm256_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15, 2, 1, 0, 5, 4, 3, 8, 7,
                                          6, 11, 10, 9, 14, 13, 12, 15);
    long long i = 0;
    for(; i + 11 <= count; i += 10)
    {
        const unsigned char* in = source + 3 * i;
        const __m256i v =
            _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 15)), 1);
        const __m256i swapped = _mm256_shuffle_epi8(v, mask);
        unsigned char* out = destination + 3 * i;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(swapped));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 15), _mm256_extracti128_si256(swapped, 1));
    }
    for(; i < count; ++i)
    {
        destination[3 * i] = source[3 * i + 2];
        destination[3 * i + 1] = source[3 * i + 1];
        destination[3 * i + 2] = source[3 * i];
    }
}
__attribute__((target("avx2"))) void CopyBytesAVX2(unsigned char* destination, const unsigned char* source,
                                                   long long bytes)
{
    // Whole stores into the destination's cache lines: a store that straddles two lines costs twice.
    long long i = 0;
    if(bytes >= 64)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source)));
        i = 32 - static_cast<long long>(reinterpret_cast<std::uintptr_t>(destination) & 31);
    }
    for(; i + 128 <= bytes; i += 128)
    {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 32));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 64));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 96));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i), a);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i + 32), b);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i + 64), c);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i + 96), d);
    }
    for(; i + 32 <= bytes; i += 32)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)));
    for(; i < bytes; ++i)
        destination[i] = source[i];
}
} // namespace Foundation
} // namespace PixoriaLib
