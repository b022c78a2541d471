// Numbers as the expression classes write and read them: independent of the host's locale, and
// written so that they read back to the same double.
#pragma once

#include <string>

namespace PixoriaLib
{
namespace Foundation
{
// The shortest fixed-notation text (no exponent) that reads back to exactly this value: "0.1", "3",
// "-0", "0.00000000000000000001". Non-finite values give "nan", "inf" and "-inf".
std::wstring ShortestFixedText(double value);

// The longest prefix of text that is a decimal number, as strtod reads it in the "C" locale; 0 when
// there is none.
double ReadNumber(const wchar_t* text);
} // namespace Foundation
} // namespace PixoriaLib
