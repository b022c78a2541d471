// Focus, activation, enabling, capture, mouse tracking, key state and the cursor.
#include <cstdlib>

#include "CWindowManager.h"
#include "IDisplayBackend.h"

using namespace PixoriaLib::Win;

namespace
{
constexpr UINT_PTR StockCursorBase = 0x7F000000;
constexpr DWORD DefaultHoverTime = 400;

bool IsGenericVariant(int key, int left, int right, int generic)
{
    return key == left || key == right || key == generic;
}

void SetKeyBit(BYTE* state, int key, bool down)
{
    if(down)
    {
        if((state[key] & 0x80) == 0)
        {
            state[key] ^= 0x01;
        }
        state[key] |= 0x80;
    }
    else
    {
        state[key] &= static_cast<BYTE>(~0x80);
    }
}

void UpdateGeneric(BYTE* state, int key)
{
    auto combine = [state](int generic, int left, int right) {
        const bool down = ((state[left] | state[right]) & 0x80) != 0;
        const bool wasDown = (state[generic] & 0x80) != 0;
        if(down && !wasDown)
        {
            state[generic] ^= 0x01;
        }
        state[generic] = static_cast<BYTE>((state[generic] & 0x01) | (down ? 0x80 : 0));
    };
    if(IsGenericVariant(key, VK_LSHIFT, VK_RSHIFT, VK_SHIFT))
    {
        combine(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    }
    else if(IsGenericVariant(key, VK_LCONTROL, VK_RCONTROL, VK_CONTROL))
    {
        combine(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    }
    else if(IsGenericVariant(key, VK_LMENU, VK_RMENU, VK_MENU))
    {
        combine(VK_MENU, VK_LMENU, VK_RMENU);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
int SidedKey(int virtualKey)
{
    switch(virtualKey)
    {
    case VK_SHIFT:
        return VK_LSHIFT;
    case VK_CONTROL:
        return VK_LCONTROL;
    case VK_MENU:
        return VK_LMENU;
    default:
        return virtualKey & 0xFF;
    }
}

void ApplyKeyStateLocked(CThreadQueue& queue, int virtualKey, bool down)
{
    const int key = SidedKey(virtualKey);
    SetKeyBit(queue.keyState, key, down);
    UpdateGeneric(queue.keyState, key);
}

void ApplyAsyncKeyStateLocked(CWindowManager& manager, int virtualKey, bool down)
{
    const int key = SidedKey(virtualKey);
    if(down && (manager.asyncKeyState[key] & 0x80) == 0)
    {
        manager.asyncPressedSinceQuery[key] = 1;
    }
    SetKeyBit(manager.asyncKeyState, key, down);
    UpdateGeneric(manager.asyncKeyState, key);
    const int generic = key == VK_LSHIFT || key == VK_RSHIFT       ? VK_SHIFT
                        : key == VK_LCONTROL || key == VK_RCONTROL ? VK_CONTROL
                        : key == VK_LMENU || key == VK_RMENU       ? VK_MENU
                                                                   : 0;
    if(generic != 0 && down)
    {
        manager.asyncPressedSinceQuery[generic] = 1;
    }
}

WPARAM MouseKeysLocked(CWindowManager& manager)
{
    const BYTE* state = manager.asyncKeyState;
    WPARAM keys = 0;
    keys |= (state[VK_LBUTTON] & 0x80) ? MK_LBUTTON : 0;
    keys |= (state[VK_RBUTTON] & 0x80) ? MK_RBUTTON : 0;
    keys |= (state[VK_MBUTTON] & 0x80) ? MK_MBUTTON : 0;
    keys |= (state[VK_XBUTTON1] & 0x80) ? MK_XBUTTON1 : 0;
    keys |= (state[VK_XBUTTON2] & 0x80) ? MK_XBUTTON2 : 0;
    keys |= (state[VK_SHIFT] & 0x80) ? MK_SHIFT : 0;
    keys |= (state[VK_CONTROL] & 0x80) ? MK_CONTROL : 0;
    return keys;
}

void CheckHoverLocked(CWindowManager& manager, CThreadQueue& queue, ULONGLONG now)
{
    SMouseTracking& tracking = manager.tracking;
    if(!tracking.hoverPending || now < tracking.hoverStart + tracking.hoverTime)
    {
        return;
    }
    SWindow* window = manager.FindUsable(tracking.hwnd);
    if(window == nullptr || window->threadId != queue.threadId)
    {
        return;
    }
    tracking.hoverPending = false;
    const bool nonClient = (tracking.flags & TME_NONCLIENT) != 0;
    tracking.flags &= ~TME_HOVER;
    MSG message{};
    message.hwnd = tracking.hwnd;
    message.time = static_cast<DWORD>(now & 0xFFFFFFFF);
    message.pt = manager.cursorPosition;
    if(nonClient)
    {
        message.message = WM_NCMOUSEHOVER;
        message.wParam = static_cast<WPARAM>(HTCLIENT);
        message.lParam = MAKEPOINTLPARAM(manager.cursorPosition.x, manager.cursorPosition.y);
    }
    else
    {
        const POINT origin = ClientOriginOnScreen(manager, *window);
        message.message = WM_MOUSEHOVER;
        message.wParam = MouseKeysLocked(manager);
        message.lParam = MAKEPOINTLPARAM(manager.cursorPosition.x - origin.x, manager.cursorPosition.y - origin.y);
    }
    PostToQueueLocked(queue, message);
}

HWND SetActiveWindowInternal(HWND hwnd, WPARAM how)
{
    CWindowManager& manager = CWindowManager::Get();
    if(hwnd != nullptr)
    {
        DWORD owner = 0;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                return nullptr;
            }
            owner = window->threadId;
        }
        if(owner != GetCurrentThreadId())
        {
            HWND previous = nullptr;
            RunOnWindowThread(hwnd, [&]() { previous = SetActiveWindowInternal(hwnd, how); });
            return previous;
        }
    }
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    HWND previous = nullptr;
    HWND otherThreadWindow = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        previous = queue->active;
        if(manager.FindUsable(previous) == nullptr)
        {
            previous = nullptr;
        }
        if(previous == hwnd)
        {
            if(hwnd != nullptr)
            {
                manager.foreground = hwnd;
            }
            return previous;
        }
        queue->active = hwnd;
        if(hwnd != nullptr)
        {
            if(manager.foreground != nullptr && manager.foreground != previous)
            {
                SWindow* other = manager.FindUsable(manager.foreground);
                if(other != nullptr && other->threadId != queue->threadId)
                {
                    otherThreadWindow = manager.foreground;
                    if(other->queue && other->queue->active == otherThreadWindow)
                    {
                        other->queue->active = nullptr;
                    }
                }
            }
            manager.foreground = hwnd;
        }
        else if(manager.foreground == previous)
        {
            manager.foreground = nullptr;
        }
    }
    if(previous != nullptr)
    {
        CallWindowProcedure(previous, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
        CallWindowProcedure(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(previous) ? 1 : 0),
                            reinterpret_cast<LPARAM>(hwnd));
        SyncNativeWindow(previous);
    }
    if(otherThreadWindow != nullptr)
    {
        SendMessageW(otherThreadWindow, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
        SendMessageW(otherThreadWindow, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
        SyncNativeWindow(otherThreadWindow);
    }
    if(hwnd != nullptr)
    {
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        CallWindowProcedure(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(previous));
        CallWindowProcedure(hwnd, WM_ACTIVATE, MAKEWPARAM(static_cast<WORD>(how), IsIconic(hwnd) ? 1 : 0),
                            reinterpret_cast<LPARAM>(previous));
        SyncNativeWindow(hwnd);
    }
    else
    {
        HWND lostFocus = nullptr;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            lostFocus = queue->focus;
            queue->focus = nullptr;
        }
        if(lostFocus != nullptr && IsWindow(lostFocus))
        {
            CallWindowProcedure(lostFocus, WM_KILLFOCUS, 0, 0);
        }
    }
    return previous;
}
} // namespace Win
} // namespace PixoriaLib

HWND SetFocus(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    HWND topLevel = nullptr;
    bool topLevelHere = false;
    if(hwnd != nullptr)
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        if(window->threadId != queue->threadId)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        topLevel = TopLevelOf(manager, hwnd);
        SWindow* top = manager.Find(topLevel);
        topLevelHere = top != nullptr && top->threadId == queue->threadId && top->parent == manager.desktop;
        if(topLevelHere && queue->active == topLevel)
        {
            topLevelHere = false;
        }
    }
    if(topLevelHere)
    {
        SetActiveWindowInternal(topLevel, WA_ACTIVE);
    }
    HWND previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        previous = queue->focus;
        if(manager.FindUsable(previous) == nullptr)
        {
            previous = nullptr;
        }
        if(previous == hwnd)
        {
            return previous;
        }
        queue->focus = hwnd;
        if(SWindow* top = manager.Find(topLevel))
        {
            top->lastFocus = hwnd;
        }
    }
    if(previous != nullptr)
    {
        CallWindowProcedure(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    }
    if(hwnd != nullptr && IsWindow(hwnd))
    {
        CallWindowProcedure(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny();
    if(!queue || manager.FindUsable(queue->focus) == nullptr)
    {
        return nullptr;
    }
    return queue->focus;
}

HWND SetActiveWindow(HWND hwnd)
{
    if(hwnd != nullptr)
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr || window->threadId != GetCurrentThreadId())
        {
            SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_ACCESS_DENIED);
            return nullptr;
        }
        hwnd = TopLevelOf(manager, hwnd);
    }
    return SetActiveWindowInternal(hwnd, WA_ACTIVE);
}

