// The window calls of a window object, its relations and its modal loop.
#include <algorithm>

#include "AfxState.h"
#include "CDC.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CRgn.h"
#include "CString.h"
#include "CWinThread.h"
#include "CWnd.h"

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace
{
BOOL ModifyStyleOf(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto style = static_cast<DWORD>(::GetWindowLongW(hwnd, index));
    const DWORD newStyle = (style & ~remove) | add;
    if(style == newStyle)
    {
        return FALSE;
    }
    ::SetWindowLongW(hwnd, index, static_cast<LONG>(newStyle));
    if(flags != 0)
    {
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleOf(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleOf(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyle(HWND hwnd, DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleOf(hwnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(HWND hwnd, DWORD remove, DWORD add, UINT flags)
{
    return ModifyStyleOf(hwnd, GWL_EXSTYLE, remove, add, flags);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* newParent)
{
    return FromHandle(::SetParent(m_hWnd, newParent != nullptr ? newParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(owner != nullptr ? owner : ::GetParent(m_hWnd));
}

void CWnd::SetOwner(CWnd* owner)
{
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT,
                        reinterpret_cast<LONG_PTR>(owner != nullptr ? owner->m_hWnd : nullptr));
}

BOOL CWnd::IsFrameWnd() const
{
    return FALSE;
}

BOOL CWnd::IsTopParentActive() const
{
    CWnd* top = GetTopLevelParent();
    return top != nullptr && ::GetActiveWindow() == top->m_hWnd ? TRUE : FALSE;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if(m_hWnd == nullptr)
    {
        return nullptr;
    }
    for(CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    {
        if(parent->IsFrameWnd())
        {
            return static_cast<CFrameWnd*>(parent);
        }
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if(m_hWnd == nullptr)
    {
        return nullptr;
    }
    CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while(frame != nullptr)
    {
        CFrameWnd* above = frame->GetParentFrame();
        if(above == nullptr)
        {
            break;
        }
        frame = above;
    }
    return frame;
}

CWnd* CWnd::GetParentOwner() const
{
    HWND hwnd = m_hWnd;
    while(hwnd != nullptr && (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0)
    {
        hwnd = ::GetParent(hwnd);
    }
    return FromHandle(hwnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(m_hWnd != nullptr ? ::GetAncestor(m_hWnd, GA_ROOT) : nullptr);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    return FromHandle(m_hWnd != nullptr ? ::GetAncestor(m_hWnd, GA_ROOTOWNER) : nullptr);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int id)
{
    return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWLP_ID, id));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::GetDlgItem(int id, HWND* hwnd) const
{
    if(hwnd != nullptr)
    {
        *hwnd = ::GetDlgItem(m_hWnd, id);
    }
}

CWnd* CWnd::GetDescendantWindow(int id, BOOL onlyPermanent) const
{
    // The direct children first, then their descendants.
    for(HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if(::GetDlgCtrlID(child) == id)
        {
            CWnd* window = onlyPermanent ? FromHandlePermanent(child) : FromHandle(child);
            if(window != nullptr)
            {
                return window;
            }
        }
    }
    for(HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        CWnd holder;
        holder.m_hWnd = child;
        CWnd* found = holder.GetDescendantWindow(id, onlyPermanent);
        holder.m_hWnd = nullptr;
        if(found != nullptr)
        {
            return found;
        }
    }
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL onlyPermanent)
{
    for(HWND child = ::GetTopWindow(m_hWnd); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if(onlyPermanent)
        {
            if(CWnd* window = FromHandlePermanent(child))
            {
                AfxCallWndProc(window, child, message, wParam, lParam);
            }
        }
        else
        {
            ::SendMessageW(child, message, wParam, lParam);
        }
        if(deep && ::GetTopWindow(child) != nullptr)
        {
            CWnd holder;
            holder.m_hWnd = child;
            holder.SendMessageToDescendants(message, wParam, lParam, deep, onlyPermanent);
            holder.m_hWnd = nullptr;
        }
    }
}

CWnd* CWnd::GetWindow(UINT command) const
{
    return FromHandle(::GetWindow(m_hWnd, command));
}

CWnd* CWnd::GetNextWindow(UINT command) const
{
    return FromHandle(::GetWindow(m_hWnd, command));
}

CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}

BOOL CWnd::IsChild(const CWnd* window) const
{
    return window != nullptr ? ::IsChild(m_hWnd, window->m_hWnd) : FALSE;
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::ShowWindow(int command)
{
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
{
    HWND after = HWND_TOP;
    if(insertAfter == &wndBottom)
    {
        after = HWND_BOTTOM;
    }
    else if(insertAfter == &wndTopMost)
    {
        after = HWND_TOPMOST;
    }
    else if(insertAfter == &wndNoTopMost)
    {
        after = HWND_NOTOPMOST;
    }
    else if(insertAfter != nullptr && insertAfter != &wndTop)
    {
        after = insertAfter->m_hWnd;
    }
    return ::SetWindowPos(m_hWnd, after, x, y, width, height, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : nullptr, points, count);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    const DWORD style = GetStyle();
    HWND center = alternateOwner != nullptr ? alternateOwner->m_hWnd : nullptr;
    if(center == nullptr)
    {
        center = (style & WS_CHILD) != 0 ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    }
    RECT area{};
    RECT around{};
    if((style & WS_CHILD) != 0)
    {
        ::GetClientRect(::GetParent(m_hWnd), &area);
        if(center != nullptr)
        {
            ::GetClientRect(center, &around);
            ::MapWindowPoints(center, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&around), 2);
        }
        else
        {
            around = area;
        }
    }
    else
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(center != nullptr ? center : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
        area = monitor.rcWork;
        if(center != nullptr && ::IsWindowVisible(center) && !::IsIconic(center))
        {
            ::GetWindowRect(center, &around);
        }
        else
        {
            around = area;
        }
    }
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int left = (around.left + around.right) / 2 - width / 2;
    int top = (around.top + around.bottom) / 2 - height / 2;
    // Kept inside the area (its top-left corner wins when the window is larger).
    left = std::max(static_cast<int>(area.left), std::min(left, static_cast<int>(area.right) - width));
    top = std::max(static_cast<int>(area.top), std::min(top, static_cast<int>(area.bottom) - height));
    ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if(placement != nullptr)
    {
        placement->length = sizeof(WINDOWPLACEMENT);
    }
    return ::GetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    return ::SetWindowPlacement(m_hWnd, placement);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}

CWnd* CWnd::ChildWindowFromPoint(POINT point, UINT flags) const
{
    return FromHandle(::ChildWindowFromPointEx(m_hWnd, point, flags));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    return ::SetMenu(m_hWnd, menu != nullptr ? menu->m_hMenu : nullptr);
}

void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

void CWnd::SetWindowText(LPCWSTR text)
{
    ::SetWindowTextW(m_hWnd, text);
}

int CWnd::GetWindowText(LPWSTR buffer, int bufferLength) const
{
    return ::GetWindowTextW(m_hWnd, buffer, bufferLength);
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, text.GetBufferSetLength(length), length + 1);
    text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(
        ::SendMessageW(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    return reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
}

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}

void CWnd::InvalidateRgn(CRgn* region, BOOL erase)
{
    ::InvalidateRgn(m_hWnd, region != nullptr ? static_cast<HRGN>(*region) : nullptr, erase);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    ::ValidateRect(m_hWnd, rect);
}

void CWnd::ValidateRgn(CRgn* region)
{
    ::ValidateRgn(m_hWnd, region != nullptr ? static_cast<HRGN>(*region) : nullptr);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, region != nullptr ? static_cast<HRGN>(*region) : nullptr, flags);
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL erase)
{
    return ::GetUpdateRect(m_hWnd, rect, erase);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* clip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, clip != nullptr ? static_cast<HRGN>(*clip) : nullptr, flags));
}

int CWnd::ReleaseDC(CDC* dc)
{
    return dc != nullptr ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT paint)
{
    return CDC::FromHandle(::BeginPaint(m_hWnd, paint));
}

void CWnd::EndPaint(LPPAINTSTRUCT paint)
{
    ::EndPaint(m_hWnd, paint);
}

void CWnd::SetRedraw(BOOL redraw)
{
    ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0);
}

BOOL CWnd::LockWindowUpdate()
{
    SetRedraw(FALSE);
    return TRUE;
}

void CWnd::UnlockWindowUpdate()
{
    SetRedraw(TRUE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    return ::SetTimer(m_hWnd, id, elapse, timerProc);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendNotifyMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    ::DragAcceptFiles(m_hWnd, accept);
}

BOOL CWnd::OpenClipboard()
{
    return ::OpenClipboard(m_hWnd);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

CWnd* CWnd::GetDesktopWindow()
{
    return FromHandle(::GetDesktopWindow());
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromHandle(::WindowFromPoint(point));
}

CWnd* CWnd::FindWindow(LPCWSTR className, LPCWSTR windowName)
{
    return FromHandle(::FindWindowExW(nullptr, nullptr, className, windowName));
}

CWnd* CWnd::FindWindowEx(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName)
{
    return FromHandle(::FindWindowExW(parent, childAfter, className, windowName));
}

CWnd* CWnd::GetSafeOwner(CWnd* parent, HWND* topLevel)
{
    HWND owner = parent != nullptr ? parent->m_hWnd : nullptr;
    if(owner == nullptr)
    {
        CWnd* mainWindow = AfxGetMainWnd();
        owner = mainWindow != nullptr ? mainWindow->m_hWnd : nullptr;
    }
    HWND top = owner;
    while(top != nullptr && (::GetWindowLongW(top, GWL_STYLE) & WS_CHILD) != 0)
    {
        top = ::GetParent(top);
    }
    if(topLevel != nullptr)
    {
        // Only a window of the calling thread is disabled for a modal loop: a loop on one thread must
        // not take input away from another thread's windows.
        const bool ownThread = top != nullptr && ::GetWindowThreadProcessId(top, nullptr) == ::GetCurrentThreadId();
        *topLevel = ownThread && ::IsWindowEnabled(top) && top != ::GetDesktopWindow() ? top : nullptr;
    }
    return FromHandle(owner);
}

int CWnd::RunModalLoop(DWORD flags)
{
    constexpr WPARAM DialogBoxSource = 0; // MSGF_DIALOGBOX
    BOOL idle = TRUE;
    LONG idleCount = 0;
    BOOL showOnIdle = (flags & MLF_SHOWONIDLE) != 0 && (GetStyle() & WS_VISIBLE) == 0;
    const HWND parent = ::GetParent(m_hWnd);
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    MSG* message = &AfxGetThreadState()->m_msgCur;
    for(;;)
    {
        while(idle && !::PeekMessageW(message, nullptr, 0, 0, PM_NOREMOVE))
        {
            if(showOnIdle)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showOnIdle = FALSE;
            }
            if((flags & MLF_NOIDLEMSG) == 0 && parent != nullptr && idleCount == 0)
            {
                ::SendMessageW(parent, WM_ENTERIDLE, DialogBoxSource, reinterpret_cast<LPARAM>(m_hWnd));
            }
            if((flags & MLF_NOKICKIDLE) != 0 || !SendMessage(WM_KICKIDLE, DialogBoxSource, idleCount++))
            {
                idle = FALSE;
            }
        }
        do
        {
            if(!AfxPumpMessage())
            {
                // WM_QUIT ends the loop and stays for the outer loops.
                AfxPostQuitMessage(static_cast<int>(message->wParam));
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            if(showOnIdle && message->message == WM_SYSKEYDOWN)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showOnIdle = FALSE;
            }
            if(!ContinueModal())
            {
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return m_nModalResult;
            }
            CWinThread* thread = AfxGetThread();
            if(thread != nullptr ? thread->IsIdleMessage(message) : message->message != WM_PAINT)
            {
                idle = TRUE;
                idleCount = 0;
            }
        } while(::PeekMessageW(message, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0 ? TRUE : FALSE;
}

void CWnd::EndModalLoop(int result)
{
    m_nModalResult = result;
    if((m_nFlags & WF_CONTINUEMODAL) != 0)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        PostMessage(WM_NULL);
    }
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}
