// The process-wide registry of clipboard format names. A name is registered once and keeps its number;
// registering it again gives the same number. The window layer's clipboard maps these numbers to the
// names it offers other programs.
#pragma once

#include <string>
#include <string_view>

namespace PixoriaLib
{
namespace Sys
{
// The first number given to a registered name (numbers below it are the system's own formats).
inline constexpr unsigned int FirstRegisteredClipboardFormat = 0xC000;

// The number of the format with this name (made on the first call for it); 0 for an empty name or when
// memory runs out.
unsigned int RegisterClipboardFormatName(std::wstring_view name);
// The name of a registered format, or empty.
std::wstring GetClipboardFormatName(unsigned int format);
} // namespace Sys
} // namespace PixoriaLib