HWND GetActiveWindow()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny();
    if(!queue || manager.FindUsable(queue->active) == nullptr)
    {
        return nullptr;
    }
    return queue->active;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    if(!IsWindow(hwnd))
    {
        return FALSE;
    }
    HWND topLevel = GetAncestor(hwnd, GA_ROOT);
    SetActiveWindowInternal(topLevel, WA_ACTIVE);
    return TRUE;
}

HWND GetForegroundWindow()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return manager.FindUsable(manager.foreground) != nullptr ? manager.foreground : nullptr;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    CWindowManager& manager = CWindowManager::Get();
    bool wasDisabled = false;
    bool changed = false;
    HWND focusToDrop = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        wasDisabled = (window->style & WS_DISABLED) != 0;
        changed = wasDisabled == (enable != FALSE);
        if(changed)
        {
            if(enable)
            {
                window->style &= ~WS_DISABLED;
            }
            else
            {
                window->style |= WS_DISABLED;
                if(window->queue &&
                   (window->queue->focus == hwnd || IsDescendantLocked(manager, hwnd, window->queue->focus)))
                {
                    focusToDrop = window->queue->focus;
                }
            }
        }
    }
    if(changed)
    {
        if(!enable)
        {
            SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
            if(focusToDrop != nullptr)
            {
                RunOnWindowThread(hwnd, []() { SetFocus(nullptr); });
            }
        }
        SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

HWND SetCapture(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    HWND previous = nullptr;
    HWND topLevel = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr || window->threadId != queue->threadId)
        {
            SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_ACCESS_DENIED);
            return nullptr;
        }
        previous = manager.FindUsable(queue->capture) != nullptr ? queue->capture : nullptr;
        queue->capture = hwnd;
        manager.captureWindow = hwnd;
        topLevel = TopLevelOf(manager, hwnd);
    }
    PixoriaLib::Backend::GetDisplayBackend().CaptureChanged(topLevel);
    if(previous != nullptr && previous != hwnd)
    {
        SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return previous;
}

