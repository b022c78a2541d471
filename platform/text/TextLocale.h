// The locale the library's text functions run in, whatever the host program set.
#pragma once

#include <locale.h>

namespace PixoriaLib
{
namespace Text
{
// "C" for everything, with the character classes and multibyte conversions of UTF-8 (C.UTF-8).
// Made on first use and kept for the life of the process. Falls back to plain "C" when the system
// has no C.UTF-8.
locale_t GetTextLocale();

// Makes GetTextLocale() the calling thread's locale for the guard's lifetime.
class CScopedTextLocale
{
public:
    CScopedTextLocale();
    ~CScopedTextLocale();
    CScopedTextLocale(const CScopedTextLocale&) = delete;
    CScopedTextLocale& operator=(const CScopedTextLocale&) = delete;

private:
    locale_t m_previous;
};
} // namespace Text
} // namespace PixoriaLib
