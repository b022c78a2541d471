// printf-style formatting with a limit on the length of the result.
//
// The format follows the Microsoft convention (see FormatTranslation.h) and is formatted in the text
// locale (TextLocale.h): numbers as in "C", narrow text as UTF-8.
#pragma once

#include <cstdarg>
#include <cstddef>

namespace PixoriaLib
{
namespace Text
{
enum class EFormatStatus
{
    Complete,  // the whole text was produced
    Truncated, // the text was longer than the limit; its first characters were produced
    Failed     // nothing was produced: null or refused format, or text that cannot be encoded
};

// Receives the result once; text is not zero-terminated and may point into a scratch buffer.
template<typename C>
using FormatSink = void (*)(void* context, const C* text, size_t length);

// Formats at most maxChars characters (narrow: bytes, cut before a split UTF-8 sequence) and hands
// them to sink, which is called exactly once unless the status is Failed. The arguments are only
// read during the call, so they may point into the text that the sink is about to replace.
EFormatStatus FormatBounded(size_t maxChars, FormatSink<char> sink, void* context, const char* format, va_list args);
EFormatStatus FormatBounded(size_t maxChars, FormatSink<wchar_t> sink, void* context, const wchar_t* format,
                            va_list args);
} // namespace Text
} // namespace PixoriaLib