BOOL ReleaseCapture()
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    HWND previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        previous = queue->capture;
        queue->capture = nullptr;
        if(manager.captureWindow == previous)
        {
            manager.captureWindow = nullptr;
        }
    }
    if(previous != nullptr)
    {
        PixoriaLib::Backend::GetDisplayBackend().CaptureChanged(nullptr);
    }
    if(previous != nullptr && IsWindow(previous))
    {
        SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny();
    if(!queue || manager.FindUsable(queue->capture) == nullptr)
    {
        return nullptr;
    }
    return queue->capture;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    if(track == nullptr || track->cbSize != sizeof(TRACKMOUSEEVENT))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMouseTracking& tracking = manager.tracking;
    if((track->dwFlags & TME_QUERY) != 0)
    {
        track->dwFlags = manager.FindUsable(tracking.hwnd) != nullptr ? tracking.flags : 0;
        track->hwndTrack = track->dwFlags != 0 ? tracking.hwnd : nullptr;
        track->dwHoverTime = tracking.hoverTime;
        return TRUE;
    }
    SWindow* window = manager.FindUsable(track->hwndTrack);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const DWORD requested = track->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
    if((track->dwFlags & TME_CANCEL) != 0)
    {
        if(tracking.hwnd == track->hwndTrack)
        {
            tracking.flags &= ~(requested & (TME_HOVER | TME_LEAVE));
            if((requested & TME_HOVER) != 0)
            {
                tracking.hoverPending = false;
            }
            if((tracking.flags & (TME_HOVER | TME_LEAVE)) == 0)
            {
                tracking = SMouseTracking();
            }
        }
        return TRUE;
    }
    if(manager.lastMouseWindow != track->hwndTrack)
    {
        // The pointer is not over the window: the leave is reported at once.
        if((requested & TME_LEAVE) != 0 && window->queue)
        {
            MSG message{};
            message.hwnd = track->hwndTrack;
            message.message = (requested & TME_NONCLIENT) != 0 ? WM_NCMOUSELEAVE : WM_MOUSELEAVE;
            message.time = GetTickCount();
            message.pt = manager.cursorPosition;
            PostToQueueLocked(*window->queue, message);
        }
        return TRUE;
    }
    if(tracking.hwnd != track->hwndTrack)
    {
        tracking = SMouseTracking();
        tracking.hwnd = track->hwndTrack;
    }
    tracking.flags |= requested;
    if((requested & TME_HOVER) != 0)
    {
        tracking.hoverTime = track->dwHoverTime == HOVER_DEFAULT ? DefaultHoverTime : track->dwHoverTime;
        tracking.hoverPending = true;
        tracking.hoverStart = GetTickCount64();
        tracking.hoverOrigin = manager.cursorPosition;
        if(window->queue)
        {
            WakeQueue(*window->queue);
        }
    }
    return TRUE;
}

