// Parents, children, owners, z-order queries, enumeration and coordinate conversion.
#include <algorithm>
#include <cwchar>

#include "CWindowManager.h"

using namespace PixoriaLib::Win;

namespace
{
bool ContainsScreenPoint(CWindowManager& manager, const SWindow& window, POINT point)
{
    const RECT rect = WindowRectOnScreen(manager, window);
    return PtInRect(&rect, point) != FALSE;
}

// The deepest visible window under the point, starting at a top-level window.
HWND DeepestAt(CWindowManager& manager, HWND hwnd, POINT screen)
{
    SWindow* window = manager.Find(hwnd);
    while(window != nullptr)
    {
        if((window->style & WS_DISABLED) != 0)
        {
            return window->handle;
        }
        const POINT origin = ClientOriginOnScreen(manager, *window);
        RECT client{origin.x, origin.y, origin.x + window->client.right - window->client.left,
                    origin.y + window->client.bottom - window->client.top};
        if(!PtInRect(&client, screen))
        {
            return window->handle;
        }
        SWindow* next = nullptr;
        for(HWND child : window->children)
        {
            SWindow* candidate = manager.Find(child);
            if(candidate != nullptr && candidate->state == SWindow::EState::Alive &&
               (candidate->style & WS_VISIBLE) != 0 && ContainsScreenPoint(manager, *candidate, screen))
            {
                next = candidate;
                break;
            }
        }
        if(next == nullptr)
        {
            return window->handle;
        }
        window = next;
    }
    return nullptr;
}

void CollectDescendants(CWindowManager& manager, HWND hwnd, std::vector<HWND>& result)
{
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr)
    {
        return;
    }
    for(HWND child : window->children)
    {
        SWindow* record = manager.Find(child);
        if(record != nullptr && record->state != SWindow::EState::Destroyed)
        {
            result.push_back(child);
            CollectDescendants(manager, child, result);
        }
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
HWND TopLevelWindowAt(POINT screen)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* desktop = manager.Find(manager.desktop);
    for(HWND hwnd : desktop->children)
    {
        SWindow* window = manager.Find(hwnd);
        if(window != nullptr && window->state == SWindow::EState::Alive && (window->style & WS_VISIBLE) != 0 &&
           (window->style & WS_MINIMIZE) == 0 && ContainsScreenPoint(manager, *window, screen))
        {
            return hwnd;
        }
    }
    return nullptr;
}

HWND DeepestWindowAtLocked(CWindowManager& manager, HWND topLevel, POINT screen)
{
    return DeepestAt(manager, topLevel, screen);
}
} // namespace Win
} // namespace PixoriaLib

HWND GetDesktopWindow()
{
    return CWindowManager::Get().desktop;
}

