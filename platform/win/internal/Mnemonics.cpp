// Mnemonics: the letter after '&' in a control's or a menu item's text.
#include <cwctype>

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
wchar_t MnemonicOf(const std::wstring& text)
{
    for(size_t i = 0; i + 1 < text.size(); ++i)
    {
        if(text[i] == L'&')
        {
            if(text[i + 1] != L'&')
            {
                return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(text[i + 1])));
            }
            ++i;
        }
    }
    return 0;
}
} // namespace Win
} // namespace PixoriaLib
