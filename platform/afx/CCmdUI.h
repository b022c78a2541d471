// The user-interface items of one command (a menu item, a button, a window) while their state is
// updated: update handlers (ON_UPDATE_COMMAND_UI) enable, check and name them through this object.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;           // menu item position
    CMenu* m_pMenu = nullptr;    // the menu of the item, null for other items
    CMenu* m_pSubMenu = nullptr; // the popup the item opens (its id is then that of the popup's first item)
    CWnd* m_pOther = nullptr;    // the window of the item, null for menu items
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;
    CMenu* m_pParentMenu = nullptr;

    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE);
    virtual void SetText(LPCWSTR text);
    // Lets the next command target in the routing see the update as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target for an update of the item; with disableIfNoHandler an item whose command has
    // no handler anywhere along the routing is disabled. TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);
};

PIXORIA_PLATFORM_END_EXPORTS
