// Input from the display: queued to the thread that owns the window concerned, then turned into
// window messages there (hit testing, capture, activation, double clicks, leave and hover).
#include <algorithm>
#include <cstdlib>

#include "CWindowManager.h"
#include "IDisplayBackend.h"

using namespace PixoriaLib::Win;

namespace
{
int ButtonKey(int button)
{
    static const int keys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1, VK_XBUTTON2};
    return button >= 0 && button < 5 ? keys[button] : VK_LBUTTON;
}

UINT ButtonMessage(int button, bool down)
{
    switch(button)
    {
    case 1:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case 2:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case 3:
    case 4:
        return down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
    default:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
}

constexpr UINT NonClientOffset = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;

HWND TopLevelAtLocked(CWindowManager& manager, POINT screen)
{
    SWindow* desktop = manager.Find(manager.desktop);
    for(HWND hwnd : desktop->children)
    {
        SWindow* window = manager.Find(hwnd);
        if(window != nullptr && window->state == SWindow::EState::Alive && (window->style & WS_VISIBLE) != 0 &&
           (window->style & WS_MINIMIZE) == 0 && PtInRect(&window->rect, screen))
        {
            return hwnd;
        }
    }
    return nullptr;
}

void Enqueue(CWindowManager& manager, SRawInput input)
{
    HWND route = nullptr;
    const bool mouse = input.kind != SRawInput::EKind::Key && input.kind != SRawInput::EKind::MouseLeave;
    if(mouse && manager.FindUsable(manager.captureWindow) != nullptr)
    {
        route = manager.captureWindow;
        input.topLevel = TopLevelOf(manager, route);
    }
    else
    {
        if(input.topLevel == nullptr)
        {
            input.topLevel = mouse ? TopLevelAtLocked(manager, input.screen) : manager.foreground;
        }
        route = input.topLevel;
    }
    SWindow* window = manager.FindUsable(route);
    if(window == nullptr || !window->queue || !window->queue->alive)
    {
        return;
    }
    CThreadQueue& queue = *window->queue;
    if(input.kind == SRawInput::EKind::MouseMove && !queue.rawInput.empty() &&
       queue.rawInput.back().kind == SRawInput::EKind::MouseMove && queue.rawInput.back().topLevel == input.topLevel)
    {
        queue.rawInput.back() = input;
    }
    else
    {
        queue.rawInput.push_back(input);
    }
    queue.statusChanged |= input.kind == SRawInput::EKind::Key ? QS_KEY : QS_MOUSE;
    WakeQueue(queue);
}

void PostLeaveLocked(CWindowManager& manager)
{
    SMouseTracking& tracking = manager.tracking;
    SWindow* tracked = manager.FindUsable(tracking.hwnd);
    if(tracked != nullptr && (tracking.flags & TME_LEAVE) != 0 && tracked->queue)
    {
        MSG message{};
        message.hwnd = tracking.hwnd;
        message.message = (tracking.flags & TME_NONCLIENT) != 0 ? WM_NCMOUSELEAVE : WM_MOUSELEAVE;
        message.time = GetTickCount();
        message.pt = manager.cursorPosition;
        PostToQueueLocked(*tracked->queue, message);
    }
    tracking = SMouseTracking();
}

void DeliverCookedLocked(CWindowManager& manager, HWND target, const SCookedInput& input)
{
    SWindow* window = manager.FindUsable(target);
    if(window == nullptr || !window->queue || !window->queue->alive)
    {
        return;
    }
    window->queue->cookedInput.push_back(input);
    window->queue->statusChanged |=
        (input.message.message >= WM_KEYFIRST && input.message.message <= WM_KEYLAST) ? QS_KEY : QS_MOUSEBUTTON;
    WakeQueue(*window->queue);
}

// The window below 'current' at the point, for hit tests that answered HTTRANSPARENT.
HWND NextCandidateLocked(CWindowManager& manager, HWND current, POINT screen)
{
    SWindow* window = manager.Find(current);
    if(window == nullptr || manager.IsDesktopOrRoot(window->parent))
    {
        return nullptr;
    }
    SWindow* parent = manager.Find(window->parent);
    auto it = std::find(parent->children.begin(), parent->children.end(), current);
    for(++it; it != parent->children.end(); ++it)
    {
        SWindow* sibling = manager.Find(*it);
        if(sibling != nullptr && (sibling->style & WS_VISIBLE) != 0 && sibling->state == SWindow::EState::Alive)
        {
            const RECT rect = WindowRectOnScreen(manager, *sibling);
            if(PtInRect(&rect, screen))
            {
                // The deepest window inside that sibling.
                HWND deepest = *it;
                SWindow* step = sibling;
                bool descended = true;
                while(descended)
                {
                    descended = false;
                    for(HWND child : step->children)
                    {
                        SWindow* candidate = manager.Find(child);
                        if(candidate != nullptr && (candidate->style & WS_VISIBLE) != 0)
                        {
                            const RECT childRect = WindowRectOnScreen(manager, *candidate);
                            if(PtInRect(&childRect, screen))
                            {
                                deepest = child;
                                step = candidate;
                                descended = true;
                                break;
                            }
                        }
                    }
                }
                return deepest;
            }
        }
    }
    return window->parent;
}

// A press on a child window is told to its parent, then up the chain of parents, each with the
// point in its own client coordinates; the walk stops at the first window (the pressed one
// included) that asked not to notify its parent.
void NotifyParentsOfPress(HWND target, UINT message, WORD extraButton, POINT screen)
{
    CWindowManager& manager = CWindowManager::Get();
    HWND child = target;
    for(;;)
    {
        HWND parent = nullptr;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(child);
            if(window == nullptr || (window->style & WS_CHILD) == 0 || (window->exStyle & WS_EX_NOPARENTNOTIFY) != 0 ||
               manager.IsDesktopOrRoot(window->parent))
            {
                return;
            }
            parent = window->parent;
        }
        POINT point = screen;
        if(!ScreenToClient(parent, &point))
        {
            return;
        }
        SendMessageW(parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(message), extraButton),
                     MAKEPOINTLPARAM(point.x, point.y));
        child = parent;
    }
}

