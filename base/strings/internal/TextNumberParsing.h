// Text to number conversions of the strings and multi-channel values.
//
// The integer forms read like strtol and its relatives in the "C" locale: leading blanks (space, tab,
// line feed, vertical tab, form feed, carriage return), an optional sign, for base 16 an optional
// "0x"/"0X", then digits of the base; the rest of the text is ignored. The range is checked here
// against the width of the result type, independent of the size of long on this system.
#pragma once

#include <type_traits>

namespace PixoriaLib
{
namespace Base
{
namespace TextNumbers
{
// Integer result types of the conversions below.
template<typename T>
concept ParsedInteger = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, long long> ||
    std::is_same_v<T, unsigned long long>;

// 0 when the base is outside 2 to 36, when the text does not begin with a number, and when the value
// lies outside the type. An unsigned type takes a leading minus as negation modulo 2^bits.
template<ParsedInteger T>
T ToIntegerOrZero(const char* text, int base);
template<ParsedInteger T>
T ToIntegerOrZero(const wchar_t* text, int base);

// Decimal; 0 when the text does not begin with a number; a value outside the type gives the nearest
// limit (for an unsigned type the maximum, whatever the sign). An unsigned type takes a leading minus
// in range as negation modulo 2^bits.
template<ParsedInteger T>
T ToIntegerClamped(const wchar_t* text);

// strtod in the "C" locale; 0 when the text does not begin with a number or the value overflows.
double ToDoubleOrZero(const char* text);
double ToDoubleOrZero(const wchar_t* text);

// wcstod and wcstof in the "C" locale: 0 without a number, infinity on overflow.
double ToDouble(const wchar_t* text);
float ToFloat(const wchar_t* text);
} // namespace TextNumbers
} // namespace Base
} // namespace PixoriaLib
