// Message boxes of the application.
#include "CString.h"
#include "CWinApp.h"
#include "CWnd.h"

int CWinApp::DoMessageBox(LPCWSTR prompt, UINT type, UINT)
{
    // A message box without an icon gets the one its buttons suggest.
    if((type & MB_ICONMASK) == 0)
    {
        switch(type & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL:
            type |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            type |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    CWnd* owner = CWnd::GetSafeOwner(nullptr, nullptr);
    const HWND ownerHandle =
        owner != nullptr && ::GetWindowThreadProcessId(owner->m_hWnd, nullptr) == ::GetCurrentThreadId() ? owner->m_hWnd
                                                                                                         : nullptr;
    return ::MessageBoxW(ownerHandle, prompt, m_pszAppName != nullptr ? m_pszAppName : L"", type);
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId)
{
    if(CWinApp* app = AfxGetApp())
    {
        return app->DoMessageBox(text, type, helpId);
    }
    CWnd* owner = CWnd::GetSafeOwner(nullptr, nullptr);
    const LPCWSTR caption = AfxGetAppName();
    return ::MessageBoxW(owner != nullptr ? owner->m_hWnd : nullptr, text, caption != nullptr ? caption : L"", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString prompt;
    prompt.LoadString(promptId);
    return AfxMessageBox(prompt, type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}
