// Placement, z-order, showing and the window and client rectangles.
#include <algorithm>
#include <set>

#include "CWindowManager.h"
#include "CWindowSurface.h"

using namespace PixoriaLib::Win;

namespace
{
struct SDeferredPositions
{
    std::vector<WINDOWPOS> positions;
};
std::mutex g_deferMutex;
std::set<SDeferredPositions*> g_deferred;

void MoveInZOrderLocked(CWindowManager& manager, SWindow& window, HWND insertAfter)
{
    SWindow* parent = manager.Find(window.parent);
    if(parent == nullptr)
    {
        return;
    }
    std::vector<HWND>& siblings = parent->children;
    const bool topLevel = window.parent == manager.desktop;
    if(insertAfter == HWND_TOPMOST)
    {
        if(topLevel)
        {
            window.exStyle |= WS_EX_TOPMOST;
        }
        insertAfter = HWND_TOP;
    }
    else if(insertAfter == HWND_NOTOPMOST)
    {
        if((window.exStyle & WS_EX_TOPMOST) == 0)
        {
            return;
        }
        window.exStyle &= ~WS_EX_TOPMOST;
        insertAfter = HWND_TOP;
    }
    else if(insertAfter == HWND_BOTTOM)
    {
        window.exStyle &= ~WS_EX_TOPMOST;
    }
    else if(insertAfter != HWND_TOP)
    {
        auto sibling = std::find(siblings.begin(), siblings.end(), insertAfter);
        if(sibling == siblings.end() || insertAfter == window.handle)
        {
            return;
        }
    }
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    if(insertAfter == HWND_BOTTOM)
    {
        siblings.push_back(window.handle);
        return;
    }
    auto position = siblings.begin();
    if(insertAfter == HWND_TOP)
    {
        if(topLevel && (window.exStyle & WS_EX_TOPMOST) == 0)
        {
            while(position != siblings.end())
            {
                SWindow* sibling = manager.Find(*position);
                if(sibling == nullptr || (sibling->exStyle & WS_EX_TOPMOST) == 0)
                {
                    break;
                }
                ++position;
            }
        }
    }
    else
    {
        position = std::find(siblings.begin(), siblings.end(), insertAfter);
        if(position != siblings.end())
        {
            ++position;
        }
    }
    siblings.insert(position, window.handle);
}

void MarkFrameDirtyLocked(SWindow& window)
{
    window.frameDirty = true;
    if(window.queue)
    {
        window.queue->paintWindows.insert(window.handle);
        WakeQueue(*window.queue);
    }
}

// A window that comes into view brings its visible children with it: whatever they drew while it
// was hidden (at another size, perhaps) is painted anew.
void InvalidateVisibleDescendantsLocked(CWindowManager& manager, SWindow& window)
{
    for(HWND child : window.children)
    {
        SWindow* record = manager.FindUsable(child);
        if(record == nullptr || (record->style & WS_VISIBLE) == 0)
        {
            continue;
        }
        const RECT client{0, 0, record->client.right - record->client.left, record->client.bottom - record->client.top};
        InvalidateLocked(manager, *record, PixoriaLib::Draw::CRectRegion(client), true);
        const RECT whole{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
        if(!EqualRect(&record->client, &whole))
        {
            MarkFrameDirtyLocked(*record);
        }
        InvalidateVisibleDescendantsLocked(manager, *record);
    }
}

void FillDefaultMinMaxInfo(HWND hwnd, MINMAXINFO& info)
{
    (void)hwnd;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    info.ptReserved = POINT{0, 0};
    info.ptMaxSize = POINT{work.right - work.left + 2 * frame, work.bottom - work.top + 2 * frame};
    info.ptMaxPosition = POINT{work.left - frame, work.top - frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
}

bool IsOwnedByCallerLocked(CWindowManager& manager, HWND hwnd, bool* exists)
{
    SWindow* window = manager.FindUsable(hwnd);
    *exists = window != nullptr;
    return window != nullptr && window->threadId == GetCurrentThreadId();
}

// Runs the operation on the window's own thread when the caller is another thread.
template<typename Operation>
BOOL OnOwningThread(HWND hwnd, Operation operation)
{
    CWindowManager& manager = CWindowManager::Get();
    bool exists = false;
    bool own = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        own = IsOwnedByCallerLocked(manager, hwnd, &exists);
    }
    if(!exists)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(own)
    {
        return operation();
    }
    BOOL result = FALSE;
    if(!RunOnWindowThread(hwnd, [&]() { result = operation(); }))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return result;
}

HWND NextActiveCandidate(HWND leaving)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(leaving);
    if(window != nullptr && window->owner != nullptr)
    {
        SWindow* owner = manager.FindUsable(window->owner);
        if(owner != nullptr && (owner->style & WS_VISIBLE) != 0 && owner->threadId == GetCurrentThreadId())
        {
            return owner->handle;
        }
    }
    SWindow* desktop = manager.Find(manager.desktop);
    for(HWND candidate : desktop->children)
    {
        SWindow* other = manager.FindUsable(candidate);
        if(candidate != leaving && other != nullptr && other->threadId == GetCurrentThreadId() &&
           other->state == SWindow::EState::Alive && (other->style & WS_VISIBLE) != 0 &&
           (other->style & WS_DISABLED) == 0 && (other->style & WS_MINIMIZE) == 0)
        {
            return candidate;
        }
    }
    return nullptr;
}

BOOL SetWindowPosOnOwner(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    RECT oldRect{};
    RECT oldClient{};
    DWORD oldStyle = 0;
    bool topLevel = false;
    UINT classStyle = 0;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        oldRect = window->rect;
        oldClient = window->client;
        oldStyle = window->style;
        topLevel = window->parent == manager.desktop;
        classStyle = window->windowClass ? window->windowClass->style : 0;
    }
    WINDOWPOS position{hwnd, insertAfter, x, y, width, height, flags};
    if((flags & SWP_NOMOVE) != 0)
    {
        position.x = oldRect.left;
        position.y = oldRect.top;
    }
    if((flags & SWP_NOSIZE) != 0)
    {
        position.cx = oldRect.right - oldRect.left;
        position.cy = oldRect.bottom - oldRect.top;
    }
    if((flags & SWP_NOSENDCHANGING) == 0)
    {
        CallWindowProcedure(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    }
    flags = position.flags;
    RECT newRect = oldRect;
    if((flags & SWP_NOMOVE) == 0)
    {
        OffsetRect(&newRect, position.x - oldRect.left, position.y - oldRect.top);
    }
    if((flags & SWP_NOSIZE) == 0)
    {
        newRect.right = newRect.left + std::max(position.cx, 0);
        newRect.bottom = newRect.top + std::max(position.cy, 0);
    }
    const int oldWidth = oldRect.right - oldRect.left;
    const int oldHeight = oldRect.bottom - oldRect.top;
    const int newWidth = newRect.right - newRect.left;
    const int newHeight = newRect.bottom - newRect.top;
    const bool sizeChanged = newWidth != oldWidth || newHeight != oldHeight;
    const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;

    RECT newClient = oldClient;
    if(sizeChanged || (flags & SWP_FRAMECHANGED) != 0 || (flags & SWP_STATECHANGED) != 0)
    {
        NCCALCSIZE_PARAMS calc{};
        calc.rgrc[0] = newRect;
        calc.rgrc[1] = oldRect;
        calc.rgrc[2] = oldClient;
        OffsetRect(&calc.rgrc[2], oldRect.left, oldRect.top);
        calc.lppos = &position;
        CallWindowProcedure(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&calc));
        newClient = calc.rgrc[0];
        OffsetRect(&newClient, -newRect.left, -newRect.top);
    }