SHORT GetKeyState(int virtualKey)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny();
    if(!queue || virtualKey < 0 || virtualKey > 255)
    {
        return 0;
    }
    const BYTE state = queue->keyState[virtualKey];
    return static_cast<SHORT>(((state & 0x80) != 0 ? 0xFF80 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey)
{
    if(virtualKey < 0 || virtualKey > 255)
    {
        return 0;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SHORT result = (manager.asyncKeyState[virtualKey] & 0x80) != 0 ? static_cast<SHORT>(0x8000) : 0;
    if(manager.asyncPressedSinceQuery[virtualKey] != 0)
    {
        result = static_cast<SHORT>(result | 1);
        manager.asyncPressedSinceQuery[virtualKey] = 0;
    }
    return result;
}

BOOL GetKeyboardState(BYTE* keyState)
{
    if(keyState == nullptr)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::copy(queue->keyState, queue->keyState + 256, keyState);
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return 500;
}

BOOL GetCursorPos(POINT* point)
{
    if(point == nullptr)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    *point = manager.cursorPosition;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    DeliverMouseMoveFromCursor(POINT{x, y});
    return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    CWindowManager& manager = CWindowManager::Get();
    HCURSOR previous = nullptr;
    HWND topLevel = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        previous = manager.cursor;
        manager.cursor = cursor;
        topLevel = TopLevelOf(manager, manager.lastMouseWindow);
    }
    if(previous != cursor)
    {
        PixoriaLib::Backend::GetDisplayBackend().SetCursorShape(topLevel, cursor);
    }
    return previous;
}

HCURSOR GetCursor()
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return manager.cursor;
}

int ShowCursor(BOOL show)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    manager.cursorShowCount += show ? 1 : -1;
    return manager.cursorShowCount;
}

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name)
{
    if(instance != nullptr || !IS_INTRESOURCE(name))
    {
        return nullptr;
    }
    const UINT_PTR id = reinterpret_cast<UINT_PTR>(name);
    if(id < 32512 || id > 32651)
    {
        return nullptr;
    }
    return reinterpret_cast<HCURSOR>(StockCursorBase | id);
}

UINT GetStockCursorId(HCURSOR cursor)
{
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(cursor);
    return (value & ~static_cast<UINT_PTR>(0xFFFF)) == StockCursorBase ? static_cast<UINT>(value & 0xFFFF) : 0;
}
