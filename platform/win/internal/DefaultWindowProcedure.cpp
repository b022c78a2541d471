// The default handling of window messages.
#include <algorithm>
#include <cwchar>

#include "CWindowManager.h"
#include "IDisplayBackend.h"
#include "MenuInternals.h"
#include "ScrollBarParts.h"

using namespace PixoriaLib::Win;

namespace
{
// The Alt or F10 key pressed on this thread with no other key since, which opens the menu bar when released.
thread_local int t_menuKeyPressed = 0;

constexpr LRESULT NotifyFormatUnicode = 2;

struct SFrameInfo
{
    bool valid = false;
    bool child = false;
    HWND parent = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT windowOnScreen{};
    RECT clientOnScreen{};
    RECT menuBarOnScreen{0, 0, 0, 0};
    HCURSOR classCursor = nullptr;
    HBRUSH classBackground = nullptr;
};

SFrameInfo ReadFrame(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SFrameInfo info;
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return info;
    }
    info.valid = true;
    info.child = (window->style & WS_CHILD) != 0 && !manager.IsDesktopOrRoot(window->parent);
    info.parent = manager.IsDesktopOrRoot(window->parent) ? nullptr : window->parent;
    info.style = window->style;
    info.exStyle = window->exStyle;
    info.windowOnScreen = WindowRectOnScreen(manager, *window);
    const POINT origin = ClientOriginOnScreen(manager, *window);
    info.clientOnScreen = RECT{origin.x, origin.y, origin.x + window->client.right - window->client.left,
                               origin.y + window->client.bottom - window->client.top};
    if(MenuBarRectLocked(manager, *window, info.menuBarOnScreen))
    {
        OffsetRect(&info.menuBarOnScreen, info.windowOnScreen.left, info.windowOnScreen.top);
    }
    if(window->windowClass)
    {
        info.classCursor = window->windowClass->cursor;
        info.classBackground = window->windowClass->background;
    }
    return info;
}

// The caption: across the frame's inside, above the menu bar (or the client area).
RECT CaptionOnScreen(const SFrameInfo& frame)
{
    const int height =
        (frame.exStyle & WS_EX_TOOLWINDOW) != 0 ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    const int border = frame.clientOnScreen.left - frame.windowOnScreen.left;
    const int bottom = IsRectEmpty(&frame.menuBarOnScreen) ? frame.clientOnScreen.top : frame.menuBarOnScreen.top;
    return RECT{frame.clientOnScreen.left, bottom - height, frame.windowOnScreen.right - border, bottom};
}

