#include "CFloatingPointUtilities.h"

#include <cmath>
#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
CFloatingPointUtilities::CFloatingPointUtilities() = default;
CFloatingPointUtilities::~CFloatingPointUtilities() = default;

long long CFloatingPointUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CFloatingPointUtilities).hash_code());
}

int CFloatingPointUtilities::GetDecimalPlaces(float value)
{
    if(!std::isfinite(value))
        return 0;
    const float magnitude = std::fabs(value);
    float fraction = magnitude - std::trunc(magnitude);
    if(fraction >= 0.99999f)
        return 0;
    int count = 0;
    while(fraction > 0.00001f)
    {
        fraction *= 10.0f;
        fraction -= std::trunc(fraction);
        ++count;
        if(fraction >= 0.99999f)
            break;
    }
    return count > 6 ? 6 : count;
}

int CFloatingPointUtilities::GetDecimalPlaces(double value)
{
    if(!std::isfinite(value))
        return 0;
    const double magnitude = std::fabs(value);
    double fraction = magnitude - std::trunc(magnitude);
    double tolerance = 5e-16;
    if(fraction + tolerance >= 0.99999999999999)
        return 0;
    int count = 0;
    while(fraction - tolerance > 1e-14)
    {
        fraction *= 10.0;
        fraction -= std::trunc(fraction);
        tolerance *= 10.0;
        ++count;
        if(tolerance + fraction >= 0.99999999999999)
            break;
    }
    return count > 16 ? 16 : count;
}

CQVString<wchar_t> CFloatingPointUtilities::GetStringWithDecimalPlacesRecognition(float value)
{
    CQVString<wchar_t> text;
    text.Format(L"%.*f", GetDecimalPlaces(value), static_cast<double>(value));
    return text;
}

CQVString<wchar_t> CFloatingPointUtilities::GetStringWithDecimalPlacesRecognition(double value)
{
    CQVString<wchar_t> text;
    text.Format(L"%.*lf", GetDecimalPlaces(value), value);
    return text;
}
} // namespace Base
} // namespace PixoriaLib
