#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cwchar>

#include "TextLocale.h"

namespace PixoriaLib
{
namespace Foundation
{
std::wstring ShortestFixedText(double value)
{
    if(std::isnan(value))
        return L"nan";
    if(std::isinf(value))
        return value < 0.0 ? L"-inf" : L"inf";
    // The largest double takes 309 digits before the point, the smallest 1074 after it.
    char buffer[1100];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    return std::wstring(buffer, written.ptr);
}

double ReadNumber(const wchar_t* text)
{
    return wcstod_l(text, nullptr, Text::GetTextLocale());
}
} // namespace Foundation
} // namespace PixoriaLib
