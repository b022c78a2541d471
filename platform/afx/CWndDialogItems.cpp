// A window object's dialog items, data exchange and message boxes.
#include "AfxState.h"
#include "CDataExchange.h"
#include "CString.h"
#include "CWinApp.h"
#include "CWnd.h"

void CWnd::DoDataExchange(CDataExchange*)
{
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    // Controls changed by the exchange do not notify the window meanwhile.
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const HWND previousLockout = state->m_hLockoutNotifyWindow;
    state->m_hLockoutNotifyWindow = m_hWnd;
    BOOL exchanged = FALSE;
    try
    {
        DoDataExchange(&exchange);
        exchanged = TRUE;
    }
    catch(const CUserException&)
    {
        exchanged = FALSE;
    }
    state->m_hLockoutNotifyWindow = previousLockout;
    return exchanged;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id);
}

void CWnd::CheckRadioButton(int first, int last, int check)
{
    ::CheckRadioButton(m_hWnd, first, last, check);
}

int CWnd::GetCheckedRadioButton(int first, int last) const
{
    for(int id = first; id <= last; ++id)
    {
        if(::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
        {
            return id;
        }
    }
    return 0;
}

void CWnd::SetDlgItemText(int id, LPCWSTR text)
{
    ::SetDlgItemTextW(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, LPWSTR buffer, int bufferLength) const
{
    return static_cast<int>(::GetDlgItemTextW(m_hWnd, id, buffer, bufferLength));
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    HWND control = ::GetDlgItem(m_hWnd, id);
    if(control == nullptr)
    {
        return 0;
    }
    const int length = ::GetWindowTextLengthW(control);
    ::GetWindowTextW(control, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

BOOL CWnd::IsDialogMessage(LPMSG message)
{
    return ::IsDialogMessageW(m_hWnd, message);
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    if(caption == nullptr)
    {
        caption = AfxGetAppName();
    }
    return ::MessageBoxW(m_hWnd, text, caption, type);
}
