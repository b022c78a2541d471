// Helpers shared by the string tests.
#pragma once

#include <string>

#include "CQVString.h"

namespace StringTest
{
// ASCII text in either character type.
template<typename T>
std::basic_string<T> Ascii(const char* text)
{
    std::basic_string<T> out;
    for(const char* p = text; *p; ++p)
        out += static_cast<T>(*p);
    return out;
}

// The text of a string, embedded zeros included.
template<typename T>
std::basic_string<T> TextOf(const PixoriaLib::Base::CQVString<T>& s)
{
    return std::basic_string<T>(s.GetString(), static_cast<size_t>(s.GetLength()));
}

template<typename T>
PixoriaLib::Base::CQVString<T> Make(const char* ascii)
{
    return PixoriaLib::Base::CQVString<T>(Ascii<T>(ascii).c_str());
}
} // namespace StringTest
