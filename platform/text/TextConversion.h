// Conversions between the library's wide text (UTF-32 in wchar_t), UTF-16LE and UTF-8.
// Invalid input never fails: unpaired surrogates and bad sequences become U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace PixoriaLib
{
namespace Text
{
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
// UTF-16 code units in host order; characters above U+FFFF become surrogate pairs.
std::u16string WideToUtf16(std::wstring_view text);
std::wstring Utf16ToWide(std::u16string_view text);
// The number of UTF-16 units the text takes (surrogate pairs count as two).
size_t Utf16Length(std::wstring_view text);
// Little-endian bytes of UTF-16 text, and back (an odd trailing byte is dropped).
std::string Utf16ToLittleEndianBytes(std::u16string_view text);
std::u16string LittleEndianBytesToUtf16(const void* bytes, size_t size);
} // namespace Text
} // namespace PixoriaLib
