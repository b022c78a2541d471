#include "CCmdUI.h"

#include "CCmdTarget.h"
#include "CWnd.h"

namespace
{
// Button messages used on the window of an item (their numbers are those of the button control).
constexpr UINT ButtonGetDialogCodeFlag = 0x2000; // DLGC_BUTTON
constexpr UINT ButtonSetCheck = 0x00F1;          // BM_SETCHECK
} // namespace

void CCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    if(m_pOther == nullptr)
    {
        return;
    }
    // A window that loses its enabled state while it has the focus hands the focus to its parent.
    if(!on && ::GetFocus() == m_pOther->GetSafeHwnd())
    {
        if(HWND parent = ::GetParent(m_pOther->GetSafeHwnd()))
        {
            ::SetFocus(parent);
        }
    }
    m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check)
{
    if(m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & ButtonGetDialogCodeFlag) != 0)
    {
        m_pOther->SendMessage(ButtonSetCheck, static_cast<WPARAM>(check));
    }
}

void CCmdUI::SetRadio(BOOL on)
{
    SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(LPCWSTR text)
{
    if(m_pOther != nullptr)
    {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if(m_nID == 0 || target == nullptr)
    {
        return TRUE;
    }
    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if(!handled && disableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
