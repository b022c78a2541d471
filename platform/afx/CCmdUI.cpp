#include "CCmdUI.h"

#include "CCmdTarget.h"
#include "CMenu.h"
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
    if(m_pMenu != nullptr)
    {
        // A popup's item is not changed through the update of its first command.
        if(m_pSubMenu == nullptr)
        {
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
        }
        return;
    }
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
    if(m_pMenu != nullptr)
    {
        if(m_pSubMenu == nullptr)
        {
            m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
        }
        return;
    }
    if(m_pOther != nullptr && (m_pOther->SendMessage(WM_GETDLGCODE) & ButtonGetDialogCodeFlag) != 0)
    {
        m_pOther->SendMessage(ButtonSetCheck, static_cast<WPARAM>(check));
    }
}

void CCmdUI::SetRadio(BOOL on)
{
    if(m_pMenu != nullptr)
    {
        if(m_pSubMenu == nullptr)
        {
            // A radio mark instead of a check mark.
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_STATE;
            m_pMenu->GetMenuItemInfo(m_nIndex, &info, TRUE);
            info.fType |= MFT_RADIOCHECK;
            info.fState = on ? (info.fState | MFS_CHECKED) : (info.fState & ~MFS_CHECKED);
            m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
        }
        return;
    }
    SetCheck(on ? 1 : 0);
}

void CCmdUI::SetText(LPCWSTR text)
{
    if(m_pMenu != nullptr)
    {
        if(m_pSubMenu == nullptr)
        {
            // The item keeps its state and its id.
            const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) &
                               (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_MENUBREAK | MF_MENUBARBREAK);
            m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
        }
        return;
    }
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