void CookKey(const std::shared_ptr<CThreadQueue>& queue, const SRawInput& input)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    HWND target = nullptr;
    bool focused = true;
    if(manager.FindUsable(queue->focus) != nullptr &&
       (queue->focus == input.topLevel || IsDescendantLocked(manager, input.topLevel, queue->focus)))
    {
        target = queue->focus;
    }
    else if(SWindow* top = manager.FindUsable(input.topLevel))
    {
        if(manager.FindUsable(top->lastFocus) != nullptr &&
           (top->lastFocus == input.topLevel || IsDescendantLocked(manager, input.topLevel, top->lastFocus)))
        {
            target = top->lastFocus;
        }
        else
        {
            target = input.topLevel;
            focused = false;
        }
    }
    if(target == nullptr)
    {
        return;
    }
    const int generic = input.virtualKey == VK_LSHIFT || input.virtualKey == VK_RSHIFT       ? VK_SHIFT
                        : input.virtualKey == VK_LCONTROL || input.virtualKey == VK_RCONTROL ? VK_CONTROL
                        : input.virtualKey == VK_LMENU || input.virtualKey == VK_RMENU       ? VK_MENU
                                                                                             : input.virtualKey;
    const bool controlDown = (manager.asyncKeyState[VK_CONTROL] & 0x80) != 0;
    const bool system = (input.altDown && !controlDown) || generic == VK_F10 || generic == VK_MENU || !focused;
    SCookedInput cooked;
    cooked.message.hwnd = target;
    cooked.message.message = input.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    cooked.message.wParam = static_cast<WPARAM>(generic);
    DWORD flags = 1u | ((input.scanCode & 0xFFu) << 16);
    flags |= input.extended ? (1u << 24) : 0u;
    flags |= input.altDown ? (1u << 29) : 0u;
    flags |= (input.wasDown || !input.down) ? (1u << 30) : 0u;
    flags |= input.down ? 0u : (1u << 31);
    cooked.message.lParam = static_cast<LPARAM>(flags);
    cooked.message.time = input.time;
    cooked.message.pt = manager.cursorPosition;
    cooked.message.lPrivate = input.down ? static_cast<DWORD>(input.character) : 0;
    cooked.stateKey = input.virtualKey;
    cooked.stateDown = input.down;
    DeliverCookedLocked(manager, target, cooked);
}

