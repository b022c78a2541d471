// printf directives written for the Microsoft C runtime, rewritten for the C library of this system.
//
// The library's format texts follow the classic Microsoft convention: in a wide format "%s" and "%c"
// take wide arguments and "%S"/"%C" narrow ones; in a narrow format it is the other way round. The C
// library here always reads "%s"/"%c" as narrow and "%ls"/"%lc" as wide, so every string and
// character directive gets an explicit width:
//
//   directive              wide format    narrow format
//   %s  %c                 %ls  %lc       %s   %c
//   %S  %C                 %s   %c        %ls  %lc
//   %hs %hc (%hS %hC)      %s   %c        %s   %c
//   %ls %lc %ws %wc        %ls  %lc       %ls  %lc
//
// Integer sizes: "I64" becomes "ll", "I32" is dropped and "I" (pointer-sized) becomes "z". Everything
// else passes through unchanged.
#pragma once

#include <string>

namespace PixoriaLib
{
namespace Text
{
// The translated format; "%n" and "%Z" are copied as they are.
std::wstring TranslateWideFormat(const wchar_t* format);
std::string TranslateNarrowFormat(const char* format);

// The same, for the checked formatting of the strings, which refuses "%n" (the Microsoft runtime
// rejects it in its checked functions) and "%Z" (it takes a counted-string structure that has no form
// here) and avoids a copy when nothing needs a change.
enum class EFormatTranslation
{
    Unchanged,  // the format can be used as it is; the output string was not touched
    Translated, // the output string holds the rewritten format
    Refused     // the format holds a directive that is not allowed
};

EFormatTranslation TranslateFormat(const char* format, std::string& translated);
EFormatTranslation TranslateFormat(const wchar_t* format, std::wstring& translated);
} // namespace Text
} // namespace PixoriaLib
