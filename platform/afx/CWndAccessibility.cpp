// The accessibility queries of windows, answered from the window tree.
#include <vector>

#include "CString.h"
#include "CWnd.h"

namespace
{
std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for(HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        children.push_back(child);
    }
    return children;
}

// The window of the part: the window itself or its child of that number; null when there is none.
HWND PartOf(HWND hwnd, long child)
{
    if(child == CHILDID_SELF)
    {
        return hwnd;
    }
    const std::vector<HWND> children = ChildrenOf(hwnd);
    return child >= 1 && static_cast<size_t>(child) <= children.size() ? children[static_cast<size_t>(child) - 1]
                                                                       : nullptr;
}

// The text without its mnemonic marks ("&&" stays one '&').
CString WithoutMnemonics(const CString& text)
{
    std::wstring plain;
    const int length = text.GetLength();
    for(int i = 0; i < length; ++i)
    {
        const wchar_t character = text[i];
        if(character == L'&' && i + 1 < length)
        {
            plain.push_back(text[++i]);
            continue;
        }
        if(character != L'&')
        {
            plain.push_back(character);
        }
    }
    return CString(plain.c_str());
}
} // namespace

HRESULT CWnd::GetAccessibleChildCount(long* count)
{
    if(count == nullptr)
    {
        return E_POINTER;
    }
    *count = static_cast<long>(ChildrenOf(m_hWnd).size());
    return S_OK;
}

HRESULT CWnd::GetAccessibleChild(long child, CWnd** window)
{
    if(window == nullptr)
    {
        return E_POINTER;
    }
    const HWND part = PartOf(m_hWnd, child);
    *window = part != nullptr ? CWnd::FromHandle(part) : nullptr;
    return part != nullptr ? S_OK : E_INVALIDARG;
}

HRESULT CWnd::GetAccessibleName(long child, CString* name)
{
    if(name == nullptr)
    {
        return E_POINTER;
    }
    const HWND part = PartOf(m_hWnd, child);
    if(part == nullptr)
    {
        return E_INVALIDARG;
    }
    CString text;
    CWnd::FromHandle(part)->GetWindowText(text);
    *name = WithoutMnemonics(text);
    return S_OK;
}

HRESULT CWnd::GetAccessibilityLocation(long child, long* left, long* top, long* width, long* height)
{
    if(left == nullptr || top == nullptr || width == nullptr || height == nullptr)
    {
        return E_POINTER;
    }
    const HWND part = PartOf(m_hWnd, child);
    RECT rect{};
    if(part == nullptr || !::GetWindowRect(part, &rect))
    {
        return E_INVALIDARG;
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
}

HRESULT CWnd::GetAccessibilityHitTest(long left, long top, long* child)
{
    if(child == nullptr)
    {
        return E_POINTER;
    }
    const POINT point{static_cast<LONG>(left), static_cast<LONG>(top)};
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    if(!::PtInRect(&rect, point))
    {
        *child = -1;
        return S_FALSE;
    }
    const std::vector<HWND> children = ChildrenOf(m_hWnd);
    for(size_t i = 0; i < children.size(); ++i)
    {
        RECT childRect{};
        if(::IsWindowVisible(children[i]) && ::GetWindowRect(children[i], &childRect) && ::PtInRect(&childRect, point))
        {
            *child = static_cast<long>(i + 1);
            return S_OK;
        }
    }
    *child = CHILDID_SELF;
    return S_OK;
}