void CookMouse(const std::shared_ptr<CThreadQueue>& queue, const SRawInput& input)
{
    CWindowManager& manager = CWindowManager::Get();
    HWND target = nullptr;
    LRESULT hit = HTCLIENT;
    bool captured = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(manager.FindUsable(queue->capture) != nullptr)
        {
            target = queue->capture;
            captured = true;
        }
        else if(manager.FindUsable(input.topLevel) != nullptr)
        {
            target = DeepestWindowAtLocked(manager, input.topLevel, input.screen);
        }
    }
    if(target == nullptr)
    {
        return;
    }
    if(!captured)
    {
        for(int attempt = 0; attempt < 32 && target != nullptr; ++attempt)
        {
            hit = SendMessageW(target, WM_NCHITTEST, 0, MAKEPOINTLPARAM(input.screen.x, input.screen.y));
            if(hit != HTTRANSPARENT)
            {
                break;
            }
            std::lock_guard<std::mutex> lock(manager.mutex);
            target = NextCandidateLocked(manager, target, input.screen);
        }
        if(target == nullptr || hit == HTTRANSPARENT || hit == HTNOWHERE)
        {
            return;
        }
    }

    UINT message = 0;
    WPARAM extraButton = 0;
    switch(input.kind)
    {
    case SRawInput::EKind::MouseMove:
        message = WM_MOUSEMOVE;
        break;
    case SRawInput::EKind::MouseButton:
        message = ButtonMessage(input.button, input.down);
        extraButton = input.button == 3 ? XBUTTON1 : (input.button == 4 ? XBUTTON2 : 0);
        break;
    case SRawInput::EKind::MouseWheel:
        message = WM_MOUSEWHEEL;
        break;
    case SRawInput::EKind::MouseHWheel:
        message = WM_MOUSEHWHEEL;
        break;
    default:
        return;
    }
    const bool client = hit == HTCLIENT;
    const bool wheel = message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL;

    bool enabled = true;
    HWND topLevel = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(target);
        if(window == nullptr)
        {
            return;
        }
        enabled = (window->style & WS_DISABLED) == 0;
        topLevel = TopLevelOf(manager, target);
        // Leave and hover tracking.
        SMouseTracking& tracking = manager.tracking;
        if(tracking.hwnd != nullptr && (tracking.hwnd != target || ((tracking.flags & TME_NONCLIENT) != 0) == client))
        {
            PostLeaveLocked(manager);
        }
        if(tracking.hwnd == target && tracking.hoverPending && message == WM_MOUSEMOVE)
        {
            const int width = GetSystemMetrics(SM_CXDOUBLECLK);
            if(std::abs(input.screen.x - tracking.hoverOrigin.x) > width / 2 ||
               std::abs(input.screen.y - tracking.hoverOrigin.y) > width / 2)
            {
                tracking.hoverOrigin = input.screen;
                tracking.hoverStart = GetTickCount64();
            }
        }
        manager.lastMouseWindow = target;
    }
    const bool buttonDown = input.kind == SRawInput::EKind::MouseButton && input.down;
    if(buttonDown && enabled)
    {
        NotifyParentsOfPress(target, message, static_cast<WORD>(extraButton), input.screen);
    }
    if(!enabled)
    {
        if(buttonDown)
        {
            SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                         MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(message)));
        }
        return;
    }
    if(!wheel && (message == WM_MOUSEMOVE || buttonDown))
    {
        SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                     MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    }
    if(buttonDown && GetForegroundWindow() != topLevel)
    {
        const LRESULT activate = SendMessageW(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topLevel),
                                              MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
        if(activate == MA_ACTIVATE || activate == MA_ACTIVATEANDEAT)
        {
            SetActiveWindowInternal(topLevel, WA_CLICKACTIVE);
        }
        if(activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT)
        {
            return;
        }
    }

    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(target);
    if(window == nullptr)
    {
        return;
    }
    if(buttonDown)
    {
        const bool doubleClicks = !client || (window->windowClass && (window->windowClass->style & CS_DBLCLKS) != 0);
        const UINT downMessage = message;
        const int limitX = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
        const int limitY = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        if(doubleClicks && queue->lastClickMessage == downMessage && queue->lastClickWindow == target &&
           input.time - queue->lastClickTime <= GetDoubleClickTime() &&
           std::abs(input.screen.x - queue->lastClickPoint.x) <= limitX &&
           std::abs(input.screen.y - queue->lastClickPoint.y) <= limitY)
        {
            message = downMessage + 2; // the DBLCLK message follows the UP message
            queue->lastClickMessage = 0;
        }
        else
        {
            queue->lastClickMessage = downMessage;
            queue->lastClickWindow = target;
            queue->lastClickTime = input.time;
            queue->lastClickPoint = input.screen;
        }
    }
    SCookedInput cooked;
    cooked.message.hwnd = target;
    cooked.message.time = input.time;
    cooked.message.pt = input.screen;
    if(wheel)
    {
        cooked.message.message = message;
        cooked.message.wParam =
            MAKEWPARAM(static_cast<WORD>(input.mouseKeys), static_cast<WORD>(static_cast<SHORT>(input.wheelDelta)));
        cooked.message.lParam = MAKEPOINTLPARAM(input.screen.x, input.screen.y);
    }
    else if(client)
    {
        const POINT origin = ClientOriginOnScreen(manager, *window);
        cooked.message.message = message;
        cooked.message.wParam = MAKEWPARAM(static_cast<WORD>(input.mouseKeys), static_cast<WORD>(extraButton));
        cooked.message.lParam = MAKEPOINTLPARAM(input.screen.x - origin.x, input.screen.y - origin.y);
    }
    else
    {
        cooked.message.message = message - NonClientOffset;
        cooked.message.wParam = extraButton != 0 ? MAKEWPARAM(static_cast<WORD>(hit), static_cast<WORD>(extraButton))
                                                 : static_cast<WPARAM>(hit);
        cooked.message.lParam = MAKEPOINTLPARAM(input.screen.x, input.screen.y);
    }
    if(input.kind == SRawInput::EKind::MouseButton)
    {
        cooked.stateKey = ButtonKey(input.button);
        cooked.stateDown = input.down;
    }
    DeliverCookedLocked(manager, target, cooked);
}

