// Replacement of every occurrence of a text inside a string (Boost String Algorithms).
#pragma once

#include <string>
#include <string_view>

namespace PixoriaLib
{
namespace Base
{
// Replaces every occurrence of oldText, left to right and without overlap; an empty oldText changes
// nothing. oldText and newText may point into text.
void ReplaceAll(std::string& text, std::string_view oldText, std::string_view newText);
void ReplaceAll(std::wstring& text, std::wstring_view oldText, std::wstring_view newText);
} // namespace Base
} // namespace PixoriaLib
