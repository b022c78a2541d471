// Conversion of floating intensities between a linear and a square-law scale.
#pragma once

#include "CQVBase.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Non-linear to linear is the square root (NaN for a negative value), linear to non-linear the
// square. The buffer forms convert count values from source into target (which may be the same
// buffer): EResult_NullPointer for a null buffer, EResult_InvalidSize for a negative count. The
// SSE4 and AVX2 forms give the same values as the plain ones and may only be called on processors
// with those instruction sets.
class PIXORIALIB_API CFloatingPointIntensityConverter : public CQVBase
{
public:
    long long GetClassType() const override;

    static float ConvertNonLinearToLinear(float value);
    static double ConvertNonLinearToLinear(double value);
    static float ConvertLinearToNonLinear(float value);
    static double ConvertLinearToNonLinear(double value);

    static CResult ConvertNonLinearToLinear(const float* source, long long count, float* target);
    static CResult ConvertNonLinearToLinear(const double* source, long long count, double* target);
    static CResult ConvertNonLinearToLinear_SSE4(const float* source, long long count, float* target);
    static CResult ConvertNonLinearToLinear_SSE4(const double* source, long long count, double* target);
    static CResult ConvertNonLinearToLinear_AVX2(const float* source, long long count, float* target);
    static CResult ConvertNonLinearToLinear_AVX2(const double* source, long long count, double* target);

    static CResult ConvertLinearToNonLinear(const float* source, long long count, float* target);
    static CResult ConvertLinearToNonLinear(const double* source, long long count, double* target);
    static CResult ConvertLinearToNonLinear_SSE4(const float* source, long long count, float* target);
    static CResult ConvertLinearToNonLinear_SSE4(const double* source, long long count, double* target);
    static CResult ConvertLinearToNonLinear_AVX2(const float* source, long long count, float* target);
    static CResult ConvertLinearToNonLinear_AVX2(const double* source, long long count, double* target);

private:
    CFloatingPointIntensityConverter();
};
} // namespace Base
} // namespace PixoriaLib