    bool becameVisible = false;
    bool becameHidden = false;
    bool zChanged = false;
    bool wasActive = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        wasActive = window->queue && window->queue->active == hwnd;
        window->rect = newRect;
        window->client = newClient;
        if((window->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0)
        {
            window->normalRect = newRect;
        }
        if((flags & SWP_NOZORDER) == 0)
        {
            SWindow* parent = manager.Find(window->parent);
            const std::vector<HWND> before = parent != nullptr ? parent->children : std::vector<HWND>();
            const DWORD topmostBefore = window->exStyle & WS_EX_TOPMOST;
            MoveInZOrderLocked(manager, *window, position.hwndInsertAfter);
            // Becoming topmost (or no longer) counts even where the order stays the same.
            zChanged =
                parent != nullptr && (before != parent->children || (window->exStyle & WS_EX_TOPMOST) != topmostBefore);
        }
        if((flags & SWP_SHOWWINDOW) != 0 && (window->style & WS_VISIBLE) == 0)
        {
            window->style |= WS_VISIBLE;
            becameVisible = true;
        }
        else if((flags & SWP_HIDEWINDOW) != 0 && (window->style & WS_VISIBLE) != 0)
        {
            window->style &= ~WS_VISIBLE;
            becameHidden = true;
        }
        if(window->surface && sizeChanged)
        {
            window->surface->Resize(newWidth, newHeight);
        }
        const int clientWidth = newClient.right - newClient.left;
        const int clientHeight = newClient.bottom - newClient.top;
        const bool hasFrame =
            newClient.left != 0 || newClient.top != 0 || clientWidth != newWidth || clientHeight != newHeight;
        if((flags & SWP_NOREDRAW) == 0 && (window->style & WS_VISIBLE) != 0)
        {
            const RECT wholeClient{0, 0, clientWidth, clientHeight};
            const int oldClientWidth = oldClient.right - oldClient.left;
            const int oldClientHeight = oldClient.bottom - oldClient.top;
            if(becameVisible || (flags & SWP_NOCOPYBITS) != 0 ||
               ((classStyle & CS_HREDRAW) != 0 && clientWidth != oldClientWidth) ||
               ((classStyle & CS_VREDRAW) != 0 && clientHeight != oldClientHeight))
            {
                InvalidateLocked(manager, *window, PixoriaLib::Draw::CRectRegion(wholeClient), true);
            }
            else if(clientWidth != oldClientWidth || clientHeight != oldClientHeight)
            {
                PixoriaLib::Draw::CRectRegion exposed(wholeClient);
                exposed.SubtractRect(RECT{0, 0, oldClientWidth, oldClientHeight});
                if(!exposed.IsEmpty())
                {
                    InvalidateLocked(manager, *window, exposed, true);
                }
            }
            if(hasFrame && (becameVisible || sizeChanged || (flags & SWP_FRAMECHANGED) != 0))
            {
                MarkFrameDirtyLocked(*window);
            }
            if(becameVisible)
            {
                InvalidateVisibleDescendantsLocked(manager, *window);
            }
        }
        if(moved || sizeChanged || becameVisible || becameHidden || zChanged || (flags & SWP_FRAMECHANGED) != 0)
        {
            if(topLevel)
            {
                RequestPresentLocked(manager, hwnd);
            }
            else if(const SWindow* parent = manager.Find(window->parent))
            {
                // A child changes the picture only where it was and where it is now.
                RECT area;
                UnionRect(&area, &oldRect, &newRect);
                OffsetRect(&area, parent->client.left, parent->client.top);
                RequestPresentLocked(manager, window->parent, {area});
            }
        }
    }
    if(topLevel && (moved || sizeChanged || becameVisible || becameHidden || zChanged))
    {
        SyncNativeWindow(hwnd);
    }
    const bool clientMoved = newRect.left + newClient.left != oldRect.left + oldClient.left ||
                             newRect.top + newClient.top != oldRect.top + oldClient.top;
    const bool clientSized = newClient.right - newClient.left != oldClient.right - oldClient.left ||
                             newClient.bottom - newClient.top != oldClient.bottom - oldClient.top;
    position.x = newRect.left;
    position.y = newRect.top;
    position.cx = newWidth;
    position.cy = newHeight;
    position.flags = flags;
    if(!clientMoved)
    {
        position.flags |= SWP_NOCLIENTMOVE;
    }
    if(!clientSized && (flags & SWP_STATECHANGED) == 0)
    {
        position.flags |= SWP_NOCLIENTSIZE;
    }
    if(!moved)
    {
        position.flags |= SWP_NOMOVE;
    }
    if(!sizeChanged)
    {
        position.flags |= SWP_NOSIZE;
    }
    CallWindowProcedure(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));

    if(topLevel)
    {
        const bool visibleNow = IsWindowVisible(hwnd) != FALSE;
        if(becameHidden && wasActive)
        {
            SetActiveWindowInternal(NextActiveCandidate(hwnd), WA_ACTIVE);
        }
        else if(visibleNow && (flags & SWP_NOACTIVATE) == 0 && (GetWindowLongW(hwnd, GWL_STYLE) & WS_MINIMIZE) == 0)
        {
            SetActiveWindowInternal(hwnd, WA_ACTIVE);
        }
    }
    (void)oldStyle;
    return TRUE;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