LRESULT HitTest(const SFrameInfo& frame, POINT point)
{
    if(!PtInRect(&frame.windowOnScreen, point))
    {
        return HTNOWHERE;
    }
    if(PtInRect(&frame.clientOnScreen, point))
    {
        return HTCLIENT;
    }
    if(PtInRect(&frame.menuBarOnScreen, point))
    {
        return HTMENU;
    }
    const RECT& outer = frame.windowOnScreen;
    RECT inner = frame.clientOnScreen;
    if((frame.style & WS_VSCROLL) != 0)
    {
        RECT bar{inner.right, inner.top, inner.right + GetSystemMetrics(SM_CXVSCROLL), inner.bottom};
        if(PtInRect(&bar, point))
        {
            return HTVSCROLL;
        }
    }
    if((frame.style & WS_HSCROLL) != 0)
    {
        RECT bar{inner.left, inner.bottom, inner.right, inner.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        if(PtInRect(&bar, point))
        {
            return HTHSCROLL;
        }
    }
    if((frame.style & WS_THICKFRAME) != 0 && (frame.style & (WS_MAXIMIZE | WS_MINIMIZE)) == 0)
    {
        const int edge = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        const int corner = GetSystemMetrics(SM_CYCAPTION);
        const bool left = point.x < outer.left + edge;
        const bool right = point.x >= outer.right - edge;
        const bool top = point.y < outer.top + edge;
        const bool bottom = point.y >= outer.bottom - edge;
        const bool nearLeft = point.x < outer.left + corner;
        const bool nearRight = point.x >= outer.right - corner;
        const bool nearTop = point.y < outer.top + corner;
        const bool nearBottom = point.y >= outer.bottom - corner;
        if((top && nearLeft) || (left && nearTop))
        {
            return HTTOPLEFT;
        }
        if((top && nearRight) || (right && nearTop))
        {
            return HTTOPRIGHT;
        }
        if((bottom && nearLeft) || (left && nearBottom))
        {
            return HTBOTTOMLEFT;
        }
        if((bottom && nearRight) || (right && nearBottom))
        {
            return HTBOTTOMRIGHT;
        }
        if(left)
        {
            return HTLEFT;
        }
        if(right)
        {
            return HTRIGHT;
        }
        if(top)
        {
            return HTTOP;
        }
        if(bottom)
        {
            return HTBOTTOM;
        }
    }
    if((frame.style & WS_CAPTION) == WS_CAPTION)
    {
        const RECT caption = CaptionOnScreen(frame);
        inner.left = caption.left;
        inner.right = caption.right;
        if(PtInRect(&caption, point))
        {
            const int button = GetSystemMetrics(SM_CXSIZE);
            if((frame.style & WS_SYSMENU) != 0)
            {
                if(point.x >= inner.right - button)
                {
                    return HTCLOSE;
                }
                if((frame.style & WS_MAXIMIZEBOX) != 0 && point.x >= inner.right - 2 * button)
                {
                    return HTMAXBUTTON;
                }
                if((frame.style & WS_MINIMIZEBOX) != 0 && point.x >= inner.right - 3 * button)
                {
                    return HTMINBUTTON;
                }
                if(point.x < inner.left + GetSystemMetrics(SM_CXSMICON) + 4)
                {
                    return HTSYSMENU;
                }
            }
            return HTCAPTION;
        }
    }
    return HTBORDER;
}

void PaintFrame(HWND hwnd)
{
    const SFrameInfo frame = ReadFrame(hwnd);
    if(!frame.valid)
    {
        return;
    }
    RECT client = frame.clientOnScreen;
    OffsetRect(&client, -frame.windowOnScreen.left, -frame.windowOnScreen.top);
    const RECT whole{0, 0, frame.windowOnScreen.right - frame.windowOnScreen.left,
                     frame.windowOnScreen.bottom - frame.windowOnScreen.top};
    if(EqualRect(&client, &whole))
    {
        return;
    }
    HDC dc = GetWindowDC(hwnd);
    if(dc == nullptr)
    {
        return;
    }
    const bool active = GetForegroundWindow() == hwnd || GetActiveWindow() == hwnd;
    HRGN outside = CreateRectRgnIndirect(&whole);
    HRGN inside = CreateRectRgnIndirect(&client);
    CombineRgn(outside, outside, inside, RGN_DIFF);
    FillRgn(dc, outside, GetSysColorBrush(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
    DeleteObject(outside);
    DeleteObject(inside);
    if((frame.style & WS_BORDER) != 0 || (frame.exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0)
    {
        FrameRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
    if((frame.style & WS_CAPTION) == WS_CAPTION)
    {
        RECT caption = CaptionOnScreen(frame);
        OffsetRect(&caption, -frame.windowOnScreen.left, -frame.windowOnScreen.top);
        FillRect(dc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        wchar_t title[256] = {};
        GetWindowTextW(hwnd, title, 256);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        RECT text = caption;
        text.left += 6;
        DrawTextW(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
        SelectObject(dc, previous);
    }
    PaintWindowScrollBars(hwnd, dc);
    PaintMenuBar(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

HCURSOR CursorForHit(LRESULT hit)
{
    switch(hit)
    {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursorW(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursorW(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return LoadCursorW(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursorW(nullptr, IDC_SIZENESW);
    default:
        return LoadCursorW(nullptr, IDC_ARROW);
    }
}

HBRUSH BackgroundBrush(HBRUSH classBrush)
{
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(classBrush);
    if(value > 0 && value <= COLOR_MENUBAR + 1)
    {
        // A system colour index plus one stands for the colour's brush.
        return GetSysColorBrush(static_cast<int>(value) - 1);
    }
    return classBrush;
}
} // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowManager& manager = CWindowManager::Get();
    switch(message)
    {
    case WM_NCCREATE:
    {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if(create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName))
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SWindow* window = manager.Find(hwnd))
            {
                window->text = create->lpszName;
            }
        }
        return TRUE;
    }
    case WM_NCCALCSIZE:
    {
        DWORD style = 0;
        DWORD exStyle = 0;
        bool menuBar = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.Find(hwnd);
            if(window == nullptr)
            {
                return 0;
            }
            style = window->style;
            exStyle = window->exStyle;
            menuBar = window->menu != nullptr && (style & WS_CHILD) == 0;
        }
        RECT* rect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        if(rect != nullptr)
        {
            const RECT windowRect = *rect;
            const auto layOutMenuBar = [&](const RECT& area) {
                // The bar's place in the window's own coordinates.
                RECT inWindow = area;
                OffsetRect(&inWindow, -windowRect.left, -windowRect.top);
                return LayOutMenuBar(hwnd, inWindow);
            };
            *rect = ComputeClientRect(windowRect, style, exStyle, (style & WS_MINIMIZE) != 0,
                                      menuBar ? std::function<int(const RECT&)>(layOutMenuBar) : nullptr);
        }
        return 0;
    }
    case WM_NCHITTEST:
        return HitTest(ReadFrame(hwnd), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        PaintFrame(hwnd);
        return 0;
    case WM_NCACTIVATE:
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* window = manager.FindUsable(hwnd))
        {
            window->frameDirty = true;
            if(window->queue)
            {
                window->queue->paintWindows.insert(hwnd);
                WakeQueue(*window->queue);
            }
        }
        return TRUE;
    }
    case WM_PAINT:
    {
        PAINTSTRUCT paint{};
        if(BeginPaint(hwnd, &paint) != nullptr)
        {
            EndPaint(hwnd, &paint);
        }
        return 0;
    }
    case WM_ERASEBKGND:
    {
        const SFrameInfo frame = ReadFrame(hwnd);
        HBRUSH brush = BackgroundBrush(frame.classBackground);
        if(brush == nullptr || wParam == 0)
        {
            return 0;
        }
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        return 1;
    }
    case WM_SETTEXT:
    {
        bool native = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                return FALSE;
            }
            window->text = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"";
            native = window->native;
            if((window->style & WS_CAPTION) == WS_CAPTION && window->queue)
            {
                window->frameDirty = true;
                window->queue->paintWindows.insert(hwnd);
                WakeQueue(*window->queue);
            }
        }
        if(native)
        {
            SyncNativeWindow(hwnd);
        }
        return TRUE;
    }
    case WM_GETTEXT:
    {
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        if(buffer == nullptr || wParam == 0)
        {
            return 0;
        }
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            buffer[0] = 0;
            return 0;
        }
        const size_t count = std::min(window->text.size(), static_cast<size_t>(wParam) - 1);
        std::copy(window->text.begin(), window->text.begin() + static_cast<std::ptrdiff_t>(count), buffer);
        buffer[count] = 0;
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        return window == nullptr ? 0 : static_cast<LRESULT>(window->text.size());
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        switch(wParam & 0xFFF0)
        {
        case SC_CLOSE:
            SendMessageW(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        case SC_MOUSEMENU:
            TrackMenuBarWithMouse(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        case SC_KEYMENU:
            TrackMenuBarWithKey(hwnd, static_cast<wchar_t>(lParam));
            break;
        case SC_HSCROLL:
        case SC_VSCROLL:
            TrackWindowScrollBar(hwnd, (wParam & 0xFFF0) == SC_HSCROLL ? SB_HORZ : SB_VERT,
                                 POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            break;
        default:
            break;
        }
        return 0;
    case WM_SETCURSOR:
    {
        const SFrameInfo frame = ReadFrame(hwnd);
        if(frame.child && frame.parent != nullptr && SendMessageW(frame.parent, WM_SETCURSOR, wParam, lParam) != 0)
        {
            return TRUE;
        }
        const auto hit = static_cast<LRESULT>(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lParam))));
        if(hit == HTCLIENT)
        {
            if(frame.classCursor != nullptr)
            {
                SetCursor(frame.classCursor);
                return TRUE;
            }
            return FALSE;
        }
        if(hit == HTERROR)
        {
            return FALSE;
        }
        SetCursor(CursorForHit(hit));
        return TRUE;
    }
    case WM_MOUSEACTIVATE:
    {
        const SFrameInfo frame = ReadFrame(hwnd);
        if(frame.child && frame.parent != nullptr)
        {
            const LRESULT result = SendMessageW(frame.parent, WM_MOUSEACTIVATE, wParam, lParam);
            if(result != 0)
            {
                return result;
            }
        }
        return MA_ACTIVATE;
    }
    case WM_ACTIVATE:
        if(LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0)
        {
            SetFocus(hwnd);
        }
        return 0;
    case WM_WINDOWPOSCHANGING:
    {
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        const SFrameInfo frame = ReadFrame(hwnd);
        if(position != nullptr && frame.valid && !frame.child && (position->flags & SWP_NOSIZE) == 0 &&
           ((frame.style & WS_THICKFRAME) != 0 || (frame.style & WS_CAPTION) == WS_CAPTION) &&
           (frame.style & (WS_MAXIMIZE | WS_MINIMIZE)) == 0)
        {
            MINMAXINFO limits{};
            FillMinMaxInfo(hwnd, limits);
            SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
            position->cx = std::clamp(
                position->cx, static_cast<int>(limits.ptMinTrackSize.x),
                std::max(static_cast<int>(limits.ptMinTrackSize.x), static_cast<int>(limits.ptMaxTrackSize.x)));
            position->cy = std::clamp(
                position->cy, static_cast<int>(limits.ptMinTrackSize.y),
                std::max(static_cast<int>(limits.ptMinTrackSize.y), static_cast<int>(limits.ptMaxTrackSize.y)));
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
    {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if(position == nullptr)
        {
            return 0;
        }
        RECT client{};
        RECT rect{};
        DWORD style = 0;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                return 0;
            }
            client = window->client;
            rect = window->rect;
            style = window->style;
        }
        if((position->flags & SWP_NOCLIENTMOVE) == 0)
        {
            SendMessageW(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(rect.left + client.left, rect.top + client.top));
        }
        if((position->flags & SWP_NOCLIENTSIZE) == 0)
        {
            const WPARAM kind = (style & WS_MINIMIZE) != 0   ? SIZE_MINIMIZED
                                : (style & WS_MAXIMIZE) != 0 ? SIZE_MAXIMIZED
                                                             : SIZE_RESTORED;
            SendMessageW(hwnd, WM_SIZE, kind,
                         MAKELPARAM(static_cast<WORD>(client.right - client.left),
                                    static_cast<WORD>(client.bottom - client.top)));
        }
        return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
    {
        const SFrameInfo frame = ReadFrame(hwnd);
        if(frame.child && frame.parent != nullptr)
        {
            return SendMessageW(frame.parent, message, wParam, lParam);
        }
        return 0;
    }
    case WM_RBUTTONUP:
    {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &point);
        SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKEPOINTLPARAM(point.x, point.y));
        return 0;
    }
    case WM_NCRBUTTONUP:
        SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam);
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    {
        const auto hit = static_cast<LRESULT>(wParam);
        if(hit == HTMENU && message == WM_NCLBUTTONDOWN)
        {
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + static_cast<WPARAM>(HTMENU), lParam);
            return 0;
        }
        if(hit == HTHSCROLL || hit == HTVSCROLL)
        {
            // A double click on a scroll bar is one more press.
            SendMessageW(hwnd, WM_SYSCOMMAND, (hit == HTHSCROLL ? SC_HSCROLL : SC_VSCROLL) + static_cast<WPARAM>(hit),
                         lParam);
            return 0;
        }
        if(message == WM_NCLBUTTONDBLCLK)
        {
            if(hit == HTCAPTION && (ReadFrame(hwnd).style & WS_MAXIMIZEBOX) != 0)
            {
                SendMessageW(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
            }
            return 0;
        }
        const SFrameInfo frame = ReadFrame(hwnd);
        const bool sizing = hit >= HTLEFT && hit <= HTBOTTOMRIGHT && (frame.style & WS_THICKFRAME) != 0;
        if(frame.valid && !frame.child && (hit == HTCAPTION || sizing) &&
           (frame.style & (WS_MAXIMIZE | WS_MINIMIZE)) == 0)
        {
            PixoriaLib::Backend::GetDisplayBackend().BeginMoveResize(hwnd, static_cast<int>(hit),
                                                                     POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        }
        return 0;
    }
    case WM_NCLBUTTONUP:
        if(wParam == static_cast<WPARAM>(HTCLOSE))
        {
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        }
        else if(wParam == static_cast<WPARAM>(HTMAXBUTTON))
        {
            SendMessageW(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        }
        else if(wParam == static_cast<WPARAM>(HTMINBUTTON))
        {
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
        }
        return 0;
    case WM_SYSKEYDOWN:
        // Alt or F10 pressed alone, then released, opens the menu bar; any other key between cancels that.
        t_menuKeyPressed = (wParam == static_cast<WPARAM>(VK_MENU) || wParam == static_cast<WPARAM>(VK_F10))
                               ? static_cast<int>(wParam)
                               : 0;
        if(wParam == static_cast<WPARAM>(VK_F4) && (HIWORD(static_cast<DWORD_PTR>(lParam)) & KF_ALTDOWN) != 0 &&
           !ReadFrame(hwnd).child)
        {
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_KEYDOWN:
        t_menuKeyPressed = 0;
        return 0;
    case WM_SYSKEYUP:
        if(t_menuKeyPressed != 0 && static_cast<int>(wParam) == t_menuKeyPressed)
        {
            t_menuKeyPressed = 0;
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        if(wParam != 0)
        {
            SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        }
        return 0;
    case WM_SETREDRAW:
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* window = manager.FindUsable(hwnd))
        {
            window->redrawOff = wParam == 0;
            if(wParam != 0 && window->queue && (!window->update.IsEmpty() || window->frameDirty))
            {
                WakeQueue(*window->queue);
            }
        }
        return 0;
    }
    case WM_CANCELMODE:
        EndMenu();
        if(GetCapture() == hwnd)
        {
            ReleaseCapture();
        }
        return 0;
    case WM_SETICON:
    {
        HICON previous = nullptr;
        bool native = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                return 0;
            }
            HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
            previous = slot;
            slot = reinterpret_cast<HICON>(lParam);
            native = window->native && previous != slot;
        }
        if(native)
        {
            SyncNativeWindow(hwnd);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            return 0;
        }
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->bigIcon : window->smallIcon);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    {
        const bool editLike = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(editLike ? COLOR_WINDOW : COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(editLike ? COLOR_WINDOW : COLOR_3DFACE));
    }
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_NOTIFYFORMAT:
        return NotifyFormatUnicode;
    default:
        return 0;
    }
}
