#include "CFloatingPointIntensityConverter.h"

#include <immintrin.h>

#include <cmath>
#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
namespace
{
CResult CheckBuffers(const void* source, long long count, const void* target)
{
    if(!source)
        return EResult_NullPointer;
    if(count < 0)
        return EResult_InvalidSize;
    if(!target)
        return EResult_NullPointer;
    return EResult_OK;
}

template<typename T>
void SquareRoots(const T* source, long long from, long long count, T* target)
{
    for(long long i = from; i < count; ++i)
        target[i] = std::sqrt(source[i]);
}

template<typename T>
void Squares(const T* source, long long from, long long count, T* target)
{
    for(long long i = from; i < count; ++i)
        target[i] = source[i] * source[i];
}

__attribute__((target("sse4.2"))) void SquareRootsSse4(const float* s, long long n, float* t)
{
    long long i = 0;
    for(; i + 4 <= n; i += 4)
        _mm_storeu_ps(t + i, _mm_sqrt_ps(_mm_loadu_ps(s + i)));
    SquareRoots(s, i, n, t);
}

__attribute__((target("sse4.2"))) void SquareRootsSse4(const double* s, long long n, double* t)
{
    long long i = 0;
    for(; i + 2 <= n; i += 2)
        _mm_storeu_pd(t + i, _mm_sqrt_pd(_mm_loadu_pd(s + i)));
    SquareRoots(s, i, n, t);
}

__attribute__((target("sse4.2"))) void SquaresSse4(const float* s, long long n, float* t)
{
    long long i = 0;
    for(; i + 4 <= n; i += 4)
    {
        const __m128 v = _mm_loadu_ps(s + i);
        _mm_storeu_ps(t + i, _mm_mul_ps(v, v));
    }
    Squares(s, i, n, t);
}

__attribute__((target("sse4.2"))) void SquaresSse4(const double* s, long long n, double* t)
{
    long long i = 0;
    for(; i + 2 <= n; i += 2)
    {
        const __m128d v = _mm_loadu_pd(s + i);
        _mm_storeu_pd(t + i, _mm_mul_pd(v, v));
    }
    Squares(s, i, n, t);
}

__attribute__((target("avx2"))) void SquareRootsAvx2(const float* s, long long n, float* t)
{
    long long i = 0;
    for(; i + 8 <= n; i += 8)
        _mm256_storeu_ps(t + i, _mm256_sqrt_ps(_mm256_loadu_ps(s + i)));
    SquareRoots(s, i, n, t);
}

__attribute__((target("avx2"))) void SquareRootsAvx2(const double* s, long long n, double* t)
{
    long long i = 0;
    for(; i + 4 <= n; i += 4)
        _mm256_storeu_pd(t + i, _mm256_sqrt_pd(_mm256_loadu_pd(s + i)));
    SquareRoots(s, i, n, t);
}

__attribute__((target("avx2"))) void SquaresAvx2(const float* s, long long n, float* t)
{
    long long i = 0;
    for(; i + 8 <= n; i += 8)
    {
        const __m256 v = _mm256_loadu_ps(s + i);
        _mm256_storeu_ps(t + i, _mm256_mul_ps(v, v));
    }
    Squares(s, i, n, t);
}

__attribute__((target("avx2"))) void SquaresAvx2(const double* s, long long n, double* t)
{
    long long i = 0;
    for(; i + 4 <= n; i += 4)
    {
        const __m256d v = _mm256_loadu_pd(s + i);
        _mm256_storeu_pd(t + i, _mm256_mul_pd(v, v));
    }
    Squares(s, i, n, t);
}

template<typename T, typename Kernel>
CResult Run(const T* source, long long count, T* target, Kernel kernel)
{
    const CResult checked = CheckBuffers(source, count, target);
    if(!checked.IsStrictOK())
        return checked;
    kernel(source, count, target);
    return EResult_OK;
}
} // namespace

CFloatingPointIntensityConverter::CFloatingPointIntensityConverter() = default;

long long CFloatingPointIntensityConverter::GetClassType() const
{
    return static_cast<long long>(typeid(CFloatingPointIntensityConverter).hash_code());
}

float CFloatingPointIntensityConverter::ConvertNonLinearToLinear(float value)
{
    return std::sqrt(value);
}

double CFloatingPointIntensityConverter::ConvertNonLinearToLinear(double value)
{
    return std::sqrt(value);
}

float CFloatingPointIntensityConverter::ConvertLinearToNonLinear(float value)
{
    return value * value;
}

double CFloatingPointIntensityConverter::ConvertLinearToNonLinear(double value)
{
    return value * value;
}

#define PIXORIA_INTENSITY_FORM(Name, Type, Kernel)                                                                     \
    CResult CFloatingPointIntensityConverter::Name(const Type* source, long long count, Type* target)                  \
    {                                                                                                                  \
        return Run(source, count, target, [](const Type* s, long long n, Type* t) { Kernel; });                        \
    }

PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear, float, SquareRoots(s, 0, n, t))
PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear, double, SquareRoots(s, 0, n, t))
PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear_SSE4, float, SquareRootsSse4(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear_SSE4, double, SquareRootsSse4(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear_AVX2, float, SquareRootsAvx2(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertNonLinearToLinear_AVX2, double, SquareRootsAvx2(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear, float, Squares(s, 0, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear, double, Squares(s, 0, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear_SSE4, float, SquaresSse4(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear_SSE4, double, SquaresSse4(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear_AVX2, float, SquaresAvx2(s, n, t))
PIXORIA_INTENSITY_FORM(ConvertLinearToNonLinear_AVX2, double, SquaresAvx2(s, n, t))

#undef PIXORIA_INTENSITY_FORM
} // namespace Base
} // namespace PixoriaLib
