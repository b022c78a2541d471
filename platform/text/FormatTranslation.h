// Translation of the library's printf directives (the classic wide convention of the Windows
// runtime) into those of glibc.
//
// In a wide format the runtime reads %s and %c as wide and %S and %C as narrow; glibc reads %s and
// %c as narrow in every format. In a narrow format %S and %C are the wide ones. Size prefixes of
// the runtime (I64, I32, I, w) become their C99 forms. Everything else is copied unchanged.
#pragma once

#include <string>

namespace PixoriaLib
{
namespace Text
{
std::wstring TranslateWideFormat(const wchar_t* format);
std::string TranslateNarrowFormat(const char* format);
} // namespace Text
} // namespace PixoriaLib