DWORD TimeOrNow(DWORD time)
{
    return time != 0 ? time : GetTickCount();
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
void CookRawInput(const std::shared_ptr<CThreadQueue>& queue, const SRawInput& input)
{
    switch(input.kind)
    {
    case SRawInput::EKind::Key:
        CookKey(queue, input);
        break;
    case SRawInput::EKind::MouseLeave:
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(manager.tracking.hwnd != nullptr && TopLevelOf(manager, manager.tracking.hwnd) == input.topLevel)
        {
            PostLeaveLocked(manager);
        }
        if(TopLevelOf(manager, manager.lastMouseWindow) == input.topLevel)
        {
            manager.lastMouseWindow = nullptr;
        }
        break;
    }
    default:
        CookMouse(queue, input);
        break;
    }
}

void DeliverMouseMove(HWND topLevel, POINT screen, DWORD time)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    manager.cursorPosition = screen;
    SRawInput input;
    input.kind = SRawInput::EKind::MouseMove;
    input.topLevel = topLevel;
    input.screen = screen;
    input.mouseKeys = MouseKeysLocked(manager);
    input.time = TimeOrNow(time);
    Enqueue(manager, input);
}

void DeliverMouseMoveFromCursor(POINT screen)
{
    DeliverMouseMove(nullptr, screen, 0);
}

void DeliverMouseButton(HWND topLevel, POINT screen, int button, bool down, DWORD time)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    manager.cursorPosition = screen;
    ApplyAsyncKeyStateLocked(manager, ButtonKey(button), down);
    SRawInput input;
    input.kind = SRawInput::EKind::MouseButton;
    input.topLevel = topLevel;
    input.screen = screen;
    input.button = button;
    input.down = down;
    input.mouseKeys = MouseKeysLocked(manager);
    input.time = TimeOrNow(time);
    Enqueue(manager, input);
}

void DeliverMouseWheel(HWND topLevel, POINT screen, int delta, bool horizontal, DWORD time)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    manager.cursorPosition = screen;
    SRawInput input;
    input.kind = horizontal ? SRawInput::EKind::MouseHWheel : SRawInput::EKind::MouseWheel;
    input.topLevel = topLevel;
    input.screen = screen;
    input.wheelDelta = delta;
    input.mouseKeys = MouseKeysLocked(manager);
    input.time = TimeOrNow(time);
    Enqueue(manager, input);
}

void DeliverMouseLeave(HWND topLevel, DWORD time)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SRawInput input;
    input.kind = SRawInput::EKind::MouseLeave;
    input.topLevel = topLevel;
    input.time = TimeOrNow(time);
    Enqueue(manager, input);
}