HWND GetParent(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if(!manager.IsDesktopOrRoot(window->parent))
    {
        return window->parent;
    }
    return window->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return nullptr;
    }
    switch(flags)
    {
    case GA_PARENT:
        return window->parent == manager.messageRoot ? nullptr : window->parent;
    case GA_ROOT:
        return TopLevelOf(manager, hwnd);
    case GA_ROOTOWNER:
    {
        HWND root = TopLevelOf(manager, hwnd);
        SWindow* current = manager.Find(root);
        while(current != nullptr && current->owner != nullptr)
        {
            root = current->owner;
            current = manager.Find(root);
        }
        return root;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND hwnd, UINT command)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if(command == GW_CHILD)
    {
        return window->children.empty() ? nullptr : window->children.front();
    }
    if(command == GW_OWNER)
    {
        return window->owner;
    }
    if(command == GW_ENABLEDPOPUP)
    {
        for(const auto& entry : manager.windows)
        {
            const SWindow& other = *entry.second;
            if(other.owner == hwnd && (other.style & WS_VISIBLE) != 0 && (other.style & WS_DISABLED) == 0 &&
               other.state == SWindow::EState::Alive)
            {
                return other.handle;
            }
        }
        return nullptr;
    }
    SWindow* parent = manager.Find(window->parent);
    if(parent == nullptr)
    {
        return nullptr;
    }
    const std::vector<HWND>& siblings = parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    switch(command)
    {
    case GW_HWNDFIRST:
        return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST:
        return siblings.empty() ? nullptr : siblings.back();
    case GW_HWNDNEXT:
        return (it == siblings.end() || it + 1 == siblings.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return (it == siblings.end() || it == siblings.begin()) ? nullptr : *(it - 1);
    default:
        SetLastError(ERROR_INVALID_GW_COMMAND);
        return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    return GetWindow(hwnd == nullptr ? GetDesktopWindow() : hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(manager.IsDesktopOrRoot(parent))
    {
        return FALSE;
    }
    SWindow* window = manager.FindUsable(hwnd);
    while(window != nullptr && (window->style & WS_CHILD) != 0 && !manager.IsDesktopOrRoot(window->parent))
    {
        if(window->parent == parent)
        {
            return TRUE;
        }
        window = manager.Find(window->parent);
    }
    return FALSE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(dialog);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    for(HWND child : window->children)
    {
        SWindow* record = manager.Find(child);
        if(record != nullptr && static_cast<int>(record->id) == id)
        {
            return child;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return (window->style & WS_CHILD) != 0 ? static_cast<int>(window->id) : 0;
}

BOOL EnumWindows(WNDENUMPROC callback, LPARAM data)
{
    if(callback == nullptr)
    {
        return FALSE;
    }
    std::vector<HWND> windows;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        windows = manager.Find(manager.desktop)->children;
    }
    for(HWND hwnd : windows)
    {
        if(IsWindow(hwnd) && !callback(hwnd, data))
        {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM data)
{
    if(callback == nullptr)
    {
        return FALSE;
    }
    std::vector<HWND> windows;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        CollectDescendants(manager, parent == nullptr ? manager.desktop : parent, windows);
    }
    for(HWND hwnd : windows)
    {
        if(IsWindow(hwnd) && !callback(hwnd, data))
        {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC callback, LPARAM data)
{
    if(callback == nullptr)
    {
        return FALSE;
    }
    std::vector<HWND> windows;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        for(HWND hwnd : manager.Find(manager.desktop)->children)
        {
            SWindow* window = manager.Find(hwnd);
            if(window != nullptr && window->threadId == threadId)
            {
                windows.push_back(hwnd);
            }
        }
    }
    for(HWND hwnd : windows)
    {
        if(IsWindow(hwnd) && !callback(hwnd, data))
        {
            return FALSE;
        }
    }
    return TRUE;
}

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* root =
        manager.Find(parent == nullptr ? manager.desktop : (parent == HWND_MESSAGE ? manager.messageRoot : parent));
    if(root == nullptr)
    {
        return nullptr;
    }
    bool started = childAfter == nullptr;
    for(HWND hwnd : root->children)
    {
        if(!started)
        {
            started = hwnd == childAfter;
            continue;
        }
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr || window->state != SWindow::EState::Alive)
        {
            continue;
        }
        if(className != nullptr)
        {
            if(!window->windowClass)
            {
                continue;
            }
            if(IS_INTRESOURCE(className)
                   ? window->windowClass->atom != static_cast<ATOM>(reinterpret_cast<UINT_PTR>(className))
                   : wcscasecmp(window->windowClass->name.c_str(), className) != 0)
            {
                continue;
            }
        }
        if(windowName != nullptr && window->text != windowName)
        {
            continue;
        }
        return hwnd;
    }
    return nullptr;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr || point == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(hwnd == manager.desktop)
    {
        return TRUE;
    }
    const POINT origin = ClientOriginOnScreen(manager, *window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr || point == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if(hwnd == manager.desktop)
    {
        return TRUE;
    }
    const POINT origin = ClientOriginOnScreen(manager, *window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    auto originOf = [&](HWND hwnd, bool* ok) {
        if(hwnd == nullptr || hwnd == manager.desktop)
        {
            return POINT{0, 0};
        }
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr)
        {
            *ok = false;
            return POINT{0, 0};
        }
        return ClientOriginOnScreen(manager, *window);
    };
    bool ok = true;
    const POINT fromOrigin = originOf(from, &ok);
    const POINT toOrigin = originOf(to, &ok);
    if(!ok)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const int dx = fromOrigin.x - toOrigin.x;
    const int dy = fromOrigin.y - toOrigin.y;
    for(UINT i = 0; points != nullptr && i < count; ++i)
    {
        points[i].x += dx;
        points[i].y += dy;
    }
    return static_cast<int>(
        MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy))));
}

HWND WindowFromPoint(POINT screenPoint)
{
    const HWND topLevel = PixoriaLib::Win::TopLevelWindowAt(screenPoint);
    if(topLevel == nullptr)
    {
        return nullptr;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return DeepestAt(manager, topLevel, screenPoint);
}

HWND ChildWindowFromPointEx(HWND parent, POINT clientPoint, UINT flags)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(parent);
    if(window == nullptr)
    {
        return nullptr;
    }
    const RECT client{0, 0, window->client.right - window->client.left, window->client.bottom - window->client.top};
    if(parent != manager.desktop && !PtInRect(&client, clientPoint))
    {
        return nullptr;
    }
    for(HWND child : window->children)
    {
        SWindow* candidate = manager.Find(child);
        if(candidate == nullptr || candidate->state != SWindow::EState::Alive)
        {
            continue;
        }
        if((flags & CWP_SKIPINVISIBLE) != 0 && (candidate->style & WS_VISIBLE) == 0)
        {
            continue;
        }
        if((flags & CWP_SKIPDISABLED) != 0 && (candidate->style & WS_DISABLED) != 0)
        {
            continue;
        }
        if((flags & CWP_SKIPTRANSPARENT) != 0 && (candidate->exStyle & WS_EX_TRANSPARENT) != 0)
        {
            continue;
        }
        if(PtInRect(&candidate->rect, clientPoint))
        {
            return child;
        }
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT clientPoint)
{
    return ChildWindowFromPointEx(parent, clientPoint, CWP_ALL);
}
