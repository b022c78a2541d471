// How a window object handles its messages: WindowProc, OnWndMsg and the message map, command and
// notification routing, reflection of notifications to the controls that sent them, and the default
// handlers.
#include "AfxState.h"
#include "AfxWindowMessages.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CScrollBar.h"
#include "CWinThread.h"
#include "CWnd.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_CTLCOLOR()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_PARENTNOTIFY()
ON_WM_MEASUREITEM()
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace
{
// Asks for a command's enabled state before the command runs, so that a disabled command (whose
// menu item or accelerator is still reachable) does nothing.
class CTestCmdUI : public CCmdUI
{
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL on) override
    {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCWSTR) override {}
};

bool IsControlColourMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The object of the menu (in the tree below menu) that holds the item: the holder's own object, else
// that of the nearest menu above it that has one; null when the item is not there.
CMenu* MenuObjectOfItem(HMENU menu, UINT id, CMenu* nearest = nullptr)
{
    if(menu == nullptr)
    {
        return nullptr;
    }
    if(CMenu* own = CMenu::FromHandlePermanent(menu))
    {
        nearest = own;
    }
    const int count = ::GetMenuItemCount(menu);
    for(int i = 0; i < count; ++i)
    {
        if(HMENU submenu = ::GetSubMenu(menu, i))
        {
            if(CMenu* found = MenuObjectOfItem(submenu, id, nearest))
            {
                return found;
            }
        }
        else if(::GetMenuItemID(menu, i) == id)
        {
            return nearest;
        }
    }
    return nullptr;
}
} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if(!OnWndMsg(message, wParam, lParam, &result))
    {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT local = 0;
    if(result == nullptr)
    {
        result = &local;
    }
    if(message == WM_COMMAND)
    {
        if(OnCommand(wParam, lParam))
        {
            *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if(message == WM_NOTIFY)
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        LRESULT notifyResult = 0;
        if(header != nullptr && OnNotify(wParam, lParam, &notifyResult))
        {
            *result = notifyResult;
            return TRUE;
        }
        return FALSE;
    }
    // Every WM_CTLCOLOR* goes to the one handler of WM_CTLCOLOR.
    const UINT lookup = IsControlColourMessage(message) ? WM_CTLCOLOR : message;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(lookup, 0, 0);
    if(entry == nullptr)
    {
        return FALSE;
    }
    AFX_MSG_ARGS args{message, wParam, lParam, 0, 0, nullptr, 0};
    // The handler may destroy and delete this object; nothing of it is touched afterwards.
    if(!entry->pfnDispatch(this, args))
    {
        return FALSE;
    }
    *result = args.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if(m_pfnSuper != nullptr)
    {
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& message = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(message.message, message.wParam, message.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    int code = HIWORD(wParam);
    if(control == nullptr)
    {
        // A menu item or an accelerator: routed only while its command is enabled.
        if(id == 0)
        {
            return FALSE;
        }
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if(!state.m_bEnabled)
        {
            return TRUE;
        }
        code = CN_COMMAND;
    }
    else
    {
        if(AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
        {
            return TRUE;
        }
        // The control may handle its own notification (ON_CONTROL_REFLECT).
        if(ReflectLastMsg(control))
        {
            return TRUE;
        }
        if(id == 0)
        {
            return FALSE;
        }
    }
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const HWND control = header->hwndFrom;
    const UINT id = control != nullptr ? static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(control)))
                                       : static_cast<UINT>(header->idFrom);
    if(AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
    {
        return TRUE;
    }
    if(control != nullptr && ReflectLastMsg(control, result))
    {
        return TRUE;
    }
    AFX_NOTIFY notify{result, header};
    return OnCmdMsg(id, static_cast<int>(MAKELONG(static_cast<WORD>(header->code), static_cast<WORD>(WM_NOTIFY))),
                    &notify, nullptr);
}

BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result)
{
    CWnd* control = FromHandlePermanent(child);
    return control != nullptr ? control->SendChildNotifyLastMsg(result) : FALSE;
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* result)
{
    const MSG& message = AfxGetThreadState()->m_lastSentMsg;
    return OnChildNotify(message.message, message.wParam, message.lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch(message)
    {
    case WM_COMMAND:
    {
        const int code = HIWORD(wParam);
        if(CCmdTarget::OnCmdMsg(
               0, static_cast<int>(MAKELONG(static_cast<WORD>(code), static_cast<WORD>(WM_REFLECT_BASE + WM_COMMAND))),
               result, nullptr))
        {
            if(result != nullptr)
            {
                *result = 1;
            }
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY:
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT local = 0;
        AFX_NOTIFY notify{result != nullptr ? result : &local, header};
        return CCmdTarget::OnCmdMsg(
            0,
            static_cast<int>(MAKELONG(static_cast<WORD>(header->code), static_cast<WORD>(WM_REFLECT_BASE + WM_NOTIFY))),
            &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, result);
    default:
        break;
    }
    if(IsControlColourMessage(message))
    {
        AFX_CTLCOLOR colour{reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message - WM_CTLCOLORMSGBOX};
        return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&colour), result);
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message)
{
    for(HWND hwnd = message->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd))
    {
        if(CWnd* window = FromHandlePermanent(hwnd))
        {
            if(window->PreTranslateMessage(message))
            {
                return TRUE;
            }
        }
        if(hwnd == stop)
        {
            break;
        }
    }
    return FALSE;
}

// ---- default handlers -----------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

BOOL CWnd::OnNcCreate(LPCREATESTRUCT)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    // The thread's loop ends with its main window.
    if(CWinThread* thread = AfxGetThread())
    {
        if(thread->m_pMainWnd == this)
        {
            AfxPostQuitMessage(0);
            thread->m_pMainWnd = nullptr;
        }
        if(thread->m_pActiveWnd == this)
        {
            thread->m_pActiveWnd = nullptr;
        }
    }
    const auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
    Default();
    // A subclassed window gets its own procedure back unless someone replaced ours meanwhile.
    if(m_pfnSuper != nullptr && reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == procedure)
    {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    Detach();
    PostNcDestroy();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnNcPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnSizing(UINT, LPRECT)
{
    Default();
}

void CWnd::OnMove(int, int)
{
    Default();
}

void CWnd::OnMoving(UINT, LPRECT)
{
    Default();
}

void CWnd::OnWindowPosChanging(WINDOWPOS*)
{
    Default();
}

void CWnd::OnWindowPosChanged(WINDOWPOS*)
{
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnEnable(BOOL)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}

void CWnd::OnActivateApp(BOOL, DWORD)
{
    Default();
}

int CWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return static_cast<int>(Default());
}

BOOL CWnd::OnNcActivate(BOOL)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
    Default();
}

LRESULT CWnd::OnNcHitTest(CPoint)
{
    return Default();
}

void CWnd::OnNcMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcMouseLeave()
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMButtonDblClk(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnMouseHWheel(UINT, short, CPoint)
{
    Default();
}

void CWnd::OnMouseHover(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseLeave()
{
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}

void CWnd::OnCancelMode()
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnSysChar(UINT, UINT, UINT)
{
    Default();
}

UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* scrollBar)
{
    if(scrollBar != nullptr && scrollBar->SendChildNotifyLastMsg())
    {
        return;
    }
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* scrollBar)
{
    if(scrollBar != nullptr && scrollBar->SendChildNotifyLastMsg())
    {
        return;
    }
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* window, UINT)
{
    LRESULT result = 0;
    if(window != nullptr && window->SendChildNotifyLastMsg(&result))
    {
        return reinterpret_cast<HBRUSH>(result);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // Creation and destruction name the child in lParam: it may handle the notification itself.
    if(LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY)
    {
        if(ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
        {
            return;
        }
    }
    Default();
}

void CWnd::OnInitMenu(CMenu*)
{
    Default();
}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

void CWnd::OnMenuSelect(UINT, UINT, HMENU)
{
    Default();
}

LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*)
{
    return Default();
}

void CWnd::OnEnterMenuLoop(BOOL)
{
    Default();
}

void CWnd::OnExitMenuLoop(BOOL)
{
    Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT measureItem)
{
    if(measureItem != nullptr && measureItem->CtlType == ODT_MENU)
    {
        // The item belongs to the popup menu tracked for this window, else to the window's menu bar.
        const AFX_THREAD_STATE* state = AfxGetThreadState();
        const HMENU root = state->m_hTrackingWindow == m_hWnd && state->m_hTrackingMenu != nullptr
                               ? state->m_hTrackingMenu
                               : ::GetMenu(m_hWnd);
        if(CMenu* menu = MenuObjectOfItem(root, measureItem->itemID))
        {
            menu->MeasureItem(measureItem);
            return;
        }
    }
    else if(measureItem != nullptr)
    {
        if(CWnd* control = GetDlgItem(id); control != nullptr && control->SendChildNotifyLastMsg())
        {
            return;
        }
    }
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT drawItem)
{
    if(drawItem != nullptr && drawItem->CtlType == ODT_MENU)
    {
        if(CMenu* menu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(drawItem->hwndItem)))
        {
            menu->DrawItem(drawItem);
            return;
        }
    }
    else if(drawItem != nullptr && ReflectLastMsg(drawItem->hwndItem))
    {
        return;
    }
    Default();
}

void CWnd::OnDropFiles(HDROP)
{
    Default();
}

BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*)
{
    return static_cast<BOOL>(Default());
}

UINT CWnd::OnPowerBroadcast(UINT, LPARAM)
{
    return static_cast<UINT>(Default());
}

LRESULT CWnd::OnDisplayChange(WPARAM, LPARAM)
{
    return Default();
}

void CWnd::OnSettingChange(UINT, LPCWSTR)
{
    Default();
}

void CWnd::OnSysColorChange()
{
    Default();
}

LRESULT CWnd::OnThemeChanged()
{
    return Default();
}

void CWnd::OnClipboardUpdate()
{
    Default();
}

void CWnd::OnEnterIdle(UINT, CWnd*)
{
    Default();
}

void CWnd::OnStyleChanging(int, LPSTYLESTRUCT)
{
    Default();
}

void CWnd::OnStyleChanged(int, LPSTYLESTRUCT)
{
    Default();
}

void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*)
{
    Default();
}
