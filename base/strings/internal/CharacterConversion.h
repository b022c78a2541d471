// Narrow (UTF-8) and wide text converted into each other for the strings.
#pragma once

#include <cstddef>
#include <string>

namespace PixoriaLib
{
namespace Base
{
namespace CharacterConversion
{
// Appends text converted to the other character type. With maxUnits < 0 the text runs up to length
// (or its terminator when length is npos); otherwise conversion stops before the first unit that
// would go past maxUnits converted units, at a zero character, or at length, whichever comes first.
// A narrow target is never left with part of a character. Bad input becomes U+FFFD.
void AppendConverted(std::string& out, const wchar_t* text, size_t length, long long maxUnits);
void AppendConverted(std::wstring& out, const char* text, size_t length, long long maxUnits);

// One character: a wide character without a UTF-8 form (a surrogate, a value past U+10FFFF) adds
// nothing; a narrow byte from 0x80 on, which is no character of its own in UTF-8, adds U+FFFD.
void AppendConverted(std::string& out, wchar_t c);
void AppendConverted(std::wstring& out, char c);
} // namespace CharacterConversion
} // namespace Base
} // namespace PixoriaLib
