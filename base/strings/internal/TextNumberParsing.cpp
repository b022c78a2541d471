#include "TextNumberParsing.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <limits>

#include "TextLocale.h"

namespace PixoriaLib
{
namespace Base
{
namespace TextNumbers
{
namespace
{
struct CParsedText
{
    bool found = false;    // at least one digit
    bool negative = false; // a leading minus
    bool overflow = false; // the digits exceed 64 bits
    unsigned long long magnitude = 0;
};

template<typename C>
bool IsBlank(C c)
{
    return c == C(' ') || (c >= C('\t') && c <= C('\r'));
}

template<typename C>
int DigitValue(C c)
{
    if(c >= C('0') && c <= C('9'))
        return static_cast<int>(c - C('0'));
    if(c >= C('a') && c <= C('z'))
        return static_cast<int>(c - C('a')) + 10;
    if(c >= C('A') && c <= C('Z'))
        return static_cast<int>(c - C('A')) + 10;
    return 99;
}

// base lies in 2 to 36.
template<typename C>
CParsedText Parse(const C* text, int base)
{
    CParsedText parsed;
    if(!text)
        return parsed;
    const C* p = text;
    while(IsBlank(*p))
        ++p;
    if(*p == C('+') || *p == C('-'))
    {
        parsed.negative = *p == C('-');
        ++p;
    }
    if(base == 16 && p[0] == C('0') && (p[1] == C('x') || p[1] == C('X')) && DigitValue(p[2]) < 16)
        p += 2;
    const unsigned long long limit = std::numeric_limits<unsigned long long>::max();
    for(int digit = DigitValue(*p); digit < base; digit = DigitValue(*++p))
    {
        parsed.found = true;
        const auto d = static_cast<unsigned long long>(digit);
        if(parsed.magnitude > (limit - d) / static_cast<unsigned long long>(base))
            parsed.overflow = true;
        else
            parsed.magnitude = parsed.magnitude * static_cast<unsigned long long>(base) + d;
    }
    return parsed;
}

// The value when it lies in T; otherwise fits is false.
template<ParsedInteger T>
T Convert(const CParsedText& parsed, bool& fits)
{
    using Unsigned = std::make_unsigned_t<T>;
    fits = false;
    if(parsed.overflow)
        return 0;
    const unsigned long long m = parsed.magnitude;
    if constexpr(std::is_signed_v<T>)
    {
        const auto maxPositive = static_cast<unsigned long long>(std::numeric_limits<T>::max());
        if(parsed.negative)
        {
            if(m > maxPositive + 1)
                return 0;
            fits = true;
            // Negation in the unsigned type, then the two's complement reading of the bits.
            return static_cast<T>(static_cast<Unsigned>(0U - static_cast<Unsigned>(m)));
        }
        if(m > maxPositive)
            return 0;
        fits = true;
        return static_cast<T>(m);
    }
    else
    {
        if(m > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
            return 0;
        fits = true;
        const auto value = static_cast<T>(m);
        return parsed.negative ? static_cast<T>(T(0) - value) : value;
    }
}

template<ParsedInteger T, typename C>
T IntegerOrZero(const C* text, int base)
{
    if(base < 2 || base > 36)
        return 0;
    const CParsedText parsed = Parse(text, base);
    bool fits = false;
    const T value = Convert<T>(parsed, fits);
    return fits ? value : T(0);
}

template<typename C>
double DoubleOrZero(const C* text)
{
    if(!text)
        return 0.0;
    C* end = nullptr;
    errno = 0;
    double value;
    if constexpr(std::is_same_v<C, char>)
        value = strtod_l(text, &end, Text::GetTextLocale());
    else
        value = wcstod_l(text, &end, Text::GetTextLocale());
    if(end == text)
        return 0.0;
    if(errno == ERANGE && std::isinf(value))
        return 0.0;
    return value;
}
} // namespace

template<ParsedInteger T>
T ToIntegerOrZero(const char* text, int base)
{
    return IntegerOrZero<T>(text, base);
}

template<ParsedInteger T>
T ToIntegerOrZero(const wchar_t* text, int base)
{
    return IntegerOrZero<T>(text, base);
}

template<ParsedInteger T>
T ToIntegerClamped(const wchar_t* text)
{
    const CParsedText parsed = Parse(text, 10);
    if(!parsed.found)
        return 0;
    bool fits = false;
    const T value = Convert<T>(parsed, fits);
    if(fits)
        return value;
    if constexpr(std::is_signed_v<T>)
        return parsed.negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        return std::numeric_limits<T>::max();
}

double ToDoubleOrZero(const char* text)
{
    return DoubleOrZero(text);
}

double ToDoubleOrZero(const wchar_t* text)
{
    return DoubleOrZero(text);
}

double ToDouble(const wchar_t* text)
{
    if(!text)
        return 0.0;
    return wcstod_l(text, nullptr, Text::GetTextLocale());
}

float ToFloat(const wchar_t* text)
{
    if(!text)
        return 0.0F;
    return wcstof_l(text, nullptr, Text::GetTextLocale());
}

#define PIXORIA_TEXT_NUMBER_INSTANCES(T)                                                                               \
    template T ToIntegerOrZero<T>(const char*, int);                                                                   \
    template T ToIntegerOrZero<T>(const wchar_t*, int);                                                                \
    template T ToIntegerClamped<T>(const wchar_t*);
PIXORIA_TEXT_NUMBER_INSTANCES(int)
PIXORIA_TEXT_NUMBER_INSTANCES(unsigned int)
PIXORIA_TEXT_NUMBER_INSTANCES(long long)
PIXORIA_TEXT_NUMBER_INSTANCES(unsigned long long)
#undef PIXORIA_TEXT_NUMBER_INSTANCES
} // namespace TextNumbers
} // namespace Base
} // namespace PixoriaLib