void DeliverKey(HWND topLevel, int virtualKey, UINT scanCode, bool extended, bool down, wchar_t character, DWORD time)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    const int key = SidedKey(virtualKey);
    SRawInput input;
    input.kind = SRawInput::EKind::Key;
    input.topLevel = topLevel;
    input.virtualKey = key;
    input.scanCode = scanCode != 0 ? scanCode : DefaultScanCode(key);
    input.extended = extended || key == VK_RCONTROL || key == VK_RMENU;
    input.wasDown = (manager.asyncKeyState[key] & 0x80) != 0;
    ApplyAsyncKeyStateLocked(manager, key, down);
    input.down = down;
    input.altDown = (manager.asyncKeyState[VK_MENU] & 0x80) != 0;
    input.character = character;
    input.time = TimeOrNow(time);
    Enqueue(manager, input);
}

void DeliverCloseRequest(HWND topLevel)
{
    PostMessageW(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DeliverNativeGeometry(HWND topLevel, const RECT& screenRect)
{
    PostToWindowThread(topLevel, [topLevel, screenRect]() {
        RECT current{};
        if(GetWindowRect(topLevel, &current) && EqualRect(&current, &screenRect))
        {
            return;
        }
        SetWindowPos(topLevel, nullptr, screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                     screenRect.bottom - screenRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

void DeliverNativeShowState(HWND topLevel, bool minimized, bool maximized)
{
    PostToWindowThread(topLevel, [topLevel, minimized, maximized]() {
        if(!IsWindowVisible(topLevel))
        {
            return;
        }
        const bool iconic = IsIconic(topLevel) != FALSE;
        const bool zoomed = IsZoomed(topLevel) != FALSE;
        WPARAM command = 0;
        if(minimized != iconic)
        {
            command = minimized ? SC_MINIMIZE : SC_RESTORE;
        }
        else if(!minimized && maximized != zoomed)
        {
            command = maximized ? SC_MAXIMIZE : SC_RESTORE;
        }
        if(command != 0)
        {
            SendMessageW(topLevel, WM_SYSCOMMAND, command, 0);
        }
    });
}

void DeliverActivation(HWND topLevel, bool active)
{
    PostToWindowThread(topLevel, [topLevel, active]() {
        if(active)
        {
            if(IsWindowVisible(topLevel) && IsWindowEnabled(topLevel) && GetForegroundWindow() != topLevel)
            {
                SetActiveWindowInternal(topLevel, WA_ACTIVE);
            }
        }
        else if(GetActiveWindow() == topLevel && GetForegroundWindow() == topLevel)
        {
            SetActiveWindowInternal(nullptr, WA_INACTIVE);
        }
    });
}

void DeliverExpose(HWND topLevel)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    RequestPresentLocked(manager, topLevel);
}

UINT DefaultScanCode(int virtualKey)
{
    static const char letters[] =
        "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";
    if(virtualKey >= 'A' && virtualKey <= 'Z')
    {
        return static_cast<UINT>(static_cast<unsigned char>(letters[virtualKey - 'A']));
    }
    if(virtualKey >= '1' && virtualKey <= '9')
    {
        return static_cast<UINT>(virtualKey - '1' + 2);
    }
    if(virtualKey >= VK_F1 && virtualKey <= VK_F10)
    {
        return static_cast<UINT>(virtualKey - VK_F1 + 0x3B);
    }
    switch(virtualKey)
    {
    case '0':
        return 0x0B;
    case VK_ESCAPE:
        return 0x01;
    case VK_BACK:
        return 0x0E;
    case VK_TAB:
        return 0x0F;
    case VK_RETURN:
        return 0x1C;
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_CONTROL:
        return 0x1D;
    case VK_LSHIFT:
    case VK_SHIFT:
        return 0x2A;
    case VK_RSHIFT:
        return 0x36;
    case VK_LMENU:
    case VK_RMENU:
    case VK_MENU:
        return 0x38;
    case VK_SPACE:
        return 0x39;
    case VK_CAPITAL:
        return 0x3A;
    case VK_F11:
        return 0x57;
    case VK_F12:
        return 0x58;
    case VK_HOME:
        return 0x47;
    case VK_UP:
        return 0x48;
    case VK_PRIOR:
        return 0x49;
    case VK_LEFT:
        return 0x4B;
    case VK_RIGHT:
        return 0x4D;
    case VK_END:
        return 0x4F;
    case VK_DOWN:
        return 0x50;
    case VK_NEXT:
        return 0x51;
    case VK_INSERT:
        return 0x52;
    case VK_DELETE:
        return 0x53;
    default:
        return 0;
    }
}
} // namespace Win
} // namespace PixoriaLib