RECT ComputeClientRect(const RECT& windowRect, DWORD style, DWORD exStyle, bool minimized,
                       const std::function<int(const RECT& area)>& layOutMenuBar)
{
    if(minimized)
    {
        return RECT{windowRect.left, windowRect.top, windowRect.left, windowRect.top};
    }
    RECT client = windowRect;
    int border = 0;
    if((style & WS_THICKFRAME) != 0)
    {
        border = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
    }
    else if((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0)
    {
        border = GetSystemMetrics(SM_CXFIXEDFRAME);
    }
    else if((style & WS_BORDER) != 0)
    {
        border = GetSystemMetrics(SM_CXBORDER);
    }
    if((exStyle & WS_EX_CLIENTEDGE) != 0)
    {
        border += GetSystemMetrics(SM_CXEDGE);
    }
    if((exStyle & WS_EX_STATICEDGE) != 0)
    {
        border += GetSystemMetrics(SM_CXBORDER);
    }
    InflateRect(&client, -border, -border);
    if((style & WS_CAPTION) == WS_CAPTION)
    {
        client.top +=
            (exStyle & WS_EX_TOOLWINDOW) != 0 ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
    }
    if(layOutMenuBar)
    {
        client.top = std::min(client.bottom, client.top + layOutMenuBar(client));
    }
    if((style & WS_VSCROLL) != 0 && client.right - client.left >= GetSystemMetrics(SM_CXVSCROLL))
    {
        client.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    if((style & WS_HSCROLL) != 0 && client.bottom - client.top >= GetSystemMetrics(SM_CYHSCROLL))
    {
        client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    }
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

void FillMinMaxInfo(HWND hwnd, MINMAXINFO& info)
{
    FillDefaultMinMaxInfo(hwnd, info);
}
} // namespace Win
} // namespace PixoriaLib

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    return OnOwningThread(hwnd, [&]() { return SetWindowPosOnOwner(hwnd, insertAfter, x, y, width, height, flags); });
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

HDWP BeginDeferWindowPos(int count)
{
    if(count < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* deferred = new SDeferredPositions();
    deferred->positions.reserve(static_cast<size_t>(count));
    std::lock_guard<std::mutex> lock(g_deferMutex);
    g_deferred.insert(deferred);
    return reinterpret_cast<HDWP>(deferred);
}

HDWP DeferWindowPos(HDWP defer, HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    std::lock_guard<std::mutex> lock(g_deferMutex);
    auto* deferred = reinterpret_cast<SDeferredPositions*>(defer);
    if(g_deferred.count(deferred) == 0)
    {
        SetLastError(ERROR_INVALID_DWP_HANDLE);
        return nullptr;
    }
    if(!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        g_deferred.erase(deferred);
        delete deferred;
        return nullptr;
    }
    for(WINDOWPOS& position : deferred->positions)
    {
        if(position.hwnd == hwnd)
        {
            position = WINDOWPOS{hwnd, insertAfter, x, y, width, height, flags};
            return defer;
        }
    }
    deferred->positions.push_back(WINDOWPOS{hwnd, insertAfter, x, y, width, height, flags});
    return defer;
}

BOOL EndDeferWindowPos(HDWP defer)
{
    auto* deferred = reinterpret_cast<SDeferredPositions*>(defer);
    {
        std::lock_guard<std::mutex> lock(g_deferMutex);
        if(g_deferred.erase(deferred) == 0)
        {
            SetLastError(ERROR_INVALID_DWP_HANDLE);
            return FALSE;
        }
    }
    BOOL result = TRUE;
    for(const WINDOWPOS& position : deferred->positions)
    {
        if(!SetWindowPos(position.hwnd, position.hwndInsertAfter, position.x, position.y, position.cx, position.cy,
                         position.flags))
        {
            result = FALSE;
        }
    }
    delete deferred;
    return result;
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL ShowWindow(HWND hwnd, int command)
{
    CWindowManager& manager = CWindowManager::Get();
    bool exists = false;
    bool own = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        own = IsOwnedByCallerLocked(manager, hwnd, &exists);
    }
    if(!exists)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(!own)
    {
        BOOL result = FALSE;
        RunOnWindowThread(hwnd, [&]() { result = ShowWindow(hwnd, command); });
        return result;
    }

    DWORD style = 0;
    RECT normalRect{};
    bool topLevel = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        style = window->style;
        normalRect = window->normalRect;
        topLevel = window->parent == manager.desktop;
    }
    const bool wasVisible = (style & WS_VISIBLE) != 0;
    const bool minimized = (style & WS_MINIMIZE) != 0;
    const bool maximized = (style & WS_MAXIMIZE) != 0;

    auto setState = [&](DWORD add, DWORD remove) {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* window = manager.FindUsable(hwnd))
        {
            window->style = (window->style & ~remove) | add;
        }
    };
    auto show = [&](UINT extra) {
        if(!wasVisible)
        {
            CallWindowProcedure(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | extra);
    };

    switch(command)
    {
    case SW_HIDE:
        if(!wasVisible)
        {
            return FALSE;
        }
        CallWindowProcedure(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOW:
        show(topLevel ? 0 : SWP_NOACTIVATE);
        break;
    case SW_SHOWNA:
        show(SWP_NOACTIVATE);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
    {
        const UINT activate = (command == SW_SHOWNOACTIVATE || !topLevel) ? SWP_NOACTIVATE : 0;
        if(minimized || maximized)
        {
            bool backToMaximized = false;
            {
                std::lock_guard<std::mutex> lock(manager.mutex);
                if(SWindow* window = manager.FindUsable(hwnd))
                {
                    backToMaximized = minimized && window->restoreToMaximized && command == SW_RESTORE;
                }
            }
            if(backToMaximized)
            {
                setState(0, WS_MINIMIZE);
                return ShowWindow(hwnd, SW_SHOWMAXIMIZED) != FALSE || wasVisible;
            }
            setState(0, WS_MINIMIZE | WS_MAXIMIZE);
            if(!wasVisible)
            {
                CallWindowProcedure(hwnd, WM_SHOWWINDOW, TRUE, 0);
            }
            SetWindowPos(hwnd, nullptr, normalRect.left, normalRect.top, normalRect.right - normalRect.left,
                         normalRect.bottom - normalRect.top,
                         SWP_SHOWWINDOW | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_STATECHANGED | activate);
        }
        else
        {
            show(activate);
        }
        break;
    }
    case SW_SHOWMAXIMIZED:
    {
        MINMAXINFO limits{};
        FillDefaultMinMaxInfo(hwnd, limits);
        CallWindowProcedure(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        RECT target{limits.ptMaxPosition.x, limits.ptMaxPosition.y, limits.ptMaxPosition.x + limits.ptMaxSize.x,
                    limits.ptMaxPosition.y + limits.ptMaxSize.y};
        if(!topLevel)
        {
            RECT parentClient{};
            GetClientRect(GetParent(hwnd), &parentClient);
            target = parentClient;
        }
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SWindow* window = manager.FindUsable(hwnd))
            {
                window->style = (window->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
                window->restoreToMaximized = false;
            }
        }
        if(!wasVisible)
        {
            CallWindowProcedure(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        SetWindowPos(hwnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                     SWP_SHOWWINDOW | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_STATECHANGED |
                         (topLevel ? 0u : SWP_NOACTIVATE));
        break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
    {
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SWindow* window = manager.FindUsable(hwnd))
            {
                window->restoreToMaximized = (window->style & WS_MAXIMIZE) != 0;
                window->style = (window->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
            }
        }
        const bool showIt = command != SW_MINIMIZE && command != SW_FORCEMINIMIZE ? true : wasVisible;
        if(showIt && !wasVisible)
        {
            CallWindowProcedure(hwnd, WM_SHOWWINDOW, TRUE, 0);
        }
        const int x = topLevel ? -32000 : normalRect.left;
        const int y = topLevel ? -32000 : normalRect.top;
        SetWindowPos(hwnd, nullptr, x, y, GetSystemMetrics(SM_CXMINIMIZED), GetSystemMetrics(SM_CYMINIMIZED),
                     (showIt ? SWP_SHOWWINDOW : 0u) | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_STATECHANGED |
                         SWP_NOACTIVATE);
        bool active = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            active = window != nullptr && window->queue && window->queue->active == hwnd;
        }
        if(active && topLevel && command != SW_SHOWMINIMIZED)
        {
            SetActiveWindowInternal(NextActiveCandidate(hwnd), WA_ACTIVE);
        }
        break;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL ShowWindowAsync(HWND hwnd, int command)
{
    return ShowWindow(hwnd, command) || IsWindow(hwnd);
}

BOOL IsWindowVisible(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    return window != nullptr && IsVisibleLocked(manager, *window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    return window != nullptr && (window->style & WS_MINIMIZE) != 0 ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    return window != nullptr && (window->style & WS_MAXIMIZE) != 0 ? TRUE : FALSE;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || placement == nullptr)
    {
        SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = window->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    placement->showCmd = (window->style & WS_MINIMIZE) != 0   ? SW_SHOWMINIMIZED
                         : (window->style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED
                                                              : SW_SHOWNORMAL;
    placement->ptMinPosition = window->minPosition;
    placement->ptMaxPosition = window->maxPosition;
    placement->rcNormalPosition = window->normalRect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement)
{
    if(placement == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    DWORD style = 0;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        window->normalRect = placement->rcNormalPosition;
        window->minPosition = placement->ptMinPosition;
        window->maxPosition = placement->ptMaxPosition;
        window->restoreToMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
        style = window->style;
    }
    const RECT& normal = placement->rcNormalPosition;
    if((style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0)
    {
        SetWindowPos(hwnd, nullptr, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr || rect == nullptr || hwnd == manager.messageRoot)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = WindowRectOnScreen(manager, *window);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr || rect == nullptr || hwnd == manager.messageRoot)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = RECT{0, 0, window->client.right - window->client.left, window->client.bottom - window->client.top};
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if(rect == nullptr)
    {
        return FALSE;
    }
    // The frame is the difference between a window rectangle and its client rectangle.
    const RECT probe{0, 0, 1000, 1000};
    const RECT client = ComputeClientRect(probe, style & ~(WS_VSCROLL | WS_HSCROLL), exStyle, false);
    rect->left -= client.left - probe.left;
    rect->top -= client.top - probe.top;
    rect->right += probe.right - client.right;
    rect->bottom += probe.bottom - client.bottom;
    if(menu)
    {
        rect->top -= GetSystemMetrics(SM_CYMENU);
    }
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}
