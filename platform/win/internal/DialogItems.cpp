// Reading and setting dialog controls by id.
#include <cwchar>
#include <cwctype>
#include <string>

#include "WinApi.h"

namespace
{
// The number at the start of the text (blanks allowed around it); false when there is none or it
// does not fit.
bool ParseInteger(const std::wstring& text, bool isSigned, long long& value)
{
    size_t at = 0;
    while(at < text.size() && std::iswspace(static_cast<wint_t>(text[at])) != 0)
    {
        ++at;
    }
    bool negative = false;
    if(at < text.size() && (text[at] == L'-' || text[at] == L'+'))
    {
        negative = text[at] == L'-';
        ++at;
    }
    if(at >= text.size() || text[at] < L'0' || text[at] > L'9' || (negative && !isSigned))
    {
        return false;
    }
    value = 0;
    for(; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
    {
        value = value * 10 + (text[at] - L'0');
        if(value > 0xFFFFFFFFLL)
        {
            return false;
        }
    }
    while(at < text.size() && std::iswspace(static_cast<wint_t>(text[at])) != 0)
    {
        ++at;
    }
    if(at != text.size())
    {
        return false;
    }
    value = negative ? -value : value;
    return isSigned ? value >= -2147483648LL && value <= 2147483647LL : true;
}
} // namespace

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text)
{
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr && SetWindowTextW(control, text) ? TRUE : FALSE;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int bufferLength)
{
    HWND control = GetDlgItem(dialog, id);
    if(control == nullptr)
    {
        if(buffer != nullptr && bufferLength > 0)
        {
            buffer[0] = 0;
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextW(control, buffer, bufferLength));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    const std::wstring text =
        isSigned ? std::to_wstring(static_cast<int>(value)) : std::to_wstring(static_cast<unsigned int>(value));
    return SetDlgItemTextW(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if(translated != nullptr)
    {
        *translated = FALSE;
    }
    HWND control = GetDlgItem(dialog, id);
    if(control == nullptr)
    {
        return 0;
    }
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    long long value = 0;
    if(!ParseInteger(text, isSigned != FALSE, value))
    {
        return 0;
    }
    if(translated != nullptr)
    {
        *translated = TRUE;
    }
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND control = GetDlgItem(dialog, id);
    if(control == nullptr)
    {
        return FALSE;
    }
    SendMessageW(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check)
{
    for(HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
    {
        const int id = GetDlgCtrlID(control);
        if(id >= first && id <= last)
        {
            SendMessageW(control, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND control = GetDlgItem(dialog, id);
    return control != nullptr ? SendMessageW(control, message, wParam, lParam) : 0;
}
