#include "TextLocale.h"

namespace PixoriaLib
{
namespace Text
{
namespace
{
locale_t MakeTextLocale()
{
    locale_t base = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if(!base)
        return LC_GLOBAL_LOCALE;
    // On success newlocale takes over base; on failure base stays ours and is used as it is.
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", base);
    return utf8 ? utf8 : base;
}
} // namespace

locale_t GetTextLocale()
{
    // Never freed: text may be formatted by destructors of other static objects at exit.
    static const locale_t locale = MakeTextLocale();
    return locale;
}

CScopedTextLocale::CScopedTextLocale() : m_previous(uselocale(GetTextLocale()))
{
}

CScopedTextLocale::~CScopedTextLocale()
{
    uselocale(m_previous);
}
} // namespace Text
} // namespace PixoriaLib
